#include "app/connectionsettingsrules.h"
#include "platform/typed/sdppreauthorizationconfig.h"

#include <QTest>

// Which addresses and proxy the platform connection gets from the
// pre-authorization answer, the local configuration and DHCP.
class tst_ConnectionSettingsRules : public QObject
{
    Q_OBJECT
private:
    static Zu::ConnectionSources sources(bool corp, const QString &dhcpProxy, const QString &dhcpServer)
    {
        Zu::ConnectionSources s;
        s.corpTvSettingsApplied = corp;
        s.sdpAddress = QUrl(corp ? QStringLiteral("https://corp.local/spine/services/")
                                 : QStringLiteral("https://local.example:8443/spine/services/"));
        s.sdpCacheAddress = QUrl(corp ? QStringLiteral("https://corp.local/corpcache/")
                                      : QStringLiteral("https://local.example:8443/CacheClient/"));
        s.dhcpProxy = QUrl(dhcpProxy);
        s.dhcpMiddlewareServer = QUrl(dhcpServer);
        return s;
    }

private Q_SLOTS:
    void addressesAndProxy_data()
    {
        QTest::addColumn<QByteArray>("deviceType");
        QTest::addColumn<bool>("forceOtt");
        QTest::addColumn<bool>("corp");
        QTest::addColumn<QString>("frontend");
        QTest::addColumn<QString>("answerProxy");
        QTest::addColumn<QString>("dhcpProxy");
        QTest::addColumn<QString>("dhcpServer");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("cacheAddress");
        QTest::addColumn<QString>("frontendUrl");
        QTest::addColumn<QString>("proxy");

        const QString front = QStringLiteral("https://front.example");
        const QString answerProxy = QStringLiteral("http://proxy.example:3128");
        const QString dhcpProxy = QStringLiteral("http://10.0.0.1:3128");
        const QString dhcpServer = QStringLiteral("http://10.0.0.5:8080");
        const QString localAddress = QStringLiteral("https://local.example:8443/spine/services/");
        const QString localCache = QStringLiteral("https://local.example:8443/CacheClient/");
        const QString frontAddress = QStringLiteral("https://front.example:443/spine/services/");
        const QString frontCache = QStringLiteral("https://front.example:443/CacheClient/");
        const QString frontUrl = QStringLiteral("https://front.example:443");

        QTest::newRow("stb: DHCP server wins over the answer")
            << QByteArray("STB") << false << false << front << answerProxy << dhcpProxy << dhcpServer << 1
            << "http://10.0.0.5:8080/spine/services/"
            << "http://10.0.0.5:8080/CacheClient/" << QString() << dhcpProxy;
        QTest::newRow("stb: no DHCP, answer's frontend and proxy")
            << QByteArray("STB") << false << false << front << answerProxy << QString() << QString() << 2 << frontAddress
            << frontCache << frontUrl << answerProxy;
        QTest::newRow("stb: nothing but the local configuration")
            << QByteArray() << false << false << QString() << QString() << QString() << QString() << 0 << localAddress
            << localCache << QString() << QString();
        QTest::newRow("stb: lower-case ottstb is no OTT box")
            << QByteArray("ottstb") << false << false << front << answerProxy << dhcpProxy << dhcpServer << 1
            << "http://10.0.0.5:8080/spine/services/"
            << "http://10.0.0.5:8080/CacheClient/" << QString() << dhcpProxy;
        QTest::newRow("ott: DHCP proxy and server ignored")
            << QByteArray("OTTSTB") << false << false << front << answerProxy << dhcpProxy << dhcpServer << 2 << frontAddress
            << frontCache << frontUrl << answerProxy;
        QTest::newRow("ott: no usable answer proxy means none")
            << QByteArray("OTTSTB") << false << false << QString() << QString() << dhcpProxy << dhcpServer << 0 << localAddress
            << localCache << QString() << QString();
        QTest::newRow("stb forced onto OTT servers") << QByteArray("STB") << true << false << front << answerProxy << dhcpProxy
                                                     << dhcpServer << 2 << frontAddress << frontCache << frontUrl << answerProxy;
        QTest::newRow("corp: frontend wins over DHCP, cache moved, no frontend")
            << QByteArray("STB") << false << true << front << QString() << dhcpProxy << dhcpServer << 2 << frontAddress
            << "https://front.example:443/corpcache/" << QString() << dhcpProxy;
        QTest::newRow("corp: no frontend, DHCP server") << QByteArray("STB") << false << true << QString() << QString()
                                                        << QString() << dhcpServer << 1 << "http://10.0.0.5:8080/spine/services/"
                                                        << "http://10.0.0.5:8080/corpcache/" << QString() << QString();
        QTest::newRow("corp: no frontend, no DHCP") << QByteArray("STB") << false << true << QString() << QString() << QString()
                                                    << QString() << 0 << "https://corp.local:443/spine/services/"
                                                    << "https://corp.local:443/corpcache/" << QString() << QString();
        QTest::newRow("corp ott: DHCP skipped, local corporate address")
            << QByteArray("OTTSTB") << false << true << QString() << QString() << QString() << dhcpServer << 0
            << "https://corp.local:443/spine/services/"
            << "https://corp.local:443/corpcache/" << QString() << QString();
        QTest::newRow("garbled DHCP texts fall back to the answer")
            << QByteArray("STB") << false << false << front << answerProxy << QStringLiteral("x") << QStringLiteral("not a url")
            << 2 << frontAddress << frontCache << frontUrl << answerProxy;
        QTest::newRow("DHCP server on port 65536 is no address")
            << QByteArray("STB") << false << false << front << QString() << QString() << QStringLiteral("http://10.0.0.5:65536")
            << 2 << frontAddress << frontCache << frontUrl << QString();
        QTest::newRow("frontend on port 65535")
            << QByteArray("STB") << false << false << QStringLiteral("https://front.example:65535/") << QString() << QString()
            << QString() << 2 << "https://front.example:65535/spine/services/"
            << "https://front.example:65535/CacheClient/"
            << "https://front.example:65535/" << QString();
        QTest::newRow("frontend on port 65536 is no address")
            << QByteArray("STB") << false << false << QStringLiteral("https://front.example:65536") << QString() << QString()
            << QString() << 0 << localAddress << localCache << QString() << QString();
        QTest::newRow("frontend without a scheme is no address")
            << QByteArray("STB") << false << false << QStringLiteral("front.example") << QString() << QString() << QString() << 0
            << localAddress << localCache << QString() << QString();
    }

