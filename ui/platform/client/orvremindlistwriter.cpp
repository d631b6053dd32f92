#include "platform/client/orvremindlistwriter.h"

#include <QtCore/QIODevice>

bool OrvRemindListWriter::write(QIODevice *device, const QHash<OrvId, ReminedItem> &reminders)
{
    if (!device)
        return false;
    if (!device->isOpen() && !device->open(QIODevice::WriteOnly))
        return false;
    if (!device->isWritable())
        return false;
    m_writer.setDevice(device);
    m_writer.setAutoFormatting(false);
    m_writer.writeStartDocument();
    m_writer.writeStartElement(QStringLiteral("remindlist"));
    for (auto it = reminders.constBegin(); it != reminders.constEnd(); ++it) {
        const ReminedItem &item = it.value();
        m_writer.writeEmptyElement(QStringLiteral("program"));
        m_writer.writeAttribute(QStringLiteral("id"), QString::number(item.programId));
        m_writer.writeAttribute(QStringLiteral("cid"), QString::number(item.channelId));
        m_writer.writeAttribute(QStringLiteral("sdate"), QString::number(item.startTime));
        m_writer.writeAttribute(QStringLiteral("fdate"), QString::number(item.endTime));
    }
    m_writer.writeEndElement();
    m_writer.writeEndDocument();
    return true;
}
