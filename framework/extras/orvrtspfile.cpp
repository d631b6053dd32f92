#include "extras/orvrtspfile.h"

#include <QtCore/QFile>

OrvRtspFile::OrvRtspFile(const QString &fileName, qint64 startOffset, QObject *parent)
    : QIODevice(parent)
    , m_firstName(fileName)
    , m_startOffset(startOffset)
{
    for (const QString &suffix : {QStringLiteral(".rf.ts"), QStringLiteral(".rb.ts")}) {
        if (!fileName.endsWith(suffix))
            continue;
        m_suffix = suffix;
        int at = fileName.size() - suffix.size();
        while (at > 0 && fileName.at(at - 1).isDigit() && fileName.at(at - 1) <= QLatin1Char('9'))
            --at;
        m_partNumber = fileName.mid(at, fileName.size() - suffix.size() - at).toInt();
        m_prefix = fileName.left(qMax(0, at - 1));
        break;
    }
}

OrvRtspFile::~OrvRtspFile() = default;

int OrvRtspFile::partNumber() const
{
    return m_partNumber;
}

bool OrvRtspFile::open(OpenMode mode)
{
    m_part = std::make_unique<QFile>(m_firstName);
    const bool partOpen = m_part->open(mode);
    const bool selfOpen = QIODevice::open(mode | QIODevice::Unbuffered);
    return partOpen && selfOpen && seek(0);
}

void OrvRtspFile::close()
{
    if (m_part)
        m_part->close();
    QIODevice::close();
}

bool OrvRtspFile::seek(qint64 position)
{
    m_sought = true;
    if (!m_part)
        return false;
    QIODevice::seek(position);
    return m_part->seek(position + m_startOffset);
}

qint64 OrvRtspFile::pos() const
{
    return m_part ? m_part->pos() : 0;
}

qint64 OrvRtspFile::size() const
{
    return m_part ? m_part->size() : 0;
}

bool OrvRtspFile::waitForReadyRead(int msecs)
{
    return m_part && m_part->waitForReadyRead(msecs);
}

bool OrvRtspFile::isSequential() const
{
    return false;
}

bool OrvRtspFile::isOpen() const
{
    return m_part && m_part->isOpen();
}

bool OrvRtspFile::isReadable() const
{
    return true;
}

qint64 OrvRtspFile::readData(char *data, qint64 maxSize)
{
    if (!m_part || !m_part->isOpen())
        return -1;
    qint64 count = m_part->read(data, maxSize);
    if (count == 0 && !m_sought && !m_suffix.isEmpty()) {
        m_partNumber += m_suffix == QLatin1String(".rf.ts") ? 1 : -1;
        m_part = std::make_unique<QFile>(m_prefix + QLatin1Char('.') + QString::number(m_partNumber) + m_suffix);
        if (m_part->open(QIODevice::ReadOnly))
            count = m_part->read(data, maxSize);
        m_startOffset = 0;
    }
    if (count > 0)
        m_sought = false;
    return count;
}

qint64 OrvRtspFile::writeData(const char *data, qint64 maxSize)
{
    Q_UNUSED(data);
    Q_UNUSED(maxSize);
    return -1;
}

#include "moc_orvrtspfile.cpp"
