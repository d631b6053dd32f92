#ifndef ORVMYDEVICESGROUP_H
#define ORVMYDEVICESGROUP_H

#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

namespace Sdp {
class BackendGateway;
}

namespace Orv {

class GroupDevice;
class MyDevicesGroupPrivate;

// The devices that share the account, as the platform lists them: removes
// a device, moves this box to another account and follows the platform's
// commands about the group. Device ids are compared without regard to case
// everywhere.
class MyDevicesGroup : public QObject, public AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    explicit MyDevicesGroup(Sdp::BackendGateway *gateway, QObject *parent = nullptr);
    ~MyDevicesGroup() override;

    AsyncTaskResult *load();
    int devicesCount() const;
    // Null outside 0 .. devicesCount() - 1.
    GroupDevice *deviceAt(int index) const;
    GroupDevice *deviceByUId(const QString &uid) const;
    int indexByUID(const QString &uid) const;
    QString myStbName() const;
    // Takes ownership.
    void addDevice(GroupDevice *device);
    bool removeDevice(const QString &uid);
    bool quitMyStbFromCurrentGroup(const QString &uid);
    void switchToAccount(const QString &activationNumber, const QString &pin);

    void onReady(AsyncTaskResult *result) override;

Q_SIGNALS:
    void deviceListChanged();
    void groupOfMyStbChanged(int reason);
    void operationFailed(int code, QString text);

public Q_SLOTS:
    void onSDPNotification(const QString &notification);

private:
    std::unique_ptr<MyDevicesGroupPrivate> d;
};

} // namespace Orv

#endif // ORVMYDEVICESGROUP_H
