#ifndef ORVDEBUGSTB_H
#define ORVDEBUGSTB_H

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

// The device class of a debugging session: the device it is instantiated
// over, whose middleware address, serial number and MAC address can be
// overridden from the environment ("ORV_DEBUG_MIDDLEWARE_URL",
// "ORV_DEBUG_SERIAL", "ORV_DEBUG_MAC"). A variable that is set, even to an
// empty text, wins; the variables are read at every call.
template<class Device> class OrvDebugStb : public Device
{
public:
    using Device::Device;

    QString middlewareServer() const override
    {
        if (qEnvironmentVariableIsSet("ORV_DEBUG_MIDDLEWARE_URL"))
            return fromEnvironment("ORV_DEBUG_MIDDLEWARE_URL");
        return Device::middlewareServer();
    }
    QString serial() const override
    {
        if (qEnvironmentVariableIsSet("ORV_DEBUG_SERIAL"))
            return fromEnvironment("ORV_DEBUG_SERIAL");
        return Device::serial();
    }
    QString macAddress() const override
    {
        if (qEnvironmentVariableIsSet("ORV_DEBUG_MAC"))
            return fromEnvironment("ORV_DEBUG_MAC");
        return Device::macAddress();
    }

private:
    static QString fromEnvironment(const char *name) { return QString::fromLatin1(qgetenv(name)); }
};

#endif // ORVDEBUGSTB_H
