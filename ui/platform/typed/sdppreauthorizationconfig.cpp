#include "platform/typed/sdppreauthorizationconfig.h"

namespace Sdp {

DeviceType PreauthorizationConfig::deviceType() const
{
    return m_pod.deviceType == QByteArrayLiteral("OTTSTB") ? OttSetTopBox : SetTopBox;
}

bool PreauthorizationConfig::useOttServers() const
{
    return deviceType() == OttSetTopBox || m_pod.useOttServers;
}

bool PreauthorizationConfig::isStbInRoaming() const
{
    return m_pod.currentMrf != m_pod.homeMrf;
}

bool PreauthorizationConfig::stbFuncAndNetworkTypeFilterIsRequired() const
{
    return deviceType() == SetTopBox && !isStbInRoaming();
}

PreauthorizationConfig PreauthorizationConfig::withDeviceType(const QByteArray &deviceType) const
{
    PreauthorizationConfig copy(*this);
    copy.m_pod.deviceType = deviceType;
    return copy;
}

PreauthorizationConfig PreauthorizationConfig::withFrontendUrl(const QString &url) const
{
    PreauthorizationConfig copy(*this);
    copy.m_pod.frontendUrl = url;
    return copy;
}

QString PreauthorizationConfig::toString() const
{
    QString text;
    text += QLatin1String("Preauth config:\n");
    text += QLatin1String("  deviceType = ") + QString::fromUtf8(m_pod.deviceType) + QLatin1Char('\n');
    text += QLatin1String("  proxyUrl = ") + m_pod.proxyUrl + QLatin1Char('\n');
    text += QLatin1String("  frontendUrl = ") + m_pod.frontendUrl + QLatin1Char('\n');
    text += QLatin1String("  homeFrontendUrl = ") + m_pod.homeFrontendUrl + QLatin1Char('\n');
    text += QLatin1String("  homeMrf = ") + QString::fromUtf8(m_pod.homeMrf) + QLatin1Char('\n');
    text += QLatin1String("  currentMrf = ") + QString::fromUtf8(m_pod.currentMrf) + QLatin1Char('\n');
    text += QLatin1String("  currentLocation = ") + QString::number(m_pod.currentLocation) + QLatin1Char('\n');
    text += QLatin1String("  currentSubLocation = ") + QString::number(m_pod.currentSubLocation) + QLatin1Char('\n');
    text += QLatin1String("  needHardReset = ") + QString::number(m_pod.hardReset ? 1 : 0) + QLatin1Char('\n');
    text += QLatin1String("  forceUseOttServers = ") + QString::number(m_pod.useOttServers ? 1 : 0) + QLatin1Char('\n');
    text += QLatin1String("  timeZone = ") + m_pod.timeZone + QLatin1Char('\n');
    text += QLatin1String("  httpHeaders: ");
    for (const HttpHeader &header : m_pod.httpHeaders)
        text += QLatin1String("\n    ") + QString::fromUtf8(header.name) + QLatin1String(": ") + QString::fromUtf8(header.value);
    text += QLatin1Char('\n');
    return text;
}

} // namespace Sdp
