// Key routing, standby, idle and the busy indicator of the controller.
#include "app/applicationcontroller.h"

#include "account/orvuserprofileengine.h"
#include "app/applicationcontroller_p.h"
#include "app/core/channelinputaccess.h"
#include "app/core/notificationaccess.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/playermanageraccess.h"
#include "app/orvzuuibase.h"
#include "app/standbykeyboardfilter.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvsubwindowmanager.h"
#include "widgets/orvzulogindialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>

namespace {
const QString s_waitModeNotification = QStringLiteral("waitModeNotification");

const int Key_Back = 0x0101000C;
const int Key_Home = 0x01000010;
const int Key_Ok = 0x01000004;
const int Key_StandbyEnter = 0x01010012;
const int Key_StandbyLeave = 0x01010013;
const int Key_Power = 0x01000093;
} // namespace

namespace Zu {

// The application-wide side of the controller's key filter. A key from the
// window system reaches the window's handle first and then, as the same
// event, every widget on its way up, each time through the application's
// filters: the handle's turn is the one that counts.
class AppKeyCatcher : public QObject
{
public:
    explicit AppKeyCatcher(ApplicationControllerPrivate *d) : d(d) { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType())
            return false;
        return d->proccessCatchedKey(static_cast<QKeyEvent *>(event)->key());
    }

private:
    ApplicationControllerPrivate *d;
};

bool ApplicationControllerPrivate::proccessCatchedKey(int key)
{
    switch (key) {
    case Qt::Key_Return: {
        ChannelInputAccess *channels = ChannelInputAccess::instance();
        if (!channels || !channels->waitingForInput())
            return false;
        channels->finishChannelInput();
        return true;
    }
    case Qt::Key_Up: {
        bool handled = false;
        if (NotificationAccess *notifications = NotificationAccess::instance())
            notifications->onNotificationShowDialogKeyPressed(&handled);
        return handled;
    }
    case Qt::Key_F11:
    case Qt::Key_Menu: {
        if (moduleController->activeModuleName() != s_loadingScreen)
            return false;
        NotificationAccess *notifications = NotificationAccess::instance();
        OrvStb *stb = OrvStb::instance();
        if (notifications && stb) {
            const QString text = QStringLiteral("IP: %1\nMAC: %2")
                                     .arg(stb->ipAddress(stb->defaultNetworkInterface()).toString(), stb->macAddress());
            notifications->addNotification(ApplicationController::tr("INFO"), text);
        }
        return true;
    }
    case Key_Back: {
        NotificationAccess *notifications = NotificationAccess::instance();
        if (!notifications || notifications->shownNotificationId() != s_waitModeNotification)
            return false;
        notifications->removeNotification(s_waitModeNotification);
        return true;
    }
    default: return false;
    }
}

bool ApplicationControllerPrivate::processVolumeKey(int key)
{
    PlayerManagerAccess *player = PlayerManagerAccess::instance();
    switch (key) {
    case Qt::Key_M:
    case Qt::Key_VolumeMute:
        if (player)
            player->toggleMute();
        return true;
    case Qt::Key_Plus:
    case Qt::Key_VolumeUp:
        if (player)
            player->addVolumeLevel(0.1);
        return true;
    case Qt::Key_Minus:
    case Qt::Key_VolumeDown:
        if (player)
            player->addVolumeLevel(-0.1);
        return true;
    default: return false;
    }
}

bool ApplicationControllerPrivate::processStandByKey(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Key_Power && key != Qt::Key_S && key != Key_StandbyEnter && key != Key_StandbyLeave)
        return false;
    if (event->isAutoRepeat())
        return true;
    OrvStb *stb = OrvStb::instance();
    const bool inStandby = stb && stb->powerState() == OrvStb::Standby;
    if (key == Key_StandbyEnter) {
        if (!inStandby)
            enterStandBy(OrvStb::ReasonUser);
    } else if (key == Key_StandbyLeave) {
        if (inStandby)
            leaveStandByAndResumeLastChannel(OrvStb::ReasonUser);
    } else if (inStandby) {
        leaveStandByAndResumeLastChannel(OrvStb::ReasonUser);
    } else {
        enterStandBy(OrvStb::ReasonUser);
    }
    return true;
}

