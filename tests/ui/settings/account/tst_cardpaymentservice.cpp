// The card payment service over a platform client authorized on the
// simulator: the two availability checks, the payment rules they open, the
// card of the payment at hand, and the card record an earlier release left
// in its key chain.

#include "settings/account/cardpaymentservice.h"

#include "commerce/sberbankcardpayment.h"
#include "core/orvlog.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "social/keychain/orvkeychain.h"
#include "vod/orvpurchaseoption.h"

#include "fileregistry.h"
#include "orvlogcapture.h"
#include "servicematrixplatform.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

namespace {

const QString CardPaymentContentCheck = QStringLiteral("PaymentSystem/checkContentPayment");
const QString CardPaymentSubscribeCheck = QStringLiteral("PaymentSystem/checkSubscribePayment");

enum CheckAnswer {
    Yes,
    PlatformNo,
    NetworkFailure
};

Sberbank::BankCardInfo cardPaymentTestCard()
{
    Sberbank::BankCardInfo card;
    card.number = QStringLiteral("4276380012345678");
    card.month = 7;
    card.year = 2029;
    card.cvv = QStringLiteral("042");
    return card;
}

} // namespace

Q_DECLARE_METATYPE(CheckAnswer)

class tst_CardPaymentService : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceMatrixPlatform> platform;

    OrvSDP *client() const { return platform->client.get(); }

    void answer(const QString &service, CheckAnswer kind)
    {
        platform->sim.clearFault(service);
        if (kind == Yes)
            platform->sim.setAnswer(service, SdpSimulator::okAnswer({}));
        else if (kind == PlatformNo)
            platform->sim.setAnswer(service, SdpSimulator::errorAnswer(2, QStringLiteral("not allowed")));
        else
            platform->sim.setFault(service, SdpSimulator::ConnectionReset);
    }

    // Runs one check and waits until both answers were handled.
    bool check(Zu::CardPaymentService *service)
    {
        service->checkAvailability();
        vesk::DataLoader *loader = client()->gateway()->loader();
        return QTest::qWaitFor([loader] { return !loader->isLoading(); }, 20000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        platform.reset(new ServiceMatrixPlatform);
        platform->factory.typedLayer = &Sdp::ClientTypedLayer::create;
        QVERIFY(platform->connect());
        QVERIFY(client()->gateway());
    }

    void cleanupTestCase() { platform.reset(); }

    // Before the platform answered nothing is paid by card, and a new
    // service holds no card.
    void nothingBeforeTheAnswers()
    {
        client()->account().isOss = false;
        Zu::CardPaymentService service(client(), nullptr, QString());
        const Orv::PurchaseOption movie =
            Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByPriceList).price(9900).build();
        QVERIFY(!service.shouldPayByCardFor(movie));
        QVERIFY(!service.shouldPayForContentByCard());
        QVERIFY(!service.replenishAccountByArbCardAvailable());
        QVERIFY(!service.canPayForSubscriptionByCard());
        QVERIFY(!service.hasRegisteredCard());
        QVERIFY(!service.loadCardInfo().isValid());
    }

    void rules_data()
    {
        QTest::addColumn<bool>("financialAccount");
        QTest::addColumn<CheckAnswer>("content");
        QTest::addColumn<CheckAnswer>("subscribe");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("contentType");
        QTest::addColumn<int>("price");
        QTest::addColumn<bool>("payByCard");
        QTest::addColumn<bool>("replenish");
        QTest::addColumn<bool>("subscriptions");

        const int money = Orv::PurchaseOption::ByPriceList;
        const int bonus = Orv::PurchaseOption::ByBonus;
        QTest::newRow("no financial account, movie")
            << false << Yes << PlatformNo << money << 1 << 9900 << true << false << false;
        QTest::newRow("no financial account, season") << false << Yes << Yes << money << 2 << 100 << true << false << true;
        QTest::newRow("franchise") << false << Yes << Yes << money << 3 << 9900 << false << false << true;
        QTest::newRow("bonus option") << false << Yes << Yes << bonus << 1 << 9900 << false << false << true;
        QTest::newRow("free option") << false << Yes << Yes << money << 1 << 0 << false << false << true;
        QTest::newRow("content refused") << false << PlatformNo << Yes << money << 1 << 9900 << false << false << true;
        QTest::newRow("content check failed") << false << NetworkFailure << Yes << money << 1 << 9900 << false << false << true;
        QTest::newRow("financial account replenishes")
            << true << Yes << PlatformNo << money << 1 << 9900 << false << true << false;
        QTest::newRow("financial account, content refused")
            << true << PlatformNo << Yes << money << 1 << 9900 << false << false << true;
        QTest::newRow("subscription check failed")
            << true << Yes << NetworkFailure << money << 1 << 9900 << false << true << false;
    }

    void rules()
    {
        QFETCH(bool, financialAccount);
        QFETCH(CheckAnswer, content);
        QFETCH(CheckAnswer, subscribe);
        QFETCH(int, kind);
        QFETCH(int, contentType);
        QFETCH(int, price);
        QFETCH(bool, payByCard);
        QFETCH(bool, replenish);
        QFETCH(bool, subscriptions);

        client()->account().isOss = financialAccount;
        answer(CardPaymentContentCheck, content);
        answer(CardPaymentSubscribeCheck, subscribe);
        platform->sim.clearRequests();
        Zu::CardPaymentService service(client(), nullptr, QString());
        OrvLogCapture log(OrvLog::Info);
        QVERIFY(check(&service));

        const Orv::PurchaseOption option = Orv::PurchaseOption::Builder()
                                               .type(Orv::PurchaseOption::Type(kind))
                                               .contentType(Sdp::ContentType(contentType))
                                               .price(price)
                                               .build();
        QCOMPARE(service.shouldPayByCardFor(option), payByCard);
        QCOMPARE(service.shouldPayForContentByCard(), !financialAccount && content == Yes);
        QCOMPARE(service.replenishAccountByArbCardAvailable(), replenish);
        QCOMPARE(service.canPayForSubscriptionByCard(), subscriptions);

        // Each check asked for the account (a reset connection is tried
        // once more by the loader).
        for (const QString &path : {CardPaymentContentCheck, CardPaymentSubscribeCheck}) {
            const QList<SdpSimulator::Request> sent = platform->sim.requestsFor(path);
            QVERIFY(!sent.isEmpty());
            for (const SdpSimulator::Request &request : sent)
                QCOMPARE(request.item(QStringLiteral("serviceAccountNumber")), QStringLiteral("100200300"));
        }
        const QString contentLine = QStringLiteral("CARD_PAYMENT_SERVICE: Content payments is %1 available")
                                        .arg(content == Yes ? QString() : QStringLiteral("NOT"));
        const QString subscribeLine = QStringLiteral("CARD_PAYMENT_SERVICE: Subscribe payments is %1 available")
                                          .arg(subscribe == Yes ? QString() : QStringLiteral("NOT"));
        int found = 0;
        for (const QString &line : log.lines()) {
            if (line.contains(contentLine) || line.contains(subscribeLine))
                ++found;
        }
        QCOMPARE(found, 2);
    }

    // A later check answers for both flags again; its answers replace the
    // earlier ones.
    void laterCheckReplacesTheAnswers()
    {
        client()->account().isOss = true;
        Zu::CardPaymentService service(client(), nullptr, QString());
        answer(CardPaymentContentCheck, Yes);
        answer(CardPaymentSubscribeCheck, Yes);
        QVERIFY(check(&service));
        QVERIFY(service.replenishAccountByArbCardAvailable());
        QVERIFY(service.canPayForSubscriptionByCard());
        answer(CardPaymentContentCheck, PlatformNo);
        answer(CardPaymentSubscribeCheck, NetworkFailure);
        QVERIFY(check(&service));
        QVERIFY(!service.replenishAccountByArbCardAvailable());
        QVERIFY(!service.canPayForSubscriptionByCard());
    }

    // Gone while the checks wait: the late answers reach nothing.
    void goneBeforeTheAnswers()
    {
        answer(CardPaymentContentCheck, Yes);
        answer(CardPaymentSubscribeCheck, Yes);
        platform->sim.setAnswerDelay(200);
        {
            Zu::CardPaymentService service(client(), nullptr, QString());
            service.checkAvailability();
        }
        vesk::DataLoader *loader = client()->gateway()->loader();
        QVERIFY(QTest::qWaitFor([loader] { return !loader->isLoading(); }, 20000));
        platform->sim.setAnswerDelay(0);
    }

    void cardOfThePaymentAtHand()
    {
        Zu::CardPaymentService service(client(), nullptr, QString());
        service.saveCardInfo(cardPaymentTestCard());
        QVERIFY(service.hasRegisteredCard());
        const Sberbank::BankCardInfo loaded = service.loadCardInfo();
        QCOMPARE(loaded.number, cardPaymentTestCard().number);
        QCOMPARE(loaded.month, 7);
        QCOMPARE(loaded.year, 2029);
        QCOMPARE(loaded.cvv, QStringLiteral("042"));

        Sberbank::BankCardInfo other = cardPaymentTestCard();
        other.number = QStringLiteral("5469380041234321");
        service.saveCardInfo(other);
        QCOMPARE(service.loadCardInfo().number, other.number);
        service.clearCardInfo();
        QVERIFY(!service.hasRegisteredCard());
        QVERIFY(service.loadCardInfo().number.isEmpty());

        // An invalid card is not one held.
        Sberbank::BankCardInfo noCode = cardPaymentTestCard();
        noCode.cvv.clear();
        service.saveCardInfo(noCode);
        QVERIFY(!service.hasRegisteredCard());
    }

    void paymentOnTheGateway()
    {
        Zu::CardPaymentService service(client(), nullptr, QString());
        std::unique_ptr<Sberbank::CardPayment> payment(
            service.createPayment(15000, cardPaymentTestCard(), QStringLiteral("a&b#1%2")));
        QVERIFY(payment);
        QVERIFY(!payment->parent());
        QCOMPARE(payment->amount(), 15000);
        QCOMPARE(payment->orderId(), QStringLiteral("a&b#1%2"));
        QCOMPARE(payment->card().number, cardPaymentTestCard().number);
        QCOMPARE(payment->status(), int(Sberbank::SBPaymentNoAnswer));
    }

    // The card an earlier release kept in the "sberbank" key chain goes at
    // start, unread; the chain's other records stay, and a chain that never
    // existed is not made.
    void legacyCardRecordRemoved()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString registryPath = dir.filePath(QStringLiteral("registry.json"));
        const QString keys = dir.filePath(QStringLiteral("keys"));
        const QByteArray stored = R"([{"cvv":"042","month":7,"number":"4276380012345678","year":2029}])";
        {
            FileRegistry registry(registryPath);
            OrvKeyChain chain(QStringLiteral("sberbank"), nullptr, &registry);
            chain.setKeyFolder(keys);
            chain.upgradeDataFormat();
            chain.setValue(QStringLiteral("cards"), stored);
            chain.setValue(QStringLiteral("other"), QByteArrayLiteral("kept"));
        }
        OrvLogCapture log(OrvLog::Debug);
        {
            FileRegistry registry(registryPath);
            Zu::CardPaymentService service(nullptr, &registry, keys);
            QVERIFY(!service.hasRegisteredCard());
        }
        FileRegistry registry(registryPath);
        OrvKeyChain chain(QStringLiteral("sberbank"), nullptr, &registry);
        chain.setKeyFolder(keys);
        QVERIFY(chain.value(QStringLiteral("cards")).isEmpty());
        QCOMPARE(chain.value(QStringLiteral("other")), QByteArrayLiteral("kept"));
        QFile file(registryPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("4276380012345678"));
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(QStringLiteral("4276380012345678")), qPrintable(line));

        QTemporaryDir fresh;
        QVERIFY(fresh.isValid());
        {
            // Nothing to open is no fault: the start logs no error.
            OrvLogCapture freshLog(OrvLog::Debug);
            FileRegistry empty(fresh.filePath(QStringLiteral("registry.json")));
            Zu::CardPaymentService service(nullptr, &empty, fresh.filePath(QStringLiteral("keys")));
            for (const QString &line : freshLog.lines())
                QVERIFY2(!line.contains(QStringLiteral("Error")), qPrintable(line));
        }
        QCOMPARE(QDir(fresh.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Without a platform gateway nothing is asked and nothing is offered.
    void withoutAClient()
    {
        Zu::CardPaymentService service(nullptr, nullptr, QString());
        service.checkAvailability();
        QVERIFY(!service.canPayForSubscriptionByCard());
        QVERIFY(!service.replenishAccountByArbCardAvailable());
        QVERIFY(!service.shouldPayForContentByCard());
    }
};

QTEST_GUILESS_MAIN(tst_CardPaymentService)
#include "tst_cardpaymentservice.moc"
