// Leaving a service on the real service controller: the refusals by rule,
// the confirmation by how the service is paid, the request and the
// recommendations afterwards.

#include "operations/serviceunsubscription.h"

#include "subscriptionrig.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using ServiceFields = QMap<QString, QString>;

namespace {

const int LeftServiceId = 100;
const QString RequiredNoticeId = QStringLiteral("ServiceUnsubscription_UnsubscribeRequiredServiceNotificationId");
const QString ParentNoticeId = QStringLiteral("OfferUnsubscribeParentNotificationId");
const QString UnsubscribeConfirmId = QStringLiteral("ServiceOperationBase_ConfirmNotificationId");

} // namespace

class tst_ServiceUnsubscription : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;

    SdpServiceRoutes &routes() { return rig->platform.routes; }
    Orv::SdpService service(int id) const { return Orv::SdpService(rig->platform.services()->service(id)); }
    void addActive(int id, const QMap<QString, QString> &fields = {}, const QMap<QString, QString> &state = {})
    {
        QMap<QString, QString> all{{QStringLiteral("price"), QStringLiteral("10000")},
                                   {QStringLiteral("subscribeMode"), QStringLiteral("1")},
                                   {QStringLiteral("name"), QStringLiteral("Service %1").arg(id)}};
        for (auto it = fields.constBegin(); it != fields.constEnd(); ++it)
            all.insert(it.key(), it.value());
        routes().add(id, QStringLiteral("CHANNELPACKAGE"), all);
        const unsigned now = routes().now;
        routes().setState(id, 1, now - 86400, now + 10 * 86400, state);
    }

