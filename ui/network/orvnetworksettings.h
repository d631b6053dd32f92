#ifndef ORVNETWORKSETTINGS_H
#define ORVNETWORKSETTINGS_H

#include "core/orvstb.h"

#include <QtCore/QString>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkProxy>

class OrvLogMessage;

// How one network interface gets its address, as read from and written to
// the device (OrvNetworkConfigurator::settings / applySettings). The proxy
// members only mirror the application-wide proxy; they are never written.
class OrvNetworkSettings
{
public:
    class IpSettings
    {
    public:
        // Null addresses are unset.
        QHostAddress ip;
        QHostAddress mask;
        QHostAddress gateway;
        QHostAddress dns1;
        QHostAddress dns2;
    };

    class PppSettings
    {
    public:
        QString login;
        QString password;
        QString service;
    };

    QString iface;
    int ipMode = OrvStb::ModeUnknown;
    IpSettings ipSettings;
    PppSettings pppSettings;
    int proxyType = QNetworkProxy::NoProxy;
    bool proxyAuthRequired = false;
    QString proxyHost;
    int proxyPort = 8080;
    QString proxyUser;
    QString proxyPassword;
};

// The log form; the proxy and PPP members (a password among them) are left out.
OrvLogMessage operator<<(OrvLogMessage message, const OrvNetworkSettings &settings);
OrvLogMessage operator<<(OrvLogMessage message, const OrvNetworkSettings::IpSettings &settings);

#endif // ORVNETWORKSETTINGS_H
