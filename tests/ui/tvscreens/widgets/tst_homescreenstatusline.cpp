// The program's home screen over the platform simulator's account: the
// status line the composition root installs carries the top line, names
// the current profile, shows it only with two or more profiles and follows
// a profile chosen with the remote's keys.

#include "app/orvzumainwindowmodule.h"
#include "programhomescreenparts.h"
#include "programmainwindowparts.h"
#include "tvscreens/widgets/orvzustatusline.h"
#include "widgets/orvzumainwindow.h"

#include "account/orvuserprofileengine.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "toolkit/orvlistview.h"
#include "windowkeys.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>

namespace {

class EngineFactory : public TestSubsystemFactory
{
public:
    OrvUserProfileEngine *engine = nullptr;
    OrvSdpProfileSource *createProfiles(OrvSDP *client) override { return engine = new OrvUserProfileEngine(client); }
};

QHash<QString, QString> profile(const QString &id, const QString &name, bool master)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("isMaster"), master ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("isCurrent"), master ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("pin"), QString()},
            {QStringLiteral("maxAllow"), QStringLiteral("4")}};
}

} // namespace

class tst_HomeScreenStatusLine : public QObject
{
    Q_OBJECT

    PlatformTestStb stb;
    Zu::ProgramMainWindowParts mainWindowParts;
    Zu::ProgramHomeScreenParts homeScreenParts;
    std::unique_ptr<EngineFactory> factory;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<OrvZuMainWindowModule> module;

    OrvZuMainWindow *start(const QList<QHash<QString, QString>> &profiles)
    {
        // The sample account's services, with these profiles.
        sim->loadSampleProfiles();
        sim->setAnswer(QStringLiteral("ServiceAccount/list_profiles"), SdpSimulator::okAnswer(profiles));
        factory->engine->load();
        if (!factory->engine->isReady())
            return nullptr;
        module = std::make_unique<OrvZuMainWindowModule>(nullptr);
        module->initView(root.get());
        module->readConfig(OrvConfig::instance());
        root->show();
        module->activate();
        // As the module controller shows the active module's view.
        module->view()->show();
        return root->findChild<OrvZuMainWindow *>();
    }

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime(QDate(2026, 12, 14), QTime(12, 45)));
        Zu::MainWindowParts::setInstance(&mainWindowParts);
        Zu::HomeScreenParts::setInstance(&homeScreenParts);
        factory = std::make_unique<EngineFactory>();
        sim = std::make_unique<SdpSimulator>();
        QVERIFY(sim->listen());
        sim->loadSampleData();
        client = std::make_unique<OrvSDP>(factory.get());
        connectToSimulator(client.get(), *sim);
        client->setSyncRequestTimeout(10000);
        root = std::make_unique<QWidget>();
        root->resize(1280, 720);
    }

    void cleanup()
    {
        module.reset();
        root.reset();
        client.reset();
        sim.reset();
        factory.reset();
        Zu::HomeScreenParts::setInstance(nullptr);
        Zu::MainWindowParts::setInstance(nullptr);
        orv_setTestDateTime(QDateTime());
    }

    void statusLineNamesTheChosenProfile()
    {
        OrvZuMainWindow *window = start({profile(QStringLiteral("5"), QStringLiteral("Основной"), true),
                                         profile(QStringLiteral("9"), QStringLiteral("Гости и друзья семьи"), false)});
        QVERIFY(window);
        auto *line = qobject_cast<OrvZuStatusLine *>(window->statusLine());
        QVERIFY(line);
        QVERIFY(line->isVisible());
        QCOMPARE(line->userName(), QStringLiteral("Основной"));
        QVERIFY(line->isUserVisible());
        // The line is the whole top line: the window's own labels rest.
        QCOMPARE(line->width(), window->width() - 2 * line->x());
        QVERIFY(!window->profileNameLabel()->isVisible());
        QVERIFY(!window->logoLabel()->isVisible());
        QVERIFY(!window->weatherLabel()->isVisible());
        QVERIFY(line->userNameRect().width() > 0);

        // Up opens the profiles; Right and OK choose the guests.
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
        // As the module controller hands the shown module the focus.
        window->setFocus();
        QTRY_VERIFY(window->hasFocus());
        WindowKeys::press(window, Qt::Key_Up);
        QTRY_VERIFY(window->isUserProfileWindowVisible());
        WindowKeys::press(window, Qt::Key_Right);
        QTRY_COMPARE(window->currentProfileIndex().row(), 1);
        WindowKeys::press(window, Qt::Key_Return);
        QTRY_COMPARE(line->userName(), QStringLiteral("Гости и друзья семьи"));
        QTRY_VERIFY(!window->isUserProfileWindowVisible());
        QVERIFY(line->isUserVisible());
    }

    void oneProfileIsNotShown()
    {
        OrvZuMainWindow *window = start({profile(QStringLiteral("5"), QStringLiteral("Основной"), true)});
        QVERIFY(window);
        auto *line = qobject_cast<OrvZuStatusLine *>(window->statusLine());
        QVERIFY(line);
        QCOMPARE(line->userName(), QStringLiteral("Основной"));
        QVERIFY(!line->isUserVisible());
    }
};

QTEST_MAIN(tst_HomeScreenStatusLine)
#include "tst_homescreenstatusline.moc"
