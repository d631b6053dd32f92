// The screen of the line test over the real TV quality controller and the
// player facade on the simulator's line-up (the playback tests' rig):
// background and notices follow the screen, and leaving the screen ends a
// running test. Channel 5 is a test channel outside the subscription.
#include "playbacktestrig.h"
#include "facadeplatform.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "channelpreviewdoubles.h"
#include "core/orvkeycodes.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/zutvqualitycontroller.h"
#include "tvscreens/orvzutvqualitymodule.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

class QualityScreenShell : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList journal;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void switchToModule(const QString &name) override { journal << QStringLiteral("open ") + name; }
    void switchToPreviousModule() override { journal << QStringLiteral("back"); }
    bool tryPlayChannel(const OrvDataStorageItem &channel) override
    {
        journal << QStringLiteral("play %1").arg(channel.valueAsInt("bcid"));
        return true;
    }
};

class QualityScreenServices : public Zu::ApplicationServices
{
public:
    OrvZuPlayerFacade *facade = nullptr;
    OrvPlayerManager *manager = nullptr;
    OrvZuPlayerFacade *playerFacade() const override { return facade; }
    OrvPlayerManager *playerManager() const override { return manager; }
};

} // namespace

class tst_OrvZuTvQualityModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<TestChannelPreviewAccess> preview;
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<QualityScreenShell> shell;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<OrvZuPlayerFacade> facade;
    QualityScreenServices services;
    std::unique_ptr<ZuTvQualityController> controller;
    std::unique_ptr<QWidget> screen;

    bool testing() const
    {
        const RecordingPlaybackTimer *lineTest = timer(*timers, "lineTest");
        return lineTest && lineTest->isActive();
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        platform = std::make_unique<FacadePlatform>();
        platform->routes.channelExtras[5] = "<isTestStreamQuality>true</isTestStreamQuality>";
        QVERIFY(platform->start());
        preview = std::make_unique<TestChannelPreviewAccess>();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        shell = std::make_unique<QualityScreenShell>();
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(shell.get());
        facade = std::make_unique<OrvZuPlayerFacade>(manager.get(), context.get(), nullptr, timers.get());
        services.facade = facade.get();
        services.manager = manager.get();
        Zu::ApplicationServices::setInstance(&services);
        controller = std::make_unique<ZuTvQualityController>(context.get(), nullptr, manager.get(), timers.get());
        controller->setTestingDuration(60000);
        manager->setEnabled(true, OrvPlayerManager::EnableResume);
        screen = std::make_unique<QWidget>();
        screen->resize(1280, 720);
    }

    void cleanupTestCase()
    {
        screen.reset();
        controller.reset();
        Zu::ApplicationServices::setInstance(nullptr);
        facade.reset();
        context.reset();
        shell.reset();
        manager.reset();
        preview.reset();
        platform.reset();
    }

    void screenFollowsTheTest_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::newRow("test running") << true;
        QTest::newRow("no test") << false;
    }
    void screenFollowsTheTest()
    {
        QFETCH(bool, testing);
        OrvZuTvQualityModule module(controller.get(), nullptr);
        module.initView(screen.get());
        QVERIFY(module.view()->windowFlags().testFlag(Qt::SubWindow));
        QSignalSpy requests(&module, &OrvApplicationModule::requestAction);
        module.activate();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.takeFirst().first().toString(), QStringLiteral("hideBackground"));
        if (testing) {
            controller->startTesting(5);
            QVERIFY(this->testing());
        }
        shell->journal.clear();
        // Back: the shell closes the screen.
        module.deactivate();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.takeFirst().first().toString(), QStringLiteral("showBackground"));
        QVERIFY(!this->testing());
        QVERIFY(!controller->abortTestingIfInProgress());
        const QList<QPair<int, QString>> hints = module.tooltip();
        QCOMPARE(hints.size(), 1);
        QCOMPARE(hints.first().first, int(Orv::Key_Back));
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_OrvZuTvQualityModule>(argc, argv);
}

#include "tst_orvzutvqualitymodule.moc"
