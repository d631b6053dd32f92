#ifndef ORVPLAYERMANAGERACCESS_H
#define ORVPLAYERMANAGERACCESS_H

#include "account/orvprofileplayerstate.h"
#include "app/core/playermanageraccess.h"

class OrvPlayerManager;

// The player manager as the shell and the viewing budgets see it. install()
// registers the singleton's view in both seams; uninstall() takes it out.
class OrvPlayerManagerAccess : public Zu::PlayerManagerAccess, public OrvProfilePlayerState
{
public:
    // Not owned; must outlive this object.
    explicit OrvPlayerManagerAccess(OrvPlayerManager *manager);

    void toggleMute() override;
    void addVolumeLevel(qreal delta) override;
    void stopMedia() override;
    bool isStopped() const override;
    void setCasInjectorTimeOut(int mediaType, int msecs) override;
    void setPauseLiveValidPosDuration(int secs) override;
    void setCheckVideoStreamTimeout(int msecs) override;
    void setPauseLiveTimeout(int secs) override;
    void setLocalPLEnabled(bool enabled) override;
    void setInjectorStartTimeout(int msecs) override;
    int lastChannelId() const override;
    QString lastChannelUrl() const override;
    int currentMediaType() const override;
    int lastStopReason() const override;
    bool isTvLive() const override;
    bool isBtvOrPauseLive() const override;
    int currentItemId() const override;
    QString currentUrl() const override;
    float playingPosition() const override;
    float playingDuration() const override;

    // Playing while a stream starts, plays, winds or waits for data.
    int state() const override;
    bool isBTV() const override;
    bool isVodOrTrailer() const override;

    static void install();
    static void uninstall();

private:
    OrvPlayerManager *m_manager;
};

#endif // ORVPLAYERMANAGERACCESS_H
