#ifndef SDPMESSAGE_H
#define SDPMESSAGE_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>

namespace Orv {

// A read-only view of one message record of the messages module.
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

    SDPMessage() = default;
    explicit SDPMessage(const OrvDataStorageItem &item) : m_item(item) { }

    bool isValid() const { return !m_item.isEmpty(); }
    OrvDataStorageItem messageItem() const { return m_item; }
    int id() const { return m_item.valueAsInt("id"); }
    int status() const { return m_item.valueAsInt("status"); }
    QString text() const;
    QString logo() const { return m_item.valueAsString("logo"); }
    QString linkName() const { return m_item.valueAsString("linkName"); }
    QString goToLink() const { return m_item.valueAsString("linkUrl"); }
    bool isFirmwareUpdateMessage() const { return m_item.contains("fwUpdateVersion"); }
    // -1 when the message names no object.
    int linkedObjectId() const { return m_item.valueAsInt("linkedId", -1); }
    LinkedObjectType linkedObjectType() const;
    bool hasLinkedObject() const;

private:
    OrvDataStorageItem m_item;
};

} // namespace Orv

#endif // SDPMESSAGE_H
