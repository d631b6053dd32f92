// The barker panel over a barker channel that really plays: its guide loaded
// from the platform simulator, the content of each programme on air (a
// channel, a movie, an episode, unknown links, names alone, nothing), the
// buttons and their actions with the analytics they send, channel switches,
// programme changes and tomorrow's guide.
#include "catalogue/views/barkerpanelcontroller.h"

#include "facadeplatform.h"
#include "playbacktestrig.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/barkerpanelhost.h"
#include "app/core/datamodules.h"
#include "commerce/analyticslogger.h"
#include "livetv/orvbarkerepg.h"
#include "livetv/orvbarkerepgcontainer.h"
#include "livetv/orvbarkerepgwatcher.h"
#include "livetv/orvsdpchannel.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "shellaccessdoubles.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvsdpvodmodule.h"

#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const QDate Today(2024, 3, 5);
const int BarkerChannel = 4;
const int OrdinaryChannel = 1;

quint32 at(const QTime &time, int days = 0)
{
    return quint32(QDateTime(Today.addDays(days), time, Qt::UTC).toSecsSinceEpoch());
}
void freezeAt(const QTime &time, int days = 0)
{
    orv_freezeTime(QDateTime(Today.addDays(days), time, Qt::UTC));
}

QByteArray programme(int id, const QString &name, const QTime &start, const QTime &end, int linkedId,
                     const QByteArray &discriminator, int days = 0)
{
    return "<p><id>" + QByteArray::number(id) + "</id><name>" + name.toUtf8() + "</name><sdate>"
           + QByteArray::number(at(start, days)) + "</sdate><fdate>" + QByteArray::number(at(end, days)) + "</fdate><linkedId>"
           + QByteArray::number(linkedId) + "</linkedId><linkedDiscr>" + discriminator + "</linkedDiscr></p>";
}

class RecordingHost : public Zu::BarkerPanelHost
{
public:
    QList<bool> calls;
    void setBarkerPanelVisible(bool visible) override { calls << visible; }
};

class BarkerShell : public Zu::ApplicationControllerInterface
{
public:
    QStringList actions;
    bool handles = true;
    Zu::DataModules *modules = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    bool requestAction(const QString &action) override
    {
        actions << action;
        return handles && !action.isEmpty();
    }
};

class BarkerServices : public Zu::ApplicationServices
{
public:
    OrvZuPlayerFacade *facade = nullptr;
    OrvPlayerManager *manager = nullptr;
    OrvSDPVodModule *vod = nullptr;

    BarkerServices() { setInstance(this); }
    ~BarkerServices() override { setInstance(nullptr); }
    OrvZuPlayerFacade *playerFacade() const override { return facade; }
    OrvPlayerManager *playerManager() const override { return manager; }
    OrvSDPVodModule *vodModule() const override { return vod; }
};

} // namespace

