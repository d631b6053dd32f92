#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "fakemodulefade.h"
#include "recordingmodule.h"
#include "teststbbase.h"
#include "toolkit/orvuishell.h"
#include "windowkeys.h"

#include <QSignalSpy>
#include <QTest>
#include <QtWidgets/QApplication>

#include <map>
#include <memory>

// A screen with a list that takes the focus when the screen is activated
// and counts the keys it gets.
class ListModule : public OrvApplicationModule
{
public:
    QWidget *list = nullptr;
    int keys = 0;

protected:
    void onInitView(QWidget *parent) override
    {
        auto *view = new QWidget(parent);
        view->resize(parent->size());
        list = new QWidget(view);
        list->setFocusPolicy(Qt::StrongFocus);
        list->installEventFilter(this);
        setView(view);
    }
    void onActivate() override { list->setFocus(); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list && event->type() == QEvent::KeyPress)
            ++keys;
        return OrvApplicationModule::eventFilter(watched, event);
    }
};

// A screen that keeps its place: its list takes the focus on the first
// activation only, later ones find the screen as it was left.
class PlaceKeepingModule : public ListModule
{
protected:
    void onActivate() override
    {
        if (!activated)
            ListModule::onActivate();
        activated = true;
    }

private:
    bool activated = false;
};

// Scripts of module-controller calls over small recording modules, with a
// fade that finishes on demand. Steps (separated by ";"):
//   a:A  a:A+text  activateModule (with instructions)
//   q:A          activateInQueue (its result is journalled as "q:A=<bool>")
//   d:A / dall   deActivateModule / deactivateAllActive
//   x:A / xa / xall   exitModule / exitActive / exitAllActive
//   s:A / s:A+text    switchTo
//   m:A          activateModuleModal
//   u:A          stackUnderActive
//   seq:A,B      activateSequentially
//   f            finish the running fade
//   c            clear the journal
class tst_OrvApplicationModuleController : public QObject
{
    Q_OBJECT
private:
    TestStbBase *stb = nullptr;
    FakeModuleFade *fade = nullptr;
    Zu::ApplicationContext *context = nullptr;

    QString stateText(OrvApplicationModuleController &controller, const QStringList &names)
    {
        QStringList out;
        for (const QString &name : names)
            out << name + QLatin1Char('=') + QString::number(controller.module(name)->state());
        return out.join(QLatin1Char(' '));
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb = new TestStbBase(this);
        fade = new FakeModuleFade(this);
        OrvModuleFade::setInstance(fade);
        context = new Zu::ApplicationContext(this);
    }

    void cleanupTestCase() { OrvModuleFade::setInstance(nullptr); }

