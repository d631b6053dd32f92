#include "network/orvnetworktester.h"

#include "core/orvtime.h"
#include "memoryregistry.h"
#include "orvlogcapture.h"
#include "orvtesthttpserver.h"
#include "sdpsimulator.h"
#include "testnetworkstb.h"

#include <QtCore/QElapsedTimer>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QTcpServer>
#include <QSignalSpy>
#include <QTest>

namespace {

// A minute of the tester lasts 1.2 s.
const int FastTime = 50;

// An address on loopback where nothing listens.
QUrl refusedUrl()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

} // namespace

class tst_OrvNetworkTester : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<TestNetworkStb> stb;
    std::unique_ptr<OrvTestHttpServer> server;
    std::unique_ptr<OrvNetworkTester> tester;

    void invoke(const char *slot) { QVERIFY(QMetaObject::invokeMethod(tester.get(), slot)); }
    // Brings a medium's state to previous (-1: never set) through the
    // tester's own inputs.
    void setPrevious(const QString &iface, int previous)
    {
        if (previous < 0)
            return;
        // Classified and present first, as the device's first poll does.
        tester->networkInfoChanged(iface, 2);
        if (previous == OrvNetworkTester::NetworkConnected) {
            const QString before = stb->defaultIface;
            stb->defaultIface = iface;
            invoke("onFinishedConfiguring");
            stb->defaultIface = before;
            return;
        }
        if (previous == OrvNetworkTester::NetworkDisabled)
            tester->networkInfoChanged(iface, 3);
    }

