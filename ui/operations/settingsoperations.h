#ifndef ZU_SETTINGSOPERATIONS_H
#define ZU_SETTINGSOPERATIONS_H

#include "app/core/settingsoperationfactory.h"
#include "operations/speedtestplayback.h"

#include <QtCore/QPointer>

#include <functional>

class OrvNetworkTester;
class OrvPlayerManager;
class OrvSDPBTVModule;

namespace Zu {

// The settings' location change and speed test of the program. The tester
// is asked for when a test is made (the start chain makes it late); the
// playback is not owned and may be null.
class SettingsOperations : public SettingsOperationFactory
{
public:
    using TesterSource = std::function<OrvNetworkTester *()>;

    SettingsOperations(const TesterSource &tester, SpeedTestPlayback *playback);

    QObject *createLocationChanging(Sdp::Locations *locations, bool verifyBeforeRun) override;
    QObject *createNetworkSpeedTest(const SpeedTestSettings &settings) override;
    void run(QObject *operation) override;

private:
    TesterSource m_tester;
    SpeedTestPlayback *m_playback;
};

// Playback as the player manager and the live TV module see it: a channel
// resumes when the module lets the current profile watch it.
class PlayerManagerSpeedTestPlayback : public SpeedTestPlayback
{
public:
    // Neither is owned; a null module resumes no live channel, a null
    // manager stands for the program's, taken when first needed.
    explicit PlayerManagerSpeedTestPlayback(OrvSDPBTVModule *tv, OrvPlayerManager *manager = nullptr);

    bool isEnabled() const override;
    void setEnabled(bool enabled, EnableMode mode) override;
    bool isBtvOrPauseLive() const override;
    QString lastChannelId() const override;
    int checkChannelIsPermittedAndNotifyWhyNot(const QString &channelId) override;

private:
    OrvPlayerManager *manager() const;

    QPointer<OrvPlayerManager> m_manager;
    bool m_programManager;
    QPointer<OrvSDPBTVModule> m_tv;
};

} // namespace Zu

#endif // ZU_SETTINGSOPERATIONS_H
