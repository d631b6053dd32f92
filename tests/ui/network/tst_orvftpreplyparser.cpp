#include "network/orvftpreplyparser.h"

#include <QtTest/QTest>

// Reply framing and the SIZE and PASV readers.
class tst_OrvFtpReplyParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framing_data();
    void framing();
    void size_data();
    void size();
    void passive_data();
    void passive();
};

void tst_OrvFtpReplyParser::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");  // fed one after another
    QTest::addColumn<QStringList>("replies");       // "code|detail" in order
    QTest::addColumn<bool>("fails");

    QTest::newRow("one line") << QList<QByteArray>{"220 ready\r\n"} << QStringList{"220|ready"} << false;
    QTest::newRow("bare LF, no text") << QList<QByteArray>{"200\n331 pw\n"} << QStringList{"200|", "331|pw"} << false;
    QTest::newRow("split anywhere") << QList<QByteArray>{"22", "7 Entering (1,2", ",3,4,5,6)\r", "\n"}
                                    << QStringList{"227|Entering (1,2,3,4,5,6)"} << false;
    QTest::newRow("multi-line") << QList<QByteArray>{"211-Features:\r\n MDTM\r\n211-not the end\r\n211 End\r\n"}
                                << QStringList{"211|Features:\n MDTM\n211-not the end\nEnd"} << false;
    QTest::newRow("multi-line, other code inside") << QList<QByteArray>{"220-a\r\n230 b\r\n220 c\r\n150 d\r\n"}
                                                   << QStringList{"220|a\n230 b\nc", "150|d"} << false;
    QTest::newRow("incomplete") << QList<QByteArray>{"226 Transfer"} << QStringList{} << false;
    QTest::newRow("no code") << QList<QByteArray>{"hello\r\n"} << QStringList{} << true;
    QTest::newRow("two digits") << QList<QByteArray>{"22 x\r\n"} << QStringList{} << true;
    QTest::newRow("code glued to text") << QList<QByteArray>{"220x\r\n"} << QStringList{} << true;
    QTest::newRow("long line, no end") << QList<QByteArray>{"220 " + QByteArray(OrvFtpReplyParser::MaxLineLength, 'a')}
                                       << QStringList{} << true;
    QTest::newRow("long line") << QList<QByteArray>{"220 " + QByteArray(OrvFtpReplyParser::MaxLineLength, 'a') + "\r\n"}
                               << QStringList{} << true;
    QByteArray endless = "211-start\r\n";
    while (endless.size() <= 2 * OrvFtpReplyParser::MaxReplyLength)
        endless += QByteArray(100, 'x') + "\r\n";
    QTest::newRow("endless multi-line") << QList<QByteArray>{endless, "211 end\r\n"} << QStringList{} << true;
}

void tst_OrvFtpReplyParser::framing()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QStringList, replies);
    QFETCH(bool, fails);

    OrvFtpReplyParser parser;
    QStringList seen;
    OrvFtpReplyParser::Status status = OrvFtpReplyParser::NeedMore;
    for (const QByteArray &piece : pieces) {
        parser.append(piece);
        int code = 0;
        QString detail;
        while ((status = parser.next(&code, &detail)) == OrvFtpReplyParser::ReplyReady)
            seen.append(QString::number(code) + QLatin1Char('|') + detail);
        if (status == OrvFtpReplyParser::Error)
            break;
    }
    QCOMPARE(seen, replies);
    QCOMPARE(status == OrvFtpReplyParser::Error, fails);
    QCOMPARE(parser.errorString().isEmpty(), !fails);
}

void tst_OrvFtpReplyParser::size_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");

    QTest::newRow("number") << "1048576" << true << qint64(1048576);
    QTest::newRow("zero") << "0" << true << qint64(0);
    QTest::newRow("blanks") << " 42 " << true << qint64(42);
    QTest::newRow("large") << "9000000000" << true << qint64(9000000000LL);
    QTest::newRow("text") << "many" << false << qint64(0);
    QTest::newRow("negative") << "-5" << false << qint64(0);
    QTest::newRow("plus") << "+5" << false << qint64(0);
    QTest::newRow("trailing text") << "12 bytes" << false << qint64(0);
    QTest::newRow("overflow") << "99999999999999999999" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
}

void tst_OrvFtpReplyParser::size()
{
    QFETCH(QString, detail);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    qint64 size = 0;
    QCOMPARE(OrvFtpReplyParser::parseSize(detail, &size), ok);
    if (ok)
        QCOMPARE(size, value);
}

void tst_OrvFtpReplyParser::passive_data()
{
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    QTest::newRow("usual") << "Entering Passive Mode (10,0,0,5,4,1)." << true << "10.0.0.5" << 1025;
    QTest::newRow("no brackets") << "=127,0,0,1,195,80" << true << "127.0.0.1" << 50000;
    QTest::newRow("first match") << "(1,2,3,4,0,21) (5,6,7,8,0,22)" << true << "1.2.3.4" << 21;
    QTest::newRow("highest port") << "(1,2,3,4,255,255)" << true << "1.2.3.4" << 65535;
    QTest::newRow("over 255") << "(127,0,0,1,256,1)" << false << "" << 0;
    QTest::newRow("host over 255") << "(300,0,0,1,4,1)" << false << "" << 0;
    QTest::newRow("huge") << "(127,0,0,1,99999999999,1)" << false << "" << 0;
    QTest::newRow("port 0") << "(127,0,0,1,0,0)" << false << "" << 0;
    QTest::newRow("five numbers") << "(127,0,0,1,4)" << false << "" << 0;
    QTest::newRow("other digits") << QString::fromUtf8("(١,2,3,4,5,6)") << false << "" << 0;
}

void tst_OrvFtpReplyParser::passive()
{
    QFETCH(QString, detail);
    QFETCH(bool, ok);
    QFETCH(QString, host);
    QFETCH(int, port);
    QString gotHost;
    quint16 gotPort = 0;
    QCOMPARE(OrvFtpReplyParser::parsePassive(detail, &gotHost, &gotPort), ok);
    if (ok) {
        QCOMPARE(gotHost, host);
        QCOMPARE(int(gotPort), port);
    }
}

QTEST_APPLESS_MAIN(tst_OrvFtpReplyParser)
#include "tst_orvftpreplyparser.moc"
