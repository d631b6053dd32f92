#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvtime.h"
#include "recordingmodule.h"
#include "testsettingsstb.h"
#include "widgets/orvzuchannelswitchcontroller.h"

#include <QTest>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

const int KeysTestChannelNext = 0x01010006;
const int KeysTestBack = 0x0101000C;
const int KeysTestSettings = 0x01010002;
const int KeysTestFavorites = 0x01000091;
const int KeysTestVod = 0x01010005;

} // namespace

// The shell's navigation and channel keys, sent through the window system.
class tst_ApplicationControllerKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSettingsStb> stb;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuChannelSwitchController> channels;
    std::unique_ptr<OrvZuUIBase> window;
    QStringList journal;
    std::vector<std::unique_ptr<RecordingModule>> modules;

    Zu::ApplicationController *controller() { return window->controller(); }
    Zu::ApplicationControllerPrivate *d() { return Zu::ApplicationControllerPrivate::get(controller()); }

    void addModule(const QString &name)
    {
        modules.push_back(std::make_unique<RecordingModule>(name, &journal));
        modules.back()->initView(window.get());
        controller()->moduleController()->addModule(modules.back().get(), name);
    }

    void press(int key)
    {
        QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, QString(), false);
    }

private Q_SLOTS:
    void initTestCase()
    {
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase() { setGlobalApplicationContext(nullptr); }

    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
        stb.reset(new TestSettingsStb);
        channels.reset(new OrvZuChannelSwitchController);
        window.reset(new OrvZuUIBase);
        window->show();
        window->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const char *name : {"TV", "Settings", "Favourite", "Video", "EPG", "Search", "MainWindow", "ChannelCard",
                                 "PurchaseOptions", "TvQuality"})
            addModule(QLatin1String(name));
        journal.clear();
    }

    void cleanup()
    {
        window.reset();
        modules.clear();
        channels.reset();
        stb.reset();
        orv_unfreezeTime();
    }

    void keys_data()
    {
        QTest::addColumn<int>("appState");
        QTest::addColumn<bool>("initialScreenShown");
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("activeAfter");
        QTest::addColumn<QString>("typed");

        QTest::newRow("loading swallows navigation") << 0 << false << "TV" << KeysTestSettings << "TV" << "";
        QTest::newRow("settings") << 1 << true << "TV" << KeysTestSettings << "Settings" << "";
        QTest::newRow("favourites") << 1 << true << "EPG" << KeysTestFavorites << "Favourite" << "";
        QTest::newRow("vod") << 1 << true << "TV" << KeysTestVod << "Video" << "";
        QTest::newRow("digit before the first screen") << 1 << false << "TV" << int(Qt::Key_4) << "TV" << "";
        QTest::newRow("digit") << 1 << true << "TV" << int(Qt::Key_4) << "TV" << "4";
        QTest::newRow("digit while starting") << 0 << true << "TV" << int(Qt::Key_4) << "TV" << "";
        QTest::newRow("back closes a card") << 1 << true << "ChannelCard" << KeysTestBack << "TV" << "";
        QTest::newRow("back in Settings stays") << 1 << true << "Settings" << KeysTestBack << "Settings" << "";
    }

    void keys()
    {
        QFETCH(int, appState);
        QFETCH(bool, initialScreenShown);
        QFETCH(QString, active);
        QFETCH(int, key);
        controller()->moduleController()->switchTo(QStringLiteral("TV"), QString());
        if (active != QLatin1String("TV"))
            controller()->moduleController()->activateModule(active, QString(), nullptr);
        QCOMPARE(controller()->moduleController()->activeModuleName(), active);
        d()->appState = appState;
        d()->initialScreenShown = initialScreenShown;
        press(key);
        QTEST(controller()->moduleController()->activeModuleName(), "activeAfter");
        QTEST(channels->typedNumber(), "typed");
    }

    void digitsShowInTheLabelAndCatchOk()
    {
        d()->appState = Zu::ApplicationController::Running;
        d()->initialScreenShown = true;
        press(Qt::Key_1);
        QVERIFY(d()->channelNumberLabel);
        QCOMPARE(d()->channelNumberLabel->text(), QStringLiteral("1"));
        // The first digit installs the application-wide filter, so "ok"
        // ends the entry wherever the focus is.
        QVERIFY(d()->appEventFilterInstalled);
        press(Qt::Key_Return);
        QCOMPARE(channels->typedNumber(), QString());
        QVERIFY(!d()->appEventFilterInstalled);
    }

    void channelUpSuspendsTheRemote()
    {
        d()->appState = Zu::ApplicationController::Running;
        d()->initialScreenShown = true;
        press(KeysTestChannelNext);
        QVERIFY(d()->rcuResumeTimer.isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!d()->rcuResumeTimer.isActive(), 5000);
    }

    void backInPurchaseOptionsClosesThem()
    {
        controller()->moduleController()->switchTo(QStringLiteral("TV"), QString());
        controller()->moduleController()->activateModule(QStringLiteral("PurchaseOptions"), QString(), nullptr);
        d()->appState = Zu::ApplicationController::Running;
        press(KeysTestBack);
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("TV"));
    }
};

QTEST_MAIN(tst_ApplicationControllerKeys)
#include "tst_applicationcontrollerkeys.moc"
