#ifndef CARDSCREENRIG_H
#define CARDSCREENRIG_H

// The live-TV screens as the shell runs them: a shown main window, the real
// module controller, the application context with a recording controller
// (which opens the rig's modules as the shell does), a notification engine,
// and every action string the modules send. Keys go through the window
// system.

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "toolkit/orvsubwindowmanager.h"

#include "recordinguishell.h"
#include "windowkeys.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// What the screens ask of the shell, written down; modules the rig holds
// are opened there.
class CardShellDouble : public QObject, public Zu::ApplicationControllerInterface
{
    Q_OBJECT
public:
    QStringList calls;
    OrvApplicationModuleController *modules = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &name, const OrvCallback &, const QString &instructions) override
    {
        calls << QStringLiteral("forResult %1 %2").arg(name, instructions);
        return true;
    }
    void activateModule(const QString &name, const QString &instructions) override
    {
        calls << QStringLiteral("activate %1 %2").arg(name, instructions);
        if (modules && modules->module(name))
            modules->activateModule(name, instructions, nullptr);
    }

public Q_SLOTS:
    void gotoFavouriteModule(const QString &instructions) override
    {
        calls << QStringLiteral("gotoFavourite ") + instructions;
    }
};

class CardScreenRig
{
public:
    CardScreenRig() : modules(nullptr)
    {
        window.resize(1280, 720);
        window.setObjectName(QStringLiteral("CardScreenRig_Window"));
        shell.window = &window;
        controller.modules = &modules;
        context.setAppController(&controller);
        setGlobalApplicationContext(&context);
        OrvNotificationEngine::setInstance(&engine);
        OrvSubwindowManager::instance()->setRootWindow(&window);
        QObject::connect(&modules, &OrvApplicationModuleController::actionRequestedByModule,
                         [this](const QString &module, const QString &action) { actions << module + QLatin1Char(' ') + action; });
    }
    ~CardScreenRig()
    {
        modules.exitAllActive();
        for (const QPointer<OrvApplicationModule> &module : std::as_const(owned)) {
            if (module) {
                modules.takeModule(module->objectName());
                delete module.data();
            }
        }
        OrvSubwindowManager::instance()->setRootWindow(nullptr);
        OrvNotificationEngine::setInstance(nullptr);
        setGlobalApplicationContext(nullptr);
        context.setAppController(nullptr);
    }

    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
    // Builds the module's view on the window and registers it; the rig
    // deletes it.
    template<typename Module> Module *add(Module *module, const QString &name)
    {
        owned << module;
        module->initView(&window);
        modules.addModule(module, name);
        return module;
    }
    bool open(const QString &name, const QString &instructions = QString())
    {
        return modules.activateModule(name, instructions, nullptr);
    }
    void key(int key) { WindowKeys::press(&window, key); }
    QString active() const { return modules.activeModuleName(); }
    // The texts of the queued notices, in queue order.
    QStringList notices() const
    {
        QStringList texts;
        for (const OrvNotificationPtr &notice : engine.notifications())
            texts << notice->header() + QLatin1Char('|') + notice->text();
        return texts;
    }

    QWidget window;
    RecordingUiShell shell;
    CardShellDouble controller;
    Zu::ApplicationContext context;
    OrvNotificationEngine engine;
    OrvApplicationModuleController modules;
    QStringList actions;
    QList<QPointer<OrvApplicationModule>> owned;
};

#endif // CARDSCREENRIG_H
