#ifndef ORVICONGEN_H
#define ORVICONGEN_H

#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>

class QPainter;

// Draws a picture of the given pixels on a transparent ground and writes it
// as dir/<name>.png, making its folders; false, said on the error output,
// when it cannot be written.
bool writeGeneratedPicture(const QString &dir, const char *name, const QSize &pixels,
                           const std::function<void(QPainter &, const QSizeF &)> &draw);

// The list-item layouts' pictures (orvicongenlayouts.cpp).
bool drawListItemLayoutPictures(const QString &dir, int size);
// The side screens' pictures (orvicongenside.cpp).
bool drawSideScreenPictures(const QString &dir, int size);

#endif // ORVICONGEN_H
