// The VOD playback service over the simulator's catalogue: the real VOD
// module, profile engine, device group and purchase service on the platform
// client, the real player facade over the in-memory SDK, the real
// notification queue with the program's notices, and a shell that records
// what it is asked and plays movies through the facade as the program's
// controller does.

#include "vodplaybackrig.h"

#include "app/core/applicationcontrollerinterface.h"
#include "commerce/analyticslogger.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "infrastructure/loaders/orvcallback.h"
#include "logcapture.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "app/core/datamodules.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/typed/sdppurchasemodule.h"
#include "recordinguishell.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdpseason.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/playbackservice.h"
#include "vodscreentexts.h"

#include <QtCore/QBuffer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <time.h>
#include <memory>

using namespace PlaybackTestRig;
using Zu::Vod::Presentation::PlaybackService;
using Zu::Vod::Presentation::PurchaseService;

namespace {

constexpr int kWaitMs = 10000;
const char kMyUid[] = "00:1A:2B:3C:4D:5E";

// Package 1 is watched through an unlimited subscription, package 2 is
// rented for nothing, package 3 through a limited subscription, package 4
// for money. Movie i of package p; i 3 and 9 carry no marks that keep a
// movie from playing (expired, coming, erotic, adult).
int movieId(int package, int index)
{
    return 1000 + (package - 1) * 12 + index;
}

// The shell's playback calls, recorded; movies play through the facade.
class RecordingShell : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList journal;
    OrvZuPlayerFacade *facade = nullptr;
    Zu::DataModules *modules = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }

    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position) override
    {
        journal << QStringLiteral("play %1 %2 %3").arg(OrvSdpMovieHelper::id(movie)).arg(file(asset)).arg(position);
        return facade && facade->playMovie(movie, asset, position);
    }
    bool startMoviePreview(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, bool isFree,
                           const OrvCallback &) override
    {
        journal << QStringLiteral("preview %1 %2 %3")
                       .arg(OrvSdpMovieHelper::id(movie))
                       .arg(file(asset), isFree ? QStringLiteral("free") : QStringLiteral("paid"));
        return true;
    }
    void playSeasonTrailer(const Sdp::Season &season, const Sdp::Vod::Asset &asset, float position) override
    {
        journal << QStringLiteral("season trailer %1 %2 %3").arg(season.id()).arg(file(asset)).arg(position);
        if (facade)
            facade->playSeasonTrailer(season, asset, position);
    }
    void switchToVideoPlaybackModule() override { journal << QStringLiteral("screen"); }
    void switchToVideoPlaybackModule(int id) override { journal << QStringLiteral("screen %1").arg(id); }
    void showBusyIndicator(int kind) override { journal << QStringLiteral("busy %1").arg(kind); }
    void hideBusyIndicator(int kind) override { journal << QStringLiteral("idle %1").arg(kind); }
    void showPurchaseOptions(const QList<Orv::PurchaseOption> &options, const OrvCallback &) override
    {
        journal << QStringLiteral("options %1").arg(options.size());
    }

    static QString file(const Sdp::Vod::Asset &asset)
    {
        return asset.isValid() ? QString::fromLatin1(asset.filename()) : QStringLiteral("-");
    }
};

// Receives the preview's end.
class PreviewEnd : public QObject
{
    Q_OBJECT
public:
    int calls = 0;
public Q_SLOTS:
    void onPreviewFinished(bool, int) { ++calls; }
};

} // namespace

class tst_PlaybackService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void nothingPlayedIsNotWound();
    void playOrOffer_data();
    void playOrOffer();
    void savedPositionText_data();
    void savedPositionText();
    void savedPositionActions_data();
    void savedPositionActions();
    void stoppedFilmResumesWhereItStopped();
    void formatSwitches();
    void twoStartsPlayOnlyTheSecond();
    void failedLoadPlaysNothing();
    void trailers();
    void previewAndPlayAfterPurchase();
    void playingAssetQuestions();
    // Last: the platform's records change under the shared catalogue.
    void freePurchaseWithoutAnswerIsBeingChecked();

