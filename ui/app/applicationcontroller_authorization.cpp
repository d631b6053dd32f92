// The login dialog, the platform's refusals, the offer, and the ways out of
// the current run: restart, reboot and the remote-deactivation reset.
#include "app/applicationcontroller_p.h"
#include "app/authorizationfailure.h"
#include "app/core/applicationcontext.h"
#include "app/orvzuauthorizationcontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "catalogue/accountwindowfactory.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/orverrornotificationengine.h"
#include "platform/client/orvsdp.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzulogindialog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>

namespace {

const char s_hardResetKey[] = "HardResetForRemoteDeactivationDone";
const int s_hardResetRebootDelayMs = 3000;

// Board types on which the program cannot start again by itself.
bool restartRebootsBoard(unsigned board)
{
    return board == 4 || board == 5 || board == 10 || board == 11 || board == 12 || board == 13;
}

} // namespace

namespace Zu {

void ApplicationControllerPrivate::initAuthorizationDialog()
{
    Q_Q(ApplicationController);
    loginDialog = createLoginDialog(window);
    loginDialog->setConfirmCallback(OrvCallback(q, "onAuthorizationRequired"));
    setupAuthorizationDialog(loginDialog);
}

void ApplicationControllerPrivate::createAuthorizationController()
{
    Q_Q(ApplicationController);
    authorizationController = new OrvZuAuthorizationController(context ? context->sdp() : nullptr, q);
}

int ApplicationControllerPrivate::execAuthorizationDialog()
{
    if (!loginDialog)
        return 0;
    loginDialog->reset();
    pauseStartChain(QStringLiteral("login"));
    return execDialogWithToolTip(loginDialog);
}

QString ApplicationControllerPrivate::authSdpAnswerExtInfo() const
{
    OrvSDP *sdp = context ? context->sdp() : nullptr;
    const QString info = sdp ? OrvErrorNotificationEngine::sdpAnswerExtInfo(sdp->authorizationSdpAnswer()) : QString();
    return info + QStringLiteral("Network.xml: ") + (preauthLoaded ? QStringLiteral("ok") : QStringLiteral("fail"));
}

void ApplicationControllerPrivate::offerRebootStbWhenAuthorizationFails(const QString &header, const QString &text)
{
    Q_Q(ApplicationController);
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no notification engine for" << header;
        return;
    }
    auto *notification = new OrvNotification(header, text, OrvNotification::Highest);
    notification->setExtText(authSdpAnswerExtInfo());
    notification->addAction(ApplicationController::tr("REBOOT"), q, "rebootSTB", true);
    engine->addNotification(notification);
    pauseStartChain(QStringLiteral("authorization refused"));
}

void ApplicationControllerPrivate::showOffer()
{
    Q_Q(ApplicationController);
    QObject::connect(authorizationController, &OrvZuAuthorizationController::offerAccepted, q,
                     &ApplicationController::onOfferAccepted, Qt::UniqueConnection);
    authorizationController->showOffer();
    pauseStartChain(QStringLiteral("offer"));
}

bool ApplicationControllerPrivate::isHardResetForRemoteDeactivationDone() const
{
    const OrvRegistry *registry = OrvRegistry::instance();
    return registry && registry->value(QLatin1String(s_hardResetKey)).toBool();
}

void ApplicationControllerPrivate::setHardResetForRemoteDeactivationDone(bool done)
{
    OrvRegistry *registry = OrvRegistry::instance();
    if (!registry)
        return;
    registry->setValue(QLatin1String(s_hardResetKey), done, OrvRegistry::Persistent);
    registry->flush();
}

