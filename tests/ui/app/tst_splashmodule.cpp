#include "app/core/applicationcontext.h"
#include "app/imagewidget.h"
#include "app/splashmodule.h"
#include "core/orvconfig.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "sdpsimulator.h"
#include "teststbbase.h"
#include "toolkit/orvimagestorage.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString s_openMain = QStringLiteral("openModule?name=MainWindow");
const int Key_Back = 0x0101000C;

QByteArray encodedImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void setSplashUrl(const QString &url)
{
    OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("splashUrlHd"), url);
}

} // namespace

// The splash picture from the platform's static files, and the ways out of it.
class tst_SplashModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestStbBase> stb;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<SplashModule> module;

    void press(int key)
    {
        QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, QString(), false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb.reset(new TestStbBase);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        client.reset(new OrvSDP(nullptr));
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        client->setupConnection(settings);
        client->setInsecureConnectionSettings(settings);
        sim->setStaticFile(QStringLiteral("/img/splash.png"), encodedImage(QSize(64, 36)));
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        OrvImageStorage::instance()->abortPendingRequests();
    }

    void init()
    {
        OrvImageStorage::instance()->clearCache();
        window.reset(new QWidget);
        window->resize(320, 180);
        module.reset(new SplashModule);
        module->initView(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        module.reset();
        window.reset();
    }

    void showsThePictureThenKeysOpenTheMainWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("ok") << int(Qt::Key_Return);
        QTest::newRow("home") << int(Qt::Key_Home);
        QTest::newRow("back") << Key_Back;
    }

    void showsThePictureThenKeysOpenTheMainWindow()
    {
        QFETCH(int, key);
        setSplashUrl(QStringLiteral("img/splash.png"));
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        module->activate();
        module->view()->show();
        QCOMPARE(module->imageWidget()->geometry(), QRect(0, 0, 320, 180));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(module->imageWidget()));
        QTRY_VERIFY_WITH_TIMEOUT(module->imageWidget()->image(), 10000);
        QCOMPARE(module->imageWidget()->image()->size(), QSize(64, 36));
        QVERIFY(actions.isEmpty());

        // Other keys change nothing.
        press(Qt::Key_Down);
        press(Qt::Key_5);
        QVERIFY(actions.isEmpty());
        press(key);
        QCOMPARE(actions.count(), 1);
        QCOMPARE(actions.first().first().toString(), s_openMain);
    }

    void aCachedPictureShowsAtOnce()
    {
        setSplashUrl(QStringLiteral("img/splash.png"));
        module->activate();
        QTRY_VERIFY_WITH_TIMEOUT(module->imageWidget()->image(), 10000);
        module->deactivate();

        SplashModule second;
        second.initView(window.get());
        second.activate();
        QVERIFY(second.imageWidget()->image());
    }

    void waysOut_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("line");
        QTest::newRow("no address") << QString() << QString();
        QTest::newRow("picture not there") << "img/missing.png"
                                           << "unable to load splash image";
        QTest::newRow("not a picture") << "img/junk.png"
                                       << "unable to load splash image";
    }

    void waysOut()
    {
        QFETCH(QString, url);
        QFETCH(QString, line);
        sim->setStaticFile(QStringLiteral("/img/junk.png"), QByteArray("not a picture at all"));
        SdpSimulator::PathReply missing;
        missing.status = 404;
        missing.reason = "Not Found";
        sim->setPathReply(QStringLiteral("/img/missing.png"), missing);
        SdpSimulator::PathReply broken;
        broken.mode = SdpSimulator::Truncate;
        broken.body = QByteArray(4096, 'x');
        sim->setPathReply(QStringLiteral("/img/broken.png"), broken);
        setSplashUrl(url);
        OrvLogCapture log(OrvLog::Debug);
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        module->activate();
        QTRY_COMPARE_WITH_TIMEOUT(actions.count(), 1, 10000);
        QCOMPARE(actions.first().first().toString(), s_openMain);
        QVERIFY(!module->imageWidget()->image());
        if (line.isEmpty())
            QVERIFY(!log.contains(QStringLiteral("SplashModulePrivate")));
        else
            QVERIFY(log.contains(line));
    }

    void tooltipOffersClose()
    {
        const QList<QPair<int, QString>> hints = module->tooltip();
        QCOMPARE(hints.size(), 2);
        QCOMPARE(hints.at(0).first, Key_Back);
        QCOMPARE(hints.at(1).first, int(Qt::Key_Return));
        QCOMPARE(hints.at(1).second, hints.at(0).second);
    }
};

QTEST_MAIN(tst_SplashModule)
#include "tst_splashmodule.moc"
