// RTSP start lines and header fields, parsed and printed.

#include "extras/rtsprequestheader.h"
#include "extras/rtspresponseheader.h"

#include <QtTest/QTest>

class tst_RtspHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void response_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<int>("fields");
        QTest::newRow("ok") << "RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n" << true << 200 << "OK" << 1;
        QTest::newRow("no phrase") << "RTSP/1.0 200\r\nCSeq: 2\r\n" << true << 200 << "" << 1;
        QTest::newRow("phrase on the next line") << "RTSP/1.0 200\r\nOK\r\nCSeq: 2\r\n" << true << 200 << "OK" << 1;
        QTest::newRow("long phrase") << "RTSP/1.0  300   Multiple Choices\nLocation: rtsp://x/y\n"
                                     << true << 300 << "Multiple Choices" << 1;
        QTest::newRow("too short") << "RTSP/1.0 " << false << 0 << "" << 0;
        QTest::newRow("other protocol") << "HTTP/1.0 200 OK" << false << 0 << "" << 0;
        QTest::newRow("field without colon") << "RTSP/1.0 200 OK\r\nCSeq: 1\r\nbroken\r\n" << false << 200 << "OK" << 1;
        QTest::newRow("folded field") << "RTSP/1.0 200 OK\nPublic: A,\n  B\n" << true << 200 << "OK" << 1;
        QTest::newRow("code not a number") << "RTSP/1.0 2xx OK" << true << 0 << "OK" << 0;
    }
    void response()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, code);
        QFETCH(QString, phrase);
        QFETCH(int, fields);
        const RtspResponseHeader header(text);
        QCOMPARE(header.isValid(), valid);
        QCOMPARE(header.statusCode(), code);
        QCOMPARE(header.reasonPhrase(), phrase);
        QCOMPARE(header.values().size(), fields);
        if (valid) {
            QCOMPARE(header.majorVersion(), 1);
            QCOMPARE(header.minorVersion(), 0);
        }
    }

    void request_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("full") << "DESCRIBE rtsp://h/s RTSP/1.0\r\nCSeq: 1\r\n\r\n"
                              << true << "DESCRIBE"
                              << "rtsp://h/s";
        QTest::newRow("no version") << "PLAY rtsp://h/s\r\n"
                                    << false << "PLAY"
                                    << "rtsp://h/s";
        QTest::newRow("bad version") << "PLAY rtsp://h/s RTSP/x.0\r\n"
                                     << false << "PLAY"
                                     << "rtsp://h/s";
        QTest::newRow("empty") << "" << true << ""
                               << "";
    }
    void request()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, method);
        QFETCH(QString, path);
        const RtspRequestHeader header(text);
        QCOMPARE(header.isValid(), valid);
        QCOMPARE(header.method(), method);
        QCOMPARE(header.path(), path);
    }

    void lineBreaks()
    {
        // Split only at "\r\n" when the first break is one: a lone "\n" stays.
        const RtspResponseHeader header(QStringLiteral("RTSP/1.0 200 OK\r\nX: a\nb\r\nY: c\r\n"));
        QCOMPARE(header.value(QStringLiteral("x")), QStringLiteral("a\nb"));
        QCOMPARE(header.value(QStringLiteral("Y")), QStringLiteral("c"));
    }

    void fields()
    {
        RtspRequestHeader header(QStringLiteral("SETUP rtsp://h/s RTSP/1.0\r\nCSeq: 3\r\ncseq: 4\r\nSession: 9\r\n"
                                                "Content-Length: 5\r\nContent-Type: text/plain; charset=x\r\n"));
        QCOMPARE(header.keys(), QStringList({"CSeq", "Session", "Content-Length", "Content-Type"}));
        QCOMPARE(header.allValues(QStringLiteral("CSEQ")), QStringList({"3", "4"}));
        QCOMPARE(header.contentLength(), 5u);
        QCOMPARE(header.contentType(), QStringLiteral("text/plain"));
        header.setContentLength(12);
        QCOMPARE(header.values().at(3), (RtspHeader::Field{"Content-Length", "12"}));
        header.removeValue(QStringLiteral("cseq"));
        QCOMPARE(header.value(QStringLiteral("CSeq")), QStringLiteral("4"));
        header.removeAllValues(QStringLiteral("CSEQ"));
        QVERIFY(!header.hasKey(QStringLiteral("cseq")));

        RtspResponseHeader bare(200, QStringLiteral("OK"));
        bare.setContentLength(12);
        QCOMPARE(bare.values(), (QList<RtspHeader::Field>{{"content-length", "12"}}));
        QCOMPARE(bare.toString(), QStringLiteral("RTSP/1.0 200 OK\r\ncontent-length: 12\r\n\r\n"));
        bare.setValue(QStringLiteral("Content-Length"), QStringLiteral("x"));
        QCOMPARE(bare.contentLength(), 0u);
    }

    void printAndCopy()
    {
        RtspRequestHeader request(QStringLiteral("PLAY"), QStringLiteral("rtsp://h/%1"));
        request.addValue(QStringLiteral("Range"), QStringLiteral("npt=0-"));
        QCOMPARE(request.toString(), QStringLiteral("PLAY rtsp://h/%1 RTSP/1.0\r\nRange: npt=0-\r\n\r\n"));
        const RtspRequestHeader copy(request);
        QCOMPARE(copy.toString(), request.toString());
        RtspRequestHeader assigned;
        QVERIFY(!assigned.isValid());
        assigned = request;
        QCOMPARE(assigned.method(), QStringLiteral("PLAY"));
        QVERIFY(assigned.isValid());
    }
};

QTEST_GUILESS_MAIN(tst_RtspHeader)
#include "tst_rtspheader.moc"
