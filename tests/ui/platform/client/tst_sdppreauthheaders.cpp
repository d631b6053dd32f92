#include "platform/client/sdppreauthheaders.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<Sdp::HttpHeader>)

// Which pre-authorization answer headers the client sends with its requests.
class tst_SdpPreauthHeaders : public QObject
{
    Q_OBJECT
private:
    static QByteArray names(const QList<Sdp::HttpHeader> &headers)
    {
        QByteArrayList list;
        for (const Sdp::HttpHeader &header : headers)
            list << header.name + '=' + header.value;
        return list.join(',');
    }

private Q_SLOTS:
    void filter_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("operator header") << QByteArray("X-Operator-Region") << QByteArray("msk 1") << true;
        QTest::newRow("token punctuation") << QByteArray("x!#$%&'*+-.^_`|~9") << QByteArray("v") << true;
        QTest::newRow("empty value") << QByteArray("X-Empty") << QByteArray() << true;
        QTest::newRow("tab and UTF-8 in value") << QByteArray("X-Text") << QByteArray("a\tb \xd0\xb9") << true;
        QTest::newRow("CR in value") << QByteArray("X-Split") << QByteArray("a\rInjected: 1") << false;
        QTest::newRow("LF in value") << QByteArray("X-Split") << QByteArray("a\nInjected: 1") << false;
        QTest::newRow("NUL in value") << QByteArray("X-Nul") << QByteArray("a\0b", 3) << false;
        QTest::newRow("CRLF in name") << QByteArray("X-A\r\nHost") << QByteArray("v") << false;
        QTest::newRow("space in name") << QByteArray("X A") << QByteArray("v") << false;
        QTest::newRow("colon in name") << QByteArray("X-A:") << QByteArray("v") << false;
        QTest::newRow("empty name") << QByteArray() << QByteArray("v") << false;
        QTest::newRow("Host") << QByteArray("Host") << QByteArray("evil.example") << false;
        QTest::newRow("content-length any case") << QByteArray("CoNtEnT-LeNgTh") << QByteArray("0") << false;
        QTest::newRow("Cookie") << QByteArray("cookie") << QByteArray("a=b") << false;
        QTest::newRow("Authorization") << QByteArray("AUTHORIZATION") << QByteArray("Basic eA==") << false;
        QTest::newRow("the device header") << QByteArray("X-Device-Mac") << QByteArray("00:11:22:33:44:55") << false;
    }

    void filter()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, value);
        QFETCH(bool, accepted);
        const Sdp::HttpHeader kept{QByteArrayLiteral("X-Kept"), QByteArrayLiteral("1")};
        const QList<Sdp::HttpHeader> result =
            Sdp::acceptedPreauthHeaders({kept, {name, value}, kept}, QByteArrayLiteral("x-device-mac"));
        // The others stay, in their order, whatever happens to this one.
        QCOMPARE(names(result), accepted ? names({kept, {name, value}, kept}) : names({kept, kept}));
    }
};

QTEST_GUILESS_MAIN(tst_SdpPreauthHeaders)
#include "tst_sdppreauthheaders.moc"
