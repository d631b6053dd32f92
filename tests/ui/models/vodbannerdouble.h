#ifndef VODBANNERDOUBLE_H
#define VODBANNERDOUBLE_H

// The banners of the interface's places as a plain table, and a banner
// record that links to an object of the given kind.

#include "models/vodbanneraccess.h"

#include <QtCore/QHash>

class VodBannerDouble : public Zu::VodBannerAccess
{
public:
    QHash<QString, OrvSdpBanner> banners;
    OrvSdpBanner topBanner(const QString &interfaceId) const override { return banners.value(interfaceId); }

    static OrvSdpBanner banner(int id, const QString &discr, int linked, const QString &name, const QString &place)
    {
        OrvDataStorageItem item;
        item.insert("id", id);
        item.insert("name", name);
        item.insert("discr", discr);
        item.insert("c_id", linked);
        item.insert("logo6", QStringLiteral("banner%1.jpg").arg(id));
        return OrvSdpBanner(item, QStringLiteral("interfaceId=") + place);
    }
};

#endif // VODBANNERDOUBLE_H
