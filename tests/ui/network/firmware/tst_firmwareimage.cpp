#include "network/firmware/image.h"
#include "network/firmware/imageinfo.h"
#include "network/firmware/version.h"

#include "core/orvlog.h"

#include "firmwareimagebuilder.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

using namespace Orv::Firmware;

Q_DECLARE_METATYPE(Orv::Firmware::Version)

namespace {
const TestSigningKey &signingKey()
{
    static TestSigningKey key;
    return key;
}
} // namespace

class tst_FirmwareImage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void versionText_data();
    void versionText();
    void versionOrder_data();
    void versionOrder();
    void imageInfo_data();
    void imageInfo();
    void validity_data();
    void validity();
    void accessors();
    void signature_data();
    void signature();
    void trustedKeyWithoutSetting();
};

void tst_FirmwareImage::initTestCase()
{
    OrvLog::instance()->setLogLevel(OrvLog::Warning);
    OrvLog::instance()->setLogModules(OrvLog::Modules(OrvLog::Network));
}

void tst_FirmwareImage::versionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("printed");
    QTest::newRow("1.2.3") << "1.2.3" << true << "1.2.3";
    QTest::newRow("0.0.0") << "0.0.0" << true << "0.0.0";
    QTest::newRow("max build") << "65535.65535.4294967294" << true << "65535.65535.4294967294";
    QTest::newRow("two parts") << "1.2" << false << QString();
    QTest::newRow("four parts") << "1.2.3.4" << false << QString();
    QTest::newRow("empty part") << "1..3" << false << QString();
    QTest::newRow("major too big") << "65536.0.0" << false << QString();
    QTest::newRow("build too big") << "1.0.4294967296" << false << QString();
    QTest::newRow("letters") << "1.a.3" << false << QString();
    QTest::newRow("empty") << "" << false << QString();
    QTest::newRow("null version text") << "65535.65535.4294967295" << true << QString();
}

void tst_FirmwareImage::versionText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, printed);
    bool parsed = !ok;
    const Version version = Version::fromString(text, &parsed);
    QCOMPARE(parsed, ok);
    QCOMPARE(version.toString(), printed);
    QCOMPARE(version.toString().isNull(), printed.isNull());
    if (!ok)
        QVERIFY(version.isNull());
}

void tst_FirmwareImage::versionOrder_data()
{
    QTest::addColumn<Version>("lower");
    QTest::addColumn<Version>("higher");
    QTest::newRow("minor") << Version(1, 2, 3) << Version(1, 3, 0);
    QTest::newRow("major") << Version(1, 3, 0) << Version(2, 0, 0);
    QTest::newRow("build") << Version(1, 2, 3) << Version(1, 2, 4);
    QTest::newRow("null is highest") << Version(65535, 65535, 0) << Version();
}

void tst_FirmwareImage::versionOrder()
{
    QFETCH(Version, lower);
    QFETCH(Version, higher);
    QVERIFY(lower < higher);
    QVERIFY(!(higher < lower));
    QVERIFY(!(lower < lower));
    QVERIFY(!(higher < higher));
}

void tst_FirmwareImage::imageInfo_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<Version>("version");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("sourceType");
    QTest::newRow("null version") << QUrl("http://h/firmware.bin") << Version() << false << 2;
    QTest::newRow("0.0.0") << QUrl("http://h/firmware.bin") << Version(0, 0, 0) << true << 2;
    QTest::newRow("HTTPS") << QUrl("HTTPS://h/firmware.bin") << Version(1, 0, 0) << true << 2;
    QTest::newRow("ftp") << QUrl("ftp://h/firmware.bin") << Version(1, 0, 0) << true << 0;
    QTest::newRow("norm") << QUrl("norm://239.1.1.1:9999") << Version(1, 0, 0) << true << 1;
    QTest::newRow("file") << QUrl("file:///tmp/firmware.bin") << Version(1, 0, 0) << true << 3;
    QTest::newRow("empty url") << QUrl() << Version(1, 0, 0) << false << 0;
}

