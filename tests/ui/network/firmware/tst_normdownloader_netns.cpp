// The NORM receiver on real multicast sockets. Before the Qt application
// exists the program moves into a network namespace of its own, brings lo up
// with multicast and routes 224.0.0.0/4 to it, so no packet reaches a group
// of the host. Without the right to do so (not root) every test skips.

#include "netnamespace.h"
#include "network/firmware/normdownloader.h"
#include "network/firmware/simplechecker.h"

#include "firmwareimagebuilder.h"
#include "firmwaretestserver.h"

#include "firmwareteststb.h"
#include "normpacketbuilder.h"

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkInterface>
#include <QtNetwork/QUdpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Orv::Firmware;

Q_DECLARE_METATYPE(Orv::Firmware::AbstractDownloader::DownloadError)
Q_DECLARE_METATYPE(Orv::Firmware::Version)

namespace {

QString g_unavailable; // why the namespace could not be set up

QString setUpNamespace()
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root for a network namespace");
    if (::unshare(CLONE_NEWNET) != 0)
        return QStringLiteral("unshare: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return NetNamespace::multicastOnLoopback();
}

} // namespace

class tst_NormDownloaderNetns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void announcements_data();
    void announcements();
    void unicastHostRefused();
    void httpBeatsNormAtEqualVersion();

private:
    void send(const QHostAddress &group, quint16 port, const QByteArray &datagram);
    FirmwareTestStb *m_stb = nullptr;
};

void tst_NormDownloaderNetns::initTestCase()
{
    if (!g_unavailable.isEmpty())
        QSKIP(qPrintable(g_unavailable));
    m_stb = new FirmwareTestStb(this);
}

void tst_NormDownloaderNetns::send(const QHostAddress &group, quint16 port, const QByteArray &datagram)
{
    QUdpSocket sender;
    QVERIFY(sender.bind(QHostAddress(QHostAddress::AnyIPv4), 0));
    sender.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    sender.setMulticastInterface(QNetworkInterface::interfaceFromName(QStringLiteral("lo")));
    QCOMPARE(sender.writeDatagram(datagram, group, port), qint64(datagram.size()));
}

void tst_NormDownloaderNetns::announcements_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QList<QByteArray>>("datagrams");
    QTest::addColumn<AbstractDownloader::DownloadError>("error"); // NoError: image info expected
    QTest::addColumn<Version>("version");
    QTest::addColumn<bool>("forced");

    const QByteArray match = normAnnouncement("Velmora", "orv-b200", 2, 1, 1035);
    QTest::newRow("default port 9999") << QUrl("norm://239.1.2.3") << QList<QByteArray>{match}
                                       << AbstractDownloader::DownloadError_NoError << Version(2, 1, 1035) << false;
    QTest::newRow("names first, version later")
        << QUrl("norm://239.1.2.4:5000")
        << QList<QByteArray>{normDataPacket(129, normTextExtension(4, "Velmora") + normTextExtension(5, "orv-b200")),
                             normDataPacket(0, normVersionExtensions(3, 0, 1))}
        << AbstractDownloader::DownloadError_NoError << Version(3, 0, 1) << false;
    QTest::newRow("forced") << QUrl("norm://239.1.2.5:5001")
                            << QList<QByteArray>{normAnnouncement("Velmora", "orv-b200", 1, 0, 0, true)}
                            << AbstractDownloader::DownloadError_NoError << Version(1, 0, 0) << true;
    QTest::newRow("other device") << QUrl("norm://239.1.2.6:5002")
                                  << QList<QByteArray>{normAnnouncement("Velmora", "orv-a100", 2, 1, 1035)}
                                  << AbstractDownloader::DownloadError_Mismatch << Version() << false;
    QTest::newRow("11 bytes") << QUrl("norm://239.1.2.7:5003") << QList<QByteArray>{match.left(11)}
                              << AbstractDownloader::DownloadError_InvalidFormat << Version() << false;
    QByteArray versionTwo = match;
    versionTwo[0] = char(0x22);
    QTest::newRow("version 2") << QUrl("norm://239.1.2.8:5004") << QList<QByteArray>{versionTwo}
                               << AbstractDownloader::DownloadError_InvalidFormat << Version() << false;
}

