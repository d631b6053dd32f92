#ifndef ORVZUAPPCONFIG_H
#define ORVZUAPPCONFIG_H

#include <QtCore/QString>

class OrvConfig;
class OrvSDP;
class OrvSDPAccount;
class OrvStb;

// Whether a feature is on for this device and account: section "Feature"
// (and "TransientFeature", some "Server" keys) of the configuration,
// corrected by board type and over-the-top client. Every answer reads the
// configuration when asked. None of the three pointers is owned; a null
// device or client counts as board type 1 and not over-the-top.
class OrvZuAppConfig
{
public:
    static const QString NoUGC;
    static const QString NoSocialNetwork;
    static const QString NoServiceActions;
    static const QString NoOtherServiceActions;
    static const QString NoProfileCreate;
    static const QString ForcedMessageDisplay;
    static const QString DeviceGroupVisible;
    static const QString Weather;
    static const QString AccountBlocking;
    static const QString InsufficientSpeedNotification;
    static const QString StreamBandwidthNotification;

    // The compiled-in overlay of limited (hotel, legal-entity) accounts.
    static const QString LimitedAccountConfig;

    OrvZuAppConfig(OrvConfig *config, OrvStb *stb, OrvSDP *sdp);

    bool featureEnabled(const QString &name) const;
    bool featureNotEnabled(const QString &name) const;
    bool trFeatureEnabled(const QString &name) const;
    bool dlnaEnabled() const;
    bool getShopTvEnabled() const;
    bool waitModeEnabled() const;
    bool splashScreenEnabled() const;
    QString splashHdUrl() const;
    QString splashSdUrl() const;
    bool stbHasNoUsb() const;
    bool devicesMenuDisabled() const;

    void applyAccountConfig(const OrvSDPAccount &account);

private:
    unsigned boardType() const;
    bool isOtt() const;
    bool boolValue(const QString &section, const QString &key) const;

    OrvConfig *m_config;
    OrvStb *m_stb;
    OrvSDP *m_sdp;
};

namespace TrFeature {
extern const QString v51_RateSeason;
extern const QString v51_ColorizeSearchSubstring;
} // namespace TrFeature

// "Feature" / name as bool (missing: false), without the special rules of
// featureEnabled().
bool isFeatureEnabled(const QString &name);

#endif // ORVZUAPPCONFIG_H
