#include "teststbbase.h"

TestStbBase::TestStbBase(QObject *parent)
    : TestDeviceOperations<OrvStb>(parent)
{
}

QString TestStbBase::macAddress() const
{
    return mac;
}

QString TestStbBase::serial() const
{
    return serialText;
}

QString TestStbBase::modelName() const
{
    return model;
}

QString TestStbBase::boardName() const
{
    return board.isEmpty() ? OrvStb::boardName() : board;
}

QList<QHostAddress> TestStbBase::dns() const
{
    return dnsServers;
}

QHostAddress TestStbBase::netMask() const
{
    return mask;
}

QHostAddress TestStbBase::ipAddress() const
{
    return ip;
}

QHostAddress TestStbBase::gateway() const
{
    return gatewayAddress;
}

QDateTime TestStbBase::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

int TestStbBase::translateKey(int key, Qt::KeyboardModifiers &) const
{
    return keyMap.value(key, key);
}
