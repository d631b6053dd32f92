#include "core/orvdebugstb.h"
#include "core/orvkeyboardlayouts.h"
#include "core/orvsensors.h"
#include "testdoubles.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QScreen>
#include <memory>
#include <QtCore/QUrl>
#include <QtNetwork/QTcpServer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <limits>

class tst_OrvStb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outputModeTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::newRow("pal") << "pal" << 1;
        QTest::newRow("1080i/25") << "1080i/25" << 20;
        QTest::newRow("1080i50") << "1080i50" << 20;
        QTest::newRow("1080i/30") << "1080i/30" << 22;
        QTest::newRow("4K") << "4K2Kp24" << 34;
        QTest::newRow("upper case") << "PAL" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("garbage") << "1080x\xff" << 0;
    }
    void outputModeTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QCOMPARE(int(OrvStb::outputModeFromString(text)), mode);
    }

    void enumerationTexts()
    {
        QCOMPARE(OrvStb::outputModeToString(OrvStb::Mode1080i50), QStringLiteral("1080i50"));
        QCOMPARE(OrvStb::outputModeToString(OrvStb::OutputMode(9)), QStringLiteral("OUTPUT-MODE-9"));
        QCOMPARE(OrvStb::outputModeToString(OrvStb::OutputModeNull), QStringLiteral("OUTPUT-MODE-0"));
        QCOMPARE(OrvStb::outputModeToDetailString(OrvStb::OutputMode(23)), QStringLiteral("OUTPUT-MODE-23"));
        QCOMPARE(OrvStb::outputModeToDetailString(OrvStb::OutputModeNull), QStringLiteral("NULL"));
        QCOMPARE(OrvStb::outputModeToDetailString(OrvStb::Mode720p50), QStringLiteral("1280x720p @50Hz"));
        QCOMPARE(OrvStb::outputResolutionToString(OrvStb::Ntsc), QStringLiteral("NTSC"));
        QCOMPARE(OrvStb::stereoModeToString(OrvStb::StereoMode(3)), QStringLiteral("#3"));
        QCOMPARE(OrvStb::stereoModeToString(OrvStb::StereoTopBottom), QStringLiteral("Top Bottom"));
        QCOMPARE(OrvStb::audioCodecToString(OrvStb::AudioCodec(0)), QStringLiteral("AudioCodec-0"));
        QCOMPARE(OrvStb::audioCodecToString(OrvStb::DolbyDigitalPlus), QStringLiteral("Dolby Digital Plus"));
        QCOMPARE(OrvStb::outputAspectRatioToString(OrvStb::OutputAspectRatio(7)), QString());
        QCOMPARE(OrvStb::outputAspectRatioToString(OrvStb::Aspect4x3Safe), QStringLiteral("4:3 Safe"));
        QCOMPARE(OrvStb::graphicResolutionToString(OrvStb::HD1080), QStringLiteral("HD1080"));
        QCOMPARE(OrvStb::graphicResolutionToString(OrvStb::GraphicResolutionUnknown), QStringLiteral("#4"));
        QCOMPARE(int(OrvStb::graphicResolutionFromSdkGfxResolution(576)), 0);
        QCOMPARE(int(OrvStb::graphicResolutionFromSdkGfxResolution(480)), 1);
        QCOMPARE(int(OrvStb::graphicResolutionFromSdkGfxResolution(720)), 2);
        QCOMPARE(int(OrvStb::graphicResolutionFromSdkGfxResolution(1080)), 3);
        QCOMPARE(int(OrvStb::graphicResolutionFromSdkGfxResolution(1088)), 4);
    }

    void constructionAndInstance()
    {
        QVERIFY(!OrvStb::instance());
        {
            TestStb stb;
            QCOMPARE(OrvStb::instance(), static_cast<OrvStb *>(&stb));
            QCOMPARE(stb.objectName(), QStringLiteral("net.velmor.corelib.OrvStb"));
            QCOMPARE(stb.enumKeyboardLayouts(), (QStringList{QStringLiteral("EN"), QStringLiteral("RU")}));
            QCOMPARE(stb.currentKeyboardLayout(), QStringLiteral("EN"));
            QVERIFY(stb.sensors());
            QVERIFY(stb.sensors()->list().isEmpty());
            QVERIFY(!stb.sensors()->get(OrvSensors::CpuTemperature).isValid());
            // The delayed initialisation runs once, on the event loop.
            QCOMPARE(stb.delayedInitCount, 0);
            QTRY_COMPARE(stb.delayedInitCount, 1);
            QCoreApplication::processEvents();
            QCOMPARE(stb.delayedInitCount, 1);
        }
        QVERIFY(!OrvStb::instance());
        OrvObject object(this);
        QCOMPARE(object.objectName(), QStringLiteral("net.velmor.corelib.OrvObject"));
    }

    // The debug device takes its identity from the environment, read at
    // every call; a variable set to an empty text wins too.
    void debugDeviceIdentity_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<int>("operation");
        QTest::newRow("middleware") << QByteArray("ORV_DEBUG_MIDDLEWARE_URL") << 0;
        QTest::newRow("serial") << QByteArray("ORV_DEBUG_SERIAL") << 1;
        QTest::newRow("mac") << QByteArray("ORV_DEBUG_MAC") << 2;
    }
    void debugDeviceIdentity()
    {
        QFETCH(QByteArray, variable);
        QFETCH(int, operation);
        OrvDebugStb<TestStb> stb;
        stb.setMiddlewareServer(QStringLiteral("http://base.example/"));
        stb.serialText = QStringLiteral("BASE-SERIAL");
        stb.mac = QStringLiteral("00:11:22:33:44:55");
        const auto read = [&stb, operation] {
            const OrvStb &device = stb;
            return operation == 0 ? device.middlewareServer() : operation == 1 ? device.serial() : device.macAddress();
        };
        const QString base = operation == 0   ? QStringLiteral("http://base.example/")
                             : operation == 1 ? QStringLiteral("BASE-SERIAL")
                                              : QStringLiteral("00:11:22:33:44:55");
        qunsetenv(variable.constData());
        QCOMPARE(read(), base);
        qputenv(variable.constData(), QByteArray("caf\xe9-1"));
        QCOMPARE(read(), QString::fromLatin1("caf\xe9-1"));
        qputenv(variable.constData(), QByteArray(""));
        QCOMPARE(read(), QString());
        qunsetenv(variable.constData());
        QCOMPARE(read(), base);
        // The other identities stay the device's own.
        if (operation != 1)
            QCOMPARE(stb.serial(), QStringLiteral("BASE-SERIAL"));
    }

    void boardTypeOfEmptyNameIsOneAndCached()
    {
        TestStb stb;
        stb.board = QString();
        QCOMPARE(stb.boardType(), 1u);
        stb.board = QStringLiteral("orv-a100");
        QCOMPARE(stb.boardType(), 1u);
    }

    void defaults()
    {
        TestStb stb;
        QCOMPARE(stb.macAddressByInterface(QStringLiteral("eth0")), stb.macAddress());
        QCOMPARE(stb.networkInterfaceHumanReadableString(QStringLiteral("wlan0")), QStringLiteral("wlan0"));
        QCOMPARE(int(stb.networkInterfaceMedia(QStringLiteral("eth0"))), 0);
        QVERIFY(stb.ipAddress(QStringLiteral("eth0")).isNull());
        QVERIFY(!stb.setCustomDns({}));
        QCOMPARE(int(stb.setTZ(QStringLiteral("UTC"), true)), 1);
        QCOMPARE(int(stb.upgradeWithUrl(QUrl(), 0)), 1);
        QCOMPARE(stb.wifiLevel(), std::numeric_limits<qint64>::min());
        QVERIFY(stb.isNetworkInterfaceCarrierDetected(QStringLiteral("eth0")));
        QCOMPARE(stb.supportedStereoModes(), QList<OrvStb::StereoMode>{OrvStb::Stereo2D});
        QCOMPARE(int(stb.transcodeDDPtoDDMode()), 1);
        QCOMPARE(stb.rf_channel(), -1);
        QVERIFY(!stb.mount(QString(), QString(), QString(), QString()));
        QCOMPARE(stb.casID(), stb.serial());
        QCOMPARE(stb.screenDepth(), 32);
        QCOMPARE(stb.stbLoadTime(), qint64(-1));
        bool connected = true;
        QVERIFY(!stb.isHdmiConnected(&connected));
        QVERIFY(!connected);
        const OrvStb::HdmiStatus status = stb.hdmiStatus();
        QCOMPARE(status.state, 0);
        QCOMPARE(status.reserved1, -2);
        QCOMPARE(status.reserved2, -2);
        QVERIFY(!stb.selectedJointOutputInterface().isValid());
        QCOMPARE(int(stb.setOutputMode(OrvVideoOutput(OrvVideoOutput::HDMI), OrvStb::Pal, false)), 1);
        // Deprecated forms forward.
        QCOMPARE(int(stb.setVideoOutput(OrvVideoOutput(OrvVideoOutput::HDMI), OrvStb::Pal)), 1);
        QCOMPARE(int(stb.outputResolution()), 0);

        QCOMPARE(int(stb.middlewareUrlSource()), 0);
        QCOMPARE(int(stb.setMiddlewareServer(QStringLiteral("http://mw"))), 0);
        QCOMPARE(stb.middlewareServer(), QStringLiteral("http://mw"));
        QCOMPARE(int(stb.middlewareUrlSource()), 9);
        QCOMPARE(int(stb.setProxy(QStringLiteral("proxy:3128"))), 0);
        QCOMPARE(stb.proxy(), QStringLiteral("proxy:3128"));
        QCOMPARE(stb.environment(),
                 (QStringList{QStringLiteral("MAC address: 00:11:22:33:44:55"), QStringLiteral("Serial: SERIAL1"),
                              QStringLiteral("IP address: 10.0.0.2"), QStringLiteral("Netmask: 255.255.255.0")}));
        QVERIFY(!stb.isRebootNeeded());
        stb.setRebootNeeded();
        QVERIFY(stb.isRebootNeeded());
        stb.registerSensorsImpl(new OrvSensors);
        QVERIFY(stb.sensors());
    }

    void graphicResolutionWithSize_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<uint>("width");
        QTest::addColumn<uint>("height");
        QTest::newRow("SD576") << 0 << 720u << 576u;
        QTest::newRow("SD480") << 1 << 640u << 480u;
        QTest::newRow("HD720") << 2 << 1280u << 720u;
        QTest::newRow("HD1080") << 3 << 1920u << 1080u;
        QTest::newRow("unknown") << 4 << 0u << 0u;
    }
    void graphicResolutionWithSize()
    {
        QFETCH(int, resolution);
        QFETCH(uint, width);
        QFETCH(uint, height);
        TestStb stb;
        stb.resolution = OrvStb::GraphicResolution(resolution);
        unsigned int w = 99, h = 99;
        QCOMPARE(int(stb.graphicResolution(&w, &h)), resolution);
        QCOMPARE(w, width);
        QCOMPARE(h, height);
    }

    void screensaverReportsOnChangeOnly()
    {
        TestStatistics statistics;
        TestStb stb;
        stb.notifyOnCustomScreensaver(OrvStb::ReasonUser, true);
        stb.notifyOnCustomScreensaver(OrvStb::ReasonUser, true);
        QCOMPARE(statistics.reasons, QList<int>{1});
        QCOMPARE(statistics.standbyStates, QList<int>{-1});
        QVERIFY(stb.isScreensaverActive());
        stb.notifyOnCustomScreensaver(OrvStb::ReasonUser, false);
        QCOMPARE(statistics.reasons.size(), 2);
        QVERIFY(!stb.isScreensaverActive());
        stb.poweroff(OrvStb::ReasonEmergencyMessage);
        QCOMPARE(statistics.reasons.last(), 5);
        QCOMPARE(int(stb.powerState()), 1);
    }

    void keyboardLayoutSignals()
    {
        TestStb stb;
        QSignalSpy spy(&stb, &OrvStb::keyboardLayoutChanged);
        stb.setKeyboardLayout(QStringLiteral("EN"));
        QCOMPARE(spy.count(), 0);
        stb.setKeyboardLayout(QStringLiteral("RU"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(stb.currentKeyboardLayout(), QStringLiteral("RU"));
        // An unknown name falls back to layout 0, and still signals.
        stb.setKeyboardLayout(QStringLiteral("XX"));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(stb.currentKeyboardLayout(), QStringLiteral("EN"));
        QKeyEvent event(QEvent::KeyPress, Qt::Key_3, Qt::ShiftModifier, QStringLiteral("3"));
        QCOMPARE(stb.translateText(&event, Qt::Key_3, Qt::ShiftModifier), QStringLiteral("#"));
    }

    void grabScreen()
    {
        TestStb stb;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QImage *image = stb.grabScreen(0, 0, -1, -1, QImage::Format_Invalid);
        QVERIFY(image);
        delete image;
        QCOMPARE(stb.grabRequests.last(), QRect(0, 0, screen.width(), screen.height()));
        QCOMPARE(stb.grabFormats.last(), stb.preferredAcceleratedImageFormat());
        image = stb.grabScreen(QRect(screen.width() + 10, 0, 20, 20), QImage::Format_RGB32);
        QVERIFY(image && image->isNull());
        delete image;
        QCOMPARE(stb.grabRequests.size(), 1);
    }

    void imageFactories()
    {
        TestStb stb;
        QImage source(4, 3, QImage::Format_RGB32);
        source.fill(Qt::red);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            source.save(&buffer, "PNG");
        }
        std::unique_ptr<QImage> copy(stb.createAcceleratedImage(png, QImage::Format_ARGB32));
        QCOMPARE(copy->size(), QSize(4, 3));
        QCOMPARE(copy->format(), QImage::Format_ARGB32);
        QCOMPARE(copy->pixelColor(2, 1), QColor(Qt::red));
        std::unique_ptr<QImage> bad(stb.createAcceleratedImage(QByteArray("not an image"), QImage::Format_ARGB32));
        QVERIFY(bad->isNull());
        std::unique_ptr<QImage> plain(stb.createAcceleratedImage(5, 6));
        QCOMPARE(plain->format(), QImage::Format_ARGB32);
        std::unique_ptr<QImage> missing(stb.createAcceleratedImage(QStringLiteral("/nonexistent.png")));
        QVERIFY(missing->isNull());
    }

    void executeProcess()
    {
        TestStb stb;
        QByteArray out, err;
        QCOMPARE(stb.executeProcess(QStringLiteral("/bin/sh"),
                                    {QStringLiteral("-c"), QStringLiteral("echo secret-out; echo e >&2; exit 3")}, &out, &err),
                 3);
        QCOMPARE(out, QByteArray("secret-out\n"));
        QCOMPARE(err, QByteArray("e\n"));
        // Arguments are passed as they are, never through a shell.
        QCOMPARE(stb.executeProcess(QStringLiteral("/bin/echo"), {QStringLiteral("a;b $(x)")}, &out, nullptr), 0);
        QCOMPARE(out, QByteArray("a;b $(x)\n"));
        QCOMPARE(stb.executeProcess(QStringLiteral("/bin/false"), {}, nullptr, nullptr), 1);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("script")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("#!/bin/sh\nexit 0\n");
        plain.close();
        QCOMPARE(stb.executeProcess(plain.fileName(), {}, nullptr, nullptr), -1);
        QCOMPARE(stb.executeProcess(QStringLiteral("/nonexistent/prog"), {}, nullptr, nullptr), -1);
        QCOMPARE(stb.executeProcess(dir.path(), {}, nullptr, nullptr), -1);
    }

    void netifaceForConnectionTo()
    {
        TestStb stb;
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
        QCOMPARE(stb.netifaceForConnectionTo(url, true), QHostAddress(QHostAddress::LocalHost));
        server.close();
        // Cached: no connection needed.
        QCOMPARE(stb.netifaceForConnectionTo(url, true), QHostAddress(QHostAddress::LocalHost));
        // Uncached: the refused connection clears the cache.
        QVERIFY(stb.netifaceForConnectionTo(url, false).isNull());
    }

    void outputPowerControlIsPersistent()
    {
        OrvRegistry registry;
        TestStb stb;
        QVERIFY(!stb.isOutputPowerControlEnabled());
        stb.setOutputPowerControlEnabled(true);
        QVERIFY(stb.isOutputPowerControlEnabled());
    }

    void defaultSettingsResetController()
    {
        TestStb stb;
        OrvSettingsResetController *controller = stb.getSettingsResetController();
        QVERIFY(controller);
        QCOMPARE(stb.getSettingsResetController(), controller);
        QCOMPARE(controller->resetKeys(), (QVector<int>{0x01010002, Qt::Key_Favorites}));
    }
};

QTEST_MAIN(tst_OrvStb)
#include "tst_orvstb.moc"
