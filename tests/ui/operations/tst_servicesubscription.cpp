// The paid subscription to one service on the real service controller: the
// decision table of its checks and payment choices, the instructions it
// hands the recommendations screen, its confirmation texts, and an owner
// that replaces it while its request waits.

#include "app/core/servicefacade.h"
#include "app/core/subscriptionoperationfactory.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/murlaoffer.h"
#include "operations/notificationcontroller.h"
#include "operations/servicesubscription.h"
#include "operations/servicesubscriptionfrommessage.h"
#include "operations/subscriptionoperations.h"

#include "toolkit/orvsubwindowmanager.h"

#include "subscriptionrig.h"

#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace {

const int ServiceId = 100;
const QString ConfirmId = QStringLiteral("ServiceOperationBase_ConfirmNotificationId");
const QString RequiredId = QStringLiteral("ServiceSubscription_SubscribeRequiredServiceNotificationId");

// The finished results a spy caught.
QList<int> caughtResults(const QSignalSpy &spy)
{
    QList<int> results;
    for (const QList<QVariant> &args : spy)
        results << args.first().value<Zu::ServiceOperationBase *>()->result();
    return results;
}

// Holds an operation as a card does: disposed of when the card goes.
class CardOwner : public QObject
{
public:
    CardOwner(Zu::OperationBase *operation, QObject *parent) : QObject(parent), m_operation(operation) { }
    ~CardOwner() override
    {
        if (m_operation)
            m_operation->dispose();
    }

private:
    QPointer<Zu::OperationBase> m_operation;
};

} // namespace

class tst_ServiceSubscription : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;

    SdpServiceRoutes &routes() { return rig->platform.routes; }
    Orv::SdpService service(int id) const
    {
        return Orv::SdpService(rig->platform.services()->service(id));
    }
    void addPackage(int id, const QMap<QString, QString> &extra = {})
    {
        QMap<QString, QString> fields{{QStringLiteral("price"), QStringLiteral("10000")},
                                      {QStringLiteral("subscribeMode"), QStringLiteral("1")},
                                      {QStringLiteral("sortOrder"), QString::number(id)}};
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        routes().add(id, QStringLiteral("CHANNELPACKAGE"), fields);
    }