private:
    OrvDataStorageItem movie(int id) const { return m_rig->module->movie(OrvId(qint64(id))); }
    // Notices queued since init(), as "header: text".
    QStringList notices() const;
    // The newest queued notification.
    OrvNotificationPtr lastNotification() const;
    // The account's media positions as the platform lists them, reloaded.
    void setPositions(const QByteArray &items);
    QByteArray positionItem(int movie, uint value, uint time, const QByteArray &uid) const;
    // Waits until the player plays the movie the facade was asked for.
    bool playerPlays();
    int requestsFor(const char *service) const { return int(m_rig->sim.requestsFor(QLatin1String(service)).size()); }

    std::unique_ptr<VodModuleRig> m_rig;
    std::unique_ptr<Zu::DataModules> m_modules;
    RecordingShell m_shell;
    VodPlaybackRig m_play;
    VodScreenTexts::Language m_language;
    int m_boughtMovie = -1;
};

void tst_PlaybackService::initTestCase()
{
    if (!OrvConfig::instance()) {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }
    QVERIFY(m_language.use(QStringLiteral("en")));
    if (OrvApplication *app = OrvApplication::instance())
        app->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    OrvLog::instance()->setLogLevel(OrvLog::Debug);
    OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
    OrvSDPAPI::setMyDeviceUID(QString::fromLatin1(kMyUid));
    resetSdkPlayer();

    m_rig = std::make_unique<VodModuleRig>();
    SdpVodRoutes::Shape shape;
    shape.packages = 4;
    QVERIFY(m_rig->start(shape));
    m_rig->client->setSyncRequestTimeout(3000);
    m_rig->client->account().state = OrvSDPAccount::Active;
    // Package 2 is rented for nothing.
    m_rig->routes.usageRules.insert(2, "<row><id>7002</id><cur_id>8002</cur_id><cur_price>0</cur_price>"
                                       "<cur_assetTypeExt>1</cur_assetTypeExt><cur_duration>172800</cur_duration></row>");
    // Subscriptions: unlimited over package 1, limited over package 3.
    QList<OrvDataStorageItem> abonements;
    for (const auto &row : {qMakePair(901, 1), qMakePair(903, 3)}) {
        OrvDataStorageItem abonement;
        abonement.insert("id", row.first);
        abonement.insert("type", QStringLiteral("VODABONEMENT"));
        abonement.insert("packageId", row.second);
        abonement.insert("unlimited", row.second == 1);
        abonements << abonement;
        m_rig->factory.services->activeIds.insert(OrvId(qint64(row.first)));
    }
    m_rig->routes.abonementRules.insert(903, "<row><id>5</id><cur_id>6</cur_id><cur_price>10</cur_price>"
                                             "<cur_duration>3600</cur_duration></row>");
    m_rig->factory.services->all[QStringLiteral("VODABONEMENT")] = abonements;
    m_rig->factory.services->active[QStringLiteral("VODABONEMENT")] = abonements;
    // A movie whose trailer comes in SD and HD.
    const int trailers = movieId(4, 3);
    m_rig->routes.assets.insert(
        trailers, "<asset><id>1</id><asset_type>1</asset_type><ifn>m_sd.ts</ifn><type>CONTENT</type></asset>"
                  "<asset><id>2</id><asset_type>2</asset_type><ifn>m_hd.ts</ifn><type>CONTENT</type></asset>"
                  "<asset><id>3</id><asset_type>1</asset_type><ifn>t_sd.ts</ifn><type>PREVIEW</type></asset>"
                  "<asset><id>4</id><asset_type>2</asset_type><ifn>t_hd.ts</ifn><type>PREVIEW</type></asset>");
    // The account's devices: a named one, an unnamed one and this box.
    m_rig->sim.setAnswer(QStringLiteral("ott/list_group_devices"),
                         SdpSimulator::rowsAnswer("<row><ID>1</ID><UID>aa:bb:cc:00:00:01</UID><deviceType>OTT_STB</deviceType>"
                                                "<terminalName>Kitchen</terminalName></row>"
                                                "<row><ID>2</ID><UID>aa:bb:cc:00:00:02</UID><deviceType>OTT_STB</deviceType>"
                                                "<terminalName></terminalName></row>"
                                                "<row><ID>3</ID><UID>00:1a:2b:3c:4d:5e</UID><deviceType>OTT_STB</deviceType>"
                                                "<terminalName>Hall</terminalName></row>"));
    QVERIFY(m_rig->load());
    Zu::Analytics::Logger::setSDP(m_rig->client.get());

    // The device group comes from the controller's data modules, as in the
    // program, which hands the service none.
    m_modules = std::make_unique<Zu::DataModules>();
    m_modules->create(m_rig->client.get(), nullptr);
    m_modules->myDevicesGroup()->load();
    QTRY_COMPARE_WITH_TIMEOUT(m_modules->myDevicesGroup()->devicesCount(), 3, kWaitMs);
    m_shell.modules = m_modules.get();

    m_play.start(*m_rig, &m_shell);
    m_shell.facade = m_play.facade.get();

    // A movie rented in SD for money, the way the card buys it.
    m_boughtMovie = movieId(4, 9);
    QVERIFY(m_rig->module->purchaseMovie(m_boughtMovie, 7004));
    QVERIFY(m_rig->module->isMoviePurchased(movie(m_boughtMovie)));
}

