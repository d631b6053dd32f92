// The karaoke screen offscreen with keys through the window system: the
// catalogue from the simulator's karaoke routes, the playlist in the real
// profile, playback through the real player facade and manager down to the
// in-memory SDK, the account's karaoke subscriptions from the service
// double, and a recording controller standing in for the shell.

#include "services/zukaraokemodule.h"

#include "../vod/karaokeplatform.h"
#include "playerrig.h"
#include "servicesrig.h"
#include "servicedoubles.h"
#include "shellaccessdoubles.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "orvlogcapture.h"
#include "platform/typed/orvkaraokerecords.h"
#include "vod/orvkaraokegenresmodel.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "vod/orvkaraokesongsmodel.h"
#include "widgets/composites/zukaraokeframe.h"
#include "widgets/composites/zukaraokesearchframe.h"
#include "widgets/zulisteditor.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

namespace {

const int Back = Orv::Key_Back;
const int AbonementId = 500;

} // namespace

class tst_ZuKaraokeModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlayerRig> rig;
    std::unique_ptr<KaraokePlatform> karaoke;
    FacadePlatform *platform = nullptr;
    OrvZuPlayerFacade *facade = nullptr;
    PlayerRig::Controller *shell = nullptr;

    struct Screen
    {
        ServicesHost host;
        ZuKaraokeModule module;
        explicit Screen(Orv::SdpKaraokeModule *data) : module(data) { }
        ~Screen() { delete module.view(); }
        int state() { return module.controller()->currentState(); }
        void press(int key) { WindowKeys::press(host.focusOrHost(), key); }
        OrvZuCategorizedContentWindow *window() { return module.window(); }
        QAbstractItemModel *categories() { return module.window()->categoryModel(); }
        // The category panel's row of the id.
        int categoryRow(int id)
        {
            for (int row = 0; row < categories()->rowCount(); ++row) {
                if (categories()->index(row, 0).data(32).toInt() == id)
                    return row;
            }
            return -1;
        }
        // Up or down from the current category to the one of the id, then
        // Right.
        void enterCategory(int id)
        {
            const int target = categoryRow(id);
            QVERIFY(target >= 0);
            for (int row = window()->currentCategoryIndex().row(); row > target; --row)
                press(Qt::Key_Up);
            for (int row = window()->currentCategoryIndex().row(); row < target; ++row)
                press(Qt::Key_Down);
            QCOMPARE(window()->currentCategoryIndex().row(), target);
            press(Qt::Key_Right);
        }
        QModelIndex currentContent() { return module.karaokeFrame()->currentIndex(); }
        int currentSongId()
        {
            const QModelIndex index = currentContent();
            return index.isValid() ? karaokeSongAt(index.data(35).toInt()) : -1;
        }
        int karaokeSongAt(int storageRow);
        // Up to the first song, then down to the song of the id.
        void goToSong(int songId)
        {
            for (int step = 0; step < 10 && currentContent().row() > 0; ++step)
                press(Qt::Key_Up);
            for (int step = 0; step < 10 && currentSongId() != songId; ++step)
                press(Qt::Key_Down);
            QCOMPARE(currentSongId(), songId);
        }
        int playlistCounter() { return categories()->index(categoryRow(ZuKaraokeModule::PlaylistCategory), 0).data(33).toInt(); }
    };

    static Orv::SdpKaraokeSongs *s_songs;

    void setAbonement(int packageId, bool active, int price)
    {
        OrvDataStorageItem abonement;
        abonement.insert("id", AbonementId);
        abonement.insert("packageId", packageId);
        TestServiceControl *control = platform->factory.services;
        control->all.insert(QStringLiteral("KARAOKEABONEMENT"), {abonement});
        control->activeIds.remove(OrvId(qint64(AbonementId)));
        if (active)
            control->activeIds.insert(OrvId(qint64(AbonementId)));
        control->prices.insert(OrvId(qint64(AbonementId)), price);
    }

    QList<int> playlist() const { return platform->profile()->playlistSongIds(); }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<PlayerRig>();
        platform = &rig->platform;
        QVERIFY(rig->startPlatform());
        QVERIFY(platform->factory.services);

        karaoke = std::make_unique<KaraokePlatform>();
        QVERIFY(karaoke->rig.listening());
        karaoke->songs << KaraokePlatform::Song{8, QStringLiteral("Rock & Roll = Fun"), QStringLiteral("AC/DC"), {3}};
        // The fixture's songs, all in package 3, and song 9 of genre 3 in no
        // package.
        KaraokePlatform *catalogue = karaoke.get();
        karaoke->rig.sim.setHandler(QStringLiteral("KaraokePackage/list_karaoke"), [catalogue](const SdpSimulator::Request &) {
            QByteArray xml;
            for (const KaraokePlatform::Song &song : std::as_const(catalogue->songs)) {
                const QByteArray id = QByteArray::number(song.id);
                xml += "<k><id>" + id + "</id><name>" + song.name.toHtmlEscaped().toUtf8() + "</name><performer>"
                       + song.performer.toHtmlEscaped().toUtf8() + "</performer><packages>"
                       + (song.id == 9 ? QByteArray() : QByteArray("<id>3</id>")) + "</packages><genres>";
                for (int genre : song.genres)
                    xml += "<id>" + QByteArray::number(genre) + "</id>";
                xml += "</genres><assets><content_asset><ifn>k" + id + ".ts</ifn></content_asset></assets></k>";
            }
            return KaraokePlatform::answer(xml);
        });
        karaoke->songs << KaraokePlatform::Song{9, QStringLiteral("Lost"), QStringLiteral("Nobody"), {3}};
        karaoke->module->setProtocolsToVideoServers({QStringLiteral("rtsp")});
        QVERIFY(karaoke->reload());
        karaoke->songsList->setAssetPrefix(QStringLiteral("karaoke/"));
        karaoke->songsList->setPlaylistStorage(platform->profile());
        s_songs = karaoke->songsList;

        rig->startPlayer();
        rig->services.karaoke = karaoke->module.get();
        facade = rig->facade.get();
        shell = rig->shell.get();
    }

    void cleanupTestCase()
    {
        karaoke->songsList->setPlaylistStorage(nullptr);
        rig->stopPlayer();
        karaoke.reset();
        rig.reset();
    }

    void init()
    {
        rig->reset();
        platform->profile()->setPlaylistSongIds({});
        platform->notices.journal.clear();
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        setAbonement(3, true, 9900);
    }

    // OK on a song plays it under the active subscription, opens the
    // playback screen with the encoded title and adds the song to the
    // playlist once; the playlist counter follows.
    void playsAndAddsOnce()
    {
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        QCOMPARE(Zu::KaraokeModuleAccess::instance(), static_cast<Zu::KaraokeModuleAccess *>(&screen.module));
        QCOMPARE(screen.state(), int(ZuKaraokeModule::CategoryState));
        QCOMPARE(screen.categories()->index(0, 0).data(32).toInt(), int(ZuKaraokeModule::AllByPerformerCategory));
        screen.enterCategory(3);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
        QCOMPARE(screen.module.currentCategoryId(), 3);
        screen.goToSong(8);
        QCOMPARE(screen.playlistCounter(), 0);
        screen.press(Qt::Key_Return);

        QCOMPARE(PlayerRig::lastSdkUrl(), QStringLiteral("rtsp://10.0.0.4:554/karaoke/k8.ts"));
        QCOMPARE(facade->playingId(), 8);
        QCOMPARE(shell->switches.size(), 1);
        QCOMPARE(shell->switches.first().first, QStringLiteral("VideoPlayback"));
        const QUrl instruction(shell->switches.first().second);
        QCOMPARE(instruction.path(), QStringLiteral("karaoke"));
        const QUrlQuery query(instruction);
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), QStringLiteral("AC/DC - Rock & Roll = Fun"));
        QCOMPARE(playlist(), QList<int>{8});
        QCOMPARE(screen.playlistCounter(), 1);

        screen.goToSong(1);
        screen.press(Qt::Key_Return);
        screen.goToSong(8);
        screen.press(Qt::Key_Return);
        QCOMPARE(shell->switches.size(), 3);
        QCOMPARE(playlist(), (QList<int>{8, 1}));
        QCOMPARE(screen.playlistCounter(), 2);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
    }

    // Without an active subscription: the offer (SUBSCRIBE, or the standard
    // notice without a price); a song no subscription holds plays nothing
    // and says that no subscription is available; a refused playback
    // leaves all as it was.
    void subscriptionOffer_data()
    {
        QTest::addColumn<int>("songId");
        QTest::addColumn<int>("packageId");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("playback");
        QTest::addColumn<QStringList>("offers");
        QTest::addColumn<QStringList>("standard");
        QTest::newRow("inactive") << 1 << 3 << false << 9900 << true
                                  << QStringList{"4 BUY_ABONEMENT_HEADER|SUBSCRIBE=subscribeAbonement(500)* CANCEL="}
                                  << QStringList();
        QTest::newRow("inactive without a price")
            << 1 << 3 << false << -1 << true << QStringList() << QStringList{"subscriptionNotAvailable"};
        QTest::newRow("no subscription holds it")
            << 1 << 99 << false << 9900 << true << QStringList() << QStringList{"subscriptionNotAvailable"};
        QTest::newRow("song without packages")
            << 9 << 3 << true << 9900 << true << QStringList() << QStringList{"subscriptionNotAvailable"};
        QTest::newRow("profile denies video") << 1 << 3 << true << 9900 << false << QStringList() << QStringList{"profileDeniesVideo"};
    }
    void subscriptionOffer()
    {
        QFETCH(int, songId);
        QFETCH(int, packageId);
        QFETCH(bool, active);
        QFETCH(int, price);
        QFETCH(bool, playback);
        QFETCH(QStringList, offers);
        QFETCH(QStringList, standard);
        setAbonement(packageId, active, price);
        platform->profile()->setFeature(OrvUserProfile::Playback, playback);
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        screen.enterCategory(3);
        screen.goToSong(songId);
        const int plays = int(DraloSdk::TestControl::plays().size());
        screen.press(Qt::Key_Return);

        QStringList shown;
        for (const OrvNotification *n : std::as_const(platform->queue.queue)) {
            QStringList buttons;
            for (const OrvNotification::Action &action : n->actions())
                buttons << action.text + QLatin1Char('=') + QString::fromLatin1(action.slot)
                               + (action.slot.isEmpty() ? QString()
                                                        : QLatin1Char('(') + action.data.toString() + QLatin1Char(')'))
                               + (action.isDefault ? "*" : "");
            shown << QStringLiteral("%1 %2|%3").arg(int(n->priority())).arg(n->header(), buttons.join(QLatin1Char(' ')));
            QVERIFY2(n->text().startsWith(QLatin1String("BUY_ABONEMENT_TEXT_99")), qPrintable(n->text()));
        }
        QCOMPARE(shown, offers);
        QCOMPARE(platform->notices.journal, standard);
        QVERIFY(shell->switches.isEmpty());
        QCOMPARE(int(DraloSdk::TestControl::plays().size()), plays);
        QVERIFY(playlist().isEmpty());
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
    }

    // SUBSCRIBE on the offer makes the subscription to the service without
    // the generic confirmation and starts it; without the operations
    // subsystem nothing starts and the screen says why in the log.
    void subscribeFromOffer_data()
    {
        QTest::addColumn<bool>("operations");
        QTest::addColumn<QStringList>("journal");
        QTest::newRow("operations installed") << true << QStringList{"subscription 500 ServiceCard 1", "run 0"};
        QTest::newRow("no operations") << false << QStringList();
    }
    void subscribeFromOffer()
    {
        QFETCH(bool, operations);
        QFETCH(QStringList, journal);
        std::unique_ptr<TestSubscriptionOperationFactory> factory;
        if (operations)
            factory = std::make_unique<TestSubscriptionOperationFactory>();
        setAbonement(3, false, 9900);
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        screen.enterCategory(3);
        screen.goToSong(1);
        screen.press(Qt::Key_Return);
        QCOMPARE(platform->queue.queue.size(), 1);
        const OrvNotificationPtr offer(platform->queue.queue.takeFirst());
        const QList<OrvNotification::Action> actions = offer->actions();
        const auto subscribe = std::find_if(actions.cbegin(), actions.cend(), [](const OrvNotification::Action &action) {
            return action.slot == "subscribeAbonement";
        });
        QVERIFY(subscribe != actions.cend());

        OrvLogCapture log(OrvLog::Warning);
        platform->queue.submit(offer, *subscribe);
        if (factory)
            QCOMPARE(factory->journal, journal);
        else
            QVERIFY(log.contains(QStringLiteral("no subscription operation for karaoke subscription")));
        QVERIFY(shell->switches.isEmpty());
    }

    // The controller's calls: verdict 6 without an active subscription, the
    // next playlist song, none after the last or for a song not in it.
    void controllerAccess()
    {
        platform->profile()->setPlaylistSongIds({2, 6, 3});
        Screen screen(karaoke->module.get());
        Zu::KaraokeModuleAccess *access = Zu::KaraokeModuleAccess::instance();
        QCOMPARE(access, static_cast<Zu::KaraokeModuleAccess *>(&screen.module));
        Orv::KaraokeSong song;
        QVERIFY(access->nextSongFromPlaylist(2, &song));
        QCOMPARE(song.id, 6);
        QVERIFY(access->nextSongFromPlaylist(6, &song));
        QCOMPARE(song.id, 3);
        QVERIFY(!access->nextSongFromPlaylist(3, &song));
        QVERIFY(!access->nextSongFromPlaylist(1, &song));
        QVERIFY(access->songForId(8, &song));
        QCOMPARE(song.performer, QStringLiteral("AC/DC"));
        QVERIFY(!access->songForId(99, &song));

        const QList<OrvDataStorageItem> abonements = platform->factory.services->all.value(QStringLiteral("KARAOKEABONEMENT"));
        setAbonement(3, false, 9900);
        QCOMPARE(access->playSong(song, abonements), int(Zu::KaraokeModuleAccess::SubscriptionNeeded));
        QCOMPARE(access->playSong(song, {}), int(Zu::KaraokeModuleAccess::SubscriptionNeeded));
        setAbonement(3, true, 9900);
        QCOMPARE(access->playSong(song, abonements), int(Zu::KaraokeModuleAccess::Played));
        QCOMPARE(PlayerRig::lastSdkUrl(), QStringLiteral("rtsp://10.0.0.4:554/karaoke/k8.ts"));
        QVERIFY(playlist() == (QList<int>{2, 6, 3}));
    }

    // The editor's buttons by keys: add from a genre, then in the playlist
    // move, remove, and the last removal returns to the categories.
    void playlistButtons()
    {
        using Buttons = QList<OrvZuStandardButtons::StandardButton>;
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        ZuListEditor *editor = screen.module.karaokeFrame()->listEditor();
        screen.enterCategory(1);
        screen.goToSong(2);
        QCOMPARE(editor->buttons(), Buttons{OrvZuStandardButtons::ADD_TO_PLAYLIST});
        screen.press(Qt::Key_Right);
        screen.press(Qt::Key_Return);
        QCOMPARE(playlist(), QList<int>{2});
        QCOMPARE(editor->buttons(), Buttons{OrvZuStandardButtons::REMOVE_FROM_PLAYLIST});
        screen.press(Qt::Key_Left);
        screen.goToSong(3);
        screen.press(Qt::Key_Right);
        screen.press(Qt::Key_Return);
        QCOMPARE(playlist(), (QList<int>{2, 3}));
        QVERIFY(shell->switches.isEmpty());
        QCOMPARE(screen.playlistCounter(), 2);

        screen.press(Back);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::CategoryState));
        screen.enterCategory(ZuKaraokeModule::PlaylistCategory);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
        QCOMPARE(screen.currentSongId(), 2);
        QCOMPARE(editor->buttons(), (Buttons{OrvZuStandardButtons::REMOVE_FROM_PLAYLIST, OrvZuStandardButtons::MOVE,
                                             OrvZuStandardButtons::REMOVE_ALL_FROM_PLAYLIST}));
        screen.press(Qt::Key_Right);
        screen.press(Qt::Key_Right);
        screen.press(Qt::Key_Return);
        QCOMPARE(editor->state(), ZuListEditor::Moving);
        screen.press(Qt::Key_Down);
        QCOMPARE(playlist(), (QList<int>{3, 2}));
        screen.press(Qt::Key_Return);
        QCOMPARE(editor->state(), ZuListEditor::Editing);
        // Back from "MOVE" to "REMOVE_FROM_PLAYLIST".
        screen.press(Qt::Key_Left);
        screen.press(Qt::Key_Return);
        QCOMPARE(playlist().size(), 1);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
        QCOMPARE(screen.playlistCounter(), 1);
        screen.press(Qt::Key_Return);
        QVERIFY(playlist().isEmpty());
        QCOMPARE(screen.state(), int(ZuKaraokeModule::CategoryState));
        QCOMPARE(screen.playlistCounter(), 0);
        QVERIFY(shell->switches.isEmpty());
    }

    // "REMOVE_ALL_FROM_PLAYLIST" empties it and returns to the categories.
    void removeAllFromPlaylist()
    {
        platform->profile()->setPlaylistSongIds({2, 6, 3});
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        screen.enterCategory(ZuKaraokeModule::PlaylistCategory);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
        for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
            screen.press(key);
        QVERIFY(playlist().isEmpty());
        QCOMPARE(screen.state(), int(ZuKaraokeModule::CategoryState));
        QCOMPARE(screen.playlistCounter(), 0);
    }

    // Search: the information text and the frame's mode by the text; OK on
    // search enters it with no results; OK on the empty playlist stays.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("info");
        QTest::addColumn<int>("mode");
        QTest::newRow("empty") << QString() << "HOW_TO_USE_A_SEARCH" << int(ZuKaraokeSearchFrame::InfoMode);
        QTest::newRow("no match") << "zzz"
                                  << "NO_FOUND" << int(ZuKaraokeSearchFrame::InfoMode);
        QTest::newRow("match") << "abba"
                               << "NO_FOUND" << int(ZuKaraokeSearchFrame::ResultMode);
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, info);
        QFETCH(int, mode);
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        screen.enterCategory(ZuKaraokeModule::PlaylistCategory);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::CategoryState));
        screen.enterCategory(ZuKaraokeModule::SearchCategory);
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
        QCOMPARE(screen.window()->activeViewIndex(), 1);
        screen.module.search(text);
        QCOMPARE(screen.module.searchFrame()->infoText(), info);
        QCOMPARE(screen.module.searchFrame()->mode(), mode);
    }

    // Keys on the two panels, as the transition table has them.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("exits");
        QTest::newRow("Right enters") << QList<int>{Qt::Key_Right} << int(ZuKaraokeModule::ContentState) << 0;
        QTest::newRow("Left returns") << QList<int>{Qt::Key_Return, Qt::Key_Left} << int(ZuKaraokeModule::CategoryState) << 0;
        QTest::newRow("Back returns") << QList<int>{Qt::Key_Right, Back} << int(ZuKaraokeModule::CategoryState) << 0;
        QTest::newRow("Home returns") << QList<int>{Qt::Key_Right, Qt::Key_Home} << int(ZuKaraokeModule::CategoryState) << 0;
        QTest::newRow("Back on the categories leaves") << QList<int>{Back} << int(ZuKaraokeModule::InactiveState) << 1;
        QTest::newRow("Home on the categories leaves") << QList<int>{Qt::Key_Home} << int(ZuKaraokeModule::InactiveState) << 1;
    }
    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, exits);
        Screen screen(karaoke->module.get());
        QSignalSpy exit(&screen.module, &OrvApplicationModule::exit);
        QVERIFY(screen.host.open(&screen.module));
        for (int key : keys)
            screen.press(key);
        QCOMPARE(screen.state(), state);
        QCOMPARE(exit.size(), exits);
        QVERIFY(shell->switches.isEmpty());
    }

    // The controller's instructions.
    void instructions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("logged");
        QTest::newRow("genre") << "openGenre?id=1" << true << 1 << int(ZuKaraokeModule::ContentState) << QString();
        QTest::newRow("unknown genre") << "openGenre?id=999" << true << 0 << int(ZuKaraokeModule::CategoryState)
                                       << "Couldn't find category with id";
        QTest::newRow("not a number") << "openGenre?id=x" << true << 0 << int(ZuKaraokeModule::CategoryState)
                                      << "Couldn't find category with id";
        QTest::newRow("negative") << "openGenre?id=-99999999999" << true << 0 << int(ZuKaraokeModule::CategoryState)
                                  << "Couldn't find category with id";
        QTest::newRow("empty playlist") << "openPlaylist" << true << int(ZuKaraokeModule::PlaylistCategory)
                                        << int(ZuKaraokeModule::CategoryState) << QString();
        QTest::newRow("other") << "openSomething" << false << 0 << int(ZuKaraokeModule::CategoryState) << QString();
    }
    void instructions()
    {
        QFETCH(QString, instruction);
        QFETCH(bool, taken);
        QFETCH(int, category);
        QFETCH(int, state);
        QFETCH(QString, logged);
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        const int before = screen.module.currentCategoryId();
        OrvLogCapture log(OrvLog::Warning);
        QCOMPARE(screen.module.passInstructions(instruction), taken);
        QCOMPARE(screen.module.currentCategoryId(), category == 0 ? before : category);
        QCOMPARE(screen.state(), state);
        if (!logged.isEmpty())
            QVERIFY(log.contains(logged));
    }

    // "openPlaylist" while a playlist song plays makes it the current row.
    void openPlaylistShowsPlayingSong()
    {
        platform->profile()->setPlaylistSongIds({2, 6, 3});
        facade->setPlayingId(6);
        Screen screen(karaoke->module.get());
        QVERIFY(screen.host.open(&screen.module));
        QVERIFY(screen.module.passInstructions(QStringLiteral("openPlaylist")));
        QCOMPARE(screen.state(), int(ZuKaraokeModule::ContentState));
        QCOMPARE(screen.currentContent().data(37).toInt(), 6);
    }
};

Orv::SdpKaraokeSongs *tst_ZuKaraokeModule::s_songs = nullptr;

int tst_ZuKaraokeModule::Screen::karaokeSongAt(int storageRow)
{
    const Orv::KaraokeSong *song = s_songs->songAt(storageRow);
    return song ? song->id : -1;
}

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_ZuKaraokeModule>(argc, argv);
}

#include "tst_zukaraokemodule.moc"
