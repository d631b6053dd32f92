#include "app/actiondispatcher.h"

#include "core/orvlogmessage.h"

#include <iterator>
#include <optional>

namespace Zu {

namespace {

using ActionTarget = ActionDispatcher::Target;
// A row's effect; a value means the row returns it, none means the closing
// steps follow.
using ActionRowEffect = std::optional<bool> (*)(ActionTarget *, const QString &sender, const ParsedAction &);

struct ActionRow
{
    const char *verb;     // null: any verb
    const char *required; // null: no item required
    const char *sender;   // null: any sender
    bool wholeString;     // the test is a non-empty action string, read whole
    ActionRowEffect effect;
};

const QString s_actionsTv = QStringLiteral("TV");

int actionPlayFrom(const ParsedAction &action)
{
    return action.has(QStringLiteral("offset")) ? 1 : 0;
}

std::optional<bool> actionPlayUgc(ActionTarget *target, const QString &, const ParsedAction &action)
{
    target->playFile(action.value(QStringLiteral("url")));
    return std::nullopt;
}

std::optional<bool> actionPlayChannel(ActionTarget *target, const QString &, const ParsedAction &action)
{
    const int id = action.value(QStringLiteral("id")).toInt();
    const bool played = action.has(QStringLiteral("time"))
                            ? target->tryPlayChannelFromTime(id, action.value(QStringLiteral("time")).toUInt())
                            : target->tryPlayChannel(id);
    if (played)
        target->switchToModule(s_actionsTv);
    return played;
}

std::optional<bool> actionLinkTo(ActionTarget *target, const QString &sender, const ParsedAction &action)
{
    const bool opened = target->proccessLinkToCommand(sender, action.url());
    const QString analyticLink = QStringLiteral("analyticLink");
    if (action.has(analyticLink))
        target->handleAnalyticLink(QUrl::fromPercentEncoding(action.value(analyticLink).toUtf8()), opened);
    return opened;
}

std::optional<bool> actionMainWindowModule(ActionTarget *target, const QString &sender, const ParsedAction &action)
{
    const QString &name = action.text();
    if (!target->isAccountActive() && target->inactiveAccountModules().contains(name)) {
        target->notifyAccountBlocked();
        return std::nullopt;
    }
    target->deActivateModule(sender);
    if (name == QLatin1String("Education"))
        return target->openEducation();
    target->activateModule(name, QString());
    target->showPopupAfterTrasactionIfNeeded(sender, name);
    if (name == QLatin1String("VideoMenu"))
        target->notifyAboutNewEpisodesInWatchedSerialsIfNeeded();
    return std::nullopt;
}

std::optional<bool> actionPlayLocal(ActionTarget *target, const QString &, const ParsedAction &action)
{
    const QString url = action.value(QStringLiteral("url"));
    if (target->facadePlayLocalFile(url))
        target->switchToFilePlayback(url);
    return std::nullopt;
}

std::optional<bool> actionPlayDlna(ActionTarget *target, const QString &, const ParsedAction &action)
{
    target->facadePlayFile(action.value(QStringLiteral("url")));
    target->switchToFilePlayback(action.value(QStringLiteral("name")));
    return std::nullopt;
}

std::optional<bool> actionPlayNpvr(ActionTarget *target, const QString &, const ParsedAction &action)
{
    if (target->playNPVRProgram(action.value(QStringLiteral("id")).toInt(), actionPlayFrom(action)))
        target->switchToModule(s_actionsTv);
    return std::nullopt;
}

std::optional<bool> actionPlayFromStart(ActionTarget *target, const QString &, const ParsedAction &action)
{
    if (target->playProgramFromStart(action.value(QStringLiteral("id"))))
        target->switchToModule(s_actionsTv);
    return std::nullopt;
}

std::optional<bool> actionPlayLpvr(ActionTarget *target, const QString &, const ParsedAction &action)
{
    if (target->playLPVRProgram(action.value(QStringLiteral("s_id")).toInt(), actionPlayFrom(action)))
        target->switchToModule(s_actionsTv);
    return std::nullopt;
}

std::optional<bool> actionPlayMessage(ActionTarget *target, const QString &sender, const ParsedAction &action)
{
    target->playMessage(action.value(QStringLiteral("id")));
    if (sender == QLatin1String("Favourite"))
        target->onNowPlaying();
    return std::nullopt;
}

std::optional<bool> actionAcceptPlayChannel(ActionTarget *target, const QString &, const ParsedAction &)
{
    target->onAcceptPlayChannel();
    return std::nullopt;
}

std::optional<bool> actionOpenModule(ActionTarget *target, const QString &sender, const ParsedAction &action)
{
    const QString name = action.value(QStringLiteral("name"));
    if (name == QLatin1String("MovieRoulette") && sender == QLatin1String("MovieRouletteMenu"))
        target->resetMovieRoulette();
    target->deActivateModule(sender);
    target->activateModule(name, QString());
    target->showPopupAfterTrasactionIfNeeded(sender, name);
    return std::nullopt;
}

std::optional<bool> actionOpenOverlapping(ActionTarget *target, const QString &, const ParsedAction &action)
{
    target->activateModule(action.value(QStringLiteral("name")), QString());
    return std::nullopt;
}

std::optional<bool> actionShowFullscreen(ActionTarget *target, const QString &, const ParsedAction &)
{
    target->onNowPlaying();
    return std::nullopt;
}

std::optional<bool> actionSettingsModule(ActionTarget *target, const QString &sender, const ParsedAction &action)
{
    target->deActivateModule(sender);
    target->activateModule(action.text(), QString());
    return std::nullopt;
}

std::optional<bool> actionNetworkSettings(ActionTarget *target, const QString &, const ParsedAction &)
{
    target->activateModule(QStringLiteral("NetworkSettings"), QString());
    return std::nullopt;
}

// The instruction row needs the dispatcher; it is marked here and run by it.
std::optional<bool> actionByDispatcher(ActionTarget *, const QString &, const ParsedAction &)
{
    return std::nullopt;
}

// The verbs of the shell in the order they are tried.
const ActionRow s_actionRows[] = {
    {"playUgc", nullptr, nullptr, false, actionPlayUgc},
    {"playChannel", "id", nullptr, false, actionPlayChannel},
    {"linkTo", nullptr, nullptr, false, actionLinkTo},
    {"instructionCompleted", nullptr, nullptr, false, actionByDispatcher},
    {nullptr, nullptr, "MainWindow", true, actionMainWindowModule},
    {"play", nullptr, "FileBrowser", false, actionPlayLocal},
    {"play", nullptr, "DlnaBrowser", false, actionPlayDlna},
    {"playNPVRProgram", "id", nullptr, false, actionPlayNpvr},
    {"playProgramFromStart", "id", nullptr, false, actionPlayFromStart},
    {"playLPVRProgram", "s_id", nullptr, false, actionPlayLpvr},
    {"playMessage", "id", nullptr, false, actionPlayMessage},
    {"onAcceptPlayChannel", nullptr, nullptr, false, actionAcceptPlayChannel},
    {"openModule", nullptr, nullptr, false, actionOpenModule},
    {"openOverlappingModule", nullptr, nullptr, false, actionOpenOverlapping},
    {"showFullscreen", nullptr, nullptr, false, actionShowFullscreen},
    {nullptr, nullptr, "Settings", true, actionSettingsModule},
    {"showNetworkSettings", nullptr, nullptr, false, actionNetworkSettings},
};

const int s_actionRowInstruction = 3;

bool actionRowHolds(const ActionRow &row, const QString &sender, const ParsedAction &action)
{
    if (row.verb && action.verb() != QLatin1String(row.verb))
        return false;
    if (row.required && !action.has(QLatin1String(row.required)))
        return false;
    if (row.sender && sender != QLatin1String(row.sender))
        return false;
    return !row.wholeString || !action.text().isEmpty();
}

} // namespace

ParsedAction::ParsedAction(const QString &text) : m_text(text), m_url(text), m_query(m_url)
{
    m_verb = m_url.path();
    if (m_verb.startsWith(QLatin1Char('/')))
        m_verb.remove(0, 1);
}

bool ParsedAction::has(const QString &key) const
{
    return m_query.hasQueryItem(key);
}

QString ParsedAction::value(const QString &key) const
{
    return m_query.queryItemValue(key, QUrl::FullyDecoded);
}

ActionDispatcher::ActionDispatcher(Target *target) : m_target(target)
{ }

bool ActionDispatcher::dispatch(const QString &sender, const QString &action)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << Q_FUNC_INFO << "module: " << sender << "action string: " << action;
    if (m_depth >= MaxDepth) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "action nested too deep, refused:" << action.left(200);
        return false;
    }
    ++m_depth;
    const bool result = run(sender, ParsedAction(action));
    --m_depth;
    return result;
}

