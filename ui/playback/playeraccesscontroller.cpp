#include "playback/playeraccesscontroller.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/channelpreviewaccess.h"
#include "app/core/notificationscollectionaccess.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "models/orvvodmodelsource.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "playback/orvplayermanager.h"
#include "playback/playbackfields_p.h"
#include "vod/orvsdpmoviehelper.h"
#include "widgets/orvzuuidialogs.h"

namespace {

const char *const PlayerAccessTag = "PLAYER_ACCESS:";
// Network recordings the account has no quota left for.
const int PlayerAccessNoQuotaStatus = 5;

Zu::NotificationsCollectionAccess *playerAccessNotices()
{
    return Zu::NotificationsCollectionAccess::instance();
}

OrvSDPBTVModule *playerAccessTvModule(Zu::ApplicationContext *context)
{
    return context ? context->tvModule() : OrvSDPBTVModule::instance();
}

OrvSDP *playerAccessClient(Zu::ApplicationContext *context)
{
    return context ? context->sdp() : OrvSDP::instance();
}

} // namespace

namespace Zu {

PlayerAccessController::PlayerAccessController(ApplicationContext *context, OrvPlayerManager *player)
    : m_player(player ? player : (context ? context->playerManager() : nullptr))
    , m_sdp(playerAccessClient(context))
    , m_stb(context ? context->stb() : OrvStb::instance())
    , m_profiles(m_sdp ? qobject_cast<OrvUserProfileEngine *>(m_sdp->profiles()) : nullptr)
    , m_tv(playerAccessTvModule(context))
    , m_checker(m_sdp, m_tv)
{
    if (ChannelPreviewAccess *preview = ChannelPreviewAccess::instance())
        m_checker.setPreviewTimer(preview->timer());
    else
        OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << PlayerAccessTag << "no channel preview controller: no previews";
}

bool PlayerAccessController::checkProfileAllowsVideo() const
{
    return m_profiles && m_profiles->testCurrentProfileFeature(OrvUserProfile::Playback);
}

bool PlayerAccessController::checkAccountActive() const
{
    if (m_sdp && m_sdp->account().isActive())
        return true;
    if (NotificationsCollectionAccess *notices = playerAccessNotices())
        notices->notifyAccountBlocked();
    return false;
}

Orv::PlayerAccess PlayerAccessController::checkAccountAndProfileAllowVideo() const
{
    if (!(m_sdp && m_sdp->account().isActive()))
        return Orv::AccountBlocked;
    return checkProfileAllowsVideo() ? Orv::AllowedAsSubscribed : Orv::ProfileDeniesVideo;
}

bool PlayerAccessController::isMovieAvailableInLockState(const OrvDataStorageItem &movie) const
{
    const OrvVodModelSource *vod = OrvVodModelSource::instance();
    return vod && (vod->isMovieAvailableForView(movie) || vod->isAnyPackageOfMovieAvailInLock(movie));
}

bool PlayerAccessController::confirmPin()
{
    // The PIN check counts wrong entries, locks out and refuses a second
    // prompt while one is open; it tells the user about a lock-out.
    return OrvZuUIDialogs::confirmCurrentProfilePin();
}

bool PlayerAccessController::setEffectiveAccessLevel(int level)
{
    if (!m_profiles || !m_profiles->currentProfile()) {
        // Without a profile there is no level to raise and nothing to check.
        OrvLogMessage(OrvLog::Info, OrvLog::Tv) << PlayerAccessTag << "no current profile: access level not checked";
        return true;
    }
    if (!m_profiles->isSufficientEffectiveAccessLevel(level) && !confirmPin())
        return false;
    m_profiles->setEffectiveAccessLevel(level);
    return true;
}

bool PlayerAccessController::checkAccountAndSetEffectiveAL(int level)
{
    return checkAccountActive() && setEffectiveAccessLevel(level);
}

bool PlayerAccessController::checkAccessToNpvrRecord(const OrvDataStorageItem &record)
{
    if (PlaybackFields::intField(record, "recordedProgramStatus", -1) == PlayerAccessNoQuotaStatus) {
        if (NotificationsCollectionAccess *notices = playerAccessNotices())
            notices->notifyNotEnoughQuota();
        return false;
    }
    return checkAccountAndSetEffectiveAL(PlaybackFields::intField(record, "accessLevelId"));
}

void PlayerAccessController::notifyIfAccessRejected(Orv::PlayerAccess access)
{
    NotificationsCollectionAccess *notices = playerAccessNotices();
    if (!notices)
        return;
    switch (access) {
    case Orv::AccountBlocked: notices->notifyAccountBlocked(); break;
    case Orv::ProfileDeniesVideo: notices->notifyProfileDeniesVideo(); break;
    case Orv::HdmiRequired: notices->notifyHdmiRequired(); break;
    default: break;
    }
}

void PlayerAccessController::disablePlayer()
{
    if (m_player)
        m_player->setEnabled(false, OrvPlayerManager::EnableResume);
}

void PlayerAccessController::handleAccessRejected(Orv::PlayerAccess access)
{
    if (access == Orv::ProfileDeniesVideo)
        disablePlayer();
    notifyIfAccessRejected(access);
}

Orv::PlayerAccess PlayerAccessController::checkVideoIsPermittedAndNotifyWhyNot()
{
    const Orv::PlayerAccess access = checkAccountAndProfileAllowVideo();
    notifyIfAccessRejected(access);
    return access;
}

bool PlayerAccessController::findCondition(Orv::PlayerAccess condition, const QList<Orv::PlayerAccess> &conditions,
                                           QList<Orv::PlayerAccess> *found) const
{
    if (!conditions.contains(condition))
        return false;
    if (found && !found->contains(condition))
        found->append(condition);
    return true;
}

QList<Orv::PlayerAccess> PlayerAccessController::checkForBrokenConditions(const QList<Orv::PlayerAccess> &conditions)
{
    QList<Orv::PlayerAccess> open;
    findCondition(Orv::EffectiveAccessLevelTooLow, conditions, &open);
    findCondition(Orv::ChannelProtected, conditions, &open);
    // One prompt covers both.
    if (open.isEmpty() || confirmPin())
        return {};
    return open;
}

Orv::PlayerAccess PlayerAccessController::resolveVerdict(Sdp::ContentAccess verdict, int level)
{
    if (verdict.isRejected()) {
        handleAccessRejected(verdict.access);
        return verdict.access;
    }
    if (verdict.hasConditions()) {
        const QList<Orv::PlayerAccess> open = checkForBrokenConditions(verdict.conditions);
        if (!open.isEmpty())
            return open.first();
    }
    if (m_profiles)
        m_profiles->setEffectiveAccessLevel(level);
    return verdict.access;
}

Orv::PlayerAccess PlayerAccessController::checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel)
{
    const OrvSdpChannel sdpChannel(channel);
    return resolveVerdict(m_checker.checkAccess(sdpChannel), sdpChannel.accessLevelId());
}

