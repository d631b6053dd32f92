// The controller's reactions to the platform: push commands, discounts and
// promotions, account and offer changes, the paired devices' schedule
// command and the emergency wake-up, on a platform client of doubles.
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_events_p.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuframeworkfactory.h"
#include "app/orvzuuibase.h"
#include "commerce/sberbankbankcardinfo.h"
#include "core/orvapplication.h"
#include "core/orvlog.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulereader.h"
#include "livetv/sdpschedulescheduler.h"
#include "livetv/stbstateexecutor.h"
#include "logcapture.h"
#include "operations/cardoperationsfactory.h"
#include "operations/serviceresubscriber.h"
#include "operations/servicewithchangedpriceresubscription.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platformdoubles.h"
#include "recordingmodule.h"
#include "servicedoubles.h"

#include <QtCore/QDateTime>
#include <QTest>

#include <memory>

namespace {

// A card is held or not; nothing is paid.
class EventsCardDouble : public Zu::CardPaymentAccess
{
public:
    bool held = false;
    bool hasRegisteredCard() const override { return held; }
    Sberbank::BankCardInfo loadCardInfo() const override { return Sberbank::BankCardInfo(); }
    void saveCardInfo(const Sberbank::BankCardInfo &) override { }
    void clearCardInfo() override { held = false; }
    Sberbank::CardPayment *createPayment(int, const Sberbank::BankCardInfo &, const QString &) override { return nullptr; }
    bool canPayForSubscriptionByCard() const override { return true; }
    bool shouldPayByCardFor(const Orv::PurchaseOption &) const override { return false; }
};

// The program's card renewal queue over the client, as the composition
// root makes it.
class EventsServices : public Zu::ApplicationServices
{
public:
    EventsCardDouble cards;
    mutable Zu::CardPayments::OperationsFactory factory;
    mutable Zu::CardPayments::ServiceResubscriber resubscriber;

    explicit EventsServices(OrvSDP *client)
        : factory(client, &cards)
        , resubscriber(&factory, &cards, nullptr)
    {
        setInstance(this);
    }
    ~EventsServices() override { setInstance(nullptr); }

    Zu::CardPayments::OperationsFactory *cardOperationsFactory() const override { return &factory; }
    Zu::CardPayments::ServiceResubscriber *serviceResubscriber() const override { return &resubscriber; }
};

// "header|text" of each queued notice, in queue order, cut to the length
// of the expected line where one is given (texts that end in a price).
QStringList eventsNotices(const OrvNotificationEngine &engine, const QStringList &expected = QStringList())
{
    QStringList lines;
    for (const OrvNotificationPtr &n : engine.notifications()) {
        QString line = n->header() + QLatin1Char('|') + n->text();
        if (lines.size() < expected.size() && expected.at(lines.size()).endsWith(QLatin1Char('*'))
            && line.startsWith(expected.at(lines.size()).chopped(1)))
            line = expected.at(lines.size());
        lines << line;
    }
    return lines;
}

// "text=command" of each action of each queued notice.
QStringList eventsActions(const OrvNotificationEngine &engine)
{
    QStringList lines;
    for (const OrvNotificationPtr &n : engine.notifications()) {
        for (const OrvNotification::Action &action : n->actions())
            lines << action.text + QLatin1Char('=') + action.command;
    }
    return lines;
}

QVector<Sdp::Schedule::Entry *> eventsSchedule(const QByteArray &xml)
{
    QVector<Sdp::Schedule::Entry *> entries;
    Sdp::Schedule::ScheduleReader reader(&entries);
    reader.readBytes("<r>" + xml + "</r>");
    return entries;
}

} // namespace

class tst_ApplicationControllerEvents : public QObject
{
    Q_OBJECT

