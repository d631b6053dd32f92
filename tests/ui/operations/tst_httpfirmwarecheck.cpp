#include "operations/firmwarecheckhost.h"
#include "operations/httpfirmwarecheck.h"

#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "network/firmware/intervalcheckeranddownloader.h"
#include "network/firmware/sourceinfo.h"
#include "network/firmware/stbconfiguration.h"
#include "network/orvnetworktester.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"
#include "firmwareteststb.h"
#include "sdptestca.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QHostInfo>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using Zu::HttpFirmwareCheck;
using Zu::HttpFirmwareCheckFSM;
using namespace Orv::Firmware;

namespace {

// Records what the check asks of the program; nothing reboots.
class RecordingFirmwareCheckHost : public Zu::FirmwareCheckHost
{
public:
    void showText(const QString &dialogId, const OrvNotificationPtr &notification) override
    {
        dialogIds << dialogId;
        texts << notification->text();
        last = notification;
    }
    void removeText(const QString &dialogId) override { removed << dialogId; }
    void openNetworkSettings() override { events << QStringLiteral("open"); }
    void closeNetworkSettings() override { events << QStringLiteral("close"); }
    void enterBusyState() override
    {
        ++busy;
        ++busyEntered;
    }
    void leaveBusyState() override { --busy; }
    void restartApplication() override { ++restarts; }
    void rebootStb() override { ++reboots; }
    OrvNetworkTester *networkTester() const override { return tester; }
    void lookupHost(const QString &host, QObject *context, const std::function<void(const QHostInfo &)> &done) override
    {
        lookups << host;
        if (!failLookup) {
            FirmwareCheckHost::lookupHost(host, context, done);
            return;
        }
        QTimer::singleShot(0, context, [done] {
            QHostInfo info;
            info.setError(QHostInfo::HostNotFound);
            done(info);
        });
    }

    QStringList dialogIds;
    QStringList texts;
    QStringList removed;
    QStringList events;
    QStringList lookups;
    OrvNotificationPtr last;
    int busy = 0;
    int busyEntered = 0;
    int restarts = 0;
    int reboots = 0;
    bool failLookup = false;
    OrvNetworkTester *tester = nullptr;
};

TestSigningKey &checkSigningKey()
{
    static TestSigningKey key;
    return key;
}

QByteArray newerImage(const TestSigningKey &key)
{
    FirmwareImageSpec spec = firmwareSpecWithBlocks(3, 10000);
    spec.vendor = "Velmora";
    spec.major = 2;
    spec.minor = 1;
    return key.signImage(buildFirmwareImage(spec));
}

} // namespace

class tst_HttpFirmwareCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void runFromInitialDoesNothing();
    void probe_data();
    void probe();
    void firmware_data();
    void firmware();
    void networkComesUp_data();
    void networkComesUp();

private:
    // A check with short delays whose sources are the test server.
    std::unique_ptr<HttpFirmwareCheck> makeCheck();
    // openssl s_server on 127.0.0.1 with the test authority's server identity.
    quint16 startTlsPeer();

    FirmwareTestStb *m_stb = nullptr;
    SdpTestCa m_ca;
    RecordingFirmwareCheckHost *m_host = nullptr;
    FirmwareTestServer *m_server = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_peer;
};

void tst_HttpFirmwareCheck::initTestCase()
{
    m_stb = new FirmwareTestStb(this);
    m_stb->firmware = QStringLiteral("2.0.0");
    StbConfiguration::setDhcpInfoPathTemplate(QStringLiteral("/nonexistent/dhcp_%1.info"));
    StbConfiguration::setBrandingFilePath(QStringLiteral("/nonexistent/branding.conf"));
    StbConfiguration::setDefaultFirmwareHost(QStringLiteral("127.0.0.1"), 1);
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    QVERIFY2(m_ca.generate(), qPrintable(m_ca.errorString()));
    // The device trusts the test authority as it trusts its own bundle.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({m_ca.caCertificate()});
    QSslConfiguration::setDefaultConfiguration(configuration);
    OrvConfig::instance()->insert(QStringLiteral("FirmwareCheck"), QStringLiteral("probeHost"), QStringLiteral("127.0.0.1"));
}

