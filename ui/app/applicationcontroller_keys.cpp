// The shell's own keys: global navigation, channel switching by number and
// up/down, back per module, and the short suspension of the remote control.
#include "app/applicationcontroller.h"

#include "app/applicationcontroller_p.h"
#include "app/core/channelinputaccess.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "catalogue/widgetfactory.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "playback/orvplayermanager.h"
#include "widgets/orvzuchannelswitchcontroller.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLabel>

namespace {

const int KeysRadioMediaType = 14;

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
    QObject::connect(channels, &OrvZuChannelSwitchController::channelNumberChanged, q,
                     &ApplicationController::installAppEventFilter);
    QObject::connect(channels, &OrvZuChannelSwitchController::channelInputFinished, q,
                     &ApplicationController::removeAppEventFilter);
    QObject::connect(channels, &OrvZuChannelSwitchController::playChannel, q,
                     [q](const OrvDataStorageItem &channel) { q->tryPlayChannel(channel); });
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
    case ShellKeyToggle:
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "now-playing screen not in the program yet";
        return true;
    case ShellKeyMenu:
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "main menu key: no menu in the program yet";
        return true;
    default: return false;
    }
}

bool ApplicationControllerPrivate::processTvChannelKey(int key)
{
    Q_Q(ApplicationController);
    if (key == ShellKeyMediaLast || key == ShellKeyScreenSize || key == ShellKeyF11) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "last channel key: switching back not in the program yet";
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
    OrvPlayerManager *player = OrvPlayerManager::instance();
    if (player && player->currentMediaType() == KeysRadioMediaType) {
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
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << s_tag << "back in the main window: now-playing not in the program yet";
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