    TestSubsystemFactory subsystems;
    TestUserProfile profile;
    Zu::ApplicationContext *context = nullptr;
    OrvNotificationEngine engine;
    std::unique_ptr<OrvZuUIBase> window;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&subsystems);
        QVERIFY(OrvSDP::instance());
        QVERIFY(subsystems.services && subsystems.profiles && subsystems.monitor);
        profile.profileId = OrvId(7);
        subsystems.profiles->setCurrent(&profile);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("all"));
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
        OrvNotificationEngine::setInstance(&engine);
        QVERIFY(!engine.isEnabled());
    }

    void cleanupTestCase()
    {
        OrvNotificationEngine::setInstance(nullptr);
        setGlobalApplicationContext(nullptr);
        subsystems.profiles->setCurrent(nullptr);
    }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 5), QTime(10, 30)));
        window = std::make_unique<OrvZuUIBase>();
    }

    void cleanup()
    {
        window.reset();
        for (const OrvNotificationPtr &n : engine.notifications())
            engine.remove(n);
        orv_unfreezeTime();
    }

    // Each "Control" command of the push channel and what it leads to.
    void pushCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("cardHeld");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QList<int>>("failedRenewals");
        const QString control = QStringLiteral("?commandType=Control&commandName=");
        QTest::newRow("friend request to this profile")
            << control + "addToFriends&profileIdSecond=7" << false
            << QStringList{"ADD_TO_FRIENDS_NOTIFICATION_HEADER|ADD_TO_FRIENDS_NOTIFICATION_TEXT"} << QStringList()
            << QString() << QList<int>();
        QTest::newRow("friend request to another profile of the account")
            << control + "addToFriends&profileIdSecond=8" << false << QStringList() << QStringList() << QString()
            << QList<int>();
        QTest::newRow("friend request without a profile")
            << control + "addToFriends" << false << QStringList() << QStringList() << QString() << QList<int>();
        QTest::newRow("gift from a friend")
            << control + "purchasedVodSync&contentId=5&profileId=9" << false
            << QStringList{"GIFT_MOVIE_TO_FRIEND_HEADER|FRIEND \"9\" GIFT \"\""} << QStringList() << QString()
            << QList<int>();
        QTest::newRow("gift without a movie") << control + "purchasedVodSync&profileId=9" << false << QStringList()
                                              << QStringList() << QString() << QList<int>();
        QTest::newRow("no quota, encoded name with a placeholder")
            << control + "NoQuotaMsg&bundleName=Kino%20%26%20%252" << false
            << QStringList{"INFO|NO_QUOTA_FOR_RECORD_SERIAL_Kino & %2"} << QStringList() << QString() << QList<int>();
        QTest::newRow("package recommended")
            << control + "recomPkg&id=42" << false << QStringList{"|RECOMMEND_SERVICE_Kino Plus"}
            << QStringList{"GOTO=linkTo?serviceId=42&discr=ChannelPackage", "DISMISS="} << QString() << QList<int>();
        QTest::newRow("unknown package") << control + "recomPkg&id=404" << false << QStringList() << QStringList()
                                         << "Can't recommend service with ID 404 because it is not found"
                                         << QList<int>();
        QTest::newRow("text events") << control + "reloadTextEvents" << false << QStringList() << QStringList()
                                     << "no text events to reload" << QList<int>();
        QTest::newRow("service states") << control + "reloadDeviceList" << false << QStringList() << QStringList()
                                        << "no service controller: service states not reloaded" << QList<int>();
        QTest::newRow("renewal without a card")
            << control + "resubscribeRepayService&serviceId=42&priceChanged=false" << false << QStringList()
            << QStringList() << "Failed resubscribe service because bank card is not registered" << QList<int>{42};
        QTest::newRow("renewal at the old price fails without the platform")
            << control + "resubscribeRepayService&serviceId=42&priceChanged=false" << true << QStringList()
            << QStringList() << "no platform gateway: no order" << QList<int>{42};
        QTest::newRow("renewal at a new price asks first")
            << control + "resubscribeRepayService&serviceId=42&priceChanged=true" << true
            << QStringList{"INFORMATION|SERVICE_RESUBSCRIPTION_*"} << QStringList{"ACCEPT=", "REFUSE="}
            << QString() << QList<int>();
        QTest::newRow("renewal without a service id")
            << control + "resubscribeRepayService&serviceId=x&priceChanged=true" << true << QStringList()
            << QStringList() << "renewal without a service id dropped" << QList<int>();
        QTest::newRow("bought preorders without a VOD module")
            << control + "preorderedContentPurchased&movieIds=1,2" << false << QStringList() << QStringList()
            << "no VOD module: bought preorders not offered" << QList<int>();
        QTest::newRow("promo code deactivated")
            << control + "promocodeDeactivated&objectId=17&objectName=A&discr=Movie" << false << QStringList()
            << QStringList() << "no promo-code service: deactivation for object 17 not told" << QList<int>();
        QTest::newRow("blanks around")
            << "  " + control + "addToFriends&profileIdSecond=7\n" << false
            << QStringList{"ADD_TO_FRIENDS_NOTIFICATION_HEADER|ADD_TO_FRIENDS_NOTIFICATION_TEXT"} << QStringList()
            << QString() << QList<int>();
        QTest::newRow("ignored: other type") << "?commandType=Info&commandName=addToFriends&profileIdSecond=7" << false
                                    << QStringList() << QStringList() << QString() << QList<int>();
        QTest::newRow("ignored: unknown name") << control + "showMessages" << false << QStringList() << QStringList()
                                      << QString() << QList<int>();
        QTest::newRow("ignored: broken escapes") << control + "NoQuota%ZZ%&bundleName=%%" << false << QStringList()
                                        << QStringList() << QString() << QList<int>();
    }

    void pushCommands()
    {
        QFETCH(QString, command);
        QFETCH(bool, cardHeld);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, actions);
        QFETCH(QString, log);
        QFETCH(QList<int>, failedRenewals);
        const bool dispatched = !QByteArray(QTest::currentDataTag()).startsWith("ignored:");
        OrvDataStorageItem package;
        package.insert("id", 42);
        package.insert("name", QStringLiteral("Kino Plus"));
        subsystems.services->all.insert(QStringLiteral("ChannelPackage"), {package});
        EventsServices services(OrvSDP::instance());
        services.cards.held = cardHeld;
        LogCapture capture;
        controller()->onSDPNotification(command);
        QCOMPARE(eventsNotices(engine, notices), notices);
        QCOMPARE(eventsActions(engine), actions);
        if (!log.isEmpty())
            QVERIFY2(capture.contains(log), qPrintable(log));
        // Other types and other names are dropped without a word.
        QCOMPARE(capture.contains(QStringLiteral("push command")), dispatched);
        QCOMPARE(services.resubscriber.failedServiceIds(), failedRenewals);
        if (notices.size() == 1 && notices.first().startsWith(QLatin1String("INFORMATION")))
            QVERIFY(engine.notificationById(QLatin1String(
                Zu::CardPayments::ServiceWithChangedPriceResubscription::NotifyServicePriceChangedNotificationId)));
        subsystems.services->all.clear();
    }

    // Push lines reach the controller from the client, through the event
    // loop.
    void pushLinesFromTheClient()
    {
        Q_EMIT OrvSDP::instance()->sdpNotification(
            QStringLiteral("?commandType=Control&commandName=addToFriends&profileIdSecond=7"));
        QVERIFY(engine.notifications().isEmpty());
        QTRY_COMPARE(engine.notifications().size(), 1);
    }

    // Discounts and promotions wait for the loaded program; then a list
    // links to its first service and a promotion leaves its text in the
    // feed, whose notice opens it among the favourites.
    void discountsAndPromotions()
    {
        LogCapture capture;
        Q_EMIT subsystems.services->newDiscountAvaliableForServices({OrvId(1), OrvId(2), OrvId(3)});
        Q_EMIT subsystems.services->promoEndWarningForService(OrvId(5), QStringLiteral("Ends soon"));
        QVERIFY(engine.notifications().isEmpty());
        QVERIFY(capture.contains(QStringLiteral("discount notification disabled")));
        QVERIFY(capture.contains(QStringLiteral("promotion notification disabled")));
        QVERIFY(d()->operatorEvents->notificationFeed.items().isEmpty());

        d()->discountNoticesEnabled = true;
        d()->promoNoticesEnabled = true;
        controller()->onNewDiscountsAvailable({});
        QVERIFY(capture.contains(QStringLiteral("empty notification list!!!")));
        QVERIFY(engine.notifications().isEmpty());

        Q_EMIT subsystems.services->newDiscountAvaliableForServices({OrvId(1), OrvId(2), OrvId(3)});
        QCOMPARE(eventsNotices(engine), QStringList{"NEW_DISCONUTS_HEADER|NEW_DISCONUTS_TEXT"});
        QCOMPARE(eventsActions(engine), (QStringList{"OK=", "GOTO=linkTo?serviceId=1&discr=ChannelPackage"}));
        engine.remove(engine.notifications().first());

        Q_EMIT subsystems.services->promoEndWarningForService(OrvId(5), QStringLiteral("Ends & %1 soon"));
        const QList<Zu::NotificationFeedItem> feed = d()->operatorEvents->notificationFeed.items();
        QCOMPARE(feed.size(), 1);
        QCOMPARE(feed.first().header, QStringLiteral("PROMO_END_HEADER"));
        QCOMPARE(feed.first().text, QStringLiteral("Ends & %1 soon"));
        QCOMPARE(eventsNotices(engine), QStringList{"NEW_MESSAGE_HEADER|NEW_MESSAGE_MESSAGE"});
        const QString open = QStringLiteral("showNotification?id=%1").arg(feed.first().id);
        QCOMPARE(eventsActions(engine), (QStringList{"GOTO=" + open, "DISMISS="}));
        const OrvNotificationPtr notice = engine.notifications().first();
        QCOMPARE(notice->endTime(), orv_currentDateTime().addSecs(80));
        QCOMPARE(notice->repeatPeriod(), 13);

        // GOTO leaves the menu for the favourites with the instruction.
        QStringList journal;
        auto *favourites = new RecordingModule(QStringLiteral("Favourite"), &journal);
        auto *mainWindow = new RecordingModule(QStringLiteral("MainWindow"), &journal);
        favourites->initView(window.get());
        mainWindow->initView(window.get());
        controller()->moduleController()->addModule(mainWindow, QStringLiteral("MainWindow"));
        controller()->moduleController()->addModule(favourites, QStringLiteral("Favourite"));
        controller()->moduleController()->setRootModuleName(QStringLiteral("MainWindow"));
        engine.submit(notice, notice->actions().first());
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("Favourite"));
        QCOMPARE(favourites->instructions, QStringList{open});
    }

    // The account's new state: the self-block notices and the information
    // line with the state's name. A closed account (4) offers the restart
    // through the shared dialogs and is left to their test.
    void accountStates_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("information");
        QTest::newRow("blocked") << 0 << 2 << QStringList() << "ACCOUNT_STATE_CHANGED_TO: BLOCKED";
        QTest::newRow("self-blocked") << 0 << 3 << QStringList{"SELF_BLOCKED_HEADER|SELFBLOCK_ACTIVATED_TEXT"}
                                      << "ACCOUNT_STATE_CHANGED_TO: SELFBLOCKED";
        QTest::newRow("self-block lifted") << 3 << 0 << QStringList{"SELF_BLOCKED_HEADER|SELFBLOCK_DEACTIVATED_lTEXT"}
                                           << "ACCOUNT_STATE_CHANGED_TO: ACTIVE";
        QTest::newRow("unblocked") << 2 << 0 << QStringList() << "ACCOUNT_STATE_CHANGED_TO: ACTIVE";
        QTest::newRow("unknown state") << 0 << 9 << QStringList() << "ACCOUNT_STATE_CHANGED_TO: ";
    }

    void accountStates()
    {
        QFETCH(int, previous);
        QFETCH(int, state);
        QFETCH(QStringList, notices);
        QFETCH(QString, information);
        Q_EMIT subsystems.monitor->stateChanged(previous, state);
        notices << information + QLatin1Char('|');
        QCOMPARE(eventsNotices(engine), notices);
    }

    void productOfferChanged()
    {
        LogCapture capture;
        Q_EMIT OrvSDP::instance()->productOfferChanged();
        QCOMPARE(eventsNotices(engine), QStringList{"PRODUCT_OFFER_CHANGED_MESSAGE|"});
        QVERIFY(capture.contains(QStringLiteral("onProductOfferChanged")));
    }

    // A paired device's "reloadStbSchedule" reaches the device schedule:
    // outside an account group the running schedule ends.
    void scheduleReloadReachesTheExecutor()
    {
        Zu::Schedule::StbStateExecutor *executor = d()->stbStateExecutor.get();
        QVERIFY(executor);
        executor->scheduler()->setScheduleAndRestart(eventsSchedule(
            "<scheduleEntry><time><hour>10</hour><minute>00</minute><dayOfWeek>1,2,3,4,5,6,7</dayOfWeek></time>"
            "<duration>3600</duration><rcuBlocked>0</rcuBlocked><states><s><type>NoSignal</type>"
            "<duration>-1</duration></s></states></scheduleEntry>"));
        QCOMPARE(executor->scheduler()->cachedEntries().size(), 1);
        controller()->onRemoteDeviceNotification(QStringLiteral("?commandType=Info&commandName=reloadStbSchedule"));
        QCOMPARE(executor->scheduler()->cachedEntries().size(), 1);
        controller()->onRemoteDeviceNotification(QStringLiteral("?commandType=Control&commandName=reloadStbSchedule"));
        QVERIFY(executor->scheduler()->cachedEntries().isEmpty());
        QVERIFY(!executor->scheduler()->currentEntry());
    }

    // The emergency wake-up is user activity: the idle timers start again,
    // so the wait mode does not send the box back at its next tick.
    void emergencyWakeUpCountsAsActivity()
    {
        OrvStb *stb = OrvStb::instance();
        QVERIFY(stb && orvApp);
        controller()->onEmergencyMessages();
        QCOMPARE(stb->powerState(), OrvStb::Normal);
        const int idle = orvApp->addIdleTimer(1, nullptr, nullptr);
        orv_stepFrozenTime(1000);
        controller()->enterStandBy(OrvStb::ReasonUser);
        QCOMPARE(stb->powerState(), OrvStb::Standby);
        QTRY_VERIFY(orvApp->idleTimerExpired(idle));
        controller()->onEmergencyMessages();
        QCOMPARE(stb->powerState(), OrvStb::Normal);
        QCOMPARE(controller()->appState(), int(Zu::ApplicationController::Running));
        QVERIFY(!orvApp->idleTimerExpired(idle));
        orvApp->removeIdleTimer(idle);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OrvApplication app(argc, argv, nullptr, false, true, new OrvZuFrameworkFactory);
    tst_ApplicationControllerEvents test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationcontrollerevents.moc"
