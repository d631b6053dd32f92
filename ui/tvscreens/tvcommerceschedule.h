#ifndef ZU_TVCOMMERCESCHEDULE_H
#define ZU_TVCOMMERCESCHEDULE_H

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class MicrositeBannerWidget;
class MicrositeWidget;

namespace gstv {
struct Banner;
}

namespace Zu {

// What the full-screen TV module offers the TV-commerce schedule: its
// controller state, the banner and microsite widgets of its window and what
// plays. The module owns the schedule and outlives it.
class TvCommerceHost
{
public:
    virtual ~TvCommerceHost() = default;

    // The module's controller state: 0 full-screen TV, 9 banner, 10 microsite.
    virtual int tvCommerceState() const = 0;
    // Moves the controller to 0 (TV), 9 (the banner widget) or 10 (microsite).
    virtual void setTvCommerceState(int state) = 0;

    // The window's banner widget shows the banner at its rectangle.
    virtual void setMicrositeBanner(const gstv::Banner &banner) = 0;
    // The banner the window shows, with its event id.
    virtual gstv::Banner micrositeBanner() const = 0;
    // The window switches to its microsite mode.
    virtual void showMicrosite() = 0;
    virtual MicrositeWidget *micrositeWidget() const = 0;
    virtual MicrositeBannerWidget *micrositeBannerWidget() const = 0;

    // The channel last played and the "bcid" of the player's current item.
    virtual QString lastPlayedChannelId() const = 0;
    virtual qint64 currentBcid() const = 0;
};

// The TV-commerce banner schedule of the channel that plays full screen:
// playlists, banners at their time, and the microsite flow. Driven by the
// full-screen TV module at the points named below.
class TvCommerceSchedule
{
public:
    virtual ~TvCommerceSchedule() = default;

    // The module's activation and deactivation.
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    // Every channel switch of the player manager, and at activation.
    virtual void processChannelSwitch() = 0;
    // The player's state changed; liveTv tells whether live TV plays.
    virtual void onPlayerStateChanged(int state, bool liveTv) = 0;

    // Keys on the banner (state 9): ok activates it, an arrow dismisses it.
    virtual void bannerActivated() = 0;
    virtual void bannerDismissed() = 0;
    // The controller entered state 10.
    virtual void micrositeEntered() = 0;

    virtual void closeBanner() = 0;
};

} // namespace Zu

#endif // ZU_TVCOMMERCESCHEDULE_H