void tst_PlaybackService::cleanupTestCase()
{
    m_play.stop();
    m_shell.modules = nullptr;
    m_modules.reset();
    Zu::Analytics::Logger::setSDP(nullptr);
    m_rig.reset();
}

void tst_PlaybackService::init()
{
    m_play.reset();
    setPositions(QByteArray());
    m_rig->routes.purchaseCodes.clear();
    m_rig->routes.clearFaults();
    m_shell.journal.clear();
}

void tst_PlaybackService::cleanup()
{
    // Nothing of one case is left waiting for the next.
    m_play.playback->runOperation(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList tst_PlaybackService::notices() const
{
    QStringList list;
    for (const OrvNotificationPtr &notification : m_play.engine->notifications())
        list << notification->header() + QStringLiteral(": ") + notification->text();
    return list;
}

OrvNotificationPtr tst_PlaybackService::lastNotification() const
{
    const QList<OrvNotificationPtr> all = m_play.engine->notifications();
    return all.isEmpty() ? OrvNotificationPtr() : all.last();
}

void tst_PlaybackService::setPositions(const QByteArray &items)
{
    m_rig->sim.setAnswer(QStringLiteral("Content/mediaPositionList"), SdpSimulator::rowsAnswer("<items>" + items + "</items>"));
    m_rig->factory.engine->loadSavedMediaActions();
}

QByteArray tst_PlaybackService::positionItem(int movie, uint value, uint time, const QByteArray &uid) const
{
    const QByteArray profile = m_rig->factory.engine->currentProfile()->name().toHtmlEscaped().toUtf8();
    return "<item><key>" + QByteArray::number(movie) + "</key><type>VIDEOMOVIE</type><value>" + QByteArray::number(value)
           + "</value><action>PAUSE</action><profileName>" + profile + "</profileName><dt>" + QByteArray::number(time)
           + "</dt><mac>" + uid + "</mac></item>";
}

bool tst_PlaybackService::playerPlays()
{
    if (DraloSdk::TestControl::plays().isEmpty())
        return false;
    sdkStarted();
    return QTest::qWaitFor([this] { return m_play.manager->state() == OrvPlayerManager::Playing; }, kWaitMs);
}

// Before anything played there is nothing to wind.
void tst_PlaybackService::nothingPlayedIsNotWound()
{
    QVERIFY(!m_play.facade->lastPlayingAsset().isValid());
    QVERIFY(!m_play.playback->canRewindPlayingAsset());
    QVERIFY(m_play.playback->assetTypesOfPlayingAsset().isEmpty());
}

// What the card's view action does with each kind of movie: play it at
// once, buy its free default option first, or offer the options.
void tst_PlaybackService::playOrOffer_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QStringList>("shell");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("purchases");
    QTest::addColumn<bool>("misleading");

    const int bought = movieId(4, 9);
    const QString blocked = QStringLiteral("Blocked Service: Dear subscriber, the service is blocked. Contact the support service.");
    QTest::newRow("bought") << bought << QString() << QStringList{QStringLiteral("play %1 m%1_sd.ts 0").arg(bought)}
                            << QStringList() << QStringList() << false;
    QTest::newRow("unlimited subscription") << movieId(1, 3) << QString()
                                            << QStringList{QStringLiteral("play %1 m%1_hd.ts 0").arg(movieId(1, 3))}
                                            << QStringList() << QStringList{"VideoMovie/purchase_by_abonement"} << false;
    QTest::newRow("unlimited subscription, refused")
        << movieId(1, 9) << QStringLiteral("VideoMovie/purchase_by_abonement") << QStringList() << QStringList{blocked}
        << QStringList{"VideoMovie/purchase_by_abonement"} << false;
    QTest::newRow("free rent") << movieId(2, 3) << QString()
                               << QStringList{QStringLiteral("play %1 m%1_sd.ts 0").arg(movieId(2, 3))}
                               << QStringList() << QStringList{"VideoMovie/purchase_no_content"} << false;
    QTest::newRow("free rent, refused") << movieId(2, 9) << QStringLiteral("VideoMovie/purchase_no_content")
                                        << QStringList() << QStringList{blocked}
                                        << QStringList{"VideoMovie/purchase_no_content"} << false;
    // Watchable, but its default option (the limited subscription's) costs.
    QTest::newRow("limited subscription") << movieId(3, 3) << QString() << QStringList{"options 2"} << QStringList()
                                          << QStringList() << true;
    QTest::newRow("for money") << movieId(4, 4) << QString() << QStringList{"options 1"} << QStringList()
                               << QStringList() << false;
}

void tst_PlaybackService::playOrOffer()
{
    QFETCH(int, id);
    QFETCH(QString, refused);
    QFETCH(QStringList, shell);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, purchases);
    QFETCH(bool, misleading);

    if (!refused.isEmpty())
        m_rig->routes.purchaseCodes.insert(refused, 10);
    // The card knows the movie's copies (and so its prices) before the
    // user chooses: every start here goes on at once.
    QVERIFY(m_rig->module->assetCache()->load(id));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->assetCache()->hasAssets(id), kWaitMs);
    m_rig->module->loadVideoServersForMovie(movie(id));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->hasVideoServersForMovie(movie(id)), kWaitMs);
    QSignalSpy started(m_play.playback.get(), &PlaybackService::notifyPlayStarted);
    const int before = int(m_rig->sim.requests().size());
    LogCapture capture;

    m_play.playback->playIfAvailableOrOfferToPurchase(movie(id));
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, shell, kWaitMs);
    QCOMPARE(this->notices(), notices);
    QStringList sent;
    const QList<SdpSimulator::Request> requests = m_rig->sim.requests();
    for (int i = before; i < requests.size(); ++i) {
        if (requests.at(i).service.contains(QLatin1String("purchase")))
            sent << requests.at(i).service;
    }
    QCOMPARE(sent, purchases);
    QCOMPARE(capture.contains(QStringLiteral("purchase option is misleading")), misleading);
    const bool played = !shell.isEmpty() && shell.last().startsWith(QLatin1String("play"));
    QCOMPARE(started.size(), played ? 1 : 0);
    if (played) {
        QCOMPARE(started.first().at(0).toInt(), id);
        QCOMPARE(started.first().at(1).toInt(), OrvSdpMovieHelper::duration(movie(id)));
        QVERIFY(playerPlays());
    }
}