bool ActionDispatcher::run(const QString &sender, const ParsedAction &action)
{
    for (int i = 0; i < int(std::size(s_actionRows)); ++i) {
        const ActionRow &row = s_actionRows[i];
        if (!actionRowHolds(row, sender, action))
            continue;
        std::optional<bool> result;
        if (i == s_actionRowInstruction)
            onInstructionCompleted(sender, action.value(QStringLiteral("instruction")), action);
        else
            result = row.effect(m_target, sender, action);
        if (result)
            return *result;
        break;
    }
    const QString &verb = action.verb();
    if (verb == QLatin1String("showBackground"))
        m_target->setBackgroundVisible(true);
    else if (verb == QLatin1String("hideBackground"))
        m_target->setBackgroundVisible(false);
    else if (verb == QLatin1String("rebootBox"))
        m_target->rebootSTB();
    else if (verb == QLatin1String("restartApp"))
        m_target->restartApplication();
    return true;
}

bool ActionDispatcher::requestAction(const QString &action)
{
    if (action.isEmpty())
        return false;
    return dispatch(m_target->activeModuleName(), action);
}

void ActionDispatcher::onNotificationActionSubmited(const QString &command)
{
    if (command.isEmpty())
        return;
    // The full path: a leading "/" is not taken away here.
    const QString path = QUrl(command).path();
    if (path == QLatin1String("subscriptionToPauseLive"))
        proccessSubscriptionToPauseLive(2);
    else if (path == QLatin1String("rebootBox"))
        m_target->rebootDevice();
    else
        dispatch(m_target->activeModuleName(), command);
}

void ActionDispatcher::proccessSubscriptionToPauseLive(int kind)
{
    const QString serviceId = m_target->playbackManagementServiceId(kind);
    if (serviceId.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << "no pause-live service to offer for kind" << kind;
        return;
    }
    dispatch(m_target->activeModuleName(),
             QStringLiteral("linkTo?serviceId=%1&discr=%2")
                 .arg(QString::fromLatin1(QUrl::toPercentEncoding(serviceId)), QStringLiteral("PAUSELIFECHANNELPACKAGE")));
}

void ActionDispatcher::onInstructionCompleted(const QString &sender, const QString &instruction, const ParsedAction &action)
{
    if (sender == QLatin1String("MainWindow") && instruction == QLatin1String("forceToSelectProfile")
        && action.value(QStringLiteral("status")) == QLatin1String("ok"))
        m_target->showInitialScreen();
}

} // namespace Zu
