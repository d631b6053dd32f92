#ifndef TESTSTBBASE_H
#define TESTSTBBASE_H

// A device whose identity and state are plain fields: the base of the
// device test doubles. It answers every operation the device interface
// leaves to implementations.

#include "core/orvstb.h"
#include "testdeviceoperations.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtNetwork/QHostAddress>

class TestStbBase : public TestDeviceOperations<OrvStb>
{
public:
    explicit TestStbBase(QObject *parent = nullptr) : TestDeviceOperations<OrvStb>(parent) { }

    QString mac = QStringLiteral("00:11:22:33:44:55");
    QString serialText = QStringLiteral("SERIAL1");
    QString model = QStringLiteral("test");
    QHostAddress ip = QHostAddress(QStringLiteral("10.0.0.2"));
    QHostAddress mask = QHostAddress(QStringLiteral("255.255.255.0"));
    QHostAddress gatewayAddress;
    QList<QHostAddress> dnsServers;
    QHash<int, int> keyMap; // device code -> translated code
    QString board;          // boardType() is cached: see OrvStb::resetBoardTypeCache()

    QString macAddress() const override { return mac; }
    QString serial() const override { return serialText; }
    QString modelName() const override { return model; }
    QString boardName() const override { return board; }
    QList<QHostAddress> dns() const override { return dnsServers; }
    QHostAddress netMask() const override { return mask; }
    QHostAddress ipAddress() const override { return ip; }
    QHostAddress gateway() const override { return gatewayAddress; }
    using OrvStb::gateway;
    using OrvStb::ipAddress;
    using OrvStb::netMask;
    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }
    int translateKey(int key, Qt::KeyboardModifiers &) const override { return keyMap.value(key, key); }
};

#endif // TESTSTBBASE_H
