// What the SDK device does differently per board. The board type is kept
// from the first question in a process, so this program is built once per
// board (ORV_TEST_BOARD) and each test runs on the boards it is about.

#include "sdktestrig.h"
#include "testplayerbase.h"

#include "sdk/orvbrcmstb.h"
#include "sdk/orvdralosdkregistry.h"
#include "sdk/orvzigbeeremote.h"

#include <dralosdk/testcontrol.h>

#include <QTest>

#include <memory>

using namespace DraloSdk;

class tst_OrvBrcmStbBoards : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SdkTestRig> rig;
    unsigned board = 0;

    std::unique_ptr<OrvBrcmStb> makeDevice(const QString &serial = QStringLiteral("S"))
    {
        TestControl::setIdentity(serial, QStringLiteral("Model"), QStringLiteral(ORV_TEST_BOARD));
        return std::make_unique<OrvBrcmStb>(rig->paths, nullptr);
    }

    void onlyOn(std::initializer_list<unsigned> boards)
    {
        for (unsigned b : boards) {
            if (b == board)
                return;
        }
        QSKIP("not about this board");
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestControl::reset();
        rig = std::make_unique<SdkTestRig>();
        board = makeDevice()->boardType();
        QVERIFY(board > 1);
    }

    void init()
    {
        TestControl::reset();
        rig = std::make_unique<SdkTestRig>();
    }

    void hardcodedDefaultMode()
    {
        onlyOn({13, 14, 2});
        TestControl::setSupportedVideoModes({{0x4, {5, 8, 10}}});
        auto device = makeDevice();
        const OrvStb::OutputMode expected = board == 13   ? OrvStb::Mode1080i50
                                            : board == 14 ? OrvStb::Mode576i50
                                                          : OrvStb::Mode720p50;
        QCOMPARE(device->currentOutputMode(OrvVideoOutput(OrvVideoOutput::HDMI)), expected);
    }

    void settingsReset()
    {
        onlyOn({13, 2});
        TestControl::setSupportedVideoModes({{0x4, {8, 10}}, {0x10, {1, 5}}, {0x2, {14}}});
        OrvDraloSdkRegistry registry;
        TestPlayerBase player;
        auto device = makeDevice();
        device->resetSettings();
        QCOMPARE(device->currentOutputMode(OrvVideoOutput(OrvVideoOutput::HDMI)),
                 board == 13 ? OrvStb::Mode1080i50 : OrvStb::Mode720p50);
        QCOMPARE(device->currentOutputMode(OrvVideoOutput(OrvVideoOutput::Scart)), OrvStb::Pal);
        // An output with none of the chain keeps its mode.
        QCOMPARE(device->currentOutputMode(OrvVideoOutput(OrvVideoOutput::YPbPr)), OrvStb::Mode1080p50);
    }

    void internalDiskFlag_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("disk");
        QTest::newRow("20 characters, seventh not 0") << "ABCDEF1XXXXXXXXXXXXX" << true;
        QTest::newRow("20 characters, seventh 0") << "ABCDEF0XXXXXXXXXXXXX" << false;
        QTest::newRow("19 characters") << "ABCDEF1XXXXXXXXXXXX" << false;
    }

    void internalDiskFlag()
    {
        QFETCH(QString, serial);
        QFETCH(bool, disk);
        auto device = makeDevice(serial);
        const bool expected = (board == 2 || board == 3) && disk;
        QCOMPARE(device->stbFeatures().testFlag(OrvStb::FeatureInternalHdd), expected);
    }

    void radioRemote_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("supported");
        for (const char *digit : {"2", "3", "6", "7", "a", "B", "e", "F"})
            QTest::newRow(digit) << QStringLiteral("ABCDEF%1XYZ").arg(QLatin1String(digit)) << true;
        for (const char *digit : {"0", "1", "4", "5", "8", "9", "c", "D"})
            QTest::newRow(digit) << QStringLiteral("ABCDEF%1XYZ").arg(QLatin1String(digit)) << false;
        QTest::newRow("not a digit") << "ABCDEFgXYZ" << false;
        QTest::newRow("short") << "ABCDEF" << false;
    }

    void radioRemote()
    {
        QFETCH(QString, serial);
        QFETCH(bool, supported);
        auto device = makeDevice(serial);
        QCOMPARE(OrvZigbeeRemote::instance()->isSupported(), supported && board == 5);
    }

    void hdmiModeAppliedOnlyWhenConnected()
    {
        onlyOn({19});
        TestControl::setSupportedVideoModes({{0x4, {5, 8}}});
        TestControl::queueHdmiStatuses({{2, {}, 0}});
        auto device = makeDevice();
        QVERIFY(TestControl::journal().filter("setMode").isEmpty());
        QTRY_COMPARE(device->hdmiStatus().state, 2);
        QCOMPARE(device->setOutputMode(OrvVideoOutput(OrvVideoOutput::HDMI), OrvStb::Mode576i50, false), OrvStb::NoError);
        QVERIFY(TestControl::journal().filter("setMode").isEmpty());
        QCOMPARE(device->currentOutputMode(OrvVideoOutput(OrvVideoOutput::HDMI)), OrvStb::Mode576i50);
    }
};

QTEST_MAIN(tst_OrvBrcmStbBoards)
#include "tst_orvbrcmstbboards.moc"
