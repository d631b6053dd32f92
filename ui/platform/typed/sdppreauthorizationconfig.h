#ifndef SDPPREAUTHORIZATIONCONFIG_H
#define SDPPREAUTHORIZATIONCONFIG_H

#include "platform/client/orvsdpapi.h"
#include "platform/client/sdphttpheader.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Sdp {

// The pre-authorization document, as "preauthorizationConfig" reads it.
struct PreauthorizationConfigPod
{
    QString proxyUrl;
    QString frontendUrl;
    QString homeFrontendUrl;
    QByteArray homeMrf;
    QByteArray currentMrf;
    int currentLocation = -1;
    int currentSubLocation = -1;
    QByteArray deviceType;
    bool hardReset = false;
    bool useOttServers = false;
    QString timeZone;
    QVector<HttpHeader> httpHeaders;
};

class PreauthorizationConfig
{
public:
    PreauthorizationConfig() = default;

    QString proxyUrl() const { return m_pod.proxyUrl; }
    QString frontendUrl() const { return m_pod.frontendUrl; }
    QString homeFrontendUrl() const { return m_pod.homeFrontendUrl; }
    QByteArray homeMrf() const { return m_pod.homeMrf; }
    QByteArray currentMrf() const { return m_pod.currentMrf; }
    int currentLocation() const { return m_pod.currentLocation; }
    int currentSubLocation() const { return m_pod.currentSubLocation; }
    QByteArray deviceTypeString() const { return m_pod.deviceType; }
    bool needHardReset() const { return m_pod.hardReset; }
    QString timeZone() const { return m_pod.timeZone; }
    QVector<HttpHeader> httpHeaders() const { return m_pod.httpHeaders; }

    DeviceType deviceType() const;
    bool useOttServers() const;
    bool isStbInRoaming() const;
    bool stbFuncAndNetworkTypeFilterIsRequired() const;

    PreauthorizationConfig withDeviceType(const QByteArray &deviceType) const;
    PreauthorizationConfig withFrontendUrl(const QString &url) const;

    QString toString() const;

    // The record the mapping fills.
    PreauthorizationConfigPod *pdata() { return &m_pod; }
    const PreauthorizationConfigPod &pod() const { return m_pod; }

private:
    PreauthorizationConfigPod m_pod;
};

} // namespace Sdp

#endif // SDPPREAUTHORIZATIONCONFIG_H
