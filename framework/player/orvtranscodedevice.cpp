#include "player/orvtranscodedevice.h"

#include <QtCore/QFile>

OrvTranscodeDevice::OrvTranscodeDevice(QIODevice *source, QObject *parent) : QIODevice(parent), m_source(source)
{
    if (source) {
        m_name = source->objectName();
        if (m_name.isEmpty() && qobject_cast<QFile *>(source))
            m_name = QStringLiteral("file");
        connect(source, &QIODevice::readyRead, this, &QIODevice::readyRead);
    }
}

OrvTranscodeDevice::~OrvTranscodeDevice() = default;

bool OrvTranscodeDevice::openSource(OpenMode mode)
{
    if (!m_source)
        return false;
    if (m_source->isOpen())
        return (m_source->openMode() & ~Unbuffered) == (mode & ~Unbuffered);
    return m_source->open(mode & ~Unbuffered);
}

#include "moc_orvtranscodedevice.cpp"