// When and where the position was saved; a device of the group is named
// only when it is another one and has a name.
// The free rent went out, its answer was lost: the platform may have
// taken it, so the user is told it is being checked, not refused.
void tst_PlaybackService::freePurchaseWithoutAnswerIsBeingChecked()
{
    const int id = movieId(2, 9);
    QVERIFY(m_rig->module->assetCache()->load(id));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->assetCache()->hasAssets(id), kWaitMs);
    m_rig->module->loadVideoServersForMovie(movie(id));
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->hasVideoServersForMovie(movie(id)), kWaitMs);
    const QString service = QStringLiteral("VideoMovie/purchase_no_content");
    const int before = int(m_rig->sim.requestsFor(service).size());
    RecordingUiShell ui;
    m_rig->sim.setFault(service, SdpSimulator::HandledThenReset);
    m_play.playback->playIfAvailableOrOfferToPurchase(movie(id));
    m_rig->sim.clearFault(service);
    QCOMPARE(int(m_rig->sim.requestsFor(service).size()), before + 1);
    QVERIFY(m_shell.journal.isEmpty());
    QVERIFY(notices().isEmpty());
    QCOMPARE(ui.notifications.size(), 1);
    QCOMPARE(ui.notifications.first().header, QStringLiteral("The purchase is being checked. Please try again in a minute."));
    QTRY_VERIFY_WITH_TIMEOUT(!Sdp::PurchaseModule::instance()->isPurchaseBeingChecked(id, Sdp::ContentMovie), kWaitMs);
}

