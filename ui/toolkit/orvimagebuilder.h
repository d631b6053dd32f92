#ifndef ORVIMAGEBUILDER_H
#define ORVIMAGEBUILDER_H

#include <QtGui/QImage>
#include <QtGui/QImageReader>

class QIODevice;
class QString;

namespace Orv {

// Turns a file, a device or a decoded image into a heap image, in the
// device's accelerated image memory when asked and available. Used once
// per image.
class ImageBuilder
{
public:
    ImageBuilder();

    ImageBuilder &fromFile(const QString &fileName);
    ImageBuilder &fromDevice(QIODevice *device);
    ImageBuilder &fromImage(const QImage &image);
    ImageBuilder &needAcceleration(bool need);

    // A new image the caller owns; null when none could be read.
    QImage *build();

private:
    bool m_needAcceleration = false;
    QImageReader m_reader;
    QImage m_image;
};

} // namespace Orv

#endif // ORVIMAGEBUILDER_H
