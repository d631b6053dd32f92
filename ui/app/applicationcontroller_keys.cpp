// The shell's own keys: global navigation, channel switching by number and
// up/down, back per module, and the short suspension of the remote control.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/applicationservices.h"
#include "app/core/channelinputaccess.h"
#include "app/core/notificationaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/core/playermanageraccess.h"
#include "app/orvzuuibase.h"
#include "catalogue/widgetfactory.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/playermetainfokeeper.h"
#include "widgets/orvzuchannelswitchcontroller.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <iterator>

namespace {

// Media types (OrvPlayerManager::MediaType) the shell's keys tell apart.
const int KeysLastTvMediaType = 6;
const int KeysKaraokeMediaType = 13;
const int KeysRadioMediaType = 14;
// Media that play in the video playback screen: movies, trailers,
// addresses, operator messages, manual videos, karaoke and radio.
const int s_keysVideoScreenMediaTypes[] = {7, 8, 10, 11, 12, 13, 14};
const int KeysStereoMode = 1;

int keysCurrentMediaType()
{
    const Zu::PlayerManagerAccess *player = Zu::PlayerManagerAccess::instance();
    return player ? player->currentMediaType() : 0;
}

OrvZuPlayerFacade *keysPlayerFacade()
{
    const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    return services ? services->playerFacade() : nullptr;
}

// The remote control's codes the shell routes itself.
enum ShellKey {
    ShellKeyHome = 0x01000010,
    ShellKeyF11 = 0x0100003A,
    ShellKeyMenu = 0x01000055,
    ShellKeyFavorites = 0x01000091,
    ShellKeySearch = 0x01000092,
    ShellKeyMediaLast = 0x0100FFFF,
    ShellKeySettings = 0x01010002,
    ShellKeyTv = 0x01010004,
    ShellKeyVod = 0x01010005,
    ShellKeyChannelNext = 0x01010006,
    ShellKeyChannelPrev = 0x01010007,
    ShellKeyBack = 0x0101000C,
    ShellKeyToggle = 0x0101000D,
    ShellKeyScreenSize = 0x0101000E
};

struct ShellNavigationKey
{
    int key;
    const char *module;
};

const ShellNavigationKey s_shellNavigationKeys[] = {
    {ShellKeySettings, "Settings"}, {ShellKeyVod, "Video"},     {ShellKeyTv, "EPG"},
    {ShellKeyFavorites, "Favourite"}, {ShellKeySearch, "Search"},
};

// Back closes these modules.
const char *const s_shellModulesClosedByBack[] = {
    "ServiceCard", "TvQuality",   "PopupBanner", "ChannelPackages",    "ProgramCard", "MovieRatingEditor",
    "AssetQuality", "MurlaLogin", "MurlaLogout", "MessageCard",       "RecommendedServices", "PromoCode",
    "Diagnostics", "SubscriptionOptionsSelector", "ChannelGrid", "ChannelCard", "TV", "MoodList",
    "PreorderOptions",
};

} // namespace

namespace Zu {

void ApplicationControllerPrivate::initChannelNumberPanel()
{
    Q_Q(ApplicationController);
    channelNumberLabel = createChannelNumberWidget(window);
    channelNumberLabel->hide();
    auto *channels = dynamic_cast<OrvZuChannelSwitchController *>(ChannelInputAccess::instance());
    if (!channels) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << s_tag << "no channel switch controller: no channel numbers";
        return;
    }
    channels->setDisplayLabel(channelNumberLabel);
    // Placed as it shows: the style sizes it after the window's layout ran.
    QObject::connect(channels, &OrvZuChannelSwitchController::channelNumberChanged, q, [this] {
        if (channelNumberLabel)
            customAlignWithMargins(channelNumberLabel);
    });
    QObject::connect(channels, &OrvZuChannelSwitchController::channelNumberChanged, q,
                     &ApplicationController::installAppEventFilter);
    QObject::connect(channels, &OrvZuChannelSwitchController::channelInputFinished, q,
                     &ApplicationController::removeAppEventFilter);
    QObject::connect(channels, &OrvZuChannelSwitchController::playChannel, q, &ApplicationController::playChannel);
}

bool ApplicationControllerPrivate::processModuleNavigationKey(int key)
{
    for (const ShellNavigationKey &entry : s_shellNavigationKeys) {
        if (entry.key == key) {
            moduleController->switchTo(QLatin1String(entry.module), QString());
            return true;
        }
    }
    switch (key) {
    case ShellKeyBack:
    case ShellKeyHome: onEsc(); return true;
    case ShellKeyToggle: onNowPlaying(); return true;
    case ShellKeyMenu: onMenu(); return true;
    default: return false;
    }
}

bool ApplicationControllerPrivate::processTvChannelKey(int key)
{
    Q_Q(ApplicationController);
    if (key == ShellKeyMediaLast || key == ShellKeyScreenSize || key == ShellKeyF11) {
        switchToLastChannel();
        moduleController->switchTo(QStringLiteral("TV"), QString());
        return true;
    }
    const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
    const bool upDown = key == ShellKeyChannelNext || key == ShellKeyChannelPrev;
    if (!digit && !upDown)
        return false;
    // No channel starts while the start chain runs.
    if (!initialScreenShown)
        return true;
    auto *channels = dynamic_cast<OrvZuChannelSwitchController *>(ChannelInputAccess::instance());
    if (digit) {
        if (channels)
            channels->inputChannelDigit(key - Qt::Key_0);
        return true;
    }
    q->suspendRCU(200);
    if (keysCurrentMediaType() == KeysRadioMediaType) {
        if (radioSwitcher) {
            if (key == ShellKeyChannelNext)
                radioSwitcher->switchToNext();
            else
                radioSwitcher->switchToPrev();
            return true;
        }
        if (!radioKeysLogged)
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "no radio station switch yet: radio keys taken";
        radioKeysLogged = true;
        return true;
    }
    if (!channels)
        return true;
    if (key == ShellKeyChannelNext)
        channels->onChannelUp();
    else
        channels->onChannelDown();
    return true;
}