bool ApplicationControllerPrivate::processDebugKey(int)
{
    return false;
}

bool ApplicationControllerPrivate::proccessPropagatedKey(QKeyEvent *event)
{
    const int key = event->key();
    NotificationAccess *notifications = NotificationAccess::instance();
    // "menu" and F11 reach the dialogs above everything, even while loading.
    if (key == Qt::Key_Menu || key == Qt::Key_F11) {
        if (notifications && notifications->isDialogVisible()) {
            notifications->switchDialogToExtMode();
            return true;
        }
        if (loginDialog && loginDialog->isVisible()) {
            if (notifications)
                notifications->addNotification(ApplicationController::tr("INFORMATION"), authSdpAnswerExtInfo());
            return true;
        }
    }
    // Nothing reaches the screens while start-up runs.
    if (appState == ApplicationController::Starting)
        return true;
    if (processVolumeKey(key))
        return true;
    if (loginDialog && loginDialog->isVisible())
        return true;
    // A channel key answers the live-or-pause-live question by switching.
    const QString liveOrPauseLive = QLatin1String(NotificationId_LiveOrPLDialog);
    if (notifications && notifications->shownNotificationId() == liveOrPauseLive && processTvChannelKey(key)) {
        notifications->removeNotification(liveOrPauseLive);
        return true;
    }
    if (notifications && notifications->isDialogVisible())
        return true;
    if (moduleController->activeModuleName() == QLatin1String("TvQuality")) {
        if (key == Key_Back || key == Key_Home)
            onEsc();
        else
            showToolTip();
        return false;
    }
    if (processModuleNavigationKey(key) || processTvChannelKey(key) || processStandByKey(event) || processDebugKey(key))
        return true;
    if (key == Key_Ok) {
        if (isKaraokePlaying()) {
            openKaraokePlaylist();
            return true;
        }
        if (isRadioPlaying()) {
            openRadioStationList();
            return true;
        }
    }
    showToolTip();
    return false;
}

bool ApplicationControllerPrivate::installStandbyKeyboardFilter()
{
    if (!standbyFilter) {
        standbyFilter.reset(new StandbyKeyboardFilter(window));
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(standbyFilter.get());
    }
    return true;
}

bool ApplicationControllerPrivate::removeStandbyKeyboardFilter()
{
    if (!standbyFilter)
        return false;
    standbyFilter.reset();
    return true;
}

void ApplicationControllerPrivate::enterStandBy(OrvStb::PowerStateChangeReason reason)
{
    if (lastWakeUp.secsTo(orv_currentDateTime()) < 1) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "standby request within a second of the wake-up ignored";
        return;
    }
    appState = ApplicationController::Standby;
    q_func()->stopVideoPlayback();
    // A level raised with the PIN must not outlive standby.
    if (OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance()) {
        if (profiles->effectiveAccessLevel() == profiles->maxAccessLevelId().toInt())
            profiles->resetEffectiveAccessLevel();
    }
    OrvImageStorage::instance()->setNetworkLoadingAllowed(false);
    window->setWindowOpacity(0);
    installStandbyKeyboardFilter();
    window->hide();
    if (OrvStb *stb = OrvStb::instance())
        stb->standby(reason);
}

