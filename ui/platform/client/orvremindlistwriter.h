#ifndef ORVREMINDLISTWRITER_H
#define ORVREMINDLISTWRITER_H

#include "platform/client/remineditem.h"

#include <QtCore/QXmlStreamWriter>

class QIODevice;

// Writes a reminder set as the remind-list text: one line, an XML
// declaration and a "remindlist" root with one empty "program" element
// (id, cid, sdate, fdate) per reminder. The shown flag is not written.
// One object serves one call.
class OrvRemindListWriter
{
public:
    OrvRemindListWriter() = default;
    // False, with nothing written, when the device cannot be opened.
    bool write(QIODevice *device, const QHash<OrvId, ReminedItem> &reminders);

private:
    QXmlStreamWriter m_writer;
};

#endif // ORVREMINDLISTWRITER_H
