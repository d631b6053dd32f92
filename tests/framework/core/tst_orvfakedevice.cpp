#include "core/orvfakedvbmanager.h"
#include "core/orvfakestbpriv.h"

#include <QtCore/QUrl>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvFakeDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void graphicResolutionFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("resolution");
        QTest::newRow("HD720") << QByteArray("HD720") << 2;
        QTest::newRow("lower case") << QByteArray("hd720") << 0;
        QTest::newRow("SD480") << QByteArray("SD480") << 1;
        QTest::newRow("SD") << QByteArray("SD") << 0;
        QTest::newRow("HD1080") << QByteArray("HD1080") << 3;
        QTest::newRow("junk") << QByteArray("\xff\x01HD") << 0;
        QTest::newRow("unset") << QByteArray() << 0;
    }
    void graphicResolutionFromEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, resolution);
        if (value.isNull())
            qunsetenv("ORV_GRAPHIC_RESOLUTION");
        else
            qputenv("ORV_GRAPHIC_RESOLUTION", value);
        OrvFakeStbPriv fake;
        QCOMPARE(int(fake.graphicResolution()), resolution);
        qunsetenv("ORV_GRAPHIC_RESOLUTION");
    }

    void outputs()
    {
        OrvFakeStbPriv fake;
        QCOMPARE(fake.selectedJointOutputInterface(), OrvVideoOutput(OrvVideoOutput::VGA));
        QCOMPARE(fake.availableJointOutputInterfaces().size(), 13);
        QCOMPARE(int(fake.selectJointOutputInterface(OrvVideoOutput(OrvVideoOutput::HDMI))), 0);
        QCOMPARE(fake.selectedJointOutputInterface(), OrvVideoOutput(OrvVideoOutput::HDMI));
        QCOMPARE(int(fake.selectJointOutputInterface(OrvVideoOutput(OrvVideoOutput::DVI))), 1);
        QCOMPARE(fake.selectedJointOutputInterface(), OrvVideoOutput(OrvVideoOutput::HDMI));

        const OrvVideoOutput cvbs(OrvVideoOutput::CVBS);
        QCOMPARE(int(fake.currentOutputMode(cvbs)), 0);
        QCOMPARE(int(fake.setOutputMode(cvbs, OrvStb::outputModeFromString(QStringLiteral("ntsc")), false)), 0);
        QCOMPARE(int(fake.currentOutputMode(cvbs)), 3);
        QTest::ignoreMessage(QtWarningMsg, "OrvStb::Error OrvFakeStbPriv::setOutputMode(const Output&, OrvStb::OutputMode, bool) "
                                           "resolution \"720p50\" is not supported for \"CVBS\"");
        QCOMPARE(int(fake.setOutputMode(cvbs, OrvStb::Mode720p50, false)), 1);
        QCOMPARE(int(fake.currentOutputMode(cvbs)), 3);
        QTest::ignoreMessage(
            QtWarningMsg,
            "OrvStb::OutputMode OrvFakeStbPriv::currentOutputMode(const Output&) const output interface not supported \"HDMI\"");
        QCOMPARE(int(fake.currentOutputMode(OrvVideoOutput(OrvVideoOutput::HDMI))), 0);
        const OrvVideoOutput hd(OrvVideoOutput::HDMI | OrvVideoOutput::YPbPrHD);
        QCOMPARE(int(fake.setOutputMode(hd, OrvStb::Mode1080i60, false)), 0);
        QVERIFY(fake.needRebootToSetOutputMode(OrvVideoOutput(OrvVideoOutput::SVideo)));
        QVERIFY(!fake.needRebootToSetOutputMode(cvbs));
    }

    void aspectAndAudio()
    {
        OrvFakeStbPriv fake;
        QCOMPARE(int(fake.outputAspectRatio()), 2);
        QTest::ignoreMessage(
            QtWarningMsg,
            "OrvStb::Error OrvFakeStbPriv::setOutputAspectRatio(OrvStb::OutputAspectRatio) unsupported output aspect ratio 1");
        QCOMPARE(int(fake.setOutputAspectRatio(OrvStb::AspectAuto)), 1);
        QCOMPARE(int(fake.setOutputAspectRatio(OrvStb::Aspect16x9)), 0);
        QCOMPARE(int(fake.isAudioCodecDownmixed(OrvStb::DolbyDigitalPlus)), 0);
        QCOMPARE(int(fake.isAudioCodecDownmixed(OrvStb::DTS)), 1);
        QCOMPARE(int(fake.setAudioCodecDownmixed(OrvStb::DTS, OrvStb::Downmixed)), 0);
        QCOMPARE(int(fake.isAudioCodecDownmixed(OrvStb::DTS)), 2);
        fake.setAudioCodecDownmixed(OrvStb::DTS, OrvStb::NotDownmixed);
        QCOMPARE(int(fake.isAudioCodecDownmixed(OrvStb::DTS)), 1);
        QTest::ignoreMessage(QtWarningMsg, "OrvStb::Error OrvFakeStbPriv::setAudioCodecDownmixed(OrvStb::AudioCodec, "
                                           "OrvStb::AudioDownmix) audio codec 3 downmix not supported");
        QCOMPARE(int(fake.setAudioCodecDownmixed(OrvStb::DolbyDigitalPlus, OrvStb::Downmixed)), 1);
    }

    void rf()
    {
        OrvFakeStbPriv fake;
        const QList<OrvStb::RfChannel> table = fake.rf_frequencyTable();
        QCOMPARE(table.size(), 60);
        QCOMPARE(table.first().channel, 2);
        QCOMPARE(table.first().frequency, 48.25f);
        QCOMPARE(table.last().channel, 69);
        QCOMPARE(table.last().frequency, 855.25f);
        for (const OrvStb::RfChannel &c : table)
            QVERIFY(c.channel < 13 || c.channel > 20);
        QCOMPARE(fake.rf_channel(), 5);
        QVERIFY(fake.rf_isEnabled());
        fake.rf_setChannel(30);
        fake.rf_setEnabled(false);
        QCOMPARE(fake.rf_channel(), 30);
        QVERIFY(!fake.rf_isEnabled());
        QCOMPARE(fake.macAddress(), QStringLiteral("10:10:10:10:10:10"));
        QCOMPARE(fake.serial(), QStringLiteral("20202020"));
    }

    void dvbManagerAnswersEmpty()
    {
        OrvFakeDvbManager manager;
        QCOMPARE(OrvDvbManager::instance(), static_cast<OrvDvbManager *>(&manager));
        QSignalSpy scan(&manager, &OrvDvbManager::scanStatus);
        QSignalSpy channel(&manager, &OrvDvbManager::newChannel);
        QVERIFY(!manager.tunerPresent(0));
        QVERIFY(manager.tunerStatus(0).lockState != OrvDvbManager::Locked);
        QVERIFY(manager.tunerSupportedTypes(0).isEmpty());
        QCOMPARE(manager.scanStart(0, OrvDvbManager::ScanParams()), 0);
        QCOMPARE(manager.scanStop(0), 0);
        QCOMPARE(manager.tunerParams(QUrl(QStringLiteral("dvb://1"))).frequency, 0);
        QCOMPARE(manager.tunerSignalQuality(0), 0);
        QCOMPARE(manager.tunerSignalQuality(OrvDvbManager::TunerParams(), true), 0);
        QVERIFY(!manager.ciPresent());
        QCOMPARE(manager.ciType(), 0);
        QVERIFY(!manager.ciSelectMenuItem(1));
        QCoreApplication::processEvents();
        QCOMPARE(scan.count() + channel.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvFakeDevice)
#include "tst_orvfakedevice.moc"
