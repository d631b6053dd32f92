// The program as OrvZuUI runs it, except that it closes its main window once
// the controller has started: the event loop ends as it does for a user, and
// the whole shutdown runs. The result of start-up is printed last.
//
// With ORV_DRIVER_SETTINGS=write it saves settings as the settings screen
// does and restarts the program through the controller instead; with
// ORV_DRIVER_SETTINGS=read it prints those settings ("setting key=value")
// before it closes.
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/orvzuuistartup.h"
#include "core/orvregistry.h"
#include "orvzuwiring.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {

// Keys of the margin, remote-control, weather-city and sort-order choices.
const char *const s_settings[][2] = {{"screenMargin", "3"}, {"exclusiveRCU", "ir"}, {"weatherCity", "27"}, {"vodsortorder", "2"}};

void closeMainWindow()
{
    if (QWidget *window = appContext() ? appContext()->appWindow() : nullptr)
        window->close();
}

void endRun()
{
    const QByteArray mode = qgetenv("ORV_DRIVER_SETTINGS");
    OrvRegistry *registry = OrvRegistry::instance();
    if (mode == "write" && registry) {
        for (const auto &setting : s_settings)
            registry->setValue(QLatin1String(setting[0]), QLatin1String(setting[1]), OrvRegistry::Persistent);
        if (Zu::ApplicationControllerInterface *controller = appContext() ? appContext()->appController() : nullptr) {
            controller->restartApplication();
            return;
        }
    }
    if (mode == "read" && registry) {
        for (const auto &setting : s_settings)
            std::fprintf(stderr, "setting %s=%s\n", setting[0],
                         qPrintable(registry->value(QLatin1String(setting[0])).toString()));
    }
    closeMainWindow();
}

void installServicesAndClose()
{
    Zu::installServices();
    // Start-up queues the controller's start after this: ending two turns
    // later lets the start run first.
    QTimer::singleShot(0, [] { QTimer::singleShot(0, &endRun); });
}

} // namespace

int main(int argc, char *argv[])
{
    const int result = Zu::start(argc, argv, &installServicesAndClose);
    std::fprintf(stderr, "start-up returned %d\n", result);
    return result;
}
