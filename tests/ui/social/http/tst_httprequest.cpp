#include "social/http/httpabstractresponse.h"
#include "social/http/httpauthenticationaccount.h"
#include "social/http/httprequest.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The base alone, with its state open to the test.
class BareResponse : public Http::AbstractResponse
{
public:
    using AbstractResponse::AbstractResponse;
    QUrl url() const override { return request().url(); }
    int errorCode() const override { return 0; }
    QString errorString() const override { return QString(); }
    int httpStatusCode() const override { return 404; }
    QIODevice *ioDevice() override { return nullptr; }
    QByteArray readAll() override { return QByteArray(); }
    void finish(State from)
    {
        setState(from);
        emitFinished();
    }
};

} // namespace

class tst_HttpRequest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void headersAndAccount();
    void methodNames();
    void finishKeepsAbortedState_data();
    void finishKeepsAbortedState();
};

void tst_HttpRequest::headersAndAccount()
{
    Http::AuthenticationAccount account;
    Http::Request request(QUrl(QStringLiteral("http://h/")));
    request.setHeader("Cookie", "a=1");
    request.setHeader("Cookie", "b=2");
    request.setAuthenticationAccount(&account);
    QCOMPARE(request.headers().size(), 2);
    QCOMPARE(request.header("Cookie"), QByteArray("a=1"));
    QVERIFY(request.header("cookie").isNull());
    const Http::Request copy(request);
    QCOMPARE(copy.authenticationAccount(), &account);
    QCOMPARE(copy.headers(), request.headers());
}

void tst_HttpRequest::methodNames()
{
    QCOMPARE(Http::methodToString(Http::Get), QByteArray("GET"));
    QCOMPARE(Http::methodToString(Http::Delete), QByteArray("DELETE"));
    QVERIFY(Http::methodToString(Http::Method(4)).isNull());
    BareResponse odd(Http::Method(4), Http::Request(), nullptr);
    QVERIFY(odd.methodString().isEmpty());
    QVERIFY(!odd.hasError()); // a 404 status is not a transfer error
}

void tst_HttpRequest::finishKeepsAbortedState_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("running") << int(Http::AbstractResponse::Running) << int(Http::AbstractResponse::Finished);
    QTest::newRow("aborted") << int(Http::AbstractResponse::Aborted) << int(Http::AbstractResponse::Aborted);
    QTest::newRow("not started") << int(Http::AbstractResponse::NotStarted) << int(Http::AbstractResponse::NotStarted);
}

void tst_HttpRequest::finishKeepsAbortedState()
{
    QFETCH(int, from);
    QFETCH(int, to);
    BareResponse response(Http::Get, Http::Request(), nullptr);
    QSignalSpy finished(&response, &Http::AbstractResponse::finished);
    response.finish(Http::AbstractResponse::State(from));
    QCOMPARE(int(response.state()), to);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<Http::AbstractResponse *>(), &response);
}

QTEST_GUILESS_MAIN(tst_HttpRequest)
#include "tst_httprequest.moc"
