#include "platform/typed/orvmydevicesgroup.h"

#include "platform/typed/orvgroupdevice.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/veskownervector.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Orv {

namespace {
const char kMyDevicesGroupTag[] = "DEVICE_GROUP:";
enum {
    LoadRequest = 0,
    SwitchRequest = 1,
    RemoveRequest = 2
};
} // namespace

class MyDevicesGroupPrivate
{
public:
    Sdp::BackendGateway *gateway = nullptr;
    vesk::OwnerVector<GroupDevice *> devices;
};

MyDevicesGroup::MyDevicesGroup(Sdp::BackendGateway *gateway, QObject *parent) : QObject(parent), d(new MyDevicesGroupPrivate)
{
    d->gateway = gateway;
    connect(gateway->client(), &Sdp::PlatformClient::sdpNotification, this, &MyDevicesGroup::onSDPNotification);
}

MyDevicesGroup::~MyDevicesGroup() = default;

AsyncTaskResult *MyDevicesGroup::load()
{
    d->devices.clear();
    return d->gateway->loadDeviceGroup(&d->devices)->setListener(this)->setId(LoadRequest);
}

int MyDevicesGroup::devicesCount() const
{
    return d->devices.size();
}

GroupDevice *MyDevicesGroup::deviceAt(int index) const
{
    return index >= 0 && index < d->devices.size() ? d->devices.at(index) : nullptr;
}

GroupDevice *MyDevicesGroup::deviceByUId(const QString &uid) const
{
    return deviceAt(indexByUID(uid));
}

int MyDevicesGroup::indexByUID(const QString &uid) const
{
    for (int i = 0; i < d->devices.size(); ++i) {
        if (GroupDevice::sameUid(d->devices.at(i)->UID, uid))
            return i;
    }
    return -1;
}

QString MyDevicesGroup::myStbName() const
{
    for (const GroupDevice *device : std::as_const(d->devices)) {
        if (device->isMyStb())
            return device->terminalName;
    }
    return QString();
}

void MyDevicesGroup::addDevice(GroupDevice *device)
{
    if (device)
        d->devices.append(device);
}

bool MyDevicesGroup::removeDevice(const QString &uid)
{
    const int index = indexByUID(uid);
    if (index < 0)
        return false;
    d->gateway->removeDeviceFromMyGroup(d->devices.at(index)->ID)->setListener(this)->setId(RemoveRequest)->addParam("uid", uid);
    return true;
}

bool MyDevicesGroup::quitMyStbFromCurrentGroup(const QString &uid)
{
    return removeDevice(uid);
}

void MyDevicesGroup::switchToAccount(const QString &activationNumber, const QString &pin)
{
    d->gateway->switchMyStbToAccount(activationNumber, pin)->setListener(this)->setId(SwitchRequest)->addParam("reason", 0);
}

void MyDevicesGroup::onReady(AsyncTaskResult *result)
{
    if (result->hasError()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << kMyDevicesGroupTag << "Error: code" << result->errorCode() << "message" << result->errorString();
        Q_EMIT operationFailed(result->errorCode(), result->errorString());
        return;
    }
    switch (result->id()) {
    case LoadRequest:
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kMyDevicesGroupTag << d->devices.size() << "devices loaded";
        Q_EMIT deviceListChanged();
        break;
    case SwitchRequest: {
        const int reason = result->param("reason").toInt();
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kMyDevicesGroupTag << "My STB switched to a new group (account). Reason:" << reason;
        Q_EMIT groupOfMyStbChanged(reason);
        break;
    }
    case RemoveRequest: {
        const QString uid = result->param("uid").toString();
        // This box left its group; the platform's "deletedFromGroup" follows.
        if (GroupDevice::sameUid(uid, OrvSDPAPI::myDeviceUID()))
            return;
        const int index = indexByUID(uid);
        if (index < 0)
            return;
        d->devices.deleteAt(index);
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kMyDevicesGroupTag << "Device with UID =" << uid << "removed";
        Q_EMIT deviceListChanged();
        break;
    }
    default: break;
    }
}

void MyDevicesGroup::onSDPNotification(const QString &notification)
{
    const QUrlQuery query(QUrl(notification.simplified()));
    if (query.queryItemValue(QStringLiteral("commandType")) != QLatin1String("Control"))
        return;
    const QString name = query.queryItemValue(QStringLiteral("commandName"));
    if (name == QLatin1String("reloadDeviceList"))
        load();
    else if (name == QLatin1String("deletedFromGroup"))
        Q_EMIT groupOfMyStbChanged(1);
}

} // namespace Orv

#include "moc_orvmydevicesgroup.cpp"
