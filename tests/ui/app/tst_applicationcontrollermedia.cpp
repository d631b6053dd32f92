// The playback entry points beside channels and movies: the now-playing
// screen per media type, a season's trailer (reported to the analytics
// collector of the platform simulator even when it does not play), manual
// videos, media addresses, episodes, the programme card and the player's
// missing stream.
#include "../livetv/livetvplatform.h"
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/vodplaybackaccess.h"
#include "app/orvzuuibase.h"
#include "commerce/analyticslogger.h"
#include "core/orvlog.h"
#include "memoryregistry.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpvodasset.h"
#include "recordingmodule.h"
#include "screenmoduledoubles.h"
#include "shellaccessdoubles.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QTest>

#include <memory>

namespace {

class MediaTestVodPlayback : public Zu::VodPlaybackAccess
{
public:
    QStringList journal;

    MediaTestVodPlayback() { setInstance(this); }
    ~MediaTestVodPlayback() override { setInstance(nullptr); }

    void play(const OrvDataStorageItem &, const Orv::PurchaseOption &) override { }
    void startPreview(const OrvDataStorageItem &, const Orv::PurchaseOption &, const OrvCallback &) override { }
    void playNextEpisode() override { journal << QStringLiteral("next episode"); }
    void playPrevEpisode() override { journal << QStringLiteral("previous episode"); }
};

} // namespace

