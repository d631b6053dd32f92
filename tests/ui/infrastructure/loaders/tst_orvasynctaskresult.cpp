// Task results, slot listeners, slot invokers, callbacks and endpoints.
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvcallbackrunnable.h"
#include "infrastructure/loaders/orvtaskendpointcallback.h"
#include "infrastructure/loaders/veskslotinvoker.h"

#include <QtCore/QBuffer>
#include <QtNetwork/QNetworkReply>
#include <QTest>

class Receiver : public QObject
{
    Q_OBJECT
public:
    QStringList calls;
    int code = 0;
    QString text;

public Q_SLOTS:
    void success() { calls << QStringLiteral("success"); }
    void finished() { calls << QStringLiteral("finished"); }
    void error(int c, const QString &t)
    {
        calls << QStringLiteral("error");
        code = c;
        text = t;
    }
    void errorCodeOnly(int c)
    {
        calls << QStringLiteral("errorCodeOnly");
        code = c;
    }
    void errorBare() { calls << QStringLiteral("errorBare"); }
    void next() { calls << QStringLiteral("next"); }
    void nextError(int c, const QString &t) { calls << QStringLiteral("nextError:%1:%2").arg(c).arg(t); }
    int answer() { return 42; }

Q_SIGNALS:
    void someSignal();
};

// Counts its deletions, to prove who deletes listeners.
class CountingListener : public Orv::AsyncTaskResult::Listener
{
public:
    explicit CountingListener(int *deleted) : m_deleted(deleted) { }
    ~CountingListener() override { ++*m_deleted; }
    void onReady(Orv::AsyncTaskResult *) override { ++ready; }
    int ready = 0;

private:
    int *m_deleted;
};

// A finished reply with a chosen error, without any network.
class FakeReply : public QNetworkReply
{
public:
    explicit FakeReply(NetworkError code)
    {
        open(ReadOnly);
        setError(code, code == NoError ? QString() : QStringLiteral("boom"));
        setFinished(true);
    }
    void abort() override { }
    qint64 readData(char *, qint64) override { return -1; }
};

class tst_OrvAsyncTaskResult : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newResult();
    void params();
    void slotOrder_data();
    void slotOrder();
    void errorSlotArities_data();
    void errorSlotArities();
    void chainPropagatesError();
    void deletingResultDeletesChain();
    void copyDoesNotOwnListener();
    void destroyedReceiverIsSkipped();
    void slotInvokerLookup();
    void callbacks();
    void endpointAndRunnable();
    void freeFunctions();
};

void tst_OrvAsyncTaskResult::newResult()
{
    Orv::AsyncTaskResult result;
    QCOMPARE(int(result.errorType()), 0);
    QCOMPARE(result.errorCode(), 0);
    QVERIFY(result.errorString().isNull());
    QCOMPARE(result.id(), -1);
    QVERIFY(result.params().isEmpty());
    QVERIFY(!result.hasError());
    result.notifyReady(); // no listener: nothing happens
    QCOMPARE(result.setId(7), &result);
    QCOMPARE(result.id(), 7);
}

void tst_OrvAsyncTaskResult::params()
{
    Orv::AsyncTaskResult result;
    result.addParam("a", 1)->addParam("a", 2);
    QCOMPARE(result.param("a").toInt(), 2);
    QVERIFY(!result.param("missing").isValid());
}

void tst_OrvAsyncTaskResult::slotOrder_data()
{
    QTest::addColumn<int>("errorType");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("success") << 0 << QStringList{"finished", "success"};
    QTest::newRow("network") << 1 << QStringList{"finished", "error"};
    QTest::newRow("sdp") << 3 << QStringList{"finished", "error"};
}

void tst_OrvAsyncTaskResult::slotOrder()
{
    QFETCH(int, errorType);
    QFETCH(QStringList, expected);
    Receiver receiver;
    Orv::AsyncTaskResult result;
    result.setErrorType(Orv::AsyncTaskResult::ErrorType(errorType));
    result.setErrorCode(5);
    result.setErrorString(QStringLiteral("bad"));
    result.then()
        ->onSuccess(&receiver, SLOT(success()))
        ->onError(&receiver, SLOT(error(int, QString)))
        ->onFinished(&receiver, SLOT(finished()));
    result.notifyReady();
    QCOMPARE(receiver.calls, expected);
    if (errorType) {
        QCOMPARE(receiver.code, 5);
        QCOMPARE(receiver.text, QStringLiteral("bad"));
    }
}

void tst_OrvAsyncTaskResult::errorSlotArities_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("call");
    QTest::newRow("int, QString") << QByteArray(SLOT(error(int, QString))) << "error";
    QTest::newRow("int") << QByteArray(SLOT(errorCodeOnly(int))) << "errorCodeOnly";
    QTest::newRow("none") << QByteArray(SLOT(errorBare())) << "errorBare";
}

void tst_OrvAsyncTaskResult::errorSlotArities()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, call);
    Receiver receiver;
    Orv::AsyncTaskResult result;
    result.setErrorType(Orv::AsyncTaskResult::NetworkError);
    result.setErrorCode(9);
    result.then()->onError(&receiver, slot.constData());
    result.notifyReady();
    QCOMPARE(receiver.calls, QStringList{call});
}