void tst_HttpFirmwareCheck::init()
{
    m_host = new RecordingFirmwareCheckHost;
    m_server = new FirmwareTestServer(this);
    QVERIFY(m_server->start());
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_HttpFirmwareCheck::cleanup()
{
    if (m_peer) {
        m_peer->kill();
        m_peer->waitForFinished(5000);
        m_peer.reset();
    }
    delete m_server;
    m_server = nullptr;
    delete m_host;
    m_host = nullptr;
    OrvConfig::instance()->insert(QStringLiteral("FirmwareCheck"), QStringLiteral("probePort"), QVariant());
}

std::unique_ptr<HttpFirmwareCheck> tst_HttpFirmwareCheck::makeCheck()
{
    auto check = std::make_unique<HttpFirmwareCheck>(m_host, nullptr);
    check->setProbeTimeouts(5000, 10);
    check->machine()->setNotificationTimeout(10);
    check->setDownloadDirPath(m_dir->path());
    IntervalCheckerAndDownloader *checker = check->firmwareChecker();
    checker->setSourcesList({{m_server->url(QStringLiteral("/firmware.bin")), SourceInfo::Origin_Branding}});
    checker->setPublicKey(checkSigningKey().publicKeyPem());
    checker->setCheckInterval(20);
    return check;
}

quint16 tst_HttpFirmwareCheck::startTlsPeer()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    m_peer = std::make_unique<QProcess>();
    m_peer->setProcessChannelMode(QProcess::MergedChannels);
    m_peer->start(QStringLiteral("openssl"),
                  {QStringLiteral("s_server"), QStringLiteral("-accept"), QStringLiteral("127.0.0.1:%1").arg(port),
                   QStringLiteral("-cert"), m_ca.path(QStringLiteral("server.pem")), QStringLiteral("-key"),
                   m_ca.path(QStringLiteral("server.key")), QStringLiteral("-naccept"), QStringLiteral("1")});
    if (!m_peer->waitForStarted(10000))
        return 0;
    QByteArray output;
    const bool ready = QTest::qWaitFor(
        [&] {
            output += m_peer->readAll();
            return output.contains("ACCEPT") || m_peer->state() == QProcess::NotRunning;
        },
        20000);
    return ready && output.contains("ACCEPT") ? port : 0;
}

void tst_HttpFirmwareCheck::runFromInitialDoesNothing()
{
    auto check = makeCheck();
    QSignalSpy notFound(check.get(), &HttpFirmwareCheck::newFirmwareNotFound);
    check->run();
    QCOMPARE(check->machine()->currentState(), int(HttpFirmwareCheckFSM::Initial));
    QCOMPARE(check->probeHost(), QStringLiteral("127.0.0.1"));
    QCOMPARE(check->probePort(), 443);
    QVERIFY(m_host->texts.isEmpty());
    QVERIFY(notFound.isEmpty());
}

void tst_HttpFirmwareCheck::probe_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<bool>("internet");
    QTest::newRow("tls peer of the trusted authority") << "tls" << true;
    QTest::newRow("tls peer, unknown authority") << "untrusted" << false;
    QTest::newRow("closed port") << "closed" << false;
    QTest::newRow("silent peer") << "silent" << false;
}