private Q_SLOTS:
    void init()
    {
        rig.reset(new SubscriptionRig);
        routes().services.clear();
        routes().states.clear();
    }
    void cleanup() { rig.reset(); }

    void refusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("actions");

        QTest::newRow("two services require it")
            << "required2"
            << QStringList{RequiredNoticeId + "|INFORMATION|UNSUBSCRIBE_REQUIRED_BODY_\nService 202\nService 201"}
            << QStringList{"OK"};
        QTest::newRow("one service requires it")
            << "required1" << QStringList{RequiredNoticeId + "|INFORMATION|UNSUBSCRIBE_REQUIRED_BODY_\nService 201"}
            << QStringList{"GOTO*", "OK"};
        QTest::newRow("through a parent not shown")
            << "hiddenParent" << QStringList{"|INFORMATION|CAN'T_UNSUBSCRIBE_DEPENDANT"} << QStringList{};
        QTest::newRow("through a parent shown")
            << "parent" << QStringList{ParentNoticeId + "|INFORMATION|UNSUBSCRIBE_PARENT_Service 300"}
            << QStringList{"GOTO*", "CANCEL"};
        QTest::newRow("mode 0") << "mode0" << QStringList{"|SUBSCRIPTION|REQUEST_CANT_BE_COMPLETED"} << QStringList{};
        QTest::newRow("mode 2") << "mode2" << QStringList{"|SUBSCRIPTION|REQUEST_CANT_BE_COMPLETED"} << QStringList{};
        QTest::newRow("PIN refused") << "pinRefused" << QStringList{} << QStringList{};
    }
    void refusals()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, queued);
        QFETCH(QStringList, actions);

        addActive(LeftServiceId);
        if (setup.startsWith(QLatin1String("required"))) {
            addActive(201);
            routes().services[201].idLists.insert(QStringLiteral("required"), {LeftServiceId});
            if (setup == QLatin1String("required2")) {
                addActive(202);
                routes().services[202].idLists.insert(QStringLiteral("required"), {LeftServiceId});
            }
        }
        if (setup == QLatin1String("hiddenParent") || setup == QLatin1String("parent")) {
            if (setup == QLatin1String("parent"))
                addActive(300);
            else
                routes().add(300, QStringLiteral("CHANNELPACKAGE"), {{QStringLiteral("isInvisible"), QStringLiteral("true")}});
            addActive(LeftServiceId, {}, {{QStringLiteral("subscribedViaParentId"), QStringLiteral("300")}});
        }
        if (setup == QLatin1String("mode0"))
            routes().services[LeftServiceId].fields.insert(QStringLiteral("subscribeMode"), QStringLiteral("0"));
        if (setup == QLatin1String("mode2"))
            routes().services[LeftServiceId].fields.insert(QStringLiteral("subscribeMode"), QStringLiteral("2"));
        QVERIFY(rig->start());
        if (setup == QLatin1String("pinRefused"))
            rig->profile()->setSubscribeAllow(OrvUserProfile::PurchaseWithPin);

        Zu::ServiceUnsubscription operation(service(LeftServiceId), QStringLiteral("ServiceCard"));
        QSignalSpy finished(&operation, &Zu::ServiceOperationBase::finished);
        operation.run();
        QCOMPARE(rig->queued(), queued);
        if (!queued.isEmpty())
            QCOMPARE(rig->operations->actionTexts(queued.first().section(QLatin1Char('|'), 0, 0)), actions);
        QCOMPARE(rig->requests("ServiceAccount/subscribe_off"), 0);
        QVERIFY(finished.isEmpty());
        QVERIFY(rig->platform.services()->isActive(OrvId(LeftServiceId)));
    }

    void confirmationText_data()
    {
        QTest::addColumn<ServiceFields>("fields");
        QTest::addColumn<ServiceFields>("state");
        QTest::addColumn<QString>("prefix");

        QTest::newRow("bonus, with auto payments too")
            << QMap<QString, QString>{}
            << QMap<QString, QString>{{"bonusId", "7"}, {"autopaymentsEnabled", "true"}} << "BONUS_SUBSRCIBE_OFF_INFO_Service 100_";
        QTest::newRow("auto payments") << QMap<QString, QString>{} << QMap<QString, QString>{{"autopaymentsEnabled", "true"}}
                                       << "SUBSRCIBE_OFF_WITH_AUTOPAYMENT_Service 100_";
        QTest::newRow("own text") << QMap<QString, QString>{{"textOff", "Ends %1 & all"}} << QMap<QString, QString>{}
                                  << "Ends %1 & all. SUBSRCIBE_OFF_INFO";
        QTest::newRow("plain") << QMap<QString, QString>{} << QMap<QString, QString>{} << "SUBSRCIBE_OFF_INFO";
    }
    void confirmationText()
    {
        QFETCH(ServiceFields, fields);
        QFETCH(ServiceFields, state);
        QFETCH(QString, prefix);
        addActive(LeftServiceId, fields, state);
        QVERIFY(rig->start());
        Zu::ServiceUnsubscription operation(service(LeftServiceId), QStringLiteral("ServiceCard"));
        operation.run();
        const OrvNotificationPtr confirm = rig->operations->find(UnsubscribeConfirmId);
        QVERIFY(confirm);
        QVERIFY2(confirm->text().startsWith(prefix), qPrintable(confirm->text()));
        QCOMPARE(rig->operations->actionTexts(UnsubscribeConfirmId), (QStringList{"AGREE*", "DISAGREE"}));
    }

    // Agreed: one request in the busy state, the service ends, and the
    // recommendations open with the unsubscription mode; choosing the same
    // service opens its card.
    void unsubscribeAndRecommend()
    {
        addActive(LeftServiceId);
        routes().add(500, QStringLiteral("CHANNELPACKAGE"), {{QStringLiteral("price"), QStringLiteral("100")}});
        routes().services[LeftServiceId].idLists.insert(QStringLiteral("recommendOff"), {500});
        QVERIFY(rig->start());
        Zu::ServiceUnsubscription operation(service(LeftServiceId), QStringLiteral("ServiceCard"));
        QSignalSpy finished(&operation, &Zu::ServiceOperationBase::finished);
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        operation.run();
        QVERIFY(rig->operations->choose(UnsubscribeConfirmId, QStringLiteral("AGREE")));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(operation.result(), int(Zu::ServiceOperationBase::Done));
        QCOMPARE(rig->requests("ServiceAccount/subscribe_off"), 1);
        QCOMPARE(busy.size(), 2);
        QVERIFY(!rig->platform.services()->isActive(OrvId(LeftServiceId)));
        QCOMPARE(rig->operations->controller.opened, QStringList{"RecommendedServices"});
        const QUrlQuery query(rig->operations->controller.instructions.last().mid(1));
        QCOMPARE(query.queryItemValue(QStringLiteral("mode")), QStringLiteral("unsubscription"));
        QCOMPARE(query.queryItemValue(QStringLiteral("serviceId")), QString::number(LeftServiceId));
        QCOMPARE(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("RECOMMENDED_UNSUBSCRIPTION_TEXT"));
        QVERIFY(rig->operations->controller.lastCallback.invoke(Q_ARG(Orv::SdpService, operation.service())));
        QCOMPARE(rig->operations->controller.closed, QStringList{"RecommendedServices"});
        QCOMPARE(rig->operations->controller.instructions.last(), QStringLiteral("linkTo?serviceId=100"));
    }

    // The owner deletes or disposes of the operation while the PIN prompt
    // waits: nothing follows the prompt.
    void replacedDuringThePinPrompt_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("disposed") << false;
    }
    void replacedDuringThePinPrompt()
    {
        QFETCH(bool, deleted);
        addActive(LeftServiceId);
        QVERIFY(rig->start());
        QVERIFY(!rig->runReplacedDuringPinPrompt(
            new Zu::ServiceUnsubscription(service(LeftServiceId), QStringLiteral("ServiceCard")), deleted));
        QCOMPARE(rig->prompt.asked, 1);
        QVERIFY(rig->queued().isEmpty());
        QCOMPARE(rig->requests("ServiceAccount/subscribe_off"), 0);
    }

    // Refused by the platform: failed, the service stays.
    void platformRefuses()
    {
        addActive(LeftServiceId);
        routes().unsubscribeCodes.insert(LeftServiceId, 11);
        QVERIFY(rig->start());
        Zu::ServiceUnsubscription operation(service(LeftServiceId), QStringLiteral("ServiceCard"));
        operation.run();
        QVERIFY(rig->operations->choose(UnsubscribeConfirmId, QStringLiteral("AGREE")));
        QCOMPARE(operation.result(), int(Zu::ServiceOperationBase::Failed));
        QVERIFY(rig->platform.services()->isActive(OrvId(LeftServiceId)));
        QVERIFY(rig->operations->controller.opened.isEmpty());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_ServiceUnsubscription test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_serviceunsubscription.moc"
