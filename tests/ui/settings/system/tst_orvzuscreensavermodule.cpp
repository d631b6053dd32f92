// The screen saver over a scripted guide, the real recommendations mixer,
// a picture-in-picture player double and keys through the window system.

#include "settings/system/orvzuscreensavermodule.h"

#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "core/orvstb.h"
#include "models/orvzuscreensavermodel.h"
#include "settings/system/orvzuscreensaverwindow.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvsubwindowmanager.h"
#include "vod/orvmovierecommendationsmixer.h"

#include "btvsourcedouble.h"
#include "fakeuptimeclock.h"
#include "memoryregistry.h"
#include "platformdoubles.h"
#include "shellaccessdoubles.h"
#include "testplayerbase.h"
#include "windowkeys.h"

#include <QtCore/QBuffer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {

class PipTvSource : public BtvSourceDouble
{
public:
    QString pipUrlForId(OrvId id) const override { return QStringLiteral("udp://239.1.0.%1:1234").arg(id.value()); }
};

class PipPlayer : public TestPlayerBase
{
public:
    PipPlayer() : TestPlayerBase(false) { }
    QList<QRect> rects;
    void setRect(const QRect &rect) override { rects << rect; }
    using TestPlayerBase::setRect;
};

void loadConfig(const QByteArray &text)
{
    QBuffer buffer;
    buffer.setData(text);
    OrvConfig::init(&buffer);
}

} // namespace

class tst_OrvZuScreenSaverModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<FakeUptimeClock> clock;
    std::unique_ptr<PlatformTestStb> stb;
    std::unique_ptr<PipTvSource> tv;
    std::unique_ptr<TestPlayerManagerAccess> player;
    std::unique_ptr<PipPlayer> pip;
    std::unique_ptr<Orv::MovieRecommendationsMixer> mixer;
    std::unique_ptr<QWidget> top;
    std::unique_ptr<OrvZuScreenSaverModule> module;

    OrvZuScreenSaverWindow *window() const { return module->window(); }
    int currentCell() const { return window()->currentIndex().row(); }
    void press(int key) { WindowKeys::press(window(), key); }

    void open()
    {
        module->activate();
        OrvSubwindowManager::instance()->watchForShow(window());
        window()->show();
        QTRY_VERIFY_WITH_TIMEOUT(window()->view()->hasFocus(), 10000);
    }