void tst_FirmwareImage::imageInfo()
{
    QFETCH(QUrl, url);
    QFETCH(Version, version);
    QFETCH(bool, valid);
    QFETCH(int, sourceType);
    const ImageInfo info(url, version);
    QCOMPARE(info.isValid(), valid);
    QCOMPARE(info.sourceType(), sourceType);

    QString printed;
    QDebug(&printed) << ImageInfo(QUrl("http://h/f.bin"), Version(1, 2, 3), ImageInfo::Forced);
    QCOMPARE(printed.trimmed(), QStringLiteral("http://h/f.bin 1.2.3 (forced)"));
    QVERIFY(!ImageInfo().isValid());
}

void tst_FirmwareImage::validity_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("warning"); // empty: valid

    const QByteArray twoBlocks = buildFirmwareImage(firmwareSpecWithBlocks(2, 100));
    FirmwareImageSpec bare;
    const QByteArray headerOnly = buildFirmwareImage(bare);
    QTest::newRow("84 bytes, no block") << headerOnly << QString();
    QTest::newRow("two blocks") << twoBlocks << QString();
    QTest::newRow("bytes after the last block") << twoBlocks + QByteArray(1000, 'x') << QString();
    QTest::newRow("no data") << QByteArray() << "Image: no firmware data";
    QTest::newRow("short header") << headerOnly.left(83) << "Image: firmware header truncated";

    QByteArray oneBlockMissing = headerOnly;
    qToBigEndian<quint16>(1, oneBlockMissing.data() + 80);
    QTest::newRow("block missing") << oneBlockMissing << "Image: block 1/1 header truncated";

    QTest::newRow("block one byte short") << twoBlocks.left(twoBlocks.size() - 1) << "Image: block 2/2 data truncated";

    QByteArray corrupt = twoBlocks;
    corrupt[84 + 12 + 5] = char(corrupt[84 + 12 + 5] ^ 0x01);
    QTest::newRow("corrupt byte") << corrupt << "Image: block 1/2 crc32 mismatch: expected 0x[0-9a-f]{8} actual 0x[0-9a-f]{8}";

    QByteArray hugeExtra = headerOnly;
    qToBigEndian<quint16>(0xFFFF, hugeExtra.data() + 82);
    QTest::newRow("huge E") << hugeExtra << "Image: firmware header extra truncated";

    QByteArray hugeLength = twoBlocks;
    qToBigEndian<quint32>(0xFFFFFFFF, hugeLength.data() + 84);
    QTest::newRow("huge L") << hugeLength << "Image: block 1/2 data truncated";

    QByteArray hugeHeader = twoBlocks;
    qToBigEndian<quint16>(0xFFFF, hugeHeader.data() + 84 + 4);
    QTest::newRow("huge H") << hugeHeader << "Image: block 1/2 data truncated";

    QByteArray shortLength = twoBlocks;
    qToBigEndian<quint32>(3, shortLength.data() + 84); // L below 2 + H
    QTest::newRow("L below 2 + H") << shortLength << "Image: block 1/2 data truncated";

    FirmwareImageSpec withExtra = firmwareSpecWithBlocks(1, 10);
    withExtra.extra = QByteArray("\x00\x00\x00\x07rest", 8);
    withExtra.blockHeaderLength = 10;
    QTest::newRow("extra and long block header") << buildFirmwareImage(withExtra) << QString();
}

void tst_FirmwareImage::validity()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"") + warning + QStringLiteral("\"")));
    const Image view(image.isNull() ? nullptr : image.constData(), image.size());
    QCOMPARE(view.isValid(), warning.isEmpty());
}