// The probe: a verified handshake goes on to the firmware check (two
// "none" answers then end it); anything else ends at once, silently.
void tst_HttpFirmwareCheck::probe()
{
    QFETCH(QString, peer);
    QFETCH(bool, internet);

    QTcpServer silent;
    quint16 port = 0;
    if (peer == QLatin1String("tls") || peer == QLatin1String("untrusted")) {
        port = startTlsPeer();
        QVERIFY2(port, "openssl s_server did not start");
    } else if (peer == QLatin1String("silent")) {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        port = silent.serverPort();
    } else {
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        port = silent.serverPort();
        silent.close();
    }
    if (peer == QLatin1String("untrusted")) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates({m_ca.otherCaCertificate()});
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    OrvConfig::instance()->insert(QStringLiteral("FirmwareCheck"), QStringLiteral("probePort"), QString::number(port));
    m_server->setBody(QStringLiteral("/firmware.bin"), QByteArray()); // no image offered

    auto check = makeCheck();
    QCOMPARE(check->probePort(), int(port));
    if (peer == QLatin1String("silent"))
        check->setProbeTimeouts(50, 10);
    QSignalSpy notFound(check.get(), &HttpFirmwareCheck::newFirmwareNotFound);
    QSignalSpy checked(check->firmwareChecker(), &IntervalCheckerAndDownloader::checked);
    check->setNetworkConnected(true);
    check->run();
    QTRY_COMPARE_WITH_TIMEOUT(notFound.size(), 1, 20000);
    QCOMPARE(check->machine()->currentState(), int(HttpFirmwareCheckFSM::Finished));
    QCOMPARE(m_host->removed, QStringList{HttpFirmwareCheck::DialogID});
    QCOMPARE(m_host->reboots, 0);
    QCOMPARE(m_host->restarts, 0);
    if (internet) {
        QCOMPARE(m_host->texts, (QStringList{QStringLiteral("CHECK_FOR_NEW_FIRMWARE"), QStringLiteral("NO_NEW_FIRMWARE")}));
        QCOMPARE(m_host->dialogIds, QStringList(2, HttpFirmwareCheck::DialogID));
        QCOMPARE(m_host->last->priority(), OrvNotification::Highest);
        QVERIFY(!m_host->last->needDefaultConfirmButton());
        QCOMPARE(m_host->last->textAlignment(), Qt::AlignHCenter | Qt::AlignTop);
        // The first "none" is not final: the second answer ends the check.
        QCOMPARE(checked.size(), 2);
        QVERIFY(!check->firmwareChecker()->isActive());
        QCOMPARE(m_host->busyEntered, 1);
    } else {
        QVERIFY(m_host->texts.isEmpty());
        QCOMPARE(checked.size(), 0);
        QCOMPARE(m_host->busyEntered, 0);
    }
    QCOMPARE(m_host->busy, 0);
    if (peer == QLatin1String("untrusted")) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates({m_ca.caCertificate()});
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
}

void tst_HttpFirmwareCheck::firmware_data()
{
    QTest::addColumn<bool>("signedByUs");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<int>("reboots");
    QTest::newRow("success: one reboot") << true << 1 << 1;
    QTest::newRow("three failed downloads") << false << 3 << 0;
}

// With a newer image on offer: downloads, then a reboot only for an image
// that verified and waits with its flag; three failures give up.
void tst_HttpFirmwareCheck::firmware()
{
    QFETCH(bool, signedByUs);
    QFETCH(int, downloads);
    QFETCH(int, reboots);

    TestSigningKey foreign;
    m_server->setBody(QStringLiteral("/firmware.bin"), newerImage(signedByUs ? checkSigningKey() : foreign));
    auto check = makeCheck();
    QSignalSpy notFound(check.get(), &HttpFirmwareCheck::newFirmwareNotFound);
    QSignalSpy started(check->firmwareChecker(), &IntervalCheckerAndDownloader::downloadStarted);
    QSignalSpy commands(check->machine(), &HttpFirmwareCheckFSM::command);
    // Straight into the firmware check: the network came up and resolves.
    check->machine()->setNetworkConnected(false);
    check->run();
    check->onNetworkMediaChanged(2, 2);
    QTRY_COMPARE_WITH_TIMEOUT(check->machine()->currentState(), int(HttpFirmwareCheckFSM::Finished), 30000);
    QCOMPARE(started.size(), downloads);
    QCOMPARE(m_host->reboots, reboots);
    QCOMPARE(m_host->busy, 0);
    QCOMPARE(m_host->busyEntered, 2); // checking, then loading (once, however many attempts)
    QCOMPARE(m_host->lookups, QStringList{QStringLiteral("127.0.0.1")});
    QCOMPARE(m_host->events, (QStringList{QStringLiteral("open"), QStringLiteral("close")}));
    const QString image = QDir(m_dir->path()).filePath(QStringLiteral("firmware.bin"));
    if (reboots) {
        QCOMPARE(m_host->texts, (QStringList{QStringLiteral("CHECK_FOR_NEW_FIRMWARE"), QStringLiteral("LOADING_NEW_FIRMWARE"),
                                             QStringLiteral("FIRMWARE_LOADED_SUCCESSFULLY_REBOOT")}));
        QVERIFY(notFound.isEmpty());
        QVERIFY(QFile::exists(image));
        QVERIFY(QFile::exists(image + QStringLiteral(".config")));
        QCOMPARE(commands.last().first().toInt(), int(HttpFirmwareCheckFSM::Reboot));
    } else {
        QCOMPARE(m_host->texts, (QStringList{QStringLiteral("CHECK_FOR_NEW_FIRMWARE"), QStringLiteral("LOADING_NEW_FIRMWARE"),
                                             QStringLiteral("FIRMWARE_LOADING_ERROR")}));
        QCOMPARE(notFound.size(), 1);
        QCOMPARE(check->machine()->attemptsLeft(), 0);
        QVERIFY(!QFile::exists(image));
    }
}