class tst_BarkerPanelController : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<Zu::DataModules> modules;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    std::unique_ptr<OrvSDPVodModule> vod;
    BarkerServices services;
    BarkerShell shell;
    TestVodFacts facts;
    int markers = 0;

    std::unique_ptr<OrvRenderButtonWidget> panel;
    RecordingHost host;
    std::unique_ptr<BarkerPanelController> controller;

    Orv::BarkerEpg *guide() const { return modules->barkerEpg()->epgForChannel(BarkerChannel); }
    Orv::BarkerEpgWatcher *watcher() const { return controller->findChild<Orv::BarkerEpgWatcher *>(); }
    bool play(int channel) { return facade->playLive(platform->channel(channel), false); }
    bool visible() const { return !host.calls.isEmpty() && host.calls.last(); }
    QList<int> buttons() const
    {
        QList<int> ids;
        for (int i = 0; i < panel->buttonBox()->buttonCount(); ++i) {
            for (int id = 0; id <= BarkerPanelController::SwitchToChannelButton; ++id) {
                if (panel->buttonBox()->indexOfButton(id) == i)
                    ids << id;
            }
        }
        return ids;
    }
    QVariant content(int role) const { return panel->contentIndex().data(role); }
    void addMovie(int id, const QString &name, int season)
    {
        OrvDataStorageItem row(vod->movieStorage()->dataStorage());
        row.insert("id", id);
        row.insert("name", name);
        if (season >= 0)
            row.insertNoSqueeze("bundles", QList<int>{season});
        vod->movieStorage()->addMovie(row);
    }
    // The barker events sent so far ("type id"), ended by a marker event.
    QStringList barkerEvents()
    {
        const int marker = ++markers;
        Zu::Analytics::Logger::logBarkerEvent(-marker, Zu::Analytics::ChannelButtonClick);
        const auto isMarker = [marker](const SdpSimulator::Request &request) {
            return request.item(QStringLiteral("id")) == QString::number(-marker);
        };
        const auto arrived = [&] {
            const QList<SdpSimulator::Request> requests = platform->sim.requests();
            return std::any_of(requests.cbegin(), requests.cend(), isMarker);
        };
        if (!QTest::qWaitFor(arrived, 10000))
            return {QStringLiteral("marker lost")};
        QStringList events;
        for (const SdpSimulator::Request &request : platform->sim.requests()) {
            if (request.item(QStringLiteral("location")) == QLatin1String("barker")
                && !request.item(QStringLiteral("id")).startsWith(QLatin1Char('-')))
                events << request.item(QStringLiteral("type")) + QLatin1Char(' ') + request.item(QStringLiteral("id"));
        }
        platform->sim.clearRequests();
        return events;
    }

