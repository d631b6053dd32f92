// Which addresses from the TV-commerce service are fetched.
#include "services/tvcommerce/gstvurlcheck.h"

#include <QtCore/QUrl>
#include <QtTest/QTest>

class tst_GstvUrlCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void check_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("web");
        QTest::addColumn<bool>("publicWeb");

        QTest::newRow("https name") << "https://ads.example.com/p?id=1" << true << true;
        QTest::newRow("http public v4") << "http://203.0.113.7/p" << true << true;
        QTest::newRow("upper-case scheme") << "HTTP://ads.example.com/p" << true << true;
        QTest::newRow("file") << "file:///etc/passwd" << false << false;
        QTest::newRow("resource") << "qrc:/core/x" << false << false;
        QTest::newRow("resource path") << ":/style/pix/x.png" << false << false;
        QTest::newRow("ftp") << "ftp://ads.example.com/p" << false << false;
        QTest::newRow("no host") << "http:///p" << false << false;
        QTest::newRow("relative") << "/p" << false << false;
        QTest::newRow("localhost") << "http://localhost/p" << true << false;
        QTest::newRow("LOCALHOST.") << "http://LOCALHOST./p" << true << false;
        QTest::newRow("sub.localhost") << "http://a.localhost/p" << true << false;
        QTest::newRow("loopback") << "http://127.0.0.1:8080/p" << true << false;
        QTest::newRow("loopback far") << "http://127.200.1.1/p" << true << false;
        QTest::newRow("unspecified") << "http://0.0.0.0/p" << true << false;
        QTest::newRow("10/8") << "http://10.1.2.3/p" << true << false;
        QTest::newRow("172.16/12") << "http://172.31.255.1/p" << true << false;
        QTest::newRow("172.32 is public") << "http://172.32.0.1/p" << true << true;
        QTest::newRow("100.64/10 shared") << "http://100.100.0.1/p" << true << false;
        QTest::newRow("100.128 is public") << "http://100.128.0.1/p" << true << true;
        QTest::newRow("192.168/16") << "http://192.168.0.1/p" << true << false;
        QTest::newRow("link-local") << "http://169.254.169.254/latest" << true << false;
        QTest::newRow("v6 loopback") << "http://[::1]/p" << true << false;
        QTest::newRow("v6 link-local") << "http://[fe80::1]/p" << true << false;
        QTest::newRow("v6 unique local") << "http://[fd00::5]/p" << true << false;
        QTest::newRow("v6 mapped private") << "http://[::ffff:192.168.1.1]/p" << true << false;
        QTest::newRow("v6 public") << "http://[2001:db8::1]/p" << true << true;
        QTest::newRow("decimal form") << "http://2130706433/p" << true << false;
        QTest::newRow("hex form") << "http://0x7f.1/p" << true << false;
    }

    void check()
    {
        QFETCH(QString, url);
        QTEST(gstv::isWebUrl(QUrl(url)), "web");
        QTEST(gstv::isPublicWebUrl(QUrl(url)), "publicWeb");
    }
};

QTEST_GUILESS_MAIN(tst_GstvUrlCheck)
#include "tst_gstvurlcheck.moc"