private Q_SLOTS:
    void init()
    {
        registry.reset(new MemoryRegistry);
        clock.reset(new FakeUptimeClock);
        stb.reset(new PlatformTestStb);
        tv.reset(new PipTvSource);
        const qint64 now = orv_currentSecsSinceEpoch();
        QList<OrvDataStorageItem> channels;
        for (int id = 1; id <= 5; ++id) {
            channels << BtvSourceDouble::channel(id, QStringLiteral("Канал %1").arg(id), id);
            tv->currentPrograms.insert(OrvId(qint64(id)), BtvSourceDouble::program(id * 10, id, now - 60, now + 600,
                                                                                  QStringLiteral("P%1").arg(id)));
        }
        tv->channelList = channels;
        tv->channelsByGenre.insert(QStringLiteral("subject:ALL_CATEGORY"), channels);
        player.reset(new TestPlayerManagerAccess);
        player->lastChannel = 2;
        player->lastUrl = QStringLiteral("udp://239.0.0.2:1234");
        pip.reset(new PipPlayer);
        mixer.reset(new Orv::MovieRecommendationsMixer(nullptr));
        mixer->setShuffleEnabled(false);
        mixer->setPromotedPageSize(4);
        mixer->setRecommendedPageSize(0);
        QList<OrvDataStorageItem> movies;
        for (int id = 500; id < 504; ++id) {
            OrvDataStorageItem movie;
            movie.insert("id", id);
            movies << movie;
        }
        mixer->setPromoted(movies);

        top.reset(new QWidget);
        top->resize(1280, 720);
        module.reset(new OrvZuScreenSaverModule(mixer.get(), nullptr));
        module->initView(top.get());
        window()->view()->findChild<OrvItemRender *>(QStringLiteral("ScreenSaverRender"))->setSize(300, 180);
        window()->view()->setSpacing(10);
        window()->setGeometry(top->rect());
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
    }
    void cleanup()
    {
        module.reset();
        top.reset();
        mixer.reset();
        pip.reset();
        player.reset();
        tv.reset();
        stb.reset();
        clock.reset();
        registry.reset();
    }

    // The four keys of the "UI" section, in seconds; negative or unreadable
    // ones take their defaults (min, max, threshold, interval).
    void config_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QList<int>>("expected"); // min ms, max ms, threshold s, interval s

        QTest::newRow("all set") << QStringList{"5", "50", "30", "20"} << QList<int>{5000, 50000, 30, 20};
        QTest::newRow("not whole numbers") << QStringList{"1.5", "0x10", "--1", "6O"} << QList<int>{60000, 300000, 1200, 600};
        QTest::newRow("negative and garbage") << QStringList{"-5", "ten", "-1", "1e3"} << QList<int>{60000, 300000, 1200, 600};
        QTest::newRow("minimum above maximum, zero") << QStringList{"400", "0", "7", "0"}
                                                     << QList<int>{400000, 400000, 7, 0};
        QTest::newRow("beyond an int of milliseconds") << QStringList{"99999999999", "300", "1200", "600"}
                                                       << QList<int>{2147483000, 2147483000, 1200, 600};
    }
    void config()
    {
        QFETCH(QStringList, values);
        QFETCH(QList<int>, expected);
        const char *keys[] = {"screensaverRotationMinPeriod", "screensaverRotationMaxPeriod",
                              "idleIntervalToDecelerateScreensaver", "screensaverDecelerationInterval"};
        QByteArray text = "[UI]\n";
        for (int i = 0; i < 4; ++i)
            text += QByteArray(keys[i]) + " = " + values.at(i).toUtf8() + "\n";
        loadConfig(text);
        module->readConfig(OrvConfig::instance());
        const OrvZuScreenSaverModel *model = module->model();
        QCOMPARE((QList<int>{model->rotationMinPeriod(), model->rotationMaxPeriod(), model->idleIntervalToDecelerate(),
                             model->decelerationInterval()}),
                 expected);
    }

    // Without a configuration the defaults hold.
    void configDefaults()
    {
        module->readConfig(nullptr);
        const OrvZuScreenSaverModel *model = module->model();
        QCOMPARE((QList<int>{model->rotationMinPeriod(), model->rotationMaxPeriod(), model->idleIntervalToDecelerate(),
                             model->decelerationInterval()}),
                 (QList<int>{60000, 300000, 1200, 600}));
    }

    // Opening plays the last channel in the centre cell, focuses it and
    // tells the device; leaving stops both.
    void activation()
    {
        open();
        QCOMPARE(currentCell(), 4);
        QCOMPARE(pip->calls, QStringList{"play udp://239.1.0.2:1234"});
        const QRect centre = window()->centralItemRect();
        QCOMPARE(centre.size(), QSize(300, 180));
        QCOMPARE(centre.center(), window()->rect().center());
        QCOMPARE(pip->rects, QList<QRect>{QRect(window()->mapToGlobal(centre.topLeft()), centre.size())});
        QVERIFY(stb->isScreensaverActive());
        QVERIFY(module->model()->isActive());
        // The grid is three by three items around the centre.
        QCOMPARE(window()->view()->size(), tableSize(3, 3, QSize(300, 180), 10));
        QCOMPARE(window()->view()->geometry().center(), window()->rect().center());

        module->deactivate();
        QCOMPARE(pip->stops, 1);
        QVERIFY(!module->model()->isActive());
        QVERIFY(!stb->isScreensaverActive());
    }

    // Suspending stops the picture; opening again restarts it on the centre.
    void suspendAndReopen()
    {
        open();
        press(Qt::Key_Up);
        QCOMPARE(currentCell(), 1);
        module->suspend();
        QCOMPARE(pip->stops, 1);
        QVERIFY(module->model()->isActive());
        module->activate();
        QCOMPARE(currentCell(), 4);
        QCOMPARE(pip->calls.count(QStringLiteral("play udp://239.1.0.2:1234")), 2);
    }

    // Without a last channel nothing plays, OK on the centre sends nothing
    // and the rest works.
    void noLastChannel()
    {
        player->lastChannel = 0;
        player->lastUrl.clear();
        open();
        QVERIFY(pip->calls.isEmpty());
        QCOMPARE(currentCell(), 4);
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        press(Qt::Key_Return);
        QCOMPARE(actions.size(), 0);
        press(Qt::Key_Left);
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.first().first().toString(), QStringLiteral("playChannel?id=1"));
    }

    // OK sends the cell's action: the centre always plays the last channel;
    // a cell without an action sends nothing. Back and Home ask to exit.
    void keys_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("exits");

        QTest::newRow("OK on the centre") << QList<int>{} << int(Qt::Key_Return) << QStringLiteral("playChannel?id=2") << 0;
        QTest::newRow("OK on a programme") << QList<int>{Qt::Key_Up, Qt::Key_Left} << int(Qt::Key_Return)
                                           << QStringLiteral("playChannel?id=1") << 0;
        QTest::newRow("OK on a movie") << QList<int>{Qt::Key_Down} << int(Qt::Key_Return)
                                       << QStringLiteral("linkTo?movieId=501") << 0;
        QTest::newRow("OK on an empty banner") << QList<int>{Qt::Key_Right} << int(Qt::Key_Return) << QString() << 0;
        QTest::newRow("Back") << QList<int>{} << int(Orv::Key_Back) << QString() << 1;
        QTest::newRow("Home after moving") << QList<int>{Qt::Key_Up} << int(Qt::Key_Home) << QString() << 1;
    }
    void keys()
    {
        QFETCH(QList<int>, moves);
        QFETCH(int, key);
        QFETCH(QString, action);
        QFETCH(int, exits);
        open();
        QSignalSpy actions(module.get(), &OrvApplicationModule::requestAction);
        QSignalSpy exited(module.get(), &OrvApplicationModule::exit);
        for (int move : moves)
            press(move);
        press(key);
        QCOMPARE(actions.size(), action.isEmpty() ? 0 : 1);
        if (!action.isEmpty())
            QCOMPARE(actions.first().first().toString(), action);
        QCOMPARE(exited.size(), exits);
    }

    // A key while the screen saver shows brings the rotation back to its
    // minimum period.
    void keysRestartIdleTime()
    {
        open();
        clock->advance(qint64(1500) * 1000);
        QCOMPARE(module->model()->rotationPeriod(), 180000);
        press(Qt::Key_Right);
        QCOMPARE(currentCell(), 5);
        QCOMPARE(module->model()->rotationPeriod(), 60000);
    }

    // Only the model's own forms leave the screen saver.
    void allowedActions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("channel") << QStringLiteral("playChannel?id=15") << true;
        QTest::newRow("channel with anything after it")
            << QStringLiteral("playChannel?id=15&time=1700000000&analyticLink=x") << false;
        QTest::newRow("channel with a line break") << QStringLiteral("playChannel?id=15\n") << false;
        QTest::newRow("movie") << QStringLiteral("linkTo?movieId=500&linkSource=4") << true;
        QTest::newRow("service") << QStringLiteral("linkTo?discr=ChannelPackage&serviceId=42") << true;
        QTest::newRow("channel id not a number") << QStringLiteral("playChannel?id=abc") << false;
        QTest::newRow("channel id with a tail") << QStringLiteral("playChannel?id=1;reboot") << false;
        QTest::newRow("another verb") << QStringLiteral("rebootStb") << false;
        QTest::newRow("verb with a link inside") << QStringLiteral("openUrl?u=linkTo?movieId=1") << false;
        QTest::newRow("link without a key") << QStringLiteral("linkTo?") << false;
        QTest::newRow("link with a bare tail") << QStringLiteral("linkTo?movieId=500&") << false;
        QTest::newRow("link with another action after it") << QStringLiteral("linkTo?movieId=500&rebootStb") << false;
        QTest::newRow("link with a second question") << QStringLiteral("linkTo?movieId=500&x=1?rebootStb") << false;
        QTest::newRow("link with a line break") << QStringLiteral("linkTo?movieId=500\n") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void allowedActions()
    {
        QFETCH(QString, action);
        QFETCH(bool, allowed);
        QCOMPARE(OrvZuScreenSaverModule::isAllowedAction(action), allowed);
    }
};

QTEST_MAIN(tst_OrvZuScreenSaverModule)
#include "tst_orvzuscreensavermodule.moc"
