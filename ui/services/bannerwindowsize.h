#ifndef BANNERWINDOWSIZE_H
#define BANNERWINDOWSIZE_H

#include <QtWidgets/QWidget>

// The banner screens' window: three quarters of its parent's width and
// eight ninths of its height (960 x 640 on a 1280 x 720 screen), centred,
// so the picture, the texts and the buttons fit.
inline void fitBannerWindow(QWidget *window)
{
    QWidget *parent = window ? window->parentWidget() : nullptr;
    if (!parent)
        return;
    const QSize size(parent->width() * 3 / 4, parent->height() * 8 / 9);
    window->setGeometry((parent->width() - size.width()) / 2, (parent->height() - size.height()) / 2, size.width(),
                        size.height());
}

#endif // BANNERWINDOWSIZE_H