void ApplicationControllerPrivate::onEsc()
{
    const QString active = moduleController->activeModuleName();
    if (active == QLatin1String("MainWindow")) {
        NotificationAccess *notifications = NotificationAccess::instance();
        if (!notifications || !notifications->fallbackToNotification())
            onNowPlaying();
        return;
    }
    if (active == QLatin1String("PurchaseOptions")) {
        moduleController->exitActive();
        if (runState == TryToPlayNextEpisode)
            q_ptr->switchToTvFromVideoPlayback();
        return;
    }
    for (const char *name : s_shellModulesClosedByBack) {
        if (active == QLatin1String(name)) {
            moduleController->exitActive();
            return;
        }
    }
}

void ApplicationControllerPrivate::onMenu()
{
    if (moduleController->activeModuleName() == QLatin1String("MainWindow"))
        return;
    moduleController->deactivateAndClearModuleChain();
    moduleController->activateModule(QStringLiteral("MainWindow"), QString(), nullptr);
    askUserToChangeStereoMode(KeysStereoMode);
}

void ApplicationControllerPrivate::onNowPlaying()
{
    const int type = keysCurrentMediaType();
    const bool tv = type >= 1 && type <= KeysLastTvMediaType;
    const bool video = std::find(std::begin(s_keysVideoScreenMediaTypes), std::end(s_keysVideoScreenMediaTypes), type)
                       != std::end(s_keysVideoScreenMediaTypes);
    if (!tv && !video)
        return;
    const QString screen = tv ? QStringLiteral("TV") : QStringLiteral("VideoPlayback");
    if (moduleController->activeModuleName() == screen)
        moduleController->exitActive();
    else
        moduleController->activateModuleModal(screen, QString());
    if (!video)
        return;
    if (OrvZuPlayerFacade *facade = keysPlayerFacade())
        askUserToChangeStereoMode(facade->stereoModeForPlayingAsset());
}

void ApplicationControllerPrivate::showToolTip()
{
    if (OrvApplicationModule *active = moduleController->activeModule())
        q_func()->showToolTip(active->tooltip(), true);
}

bool ApplicationControllerPrivate::isKaraokePlaying() const
{
    return moduleController->activeModuleName() == QLatin1String("VideoPlayback")
           && keysCurrentMediaType() == KeysKaraokeMediaType;
}

bool ApplicationControllerPrivate::isRadioPlaying() const
{
    return moduleController->activeModuleName() == QLatin1String("VideoPlayback")
           && keysCurrentMediaType() == KeysRadioMediaType;
}

void ApplicationControllerPrivate::openKaraokePlaylist()
{
    moduleController->switchTo(QStringLiteral("Karaoke"), QStringLiteral("openPlaylist"));
}

void ApplicationControllerPrivate::openRadioStationList()
{
    moduleController->switchTo(QStringLiteral("RadioPoints"), QStringLiteral("openRadioStationList"));
}

void ApplicationControllerPrivate::askUserToChangeStereoMode(int stereoMode)
{
    if (NotificationsCollectionAccess *collection = NotificationsCollectionAccess::instance())
        collection->askUserToChangeStereoModeIfNeeded(stereoMode);
}

void ApplicationController::showToolTip(const QList<QPair<int, QString>> &hints, bool autoHide)
{
    Q_D(ApplicationController);
    d->window->showKeyHintToolTip(hints, autoHide);
    // The hints name the keys of the screen on top: they go when it leaves
    // the top, whichever way it leaves.
    QObject::disconnect(d->toolTipOwnerWatch);
    OrvApplicationModule *owner = hints.isEmpty() ? nullptr : d->moduleController->activeModule();
    if (!owner)
        return;
    d->toolTipOwnerWatch = connect(owner, &OrvApplicationModule::stateChanged, this, [this](int state) {
        if (state != OrvApplicationModule::Active)
            showToolTip({}, false);
    });
}

void ApplicationController::onfocusChanged(QWidget *old, QWidget *now)
{
    if (!old || !now)
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << Q_FUNC_INFO << old << now << now->metaObject()->className() << now->isVisible() << now->isHidden()
        << now->objectName();
}

void ApplicationController::suspendRCU(int msecs)
{
    Q_D(ApplicationController);
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << "~~~~~~~~~~~~~~~~~~~~~~~~~~~suspend RCU on" << msecs;
    if (orvApp)
        orvApp->suspendRCU();
    d->rcuResumeTimer.start(msecs, this);
}

void ApplicationController::timerEvent(QTimerEvent *event)
{
    Q_D(ApplicationController);
    if (event->timerId() != d->rcuResumeTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << "~~~~~~~~~~~~~~~~~~~~~~~~~~~resume RCU!!!";
    d->rcuResumeTimer.stop();
    if (orvApp)
        orvApp->resumeRCU();
}

} // namespace Zu
