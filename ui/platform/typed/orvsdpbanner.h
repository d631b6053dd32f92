#ifndef ORVSDPBANNER_H
#define ORVSDPBANNER_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

// The value view of one promo banner record: a picture with a title and a
// description pointing at something in the system. The interface text
// ("interfaceId=" and the id) names where the banner is shown. Copies share
// the record.
class OrvSdpBanner
{
public:
    OrvSdpBanner() = default;
    OrvSdpBanner(const OrvDataStorageItem &item, const QString &interfaceText) : m_item(item), m_interfaceText(interfaceText) { }

    bool isValid() const { return !m_item.isEmpty(); }
    bool isEmpty() const { return m_item.isEmpty(); }
    OrvDataStorageItem item() const { return m_item; }
    QString interfaceText() const { return m_interfaceText; }

    int id() const { return m_item.valueAsInt("id", -1); }
    QString name() const { return m_item.valueAsString("name"); }
    QString description() const { return m_item.valueAsString("dsc"); }
    // The kind of the linked object, as the platform names object kinds.
    QString discriminator() const { return m_item.valueAsString("discr"); }
    int linkedObjectId() const { return m_item.valueAsInt("c_id", -1); }
    // The address of the banner picture.
    QString imageUrl() const { return m_item.valueAsString("logo6"); }

private:
    OrvDataStorageItem m_item;
    QString m_interfaceText;
};

Q_DECLARE_METATYPE(OrvSdpBanner)

#endif // ORVSDPBANNER_H
