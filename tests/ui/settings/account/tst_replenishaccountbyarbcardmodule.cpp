// The top-up by any card end to end: the amount screen, the platform's
// top-up order on the simulator, the card screen (the real module) with
// the amount in kopecks and the order intact, the bank on loopback TLS
// behind the real gateway, and the outcome page; leaving the card screen
// closes both. The busy state ends on every path.

#include "settings/account/arbitrarycardpaymentmodule.h"
#include "settings/account/arbitrarycardpaymentwindow.h"
#include "settings/account/replenishaccountbyarbcardmodule.h"

#include "commerce/sberbankcardprocessinggateway.h"
#include "core/orvapplication.h"
#include "platform/typed/sdpxmlmappings.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/cardpaymentwindow.h"
#include "widgets/windows/frontbankcardwidget.h"

#include "accountshellrig.h"
#include "cardservicedouble.h"
#include "fakecardprocessor.h"
#include "sdptestca.h"
#include "typedplatformfixture.h"

#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {
constexpr int ReplenishTestBackKey = 0x0101000C;
}

class tst_ReplenishAccountByArbCardModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SdpTestCa> ca;
    std::unique_ptr<TypedPlatformFixture> platform;
    std::unique_ptr<FakeCardProcessor> processor;
    std::unique_ptr<Sberbank::CardProcessingGateway> bank;
    std::unique_ptr<CardServiceDouble> cards;
    std::unique_ptr<AccountScreenRig> rig;
    Zu::ReplenishAccountByArbCardModule *replenish = nullptr;
    Zu::ArbitraryCardPaymentModule *cardScreen = nullptr;
    Zu::CardPaymentWindow *window = nullptr;

    void answerOrder(const QByteArray &orderXml)
    {
        platform->sim.setAnswer(QStringLiteral("PaymentSystem/createTopUpPayment"),
                                SdpSimulator::rowsAnswer("<row><orderId>" + orderXml + "</orderId></row>"));
    }
    // The amount typed, then OK on the field and on CONTINUE.
    bool enterAmount(const QString &amount)
    {
        if (!QTest::qWaitFor([this] { return window->lineEdit()->hasFocus(); }, 5000))
            return false;
        rig->type(amount);
        rig->key(Qt::Key_Return);
        rig->key(Qt::Key_Return);
        return true;
    }
    // The card typed key by key, the focus moving on by itself, then OK.
    bool payWithCard()
    {
        Zu::ArbitraryCardPaymentWindow *form = cardScreen->window();
        if (!QTest::qWaitFor([form] { return form->frontCardWidget()->cardNumberLineEdit()->hasFocus(); }, 5000))
            return false;
        // Number, month, year, CVC.
        for (const QChar c : QStringLiteral("41112222333344440829042")) {
            rig->type(QString(c));
            QCoreApplication::processEvents();
        }
        if (!QTest::qWaitFor([form] { return form->buttonBox()->hasFocus(); }, 5000))
            return false;
        rig->key(Qt::Key_Return);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        Orv::registerSdpXmlMappings();
        ca = std::make_unique<SdpTestCa>();
        QVERIFY2(ca->generate(), qPrintable(ca->errorString()));
    }

    void init()
    {
        platform.reset(new TypedPlatformFixture);
        QVERIFY(platform->listening());
        processor.reset(new FakeCardProcessor);
        QVERIFY2(processor->start(ca.get()), qPrintable(processor->errorString()));
        processor->setExpectedAmount(15000);
        bank.reset(new Sberbank::CardProcessingGateway);
        Sberbank::CardProcessingSettings settings;
        settings.host = QStringLiteral("127.0.0.1");
        settings.port = processor->port();
        settings.caCertificatesFile = ca->path(QStringLiteral("ca.pem"));
        bank->setSettings(settings);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setProtocol(QSsl::TlsV1_2OrLater);
        bank->setSslConfig(tls);
        cards.reset(new CardServiceDouble);
        cards->gateway = bank.get();
        rig.reset(new AccountScreenRig);
        cardScreen = rig->add(new Zu::ArbitraryCardPaymentModule(cards.get(), nullptr), QStringLiteral("ArbitraryCardPayment"));
        replenish = rig->add(new Zu::ReplenishAccountByArbCardModule(platform->gateway.get(), nullptr),
                             QStringLiteral("ReplenishAccountByArbCard"));
        window = qobject_cast<Zu::CardPaymentWindow *>(replenish->view());
        QVERIFY(window);
        QVERIFY(rig->show());
    }
    void cleanup()
    {
        if (platform)
            platform->settle();
        rig.reset();
        cards.reset();
        bank.reset();
        processor.reset();
        platform.reset();
    }

    void outcomes_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("payStatus");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text"); // %1: the network error text
        QTest::newRow("confirmed")
            << int(FakeCardProcessor::PayStatus) << 1 << "PAYMENT_ACCEPTED_HEADER"
            << QStringLiteral("PAYMENT_%1_ACCEPTED_TEXT").arg(priceToText(15000, QLocale::ShortFormat, Nominative));
        QTest::newRow("declined") << int(FakeCardProcessor::PayStatus) << 2 << "PAYMENT_ERROR_HEADER"
                                  << "PAYMENT_FAILED_STATUS_2_REQ_STATUS_0_REQ_NOTE_";
        QTest::newRow("refused with a note")
            << int(FakeCardProcessor::RequestRefused) << 0 << "PAYMENT_ERROR_HEADER"
            << QStringLiteral("PAYMENT_FAILED_STATUS_-1001_REQ_STATUS_5_REQ_NOTE_%1").arg(FakeCardProcessor::refusalNote());
        QTest::newRow("network error") << int(FakeCardProcessor::Reset) << 0 << "PAYMENT_ERROR_HEADER"
                                       << "PAYMENT_FAILED_STATUS_-1001_REQ_STATUS_-1000_REQ_NOTE_%1";
    }
    void outcomes()
    {
        QFETCH(int, script);
        QFETCH(int, payStatus);
        QFETCH(QString, header);
        QFETCH(QString, text);
        processor->setScript(FakeCardProcessor::Script(script), payStatus);
        answerOrder("a&amp;b#1");
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        QVERIFY(rig->open(QStringLiteral("ReplenishAccountByArbCard"), QByteArray(), QString()));
        QVERIFY(enterAmount(QStringLiteral("150")));
        QTRY_COMPARE_WITH_TIMEOUT(rig->active(), QStringLiteral("ArbitraryCardPayment"), 10000);
        const QList<SdpSimulator::Request> orders = platform->sim.requestsFor(QStringLiteral("PaymentSystem/createTopUpPayment"));
        QCOMPARE(orders.size(), 1);
        QCOMPARE(orders.first().item(QStringLiteral("amount")), QStringLiteral("15000"));
        QCOMPARE(replenish->orderId(), QStringLiteral("a&b#1"));
        QVERIFY(payWithCard());
        QCOMPARE(cards->amounts, QList<int>{15000});
        QCOMPARE(cards->orderIds, QStringList{QStringLiteral("a&b#1")});
        QTRY_COMPARE_WITH_TIMEOUT(rig->active(), QStringLiteral("ReplenishAccountByArbCard"), 20000);
        QCOMPARE(window->mode(), Zu::CardPaymentWindow::InformationMode);
        QCOMPARE(window->headerText(), header);
        if (text.contains(QLatin1String("%1")) && script == FakeCardProcessor::Reset) {
            Sberbank::CardPayment *payment = cards->payments.first();
            QVERIFY(payment && payment->asyncTaskResult()->hasNetworkError());
            text = text.arg(payment->asyncTaskResult()->errorString());
        }
        QCOMPARE(window->infoText(), text);
        QCOMPARE(window->buttonBox()->buttonCount(), 1);
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        QCOMPARE(busy.size() % 2, 0);
        rig->key(Qt::Key_Return);
        QCOMPARE(rig->active(), QString());
    }

    // The field changed while the order is out: the card is charged the
    // amount the order was made for.
    void theOrderedAmountIsCharged()
    {
        platform->sim.setHandler(QStringLiteral("PaymentSystem/createTopUpPayment"), [this](const SdpSimulator::Request &) {
            window->lineEdit()->setText(QStringLiteral("9"));
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer("<row><orderId>T-9</orderId></row>");
            return response;
        });
        QVERIFY(rig->open(QStringLiteral("ReplenishAccountByArbCard"), QByteArray(), QString()));
        QVERIFY(enterAmount(QStringLiteral("150")));
        QTRY_COMPARE_WITH_TIMEOUT(rig->active(), QStringLiteral("ArbitraryCardPayment"), 10000);
        QCOMPARE(window->lineEdit()->text(), QStringLiteral("9"));
        QVERIFY(payWithCard());
        QCOMPARE(cards->amounts, QList<int>{15000});
        QCOMPARE(cards->orderIds, QStringList{QStringLiteral("T-9")});
        QTRY_COMPARE_WITH_TIMEOUT(rig->active(), QStringLiteral("ReplenishAccountByArbCard"), 20000);
        QCOMPARE(window->headerText(), QStringLiteral("PAYMENT_ACCEPTED_HEADER"));
    }

    // Back or Home on the card screen close both screens, no result page.
    void leavingTheCardScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("back") << ReplenishTestBackKey;
        QTest::newRow("home") << int(Qt::Key_Home);
    }
    void leavingTheCardScreen()
    {
        QFETCH(int, key);
        answerOrder("T-7");
        QVERIFY(rig->open(QStringLiteral("ReplenishAccountByArbCard"), QByteArray(), QString()));
        QVERIFY(enterAmount(QStringLiteral("5")));
        QTRY_COMPARE_WITH_TIMEOUT(rig->active(), QStringLiteral("ArbitraryCardPayment"), 10000);
        rig->key(key);
        QCOMPARE(rig->active(), QString());
        QCOMPARE(rig->modules.activeStack(), QStringList());
        QVERIFY(cards->payments.isEmpty());
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
    }

    // A refused order shows the platform's error; CLOSE ends the screen.
    void orderRefused()
    {
        platform->sim.setAnswer(QStringLiteral("PaymentSystem/createTopUpPayment"),
                                SdpSimulator::errorAnswer(77, QStringLiteral("Пополнение недоступно & #1")));
        QVERIFY(rig->open(QStringLiteral("ReplenishAccountByArbCard"), QByteArray(), QString()));
        QVERIFY(enterAmount(QStringLiteral("10000")));
        QTRY_COMPARE_WITH_TIMEOUT(window->mode(), Zu::CardPaymentWindow::InformationMode, 10000);
        QCOMPARE(window->headerText(), QStringLiteral("PAYMENT_ERROR_HEADER"));
        QCOMPARE(window->infoText(), QStringLiteral("PAYMENT_ERROR_TEXT_CODE_77_Пополнение недоступно & #1"));
        QCOMPARE(rig->active(), QStringLiteral("ReplenishAccountByArbCard"));
        QVERIFY(!OrvApplication::instance()->inHourGlassState());
        rig->key(Qt::Key_Return);
        QCOMPARE(rig->active(), QString());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_ReplenishAccountByArbCardModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_replenishaccountbyarbcardmodule.moc"