void tst_PlaybackService::savedPositionText_data()
{
    QTest::addColumn<QByteArray>("uid");
    QTest::addColumn<uint>("time");
    QTest::addColumn<QString>("when");

    const uint saved = VodModuleRig::nowSeconds() - 2 * 86400 + 1800;
    const QString date = QStringLiteral("12 March at 12:30");
    QTest::newRow("no record") << QByteArray() << 0u << QStringLiteral("earlier");
    QTest::newRow("this device") << QByteArray(kMyUid).toLower() << saved << date;
    QTest::newRow("no device") << QByteArray("") << saved << date;
    QTest::newRow("other named device") << QByteArray("AA:BB:CC:00:00:01") << saved << date + QStringLiteral(" on Kitchen");
    QTest::newRow("unnamed device") << QByteArray("aa:bb:cc:00:00:02") << saved << date;
    QTest::newRow("unknown device") << QByteArray("aa:bb:cc:00:00:09") << saved << date;
    QTest::newRow("saved at time 0") << QByteArray("aa:bb:cc:00:00:01") << 0u << QStringLiteral("earlier on Kitchen");
    QTest::newRow("saved ahead of now") << QByteArray(kMyUid) << VodModuleRig::nowSeconds() + 86400
                                        << QStringLiteral("15 March at 12:00");
}

void tst_PlaybackService::savedPositionText()
{
    QFETCH(QByteArray, uid);
    QFETCH(uint, time);
    QFETCH(QString, when);

    const bool record = qstrcmp(QTest::currentDataTag(), "no record") != 0;
    if (record)
        setPositions(positionItem(m_boughtMovie, 120, time, uid));
    m_play.playback->offerSavedPositionIfAnyAndPlay(movie(m_boughtMovie), false);
    if (!record) {
        // Nothing saved plays at once; asked anyway, the offer says "earlier".
        QTRY_VERIFY_WITH_TIMEOUT(!m_shell.journal.isEmpty(), kWaitMs);
        QVERIFY(m_shell.journal.last().startsWith(QStringLiteral("play %1").arg(m_boughtMovie)));
        QVERIFY(m_play.engine->notifications().isEmpty());
        m_shell.journal.clear();
        m_play.playback->offerSavedPositionToPlay(movie(m_boughtMovie), false);
    }
    const OrvNotificationPtr offer = lastNotification();
    QVERIFY(offer);
    QCOMPARE(offer->header(), QStringLiteral("Continue playing"));
    QCOMPARE(offer->text(), QStringLiteral("Have you watched this film %1. Continue browsing to the saved position or "
                                           "start from the beginning?")
                                .arg(when));
    QCOMPARE(int(offer->priority()), int(OrvNotification::Highest));
    const QList<OrvNotification::Action> actions = offer->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0).text, QStringLiteral("From start"));
    QVERIFY(!actions.at(0).isDefault);
    QCOMPARE(actions.at(1).text, QStringLiteral("Continue"));
    QCOMPARE(offer->defaultAction().text, QStringLiteral("Continue"));
    QVERIFY(m_shell.journal.isEmpty());
}

// The offer's actions: resume, or start over, which only seeks when the
// same movie is playing; an action taken after another start does nothing.
void tst_PlaybackService::savedPositionActions_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("shell");

    const int id = m_boughtMovie > 0 ? m_boughtMovie : movieId(4, 9);
    const QString fromStart = QStringLiteral("play %1 m%1_sd.ts 0").arg(id);
    QTest::newRow("resume") << QString() << 1 << QStringList{QStringLiteral("play %1 m%1_sd.ts 120").arg(id)};
    QTest::newRow("from start, stopped") << QString() << 0 << QStringList{fromStart};
    QTest::newRow("from start, playing") << QStringLiteral("playing") << 0 << QStringList{"screen"};
    QTest::newRow("from start, paused") << QStringLiteral("paused") << 0 << QStringList{fromStart};
    QTest::newRow("after another start") << QStringLiteral("replaced") << 1 << QStringList();
}

