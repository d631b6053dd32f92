#ifndef SDPCHANNELSUBJECT_H
#define SDPCHANNELSUBJECT_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>

namespace Sdp {

// A subject (genre) of TV channels with the access level that guards it.
class ChannelSubject
{
public:
    ChannelSubject() = default;
    explicit ChannelSubject(const OrvDataStorageItem &item) : m_item(item) { }

    bool isValid() const { return !m_item.isEmpty(); }
    OrvDataStorageItem item() const { return m_item; }
    int id() const { return intField("ChannelSubject_ID"); }
    QString name() const { return m_item.valueAsString("ChannelSubject_name"); }
    int sortOrder() const { return intField("ChannelSubject_sortOrder"); }
    int accessLevelId() const { return intField("accessLevel_ID"); }
    QString accessLevelName() const { return m_item.valueAsString("accessLevel_name"); }
    bool isErotic() const { return intField("ChannelSubject_isErotic") != 0; }

private:
    // Fields may come as text from the answer or as numbers from a schema.
    int intField(const char *name) const { return m_item.value(name).toInt(); }
    OrvDataStorageItem m_item;
};

} // namespace Sdp

#endif // SDPCHANNELSUBJECT_H
