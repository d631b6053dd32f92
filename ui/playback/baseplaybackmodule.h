#ifndef BASEPLAYBACKMODULE_H
#define BASEPLAYBACKMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <QtCore/QString>

#include <memory>

class OrvNotificationEngine;
class OrvPlayerManager;
class OrvZuAppConfig;

namespace Zu {

class ApplicationContext;
class NetworkSpeedWatch;
class BasePlaybackModulePrivate;

// The base of the full-screen playback modules. While active it hides the
// application background, shows the busy indicator while the player has no
// data, and tells the user when the network is too slow for the stream or
// the adaptive stream changed its quality. Subclasses call the base's
// onActivate, onDeactivate and onPlayerStateChanged from their own.
class BasePlaybackModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    // None is owned; a null part leaves out what needs it.
    struct Parts {
        OrvZuAppConfig *config = nullptr;
        OrvPlayerManager *playerManager = nullptr;
        NetworkSpeedWatch *speedWatch = nullptr;
        OrvNotificationEngine *notifications = nullptr;
    };
    // The context's configuration, player manager and notification engine;
    // the speed watch is the caller's.
    static Parts partsFromContext(ApplicationContext *context, NetworkSpeedWatch *speedWatch);

    static const char InsufficientNetworkSpeedNotificationId[];

    explicit BasePlaybackModule(const Parts &parts, QObject *parent = nullptr);
    ~BasePlaybackModule() override;

public Q_SLOTS:
    void notifyInsufficientNetworkSpeed();
    virtual void onPlayerStateChanged(int state);
    void onStreamBandwidthChanged(int oldBandwidth, int newBandwidth);

protected:
    void onActivate() override;
    void onDeactivate() override;
    virtual bool playerRequiresHourglass(int state) const;
    // The kind of busy indicator shown while the player has no data; -1
    // (the default) is the plain one.
    void setBusyIndicatorId(int id);
    int busyIndicatorId() const;

    void notifyStreamBandwidthChanged(const QString &header, const QString &text);

private:
    std::unique_ptr<BasePlaybackModulePrivate> d;
};

} // namespace Zu

#endif // BASEPLAYBACKMODULE_H