private Q_SLOTS:
    void init()
    {
        orv_setFastTimeMultiplyer(FastTime);
        registry.reset(new MemoryRegistry);
        stb.reset(new TestNetworkStb);
        stb->addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("192.168.1.10"),
                          QStringLiteral("255.255.255.0"), QStringLiteral("192.168.1.1"));
        stb->addInterface(QStringLiteral("wlan0"), OrvStb::MediaWireless, OrvStb::StateDown);
        server.reset(new OrvTestHttpServer);
        QVERIFY(server->listen());
        tester.reset(new OrvNetworkTester);
        tester->setFirstPingUrl(server->url(QStringLiteral("/probe1")));
        tester->setSecondPingUrl(server->url(QStringLiteral("/probe2")));
    }
    void cleanup()
    {
        tester.reset();
        server.reset();
        stb.reset();
        registry.reset();
        orv_setFastTimeMultiplyer(0);
    }

    void media_data()
    {
        QTest::addColumn<QString>("iface");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("expState");
        QTest::addColumn<bool>("expSignal");

        // Wired: only the carrier counts.
        QTest::newRow("wired, new, carrier") << "eth0" << -1 << 2 << 1 << true;
        QTest::newRow("wired, disabled, carrier") << "eth0" << 0 << 2 << 1 << true;
        QTest::newRow("wired, enabled, carrier") << "eth0" << 1 << 2 << 1 << false;
        QTest::newRow("wired, connected, carrier keeps it") << "eth0" << 2 << 2 << 2 << false;
        QTest::newRow("wired, connected, carrier lost") << "eth0" << 2 << 3 << 0 << true;
        QTest::newRow("wired, enabled, removed keeps it") << "eth0" << 1 << 1 << 1 << false;
        QTest::newRow("wired, new, added") << "eth0" << -1 << 0 << 0 << false;
        for (int event = 4; event <= 8; ++event)
            QTest::addRow("wired, connected, event %d", event) << "eth0" << 2 << event << 2 << false;
        // Wireless: added and carrier enable it, removed and carrier lost disable it.
        QTest::newRow("wireless, new, added") << "wlan0" << -1 << 0 << 1 << true;
        QTest::newRow("wireless, connected, added keeps it") << "wlan0" << 2 << 0 << 2 << false;
        QTest::newRow("wireless, disabled, carrier") << "wlan0" << 0 << 2 << 1 << true;
        QTest::newRow("wireless, connected, removed") << "wlan0" << 2 << 1 << 0 << true;
        QTest::newRow("wireless, enabled, carrier lost") << "wlan0" << 1 << 3 << 0 << true;
        QTest::newRow("wireless, enabled, down") << "wlan0" << 1 << 5 << 1 << false;
        // Never classified: nothing known, nothing changes.
        QTest::newRow("unclassified, carrier lost") << "eth9" << -1 << 3 << 0 << false;
    }
    void media()
    {
        QFETCH(QString, iface);
        QFETCH(int, previous);
        QFETCH(int, event);
        QFETCH(bool, expSignal);
        setPrevious(iface, previous);
        const int flushes = registry->flushes;
        QSignalSpy stateChanged(tester.get(), &OrvNetworkTester::networkStateChanged);
        QSignalSpy mediaChanged(tester.get(), &OrvNetworkTester::networkMediaChanged);

        tester->networkInfoChanged(iface, event);
        const OrvStb::NetworkInterfaceMedia medium = stb->networkInterfaceMedia(iface);
        if (medium != OrvStb::MediaUnknown)
            QTEST(int(tester->networkMediaState(medium)), "expState");
        QCOMPARE(stateChanged.size(), expSignal ? 1 : 0);
        QCOMPARE(mediaChanged.size(), expSignal ? 1 : 0);
        if (expSignal) {
            QCOMPARE(stateChanged.at(0), (QVariantList{iface, tester->networkMediaState(medium)}));
            QCOMPARE(mediaChanged.at(0), (QVariantList{int(medium), tester->networkMediaState(medium)}));
        }
        // Added and carrier store the device's medium, persistently.
        if (event == 0 || event == 2) {
            QCOMPARE(registry->persistent.value(QStringLiteral("interfaceType_%1").arg(iface)).toInt(), int(medium));
            QCOMPARE(registry->flushes, flushes + 1);
        }
    }

    void connectingOneMediumDemotesTheOther()
    {
        setPrevious(QStringLiteral("eth0"), 2);
        tester->networkInfoChanged(QStringLiteral("wlan0"), 0);
        QSignalSpy mediaChanged(tester.get(), &OrvNetworkTester::networkMediaChanged);
        setPrevious(QStringLiteral("wlan0"), 2);
        QCOMPARE(tester->networkMediaState(OrvStb::MediaWireless), OrvNetworkTester::NetworkConnected);
        QCOMPARE(tester->networkMediaState(OrvStb::MediaWired), OrvNetworkTester::NetworkEnabled);
        QCOMPARE(mediaChanged.size(), 1);
        QCOMPARE(mediaChanged.at(0), (QVariantList{int(OrvStb::MediaWireless), 2}));
        // The end of a configuration reports even an unchanged state.
        setPrevious(QStringLiteral("wlan0"), 2);
        QCOMPARE(mediaChanged.size(), 2);
        QVERIFY(tester->isWiredOrWirelessConnected());
        QVERIFY(tester->isEnabledInterface(QStringLiteral("eth0")));
        QVERIFY(!tester->isEnabledInterface(QStringLiteral("eth9")));
    }

    void losingTheDefaultInterface()
    {
        setPrevious(QStringLiteral("eth0"), 2);
        tester->setInternetState(OrvNetworkTester::InternetAvailable);
        QSignalSpy changed(tester.get(), &OrvNetworkTester::internetStateChanged);
        QSignalSpy updated(tester.get(), &OrvNetworkTester::internetStateUpdated);
        tester->networkInfoChanged(QStringLiteral("eth0"), 3);
        tester->networkInfoChanged(QStringLiteral("eth0"), 3);
        QCOMPARE(tester->internetState(), OrvNetworkTester::InternetNotAvailable);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0), (QVariantList{0, 1}));
        QCOMPARE(updated.size(), 2);
        // Another interface going away leaves the internet state alone.
        tester->setInternetState(OrvNetworkTester::InternetAvailable);
        tester->networkInfoChanged(QStringLiteral("wlan0"), 0);
        tester->networkInfoChanged(QStringLiteral("wlan0"), 1);
        QCOMPARE(tester->internetState(), OrvNetworkTester::InternetAvailable);
    }

    void initialStates_data()
    {
        QTest::addColumn<bool>("carrier");
        QTest::addColumn<QString>("defaultIface");
        QTest::addColumn<int>("expWired");
        QTest::addColumn<int>("expWireless");
        QTest::newRow("wired up and default") << true << "eth0" << 2 << 1;
        QTest::newRow("wired without carrier") << false << "eth0" << 0 << 1;
        QTest::newRow("wireless default but down") << true << "wlan0" << 1 << 1;
    }
    void initialStates()
    {
        QFETCH(bool, carrier);
        QFETCH(QString, defaultIface);
        stb->interfaces[QStringLiteral("eth0")].carrier = carrier;
        stb->defaultIface = defaultIface;
        registry->persistent.insert(QStringLiteral("interfaceType_wlan0"), int(OrvStb::MediaWireless));
        tester->setInitialNetworkStates();
        QTEST(int(tester->networkMediaState(OrvStb::MediaWired)), "expWired");
        QTEST(int(tester->networkMediaState(OrvStb::MediaWireless)), "expWireless");
        // Only interfaces without a stored medium get one.
        QCOMPARE(tester->interfaceType(QStringLiteral("eth0")), int(OrvStb::MediaWired));
        QCOMPARE(registry->flushes, 1);
    }

    void pingCycle_data()
    {
        QTest::addColumn<QString>("serverBody"); // empty: no server address
        QTest::addColumn<QString>("checkword");
        QTest::addColumn<QString>("probe1"); // "200", "404" or "refused"
        QTest::addColumn<QString>("probe2");
        QTest::addColumn<bool>("probesAllowed");
        QTest::addColumn<int>("expResults");
        QTest::addColumn<int>("expInternet");
        QTest::addColumn<int>("expServer");
        QTest::addColumn<int>("expRequests");

        QTest::newRow("probes answer") << ""
                                       << ""
                                       << "200"
                                       << "200" << true << 2 << 1 << 1 << 2;
        QTest::newRow("404 counts as an answer") << ""
                                                 << ""
                                                 << "404"
                                                 << "refused" << true << 2 << 1 << 1 << 1;
        QTest::newRow("probes refused") << ""
                                        << ""
                                        << "refused"
                                        << "refused" << true << 2 << 0 << -1 << 0;
        QTest::newRow("probes not allowed") << ""
                                            << ""
                                            << "200"
                                            << "200" << false << 0 << -1 << -1 << 0;
        QTest::newRow("server checkword matches") << "ORVOK server 1"
                                                  << "ORVOK"
                                                  << "200"
                                                  << "200" << true << 1 << 1 << 1 << 1;
        QTest::newRow("server checkword differs in case") << "orvok server 1"
                                                          << "OrvOk"
                                                          << "200"
                                                          << "200" << true << 1 << 1 << 1 << 1;
        QTest::newRow("server checkword differs, probes answer") << "NOPE"
                                                                 << "ORVOK"
                                                                 << "200"
                                                                 << "refused" << true << 2 << 1 << 0 << 2;
        QTest::newRow("server checkword differs, no probes") << "NOPE"
                                                             << "ORVOK"
                                                             << "200"
                                                             << "200" << false << 1 << 0 << 0 << 1;
        QTest::newRow("server without checkword") << "anything"
                                                  << ""
                                                  << "200"
                                                  << "200" << true << 1 << 1 << 1 << 1;
    }
    void pingCycle()
    {
        QFETCH(QString, serverBody);
        QFETCH(QString, checkword);
        QFETCH(QString, probe1);
        QFETCH(QString, probe2);
        QFETCH(bool, probesAllowed);
        QFETCH(int, expResults);
        const auto probeUrl = [this](const QString &kind, const QString &path) {
            if (kind == QLatin1String("refused"))
                return refusedUrl();
            server->setReply(path, "probe", kind.toInt());
            return server->url(path);
        };
        tester->setFirstPingUrl(probeUrl(probe1, QStringLiteral("/probe1")));
        tester->setSecondPingUrl(probeUrl(probe2, QStringLiteral("/probe2")));
        tester->setAllowedPingInternetServices(probesAllowed);
        tester->setServerCheckword(checkword);
        if (!serverBody.isEmpty()) {
            server->setReply(QStringLiteral("/check"), serverBody.toLatin1());
            tester->checkServerAvailability(server->url(QStringLiteral("/check")).toString());
        }
        QSignalSpy updated(tester.get(), &OrvNetworkTester::internetStateUpdated);

        const bool sent = tester->ping();
        QCOMPARE(sent, !serverBody.isEmpty() || probesAllowed);
        QTRY_COMPARE(int(updated.size()), expResults);
        QTEST(int(tester->internetState()), "expInternet");
        QTEST(int(tester->checkingServerState()), "expServer");
        QTEST(server->requestCount(), "expRequests");
        for (const OrvTestHttpServer::Request &request : server->requests()) {
            bool ranged = false;
            for (const auto &header : request.headers)
                ranged |= header.first.toLower() == "range" && header.second == "bytes=0-100";
            QVERIFY2(ranged, qPrintable(request.path));
        }
    }

    void pingWithoutUsableNetwork()
    {
        stb->status = 3;
        tester->checkServerAvailability(server->url(QStringLiteral("/check")).toString());
        OrvLogCapture capture;
        QVERIFY(!tester->ping());
        QCOMPARE(tester->internetState(), OrvNetworkTester::InternetNotAvailable);
        QCOMPARE(tester->checkingServerState(), OrvNetworkTester::InternetNotAvailable);
        QVERIFY(capture.contains(QStringLiteral("network connection failed")));
        QCOMPARE(server->requestCount(), 0);
    }

    void nothingIsSentWhileConfiguring()
    {
        OrvNetworkTester::HostLookup none;
        Q_UNUSED(none);
        server->setReply(QStringLiteral("/probe1"),
                         OrvTestHttpServer::Reply{200, "OK", {}, "x", "text/plain", 0, OrvTestHttpServer::Hold});
        server->setReply(QStringLiteral("/probe2"),
                         OrvTestHttpServer::Reply{200, "OK", {}, "x", "text/plain", 0, OrvTestHttpServer::Hold});
        QVERIFY(tester->ping());
        QTRY_COMPARE(server->requestCount(), 2);
        const QList<QNetworkReply *> pending = tester->findChildren<QNetworkReply *>();
        QCOMPARE(pending.size(), 2);
        QSignalSpy updated(tester.get(), &OrvNetworkTester::internetStateUpdated);
        QSignalSpy speed(tester.get(), &OrvNetworkTester::checkSpeedFinished);

        invoke("onStartedConfiguring");
        // A ping cancelled by the reconfiguration has no result.
        for (QNetworkReply *reply : pending)
            reply->abort();
        QVERIFY(!tester->ping());
        tester->setUrl(server->url(QStringLiteral("/speed")));
        tester->checkSpeed(1, 1);
        QCOMPARE(server->requestCount(), 2);
        QCOMPARE(updated.size(), 0);
        QCOMPARE(speed.size(), 0);

        // Afterwards a fresh manager pings again.
        server->setReply(QStringLiteral("/probe1"), "probe");
        server->setReply(QStringLiteral("/probe2"), "probe");
        invoke("onFinishedConfiguring");
        QVERIFY(tester->ping());
        QTRY_COMPARE(updated.size(), 2);
        QCOMPARE(tester->internetState(), OrvNetworkTester::InternetAvailable);
    }

    void forcePingOncePerGuard()
    {
        server->setReply(QStringLiteral("/probe1"), "probe");
        server->setReply(QStringLiteral("/probe2"), "probe");
        QVERIFY(tester->forcePing());
        QVERIFY(!tester->forcePing());
        QTRY_COMPARE(server->requestCount(), 2);
        // Once the guard has run out the next force pings again.
        bool pinged = false;
        QTRY_VERIFY_WITH_TIMEOUT(pinged = pinged || tester->forcePing(), 10000);
        QTRY_COMPARE(server->requestCount(), 4);
    }

    void periodicPingResumesAfterConfiguring()
    {
        server->setReply(QStringLiteral("/probe1"), "probe");
        server->setReply(QStringLiteral("/probe2"), "probe");
        tester->ping(1000);
        QTRY_VERIFY(server->requestCount() >= 4);
        invoke("onStartedConfiguring");
        const int during = server->requestCount();
        invoke("onFinishedConfiguring");
        QTRY_VERIFY(server->requestCount() >= during + 4);
    }

    void speedOfAServedBody()
    {
        // A real second: the figure is compared with what the server sent.
        orv_setFastTimeMultiplyer(0);
        const QByteArray body(256 * 1024, 'x');
        server->setReply(QStringLiteral("/speed"),
                         OrvTestHttpServer::Reply{200, "OK", {}, body, "text/plain", 0, OrvTestHttpServer::Answer});
        tester->setUrl(server->url(QStringLiteral("/speed")));
        QSignalSpy finished(tester.get(), &OrvNetworkTester::checkSpeedFinished);
        QElapsedTimer clock;
        clock.start();
        tester->checkSpeed(1, 1);
        QVERIFY(finished.wait(20000));
        const qint64 outer = clock.elapsed();
        const int speed = finished.at(0).at(0).toInt();
        const qint64 served = qint64(server->requestCount()) * body.size();
        // The download ran at least one second and at most as long as the call.
        QVERIFY2(speed <= served / 1024, qPrintable(QString::number(speed)));
        QVERIFY2(speed >= served * 1000 / (outer * 1024) - 1, qPrintable(QString::number(speed)));
        QVERIFY(speed > 0);
        QCOMPARE(tester->lastErrorCode(), 0);
    }

    void speedRefusedAtOnce_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("checkword");
        QTest::newRow("duration 0") << 0 << 1 << "";
        QTest::newRow("count 0") << 1 << 0 << "";
        QTest::newRow("checkword without internet") << 1 << 1 << "ORVOK";
    }
    void speedRefusedAtOnce()
    {
        QFETCH(int, duration);
        QFETCH(int, count);
        QFETCH(QString, checkword);
        tester->setServerCheckword(checkword);
        tester->setUrl(server->url(QStringLiteral("/speed")));
        QSignalSpy finished(tester.get(), &OrvNetworkTester::checkSpeedFinished);
        tester->checkSpeed(duration, count);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), -1);
        QCOMPARE(server->requestCount(), 0);
    }

    void speedChecksTheCheckword_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("matches") << QByteArray("ORVOK").append(4096, 'x') << true;
        QTest::newRow("differs in case") << QByteArray("orvok").append(4096, 'x') << true;
        QTest::newRow("differs") << QByteArray("WRONG").append(4096, 'x') << false;
        QTest::newRow("shorter than the checkword") << QByteArray("ORV") << false;
        QTest::newRow("zero byte inside") << QByteArray("OR\0VOK", 6).append(4096, 'x') << false;
    }
    void speedChecksTheCheckword()
    {
        // Real seconds: under load a fast-time second may end before the first answer.
        orv_setFastTimeMultiplyer(0);
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        server->setReply(QStringLiteral("/speed"),
                         OrvTestHttpServer::Reply{200, "OK", {}, body, "text/plain", 0, OrvTestHttpServer::Answer});
        tester->setServerCheckword(QStringLiteral("ORVOK"));
        tester->setInternetState(OrvNetworkTester::InternetAvailable);
        tester->setUrl(server->url(QStringLiteral("/speed")));
        QSignalSpy finished(tester.get(), &OrvNetworkTester::checkSpeedFinished);
        tester->checkSpeed(1, 1);
        QVERIFY(finished.wait(20000));
        const int speed = finished.at(0).at(0).toInt();
        QVERIFY2(accepted ? speed >= 0 : speed == -1, qPrintable(QString::number(speed)));
    }

    void stalledSpeedDownloadEndsByTheSpeedTimer()
    {
        SdpSimulator stalling;
        QVERIFY(stalling.listen());
        stalling.setFault(QStringLiteral("stall"), SdpSimulator::Stall);
        tester->setUrl(stalling.address().resolved(QUrl(QStringLiteral("ncdxml/stall"))));
        QSignalSpy finished(tester.get(), &OrvNetworkTester::checkSpeedFinished);
        tester->checkSpeed(1, 1);
        // 11 s of speed timer, under fast time.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        QCOMPARE(tester->lastErrorCode(), 0);
    }

    void refusedSpeedDownload()
    {
        tester->setUrl(refusedUrl());
        QSignalSpy finished(tester.get(), &OrvNetworkTester::checkSpeedFinished);
        tester->checkSpeed(1, 1);
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toInt(), -1);
        QCOMPARE(tester->lastErrorCode(), int(QNetworkReply::ConnectionRefusedError));
    }

    void speedFollowsARedirect()
    {
        // Real seconds: under load a fast-time second may end before the first answer.
        orv_setFastTimeMultiplyer(0);
        OrvTestHttpServer::Reply moved{302, "Found", {{"Location", "/moved"}}, "", "text/plain", 0, OrvTestHttpServer::Answer};
        server->setReply(QStringLiteral("/speed"), moved);
        server->setReply(
            QStringLiteral("/moved"),
            OrvTestHttpServer::Reply{200, "OK", {}, QByteArray(65536, 'y'), "text/plain", 0, OrvTestHttpServer::Answer});
        tester->setUrl(server->url(QStringLiteral("/speed")));
        QSignalSpy finished(tester.get(), &OrvNetworkTester::checkSpeedFinished);
        tester->checkSpeed(1, 1);
        QVERIFY(finished.wait(20000));
        QVERIFY(finished.at(0).at(0).toInt() > 0);
        const QStringList paths = server->requestedPaths();
        QCOMPARE(paths.count(QStringLiteral("/speed")), 1);
        QVERIFY(paths.count(QStringLiteral("/moved")) >= 1);
    }

    void resolveLocalhost()
    {
        bool ok = false;
        const QString address = tester->resolveHost(QStringLiteral("localhost"), ok);
        QVERIFY(ok);
        QVERIFY2(QHostAddress(address).isLoopback(), qPrintable(address));
    }

    void resolveWithInjectedAnswers_data()
    {
        QTest::addColumn<int>("error"); // -1: never answers
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("expOk");
        QTest::addColumn<QString>("expText");
        QTest::newRow("answered later") << int(QHostInfo::NoError) << "10.0.0.7" << true << "10.0.0.7";
        QTest::newRow("unknown name") << int(QHostInfo::HostNotFound) << "" << false << "Host not found";
        QTest::newRow("no address") << int(QHostInfo::NoError) << "" << false << "DNS operation is invalid";
        QTest::newRow("never answers") << -1 << "" << false << "DNS lookup was timed out";
    }
    // The wait limit is the injected deadline's: it runs out as soon as the
    // loop runs, after an answer queued before it, so the answer wins and
    // only a lookup that never answers times out.
    void resolveWithInjectedAnswers()
    {
        QFETCH(int, error);
        QFETCH(QString, address);
        std::function<void(const QHostInfo &)> pending;
        tester->setHostLookup([&](const QString &host, QObject *context, std::function<void(const QHostInfo &)> done) {
            QCOMPARE(host, QStringLiteral("tv.example"));
            if (error < 0) {
                pending = done;
                return;
            }
            QHostInfo info;
            info.setError(QHostInfo::HostInfoError(error));
            if (error != QHostInfo::NoError)
                info.setErrorString(QStringLiteral("Host not found"));
            if (!address.isEmpty())
                info.setAddresses({QHostAddress(address)});
            QMetaObject::invokeMethod(
                context, [done, info] { done(info); }, Qt::QueuedConnection);
        });
        QList<int> limits;
        std::function<void()> expire;
        tester->setLookupDeadline([&](int ms, QObject *context, std::function<void()> expired) {
            limits << ms;
            expire = expired;
            QMetaObject::invokeMethod(context, expired, Qt::QueuedConnection);
        });
        bool ok = true;
        QTEST(tester->resolveHost(QStringLiteral("tv.example"), ok), "expText");
        QTEST(ok, "expOk");
        // 45 s of application time.
        QCOMPARE(limits, QList<int>{45000});
        // Expiring after the call has returned changes nothing.
        expire();
        if (pending) {
            // A late answer is still taken in, but ends no later call early.
            QHostInfo late;
            late.setAddresses({QHostAddress(QStringLiteral("10.0.0.9"))});
            pending(late);
        }
        tester->setLookupDeadline({});
    }
};

QTEST_GUILESS_MAIN(tst_OrvNetworkTester)
#include "tst_orvnetworktester.moc"