    void addressesAndProxy()
    {
        QFETCH(QByteArray, deviceType);
        QFETCH(bool, forceOtt);
        QFETCH(bool, corp);
        QFETCH(QString, frontend);
        QFETCH(QString, answerProxy);
        QFETCH(QString, dhcpProxy);
        QFETCH(QString, dhcpServer);

        Sdp::PreauthorizationConfig config;
        config.pdata()->deviceType = deviceType;
        config.pdata()->useOttServers = forceOtt;
        config.pdata()->frontendUrl = frontend;
        config.pdata()->proxyUrl = answerProxy;
        config.pdata()->homeFrontendUrl = QStringLiteral("https://home.example");

        OrvSDPConnectionSettings settings;
        QTEST(Zu::updateConnectionSettings(settings, config, sources(corp, dhcpProxy, dhcpServer)), "source");
        QTEST(settings.address.toString(), "address");
        QTEST(settings.cacheAddress.toString(), "cacheAddress");
        QTEST(settings.frontendUrl.toString(), "frontendUrl");
        QTEST(settings.internetProxy.toString(), "proxy");
        QFETCH(QString, proxy);
        QCOMPARE(settings.hasInternetProxy(), !proxy.isEmpty());
        if (!proxy.isEmpty())
            QCOMPARE(settings.httpInternetProxy().port(), quint16(3128));
    }

    void insecureVariant_data()
    {
        QTest::addColumn<QVariant>("port");
        QTest::addColumn<QString>("frontend");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("cacheAddress");
        QTest::addColumn<QString>("frontendUrl");

        const QString secure = QStringLiteral("https://front.example:443/spine/services/");
        const QString secureCache = QStringLiteral("https://front.example:443/CacheClient/");
        const QString secureFront = QStringLiteral("https://front.example:443");
        QTest::newRow("absent: secure kept") << QVariant() << secureFront << secure << secureCache << secureFront;
        QTest::newRow("8080") << QVariant(QStringLiteral("8080")) << secureFront << "http://front.example:8080/spine/services/"
                              << "http://front.example:8080/CacheClient/"
                              << "http://front.example:8080";
        QTest::newRow("65535, no frontend") << QVariant(QStringLiteral("65535")) << QString()
                                            << "http://front.example:65535/spine/services/"
                                            << "http://front.example:65535/CacheClient/" << QString();
        QTest::newRow("65536 refused") << QVariant(QStringLiteral("65536")) << secureFront << secure << secureCache
                                       << secureFront;
        QTest::newRow("-1 refused") << QVariant(QStringLiteral("-1")) << secureFront << secure << secureCache << secureFront;
        QTest::newRow("0 refused") << QVariant(QStringLiteral("0")) << secureFront << secure << secureCache << secureFront;
        QTest::newRow("x refused") << QVariant(QStringLiteral("x")) << secureFront << secure << secureCache << secureFront;
        QTest::newRow("empty refused") << QVariant(QString()) << secureFront << secure << secureCache << secureFront;
    }

    void insecureVariant()
    {
        QFETCH(QVariant, port);
        QFETCH(QString, frontend);
        OrvSDPConnectionSettings settings;
        settings.setAddress(QUrl(QStringLiteral("https://front.example/spine/services/")));
        settings.setCacheAddress(QUrl(QStringLiteral("https://front.example/CacheClient/")));
        if (!frontend.isEmpty())
            settings.setFrontendUrl(QUrl(frontend));
        settings.internetProxy = QUrl(QStringLiteral("http://proxy.example:3128"));

        const OrvSDPConnectionSettings insecure = Zu::insecureConnectionSettings(settings, port);
        QTEST(insecure.address.toString(), "address");
        QTEST(insecure.cacheAddress.toString(), "cacheAddress");
        QTEST(insecure.frontendUrl.toString(), "frontendUrl");
        QVERIFY(insecure.address.isValid() && insecure.cacheAddress.isValid());
        // Only the addresses carry over; the identity and the proxy do not.
        QVERIFY(!insecure.hasInternetProxy());
    }
};

QTEST_GUILESS_MAIN(tst_ConnectionSettingsRules)
#include "tst_connectionsettingsrules.moc"
