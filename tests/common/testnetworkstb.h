#ifndef TESTNETWORKSTB_H
#define TESTNETWORKSTB_H

// A device with settable network interfaces that records what is written
// to it (mode, address, PPP credentials, default interface, custom DNS,
// interface state). With respondToStateChanges it plays the device's
// interface watcher: taking an interface down or up announces the events
// a poll would (queued, as from the device's timer) and an interface that
// comes up gets the addresses kept in addressesOnUp.

#include "teststbbase.h"

#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QStringList>

class TestNetworkStb : public TestStbBase
{
public:
    struct Interface
    {
        NetworkInterfaceMedia media = MediaWired;
        NetworkInterfaceState state = StateDown;
        bool carrier = true;
        NetworkInterfaceMode mode = ModeDhcp;
        QHostAddress ip;
        QHostAddress mask;
        QHostAddress gateway;
    };
    struct Addresses
    {
        QHostAddress ip;
        QHostAddress mask;
        QHostAddress gateway;
    };
    struct Ppp
    {
        QString login;
        QString password;
        QString service;
    };

    explicit TestNetworkStb(QObject *parent = nullptr) : TestStbBase(parent) { }

    // Interfaces in the order the device lists them.
    QStringList order;
    QHash<QString, Interface> interfaces;
    QString defaultIface = QStringLiteral("eth0");
    // -1: worked out from the default interface (0, 2, 3 or 4).
    int status = -1;
    bool respondToStateChanges = false;
    QHash<QString, Addresses> addressesOnUp;
    QHash<QString, Ppp> ppp;
    bool pppReadable = true;

    // What was written, in call order ("mode eth0 3", "state eth0 2", ...).
    QStringList calls;
    QList<QHostAddress> customDnsServers;
    bool customDnsSet = false;

    Interface &addInterface(const QString &name, NetworkInterfaceMedia media, NetworkInterfaceState state = StateUp,
                            const QString &ip = QString(), const QString &mask = QString(), const QString &gateway = QString())
    {
        if (!order.contains(name))
            order.append(name);
        Interface &entry = interfaces[name];
        entry.media = media;
        entry.state = state;
        entry.ip = QHostAddress(ip);
        entry.mask = QHostAddress(mask);
        entry.gateway = QHostAddress(gateway);
        return entry;
    }

    void emitNetworkEvent(const QString &name, int code) { Q_EMIT networkEvent(name, code); }
    void postNetworkEvent(const QString &name, int code)
    {
        QMetaObject::invokeMethod(
            this, [this, name, code] { Q_EMIT networkEvent(name, code); }, Qt::QueuedConnection);
    }

