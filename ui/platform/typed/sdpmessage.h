#ifndef SDPMESSAGE_H
#define SDPMESSAGE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

namespace Orv {

// The value view of one operator message record of the messages module:
// names its fields and the rules built on them. Copies share the record.
// The service kinds and the access levels are asked of the program's
// platform client; without its service controller no discriminator names
// a service, without its profiles no access level is available.
class SDPMessage
{
public:
    enum LinkedObjectType {
        NoLink = 0,
        Movie = 1,
        Channel = 2,
        Service = 3,
        Form = 4,
        VodGenre = 5,
        Serial = 6,
        KaraokeGenre = 7,
        GoTo = 8
    };

    // One linked object; objectId -1 for none.
    struct Link
    {
        Link() = default;
        Link(int objectId, const QString &discriminator) : objectId(objectId), discriminator(discriminator) { }
        bool operator==(const Link &other) const { return objectId == other.objectId && discriminator == other.discriminator; }
        int objectId = -1;
        QString discriminator;
    };

    SDPMessage() = default;
    explicit SDPMessage(const OrvDataStorageItem &item) : m_item(item) { }

    bool isValid() const { return !m_item.isEmpty(); }
    OrvDataStorageItem messageItem() const { return m_item; }

    OrvId id() const;
    QString header() const { return m_item.valueAsString("name"); }
    QString logo() const { return m_item.valueAsString("logo"); }
    QString url() const { return m_item.valueAsString("mediaUrl"); }
    QString linkName() const { return m_item.valueAsString("linkName"); }
    QString confirmationText() const { return m_item.valueAsString("confirmationText"); }
    QString firmwareVersion() const { return m_item.valueAsString("fwUpdateVersion"); }
    QString text() const;
    QString goToLink() const { return m_item.valueAsString("linkUrl"); }
    QDateTime endTime() const;
    bool isEmergencyMessage() const { return m_item.valueAsBool("emergency"); }
    bool isBillMessage() const { return m_item.valueAsBool("isBill"); }
    bool isHidden() const { return m_item.valueAsBool("isHidden"); }
    bool ignoreMessageBan() const { return m_item.valueAsBool("ignoreMessageBan"); }
    unsigned int repeatCount() const { return m_item.valueAsUInt("repeat_count"); }
    unsigned int repeatTimeout() const { return m_item.valueAsUInt("repeat_timeout"); }
    int status() const { return m_item.valueAsInt("status"); }
    OrvId accessLevelId() const;
    int linkedObjectId() const { return m_item.valueAsInt("linkedId", -1); }
    bool isFirmwareUpdateMessage() const { return m_item.contains("fwUpdateVersion"); }
    bool hasEndTime() const { return m_item.contains("endDate"); }

    // A LinkedObjectType value.
    int linkedObjectType() const;
    Link link() const;
    QList<Link> links() const;
    bool hasLinkedObject() const;
    // Against application time.
    bool isExpired() const;
    // The level is among those up to the current profile's maximum.
    bool isAccesslLevelAvailable() const;

private:
    OrvDataStorageItem m_item;
};

} // namespace Orv

#endif // SDPMESSAGE_H