    void scripts_data()
    {
        QTest::addColumn<bool>("fades");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("journal");

        QTest::newRow("top again passes instructions, suspends nothing") << false << "a:A+x;c;a:A+y"
                                                                         << "A"
                                                                         << "A=0"
                                                                         << "";
        QTest::newRow("lower inactive module goes on top again, exit resumes") << false << "a:A;d:A;a:B;c;a:A;x:A"
                                                                               << "B"
                                                                               << "A=1 B=0"
                                                                               << "A:activate B:suspend A:deactivate B:resume";
        QTest::newRow("suspended module under an open-over one is resumed in place") << false << "a:A;a:B;c;a:A+dropped"
                                                                                     << "A B"
                                                                                     << "A=0 B=0"
                                                                                     << "A:resume";
        QTest::newRow("exit all unwinds the stack") << false << "a:A;a:B;a:C;c;xall"
                                                    << ""
                                                    << "A=1 B=1 C=1"
                                                    << "C:deactivate B:resume B:deactivate A:resume A:deactivate";
        QTest::newRow("deactivate all keeps the stack and suspends nothing after") << false << "a:A;a:B;dall;c;a:C"
                                                                                   << "A B C"
                                                                                   << "A=1 B=1 C=0"
                                                                                   << "C:activate";
        QTest::newRow("switch to the last name does nothing, even inactive") << false << "a:A;dall;c;s:A+ignored"
                                                                             << "A"
                                                                             << "A=1"
                                                                             << "";
        QTest::newRow("switch deactivates the stack and goes on top")
            << false << "a:A;a:B;c;s:C;x:C"
            << "A B"
            << "A=1 B=0 C=1"
            << "A:deactivate B:deactivate C:activate C:deactivate B:activate";
        QTest::newRow("modal activation") << false << "a:A;c;m:B"
                                          << "A B"
                                          << "A=1 B=0"
                                          << "A:deactivate B:activate";
        QTest::newRow("exit of unknown name still activates the new top") << false << "a:A;d:A;c;x:Nobody"
                                                                          << "A"
                                                                          << "A=0"
                                                                          << "A:activate";
        QTest::newRow("stack under active on an empty stack") << false << "u:A"
                                                              << "A"
                                                              << "A=3"
                                                              << "";
        QTest::newRow("stack under active goes below the top") << false << "a:B;u:A;c;x:B"
                                                               << "A"
                                                               << "A=0 B=1"
                                                               << "B:deactivate A:activate";
        QTest::newRow("sequential without fades") << false << "seq:A,B"
                                                  << "A B"
                                                  << "A=2 B=0"
                                                  << "A:activate B:activate A:suspend";
        QTest::newRow("queued activations wait for each fade")
            << true << "a:A;q:B;q:C;f;f;f"
            << "A B C"
            << "A=2 B=2 C=0"
            << "A:activate q:B=false q:C=false B:activate A:suspend C:activate B:suspend";
        QTest::newRow("queue without a fade activates at once") << true << "q:A;f"
                                                                << "A"
                                                                << "A=0"
                                                                << "A:activate q:A=true";
        QTest::newRow("fade finished inside a deactivation runs the queue first") << true << "a:A;q:B;c;d:A"
                                                                                  << "A B"
                                                                                  << "A=1 B=0"
                                                                                  << "B:activate A:suspend A:deactivate";
        QTest::newRow("sequential with fades waits for the first fade") << true << "seq:A,B;c;f;f"
                                                                        << "A B"
                                                                        << "A=2 B=0"
                                                                        << "B:activate A:suspend";
    }

    void scripts()
    {
        QFETCH(bool, fades);
        QFETCH(QString, script);
        QFETCH(QString, stack);
        QFETCH(QString, states);
        QFETCH(QString, journal);

        QWidget window;
        window.resize(320, 240);
        window.show();
        QStringList log;
        OrvApplicationModuleController controller(context, nullptr);
        std::map<QString, std::unique_ptr<RecordingModule>> modules;
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            auto module = std::make_unique<RecordingModule>(name, &log);
            module->initView(&window);
            module->setAppearanceAnimationEnabled(fades);
            controller.addModule(module.get(), name);
            modules[name] = std::move(module);
        }

