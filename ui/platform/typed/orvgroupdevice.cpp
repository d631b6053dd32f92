#include "platform/typed/orvgroupdevice.h"

#include "platform/client/orvsdpapi.h"

namespace Orv {

const char GroupDevice::DeviceType_IptvStb[] = "STB";
const char GroupDevice::DeviceType_OttStb[] = "OTTSTB";

bool GroupDevice::sameUid(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool GroupDevice::isIptvStb() const
{
    return deviceType == QLatin1String(DeviceType_IptvStb);
}

bool GroupDevice::isOttStb() const
{
    return deviceType == QLatin1String(DeviceType_OttStb);
}

bool GroupDevice::isMyStb() const
{
    return sameUid(UID, OrvSDPAPI::myDeviceUID());
}

QList<GroupDevice::Action> GroupDevice::availableActions() const
{
    if (isIptvStb() || (isMyStb() && isOttStb()))
        return {};
    return {RemoveDevice};
}

} // namespace Orv
