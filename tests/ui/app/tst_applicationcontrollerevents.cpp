// The controller's reactions to the platform: push commands, discounts and
// promotions, account and offer changes, the paired devices' schedule
// command and the emergency wake-up, on a platform client of doubles.
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_events_p.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/vodpurchaseaccess.h"
#include "app/orvzuframeworkfactory.h"
#include "app/orvzuuibase.h"
#include "commerce/promotionusagetracker.h"
#include "commerce/sberbankbankcardinfo.h"
#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "livetv/sdpscheduleentry.h"
#include "livetv/sdpschedulereader.h"
#include "livetv/sdpschedulescheduler.h"
#include "livetv/stbstateexecutor.h"
#include "karaokecataloguedoubles.h"
#include "logcapture.h"
#include "operations/cardoperationsfactory.h"
#include "operations/serviceresubscriber.h"
#include "operations/servicewithchangedpriceresubscription.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "platform/typed/sdppromotionlink.h"
#include "platform/typed/sdppurchasemoduleevent.h"
#include "platformdoubles.h"
#include "recordingmodule.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "servicedoubles.h"
#include "social/orvsdpugcmodule.h"
#include "statistics/orvstatisticscollector.h"
#include "typedplatformfixture.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "widgets/orvzupindialog.h"
#include "widgets/orvzuuidialogs.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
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

// The program's karaoke catalogue.
class EventsKaraokeServices : public Zu::ApplicationServices
{
public:
    Orv::SdpKaraokeModule *karaoke;
    explicit EventsKaraokeServices(Orv::SdpKaraokeModule *module) : karaoke(module) { setInstance(this); }
    ~EventsKaraokeServices() override { setInstance(nullptr); }
    Orv::SdpKaraokeModule *karaokeModule() const override { return karaoke; }
};

// The tracker of promotions that led to a sale, primed with a followed link.
class EventsTrackerServices : public Zu::ApplicationServices
{
public:
    mutable Zu::Analytics::PromotionUsageTracker tracker;
    EventsTrackerServices() { setInstance(this); }
    ~EventsTrackerServices() override { setInstance(nullptr); }
    Zu::Analytics::PromotionUsageTracker *promotionTracker() const override { return &tracker; }
};

// Records what the standard notices were asked; fills message notices.
class EventsCollection : public Zu::NotificationsCollectionAccess
{
public:
    QStringList calls;
    EventsCollection() { setInstance(this); }
    ~EventsCollection() override { setInstance(nullptr); }
    void notifyProfileDeniesVideo() override { }
    void notifyTimeToWatchVideoExpired() override { }
    void notifyErrorSavingProfile() override { }
    void notifyNotEnoughQuota() override { }
    void notifyMovieNotAvailable() override { }
    void notifyCurrentSubscriptionNotAvailable() override { }
    void notifyHdmiRequired() override { }
    void notifySubscriptionNotAllowed() override { }
    void notifyAccountBlocked() override { calls << QStringLiteral("accountBlocked"); }
    void notifyPreorderSucceeded(const QDateTime &) override { }
    void notifyPreorderFailed() override { }
    void askUserToChangeStereoModeIfNeeded(int) override { }
    void notifyPreorderPurchaseFailed(int reason, int contentId, int contentType) override
    {
        calls << QStringLiteral("preorderFailed %1 %2 %3").arg(reason).arg(contentId).arg(contentType);
    }
    void notifyPreorderPurchased(const QVector<int> &, const QVector<int> &) override { }
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { }
    void prepareMessageNotification(OrvNotification *notification, bool forceAccess, const QString &command,
                                    qint64 messageId, bool suppressRepeats) override
    {
        calls << QStringLiteral("message %1 %2 %3 %4").arg(forceAccess).arg(command).arg(messageId).arg(suppressRepeats);
        notification->setHeader(QStringLiteral("NEW_MESSAGE_HEADER"));
    }
};