void tst_OrvAsyncTaskResult::chainPropagatesError()
{
    Receiver receiver;
    Orv::AsyncTaskResult result;
    result.setErrorType(Orv::AsyncTaskResult::SdpError);
    result.setErrorCode(7);
    result.setErrorString(QStringLiteral("refused"));
    result.setId(3)->addParam("p", 1);
    Orv::AsyncTaskResult::SlotListener *first = result.then()->onFinished(&receiver, SLOT(finished()));
    Orv::AsyncTaskResult *next = first->afterHandlingResult();
    QCOMPARE(first->afterHandlingResult(), next);
    next->then()->onError(&receiver, SLOT(nextError(int, QString)));
    result.notifyReady();
    QCOMPARE(receiver.calls, (QStringList{"finished", "nextError:7:refused"}));
    QCOMPARE(int(next->errorType()), 3);
    QCOMPARE(next->id(), -1);
    QVERIFY(next->params().isEmpty());
}

void tst_OrvAsyncTaskResult::deletingResultDeletesChain()
{
    int deleted = 0;
    CountingListener handler(&deleted);
    {
        Orv::AsyncTaskResult result;
        Orv::AsyncTaskResult *next = result.then()->onReadyHandler(&handler)->afterHandlingResult();
        next->ownListener(new CountingListener(&deleted));
        result.notifyReady();
        QCOMPARE(handler.ready, 1);
    }
    // The owned listener at the end of the chain went; the ready handler did not.
    QCOMPARE(deleted, 1);
}

void tst_OrvAsyncTaskResult::copyDoesNotOwnListener()
{
    int deleted = 0;
    CountingListener *owned = new CountingListener(&deleted);
    CountingListener plain(&deleted);
    {
        Orv::AsyncTaskResult original;
        original.ownListener(owned);
        Orv::AsyncTaskResult copy(original);
        QVERIFY(!copy.ownsListener());
        // An owned listener stays with its owner only: the copy cannot outlive it.
        QVERIFY(!copy.listener());
        Orv::AsyncTaskResult other;
        other.setListener(&plain);
        Orv::AsyncTaskResult otherCopy(other);
        QCOMPARE(otherCopy.listener(), &plain);
        otherCopy.notifyReady();
        QCOMPARE(plain.ready, 1);
    }
    QCOMPARE(deleted, 1); // deleted once, by the original
}

void tst_OrvAsyncTaskResult::destroyedReceiverIsSkipped()
{
    Orv::AsyncTaskResult result;
    Receiver *receiver = new Receiver;
    result.then()->onSuccess(receiver, SLOT(success()));
    OrvCallback callback(receiver, "success");
    delete receiver;
    result.notifyReady(); // must not touch the destroyed receiver
    QVERIFY(!callback.isValid());
    QVERIFY(!callback.invoke());
}

void tst_OrvAsyncTaskResult::slotInvokerLookup()
{
    Receiver receiver;
    const vesk::SlotInvoker withCode(&receiver, SLOT(error(int, QString)));
    const vesk::SlotInvoker bare(&receiver, "error(int,QString)");
    QVERIFY(withCode.metaMethod().isValid());
    QCOMPARE(withCode.metaMethod().methodIndex(), bare.metaMethod().methodIndex());
    QVERIFY(!vesk::SlotInvoker(&receiver, SIGNAL(someSignal())).metaMethod().isValid());
    QVERIFY(!vesk::SlotInvoker(&receiver, "missing()").invoke());
    QVERIFY(!vesk::SlotInvoker().isValid());
}

void tst_OrvAsyncTaskResult::callbacks()
{
    Receiver receiver;
    QVERIFY(!OrvCallback(&receiver, QByteArray()).isValid());
    QVERIFY(!OrvCallback(nullptr, "success").isValid());
    QVERIFY(!OrvCallback(&receiver, QByteArray()).invoke());
    QVERIFY(OrvCallback(&receiver, "success").invoke());
    QVERIFY(OrvCallback(&receiver, "errorCodeOnly").invoke(Q_ARG(int, 4)));
    QCOMPARE(receiver.code, 4);
    QVERIFY(OrvCallback(&receiver, "error").invoke(Q_ARG(int, 5), Q_ARG(QString, QStringLiteral("x"))));
    int value = 0;
    QVERIFY(OrvCallback(&receiver, "answer").invoke(Q_RETURN_ARG(int, value)));
    QCOMPARE(value, 42);
    QCOMPARE(receiver.calls, (QStringList{"success", "errorCodeOnly", "error"}));
}

void tst_OrvAsyncTaskResult::endpointAndRunnable()
{
    Receiver receiver;
    Orv::TaskEndpointCallback endpoint;
    QVERIFY(endpoint.autoDelete());
    endpoint.asyncTaskResult()->then()->onSuccess(&receiver, SLOT(success()));
    endpoint.run();
    OrvCallbackRunnable runnable(OrvCallback(&receiver, "next"));
    QVERIFY(runnable.autoDelete());
    runnable.run();
    QCOMPARE(receiver.calls, (QStringList{"success", "next"}));
}

void tst_OrvAsyncTaskResult::freeFunctions()
{
    Orv::AsyncTaskResult a;
    Orv::AsyncTaskResult b;
    QCOMPARE(Orv::lastResultInQueue(&a, nullptr), &a);
    QCOMPARE(Orv::lastResultInQueue(&a, &b), &b);

    FakeReply fine(QNetworkReply::NoError);
    Orv::setNetworkErrorFromReply(&a, &fine);
    QVERIFY(!a.hasError());
    FakeReply refused(QNetworkReply::ConnectionRefusedError);
    Orv::setNetworkErrorFromReply(&a, &refused);
    QVERIFY(a.hasNetworkError());
    QCOMPARE(a.errorCode(), int(QNetworkReply::ConnectionRefusedError));
    QCOMPARE(a.errorString(), QStringLiteral("boom"));
}

QTEST_GUILESS_MAIN(tst_OrvAsyncTaskResult)
#include "tst_orvasynctaskresult.moc"