Orv::PlayerAccess PlayerAccessController::checkChannelAndCurrentProgramAccess(const OrvDataStorageItem &channel,
                                                                              const OrvDataStorageItem &programme)
{
    const OrvSdpChannel sdpChannel(channel);
    Sdp::ContentAccess verdict = m_checker.checkAccess(sdpChannel);
    OrvDataStorageItem current = programme;
    if (current.isEmpty() && m_tv)
        current = m_tv->currentProgramForChannel(OrvId(qint64(PlaybackFields::intField(channel, "bcid"))));
    if (!current.isEmpty() && m_profiles
        && !m_profiles->isSufficientEffectiveAccessLevel(PlaybackFields::intField(current, "al"))
        && !verdict.conditions.contains(Orv::EffectiveAccessLevelTooLow))
        verdict.conditions.append(Orv::EffectiveAccessLevelTooLow);
    return resolveVerdict(verdict, sdpChannel.accessLevelId());
}

Sdp::ContentAccess PlayerAccessController::checkAccessForMovie(const OrvDataStorageItem &movie) const
{
    if (!(m_sdp && m_sdp->account().isActive()) && !isMovieAvailableInLockState(movie))
        return Sdp::ContentAccess(Orv::AccountBlocked);
    if (!checkProfileAllowsVideo())
        return Sdp::ContentAccess(Orv::ProfileDeniesVideo);
    if (OrvSdpMovieHelper::isPremium(movie) && !(m_stb && m_stb->canPlaybackPremiumContent()))
        return Sdp::ContentAccess(Orv::HdmiRequired);
    Sdp::ContentAccess verdict(Orv::AllowedAsSubscribed);
    if (m_profiles && !m_profiles->isSufficientEffectiveAccessLevel(PlaybackFields::intField(movie, "al")))
        verdict.conditions.append(Orv::EffectiveAccessLevelTooLow);
    return verdict;
}

Orv::PlayerAccess PlayerAccessController::checkMovieIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &movie)
{
    return resolveVerdict(checkAccessForMovie(movie), PlaybackFields::intField(movie, "al"));
}

OrvId PlayerAccessController::channelIdToPlayAfterStart() const
{
    bool ok = false;
    qint64 id = m_player ? m_player->lastChannelId().toLongLong(&ok) : 0;
    if (!ok)
        id = 0;
    if (id != 0 && m_tv && m_profiles) {
        const OrvDataStorageItem channel = m_tv->channelForId(OrvId(id));
        const QList<OrvId> levels = m_profiles->accessLevelsId(false, false);
        // The last channel of the highest level never plays unasked.
        if (!levels.isEmpty() && channel.valueAsString("bcal") == QString::number(levels.last().value()))
            id = 0;
    }
    if (id == 0 && m_tv)
        id = m_tv->defaultChannelId().value();
    if (!m_tv || !m_tv->isChannelSubscribed(OrvId(id)))
        return OrvId(0);
    return OrvId(id);
}

} // namespace Zu