    NetworkInterfaceMedia networkInterfaceMedia(const QString &name) const override
    {
        return interfaces.contains(name) ? interfaces.value(name).media : MediaUnknown;
    }
    QList<QString> networkInterfaces(NetworkInterfaceMedia media) const override
    {
        QList<QString> names;
        for (const QString &name : order) {
            if (interfaces.value(name).media & media)
                names.append(name);
        }
        return names;
    }
    QHostAddress ipAddress(const QString &name) const override { return interfaces.value(name).ip; }
    QHostAddress netMask(const QString &name) const override { return interfaces.value(name).mask; }
    QHostAddress gateway(const QString &name) const override { return interfaces.value(name).gateway; }
    QHostAddress ipAddress() const override { return ipAddress(defaultIface); }
    QHostAddress netMask() const override { return netMask(defaultIface); }
    QHostAddress gateway() const override { return gateway(defaultIface); }
    QList<QHostAddress> customDns() const override { return customDnsServers; }
    bool setCustomDns(const QList<QHostAddress> &servers) override
    {
        QStringList texts;
        for (const QHostAddress &server : servers)
            texts << server.toString();
        calls << QStringLiteral("dns %1").arg(texts.join(QLatin1Char(',')));
        customDnsServers = servers;
        customDnsSet = true;
        return true;
    }
    bool setDefaultNetworkInterface(const QString &name) override
    {
        calls << QStringLiteral("default %1").arg(name);
        defaultIface = name;
        return true;
    }
    QString defaultNetworkInterface() const override { return defaultIface; }
    bool setNetworkInterfaceMode(const QString &name, NetworkInterfaceMode mode) override
    {
        calls << QStringLiteral("mode %1 %2").arg(name).arg(int(mode));
        interfaces[name].mode = mode;
        return true;
    }
    NetworkInterfaceMode networkInterfaceMode(const QString &name) const override
    {
        return interfaces.contains(name) ? interfaces.value(name).mode : ModeDhcp;
    }
    bool setNetworkInterfaceAddress(const QString &name, const QHostAddress &address, const QHostAddress &netmask,
                                    const QHostAddress &gatewayAddress) override
    {
        calls
            << QStringLiteral("address %1 %2 %3 %4").arg(name, address.toString(), netmask.toString(), gatewayAddress.toString());
        addressesOnUp[name] = {address, netmask, gatewayAddress};
        return true;
    }
    NetworkInterfaceState networkInterfaceState(const QString &name) const override
    {
        return interfaces.contains(name) ? interfaces.value(name).state : StateUnknown;
    }
    bool setNetworkInterfaceState(const QString &name, NetworkInterfaceState state) override
    {
        calls << QStringLiteral("state %1 %2").arg(name).arg(int(state));
        if (!respondToStateChanges || !interfaces.contains(name))
            return true;
        Interface &entry = interfaces[name];
        if (state == StateDown && entry.state == StateUp) {
            entry.state = StateDown;
            entry.ip = entry.mask = entry.gateway = QHostAddress();
            postNetworkEvent(name, 5);
        } else if (state == StateUp && entry.state != StateUp) {
            entry.state = StateUp;
            postNetworkEvent(name, 4);
            if (addressesOnUp.contains(name)) {
                const Addresses addresses = addressesOnUp.value(name);
                entry.ip = addresses.ip;
                entry.mask = addresses.mask;
                entry.gateway = addresses.gateway;
                postNetworkEvent(name, 6);
                postNetworkEvent(name, 7);
                postNetworkEvent(name, 8);
            }
        }
        return true;
    }
    bool isNetworkInterfaceCarrierDetected(const QString &name) const override { return interfaces.value(name).carrier; }
    bool setNetworkInterfacePppCredentials(const QString &name, const QString &user, const QString &password,
                                           const QString &service) override
    {
        // The password is recorded apart, never in the call list.
        calls << QStringLiteral("ppp %1 %2 %3").arg(name, user, service);
        ppp[name] = {user, password, service};
        return true;
    }
    bool getNetworkInterfacePppCredentials(const QString &name, QString *user, QString *password, QString *service) override
    {
        if (!pppReadable)
            return false;
        const Ppp entry = ppp.value(name);
        *user = entry.login;
        *password = entry.password;
        *service = entry.service;
        return true;
    }
    int networkStatus() const override
    {
        if (status >= 0)
            return status;
        if (!interfaces.contains(defaultIface))
            return 2;
        const Interface entry = interfaces.value(defaultIface);
        if (entry.state != StateUp)
            return 3;
        return entry.ip.isNull() ? 4 : 0;
    }

    // Counters, link speed and duplex per interface; an interface without
    // counters fails the query.
    QHash<QString, NetworkInterfaceStats> counters;
    QHash<QString, unsigned int> speeds;
    QStringList fullDuplex;
    bool getNetworkInterfaceStats(const QString &name, NetworkInterfaceStats *stats) const override
    {
        if (!stats || !counters.contains(name))
            return false;
        *stats = counters.value(name);
        return true;
    }
    bool isNetworkInterfaceInFullDuplexMode(const QString &name) const override { return fullDuplex.contains(name); }
    unsigned int getNetworkInterfaceSpeed(const QString &name) const override { return speeds.value(name); }
};

#endif // TESTNETWORKSTB_H
