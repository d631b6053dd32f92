#ifndef ORVZUSETTINGSFACADE_H
#define ORVZUSETTINGSFACADE_H

#include "core/orvstb.h"
#include "core/orvvideooutput.h"
#include "player/orvplayer.h"

#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QVariant>

#include <memory>

class OrvCallback;
class OrvFirmwareChecker;
class OrvUserProfileEngine;
class OrvZuSettingsFacadePrivate;

namespace Zu {
class ApplicationContext;
}

// The one door through which settings screens and the controller change
// device and profile settings. Device calls go to OrvStb::instance(); the
// profile switches read and write the profile engine's current profile and
// only mark it changed: flushCurrentProfileIfNeeded() sends the changes.
// Before the profiles have loaded there is no current profile: queries then
// answer a fresh profile's value and setters do nothing. Changes the device
// says need a reboot reboot it at once.
class OrvZuSettingsFacade : public QObject
{
    Q_OBJECT
public:
    // An output by its type (OrvVideoOutput::Type, 0 for none) and its mode.
    typedef QPair<int, OrvStb::OutputMode> VideoOutParams;

    // Neither pointer is owned; without an engine the program's engine
    // (OrvUserProfileEngine::instance()) is asked each time.
    OrvZuSettingsFacade(Zu::ApplicationContext *context, OrvUserProfileEngine *engine);
    ~OrvZuSettingsFacade() override;

    OrvStb::StereoMode stereoMode() const;
    void setStereoMode(OrvStb::StereoMode mode);
    void setVideoOut(const OrvVideoOutput &output);
    bool needRebootToSetOutputMode(const OrvVideoOutput &output) const;
    // For the device's output of that type; a type the device does not
    // list is refused with a warning.
    void setOutputResolution(OrvVideoOutput::Type type, OrvStb::OutputMode mode);
    void resetOutputResolution();
    VideoOutParams currentVideoOutParams() const;
    // On the main player; reboots when the player says the ratio needs it.
    void setAspectRatio(OrvPlayer::AspectRatio ratio);

    bool isAudioDownmixed() const;
    void setAudioDownmix(bool on);
    void toggleAudioDownmix();

    bool tvQualityMonitoring() const;
    void setTvQualityMonitoring(bool on);
    void switchTvQualityMonitoring();
    bool waitModeEnabled() const;
    void setWaitModeEnabled(bool on);
    void switchWaitModeEnabled();
    bool isGetShopInTvPlayerEnabled() const;
    void setGetShopInTvPlayerEnabled(bool on);
    void toggleGetShopInTvPlayer();
    bool isRateMovieEnabled() const;
    void setRateMovieEnabled(bool on);
    void switchRateMovieEnabled();
    void flushCurrentProfileIfNeeded();

    OrvFirmwareChecker *firmwareChecker() const;
    bool isFirmwareLaterThenCurrent(const QString &version) const;
    bool isNewFirmwareNotification() const;
    void setNewFirmwareNotification(bool on);
    // The callback gets one bool, the answer; it stays for later checks
    // until another replaces it.
    void checkForNewFirmware(const OrvCallback &callback);

    // Each replaces the previous operation of its kind, which the facade
    // owns. The caller connects to the location change and runs it; the
    // speed test (type 0 the start chain's, 1 the custom one) runs at once.
    // Null or nothing while the operations cannot be made.
    QObject *createLocationChanging(bool verifyBeforeRun) const;
    void runNetworkSpeedTest(int testType) const;

public Q_SLOTS:
    void setStereoMode(const QVariant &mode);
    void onFirmwareChecked(bool newFound);

private:
    Q_DISABLE_COPY(OrvZuSettingsFacade)
    std::unique_ptr<OrvZuSettingsFacadePrivate> d;
};

#endif // ORVZUSETTINGSFACADE_H
