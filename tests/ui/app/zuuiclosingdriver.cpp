// The program as OrvZuUI runs it, except that it closes its main window once
// the controller has started: the event loop ends as it does for a user, and
// the whole shutdown runs. The result of start-up is printed last.
#include "app/core/applicationcontext.h"
#include "app/orvzuuistartup.h"
#include "orvzuwiring.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <cstdio>

namespace {

void closeMainWindow()
{
    if (QWidget *window = appContext() ? appContext()->appWindow() : nullptr)
        window->close();
}

void installServicesAndClose()
{
    Zu::installServices();
    // Start-up queues the controller's start after this: closing two turns
    // later lets the start run first.
    QTimer::singleShot(0, [] { QTimer::singleShot(0, &closeMainWindow); });
}

} // namespace

int main(int argc, char *argv[])
{
    const int result = Zu::start(argc, argv, &installServicesAndClose);
    std::fprintf(stderr, "start-up returned %d\n", result);
    return result;
}