        for (const QString &step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString op = step.section(QLatin1Char(':'), 0, 0);
            const QString arg = step.section(QLatin1Char(':'), 1);
            const QString name = arg.section(QLatin1Char('+'), 0, 0);
            const QString text = arg.section(QLatin1Char('+'), 1);
            if (op == QLatin1String("a"))
                controller.activateModule(name, text, nullptr);
            else if (op == QLatin1String("q"))
                log << QStringLiteral("q:%1=%2").arg(name, controller.activateInQueue(name, text) ? "true" : "false");
            else if (op == QLatin1String("d"))
                controller.deActivateModule(name);
            else if (op == QLatin1String("dall"))
                controller.deactivateAllActive();
            else if (op == QLatin1String("x"))
                controller.exitModule(name);
            else if (op == QLatin1String("xa"))
                controller.exitActive();
            else if (op == QLatin1String("xall"))
                controller.exitAllActive();
            else if (op == QLatin1String("s"))
                controller.switchTo(name, text);
            else if (op == QLatin1String("m"))
                controller.activateModuleModal(name, text);
            else if (op == QLatin1String("u"))
                controller.stackUnderActive(name);
            else if (op == QLatin1String("seq"))
                controller.activateSequentially(arg.section(QLatin1Char(','), 0, 0), arg.section(QLatin1Char(','), 1));
            else if (op == QLatin1String("f"))
                fade->finish();
            else if (op == QLatin1String("c"))
                log.clear();
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        fade->finish();

        QCOMPARE(controller.activeStack().join(QLatin1Char(' ')), stack);
        QStringList named;
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            if (script.contains(name))
                named << name;
        }
        QCOMPARE(stateText(controller, named), states);
        QCOMPARE(log.join(QLatin1Char(' ')), journal);
        if (script.contains(QLatin1String("dropped")))
            QVERIFY(modules["A"]->instructions.isEmpty());
    }

    void instructionsAndResultPlace()
    {
        QWidget window;
        OrvApplicationModuleController controller(context, nullptr);
        RecordingModule a(QStringLiteral("A"), nullptr);
        a.initView(&window);
        controller.addModule(&a, QStringLiteral("A"));
        a.acceptInstructions = false;
        bool accepted = true;
        QVERIFY(controller.activateModule(QStringLiteral("A"), QStringLiteral("go?x=1"), &accepted));
        QVERIFY(!accepted);
        accepted = true;
        QVERIFY(controller.activateModule(QStringLiteral("A"), QString(), &accepted));
        QVERIFY(accepted); // empty instructions leave it untouched
        QCOMPARE(a.instructions, QStringList({"go?x=1"}));
        QVERIFY(!controller.activateModule(QStringLiteral("Nobody"), QString(), nullptr));
        QVERIFY(!controller.deActivateModule(QStringLiteral("Nobody")));
        QVERIFY(!a.view()->isHidden());
    }

    // An empty instruction reaches a module that wants it; the null one of a
    // return to the module after a switch does not, nor reaches others.
    void emptyInstructionsOnlyWhereWanted()
    {
        QWidget window;
        OrvApplicationModuleController controller(context, nullptr);
        RecordingModule a(QStringLiteral("A"), nullptr);
        RecordingModule b(QStringLiteral("B"), nullptr);
        for (RecordingModule *module : {&a, &b}) {
            module->initView(&window);
            controller.addModule(module, module->name);
        }
        a.setEmptyInstructionsWanted(true);
        controller.switchTo(QStringLiteral("A"), QStringLiteral("go?x=1"));
        controller.switchTo(QStringLiteral("B"), QStringLiteral(""));
        QVERIFY(b.instructions.isEmpty());
        controller.switchTo(QStringLiteral("A"), QStringLiteral(""));
        QCOMPARE(a.instructions, QStringList({"go?x=1", ""}));
        controller.switchTo(QStringLiteral("B"), QString());
        controller.exitModule(QStringLiteral("B"));
        QCOMPARE(controller.activeModuleName(), QStringLiteral("A"));
        QCOMPARE(a.state(), OrvApplicationModule::Active);
        QCOMPARE(a.instructions, QStringList({"go?x=1", ""}));
    }

    void fadeUsesNameAndDuration()
    {
        QWidget window;
        window.show();
        OrvApplicationModuleController controller(context, nullptr);
        RecordingModule a(QStringLiteral("A"), nullptr);
        a.initView(&window);
        a.setAppearanceAnimationEnabled(true);
        controller.addModule(&a, QStringLiteral("A"));
        const int starts = fade->starts;
        controller.activateModule(QStringLiteral("A"));
        QCOMPARE(fade->starts, starts + 1);
        QCOMPARE(fade->lastDuration, 300);
        QCOMPARE(a.view()->property("moduleName").toString(), QStringLiteral("A"));
        fade->finish();
    }

    void actionsCarryTheModuleName()
    {
        QWidget window;
        OrvApplicationModuleController controller(context, nullptr);
        RecordingModule a(QStringLiteral("A"), nullptr);
        a.initView(&window);
        controller.addModule(&a, QStringLiteral("Menu"));
        QSignalSpy spy(&controller, &OrvApplicationModuleController::actionRequestedByModule);
        a.openModule(QStringLiteral("FileBrowser"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Menu"));
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("openModule?name=FileBrowser"));

        controller.activateModule(QStringLiteral("Menu"));
        a.emitExit();
        QVERIFY(controller.activeStack().isEmpty());
        QCOMPARE(a.state(), OrvApplicationModule::Inactive);

        // A module taken out keeps its name; registering it again warns
        // and leaves its signals unconnected.
        QCOMPARE(controller.takeModule(QStringLiteral("Menu")), &a);
        QVERIFY(!controller.module(QStringLiteral("Menu")));
        controller.addModule(&a, QStringLiteral("Menu"));
        a.openModule(QStringLiteral("X"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(controller.module(QStringLiteral("Menu")), &a);
    }

    // A screen that comes on top again gets the keys, wherever the screen
    // it covers left the focus; a topmost widget holding the focus keeps
    // it. Steps as in scripts(), and "hide:B" hides B's screen with the
    // focus left on its list, "pop" focuses a topmost popup.
    void returningScreenGetsTheKeys_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("receiver");

        QTest::newRow("resumed over the screen that covered it") << "a:A;a:B;a:A" << "A";
        QTest::newRow("resumed, the covering screen hidden") << "a:A;a:B;hide:B;a:A" << "A";
        QTest::newRow("switched to, then back") << "a:A;s:B;hide:B;s:A" << "A";
        QTest::newRow("topmost popup keeps the keys") << "a:A;a:B;pop;a:A" << "popup";
    }

    void returningScreenGetsTheKeys()
    {
        QFETCH(QString, script);
        QFETCH(QString, receiver);

        QWidget window;
        window.resize(320, 240);
        auto *popup = new QWidget(&window);
        popup->setFocusPolicy(Qt::StrongFocus);
        markWidgetAsTopmost(popup);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        OrvApplicationModuleController controller(nullptr, nullptr);
        ListModule a;
        ListModule b;
        for (ListModule *module : {&a, &b}) {
            module->initView(&window);
            controller.addModule(module, module == &a ? QStringLiteral("A") : QStringLiteral("B"));
        }
        for (const QString &step : script.split(QLatin1Char(';'))) {
            const QString name = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("a:")))
                controller.activateModule(name);
            else if (step.startsWith(QLatin1String("d:")))
                controller.deActivateModule(name);
            else if (step.startsWith(QLatin1String("s:")))
                controller.switchTo(name);
            else if (step == QLatin1String("hide:B")) {
                b.view()->hide();
                b.list->setFocus();
            } else if (step == QLatin1String("pop")) {
                popup->show();
                popup->setFocus();
            }
        }
        WindowKeys::press(&window, Qt::Key_Down);
        QCOMPARE(a.keys, receiver == QLatin1String("A") ? 1 : 0);
        QCOMPARE(b.keys, 0);
        if (receiver == QLatin1String("popup"))
            QCOMPARE(QApplication::focusWidget(), popup);
        else
            QVERIFY(a.list->hasFocus());
    }

    // A screen that fades in over another is shown only when the fade ends:
    // from then on it gets the keys, also when it comes back without
    // focusing anything itself.
    void fadedInScreenGetsTheKeysAtItsEnd()
    {
        QWidget window;
        window.resize(320, 240);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        OrvApplicationModuleController controller(context, nullptr);
        ListModule home;
        PlaceKeepingModule screen;
        for (ListModule *module : std::initializer_list<ListModule *>{&home, &screen}) {
            module->initView(&window);
            module->view()->hide();
            module->setAppearanceAnimationEnabled(true);
            controller.addModule(module, module == &home ? QStringLiteral("Home") : QStringLiteral("Screen"));
        }
        fade->showsAtEnd = true;
        const auto fadeIn = [this, &controller](const QString &name) {
            controller.activateModule(name);
            QVERIFY(fade->isRunning());
            fade->finish();
        };
        fadeIn(QStringLiteral("Home"));
        QTRY_VERIFY(home.list->hasFocus());
        for (int round = 1; round <= 2; ++round) {
            fadeIn(QStringLiteral("Screen"));
            WindowKeys::press(&window, Qt::Key_Down);
            QCOMPARE(screen.keys, round);
            QCOMPARE(home.keys, 0);
            controller.exitActive();
            QTRY_VERIFY(!screen.view()->isVisible());
            home.list->setFocus();
        }
        fade->showsAtEnd = false;
    }

    void topmostWidgetsStayAboveViews()
    {
        QWidget window;
        window.resize(200, 200);
        OrvApplicationModuleController controller(context, nullptr);
        RecordingModule a(QStringLiteral("A"), nullptr);
        a.initView(&window);
        auto *indicator = new QWidget(&window);
        markWidgetAsTopmost(indicator);
        window.show();
        controller.addModule(&a, QStringLiteral("A"));
        controller.activateModule(QStringLiteral("A"));
        const QObjectList children = window.children();
        QVERIFY(children.indexOf(a.view()) < children.indexOf(indicator));
    }
};

QTEST_MAIN(tst_OrvApplicationModuleController)
#include "tst_orvapplicationmodulecontroller.moc"
