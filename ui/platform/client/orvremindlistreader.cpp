#include "platform/client/orvremindlistreader.h"

#include "core/orvlogmessage.h"

#include <QtCore/QIODevice>

bool OrvRemindListReader::read(QIODevice *device, QHash<OrvId, ReminedItem> &reminders)
{
    if (!device)
        return false;
    if (device->isOpen())
        device->close();
    device->open(QIODevice::ReadOnly);
    device->seek(0);
    m_reader.setDevice(device);
    while (!m_reader.atEnd()) {
        if (m_reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (m_reader.name() == QLatin1String("remindlist"))
            continue;
        if (m_reader.name() != QLatin1String("program")) {
            OrvLogMessage(OrvLog::Error, OrvLog::Common) << "The file is not an menu file.";
            return false;
        }
        const QXmlStreamAttributes attributes = m_reader.attributes();
        ReminedItem item;
        const auto text = [&attributes](const char *name) { return attributes.value(QLatin1String(name)).toString(); };
        if (!text("id").isEmpty())
            item.programId = text("id").toInt();
        if (!text("cid").isEmpty())
            item.channelId = text("cid").toInt();
        if (!text("sdate").isEmpty())
            item.startTime = text("sdate").toUInt();
        if (!text("fdate").isEmpty())
            item.endTime = text("fdate").toUInt();
        reminders.insert(OrvId(item.programId), item);
    }
    return !m_reader.hasError();
}
