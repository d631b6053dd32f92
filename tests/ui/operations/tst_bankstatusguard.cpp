// The wait for the bank's answer about a card payment: settled once, by the
// answer or by the time-out, and nothing the bank says afterwards.

#include "commerce/sberbankcardpayment.h"
#include "operations/bankstatusguard.h"

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The bank's answer, read the way the processing gateway reads it.
void answer(Sberbank::CardPayment *payment, const QByteArray &body)
{
    Sberbank::CardPaymentAnswer read;
    QVERIFY(Sberbank::CardPaymentAnswer::fromBody(body, &read));
    payment->setAnswer(read);
}

} // namespace

class TestBankStatusGuard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultsToTwoMinutes()
    {
        QCOMPARE(Zu::BankStatusGuard::defaultTimeout(), 120000);
        Zu::BankStatusGuard guard;
        QCOMPARE(guard.timeout(), 120000);
        Zu::BankStatusGuard::setDefaultTimeout(250);
        Zu::BankStatusGuard shortened;
        QCOMPARE(shortened.timeout(), 250);
        Zu::BankStatusGuard::setDefaultTimeout(Zu::BankStatusGuard::DefaultTimeoutMsecs);
        QCOMPARE(Zu::BankStatusGuard(nullptr).timeout(), 120000);
    }

    void answerBeforeTimeOutSettlesOnce_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << QByteArray(R"({"payStatus":1,"reqStatus":0})") << 1 << true;
        QTest::newRow("confirmed later") << QByteArray(R"({"payStatus":3})") << 3 << true;
        QTest::newRow("declined") << QByteArray(R"({"payStatus":2,"reqStatus":5,"reqNote":"x"})") << 2 << false;
        QTest::newRow("no payStatus") << QByteArray(R"({"reqStatus":7})") << int(Sberbank::SBPaymentFailed) << false;
    }
    void answerBeforeTimeOutSettlesOnce()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, confirmed);
        Sberbank::CardPayment payment(nullptr);
        Zu::BankStatusGuard guard;
        QSignalSpy settled(&guard, &Zu::BankStatusGuard::settled);
        guard.watch(&payment);
        QVERIFY(guard.isWaiting());
        answer(&payment, body);
        QCOMPARE(settled.count(), 1);
        QVERIFY(!guard.isWaiting());
        QVERIFY(!guard.hasExpired());
        QCOMPARE(payment.status(), status);
        QCOMPARE(payment.isConfirmed(), confirmed);
        // A second answer is no longer awaited.
        answer(&payment, QByteArray(R"({"payStatus":6})"));
        QCOMPARE(settled.count(), 1);
    }

    void silenceEndsAsNotConfirmed()
    {
        Sberbank::CardPayment payment(nullptr);
        payment.setOrderId(QStringLiteral("a&b #1"));
        Zu::BankStatusGuard guard;
        guard.setTimeout(20);
        QSignalSpy settled(&guard, &Zu::BankStatusGuard::settled);
        QSignalSpy statusChanged(&payment, &Sberbank::CardPayment::statusChanged);
        guard.watch(&payment);
        QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 1, 5000);
        QVERIFY(guard.hasExpired());
        QVERIFY(!guard.isWaiting());
        QCOMPARE(payment.status(), int(Sberbank::SBPaymentFailed));
        QVERIFY(!payment.isConfirmed());
        QCOMPARE(statusChanged.count(), 1);
        // The bank confirming afterwards settles nothing again.
        answer(&payment, QByteArray(R"({"payStatus":1})"));
        QCOMPARE(settled.count(), 1);
    }

    void stoppedOrGonePaymentSettlesNothing()
    {
        Zu::BankStatusGuard guard;
        guard.setTimeout(10);
        QSignalSpy settled(&guard, &Zu::BankStatusGuard::settled);
        {
            Sberbank::CardPayment payment(nullptr);
            guard.watch(&payment);
        }
        QVERIFY(!guard.isWaiting());
        Sberbank::CardPayment stopped(nullptr);
        guard.watch(&stopped);
        guard.stop();
        answer(&stopped, QByteArray(R"({"payStatus":1})"));
        guard.watch(nullptr);
        QVERIFY(!guard.isWaiting());
        // A later watch still works after all of that.
        Sberbank::CardPayment next(nullptr);
        guard.watch(&next);
        QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 1, 5000);
        QCOMPARE(next.status(), int(Sberbank::SBPaymentFailed));
    }

    void watchingAnotherPaymentLetsTheFirstGo()
    {
        Sberbank::CardPayment first(nullptr);
        Sberbank::CardPayment second(nullptr);
        Zu::BankStatusGuard guard;
        QSignalSpy settled(&guard, &Zu::BankStatusGuard::settled);
        guard.watch(&first);
        guard.watch(&second);
        answer(&first, QByteArray(R"({"payStatus":1})"));
        QCOMPARE(settled.count(), 0);
        answer(&second, QByteArray(R"({"payStatus":2})"));
        QCOMPARE(settled.count(), 1);
    }

    void ownerEndedByTheStatusGetsNoSignal()
    {
        // Whoever else hears the failed status may delete the guard's owner.
        Sberbank::CardPayment payment(nullptr);
        auto *owner = new QObject;
        auto *guard = new Zu::BankStatusGuard(owner);
        guard->setTimeout(10);
        bool settledAfterDelete = false;
        connect(guard, &Zu::BankStatusGuard::settled, this, [&settledAfterDelete] { settledAfterDelete = true; });
        connect(&payment, &Sberbank::CardPayment::statusChanged, owner, [owner] { delete owner; });
        QPointer<QObject> watched(owner);
        guard->watch(&payment);
        QTRY_VERIFY_WITH_TIMEOUT(!watched, 5000);
        QVERIFY(!settledAfterDelete);
    }
};

QTEST_GUILESS_MAIN(TestBankStatusGuard)
#include "tst_bankstatusguard.moc"
