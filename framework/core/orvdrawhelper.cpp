#include "core/orvdrawhelper.h"

QImage OrvDrawHelper::rotateImage(const QImage &input, int angle)
{
    QImage source = input;
    if (!source.isNull() && source.depth() != 32)
        source = source.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    QImage result(h, w, source.isNull() ? QImage::Format_ARGB32 : source.format());
    if (w * h == 0)
        return result;
    if (angle != -90 && angle <= 0)
        return source; // no quarter turn asked for
    for (int x = 0; x < w; ++x) {
        // One result row per source column.
        const int row = angle == -90 ? w - 1 - x : x;
        quint32 *dst = reinterpret_cast<quint32 *>(result.scanLine(row));
        for (int y = 0; y < h; ++y) {
            const quint32 *src = reinterpret_cast<const quint32 *>(source.constScanLine(y));
            const int column = angle == -90 ? y : h - 1 - y;
            dst[column] = src[x];
        }
    }
    return result;
}
