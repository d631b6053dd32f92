#include "network/firmware/normdownloader.h"
#include "network/firmware/normdownloader_p.h"

#include "normpacketbuilder.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Orv::Firmware;

Q_DECLARE_METATYPE(Orv::Firmware::Version)

class tst_NormDownloader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dissect_data();
    void dissect();
    void forcedFlagStays();
    void addresses_data();
    void addresses();
};

void tst_NormDownloader::dissect_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("device");
    QTest::addColumn<Version>("version");
    QTest::addColumn<bool>("forced");

    const QByteArray version = normVersionExtensions(2, 1, 1035);
    const QByteArray names = normTextExtension(4, "Velmora") + normTextExtension(5, "orv-b200");
    QTest::newRow("fec 129, 9 words") << normDataPacket(129, version.left(12), 9) << QString() << QString() << Version(2, 1, 0)
                                      << false;
    QTest::newRow("fec 129, 6 words: none") << normDataPacket(129, version, 6) << QString() << QString() << Version() << false;
    QTest::newRow("fec 129, 2.1.1035") << normDataPacket(129, version) << QString() << QString() << Version(2, 1, 1035) << false;
    QTest::newRow("fec 0") << normDataPacket(0, version) << QString() << QString() << Version(2, 1, 1035) << false;
    QTest::newRow("fec 2") << normDataPacket(2, version) << QString() << QString() << Version(2, 1, 1035) << false;
    QTest::newRow("fec 130") << normDataPacket(130, version) << QString() << QString() << Version(2, 1, 1035) << false;
    QTest::newRow("fec 5") << normDataPacket(5, version) << QString() << QString() << Version(2, 1, 1035) << false;
    QTest::newRow("names and forced") << normDataPacket(129, names + version + normValueExtension(137, 1)) << "Velmora"
                                      << "orv-b200" << Version(2, 1, 1035) << true;
    QTest::newRow("forced 0") << normDataPacket(129, version + normValueExtension(137, 0)) << QString() << QString()
                              << Version(2, 1, 1035) << false;
    QTest::newRow("last forced wins") << normDataPacket(129, normValueExtension(137, 1) + normValueExtension(137, 0)) << QString()
                                      << QString() << Version() << false;
    QTest::newRow("skipped 64") << normDataPacket(129, QByteArray("\x40\x02xxxxxx", 8) + version) << QString() << QString()
                                << Version(2, 1, 1035) << false;
    QTest::newRow("unknown types") << normDataPacket(129, QByteArray("\x07\x01xx", 4) + normValueExtension(200, 9) + version)
                                   << QString() << QString() << Version(2, 1, 1035) << false;
    QTest::newRow("text without NUL") << normDataPacket(129, QByteArray("\x04\x01VM", 4)) << "VM" << QString() << Version()
                                      << false;
    QTest::newRow("overrun keeps major and minor") << normDataPacket(129, version.left(8) + QByteArray("\x04\x0Axx", 4))
                                                   << QString() << QString() << Version(2, 1, 0xFFFFFFFF) << false;
    QTest::newRow("length 0 stops the walk")
        << normDataPacket(129, version.left(8) + QByteArray("\x04\x00xx", 4) + version.mid(8)) << QString() << QString()
        << Version(2, 1, 0xFFFFFFFF) << false;
    QTest::newRow("length byte past the header") << normDataPacket(129, version.left(8) + QByteArray("\x04", 1), -1) << QString()
                                                 << QString() << Version(2, 1, 0xFFFFFFFF) << false;

    QByteArray versionTwo = normDataPacket(129, version);
    versionTwo[0] = char(0x22);
    QTest::newRow("version 2") << versionTwo << QString() << QString() << Version() << false;
    QByteArray command = normDataPacket(129, version);
    command[0] = char(0x13);
    QTest::newRow("not NORM_DATA") << command << QString() << QString() << Version() << false;
    QTest::newRow("header longer than datagram")
        << normDataPacket(129, version, 60) << QString() << QString() << Version() << false;
    QTest::newRow("short") << QByteArray("\x12\x05", 2) << QString() << QString() << Version() << false;
}

void tst_NormDownloader::dissect()
{
    QFETCH(QByteArray, packet);
    QFETCH(QString, vendor);
    QFETCH(QString, device);
    QFETCH(Version, version);
    QFETCH(bool, forced);
    NormAnnouncement announcement;
    NormDownloaderPrivate::dissect_norm(&announcement, packet.constData(), packet.size());
    QCOMPARE(announcement.vendorName, vendor);
    QCOMPARE(announcement.deviceName, device);
    QCOMPARE(announcement.version, version);
    QCOMPARE(announcement.forced, forced);
}

void tst_NormDownloader::forcedFlagStays()
{
    NormAnnouncement announcement;
    const QByteArray forced = normDataPacket(129, normValueExtension(137, 1));
    const QByteArray plain = normDataPacket(129, normVersionExtensions(1, 0, 0) + normValueExtension(137, 0));
    NormDownloaderPrivate::dissect_norm(&announcement, forced.constData(), forced.size());
    NormDownloaderPrivate::dissect_norm(&announcement, plain.constData(), plain.size());
    QVERIFY(announcement.forced);
    QCOMPARE(announcement.version, Version(1, 0, 0));
}

void tst_NormDownloader::addresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<bool>("valid");
    QTest::newRow("group") << QUrl("norm://239.255.0.1:5000") << true;
    QTest::newRow("lowest group") << QUrl("norm://224.0.0.0") << true;
    QTest::newRow("unicast") << QUrl("norm://10.0.0.1:9999") << false;
    QTest::newRow("above groups") << QUrl("norm://240.0.0.1") << false;
    QTest::newRow("name") << QUrl("norm://firmware.example") << false;
    QTest::newRow("IPv6 group") << QUrl("norm://[ff02::1]") << false;
}

void tst_NormDownloader::addresses()
{
    QFETCH(QUrl, url);
    QFETCH(bool, valid);
    NormDownloader downloader(url);
    QCOMPARE(downloader.objectName(), QStringLiteral("NormDownloader"));
    QCOMPARE(downloader.isValid(), valid);
    if (valid)
        return;
    QSignalSpy errors(&downloader, &AbstractDownloader::error);
    downloader.download();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(downloader.lastError(), AbstractDownloader::DownloadError_InvalidUrl);
    QCOMPARE(downloader.state(), AbstractDownloader::State_Error);
}

QTEST_GUILESS_MAIN(tst_NormDownloader)
#include "tst_normdownloader.moc"