private Q_SLOTS:
    void init()
    {
        rig.reset(new SubscriptionRig);
        routes().services.clear();
        routes().states.clear();
        addPackage(1);
        const unsigned now = routes().now;
        routes().setState(1, 1, now - 86400, now + 30 * 86400);
        addPackage(101, {{QStringLiteral("name"), QStringLiteral("Cinema")}});
        addPackage(102, {{QStringLiteral("name"), QStringLiteral("Kids")}});
    }
    void cleanup()
    {
        rig.reset();
        OrvSDPAPI::setDeviceType(Sdp::SetTopBox);
    }

    void decisionTable_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("subscribeRequests");
        QTest::addColumn<QList<int>>("results");

        QTest::newRow("no price, even with a required service")
            << "noPrice" << QStringList{"|ATTENTION|NOT_AVAILABLE_SUBSCRIPTION_TEXT"} << 0 << 0 << QList<int>{};
        QTest::newRow("one required service")
            << "required1" << QStringList{RequiredId + "|INFORMATION|SUBSCRIBE_REQUIRED_BODY_Service 100_Cinema"} << 0 << 0 << QList<int>{};
        QTest::newRow("promotion-free mode 0")
            << "mode0" << QStringList{"|SUBSCRIPTION|SUBSCRIPTION_REQUEST_CANT_BE_COMPLETED"} << 0 << 0 << QList<int>{};
        QTest::newRow("incompatible active service")
            << "incompatible" << QStringList{"|SUBSCRIPTION|YOU_HAVE_INCOMPATIBLE_SERVICES"} << 0 << 0 << QList<int>{};
        QTest::newRow("subscribeAllow 0") << "allow0" << QStringList{"|WARNING|SUBSCRIPTION_FORBIDDEN"} << 0 << 0 << QList<int>{};
        QTest::newRow("subscribeAllow 1, PIN accepted") << "pinOk" << QStringList{} << 1 << 1 << QList<int>{3};
        QTest::newRow("subscribeAllow 1, PIN refused") << "pinRefused" << QStringList{} << 1 << 0 << QList<int>{};
        QTest::newRow("subscribeAllow 1, locked out") << "lockedOut" << QStringList{"PinEntryLockedOut|PIN_DIALOG_HEADER|PIN_ENTRY_LOCKED_FOR_30_SECONDS"} << 3 << 0 << QList<int>{};
        QTest::newRow("subscribeAllow 2") << "allow2" << QStringList{} << 0 << 1 << QList<int>{3};
        QTest::newRow("not the master profile")
            << "notMaster" << QStringList{"|SUBSCRIPTION|SUBSCRIPTION_REQUEST_MASTER_PROFILE"} << 0 << 0 << QList<int>{};
        QTest::newRow("platform refuses") << "refused" << QStringList{} << 0 << 1 << QList<int>{1};
        QTest::newRow("no financial account, no card, not OTT")
            << "noAccount" << QStringList{"|PAYMENT_HEADER|NOT_AVAILABLE_SUBSCRIPTION_TEXT"} << 0 << 0 << QList<int>{};
        QTest::newRow("no financial account, OTT, no card")
            << "ottNoCard"
            << QStringList{"MurlaOffer_AuthorizeInMurlaNotificationId|PERSONAL_ACCOUNT|OFFER_AUTHORIZE"} << 0 << 0
            << QList<int>{};
        QTest::newRow("no financial account, OTT, card")
            << "ottCard"
            << QStringList{"MurlaOffer_CardOrMurlaNotificationId|PAYMENT_OPTIONS|PAYMENT_OPTIONS_TEXT_Service 100"} << 0
            << 0 << QList<int>{};
        QTest::newRow("no financial account, card, periodic service")
            << "cardPeriodic"
            << QStringList{"OfferSubscribeByCardNotificationId|INFORMATION|OFFER_SUBSCRIBE_BY_CARD_Service 100_100_RUB._1_MONTH(S)"} << 0
            << 0 << QList<int>{};
    }
    void decisionTable()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, queued);
        QFETCH(int, prompts);
        QFETCH(int, subscribeRequests);
        QFETCH(QList<int>, results);

        addPackage(ServiceId);
        if (setup == QLatin1String("noPrice")) {
            routes().services[ServiceId].fields.remove(QStringLiteral("price"));
            routes().services[ServiceId].idLists.insert(QStringLiteral("required"), {101});
        } else if (setup == QLatin1String("required1")) {
            routes().services[ServiceId].idLists.insert(QStringLiteral("required"), {101});
        } else if (setup == QLatin1String("mode0")) {
            routes().services[ServiceId].fields.insert(QStringLiteral("subscribeMode"), QStringLiteral("0"));
        } else if (setup == QLatin1String("incompatible")) {
            routes().incompatible.insert(ServiceId, {1});
        } else if (setup == QLatin1String("refused")) {
            routes().subscribeCodes.insert(ServiceId, 11);
        }
        QVERIFY(rig->start());
        OrvSDP *client = rig->client();
        if (setup == QLatin1String("allow0"))
            rig->profile()->setSubscribeAllow(OrvUserProfile::PurchaseDenied);
        if (setup.startsWith(QLatin1String("pin")) || setup == QLatin1String("lockedOut"))
            rig->profile()->setSubscribeAllow(OrvUserProfile::PurchaseWithPin);
        if (setup == QLatin1String("pinOk"))
            rig->prompt.entries = QStringList{QStringLiteral("1111")};
        if (setup == QLatin1String("lockedOut"))
            rig->prompt.entries = QStringList{"0000", "0000", "0000", "1111"};
        if (setup == QLatin1String("notMaster"))
            rig->profile()->setMaster(false);
        if (setup == QLatin1String("noAccount") || setup.startsWith(QLatin1String("ott")) || setup == QLatin1String("cardPeriodic"))
            client->account().isOss = false;
        if (setup.startsWith(QLatin1String("ott"))) {
            client->setDeviceType(Sdp::OttSetTopBox);
            client->account().murlaLogin.clear();
        }
        if (setup == QLatin1String("ottCard") || setup == QLatin1String("cardPeriodic"))
            rig->cards.canPay = true;

        Zu::ServiceSubscription operation(service(ServiceId), QStringLiteral("ServiceCard"));
        QSignalSpy finished(&operation, &Zu::ServiceOperationBase::finished);
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        operation.run();
        // The confirmation, when one came, is agreed to (and leaves the queue).
        if (rig->operations->find(ConfirmId)) {
            QCOMPARE(rig->operations->actionTexts(ConfirmId), (QStringList{"AGREE*", "DISAGREE"}));
            QVERIFY(rig->operations->choose(ConfirmId, QStringLiteral("AGREE")));
        }
        QCOMPARE(rig->queued(), queued);
        QCOMPARE(rig->prompt.asked, prompts);
        QCOMPARE(rig->requests("ServiceAccount/subscribe_on"), subscribeRequests);
        QCOMPARE(caughtResults(finished), results);
        QCOMPARE(operation.result(), results.isEmpty() ? 0 : results.last());
        // Every request waited inside the busy state, and left it.
        QCOMPARE(busy.size(), 2 * subscribeRequests);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        if (results == QList<int>{3})
            QVERIFY(rig->platform.services()->isActive(OrvId(ServiceId)));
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
        addPackage(ServiceId);
        QVERIFY(rig->start());
        QVERIFY(!rig->runReplacedDuringPinPrompt(new Zu::ServiceSubscription(service(ServiceId), QStringLiteral("ServiceCard")),
                                                 deleted));
        QCOMPARE(rig->prompt.asked, 1);
        QVERIFY(rig->queued().isEmpty());
        QCOMPARE(rig->requests("ServiceAccount/subscribe_on"), 0);
    }

    // One required service leads to its card, two to the package list.
    void requiredServicesLead()
    {
        addPackage(ServiceId);
        addPackage(200);
        routes().services[ServiceId].idLists.insert(QStringLiteral("required"), {101});
        routes().services[200].idLists.insert(QStringLiteral("required"), {101, 102});
        QVERIFY(rig->start());
        Zu::ServiceSubscription one(service(ServiceId), QStringLiteral("ServiceCard"));
        one.run();
        QCOMPARE(rig->operations->actionTexts(RequiredId), (QStringList{"GOTO*", "DISAGREE"}));
        QVERIFY(rig->operations->choose(RequiredId, QStringLiteral("GOTO")));
        QCOMPARE(rig->operations->controller.opened, QStringList{"ServiceCard"});
        rig->engine().remove(RequiredId);
        Zu::ServiceSubscription two(service(200), QStringLiteral("ServiceCard"));
        two.run();
        QCOMPARE(rig->operations->actionTexts(RequiredId), (QStringList{"GOTO", "DISAGREE"}));
        QCOMPARE(rig->queued(), QStringList{RequiredId + "|INFORMATION|SUBSCRIBE_REQUIRED_BODY_Service 200_Cinema OR Kids"});
    }

    // The recommendations screen reads back every value as it was, whatever
    // characters it holds; choosing the same service goes on to the offer.
    void recommendationInstructions()
    {
        addPackage(ServiceId, {{QStringLiteral("name"), QStringLiteral("News & Sport %2 #1")}});
        addPackage(300);
        routes().services[ServiceId].idLists.insert(QStringLiteral("recommendOn"), {300});
        QVERIFY(rig->start());
        Zu::ServiceSubscription operation(service(ServiceId), QStringLiteral("ServiceCard"));
        QVERIFY(operation.service().hasRecommendationsOnSubscription());
        operation.run();
        QCOMPARE(rig->operations->controller.opened, QStringList{"RecommendedServices"});
        const QString instructions = rig->operations->controller.instructions.last();
        QVERIFY(instructions.startsWith(QLatin1Char('?')));
        const QUrlQuery query(instructions.mid(1));
        QCOMPARE(query.queryItemValue(QStringLiteral("serviceId"), QUrl::FullyDecoded), QString::number(ServiceId));
        QCOMPARE(query.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("RECOMMENDED_SUBSCRIPTION_TEXT"));
        QCOMPARE(query.queryItemValue(QStringLiteral("mode"), QUrl::FullyDecoded), QStringLiteral("subscription"));
        QCOMPARE(query.queryItemValue(QStringLiteral("servicePriceDurationText"), QUrl::FullyDecoded),
                 operation.priceDurationText());
        QCOMPARE(query.queryItems().size(), 4);
        // Another service: its card, and the subscription goes no further.
        QVERIFY(rig->operations->controller.lastCallback.invoke(Q_ARG(Orv::SdpService, service(300))));
        QCOMPARE(rig->operations->controller.closed, QStringList{"RecommendedServices"});
        QCOMPARE(rig->operations->controller.opened.last(), QStringLiteral("ServiceCard"));
        QVERIFY(!rig->operations->find(ConfirmId));
        // The same service: on to the offer.
        operation.run();
        QVERIFY(rig->operations->controller.lastCallback.invoke(Q_ARG(Orv::SdpService, operation.service())));
        QVERIFY(rig->operations->find(ConfirmId));
    }

    // The confirmation text from the service's own text and the services it
    // would end, one of them with automatic payments.
    void confirmationTexts()
    {
        addPackage(ServiceId, {{QStringLiteral("textOn"), QStringLiteral("Adds %1 & more")}});
        QVERIFY(rig->start());
        Zu::ServiceSubscription plain(service(ServiceId), QStringLiteral("ServiceCard"));
        QCOMPARE(plain.textForConfirmation(), QStringLiteral("Adds %1 & more. CONTINUE?"));
        addPackage(400);
        Zu::ServiceSubscription generic(service(400), QStringLiteral("ServiceCard"));
        QCOMPARE(generic.textForConfirmation(), QStringLiteral("SUBSRCIBE_ON_INFO"));
        generic.setNoGenericConfirmation(true);
        QVERIFY(generic.textForConfirmation().isEmpty());
    }

    // The program's windows close while the confirmation is on screen (the
    // program ends): the card that owns the operation takes the dialog back
    // while the main window is deleting its children.
    void confirmationOpenWhenTheWindowsClose()
    {
        addPackage(ServiceId);
        QVERIFY(rig->start());
        rig->engine().enableNotifications();
        auto *root = new QWidget;
        root->resize(1280, 720);
        OrvSubwindowManager::instance()->setRootWindow(root);
        const auto unroot = qScopeGuard([] { OrvSubwindowManager::instance()->setRootWindow(nullptr); });
        Zu::NotificationController presenter;
        presenter.init(root);
        auto *card = new QWidget(root, Qt::SubWindow);
        card->resize(root->size());
        auto *operation = new Zu::ServiceSubscription(service(ServiceId), QStringLiteral("ServiceCard"));
        const QPointer<Zu::ServiceSubscription> watched(operation);
        new CardOwner(operation, card);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root));
        operation->run();
        QTRY_VERIFY(presenter.isDialogVisible());
        QCOMPARE(presenter.visibleNotificationId(), ConfirmId);
        delete root;
        QVERIFY(!rig->operations->find(ConfirmId));
        QVERIFY(!presenter.dialog());
        QTRY_VERIFY(!watched);
        QCOMPARE(rig->requests("ServiceAccount/subscribe_on"), 0);
    }

    // The owner replaces the operation while its request waits in the
    // nested event loop: nothing touches the deleted operation and the busy
    // state is left.
    void replacedWhileTheRequestWaits()
    {
        addPackage(ServiceId);
        QVERIFY(rig->start());
        QPointer<Zu::ServiceSubscription> operation = new Zu::ServiceSubscription(service(ServiceId), QStringLiteral("ServiceCard"));
        // The answer comes only after the owner has disposed of the operation.
        rig->platform.sim.setHandler(QStringLiteral("ServiceAccount/subscribe_on"), [&](const SdpSimulator::Request &) {
            if (operation)
                operation->dispose();
            SdpSimulator::Response response;
            response.body = SdpSimulator::okAnswer({});
            return response;
        });
        QSignalSpy finished(operation.data(), &Zu::ServiceOperationBase::finished);
        operation->run();
        QVERIFY(rig->operations->choose(ConfirmId, QStringLiteral("AGREE")));
        QVERIFY(finished.isEmpty());
        QTRY_VERIFY(!operation);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        QCOMPARE(rig->requests("ServiceAccount/subscribe_on"), 1);
        QVERIFY(rig->operations->ids().isEmpty());
    }

    // An operator message's offer: its own text (or the default), the offer
    // warning and button when the service has an offer; confirming
    // subscribes without a second question and reports success.
    void fromMessage_data()
    {
        QTest::addColumn<QString>("messageText");
        QTest::addColumn<QString>("offerId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("own text, no offer") << "Take %1 & more" << QString() << "Take %1 & more" << QStringList{"CONFIRM", "CANCEL*"};
        QTest::newRow("default text, offer") << QString() << "of-1" << "DEFAULT_CONFIRMATION_TEXT\nOFFER_WARNING_TEXT"
                                             << QStringList{"CONFIRM", "READ_OFFER", "CANCEL*"};
    }
    void fromMessage()
    {
        QFETCH(QString, messageText);
        QFETCH(QString, offerId);
        QFETCH(QString, text);
        QFETCH(QStringList, actions);
        addPackage(ServiceId, {{QStringLiteral("offerId"), offerId}});
        QVERIFY(rig->start());
        OrvDataStorageItem item;
        item.insert("id", 9);
        item.insert("confirmationText", messageText);
        Zu::ServiceSubscriptionFromMessage operation(Orv::SDPMessage(item), service(ServiceId));
        QSignalSpy success(&operation, &Zu::OperationBase::success);
        operation.run();
        const QString id = QStringLiteral("ServiceSubscriptionFromMessage_ConfirmNotificationId");
        QCOMPARE(rig->operations->find(id)->text(), text);
        QCOMPARE(rig->operations->actionTexts(id), actions);
        QVERIFY(rig->operations->choose(id, QStringLiteral("CONFIRM")));
        QCOMPARE(success.size(), 1);
        QCOMPARE(rig->requests("ServiceAccount/subscribe_on"), 1);
        QVERIFY(rig->queued().isEmpty());
    }

    // The service facade's subscription for a simulator service: the
    // confirmation, one encoded request, and the real controller turns the
    // service active.
    void facadeEndToEnd()
    {
        addPackage(ServiceId, {{QStringLiteral("name"), QStringLiteral("A&B %2")}});
        QVERIFY(rig->start());
        Zu::SubscriptionOperations operations;
        Zu::SubscriptionOperationFactory::setInstance(&operations);
        Zu::ServiceFacade facade(&rig->operations->context);
        QObject *made = facade.recreateServiceSubscription(ServiceId, 0);
        auto *subscription = qobject_cast<Zu::ServiceSubscription *>(made);
        QVERIFY(subscription);
        QSignalSpy finished(subscription, &Zu::ServiceOperationBase::finished);
        QSignalSpy events(rig->platform.services(), &OrvSdpServiceControl::changeEvent);
        subscription->run();
        QVERIFY(rig->operations->choose(ConfirmId, QStringLiteral("AGREE")));
        QCOMPARE(caughtResults(finished), QList<int>{3});
        const QList<SdpSimulator::Request> sent = rig->platform.sim.requestsFor(QStringLiteral("ServiceAccount/subscribe_on"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("serviceSpecId")), QString::number(ServiceId));
        QVERIFY(rig->platform.services()->isActive(OrvId(ServiceId)));
        QTRY_VERIFY(!events.isEmpty());
        // A second request replaces the first operation.
        QPointer<QObject> first = made;
        QVERIFY(facade.recreateServiceSubscription(ServiceId, 1) != made);
        QTRY_VERIFY(!first);
        Zu::SubscriptionOperationFactory::setInstance(nullptr);
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_ServiceSubscription test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_servicesubscription.moc"
