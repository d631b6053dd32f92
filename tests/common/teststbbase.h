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
    explicit TestStbBase(QObject *parent = nullptr);

    QString mac = QStringLiteral("00:11:22:33:44:55");
    QString serialText = QStringLiteral("SERIAL1");
    QString model = QStringLiteral("test");
    QHostAddress ip = QHostAddress(QStringLiteral("10.0.0.2"));
    QHostAddress mask = QHostAddress(QStringLiteral("255.255.255.0"));
    QHostAddress gatewayAddress;
    QList<QHostAddress> dnsServers;
    QHash<int, int> keyMap; // device code -> translated code
    QString board;          // empty: the device's own board name

    QString macAddress() const override;
    QString serial() const override;
    QString modelName() const override;
    QString boardName() const override;
    QList<QHostAddress> dns() const override;
    QHostAddress netMask() const override;
    QHostAddress ipAddress() const override;
    QHostAddress gateway() const override;
    using OrvStb::gateway;
    using OrvStb::ipAddress;
    using OrvStb::netMask;
    QDateTime currentDateTime() const override;
    int translateKey(int key, Qt::KeyboardModifiers &) const override;
};

#endif // TESTSTBBASE_H
