#include "app/core/orvapplicationmodule.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "logcapture.h"
#include "recordingmodule.h"
#include "core/orvlog.h"

#include <QSignalSpy>
#include <QTest>
#include <QtGui/QKeyEvent>

namespace {

// A module whose key controller consumes Return (output 7) in state 0.
class KeyModule : public RecordingModule
{
    Q_OBJECT
public:
    using RecordingModule::RecordingModule;
    int transitionSetups = 0;
    QList<int> outputs;

protected:
    void initControllerTransitions() override
    {
        ++transitionSetups;
        controller()->setCurrentState(0);
        controller()->addOutput(0, Qt::Key_Return, 7);
    }
    void processControllerOutput(int output) override { outputs << output; }
};

} // namespace

class tst_OrvApplicationModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newModuleIsInitialAndIgnoresSuspend()
    {
        QStringList journal;
        RecordingModule module(QStringLiteral("m"), &journal);
        QWidget parent;
        module.initView(&parent);
        QCOMPARE(module.state(), OrvApplicationModule::Initial);
        QVERIFY(module.view());
        QVERIFY(module.view()->isHidden());
        QSignalSpy spy(&module, &OrvApplicationModule::stateChanged);
        module.setState(OrvApplicationModule::Suspended);
        QCOMPARE(module.state(), OrvApplicationModule::Initial);
        QCOMPARE(spy.count(), 0);
    }

    void setStateActsOnlyOnChange()
    {
        QStringList journal;
        RecordingModule module(QStringLiteral("m"), &journal);
        QWidget parent;
        module.initView(&parent);
        QSignalSpy spy(&module, &OrvApplicationModule::stateChanged);
        module.setState(OrvApplicationModule::Active);
        module.setState(OrvApplicationModule::Active);
        module.setState(OrvApplicationModule::Suspended);
        // A suspended module is activated, not resumed, by setState.
        module.setState(OrvApplicationModule::Active);
        module.setState(OrvApplicationModule::Inactive);
        module.setState(OrvApplicationModule::Inactive);
        QCOMPARE(journal, QStringList({"m:activate", "m:suspend", "m:activate", "m:deactivate"}));
        QCOMPARE(spy.count(), 4);
    }

    void deactivateHidesViewAndBlackoutThenSignals()
    {
        QStringList journal;
        RecordingModule module(QStringLiteral("m"), &journal);
        QWidget parent;
        module.initView(&parent);
        module.setBlackoutEnabled(true);
        module.activate();
        module.view()->show();
        QStringList order;
        connect(&module, &OrvApplicationModule::stateChanged, this, [&](int state) {
            order << QStringLiteral("stateChanged %1 hidden %2").arg(state).arg(module.view()->isHidden());
        });
        connect(&module, &OrvApplicationModule::deactivated, this, [&] { order << QStringLiteral("deactivated"); });
        module.deactivate();
        QCOMPARE(order, QStringList({"stateChanged 1 hidden 1", "deactivated"}));
    }

    void stateChangedCarriesStateAfterHook()
    {
        RecordingModule module(QStringLiteral("m"), nullptr);
        QWidget parent;
        module.initView(&parent);
        module.stateAfterActivate = OrvApplicationModule::Suspended;
        QSignalSpy spy(&module, &OrvApplicationModule::stateChanged);
        module.activate();
        // The hook's own suspend is reported first, then the outer change.
        QCOMPARE(spy.last().at(0).toInt(), int(OrvApplicationModule::Suspended));
    }

    void operationsWarnWithoutView()
    {
        RecordingModule module(QStringLiteral("m"), nullptr);
        QSignalSpy spy(&module, &OrvApplicationModule::stateChanged);
        QTest::ignoreMessage(QtWarningMsg, "void OrvApplicationModule::activate() Unable to activate. Not initialized.");
        module.activate();
        QTest::ignoreMessage(QtWarningMsg, "void OrvApplicationModule::deactivate() Unable to deactivate. Not initialized.");
        module.deactivate();
        QTest::ignoreMessage(QtWarningMsg, "void OrvApplicationModule::suspend() Unable to suspend. Not initialized.");
        module.suspend();
        QTest::ignoreMessage(QtWarningMsg, "void OrvApplicationModule::resume() Unable to resume. Not initialized.");
        module.resume();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(module.state(), OrvApplicationModule::Initial);
    }

    void controllerConsumesOnlyKnownKeys()
    {
        KeyModule module(QStringLiteral("k"), nullptr);
        QWidget parent;
        module.initView(&parent);
        module.enableController();
        module.enableController();
        QCOMPARE(module.transitionSetups, 1);
        QVERIFY(module.isControllerEnabled());

        parent.show();
        module.view()->show();
        module.view()->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Keys go through the window system to the focused view.
        QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QVERIFY(module.eventFilter(module.view(), &ret));
        QTest::keyClick(module.view(), Qt::Key_Return);
        QCOMPARE(module.outputs, QList<int>({7, 7}));
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QVERIFY(!module.eventFilter(module.view(), &up));
    }

    void requestsAreActionStrings()
    {
        RecordingModule module(QStringLiteral("m"), nullptr);
        QSignalSpy actions(&module, &OrvApplicationModule::requestAction);
        QSignalSpy exits(&module, &OrvApplicationModule::exit);
        module.openModule(QStringLiteral("VideoMenu"));
        module.openOverlappingModule(QStringLiteral("Search"));
        module.setBackgroundVisible(true);
        module.setBackgroundVisible(false);
        module.notifyInstructionCompleted(QStringLiteral("forceToSelectProfile"), QStringLiteral("status=ok"));
        module.emitExit();
        QStringList sent;
        for (const QList<QVariant> &args : std::as_const(actions))
            sent << args.at(0).toString();
        QCOMPARE(sent, QStringList({"openModule?name=VideoMenu", "openOverlappingModule?name=Search", "showBackground",
                                    "hideBackground", "instructionCompleted?instruction=forceToSelectProfile&status=ok"}));
        QCOMPARE(exits.count(), 1);
    }

    void tooltipsAndInstructions()
    {
        RecordingModule module(QStringLiteral("m"), nullptr);
        module.addToolTipItem(Qt::Key_Return, QStringLiteral("OK"));
        module.addToolTipItem(Qt::Key_Back, QStringLiteral("BACK"));
        QCOMPARE(module.tooltip().size(), 2);
        QCOMPARE(module.tooltip().at(1).second, QStringLiteral("BACK"));
        module.clearToolTip();
        QVERIFY(module.tooltip().isEmpty());

        module.acceptInstructions = false;
        QVERIFY(!module.passInstructions(QStringLiteral("x?y=1")));
        QCOMPARE(module.instructions, QStringList({"x?y=1"}));
    }

    void logLinesStartWithTag()
    {
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(QStringLiteral("all"));
        RecordingModule module(QStringLiteral("m"), nullptr);
        LogCapture capture;
        module.info() << "untagged";
        module.setLogTag("MENU");
        module.warn() << "tagged";
        QVERIFY(capture.contains(QStringLiteral(": untagged")));
        QVERIFY(capture.contains(QStringLiteral("MENU: tagged")));
    }
};

QTEST_MAIN(tst_OrvApplicationModule)
#include "tst_orvapplicationmodule.moc"
