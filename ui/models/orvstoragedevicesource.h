#ifndef ORVSTORAGEDEVICESOURCE_H
#define ORVSTORAGEDEVICESOURCE_H

#include <QtCore/QObject>
#include <QtCore/QStringList>

// What the file browser needs of the mass-storage manager: the connected
// devices with their connection types and mount points, and the hot-plug
// signals. The program installs an adapter over the framework's manager;
// without one the browser lists no device.
class OrvStorageDeviceSource : public QObject
{
    Q_OBJECT
public:
    enum ConnectionType {
        UnknownConnection = 0,
        InternalConnection = 1,
        UsbConnection = 2
    };

    using QObject::QObject;

    static OrvStorageDeviceSource *instance();
    // Not owned; null clears it.
    static void setInstance(OrvStorageDeviceSource *source);

    virtual QStringList availableDevices() const = 0;
    virtual int deviceConnectionType(const QString &device) const = 0;
    virtual QStringList deviceMountPoints(const QString &device) const = 0;

Q_SIGNALS:
    void deviceConnected(QString partition);
    void deviceDisconnected(QString partition);
};

#endif // ORVSTORAGEDEVICESOURCE_H
