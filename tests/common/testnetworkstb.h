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

    explicit TestNetworkStb(QObject *parent = nullptr);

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
                            const QString &ip = QString(), const QString &mask = QString(), const QString &gateway = QString());

    void emitNetworkEvent(const QString &name, int code);
    void postNetworkEvent(const QString &name, int code);

    NetworkInterfaceMedia networkInterfaceMedia(const QString &name) const override;
    QList<QString> networkInterfaces(NetworkInterfaceMedia media) const override;
    QHostAddress ipAddress(const QString &name) const override;
    QHostAddress netMask(const QString &name) const override;
    QHostAddress gateway(const QString &name) const override;
    QHostAddress ipAddress() const override;
    QHostAddress netMask() const override;
    QHostAddress gateway() const override;
    QList<QHostAddress> customDns() const override;
    bool setCustomDns(const QList<QHostAddress> &servers) override;
    bool setDefaultNetworkInterface(const QString &name) override;
    QString defaultNetworkInterface() const override;
    bool setNetworkInterfaceMode(const QString &name, NetworkInterfaceMode mode) override;
    NetworkInterfaceMode networkInterfaceMode(const QString &name) const override;
    bool setNetworkInterfaceAddress(const QString &name, const QHostAddress &address, const QHostAddress &netmask,
                                    const QHostAddress &gatewayAddress) override;
    NetworkInterfaceState networkInterfaceState(const QString &name) const override;
    bool setNetworkInterfaceState(const QString &name, NetworkInterfaceState state) override;
    bool isNetworkInterfaceCarrierDetected(const QString &name) const override;
    bool setNetworkInterfacePppCredentials(const QString &name, const QString &user, const QString &password,
                                           const QString &service) override;
    bool getNetworkInterfacePppCredentials(const QString &name, QString *user, QString *password, QString *service) override;
    int networkStatus() const override;

    // Counters, link speed and duplex per interface; an interface without
    // counters fails the query.
    QHash<QString, NetworkInterfaceStats> counters;
    QHash<QString, unsigned int> speeds;
    QStringList fullDuplex;
    bool getNetworkInterfaceStats(const QString &name, NetworkInterfaceStats *stats) const override;
    bool isNetworkInterfaceInFullDuplexMode(const QString &name) const override;
    unsigned int getNetworkInterfaceSpeed(const QString &name) const override;
};

#endif // TESTNETWORKSTB_H