private Q_SLOTS:
    void initTestCase()
    {
        freezeAt(QTime(10, 0));
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        platform->routes.channelExtras[BarkerChannel] += "<isBarker>1</isBarker>";
        platform->routes.barkerProgrammes[BarkerChannel].insert(
            Today.toString(QStringLiteral("MM/dd/yyyy")),
            programme(502, QStringLiteral("Promo film"), QTime(10, 30), QTime(11, 0), 700, "VideoMovie")
                + programme(501, QStringLiteral("Promo channel"), QTime(9, 30), QTime(10, 30), OrdinaryChannel,
                            "BroadcastChannel")
                + programme(503, QStringLiteral("Promo series"), QTime(11, 0), QTime(11, 30), 701, "VideoMovie")
                + programme(504, QStringLiteral("Канал без ссылки"), QTime(11, 30), QTime(12, 0), 999, "BroadcastChannel")
                + programme(505, QString(), QTime(12, 0), QTime(12, 30), 888, "VideoMovie")
                + programme(506, QStringLiteral("Викторина"), QTime(12, 30), QTime(13, 0), 5, "Quiz"));
        platform->routes.barkerProgrammes[BarkerChannel].insert(
            Today.addDays(1).toString(QStringLiteral("MM/dd/yyyy")),
            programme(601, QStringLiteral("Tomorrow"), QTime(8, 0), QTime(9, 0), OrdinaryChannel, "BroadcastChannel", 1));
        QVERIFY(platform->start());
        QVERIFY(OrvSdpChannel(platform->channel(BarkerChannel)).isBarker());
        QVERIFY(!OrvSdpChannel(platform->channel(OrdinaryChannel)).isBarker());

        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        context = std::make_unique<Zu::ApplicationContext>();
        modules = std::make_unique<Zu::DataModules>();
        modules->create(platform->client.get(), context.get());
        shell.modules = modules.get();
        context->setAppController(&shell);
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        vod = std::make_unique<OrvSDPVodModule>(platform->client.get());
        addMovie(700, QStringLiteral("Брат"), -1);
        addMovie(701, QStringLiteral("Episode of a very long series title that will not fit"), 600);
        facts.genres.insert(700, {3});
        facts.serialOfEpisode.insert(701, Zu::VodFacts::Serial{70, false, 5});
        services.facade = facade.get();
        services.manager = manager.get();
        services.vod = vod.get();
        QCOMPARE(context->playerFacade(), facade.get());
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        Zu::Analytics::Logger::setSDP(platform->client.get());
    }
    void init()
    {
        freezeAt(QTime(10, 0));
        // The clock goes back between cases, which it never does on a box:
        // forget the programme the guide found on air last.
        guide()->removeProgramsFinishedBefore(QDateTime::fromSecsSinceEpoch(0));
        QVERIFY(play(BarkerChannel));
        panel = std::make_unique<OrvRenderButtonWidget>();
        panel->resize(600, 160);
        host.calls.clear();
        shell.actions.clear();
        shell.handles = true;
        platform->sim.clearRequests();
        controller = std::make_unique<BarkerPanelController>(panel.get(), &host, context.get());
    }
    void cleanup()
    {
        controller.reset();
        panel.reset();
    }
    void cleanupTestCase()
    {
        Zu::Analytics::Logger::setSDP(nullptr);
        facade.reset();
        context->setAppController(nullptr);
        vod.reset();
        modules.reset();
        context.reset();
        manager.reset();
        timers.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    // First: the guide is not there yet; it is loaded once, and the panel
    // shows when it arrives.
    void loadsTheGuideOfThePlayingBarkerChannel()
    {
        QVERIFY(!guide()->isValid());
        controller->activate();
        QCOMPARE(host.calls, QList<bool>{false});
        QTRY_VERIFY_WITH_TIMEOUT(visible(), 10000);
        QVERIFY(guide()->isValid());
        QVERIFY(watcher()->isActive());
        QCOMPARE(platform->requests("BarkerEPG/get_by_Chnnl"), 1);

        // A guide that is still valid is not asked for again.
        controller.reset();
        controller = std::make_unique<BarkerPanelController>(panel.get(), &host, context.get());
        host.calls.clear();
        controller->activate();
        QCOMPARE(host.calls, QList<bool>{true});
        QCOMPARE(platform->requests("BarkerEPG/get_by_Chnnl"), 1);
    }

    void contentOfTheProgrammeOnAir_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("buttonIds");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("channel") << QTime(10, 0) << true << QStringLiteral("001") << QList<int>{4}
                                 << QStringList{"playChannel?id=1"};
        QTest::newRow("movie") << QTime(10, 45) << true << QStringLiteral("Брат") << QList<int>{0, 1}
                               << QStringList{"linkTo?movieId=700&linkSource=7", "linkTo?dst=Video&genreId=3"};
        QTest::newRow("episode") << QTime(11, 15) << true
                                 << QStringLiteral("Episode of a very long series title that will not fit") << QList<int>{2, 3}
                                 << QStringList{"linkTo?movieId=701&linkSource=7", "linkTo?dst=Serials&genreId=5"};
        QTest::newRow("unknown channel, named") << QTime(11, 45) << true << QStringLiteral("Канал без ссылки")
                                                << QList<int>{} << QStringList{};
        QTest::newRow("unknown movie, no name") << QTime(12, 15) << false << QString() << QList<int>{} << QStringList{};
        QTest::newRow("other link, named") << QTime(12, 45) << true << QStringLiteral("Викторина") << QList<int>{}
                                           << QStringList{};
        QTest::newRow("nothing on air") << QTime(13, 30) << false << QString() << QList<int>{} << QStringList{};
    }
    void contentOfTheProgrammeOnAir()
    {
        QFETCH(QTime, now);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(QList<int>, buttonIds);
        QFETCH(QStringList, actions);
        freezeAt(now);
        controller->activate();
        QCOMPARE(host.calls, QList<bool>{shown});
        if (!shown)
            return;
        QCOMPARE(content(0).toString(), text);
        QCOMPARE(buttons(), buttonIds);
        QStringList data;
        for (int id : buttonIds)
            data << panel->userDataForButton(id).toString();
        QCOMPARE(data, actions);
    }

    void channelContentRoles()
    {
        controller->activate();
        const OrvSdpChannel linked(platform->channel(OrdinaryChannel));
        QCOMPARE(controller->contentModel()->rowCount(), 1);
        QCOMPARE(content(0).toString(), linked.numberText());
        QCOMPARE(content(1).toString(), linked.logoPath());
        QCOMPARE(content(32).toString(), linked.name());
    }

    void captionsComeWithRetranslate()
    {
        controller->activate();
        QCOMPARE(panel->buttonBox()->buttonCaptions(), QStringList{QString()});
        controller->retranslate();
        QCOMPARE(panel->buttonBox()->buttonCaptions(), QStringList{"SWITCH_TO_CHANNEL"});
    }

    void buttonsBecomeActions_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("handles");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("switch to channel") << QTime(10, 0) << 4 << true << "playChannel?id=1"
                                           << QStringList{"channelButtonClick 501"};
        QTest::newRow("watch movie") << QTime(10, 45) << 0 << true << "linkTo?movieId=700&linkSource=7"
                                     << QStringList{"movieButtonClick 502"};
        QTest::newRow("similar movies") << QTime(10, 45) << 1 << true << "linkTo?dst=Video&genreId=3"
                                        << QStringList{"moreMovieButtonClick 502"};
        QTest::newRow("watch episode") << QTime(11, 15) << 2 << true << "linkTo?movieId=701&linkSource=7" << QStringList{};
        QTest::newRow("similar serials") << QTime(11, 15) << 3 << true << "linkTo?dst=Serials&genreId=5" << QStringList{};
        QTest::newRow("not handled") << QTime(10, 0) << 4 << false << "playChannel?id=1" << QStringList{};
        QTest::newRow("unknown button") << QTime(10, 0) << 9 << true << QString() << QStringList{};
    }
    void buttonsBecomeActions()
    {
        QFETCH(QTime, now);
        QFETCH(int, button);
        QFETCH(bool, handles);
        QFETCH(QString, action);
        QFETCH(QStringList, events);
        freezeAt(now);
        controller->activate();
        barkerEvents();
        shell.handles = handles;
        Q_EMIT panel->buttonPressed(button);
        QCOMPARE(shell.actions, QStringList{action});
        QCOMPARE(barkerEvents(), events);
    }

    void followsChannelSwitches()
    {
        controller->activate();
        QVERIFY(visible());
        QVERIFY(play(OrdinaryChannel));
        QCOMPARE(host.calls, (QList<bool>{true, false}));
        QVERIFY(play(BarkerChannel));
        QCOMPARE(host.calls, (QList<bool>{true, false, true}));
        QCOMPARE(platform->requests("BarkerEPG/get_by_Chnnl"), 0);

        controller->deactivate();
        QVERIFY(!watcher()->isActive());
        QVERIFY(play(OrdinaryChannel));
        Q_EMIT platform->tv->dailyEpgLoaded();
        QCOMPARE(host.calls.size(), 3);
    }

    void followsTheProgrammeOnAir()
    {
        freezeAt(QTime(10, 29, 59));
        controller->activate();
        QCOMPARE(buttons(), QList<int>{4});
        freezeAt(QTime(10, 30));
        watcher()->registerProgramChange();
        QCOMPARE(content(0).toString(), QStringLiteral("Брат"));
        QCOMPARE(buttons(), (QList<int>{0, 1}));
        freezeAt(QTime(13, 0));
        watcher()->registerProgramChange();
        QVERIFY(!visible());
    }

    void loadsTomorrowOnTheDailyGuide()
    {
        freezeAt(QTime(23, 0));
        controller->activate();
        QVERIFY(!visible());
        const int before = guide()->size();
        Q_EMIT platform->tv->dailyEpgLoaded();
        QTRY_COMPARE_WITH_TIMEOUT(guide()->size(), before + 1, 10000);
        const QList<SdpSimulator::Request> asked = platform->sim.requestsFor(QStringLiteral("BarkerEPG/get_by_Chnnl"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().item(QStringLiteral("day")), Today.addDays(1).toString(QStringLiteral("MM/dd/yyyy")));
        freezeAt(QTime(8, 30), 1);
        watcher()->registerProgramChange();
        QTRY_VERIFY_WITH_TIMEOUT(visible(), 10000);
    }
};

QTEST_MAIN(tst_BarkerPanelController)
#include "tst_barkerpanelcontroller.moc"
