#include "network/firmware/stbconfiguration.h"
#include "network/firmware/stbconfiguration_p.h"

#include "firmwareteststb.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Orv::Firmware;

class tst_FirmwareSources : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void identity();
    void sources_data();
    void sources();
    void brandingLine_data();
    void brandingLine();

private:
    QTemporaryDir m_dir;
    FirmwareTestStb *m_stb = nullptr;
};

void tst_FirmwareSources::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qputenv("DRALOSDK_BOARD_NAME", "orv-b200");
    m_stb = new FirmwareTestStb(this);
    m_stb->interfaceName = QStringLiteral("eth9");
    m_stb->firmware = QStringLiteral("3.4.5");
    StbConfiguration::setDhcpInfoPathTemplate(m_dir.filePath(QStringLiteral("dhcp_%1.info")));
    StbConfiguration::setBrandingFilePath(m_dir.filePath(QStringLiteral("branding.conf")));
}

void tst_FirmwareSources::identity()
{
    QCOMPARE(StbConfiguration::macAddress(), m_stb->mac);
    QCOMPARE(StbConfiguration::serial(), m_stb->serialText);
    QCOMPARE(StbConfiguration::vendorName(), QStringLiteral("Velmora"));
    QCOMPARE(StbConfiguration::deviceId(), QStringLiteral("orv-b200"));
    QCOMPARE(StbConfiguration::hardwareRevision(), 0);
    QCOMPARE(StbConfiguration::firmwareVersion(), Version(3, 4, 5));
    m_stb->firmware = QStringLiteral("3.4");
    QVERIFY(StbConfiguration::firmwareVersion().isNull());
    m_stb->firmware = QStringLiteral("3.4.5");
    // "orv-b200" is board type 4.
    QCOMPARE(StbConfiguration::downloadDirPath(), QStringLiteral("/mnt/persistent"));
}

void tst_FirmwareSources::sources_data()
{
    QTest::addColumn<QByteArray>("dhcp");      // null: no file
    QTest::addColumn<QString>("dhcpKind");     // "file", "world-writable", "link"
    QTest::addColumn<QByteArray>("branding");  // null: no file
    QTest::addColumn<QStringList>("expected"); // after the default source

    const QByteArray branding = "FOO=1\n"
                                "BRANDING_DEFAULT_UPGRADE_URL = http://a.example/fw/  norm://239.1.1.1:5000\n"
                                "  # BRANDING_DEFAULT_UPGRADE_URL=http://commented.example/\n"
                                "BRANDING_DEFAULT_UPGRADE_URL=http://b.example/firmware_2.bin\n"
                                "BRANDING_DEFAULT_UPGRADE_URL=x\n"
                                "prefix;BRANDING_DEFAULT_UPGRADE_URL=http://c.example/\n";
    const QStringList brandingUrls = {"2 http://a.example/fw/", "2 norm://239.1.1.1:5000", "2 http://b.example/firmware_2.bin",
                                      "2 http://c.example/"};

    QTest::newRow("nothing") << QByteArray() << "file" << QByteArray() << QStringList();
    QTest::newRow("branding only") << QByteArray() << "file" << branding << brandingUrls;
    QTest::newRow("dhcp wins") << QByteArray("upgrade_url=http://dhcp.example/firmware.bin?force=1\n") << "file" << branding
                               << QStringList{"1 http://dhcp.example/firmware.bin?force=1"};
    QTest::newRow("dhcp url with commas") << QByteArray("upgrade_url=http://dhcp.example/a,b\n") << "file" << branding
                                          << QStringList{"1 http://dhcp.example/a,b"};
    QTest::newRow("invalid dhcp url stops") << QByteArray("upgrade_url=\"http://[::1\"\n") << "file" << branding << QStringList();
    QTest::newRow("empty dhcp url") << QByteArray("upgrade_url=\n") << "file" << branding << brandingUrls;
    QTest::newRow("no dhcp key") << QByteArray("other=1\n") << "file" << branding << brandingUrls;
    QTest::newRow("world-writable dhcp ignored")
        << QByteArray("upgrade_url=http://evil.example/\n") << "world-writable" << branding << brandingUrls;
    QTest::newRow("linked dhcp ignored") << QByteArray("upgrade_url=http://evil.example/\n") << "link" << branding
                                         << brandingUrls;
}

void tst_FirmwareSources::sources()
{
    QFETCH(QByteArray, dhcp);
    QFETCH(QString, dhcpKind);
    QFETCH(QByteArray, branding);
    QFETCH(QStringList, expected);

    const QString dhcpPath = m_dir.filePath(QStringLiteral("dhcp_eth9.info"));
    const QString brandingPath = m_dir.filePath(QStringLiteral("branding.conf"));
    const QString targetPath = m_dir.filePath(QStringLiteral("elsewhere.info"));
    QFile::remove(dhcpPath);
    QFile::remove(brandingPath);
    QFile::remove(targetPath);
    auto write = [](const QString &path, const QByteArray &content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    };
    if (!branding.isNull())
        write(brandingPath, branding);
    if (!dhcp.isNull()) {
        if (dhcpKind == QLatin1String("link")) {
            write(targetPath, dhcp);
            QVERIFY(QFile::link(targetPath, dhcpPath));
        } else {
            write(dhcpPath, dhcp);
            if (dhcpKind == QLatin1String("world-writable"))
                QVERIFY(
                    QFile::setPermissions(dhcpPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
        }
    }

    const SourcesList sources = StbConfiguration::firmwareSources();
    QVERIFY(!sources.isEmpty());
    QCOMPARE(sources.first().origin, 0);
    QCOMPARE(sources.first().url.scheme(), QStringLiteral("http"));
    QCOMPARE(sources.first().url.host(), StbConfiguration::defaultFirmwareHost());
    QCOMPARE(sources.first().url.path(), QStringLiteral("/firmware/http/orv-b200/"));
    QStringList rest;
    for (int i = 1; i < sources.size(); ++i)
        rest << QStringLiteral("%1 %2").arg(sources.at(i).origin).arg(sources.at(i).url.toString());
    QCOMPARE(rest, expected);
}

void tst_FirmwareSources::brandingLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("urls");
    QTest::newRow("plain") << QByteArray("BRANDING_DEFAULT_UPGRADE_URL=http://a/\n") << QStringList{"http://a/"};
    QTest::newRow("one character") << QByteArray("BRANDING_DEFAULT_UPGRADE_URL=x") << QStringList();
    QTest::newRow("comment") << QByteArray("#BRANDING_DEFAULT_UPGRADE_URL=http://a/") << QStringList();
    QTest::newRow("cut at NUL") << QByteArray("BRANDING_DEFAULT_UPGRADE_URL=http://a/\0 http://b/", 48)
                                << QStringList{"http://a/"};
    QTest::newRow("tabs between") << QByteArray("BRANDING_DEFAULT_UPGRADE_URL=\thttp://a/\t\thttp://b/ ")
                                  << QStringList{"http://a/", "http://b/"};
    QTest::newRow("other key") << QByteArray("BRANDING_OTHER=http://a/") << QStringList();
}

void tst_FirmwareSources::brandingLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, urls);
    QStringList found;
    for (const QUrl &url : Sources::brandingLineUrls(line))
        found << url.toString();
    QCOMPARE(found, urls);
}

QTEST_GUILESS_MAIN(tst_FirmwareSources)
#include "tst_firmwaresources.moc"
