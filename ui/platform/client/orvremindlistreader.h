#ifndef ORVREMINDLISTREADER_H
#define ORVREMINDLISTREADER_H

#include "platform/client/remineditem.h"

#include <QtCore/QXmlStreamReader>

class QIODevice;

// Reads the remind-list text into a reminder set (not emptied first). False
// for malformed text or an element other than "remindlist" and "program";
// the reminders read before the failure stay. One object serves one call.
class OrvRemindListReader
{
public:
    OrvRemindListReader() = default;
    bool read(QIODevice *device, QHash<OrvId, ReminedItem> &reminders);

private:
    QXmlStreamReader m_reader;
};

#endif // ORVREMINDLISTREADER_H