void tst_PlaybackService::savedPositionActions()
{
    QFETCH(QString, before);
    QFETCH(int, action);
    QFETCH(QStringList, shell);

    const OrvDataStorageItem film = movie(m_boughtMovie);
    if (!before.isEmpty() && before != QLatin1String("replaced")) {
        m_play.playback->play(film, false);
        QTRY_VERIFY_WITH_TIMEOUT(!m_shell.journal.isEmpty(), kWaitMs);
        QVERIFY(playerPlays());
        if (before == QLatin1String("paused")) {
            m_play.manager->pause();
            sdkEvent(7, 0);
            QTRY_VERIFY_WITH_TIMEOUT(m_play.manager->state() != OrvPlayerManager::Playing, kWaitMs);
        }
    }
    setPositions(positionItem(m_boughtMovie, 120, VodModuleRig::nowSeconds() - 60, kMyUid));
    m_play.playback->offerSavedPositionIfAnyAndPlay(film, false);
    const OrvNotificationPtr offer = lastNotification();
    QVERIFY(offer);
    if (before == QLatin1String("replaced")) {
        // The user starts the trailer first; the offer's receiver is gone.
        m_play.playback->playTrailerOf(m_rig->module->seasonStorage()->seasonById(100));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY_WITH_TIMEOUT(!m_shell.journal.isEmpty() && m_shell.journal.last().startsWith(QLatin1String("season")),
                                 kWaitMs);
    }
    m_shell.journal.clear();
    m_play.engine->submit(offer, offer->actions().at(action));
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, shell, kWaitMs);
    if (before == QLatin1String("playing"))
        QCOMPARE(m_play.manager->position(), 0.0f);
}

// A film stopped midway: the account keeps where (the platform hears of
// it), the next start offers it, and resuming hands the player that place.
void tst_PlaybackService::stoppedFilmResumesWhereItStopped()
{
    const OrvDataStorageItem film = movie(m_boughtMovie);
    const QString played = QStringLiteral("play %1 m%1_sd.ts %2").arg(m_boughtMovie);
    m_rig->sim.clearRequests();
    m_play.playback->offerSavedPositionIfAnyAndPlay(film, false);
    QTRY_VERIFY_WITH_TIMEOUT(!m_shell.journal.isEmpty() && m_shell.journal.last() == played.arg(0), kWaitMs);
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("duration"), 5400.0);
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 754.0);
    QVERIFY(playerPlays());
    playingTick();
    m_play.manager->stop();

    QTRY_VERIFY_WITH_TIMEOUT(requestsFor("Content/addMediaPosition") > 0, kWaitMs);
    const QUrlQuery sent = m_rig->sim.requestsFor(QStringLiteral("Content/addMediaPosition")).last().query;
    QCOMPARE(sent.queryItemValue(QStringLiteral("key")), QString::number(m_boughtMovie));
    QCOMPARE(sent.queryItemValue(QStringLiteral("value")), QStringLiteral("754"));
    QCOMPARE(sent.queryItemValue(QStringLiteral("action")), QStringLiteral("STOP"));

    m_shell.journal.clear();
    m_play.playback->offerSavedPositionIfAnyAndPlay(film, false);
    const OrvNotificationPtr offer = lastNotification();
    QVERIFY(offer);
    QCOMPARE(offer->header(), QStringLiteral("Continue playing"));
    QVERIFY(m_shell.journal.isEmpty());
    m_play.engine->submit(offer, offer->defaultAction());
    QTRY_VERIFY_WITH_TIMEOUT(!m_shell.journal.isEmpty() && m_shell.journal.last() == played.arg(754), kWaitMs);
    QCOMPARE(DraloSdk::TestControl::plays().last().position, 754.0);
}

// Another format of what plays: nothing for the playing one, the movie's
// copy of the type from the current position, and during a trailer the
// trailer of that type.
void tst_PlaybackService::formatSwitches()
{
    const int id = movieId(4, 3);
    const OrvDataStorageItem film = movie(id);
    m_play.playback->playEvenIfNotPurchased(film);
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, (QStringList{"busy 2", "idle 2", QStringLiteral("play %1 m_sd.ts 0").arg(id)}),
                              kWaitMs);
    QCOMPARE(m_play.manager->currentMediaType(), int(OrvPlayerManager::VodMovie));
    m_shell.journal.clear();
    m_play.playback->switchFormatOfPlayingAssetTo(1);
    QVERIFY(m_shell.journal.isEmpty());
    m_play.playback->switchFormatOfPlayingAssetTo(2);
    QCOMPARE(m_shell.journal, (QStringList{QStringLiteral("play %1 m_hd.ts %2").arg(id).arg(m_play.manager->position())}));

    m_shell.journal.clear();
    m_play.playback->playTrailerOf(film);
    QCOMPARE(m_shell.journal, (QStringList{QStringLiteral("screen %1").arg(id)}));
    QVERIFY(DraloSdk::TestControl::plays().last().url.toString().endsWith(QLatin1String("t_sd.ts")));
    QCOMPARE(m_play.manager->currentMediaType(), int(OrvPlayerManager::Trailer));
    m_play.playback->switchFormatOfPlayingAssetTo(2);
    QCOMPARE(m_shell.journal, (QStringList{QStringLiteral("screen %1").arg(id), QStringLiteral("screen %1").arg(id)}));
    QVERIFY(DraloSdk::TestControl::plays().last().url.toString().endsWith(QLatin1String("t_hd.ts")));
    QCOMPARE(m_play.manager->currentMediaType(), int(OrvPlayerManager::Trailer));
}