void ApplicationControllerPrivate::doHardResetForRemoteDeactivation()
{
    Q_Q(ApplicationController);
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Reset settings for remote deactivation and reboot...";
    if (OrvStb *stb = OrvStb::instance())
        stb->resetSettings();
    // Flushed before the reboot is due, so the reset runs once.
    setHardResetForRemoteDeactivationDone(true);
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance()) {
        auto *notification = new OrvNotification(ApplicationController::tr("DEACTIVATION"),
                                                 ApplicationController::tr("REMOTE_DEACTIVATION_NEEDS_REBOOT"),
                                                 OrvNotification::Highest);
        notification->setAllowButtonIfNoActions(false);
        engine->addNotification(notification);
    }
    QTimer::singleShot(orv_applyFastTimeMultiplyer(s_hardResetRebootDelayMs), q, &ApplicationController::rebootSTB);
    pauseStartChain(QStringLiteral("remote deactivation"));
}

void ApplicationControllerPrivate::removeHardResetFlagFromRegistryIfExists()
{
    OrvRegistry *registry = OrvRegistry::instance();
    const QString key = QLatin1String(s_hardResetKey);
    if (!registry || !registry->value(key).isValid())
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Removing key" << key << "from OrvRegistry...";
    registry->remove(key, OrvRegistry::Persistent);
    registry->flush();
}

OrvZuAuthorizationController *ApplicationController::authController() const
{
    Q_D(const ApplicationController);
    return d->authorizationController;
}

void ApplicationController::offerUnbindMurla()
{
    Q_D(ApplicationController);
    if (d->authorizationController)
        d->authorizationController->offerUnbindMurla();
    else
        ApplicationControllerInterface::offerUnbindMurla();
}

OrvZuLoginDialog *ApplicationController::loginDialog() const
{
    Q_D(const ApplicationController);
    return d->loginDialog;
}

void ApplicationController::onAuthorizationRequired(const QString &login, const QString &password)
{
    Q_D(ApplicationController);
    if (!d->loginDialog)
        return;
    if (login.isEmpty() || password.isEmpty()) {
        d->loginDialog->setHeaderText(tr("AUTHORIZATION_DIALOG_EMPTY_DATA"));
        return;
    }
    d->loginDialog->setHeaderText(tr("AUTHORIZATION_DIALOG_WAIT"));
    if (orvApp)
        orvApp->enterHourGlassState();
    if (OrvSDP *sdp = d->context ? d->context->sdp() : nullptr)
        sdp->bind(login, password);
}

void ApplicationController::onAuthorizationFailed(int code, const QString &text)
{
    Q_D(ApplicationController);
    d->leaveCheckedHourGlassState();
    switch (authorizationFailureReaction(code, d->loginDialog && d->loginDialog->isVisible())) {
    case AuthorizationFailureReaction::ShowLoginDialog:
        if (d->loginDialog) {
            d->execAuthorizationDialog();
            return;
        }
        // No dialog to ask in: the user can only reboot.
        d->offerRebootStbWhenAuthorizationFails(tr("LOADING_ERROR"), text);
        return;
    case AuthorizationFailureReaction::AskAgainInLoginDialog: askAgainInLoginDialog(d->loginDialog, text); return;
    case AuthorizationFailureReaction::OfferReboot: d->offerRebootStbWhenAuthorizationFails(tr("LOADING_ERROR"), text); return;
    }
}

void ApplicationController::onAuthorizationForbidden()
{
    Q_D(ApplicationController);
    d->leaveCheckedHourGlassState();
    d->offerRebootStbWhenAuthorizationFails(tr("ACCOUNT_CLOSED_HEADER"), tr("ACCOUNT_CLOSED_MESSAGE"));
}

void ApplicationController::onServicesLoadingFailed()
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(QStringLiteral("SDP services loading failed."), QString());
}

void ApplicationController::flushPersistentRegistry()
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->flush();
}

void ApplicationController::restartApplication()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "Restart application";
    // Settings written since the last flush would be lost with this run.
    flushPersistentRegistry();
    OrvStb *stb = OrvStb::instance();
    if (stb && restartRebootsBoard(stb->boardType()))
        stb->reboot();
    else
        QCoreApplication::quit();
}

void ApplicationController::rebootSTB()
{
    if (OrvStb *stb = OrvStb::instance())
        stb->reboot();
    // Also when the device does not reboot, this run ends.
    restartApplication();
    qWarning() << Q_FUNC_INFO;
}

} // namespace Zu