// The purchases the statistics were told.
class EventsPurchaseRecorder : public OrvStatisticsCollector
{
public:
    QStringList purchases;
    void logVodTitlePurchased(int titleId, int price, const QDateTime &, const QDateTime &, QDateTime time) override
    {
        purchases << QStringLiteral("%1 %2 %3").arg(titleId).arg(price).arg(time.toString(Qt::ISODate));
    }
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
        QTest::newRow("renewal at the old price charges no card")
            << control + "resubscribeRepayService&serviceId=42&priceChanged=false" << true << QStringList() << QStringList()
            << "no card entered for a silent payment: not ordered" << QList<int>{42};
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
        // A renewal ends through the event loop, as any payment does.
        QTRY_COMPARE_WITH_TIMEOUT(services.resubscriber.failedServiceIds(), failedRenewals, 5000);
        if (notices.size() == 1 && notices.first().startsWith(QLatin1String("INFORMATION")))
            QVERIFY(engine.notificationById(QLatin1String(
                Zu::CardPayments::ServiceWithChangedPriceResubscription::NotifyServicePriceChangedNotificationId)));
        subsystems.services->all.clear();
    }

    // Bought preorders are offered by the installed maker with the ids the
    // line names; a new report replaces the offer still running, which has
    // not told the user yet, by one that offers both reports' ids.
    void boughtPreordersOffered_data()
    {
        QTest::addColumn<bool>("firstOffered");
        QTest::addColumn<QVector<int>>("movies");
        QTest::addColumn<QVector<int>>("seasons");
        QTest::newRow("first still waiting") << false << QVector<int>{1, 2} << QVector<int>{30, 31};
        QTest::newRow("first told the user") << true << QVector<int>{} << QVector<int>{31, 30};
    }
    void boughtPreordersOffered()
    {
        QFETCH(bool, firstOffered);
        QFETCH(QVector<int>, movies);
        QFETCH(QVector<int>, seasons);
        QList<QPair<QVector<int>, QVector<int>>> made;
        QPointer<QObject> first;
        Zu::VodPurchaseAccess::setPreorderOfferingCreator(
            [&made](const QVector<int> &movieIds, const QVector<int> &seasonIds, QObject *parent) -> QObject * {
                made << qMakePair(movieIds, seasonIds);
                return new QObject(parent);
            });
        const QString line = QStringLiteral("?commandType=Control&commandName=preorderedContentPurchased");
        controller()->onSDPNotification(line + QStringLiteral("&movieIds=1,,x,2&seasonIds=30"));
        first = d()->operatorEvents->preorderOffering.data();
        QVERIFY(first);
        first->setProperty("offered", firstOffered);
        controller()->onSDPNotification(line + QStringLiteral("&seasonIds=31,30"));
        Zu::VodPurchaseAccess::setPreorderOfferingCreator({});
        QCOMPARE(made.size(), 2);
        QCOMPARE(made.at(0).first, (QVector<int>{1, 2}));
        QCOMPARE(made.at(0).second, QVector<int>{30});
        QCOMPARE(made.at(1).first, movies);
        QCOMPARE(made.at(1).second, seasons);
        QVERIFY(!first);
        QVERIFY(d()->operatorEvents->preorderOffering);
        delete d()->operatorEvents->preorderOffering.data();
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
        auto *favourites = new RecordingModule(QStringLiteral("Favourite"), &journal, controller());
        auto *mainWindow = new RecordingModule(QStringLiteral("MainWindow"), &journal, controller());
        favourites->initView(window.get());
        mainWindow->initView(window.get());
        controller()->moduleController()->addModule(mainWindow, QStringLiteral("MainWindow"));
        controller()->moduleController()->addModule(favourites, QStringLiteral("Favourite"));
        controller()->moduleController()->setRootModuleName(QStringLiteral("MainWindow"));
        engine.submit(notice, notice->actions().first());
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("Favourite"));
        QCOMPARE(favourites->instructions, QStringList{open});
    }

    // The account's new state: the self-block notices alone for a self
    // block and its end, else the information line with the state's name;
    // each queued notice is an Info line with its id. A closed account also
    // offers the restart through the shared dialogs (left to their test).
    void accountStates_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QString>("id");
        QTest::newRow("blocked") << 0 << 2 << QStringList{"ACCOUNT_STATE_CHANGED_TO: BLOCKED|"} << "ACCOUNT_STATE_BLOCKED";
        QTest::newRow("self-blocked") << 0 << 3 << QStringList{"SELF_BLOCKED_HEADER|SELFBLOCK_ACTIVATED_TEXT"}
                                      << "ACCOUNT_STATE_SELFBLOCKED";
        QTest::newRow("self-block lifted") << 3 << 0 << QStringList{"SELF_BLOCKED_HEADER|SELFBLOCK_DEACTIVATED_TEXT"}
                                           << "ACCOUNT_STATE_ACTIVE";
        QTest::newRow("unblocked") << 2 << 0 << QStringList{"ACCOUNT_STATE_CHANGED_TO: ACTIVE|"} << "ACCOUNT_STATE_ACTIVE";
        QTest::newRow("closed") << 0 << 4 << QStringList{"ACCOUNT_STATE_CHANGED_TO: CLOSED|"} << "ACCOUNT_STATE_CLOSED";
        QTest::newRow("unknown state") << 0 << 9 << QStringList{"ACCOUNT_STATE_CHANGED_TO: |"} << "ACCOUNT_STATE_9";
    }

    void accountStates()
    {
        QFETCH(int, previous);
        QFETCH(int, state);
        QFETCH(QStringList, notices);
        QFETCH(QString, id);
        LogCapture capture;
        Q_EMIT subsystems.monitor->stateChanged(previous, state);
        QCOMPARE(eventsNotices(engine), notices);
        QCOMPARE(engine.notifications().first()->id(), id);
        QVERIFY(capture.contains(QStringLiteral("notice queued: id %1").arg(id)));
    }

    // VOD events from the bus: the purchase texts, and every bought movie
    // counted for the promotion tracker and the statistics.
    void vodEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantHash>("data");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<bool>("bought");
        const QVariantHash movie{{"id", 5}, {"price", 9900}};
        QVariantHash est = movie;
        est.insert("isForever", true);
        QVariantHash unlimited = movie;
        unlimited.insert("byUnlimitedAbonement", true);
        QVariantHash franchise = movie;
        franchise.insert("byFranchise", true);
        QTest::newRow("put on hold") << 1 << QVariantHash() << QStringList{"MOVIE_PUTTED_ON_HOLD_MESSAGE|"} << false;
        QTest::newRow("removed from hold") << 2 << QVariantHash() << QStringList{"MOVIE_REMOVED_FROM_HOLD_MESSAGE|"} << false;
        QTest::newRow("movie bought") << 3 << movie << QStringList{"MOVIE_PURCHASSED_MESSAGE|"} << true;
        QTest::newRow("movie bought forever") << 3 << est << QStringList{"EST_PURCHASE_SUCCESS|"} << true;
        QTest::newRow("movie by unlimited subscription") << 3 << unlimited << QStringList() << true;
        QTest::newRow("movie by franchise") << 3 << franchise << QStringList() << true;
        QTest::newRow("season bought") << 4 << QVariantHash() << QStringList{"SEASON_PURCHASSED_MESSAGE|"} << false;
        QTest::newRow("season bought forever") << 4 << QVariantHash{{"isForever", true}} << QStringList{"EST_PURCHASE_SUCCESS|"}
                                               << false;
        QTest::newRow("other type") << 6 << movie << QStringList() << false;
    }

    void vodEvents()
    {
        QFETCH(int, type);
        QFETCH(QVariantHash, data);
        QFETCH(QStringList, notices);
        QFETCH(bool, bought);
        EventsTrackerServices services;
        EventsPurchaseRecorder statistics;
        services.tracker.onPromotionLinkOpened(Sdp::Analytics::PromotionLink(
            QStringLiteral("promotionType=2&promotionId=3&contentType=1&contentId=5&location=banner")));
        QSignalSpy sold(services.tracker.stateMachine(), &Zu::Analytics::EventChainTrackerFsm::objectOpenedByLinkPurchased);
        auto *event = new OrvSDPVodModuleEvent(type);
        for (auto it = data.cbegin(); it != data.cend(); ++it)
            event->addData(it.key(), it.value());
        vesk::DomainEventBus::instance()->post(event);
        QCOMPARE(eventsNotices(engine), notices);
        QCOMPARE(sold.size(), bought ? 1 : 0);
        QCOMPARE(statistics.purchases,
                 bought ? QStringList{"5 9900 " + orv_currentDateTime().toString(Qt::ISODate)} : QStringList());
    }

    // Released premieres name the first movie and link to it; a list
    // without a movie shows nothing.
    void releasedPremieres()
    {
        auto *event = new OrvSDPVodModuleEvent(OrvSDPVodModuleEvent::AwaitedPremieresReleased);
        OrvDataStorageItem movie;
        movie.insert("id", 42);
        movie.insert("name", QStringLiteral("Дюна"));
        OrvDataStorageItem second;
        second.insert("id", 43);
        event->setItems({movie, second});
        vesk::DomainEventBus::instance()->post(event);
        QCOMPARE(eventsNotices(engine),
                 QStringList{"EXPECTED_MOVIE_RELEASED_HEADER_Дюна|EXPECTED_MOVIE_RELEASED_TEXT_Дюна"});
        QCOMPARE(eventsActions(engine), (QStringList{"GOTO=linkTo?movieId=42", "LATER="}));
        engine.remove(engine.notifications().first());

        LogCapture capture;
        vesk::DomainEventBus::instance()->post(new OrvSDPVodModuleEvent(OrvSDPVodModuleEvent::AwaitedPremieresReleased));
        QVERIFY(engine.notifications().isEmpty());
        QVERIFY(capture.contains(QStringLiteral("released premieres without a movie: nothing shown")));
    }

    void purchaseEvents()
    {
        EventsCollection collection;
        vesk::DomainEventBus *bus = vesk::DomainEventBus::instance();
        bus->post(new Sdp::PurchaseModuleEvent(Sdp::PurchaseModuleEvent::Preordered, 5, Sdp::ContentType(0)));
        QVERIFY(engine.notifications().isEmpty());
        bus->post(new Sdp::PurchaseModuleEvent(Sdp::PurchaseModuleEvent::PreorderCancelled, 5, Sdp::ContentType(0)));
        QCOMPARE(eventsNotices(engine), QStringList{"PREORDER_CANCELED|"});
        bus->post(new Sdp::PurchaseModuleEvent(Sdp::PurchaseModuleEvent::PreorderFailed, 6, Sdp::ContentType(1), 11));
        QCOMPARE(collection.calls, QStringList{"preorderFailed 11 6 1"});
    }

    // TV module events and the viewer feedback's acceptance.
    void tvEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariantHash>("data");
        QTest::addColumn<QString>("notice");
        QTest::newRow("record removal failed") << 2 << QVariantHash{{"text", "Disk full"}} << "RECORD REMOVING ERROR|Disk full";
        QTest::newRow("archive failed") << 5 << QVariantHash{{"result", false}, {"archive", true}} << "ARCHIVE_PROGRAM_ERROR|";
        QTest::newRow("archived") << 5 << QVariantHash{{"result", true}, {"archive", true}} << "ADD_PROGRAM_TO_ARCHIVE|";
        QTest::newRow("unarchived") << 5 << QVariantHash{{"result", true}, {"archive", false}} << "REMOVE_PROGRAM_FROM_ARCHIVE|";
        QTest::newRow("local recording") << 19 << QVariantHash() << "LPVR RECORD SUCCES|";
        QTest::newRow("other type") << 4 << QVariantHash{{"text", "x"}} << QString();
    }

    void tvEvents()
    {
        QFETCH(int, type);
        QFETCH(QVariantHash, data);
        QFETCH(QString, notice);
        OrvSDPBTVModuleEvent event{OrvSDPBTVModuleEvent::Type(type)};
        for (auto it = data.cbegin(); it != data.cend(); ++it)
            event.addData(it.key(), it.value());
        controller()->onBtvModuleChangedEvent(event);
        QCOMPARE(eventsNotices(engine), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    void tvErrorsAndFeedback()
    {
        OrvSDPBTVModuleEvent error(OrvSDPBTVModuleEvent::RecordError);
        error.addData(QStringLiteral("code"), 33);
        error.addData(QStringLiteral("text"), QStringLiteral("No space"));
        controller()->onBtvModuleChangedEvent(error);
        QCOMPARE(engine.notifications().size(), 1);
        QVERIFY(engine.notifications().first()->text().contains(QLatin1String("No space")));
        engine.remove(engine.notifications().first());
        controller()->onBtvModuleDataChanged(47);
        QVERIFY(engine.notifications().isEmpty());
        controller()->onBtvModuleDataChanged(48);
        QCOMPARE(eventsNotices(engine), QStringList{"FEEDBACK_ACCEPTED|"});
    }

    // Subscription outcomes from the service controller; a failure by the
    // platform's code; the tracker hears of accepted and done
    // subscriptions only.
    void serviceEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("tracked");
        QTest::newRow("request accepted") << 4 << 0 << "SERVICE_SUBSCRIPTION_REQUEST_ACCEPTED|" << QStringList() << true;
        QTest::newRow("subscribed") << 6 << 0 << "SERVICE_SUBSCRIPTION_SUCCESS|" << QStringList() << true;
        QTest::newRow("unsubscribed") << 8 << 0 << "SERVICE_UNSUBSCRIPTION_SUCCESS|" << QStringList() << false;
        QTest::newRow("failed: account blocked") << 5 << 10 << QString() << QStringList{"accountBlocked"} << false;
        QTest::newRow("failed: no money") << 5 << 11 << "INFORMATION|NOT_ENOUGH_BALANCE_FOR_PURCHASE" << QStringList()
                                          << false;
        QTest::newRow("unsubscription failed: no money")
            << 7 << 11 << "INFORMATION|NOT_ENOUGH_BALANCE_FOR_PURCHASE" << QStringList() << false;
        QTest::newRow("failed: other error") << 5 << 3 << "*" << QStringList() << false;
        QTest::newRow("other type") << 12 << 0 << QString() << QStringList() << false;
    }

    void serviceEvents()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(QString, notice);
        QFETCH(QStringList, calls);
        QFETCH(bool, tracked);
        EventsTrackerServices services;
        EventsCollection collection;
        d()->platformErrorCode = [code] { return code; };
        services.tracker.onPromotionLinkOpened(Sdp::Analytics::PromotionLink(
            QStringLiteral("promotionType=2&promotionId=3&contentType=3&contentId=42&location=banner")));
        QSignalSpy sold(services.tracker.stateMachine(), &Zu::Analytics::EventChainTrackerFsm::objectOpenedByLinkPurchased);
        Q_EMIT subsystems.services->changeEvent(OrvSDPServiceControllerEvent(type, 42));
        if (notice == QLatin1String("*"))
            QCOMPARE(engine.notifications().size(), 1); // the platform's error text
        else
            QCOMPARE(eventsNotices(engine), notice.isEmpty() ? QStringList() : QStringList{notice});
        QCOMPARE(collection.calls, calls);
        QCOMPARE(sold.size(), tracked ? 1 : 0);
        d()->platformErrorCode = nullptr;
    }

    // New operator messages and questionnaires: one notice from 1 s to
    // 80 s from now repeated every 15 s, at priority 4 when the messages
    // must be shown.
    void messageNotices_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("normal") << false;
        QTest::newRow("forcedMessageDisplay") << true;
    }

    void messageNotices()
    {
        QFETCH(bool, forced);
        EventsCollection collection;
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("forcedMessageDisplay"), forced);
        const QDateTime now = orv_currentDateTime();
        const int priority = forced ? 4 : int(OrvNotification().priority());

        OrvDataStorageItem first;
        first.insert("id", 4711);
        OrvDataStorageItem second;
        second.insert("id", 4712);
        // Through the modules' signals, each connected once.
        OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance();
        OrvQuestioningEngine *forms = context->questioningEngine();
        QVERIFY(messages && forms);
        Q_EMIT messages->newMessagesAvaliabe({first, second});
        QCOMPARE(collection.calls, QStringList{"message 0 showMessages?id=4711 4711 0"});
        Q_EMIT forms->newFormRecieved(OrvId(8), QStringLiteral("Survey"));
        QCOMPARE(eventsNotices(engine), (QStringList{"NEW_MESSAGE_HEADER|", "NEW_QUESTIONARY_HEADER|NEW_QUESTIONARY_MESSAGE"}));
        QCOMPARE(eventsActions(engine), (QStringList{"GOTO_QUESTIONARY=showQuestionary?id=8", "DISMISS="}));
        for (const OrvNotificationPtr &n : engine.notifications()) {
            QCOMPARE(n->startTime(), now.addSecs(1));
            QCOMPARE(n->endTime(), now.addSecs(80));
            QCOMPARE(n->repeatPeriod(), 15);
            QCOMPARE(int(n->priority()), priority);
        }
        const OrvNotificationPtr form = engine.notifications().last();
        QCOMPARE(form->id(), QStringLiteral("FORM_8"));
        QCOMPARE(form->actions().first().slot, QByteArray("gotoFavouriteModule"));
        QCOMPARE(form->actions().first().receiver.data(), static_cast<QObject *>(controller()));

        // An empty list names message 0.
        controller()->onMessagesModuleGotNewMessages({});
        QCOMPARE(collection.calls.last(), QStringLiteral("message 0 showMessages?id=0 0 0"));
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("forcedMessageDisplay"), false);
    }

    // Messages about karaoke genres are kept when the program's karaoke
    // catalogue holds the genre.
    void messagesAboutKaraokeGenres()
    {
        SdpSimulator platform;
        TypedTestClient client(&platform);
        client.matrix.insert(30, {Sdp::ServiceInfo{3, QStringLiteral("KARAOKEPACKAGE")}});
        Orv::SdpKaraokeModule karaoke(&client, new KaraokeGenresDouble, new KaraokeSongsDouble);
        EventsKaraokeServices services(&karaoke);
        // The filter is given to the messages module as the controller is made.
        window = std::make_unique<OrvZuUIBase>();
        const auto aboutGenre = [](int id) {
            OrvDataStorageItem message;
            message.insert("id", 1);
            message.insert("linkedDescriminator", QStringLiteral("KaraokeGenreDictionary"));
            message.insert("linkedId", id);
            return message;
        };
        OrvSDPMessagesModule *messages = OrvSDPMessagesModule::instance();
        QVERIFY(messages);
        QVERIFY(!messages->isMessageFiltered(aboutGenre(4)));
        QVERIFY(messages->isMessageFiltered(aboutGenre(5)));
        window.reset();
    }

    // Upload errors name a known upload; one no longer known is dropped.
    void uploadErrorForAnUnknownUpload()
    {
        QVERIFY(d()->ugcModule);
        OrvSDPUGCModuleEvent event;
        event.type = 5;
        event.data.insert(QStringLiteral("id"), QStringLiteral("404"));
        event.data.insert(QStringLiteral("errorCode"), 2);
        Q_EMIT d()->ugcModule->changeEvent(event);
        QVERIFY(engine.notifications().isEmpty());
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

    // A message that names an emergency closes an open PIN dialog and
    // opens on the message card at once; a firmware message goes to the
    // firmware road and queues no notice. The messages come from the
    // simulator, as the messages module loads a pushed message.
    void emergencyAndFirmwareMessages()
    {
        OrvSdpTransport *previousTransport = OrvSdpTransport::instance();
        const auto restoreTransport = qScopeGuard([previousTransport] { OrvSdpTransport::setInstance(previousTransport); });
        TypedPlatformFixture::Options options;
        options.routes = false;
        options.defaultTransport = true;
        TypedPlatformFixture rig(options);
        QVERIFY(rig.listening());
        rig.sim.setHandler(QStringLiteral("Message/get"), [](const SdpSimulator::Request &r) {
            const QString id = r.item(QStringLiteral("id"));
            SdpTypedRoutes::Row row{{"id", id}, {"status", "0"}, {"creationDate", "10"}, {"accessLevel_ID", "1"},
                                    {"name", QStringLiteral("Message ") + id}};
            if (id == QLatin1String("32"))
                row.insert(QStringLiteral("fwUpdateVersion"), QStringLiteral("2.1"));
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(SdpTypedRoutes::rows({row}));
            return response;
        });
        rig.sim.setAnswer(QStringLiteral("Message/set_status"), SdpSimulator::rowsAnswer(QByteArray()));
        OrvSDPMessagesModule messages(rig.client.get());
        QCOMPARE(OrvSDPMessagesModule::instance(), &messages);
        messages.loadNewMessage(OrvId(31), true);
        messages.loadNewMessage(OrvId(32), false);
        QTRY_VERIFY_WITH_TIMEOUT(!messages.messageById(QStringLiteral("31")).isEmpty()
                                     && !messages.messageById(QStringLiteral("32")).isEmpty(),
                                 10000);
        QVERIFY(messages.isEmergencyMessage(QStringLiteral("31")));

        QStringList journal;
        auto *card = new RecordingModule(QStringLiteral("MessageCard"), &journal, controller());
        auto *mainWindow = new RecordingModule(QStringLiteral("MainWindow"), &journal, controller());
        card->initView(window.get());
        mainWindow->initView(window.get());
        controller()->moduleController()->addModule(mainWindow, QStringLiteral("MainWindow"));
        controller()->moduleController()->addModule(card, QStringLiteral("MessageCard"));
        controller()->moduleController()->setRootModuleName(QStringLiteral("MainWindow"));
        QVERIFY(OrvZuUIDialogs::createDialogs(window.get()));
        EventsCollection collection;

        // The message arrives while the PIN dialog waits for its digits.
        bool shownWhenItCame = false;
        bool timedOut = false;
        QTimer::singleShot(0, this, [&] {
            shownWhenItCame = OrvZuUIDialogs::pinDialog()->isVisible();
            d()->gotSDPNotification(QStringLiteral("showMessages"), OrvId(31));
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&] {
            timedOut = true;
            OrvZuUIDialogs::pinDialog()->reject();
        });
        watchdog.start(20000);
        QCOMPARE(OrvZuUIDialogs::execPinDialog(QStringLiteral("4711")), 0);
        QVERIFY(!timedOut);
        QVERIFY(shownWhenItCame);
        QVERIFY(!OrvZuUIDialogs::pinDialog()->isVisible());
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("MessageCard"));
        QCOMPARE(card->instructions, QStringList{"showMessages?id=31"});
        QVERIFY(engine.notifications().isEmpty());
        QVERIFY(collection.calls.isEmpty());

        d()->gotSDPNotification(QStringLiteral("showMessages"), OrvId(32));
        QVERIFY(engine.notifications().isEmpty());
        QVERIFY(collection.calls.isEmpty());
        QCOMPARE(card->instructions.size(), 1);
        QVERIFY(rig.settle());
    }

    // A second change 14 s after the first: a second notice and a second
    // restart; the first restart does not swallow the second. The 15 s
    // delay runs 15000 times faster here; each restart ends the loop.
    void productOfferChangedTwiceWithinTheDelay()
    {
        LogCapture capture;
        orv_setFastTimeMultiplyer(15000);
        const auto fast = qScopeGuard([] { orv_setFastTimeMultiplyer(0); });
        Q_EMIT OrvSDP::instance()->productOfferChanged();
        orv_stepFrozenTime(14000);
        Q_EMIT OrvSDP::instance()->productOfferChanged();
        QCOMPARE(eventsNotices(engine), (QStringList{"PRODUCT_OFFER_CHANGED_MESSAGE|", "PRODUCT_OFFER_CHANGED_MESSAGE|"}));

        const auto restarts = [&capture] { return capture.count(QStringLiteral("Restart application")); };
        // A restart that never comes ends the loop with 7.
        for (int round = 0; round < 2 && restarts() < 2; ++round) {
            QTimer watchdog;
            watchdog.setSingleShot(true);
            connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
            watchdog.start(20000);
            QCOMPARE(QCoreApplication::exec(), 0);
        }
        QCOMPARE(restarts(), 2);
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
