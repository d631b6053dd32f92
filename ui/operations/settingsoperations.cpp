#include "operations/settingsoperations.h"

#include "core/orvid.h"
#include "livetv/orvsdpbtvmodule.h"
#include "operations/locationchanging.h"
#include "operations/networkspeedtest.h"
#include "playback/orvplayermanager.h"

namespace Zu {

SettingsOperations::SettingsOperations(const TesterSource &tester, SpeedTestPlayback *playback)
    : m_tester(tester), m_playback(playback)
{
}

QObject *SettingsOperations::createLocationChanging(Sdp::Locations *locations, bool verifyBeforeRun)
{
    auto *operation = new LocationChanging(locations);
    operation->setVerifyBeforeRun(verifyBeforeRun);
    return operation;
}

QObject *SettingsOperations::createNetworkSpeedTest(const SpeedTestSettings &settings)
{
    auto *operation = new NetworkSpeedTest(m_tester ? m_tester() : nullptr, m_playback);
    operation->setUrl(settings.url);
    operation->setMinSpeed(settings.minSpeed);
    operation->setMaxSpeed(settings.maxSpeed);
    operation->setDuration(settings.duration);
    operation->setTestType(NetworkSpeedTest::TestType(settings.testType));
    return operation;
}

void SettingsOperations::run(QObject *operation)
{
    if (auto *base = qobject_cast<OperationBase *>(operation))
        base->run();
}

PlayerManagerSpeedTestPlayback::PlayerManagerSpeedTestPlayback(OrvSDPBTVModule *tv, OrvPlayerManager *manager)
    : m_manager(manager), m_programManager(!manager), m_tv(tv)
{
}

OrvPlayerManager *PlayerManagerSpeedTestPlayback::manager() const
{
    return m_programManager ? OrvPlayerManager::instance() : m_manager.data();
}

bool PlayerManagerSpeedTestPlayback::isEnabled() const
{
    OrvPlayerManager *player = manager();
    return player && player->isEnabled();
}

void PlayerManagerSpeedTestPlayback::setEnabled(bool enabled, EnableMode mode)
{
    if (OrvPlayerManager *player = manager())
        player->setEnabled(enabled, mode == Resume ? OrvPlayerManager::EnableResume : OrvPlayerManager::EnableStop);
}

bool PlayerManagerSpeedTestPlayback::isBtvOrPauseLive() const
{
    OrvPlayerManager *player = manager();
    return player && player->isBtvOrPauseLive();
}

QString PlayerManagerSpeedTestPlayback::lastChannelId() const
{
    OrvPlayerManager *player = manager();
    return player ? player->lastChannelId() : QString();
}

int PlayerManagerSpeedTestPlayback::checkChannelIsPermittedAndNotifyWhyNot(const QString &channelId)
{
    // 0: no verdict that lets it resume.
    return m_tv && m_tv->isChannelAccessPermited(OrvId(channelId)) ? AllowedSubscribed : 0;
}

} // namespace Zu
