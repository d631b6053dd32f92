// Fuzz target for the application controller's command inputs: each line
// of the bytes is run as an action string from every sender, as a
// notification button's command, as a platform push line and as a paired
// device's command. The controller sits in a main window over a recording
// device and notification queue; nothing else is installed, so every play
// and screen change ends at a missing service.
#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvregistry.h"
#include "testnotificationengine.h"
#include "teststbbase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QMetaObject>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>

#include <cstdint>

namespace {

// The names modules and windows send actions under, the empty one included.
const char *const s_appCommandSenders[] = {"",   "MainWindow", "Settings",  "FileBrowser", "DlnaBrowser",
                                           "TV", "Favourite",  "VideoMenu", "Splash",      "loadingScreen"};

struct AppCommandRig
{
    AppCommandRig()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_app_commands";
        static char *argv[] = {name, nullptr};
        app = new QApplication(argc, argv);
        stb = new TestStbBase(app);
        registry = new OrvRegistry;
        notices = new TestNotificationEngine;
        context = new Zu::ApplicationContext(app);
        setGlobalApplicationContext(context);
        window = new OrvZuUIBase;
        controller = window->controller();
    }

    QApplication *app = nullptr;
    TestStbBase *stb = nullptr;
    OrvRegistry *registry = nullptr;
    TestNotificationEngine *notices = nullptr;
    Zu::ApplicationContext *context = nullptr;
    OrvZuUIBase *window = nullptr;
    Zu::ApplicationController *controller = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static AppCommandRig rig;
    Zu::ApplicationController *controller = rig.controller;
    // Modules' action strings come through the module controller's signal.
    OrvApplicationModuleController *modules = controller->moduleController();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // The push handler by its slot signature, as the client's signal finds it.
    const bool pushHandled = controller->metaObject()->indexOfSlot("onSDPNotification(QString)") >= 0;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        for (const char *sender : s_appCommandSenders)
            Q_EMIT modules->actionRequestedByModule(QString::fromLatin1(sender), line);
        controller->requestAction(line);
        controller->onNotificationActionSubmited(QStringLiteral("fuzz"), line);
        if (pushHandled)
            QMetaObject::invokeMethod(controller, "onSDPNotification", Qt::DirectConnection, Q_ARG(QString, line));
        controller->onRemoteDeviceNotification(line);
    }
    // Queued reactions run now, against the same state.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    qDeleteAll(rig.notices->queue);
    rig.notices->queue.clear();
    return 0;
}
