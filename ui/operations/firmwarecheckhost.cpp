#include "operations/firmwarecheckhost.h"

#include "operations/notificationcontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/loaders/orvcallback.h"
#include "toolkit/orvuishell.h"

#include <QtCore/QPointer>
#include <QtNetwork/QHostInfo>

namespace Zu {

namespace {

const char FirmwareCheckHostModule[] = "NetworkSettings";
// The busy indicator's id for the firmware check.
const int FirmwareCheckHostBusyId = 0x46574348;

NotificationController *firmwareCheckHostPresenter()
{
    ApplicationServices *services = ApplicationServices::instance();
    return services ? services->notificationController() : nullptr;
}

ApplicationControllerInterface *firmwareCheckHostController()
{
    return appContext() ? appContext()->appController() : nullptr;
}

} // namespace

FirmwareCheckHost::~FirmwareCheckHost() = default;

void FirmwareCheckHost::lookupHost(const QString &host, QObject *context, const std::function<void(const QHostInfo &)> &done)
{
    QHostInfo::lookupHost(host, context, [done](const QHostInfo &info) { done(info); });
}

AppFirmwareCheckHost::AppFirmwareCheckHost(OrvNetworkTester *tester) : m_tester(tester)
{ }

void AppFirmwareCheckHost::showText(const QString &dialogId, const OrvNotificationPtr &notification)
{
    if (NotificationController *presenter = firmwareCheckHostPresenter())
        presenter->raiseInDialog(dialogId, notification);
}

void AppFirmwareCheckHost::removeText(const QString &dialogId)
{
    if (NotificationController *presenter = firmwareCheckHostPresenter())
        presenter->removeNotification(dialogId);
}

void AppFirmwareCheckHost::openNetworkSettings()
{
    if (ApplicationControllerInterface *controller = firmwareCheckHostController())
        controller->activateModuleForResult(QLatin1String(FirmwareCheckHostModule), OrvCallback(), QString());
}

void AppFirmwareCheckHost::closeNetworkSettings()
{
    if (ApplicationControllerInterface *controller = firmwareCheckHostController())
        controller->closeModule(QLatin1String(FirmwareCheckHostModule));
}

void AppFirmwareCheckHost::enterBusyState()
{
    if (OrvUiShell *shell = OrvUiShell::instance())
        shell->showBusyIndicator(FirmwareCheckHostBusyId);
}

void AppFirmwareCheckHost::leaveBusyState()
{
    if (OrvUiShell *shell = OrvUiShell::instance())
        shell->hideBusyIndicator(FirmwareCheckHostBusyId);
}

void AppFirmwareCheckHost::restartApplication()
{
    if (ApplicationControllerInterface *controller = firmwareCheckHostController())
        controller->restartApplication();
}

void AppFirmwareCheckHost::rebootStb()
{
    OrvStb *stb = appContext() ? appContext()->stb() : nullptr;
    if (!stb) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "HTTP_FIRMWARE_CHECK:"
                                                        << "no device to reboot";
        return;
    }
    stb->reboot();
}

} // namespace Zu
