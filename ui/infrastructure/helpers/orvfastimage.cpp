#include "infrastructure/helpers/orvfastimage.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QIODevice>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QImageReader>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

#include <cstring>

namespace {

QImage::Format preferredFormat()
{
    OrvStb *stb = OrvStb::instance();
    return stb ? stb->preferredAcceleratedImageFormat() : QImage::Format_ARGB32;
}

QImage *acceleratedImage(int width, int height, QImage::Format format)
{
    OrvStb *stb = OrvStb::instance();
    return stb ? stb->createAcceleratedImage(width, height, format) : nullptr;
}

void warnNotAccelerated(const char *signature)
{
    OrvStb *stb = OrvStb::instance();
    OrvLogMessage(OrvLog::Warning) << signature << "Failed to allocate accelerated image." << signature
                                   << "Accelerated image error count:" << (stb ? stb->createAcceleratedImageNumErrors() : 0);
}

// Copies the pixels into an image of the same size and format whose lines
// may be laid out differently in graphics memory.
void copyPixels(const QImage &from, QImage *to)
{
    const qint64 bytes = byteCount(&from);
    if (from.bytesPerLine() == to->bytesPerLine() && to->sizeInBytes() >= bytes) {
        std::memcpy(to->bits(), from.constBits(), size_t(bytes));
        return;
    }
    const int lines = qMin(from.height(), to->height());
    const size_t lineBytes = size_t(qMin(from.bytesPerLine(), to->bytesPerLine()));
    for (int y = 0; y < lines; ++y)
        std::memcpy(to->scanLine(y), from.constScanLine(y), lineBytes);
}

} // namespace

QImage *createPreferredFormatImage(const QSize &size)
{
    return new QImage(size, preferredFormat());
}

QImage *createFastImage(const QSize &size)
{
    const QImage::Format format = preferredFormat();
    if (QImage *image = acceleratedImage(size.width(), size.height(), format))
        return image;
    QImage *image = new QImage(size, format);
    warnNotAccelerated("QImage* createFastImage(const QSize&)");
    return image;
}

QImage *createFastImage(const QImage &image)
{
    const QImage::Format format = preferredFormat();
    QImage copy = image;
    if (copy.format() != format)
        copy = copy.convertToFormat(format);
    QImage *accelerated = acceleratedImage(copy.width(), copy.height(), format);
    if (accelerated) {
        // An image of another size or format than asked for is not used.
        if (accelerated->size() == copy.size() && accelerated->format() == copy.format()) {
            copyPixels(copy, accelerated);
            return accelerated;
        }
        delete accelerated;
    }
    warnNotAccelerated("QImage* createFastImage(const QImage&)");
    return new QImage(copy);
}

QImage *createFastImage(QImageReader *reader)
{
    if (!reader)
        return nullptr;
    const QImage image = reader->read();
    if (image.isNull()) {
        OrvLogMessage(OrvLog::Warning) << "QImage* createFastImage(QImageReader*)" << int(reader->error())
                                       << reader->errorString();
        return nullptr;
    }
    return createFastImage(image);
}

QImage *createFastImage(QIODevice *device)
{
    QImageReader reader(device);
    return createFastImage(&reader);
}

QImage *createFastImage(const QString &fileName)
{
    QImageReader reader(fileName);
    return createFastImage(&reader);
}

QImage *renderWidget(QWidget *widget, const QRegion &region)
{
    const QRect bounds = region.boundingRect();
    QImage *image = createFastImage(QSize(bounds.width(), bounds.height()));
    image->fill(QColor(Qt::transparent).rgba());
    if (widget && !image->isNull())
        widget->render(image, QPoint(0, 0), region, QWidget::DrawChildren);
    return image;
}

bool isHD()
{
    OrvStb *stb = OrvStb::instance();
    if (!stb)
        return false;
    const OrvStb::GraphicResolution resolution = stb->graphicResolution();
    return resolution == OrvStb::HD720 || resolution == OrvStb::HD1080;
}
