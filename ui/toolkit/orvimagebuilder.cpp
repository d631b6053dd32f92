#include "toolkit/orvimagebuilder.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"

#include <cstring>

namespace Orv {

namespace {

// Graphics memory may pad its lines, so the pixels go over line by line
// unless both images lay their lines out alike.
void copyPixels(const QImage &from, QImage *to)
{
    if (from.bytesPerLine() == to->bytesPerLine()) {
        std::memcpy(to->bits(), from.constBits(), size_t(from.bytesPerLine()) * size_t(from.height()));
        return;
    }
    const size_t lineBytes = size_t(qMin(from.bytesPerLine(), to->bytesPerLine()));
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to->scanLine(y), from.constScanLine(y), lineBytes);
}

} // namespace

ImageBuilder::ImageBuilder() = default;

ImageBuilder &ImageBuilder::fromFile(const QString &fileName)
{
    m_reader.setFileName(fileName);
    return *this;
}

ImageBuilder &ImageBuilder::fromDevice(QIODevice *device)
{
    m_reader.setDevice(device);
    return *this;
}

ImageBuilder &ImageBuilder::fromImage(const QImage &image)
{
    m_image = image;
    return *this;
}

ImageBuilder &ImageBuilder::needAcceleration(bool need)
{
    m_needAcceleration = need;
    return *this;
}

QImage *ImageBuilder::build()
{
    if (m_image.isNull() && m_reader.device()) {
        m_image = m_reader.read();
        if (m_image.isNull())
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
                << "IMAGE_BUILDER:"
                << "Image reader error" << int(m_reader.error()) << m_reader.errorString() << m_reader.fileName();
    }
    if (m_image.isNull())
        return nullptr;

    OrvStb *stb = OrvStb::instance();
    if (m_needAcceleration && stb) {
        const QImage::Format format = stb->preferredAcceleratedImageFormat();
        QImage *accelerated = stb->createAcceleratedImage(m_image.width(), m_image.height(), format);
        if (accelerated && accelerated->size() == m_image.size() && accelerated->format() == format) {
            const QImage source = m_image.format() == format ? m_image : m_image.convertToFormat(format);
            copyPixels(source, accelerated);
            // Text keys (the storage's "scaled" mark) travel with the pixels.
            for (const QString &key : m_image.textKeys())
                accelerated->setText(key, m_image.text(key));
            return accelerated;
        }
        delete accelerated;
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << "IMAGE_BUILDER:"
            << "Failed to allocate accelerated image. Accelerated image error count:" << stb->createAcceleratedImageNumErrors();
    }
    return new QImage(m_image);
}

} // namespace Orv