void tst_NormDownloaderNetns::announcements()
{
    QFETCH(QUrl, url);
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(AbstractDownloader::DownloadError, error);
    QFETCH(Version, version);
    QFETCH(bool, forced);

    NormDownloader downloader(url);
    downloader.setVendorName(QStringLiteral("Velmora"));
    downloader.setDeviceId(QStringLiteral("orv-b200"));
    QVERIFY(downloader.isValid());
    QSignalSpy ready(&downloader, &AbstractDownloader::imageInfoReady);
    QSignalSpy errors(&downloader, &AbstractDownloader::error);
    QSignalSpy finished(&downloader, &AbstractDownloader::finished);
    downloader.download();
    QCOMPARE(downloader.state(), AbstractDownloader::State_Downloading);

    const QHostAddress group(url.host());
    for (const QByteArray &datagram : datagrams)
        send(group, quint16(url.port(9999)), datagram);
    QTRY_VERIFY(!ready.isEmpty() || !errors.isEmpty());
    if (error == AbstractDownloader::DownloadError_NoError) {
        QCOMPARE(ready.count(), 1);
        QVERIFY(errors.isEmpty());
        QCOMPARE(downloader.state(), AbstractDownloader::State_Downloading);
        QCOMPARE(downloader.imageInfo().url, url);
        QCOMPARE(downloader.imageInfo().version, version);
        QCOMPARE(downloader.imageInfo().flags.testFlag(ImageInfo::Forced), forced);
        // The owner's release aborts it.
        downloader.abort();
        QCOMPARE(downloader.lastError(), AbstractDownloader::DownloadError_Aborted);
    } else {
        QCOMPARE(errors.count(), 1);
        QCOMPARE(downloader.lastError(), error);
        QVERIFY(ready.isEmpty());
    }
    QVERIFY(finished.isEmpty());
}

void tst_NormDownloaderNetns::unicastHostRefused()
{
    NormDownloader downloader(QUrl("norm://127.0.0.1:9999"));
    QVERIFY(!downloader.isValid());
    QSignalSpy errors(&downloader, &AbstractDownloader::error);
    downloader.download();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(downloader.lastError(), AbstractDownloader::DownloadError_InvalidUrl);
}

void tst_NormDownloaderNetns::httpBeatsNormAtEqualVersion()
{
    FirmwareTestServer server;
    QVERIFY(server.start());
    FirmwareImageSpec spec = firmwareSpecWithBlocks(1, 100);
    spec.major = 2;
    spec.minor = 0;
    spec.build = 1;
    server.setBody(QStringLiteral("/firmware.bin"), buildFirmwareImage(spec));
    const QUrl http = server.url(QStringLiteral("/firmware.bin"));
    const QUrl norm(QStringLiteral("norm://239.1.3.1:6000"));

    SimpleChecker checker(Version(1, 0, 0));
    QSignalSpy checked(&checker, &SimpleChecker::checked);
    checker.checkForNewFirmware({{norm, 2}, {http, 2}});
    send(QHostAddress(norm.host()), 6000, normAnnouncement("Velmora", "orv-b200", 2, 0, 1));
    QTRY_COMPARE(checked.count(), 1);
    QCOMPARE(checked.first().first().toBool(), true);
    QCOMPARE(checker.state(), SimpleChecker::CheckState_ImageFound);
    QCOMPARE(checker.latestFirmwareInfo().url, http);
    QCOMPARE(checker.latestFirmwareInfo().version, Version(2, 0, 1));
}

int main(int argc, char **argv)
{
    g_unavailable = setUpNamespace();
    QCoreApplication app(argc, argv);
    tst_NormDownloaderNetns test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_normdownloader_netns.moc"