void tst_FirmwareImage::accessors()
{
    FirmwareImageSpec spec;
    spec.vendor = QByteArray(32, 'V'); // no NUL: ends at the field's end
    spec.device = "orv-b200";
    spec.major = 2;
    spec.minor = 1;
    spec.build = 1035;
    spec.extra = QByteArray("\x00\x00\x01\x02", 4);
    const QByteArray bytes = buildFirmwareImage(spec);
    const Image image(bytes.constData(), bytes.size());
    QCOMPARE(image.vendorName(), QString(32, QLatin1Char('V')));
    QCOMPARE(image.deviceName(), QStringLiteral("orv-b200"));
    QCOMPARE(image.version(), Version(2, 1, 1035));
    QCOMPARE(image.maxSupportedHwRevision(), 0x0102u);

    spec.extra = QByteArray("\x01\x02\x03", 3);
    const QByteArray smallExtra = buildFirmwareImage(spec);
    QCOMPARE(Image(smallExtra.constData(), smallExtra.size()).maxSupportedHwRevision(), 0u);

    const Image truncated(bytes.constData(), 83);
    QVERIFY(!truncated.isHeaderValid());
    QVERIFY(truncated.vendorName().isNull());
    QVERIFY(truncated.deviceName().isNull());
    QVERIFY(truncated.version().isNull());
    QCOMPARE(truncated.maxSupportedHwRevision(), 0u);
    QVERIFY(!Image(nullptr, 100).isHeaderValid());
}

void tst_FirmwareImage::signature_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("useOtherKey");
    QTest::addColumn<bool>("verified");
    QTest::addColumn<quint32>("flags");

    const TestSigningKey &key = signingKey();
    const QByteArray plain = buildFirmwareImage(firmwareSpecWithBlocks(3, 500));
    const QByteArray signedImage = key.signImage(plain);
    QTest::newRow("valid") << signedImage << false << true << 0u;
    QTest::newRow("valid, may replace newer") << key.signImage(plain, 1) << false << true << 1u;
    QTest::newRow("wrong key") << signedImage << true << false << 0u;
    QTest::newRow("missing") << plain << false << false << 0u;
    QTest::newRow("bytes after the trailer") << signedImage + "x" << false << false << 0u;
    QTest::newRow("cut signature") << signedImage.left(signedImage.size() - 1) << false << false << 0u;

    QByteArray flippedData = signedImage;
    flippedData[200] = char(flippedData[200] ^ 0x40);
    QTest::newRow("flipped data byte") << flippedData << false << false << 0u;

    QByteArray flippedFlags = key.signImage(plain, 0);
    flippedFlags[plain.size() + 11] = 1; // claim "may replace newer"
    QTest::newRow("forged flags") << flippedFlags << false << false << 0u;

    QByteArray flippedHeader = signedImage;
    flippedHeader[70] = 9; // version build
    QTest::newRow("flipped header byte") << flippedHeader << false << false << 0u;
}

void tst_FirmwareImage::signature()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, useOtherKey);
    QFETCH(bool, verified);
    QFETCH(quint32, flags);

    static TestSigningKey otherKey;
    if (QTest::currentDataTag() == QByteArray("flipped data byte"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("crc32 mismatch")));
    const QByteArray pem = useOtherKey ? otherKey.publicKeyPem() : signingKey().publicKeyPem();
    if (!verified)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Image: (signature|blocks)")));
    quint32 read = 0xdead;
    QCOMPARE(Image(image.constData(), image.size()).verifySignature(pem, &read), verified);
    QCOMPARE(read, flags);
    // The CRC check looks at the blocks only.
    QVERIFY(Image(image.constData(), image.size()).isValid() || !verified);
}

void tst_FirmwareImage::trustedKeyWithoutSetting()
{
    if (!Image::trustedPublicKeyPath().isEmpty())
        QSKIP("this build names a firmware signing key");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no image is trusted")));
    QVERIFY(Image::trustedPublicKey().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no signing key")));
    const QByteArray bytes = buildFirmwareImage(FirmwareImageSpec());
    QVERIFY(!Image(bytes.constData(), bytes.size()).verifySignature(QByteArray()));
}

QTEST_GUILESS_MAIN(tst_FirmwareImage)
#include "tst_firmwareimage.moc"