// A second start while the first waits for its loads: the first is let go
// at once and never plays, even when its loads answer later.
void tst_PlaybackService::twoStartsPlayOnlyTheSecond()
{
    const int first = movieId(3, 9);
    const int second = movieId(4, 6);
    QSignalSpy started(m_play.playback.get(), &PlaybackService::notifyPlayStarted);
    m_play.playback->playEvenIfNotPurchased(movie(first));
    m_play.playback->playEvenIfNotPurchased(movie(second));
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, (QStringList{"busy 2", "idle 2", "busy 2", "idle 2",
                                                             QStringLiteral("play %1 m%1_sd.ts 0").arg(second)}),
                              kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->assetCache()->hasAssets(first), kWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(m_shell.journal.size(), 5);
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().at(0).toInt(), second);
    QCOMPARE(started.first().at(1).toInt(), OrvSdpMovieHelper::duration(movie(second)));
}

// The copies never arrive: the user is told and nothing is asked to play.
void tst_PlaybackService::failedLoadPlaysNothing()
{
    const int id = movieId(2, 6);
    m_rig->routes.setFault(QStringLiteral("assets:%1").arg(id), SdpSimulator::HttpError);
    QSignalSpy started(m_play.playback.get(), &PlaybackService::notifyPlayStarted);
    m_play.playback->playEvenIfNotPurchased(movie(id));
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, (QStringList{"busy 2", "idle 2"}), kWaitMs);
    QCOMPARE(notices(), QStringList{QStringLiteral("Information: No file for playing, please contact the support service.")});
    QCOMPARE(started.size(), 0);
    QVERIFY(!m_rig->module->assetCache()->hasAssets(id));
}

// Trailers: none without the movie's copies; a coming movie's trailer is
// reported; a season's trailer waits for the season's video information.
void tst_PlaybackService::trailers()
{
    LogCapture capture;
    const int uncached = movieId(1, 2);
    m_play.playback->playTrailerOf(movie(uncached));
    QVERIFY(m_shell.journal.isEmpty());
    QVERIFY(capture.contains(QStringLiteral("Cant play trailer of movie ( ID = %1 ) AssetBundle is not found").arg(uncached)));

    const int coming = movieId(1, 6);
    QVERIFY(movie(coming).value("skoro").toBool());
    m_rig->module->assetCache()->load(coming);
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->assetCache()->hasAssets(coming), kWaitMs);
    m_play.playback->playTrailerOf(movie(coming));
    // A later report marks the end of what the trailer sent.
    Zu::Analytics::Logger::logTrailerOfExpectedContentStarted(1);
    const auto reports = [this](const QString &id) {
        int count = 0;
        for (const SdpSimulator::Request &request : m_rig->sim.requests()) {
            if (request.path.endsWith(QLatin1String("/collect")) && request.item(QStringLiteral("id")) == id
                && request.item(QStringLiteral("type")) == QLatin1String("contentTrailerView"))
                ++count;
        }
        return count;
    };
    QTRY_COMPARE_WITH_TIMEOUT(reports(QStringLiteral("1")), 1, kWaitMs);
    QCOMPARE(reports(QString::number(coming)), 1);

    m_shell.journal.clear();
    const Sdp::Season season = m_rig->module->seasonStorage()->seasonById(101);
    QVERIFY(season.isValid());
    m_play.playback->playTrailerOf(season);
    // The generated seasons have no trailer: the play request says so.
    QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, (QStringList{"busy 2", "idle 2", "season trailer 101 - 0"}), kWaitMs);
    QVERIFY(m_rig->module->assetCache()->hasAssets(101, Sdp::Vod::AssetCache::SeasonAssets));
    m_shell.journal.clear();
    m_play.playback->playTrailerOf(season);
    QCOMPARE(m_shell.journal, QStringList{"season trailer 101 - 0"});
}