void ApplicationControllerPrivate::leaveStandBy(OrvStb::PowerStateChangeReason reason)
{
    appState = ApplicationController::Running;
    lastWakeUp = orv_currentDateTime();
    OrvImageStorage::instance()->setNetworkLoadingAllowed(true);
    window->setWindowOpacity(1);
    removeStandbyKeyboardFilter();
    window->setVisible(true);
    notifySubwindowOrderChanged();
    if (OrvStb *stb = OrvStb::instance())
        stb->wakeup(reason);
    if (OrvApplicationModule *active = moduleController->activeModule()) {
        if (QWidget *view = active->view())
            view->update();
    }
    notifyAboutNewEpisodes();
}

bool ApplicationControllerPrivate::appStateAllowsHourglass() const
{
    return appState == ApplicationController::Running || appLoadState == 6 || appLoadState == 2;
}

void ApplicationControllerPrivate::leaveCheckedHourGlassState()
{
    if (orvApp && orvApp->isRCUSuspended())
        orvApp->leaveHourGlassState();
}

void ApplicationControllerPrivate::showScreenSaver()
{
    const QString active = moduleController->activeModuleName();
    if (active == QLatin1String("TV") || active == QLatin1String("VideoPlayback")) {
        if (PlayerManagerAccess *player = PlayerManagerAccess::instance())
            player->stopMedia();
    } else {
        moduleController->exitAllActive();
        moduleController->stackUnderActive(QStringLiteral("MainWindow"));
    }
    moduleController->activateModule(QStringLiteral("ScreenSaver"), QString(), nullptr);
}

void ApplicationController::enterStandBy(OrvStb::PowerStateChangeReason reason)
{
    Q_D(ApplicationController);
    d->enterStandBy(reason);
}

void ApplicationController::leaveStandBy(OrvStb::PowerStateChangeReason reason)
{
    Q_D(ApplicationController);
    d->leaveStandBy(reason);
}

bool ApplicationController::userInIdle() const
{
    Q_D(const ApplicationController);
    return orvApp && d->idleTimerId >= 0 && orvApp->idleTimerExpired(d->idleTimerId);
}

void ApplicationController::onUserActivityIdle()
{
    Q_D(ApplicationController);
    if (OrvApplicationModule *active = d->moduleController->activeModule())
        active->notityUserActivityIdle();
}

bool ApplicationController::hasVisibleChannel(int channelId) const
{
    ChannelInputAccess *channels = ChannelInputAccess::instance();
    return channels && channels->hasVisibleChannel(channelId);
}

QString ApplicationController::visibleNotificationId() const
{
    NotificationAccess *notifications = NotificationAccess::instance();
    return notifications ? notifications->shownNotificationId() : QString();
}

void ApplicationController::showBusyIndicator(int kind)
{
    Q_D(ApplicationController);
    d->window->startShowingHourglass(kind);
}

void ApplicationController::hideBusyIndicator(int kind)
{
    Q_D(ApplicationController);
    d->window->startHidingHourglass(kind);
}

void ApplicationController::installAppEventFilter()
{
    Q_D(ApplicationController);
    if (d->appEventFilterInstalled || !QCoreApplication::instance())
        return;
    d->appKeyCatcher.reset(new AppKeyCatcher(d));
    QCoreApplication::instance()->installEventFilter(d->appKeyCatcher.get());
    d->appEventFilterInstalled = true;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "application event filter installed!";
}

void ApplicationController::removeAppEventFilter()
{
    Q_D(ApplicationController);
    d->appKeyCatcher.reset();
    d->appEventFilterInstalled = false;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << s_tag << "application event filter removed";
}

bool ApplicationController::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ApplicationController);
    if (event->type() == QEvent::LanguageChange && watched == d->window)
        d->updateLanguageInterface();
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << s_tag << "key!!!! " << QStringLiteral(" 0x%1").arg(keyEvent->key(), 0, 16).toUpper()
        << "(" + QKeySequence(keyEvent->key()).toString(QKeySequence::PortableText) + ")";
    // Caught keys were offered by the application-wide side already.
    if (watched == d->window)
        return d->proccessPropagatedKey(keyEvent);
    return false;
}

} // namespace Zu
