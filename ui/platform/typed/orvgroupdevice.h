#ifndef ORVGROUPDEVICE_H
#define ORVGROUPDEVICE_H

#include <QtCore/QList>
#include <QtCore/QString>

namespace Orv {

// One device of the account's device group, as "groupDevice" reads it.
struct GroupDevicePOD
{
    int ID = -1;
    QString UID;
    QString deviceType;
    QString terminalName;
};

class GroupDevice : public GroupDevicePOD
{
public:
    enum Action {
        RemoveDevice = 2
    };

    static const char DeviceType_IptvStb[];
    static const char DeviceType_OttStb[];

    bool isIptvStb() const;
    bool isOttStb() const;
    // UID is this box's own device id, compared without regard to case.
    bool isMyStb() const;
    QList<Action> availableActions() const;

    // The one rule by which device ids are compared everywhere.
    static bool sameUid(const QString &a, const QString &b);
};

} // namespace Orv

#endif // ORVGROUPDEVICE_H
