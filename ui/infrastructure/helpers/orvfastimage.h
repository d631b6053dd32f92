#ifndef ORVFASTIMAGE_H
#define ORVFASTIMAGE_H

#include <QtGui/QImage>

class QImageReader;
class QIODevice;
class QRegion;
class QSize;
class QString;
class QWidget;

// Images in the device's accelerated (graphics-memory) pixel format, with
// ordinary images as the fallback. Every returned image belongs to the
// caller.

// An ordinary image in the device's preferred format.
QImage *createPreferredFormatImage(const QSize &size);
// Never null; accelerated when the device can provide one.
QImage *createFastImage(const QSize &size);
QImage *createFastImage(const QImage &image);
// Null when the image cannot be read.
QImage *createFastImage(QImageReader *reader);
QImage *createFastImage(QIODevice *device);
QImage *createFastImage(const QString &fileName);
// A transparent fast image of the region's bounding size holding what the
// widget draws there (children included, no window background).
QImage *renderWidget(QWidget *widget, const QRegion &region);

// Whether the device's graphics resolution is HD720 or HD1080.
bool isHD();

#endif // ORVFASTIMAGE_H
