#ifndef BANNERWINDOWSIZE_H
#define BANNERWINDOWSIZE_H

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtWidgets/QWidget>

// The banner screens' window: three quarters of its parent's width and
// eight ninths of its height (960 x 640 on a 1280 x 720 screen), centred,
// so the picture, the texts and the buttons fit. A window that needs more
// width for its buttons' captions takes it, within the safe area.
inline void fitBannerWindow(QWidget *window, int neededWidth = 0)
{
    QWidget *parent = window ? window->parentWidget() : nullptr;
    if (!parent)
        return;
    const int widest = safeAreaRect(parent->size()).width();
    const int width = qMax(parent->width() * 3 / 4, qMin(neededWidth, widest));
    const QSize size(width, parent->height() * 8 / 9);
    window->setGeometry((parent->width() - size.width()) / 2, (parent->height() - size.height()) / 2, size.width(),
                        size.height());
}

#endif // BANNERWINDOWSIZE_H
