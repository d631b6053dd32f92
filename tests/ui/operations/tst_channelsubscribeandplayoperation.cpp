// From a channel the account may not watch to playing it: the package list,
// the package's card, and the subscription on the real service controller,
// at once or as a delayed request that turns active later.

#include "commerce/analyticslogger.h"
#include "core/orvtime.h"
#include "operations/channelsubscribeandplayoperation.h"
#include "operations/servicesubscription.h"

#include "subscriptionrig.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const int PackageId = 100;
const int ChannelId = 7;

OrvSdpChannel channelSeven()
{
    OrvDataStorageItem item;
    item.insert("bcid", ChannelId);
    item.insert("bcname", QStringLiteral("Sport & News %1"));
    return OrvSdpChannel(item);
}

} // namespace

class tst_ChannelSubscribeAndPlayOperation : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;

    OperationsControllerDouble &controller() { return rig->operations->controller; }
    // The package card's subscription, run to its end.
    std::unique_ptr<Zu::ServiceSubscription> subscribeOnTheCard()
    {
        std::unique_ptr<Zu::ServiceSubscription> subscription(new Zu::ServiceSubscription(
            Orv::SdpService(rig->platform.services()->service(PackageId)), QStringLiteral("ServiceCard")));
        subscription->run();
        rig->operations->choose(QStringLiteral("ServiceOperationBase_ConfirmNotificationId"), QStringLiteral("AGREE"));
        return subscription;
    }
    int analytics() const
    {
        int count = 0;
        for (const SdpSimulator::Request &request : rig->platform.sim.requests())
            count += request.path.contains(QLatin1String("spyStat")) ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init()
    {
        rig.reset(new SubscriptionRig);
        rig->platform.routes.services.clear();
        rig->platform.routes.states.clear();
        rig->platform.routes.add(PackageId, QStringLiteral("CHANNELPACKAGE"),
                                 {{QStringLiteral("price"), QStringLiteral("10000")}, {QStringLiteral("subscribeMode"), QStringLiteral("1")}});
        QVERIFY(rig->start());
        Zu::Analytics::Logger::setSDP(rig->client());
    }
    void cleanup()
    {
        Zu::Analytics::Logger::setSDP(nullptr);
        rig.reset();
    }

    void packageListInstructions_data()
    {
        QTest::addColumn<QString>("infoText");
        QTest::addColumn<int>("items");
        QTest::newRow("no text: no text item") << QString() << 1;
        QTest::newRow("text with & and %2") << QStringLiteral("Pay & watch %2 #now") << 2;
    }
    void packageListInstructions()
    {
        QFETCH(QString, infoText);
        QFETCH(int, items);
        Zu::ChannelSubscribeAndPlayOperation operation(channelSeven(), rig->platform.services());
        operation.setChannelPackageInfoText(infoText);
        operation.run();
        QCOMPARE(controller().opened, QStringList{"ChannelPackages"});
        const QUrlQuery query(controller().instructions.last().mid(1));
        QCOMPARE(query.queryItems().size(), items);
        QCOMPARE(query.queryItemValue(QStringLiteral("channelId")), QString::number(ChannelId));
        QCOMPARE(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), infoText);
        // The list is the user's: not closed with the operation.
        operation.cancel();
        QVERIFY(controller().closed.isEmpty());
    }

    // Subscribed on the card: the channel plays, the list closes, the
    // source is logged once.
    void subscribedAtOnce()
    {
        Zu::ChannelSubscribeAndPlayOperation operation(channelSeven(), rig->platform.services());
        operation.setSource(QStringLiteral("epg"));
        operation.run();
        QVERIFY(controller().lastCallback.invoke(Q_ARG(int, PackageId)));
        QCOMPARE(controller().opened.last(), QStringLiteral("ServiceCard"));
        QCOMPARE(controller().instructions.last(), QStringLiteral("linkTo?serviceId=100"));
        std::unique_ptr<Zu::ServiceSubscription> subscription = subscribeOnTheCard();
        QCOMPARE(subscription->result(), int(Zu::ServiceOperationBase::Done));
        QVERIFY(controller().lastCallback.invoke(Q_ARG(Zu::ServiceOperationBase *, subscription.get())));
        QCOMPARE(controller().calls, QStringList{"play 7"});
        QCOMPARE(controller().closed, QStringList{"ChannelPackages"});
        QTRY_COMPARE(analytics(), 1);
    }

    // A failed subscription leaves the list open, plays nothing, logs nothing.
    void failedSubscription()
    {
        rig->platform.routes.subscribeCodes.insert(PackageId, 11);
        Zu::ChannelSubscribeAndPlayOperation operation(channelSeven(), rig->platform.services());
        operation.setSource(QStringLiteral("epg"));
        operation.run();
        QVERIFY(controller().lastCallback.invoke(Q_ARG(int, PackageId)));
        std::unique_ptr<Zu::ServiceSubscription> subscription = subscribeOnTheCard();
        QCOMPARE(subscription->result(), int(Zu::ServiceOperationBase::Failed));
        QVERIFY(controller().lastCallback.invoke(Q_ARG(Zu::ServiceOperationBase *, subscription.get())));
        QVERIFY(controller().calls.isEmpty());
        QVERIFY(controller().closed.isEmpty());
        QTest::qWait(20);
        QCOMPARE(analytics(), 0);
    }

    // A delayed request whose package turns active 5 s later plays at once;
    // 6 s later the user is asked.
    void delayedAcceptance_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("offers");
        QTest::newRow("active after 5 s") << 5 << QStringList{"play 7"} << 0;
        QTest::newRow("active after 6 s") << 6 << QStringList{} << 1;
    }
    void delayedAcceptance()
    {
        QFETCH(int, seconds);
        QFETCH(QStringList, calls);
        QFETCH(int, offers);
        rig->platform.routes.subscribeCodes.insert(PackageId, 2);
        Zu::ChannelSubscribeAndPlayOperation operation(channelSeven(), rig->platform.services());
        operation.run();
        QVERIFY(controller().lastCallback.invoke(Q_ARG(int, PackageId)));
        std::unique_ptr<Zu::ServiceSubscription> subscription = subscribeOnTheCard();
        QCOMPARE(subscription->result(), int(Zu::ServiceOperationBase::DelayedRequestPending));
        QVERIFY(controller().lastCallback.invoke(Q_ARG(Zu::ServiceOperationBase *, subscription.get())));
        QCOMPARE(controller().closed, QStringList{"ChannelPackages"});
        QVERIFY(controller().calls.isEmpty());

        // A change that leaves the package inactive keeps the wait.
        QSignalSpy changed(rig->platform.services(), &OrvSdpServiceControl::servicesChanged);
        rig->platform.services()->reloadServiceStates();
        QVERIFY(changed.wait(10000));
        QVERIFY(controller().calls.isEmpty());

        const QDateTime later = ServiceMatrixPlatform::start().addSecs(seconds);
        orv_freezeTime(later);
        rig->platform.routes.setState(PackageId, 1, unsigned(later.toSecsSinceEpoch()), unsigned(later.toSecsSinceEpoch()) + 86400);
        rig->platform.services()->reloadServiceStates();
        QVERIFY(changed.wait(10000));
        QCOMPARE(controller().calls, calls);
        int shown = 0;
        for (const OrvNotificationPtr &n : rig->engine().notifications()) {
            if (n->text() == QLatin1String("SUBSCRIPTION_PROCESSED_PLAY_CHANNEL_Sport & News %1")) {
                ++shown;
                QCOMPARE(rig->operations->actionTexts(n->id()), (QStringList{"OK*", "GO_TO_CHANNEL"}));
            }
        }
        QCOMPARE(shown, offers);
        // Once active, later changes are not followed.
        rig->platform.services()->reloadServiceStates();
        QVERIFY(changed.wait(10000));
        QCOMPARE(controller().calls, calls);
        // The offer outlives the operation.
        operation.cancel();
        QCOMPARE(rig->engine().notifications().size(), offers);
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_ChannelSubscribeAndPlayOperation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_channelsubscribeandplayoperation.moc"
