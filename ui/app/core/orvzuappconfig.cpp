#include "app/core/orvzuappconfig.h"

#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include <QtCore/QVariant>

namespace {
const QString s_feature = QStringLiteral("Feature");
const QString s_transientFeature = QStringLiteral("TransientFeature");
const QString s_server = QStringLiteral("Server");
const unsigned s_boardWithoutUsb = 10;
} // namespace

const QString OrvZuAppConfig::NoUGC = QStringLiteral("noUGC");
const QString OrvZuAppConfig::NoSocialNetwork = QStringLiteral("noSocialNetwork");
const QString OrvZuAppConfig::NoServiceActions = QStringLiteral("noServiceActions");
const QString OrvZuAppConfig::NoOtherServiceActions = QStringLiteral("noOtherServiceActions");
const QString OrvZuAppConfig::NoProfileCreate = QStringLiteral("noProfileCreate");
const QString OrvZuAppConfig::ForcedMessageDisplay = QStringLiteral("forcedMessageDisplay");
const QString OrvZuAppConfig::DeviceGroupVisible = QStringLiteral("deviceGroupVisible");
const QString OrvZuAppConfig::Weather = QStringLiteral("weatherEnabled");
const QString OrvZuAppConfig::AccountBlocking = QStringLiteral("accountBlockingEnabled");
const QString OrvZuAppConfig::InsufficientSpeedNotification = QStringLiteral("insufficientSpeedNotificationEnabled");
const QString OrvZuAppConfig::StreamBandwidthNotification = QStringLiteral("streamBandwidthNotificationEnabled");
const QString OrvZuAppConfig::LimitedAccountConfig = QStringLiteral(":/core/appConfig/CustomConfigs/limited.cfg");

const QString TrFeature::v51_RateSeason = QStringLiteral("v51_RateSeason");
const QString TrFeature::v51_ColorizeSearchSubstring = QStringLiteral("v51_ColorizeSearchSubstring");

OrvZuAppConfig::OrvZuAppConfig(OrvConfig *config, OrvStb *stb, OrvSDP *sdp) : m_config(config), m_stb(stb), m_sdp(sdp)
{ }

bool OrvZuAppConfig::featureEnabled(const QString &name) const
{
    // The weather screens are off on every device.
    if (name == Weather)
        return false;
    if (name == NoUGC && stbHasNoUsb())
        return true;
    return boolValue(s_feature, name);
}

bool OrvZuAppConfig::featureNotEnabled(const QString &name) const
{
    return !featureEnabled(name);
}

bool OrvZuAppConfig::trFeatureEnabled(const QString &name) const
{
    return boolValue(s_transientFeature, name);
}

bool OrvZuAppConfig::dlnaEnabled() const
{
    return isOtt() && boolValue(s_feature, QStringLiteral("dlnaAllowed"));
}

bool OrvZuAppConfig::getShopTvEnabled() const
{
    return boolValue(s_server, QStringLiteral("getShopTvEnabled"));
}

bool OrvZuAppConfig::waitModeEnabled() const
{
    return boolValue(s_server, QStringLiteral("waitModeEnabled"));
}

bool OrvZuAppConfig::splashScreenEnabled() const
{
    return boolValue(s_server, QStringLiteral("splashScreenEnabled"));
}

QString OrvZuAppConfig::splashHdUrl() const
{
    return m_config ? m_config->value(s_server, QStringLiteral("splashUrlHd"), QString()).toString() : QString();
}

QString OrvZuAppConfig::splashSdUrl() const
{
    return m_config ? m_config->value(s_server, QStringLiteral("splashUrlSd"), QString()).toString() : QString();
}

bool OrvZuAppConfig::stbHasNoUsb() const
{
    return boardType() == s_boardWithoutUsb;
}

bool OrvZuAppConfig::devicesMenuDisabled() const
{
    return stbHasNoUsb();
}

void OrvZuAppConfig::applyAccountConfig(const OrvSDPAccount &account)
{
    // The overlay stays for the rest of the run.
    if (account.isLimited())
        OrvConfig::init(LimitedAccountConfig);
}

unsigned OrvZuAppConfig::boardType() const
{
    return m_stb ? m_stb->boardType() : 1u;
}

bool OrvZuAppConfig::isOtt() const
{
    return m_sdp && m_sdp->isOtt();
}

bool OrvZuAppConfig::boolValue(const QString &section, const QString &key) const
{
    // Qt's text-to-bool: empty, "0" and "false" in any case are off.
    return m_config && m_config->value(section, key, false).toBool();
}

bool isFeatureEnabled(const QString &name)
{
    OrvConfig *config = OrvConfig::instance();
    return config && config->value(s_feature, name, false).toBool();
}