class tst_ApplicationControllerMedia : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<LiveTvPlatform> platform;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuUIBase> window;
    QStringList journal;

    Zu::ApplicationController *controller() const { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() const { return Zu::ApplicationControllerPrivate::get(controller()); }
    OrvApplicationModuleController *screens() const { return d()->moduleController; }

    RecordingModule *addModule(const QString &name)
    {
        auto *module = new RecordingModule(name, &journal, controller());
        d()->addModule(name, module);
        return module;
    }

private Q_SLOTS:
    void initTestCase()
    {
        registry.reset(new MemoryRegistry);
        platform.reset(new LiveTvPlatform);
        QVERIFY(platform->start());
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        Zu::Analytics::Logger::setSDP(platform->client.get());
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("core"));
    }

    void cleanupTestCase()
    {
        Zu::Analytics::Logger::setSDP(nullptr);
        setGlobalApplicationContext(nullptr);
        platform.reset();
        registry.reset();
    }

    void init()
    {
        journal.clear();
        window = std::make_unique<OrvZuUIBase>();
        for (const char *name : {"MainWindow", "TV", "VideoPlayback", "ProgramCard"})
            addModule(QString::fromLatin1(name));
        screens()->activateModule(QStringLiteral("MainWindow"), QString(), nullptr);
    }

    void cleanup()
    {
        window.reset();
        platform->sim.clearRequests();
    }

    // The now-playing request opens the screen of what plays and, asked
    // again, leaves it; nothing plays: nothing happens.
    void nowPlayingTwice_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QString>("screen");
        for (int type : {1, 2, 5, 6})
            QTest::newRow(qPrintable(QStringLiteral("tv %1").arg(type))) << type << "TV";
        for (int type : {7, 8, 10, 11, 12, 13, 14})
            QTest::newRow(qPrintable(QStringLiteral("video %1").arg(type))) << type << "VideoPlayback";
        QTest::newRow("nothing plays") << 0 << QString();
        QTest::newRow("reserved kind") << 9 << QString();
    }

    void nowPlayingTwice()
    {
        QFETCH(int, mediaType);
        QFETCH(QString, screen);
        TestPlayerManagerAccess player;
        player.mediaType = mediaType;
        d()->onNowPlaying();
        QCOMPARE(screens()->activeModuleName(), screen.isEmpty() ? QStringLiteral("MainWindow") : screen);
        d()->onNowPlaying();
        if (screen.isEmpty())
            QCOMPARE(screens()->activeModuleName(), QStringLiteral("MainWindow"));
        else
            QVERIFY(screens()->activeModuleName() != screen);
    }

    // Without a player the trailer does not play and no screen opens; a
    // season expected soon is reported all the same.
    void trailerOfExpectedSeasonIsReported_data()
    {
        QTest::addColumn<bool>("expectedSoon");
        QTest::addColumn<int>("reports");
        QTest::newRow("expected soon") << true << 1;
        QTest::newRow("out already") << false << 0;
    }

    void trailerOfExpectedSeasonIsReported()
    {
        QFETCH(bool, expectedSoon);
        QFETCH(int, reports);
        OrvDataStorageItem record;
        record.insert("id", 4711);
        record.insert("skoro", expectedSoon);
        controller()->playSeasonTrailer(Sdp::Season(record), Sdp::Vod::Asset(), 0);
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("MainWindow"));
        // A later report marks the end of what the trailer sent.
        Zu::Analytics::Logger::logTrailerOfExpectedContentStarted(1);
        const auto arrived = [this] {
            for (const SdpSimulator::Request &request : platform->sim.requests()) {
                if (request.item(QStringLiteral("id")) == QLatin1String("1"))
                    return true;
            }
            return false;
        };
        QVERIFY(QTest::qWaitFor(arrived, 10000));
        int seen = 0;
        for (const SdpSimulator::Request &request : platform->sim.requests()) {
            if (request.item(QStringLiteral("id")) == QLatin1String("4711")) {
                QCOMPARE(request.item(QStringLiteral("type")), QStringLiteral("contentTrailerView"));
                ++seen;
            }
        }
        QCOMPARE(seen, reports);
    }

    // A manual video shows the video screen even when it did not start; a
    // media address that does not play leaves the screen as it is.
    void videoScreens()
    {
        controller()->playMediaUrl(QStringLiteral("http://127.0.0.1/a.ts"));
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("MainWindow"));
        controller()->playManualVideo(QUrl(QStringLiteral("http://127.0.0.1/manual.ts")));
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("VideoPlayback"));
        screens()->switchTo(QStringLiteral("MainWindow"), QString());
        controller()->switchToVideoPlaybackModule();
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("VideoPlayback"));
        QVERIFY(d()->isPlayerModule());
        d()->switchToFilePlayback(QStringLiteral("/media/usb/film.mkv"));
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("VideoPlayback"));
        screens()->switchTo(QStringLiteral("MainWindow"), QString());
        QVERIFY(!d()->isPlayerModule());
        d()->switchToFilePlayback(QStringLiteral("/media/usb/film.mkv"));
        QCOMPARE(static_cast<RecordingModule *>(d()->module(QStringLiteral("VideoPlayback")))->instructions.last(),
                 QStringLiteral("file?name=/media/usb/film.mkv"));
    }

    // The playback screen reads the title back whole, as it parses it.
    void filePlaybackTitle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("path") << QStringLiteral("/media/usb/film.mkv");
        QTest::newRow("delimiters") << QStringLiteral("a&b#c%d+e?.mkv");
        QTest::newRow("item and escape look-alikes") << QStringLiteral("x&name=y%20z=.mp3");
        QTest::newRow("Cyrillic and blanks") << QStringLiteral("Фильм № 1 .avi");
    }

    void filePlaybackTitle()
    {
        QFETCH(QString, name);
        d()->switchToFilePlayback(name);
        const QUrl instructions(
            static_cast<RecordingModule *>(d()->module(QStringLiteral("VideoPlayback")))->instructions.last());
        QCOMPARE(instructions.path(), QStringLiteral("file"));
        QCOMPARE(QUrlQuery(instructions).queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded), name);
    }

    void episodesAndCard()
    {
        MediaTestVodPlayback vodPlayback;
        controller()->playNextEpisode();
        controller()->playPrevEpisode();
        QCOMPARE(vodPlayback.journal, (QStringList{"next episode", "previous episode"}));
        TestProgramCardAccess card;
        OrvDataStorageItem program;
        program.insert("id", 88);
        controller()->openProgramCard(program, QStringLiteral("Olympics"));
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("ProgramCard"));
        QCOMPARE(card.journal, QStringList{"program 88 back to Olympics"});
    }

    void missingStreamIsTold()
    {
        TestNotificationAccess notices;
        TestPlayerManagerAccess player;
        controller()->noPlayerVideoStream();
        QCOMPARE(notices.journal, QStringList{"add COMMON_ERROR_CAPTION: No video stream"});
        // Playback goes on.
        QVERIFY(player.journal.isEmpty());
    }
};

QTEST_MAIN(tst_ApplicationControllerMedia)
#include "tst_applicationcontrollermedia.moc"
