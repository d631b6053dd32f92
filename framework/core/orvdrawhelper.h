#ifndef ORVDRAWHELPER_H
#define ORVDRAWHELPER_H

#include <QtGui/QImage>

// Drawing helpers.
class OrvDrawHelper
{
public:
    // Quarter turn: -90 counter-clockwise, any positive angle clockwise.
    // Images without 32 bits per pixel are converted to ARGB32 first.
    static QImage rotateImage(const QImage &image, int angle);
};

#endif // ORVDRAWHELPER_H
