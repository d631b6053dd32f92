#ifndef CONTROLLERSTBSTATESERVICES_H
#define CONTROLLERSTBSTATESERVICES_H

#include "livetv/stbstateservices.h"

namespace Zu {

class ApplicationController;

// What the device state schedule asks of the program, answered by the
// application controller and the player manager. Installs itself as the
// schedule's services while it lives, and passes on the state changes of the
// player manager that the application services hold when it is made.
// Channels play through the controller's access check. Address and movie
// playback have no player behind them yet: they are refused with a log
// line, so the schedule retries them and gives up as it would for any
// failed start.
class ControllerStbStateServices : public Schedule::StbStateServices
{
public:
    // The controller is not owned and must outlive this object.
    explicit ControllerStbStateServices(ApplicationController *controller);
    ~ControllerStbStateServices() override;

    void playChannelById(int channelId) override;
    bool playMediaUrl(const QString &url) override;
    void stopVideoPlayback() override;
    void setPlayLastChannelAfterStop(bool play) override;
    void enterStandBy(OrvStb::PowerStateChangeReason reason) override;
    void leaveStandBy(OrvStb::PowerStateChangeReason reason) override;
    // Stopped only when there is no player manager; otherwise it may play.
    bool isPlayerStopped() const override;
    OrvDataStorageItem movie(OrvId movieId) const override;
    void playEvenIfNotPurchased(const OrvDataStorageItem &movie) override;

private:
    ApplicationController *m_controller;
};

} // namespace Zu

#endif // CONTROLLERSTBSTATESERVICES_H