// The preview and the play after a purchase name their copy by the
// option's asset type and ask the shell at once.
void tst_PlaybackService::previewAndPlayAfterPurchase()
{
    const int id = movieId(4, 3);
    const Sdp::Vod::AssetTypePtr hd = VodScreenTexts::assetType(QStringLiteral("HD"), Sdp::Vod::AssetType::HD, 2);
    const Orv::PurchaseOption typed =
        Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByPriceList).id(8004).price(0).assetType(hd).build();
    const Orv::PurchaseOption plain = Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByPriceList).id(8004).price(400).build();
    PreviewEnd end;
    LogCapture capture;
    const int uncached = movieId(1, 4);
    m_play.playback->startPreview(movie(uncached), typed, OrvCallback(&end, "onPreviewFinished"));
    QVERIFY(capture.contains(QStringLiteral("Cant play movie ( ID = %1 ) AssetBundle is not found").arg(uncached)));
    QVERIFY(m_shell.journal.isEmpty());

    m_rig->module->assetCache()->load(id);
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->assetCache()->hasAssets(id), kWaitMs);
    m_play.playback->startPreview(movie(id), typed, OrvCallback(&end, "onPreviewFinished"));
    m_play.playback->startPreview(movie(id), plain, OrvCallback(&end, "onPreviewFinished"));
    m_play.playback->play(movie(id), typed);
    QCOMPARE(m_shell.journal, (QStringList{QStringLiteral("preview %1 m_hd.ts free").arg(id),
                                            QStringLiteral("preview %1 m_sd.ts paid").arg(id),
                                            QStringLiteral("play %1 m_hd.ts 0").arg(id)}));
    QCOMPARE(end.calls, 0);
}

// The playback screen's questions: rewinding during a trailer, the rights
// otherwise; the formats of a movie whose copies left the cache are none.
void tst_PlaybackService::playingAssetQuestions()
{
    const int id = movieId(4, 3);
    Sdp::Vod::AssetCache *cache = m_rig->module->assetCache();
    cache->load(id);
    QTRY_VERIFY_WITH_TIMEOUT(cache->hasAssets(id), kWaitMs);
    m_play.playback->playTrailerOf(movie(id));
    QVERIFY(playerPlays());
    QVERIFY(m_play.playback->canRewindPlayingAsset());
    QStringList types;
    for (const Sdp::Vod::AssetTypePtr &type : m_play.playback->assetTypesOfPlayingAsset())
        types << type->name();
    QCOMPARE(types, (QStringList{"SD", "HD"}));

    // Not bought: played anyway, not wound; the rented one is.
    m_play.playback->playEvenIfNotPurchased(movie(id));
    QTRY_VERIFY_WITH_TIMEOUT(m_play.manager->currentMediaType() == int(OrvPlayerManager::VodMovie), kWaitMs);
    QVERIFY(!m_play.playback->canRewindPlayingAsset());
    QVERIFY(m_play.playback->assetTypesOfPlayingAsset().isEmpty());
    m_play.playback->playDefaultAsset(movie(m_boughtMovie), 0);
    QTRY_VERIFY_WITH_TIMEOUT(m_play.facade->lastPlayingAsset().filename().startsWith("m" + QByteArray::number(m_boughtMovie)),
                             kWaitMs);
    QVERIFY(m_play.playback->canRewindPlayingAsset());
    QCOMPARE(m_play.playback->assetTypesOfPlayingAsset().size(), 1);

    for (int i = 1; i <= Sdp::Vod::AssetCache::MaxBundles; ++i)
        cache->insert(900000 + i, new Sdp::Vod::AssetBundle);
    QVERIFY(!cache->hasAssets(m_boughtMovie));
    QVERIFY(m_play.playback->assetTypesOfPlayingAsset().isEmpty());
    QVERIFY(!m_play.playback->defaultPurchasedAsset(movie(m_boughtMovie)).isValid());
}

int main(int argc, char **argv)
{
    // Saved times read as UTC wherever the test runs.
    qputenv("TZ", "UTC");
    tzset();
    return runPlaybackTest<tst_PlaybackService>(argc, argv);
}

#include "tst_playbackservice.moc"
