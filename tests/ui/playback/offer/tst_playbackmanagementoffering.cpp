// The playback-management offer over the real service controller on the
// simulator: the dialog's text by the account's services, the card it
// opens, and which results of that card reach the analytics.

#include "../../commerce/servicematrixplatform.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "commerce/analyticslogger.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/serviceoperationbase.h"
#include "platform/client/orvsdpapi.h"
#include "playback/offer/playbackmanagementoffering.h"

#include <QtCore/QTranslator>
#include <QtTest/QTest>

#include <memory>

namespace {

// The shell with stand-ins for the screens a test registers.
class CardShell : public Zu::ApplicationControllerInterface
{
public:
    QStringList registered;
    QStringList opened;
    OrvCallback callback;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &name, const OrvCallback &cb, const QString &instructions) override
    {
        if (!registered.contains(name))
            return false;
        opened << name + QLatin1Char(' ') + instructions;
        callback = cb;
        return true;
    }
};

// A subscription from the card, finished as the test says.
class CardSubscription : public Zu::ServiceOperationBase
{
public:
    explicit CardSubscription(const Orv::SdpService &service) : ServiceOperationBase(service, QStringLiteral("ServiceCard")) { }
    void run() override { }
};

} // namespace

class tst_PlaybackManagementOffering : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceMatrixPlatform> platform;
    std::unique_ptr<OrvNotificationEngine> engine;
    std::unique_ptr<Zu::ApplicationContext> context;
    CardShell shell;
    QTranslator english;
    int markers = 0;

    OrvSDPServiceController *services() const { return platform->services(); }

    // The platform's client is the program's from here on: the context and
    // the services' states read it.
    bool start()
    {
        if (!platform->connect() || !platform->load())
            return false;
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(&shell);
        setGlobalApplicationContext(context.get());
        return true;
    }

    // The services reported as subscribed since the last call: a marker
    // request closes the batch, so nothing sent is seen as nothing.
    QStringList subscribedReports()
    {
        SdpSimulator &sim = platform->sim;
        const int marker = ++markers;
        Zu::Analytics::Logger::logTrailerOfExpectedContentStarted(-marker);
        const auto arrived = [&sim, marker]() {
            for (const SdpSimulator::Request &request : sim.requests()) {
                if (request.item(QStringLiteral("id")) == QString::number(-marker))
                    return true;
            }
            return false;
        };
        if (!QTest::qWaitFor(arrived, 10000))
            qWarning("the marker request did not arrive");
        QStringList reports;
        for (const SdpSimulator::Request &request : sim.requests()) {
            if (request.item(QStringLiteral("type")) == QLatin1String("ServiceSubscribed"))
                reports << request.item(QStringLiteral("serviceId")) + QLatin1Char(' ') + request.rawQuery.split('&').last();
        }
        sim.clearRequests();
        return reports;
    }

    OrvNotificationPtr offer() const
    {
        const QList<OrvNotificationPtr> queued = engine->notifications();
        return queued.size() == 1 ? queued.first() : OrvNotificationPtr();
    }

    // Answers the offer dialog with its agree (true) or decline action.
    void answer(bool agree)
    {
        const OrvNotificationPtr notice = offer();
        QVERIFY(notice);
        for (const OrvNotification::Action &action : notice->actions()) {
            if (action.isDefault == agree) {
                engine->submit(notice, action);
                return;
            }
        }
        QFAIL("no such action");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(english.load(QStringLiteral(":/core/ZuUI_lang_en.qm")));
        QCoreApplication::installTranslator(&english);
        engine = std::make_unique<OrvNotificationEngine>();
        OrvNotificationEngine::setInstance(engine.get());
    }

    void cleanupTestCase()
    {
        engine.reset();
        QCoreApplication::removeTranslator(&english);
    }

    // Services 80 (24 hours), 81 (48 hours) and 82 (default kind); the
    // account holds those the test names.
    void init()
    {
        platform = std::make_unique<ServiceMatrixPlatform>();
        platform->routes.add(80, QStringLiteral("PAUSELIFECHANNELPACKAGE"), {{QStringLiteral("ssType"), QStringLiteral("TV_CONTROL_24")}});
        platform->routes.add(81, QStringLiteral("PAUSELIFECHANNELPACKAGE"), {{QStringLiteral("ssType"), QStringLiteral("TV_CONTROL_48")}});
        platform->routes.add(82, QStringLiteral("PAUSELIFECHANNELPACKAGE"), {{QStringLiteral("ssType"), QStringLiteral("TV_CONTROL")}});
        shell.registered = {QStringLiteral("ServiceCard")};
        shell.opened.clear();
        shell.callback = OrvCallback();
    }

    void cleanup()
    {
        Zu::Analytics::Logger::setSDP(nullptr);
        for (const OrvNotificationPtr &notice : engine->notifications())
            engine->remove(notice);
        setGlobalApplicationContext(nullptr);
        context.reset();
        platform.reset();
    }

    // An account with a 24- or 48-hour service is asked to upgrade, one
    // without to enable; the dialog is a default-agree confirmation.
    void offerText_data()
    {
        QTest::addColumn<int>("subscribed");
        QTest::addColumn<QString>("text");
        const QString upgrade = QStringLiteral("improved");
        const QString enable = QStringLiteral("is enabled");
        QTest::newRow("none") << 0 << enable;
        QTest::newRow("24 hours") << 80 << upgrade;
        QTest::newRow("48 hours") << 81 << upgrade;
        QTest::newRow("default kind only") << 82 << enable;
    }
    void offerText()
    {
        QFETCH(int, subscribed);
        QFETCH(QString, text);
        if (subscribed)
            platform->routes.setState(subscribed, 1, platform->routes.now - 300, platform->routes.now + 86400);
        QVERIFY(start());
        QCOMPARE(OrvSDP::instance(), platform->client.get());
        if (subscribed)
            QVERIFY(services()->isActive(OrvId(subscribed)));
        Zu::Tv::PlaybackManagementOffering offering(services());
        offering.run();
        const OrvNotificationPtr notice = offer();
        QVERIFY(notice);
        QCOMPARE(notice->header(), QStringLiteral("Live TV pause"));
        QVERIFY2(notice->text().contains(text), qPrintable(notice->text()));
        QCOMPARE(notice->priority(), OrvNotification::Highest);
        QCOMPARE(notice->actions().size(), 2);
    }

    // Declining opens nothing; agreeing opens the card of the service of
    // the asked kind, or of the default kind when there is none.
    void card_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("declined") << false << 2 << QStringList();
        QTest::newRow("default kind") << true << 2 << QStringList{"ServiceCard linkTo?serviceId=82"};
        QTest::newRow("48 hours") << true << 1 << QStringList{"ServiceCard linkTo?serviceId=81"};
    }
    void card()
    {
        QFETCH(bool, agree);
        QFETCH(int, kind);
        QFETCH(QStringList, opened);
        QVERIFY(start());
        Zu::Analytics::Logger::setSDP(platform->client.get());
        Zu::Tv::PlaybackManagementOffering offering(services());
        offering.setSource(QStringLiteral("tvWindow"));
        offering.setPlaybackServiceTime(OrvSDPServiceController::PlaybackServiceTime(kind));
        offering.run();
        answer(agree);
        QCOMPARE(shell.opened, opened);
        QVERIFY(engine->notifications().isEmpty());
        QCOMPARE(subscribedReports(), QStringList());
    }

    // Only a subscription that succeeded or waits as a delayed request is
    // reported, and only with a source; no card, no report.
    void results_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("reported");
        QTest::newRow("not finished") << 0 << "tvWindow" << false;
        QTest::newRow("failed") << 1 << "tvWindow" << false;
        QTest::newRow("delayed") << 2 << "tvWindow" << true;
        QTest::newRow("done") << 3 << "tvWindow" << true;
        QTest::newRow("done, empty source") << 3 << "" << false;
    }
    void results()
    {
        QFETCH(int, result);
        QFETCH(QString, source);
        QFETCH(bool, reported);
        platform->routes.subscribeCodes.insert(82, 2);
        QVERIFY(start());
        Zu::Analytics::Logger::setSDP(platform->client.get());
        Zu::Tv::PlaybackManagementOffering offering(services());
        offering.setSource(source);
        offering.run();
        answer(true);
        QCOMPARE(shell.opened, QStringList{"ServiceCard linkTo?serviceId=82"});
        const Orv::SdpService service(services()->service(82));
        CardSubscription subscription(service);
        if (result == 2) {
            QString error;
            QVERIFY(!services()->subscribe(OrvId(82), &error));
            QVERIFY(services()->hasDelayedRequestForId(OrvId(82)));
        }
        if (result > 0)
            subscription.onOperationFinished(result == 3);
        QCOMPARE(subscription.result(), result);
        platform->sim.clearRequests();
        QVERIFY(shell.callback.invoke(Q_ARG(Zu::ServiceOperationBase *, &subscription)));
        QCOMPARE(subscribedReports().size(), reported ? 1 : 0);
    }

    // Without a registered card the offer ends quietly.
    void noCardModule()
    {
        shell.registered.clear();
        QVERIFY(start());
        Zu::Tv::PlaybackManagementOffering offering(services());
        offering.run();
        answer(true);
        QVERIFY(shell.opened.isEmpty());
    }
};

QTEST_MAIN(tst_PlaybackManagementOffering)

#include "tst_playbackmanagementoffering.moc"
