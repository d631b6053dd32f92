#include "extras/httputil.h"

#include <QtTest/QTest>

using HttpUtil::Reply;
using HttpUtil::Request;

class tst_HttpMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("contentLength");

        QTest::newRow("no headers") << "GET /get_mac HTTP/1.0\r\n\r\n" << true << "/get_mac" << 0;
        QTest::newRow("last header is seen") << "POST /x HTTP/1.0\r\nHost: a\r\nContent-Length: 5\r\n\r\n" << true << "/x" << 5;
        QTest::newRow("length not a number") << "GET /x HTTP/1.0\r\nContent-Length: five\r\n\r\n" << true << "/x" << 0;
        QTest::newRow("length in other case ignored") << "GET /x HTTP/1.0\r\ncontent-length: 7\r\n\r\n" << true << "/x" << 0;
        QTest::newRow("negative length") << "GET /x HTTP/1.0\r\nContent-Length: -4\r\n\r\n" << false << "/x" << -4;
        QTest::newRow("line without colon skipped") << "GET /x HTTP/1.0\r\ngarbage\r\n\r\n" << true << "/x" << 0;
        QTest::newRow("no second space") << "GET /x\r\n\r\n" << false << "" << 0;
        QTest::newRow("no space") << "GET\r\n\r\n" << false << "" << 0;
        QTest::newRow("no CRLF after target") << "GET /x HTTP/1.0" << false << "" << 0;
        QTest::newRow("block not closed") << "GET /x HTTP/1.0\r\nHost: a\r\n" << true << "/x" << 0;
        QTest::newRow("runs out") << "GET /x HTTP/1.0\r\nHost: a" << false << "/x" << 0;
        QTest::newRow("pipe form") << "GET /misc?command=softversion PIPE\r\n\r\n" << true << "/misc" << 0;
        QTest::newRow("any method word") << "BREW /pot HTTP/1.0\r\n\r\n" << true << "/pot" << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, path);
        QFETCH(int, contentLength);
        const Request request(text);
        QCOMPARE(request.isValid(), valid);
        if (!path.isEmpty())
            QCOMPARE(request.path(), path);
        if (valid)
            QCOMPARE(request.contentLength(), contentLength);
    }

    void query()
    {
        Request request(QStringLiteral("GET /q?a=1&&b=%41&c&=5&d=x+y%20z%C3%A9&a=2&e=%4 HTTP/1.0\r\n\r\n"));
        QVERIFY(request.isValid());
        QMap<QString, QString> expected;
        expected.insert(QStringLiteral("a"), QStringLiteral("2")); // the last value wins
        expected.insert(QStringLiteral("b"), QStringLiteral("A"));
        expected.insert(QStringLiteral("c"), QString());
        expected.insert(QStringLiteral("d"), QStringLiteral("x+y z\u00e9"));
        expected.insert(QStringLiteral("e"), QStringLiteral("%4"));
        QCOMPARE(request.params, expected);

        // Further question marks belong to the query.
        request.assign(QStringLiteral("GET /p?u=http://h/a?b=c HTTP/1.0\r\n\r\n"));
        QCOMPARE(request.path(), QStringLiteral("/p"));
        QCOMPARE(request.params.value(QStringLiteral("u")), QStringLiteral("http://h/a?b=c"));
    }

    void statusLine_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::newRow("101") << 101 << "HTTP/1.0 101 Switching Protocols\r\n";
        QTest::newRow("200") << 200 << "HTTP/1.0 200 OK\r\n";
        QTest::newRow("400") << 400 << "HTTP/1.0 400 Bad Request\r\n";
        QTest::newRow("401") << 401 << "HTTP/1.0 401 Unauthorized\r\n";
        QTest::newRow("403") << 403 << "HTTP/1.0 403 Internal server error\r\n";
        QTest::newRow("404") << 404 << "HTTP/1.0 404 Not Found\r\n";
        QTest::newRow("500") << 500 << "HTTP/1.0 500 Internal server error\r\n";
        QTest::newRow("501") << 501 << "HTTP/1.0 501 Not Implemented\r\n";
        QTest::newRow("503") << 503 << "HTTP/1.0 503 Service Unavailable\r\n";
    }
    void statusLine()
    {
        QFETCH(int, code);
        QFETCH(QString, line);
        QCOMPARE(Reply(code).toString(), line + QStringLiteral("\r\n"));
    }

    void headerOrder()
    {
        Reply reply(200);
        reply.param(QStringLiteral("Date"), QStringLiteral("Sat Dec 12 08:07:08 2026"));
        reply.contentType(QStringLiteral("text/plain"));
        reply.contentLength(12);
        QCOMPARE(reply.toString(), QStringLiteral("HTTP/1.0 200 OK\r\nContent-Length: 12\r\nContent-Type: text/plain\r\n"
                                                  "Date: Sat Dec 12 08:07:08 2026\r\n\r\n"));
    }

    void masking()
    {
        const QString masked = HttpUtil::maskSecrets(
            QStringLiteral("GET /network?command=x&pass=s3cret&login=u HTTP/1.0\r\nAuthorization: Bearer tok\r\n"));
        QVERIFY(!masked.contains(QLatin1String("s3cret")));
        QVERIFY(!masked.contains(QLatin1String("tok")));
        QVERIFY(masked.contains(QLatin1String("login=u")));
    }
};

QTEST_GUILESS_MAIN(tst_HttpMessages)
#include "tst_httpmessages.moc"