void tst_HttpFirmwareCheck::networkComesUp_data()
{
    QTest::addColumn<bool>("lookupFails");
    QTest::newRow("lookup fails: restart") << true;
    QTest::newRow("lookup answers: firmware check") << false;
}

// No network at the start: the settings module opens and the check waits
// for a wired or wireless medium; then the host lookup decides.
void tst_HttpFirmwareCheck::networkComesUp()
{
    QFETCH(bool, lookupFails);
    OrvNetworkTester tester;
    m_host->tester = &tester;
    m_host->failLookup = lookupFails;
    m_server->setBody(QStringLiteral("/firmware.bin"), QByteArray());
    auto check = makeCheck();
    check->setAutoDeleteOnFinish(true);
    QPointer<HttpFirmwareCheck> alive(check.get());
    QSignalSpy notFound(check.get(), &HttpFirmwareCheck::newFirmwareNotFound);
    check->setNetworkConnected(false);
    check->run();
    QCOMPARE(check->machine()->currentState(), int(HttpFirmwareCheckFSM::NetworkWizard));
    QCOMPARE(m_host->events, QStringList{QStringLiteral("open")});

    // Other media and other events change nothing.
    Q_EMIT tester.networkMediaChanged(1, 2);
    Q_EMIT tester.networkMediaChanged(4, 1);
    Q_EMIT tester.networkMediaChanged(2, 3);
    QCOMPARE(check->machine()->currentState(), int(HttpFirmwareCheckFSM::NetworkWizard));
    Q_EMIT tester.networkMediaChanged(4, 2);
    QCOMPARE(check->machine()->currentState(), int(HttpFirmwareCheckFSM::WaitingForDns));
    QCOMPARE(m_host->events, (QStringList{QStringLiteral("open"), QStringLiteral("close")}));
    QVERIFY(m_host->lookups.isEmpty()); // only after the delay

    HttpFirmwareCheck *raw = check.release(); // deletes itself when finished
    QTRY_VERIFY_WITH_TIMEOUT(!alive, 20000);
    QCOMPARE(m_host->lookups, QStringList{QStringLiteral("127.0.0.1")});
    if (lookupFails) {
        QCOMPARE(m_host->texts, QStringList{QStringLiteral("RESTART_TO_REFRESH_DNS")});
        QCOMPARE(m_host->restarts, 1);
        QVERIFY(notFound.isEmpty());
    } else {
        QCOMPARE(m_host->texts, (QStringList{QStringLiteral("CHECK_FOR_NEW_FIRMWARE"), QStringLiteral("NO_NEW_FIRMWARE")}));
        QCOMPARE(m_host->restarts, 0);
        QCOMPARE(notFound.size(), 1);
    }
    Q_UNUSED(raw);
    // A medium after the end reaches nothing.
    Q_EMIT tester.networkMediaChanged(4, 2);
    QCOMPARE(m_host->reboots, 0);
}

QTEST_GUILESS_MAIN(tst_HttpFirmwareCheck)
#include "tst_httpfirmwarecheck.moc"
