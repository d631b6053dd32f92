#ifndef WINDOWPLACEMENT_P_H
#define WINDOWPLACEMENT_P_H

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

// Sizes a window to what its contents need (at most the part of its
// parent's contents rectangle inside the screen's safe area) and, when it
// carries a "custom_alignment", places it there.
inline void placeWindowByCustomAlignment(QWidget *window)
{
    if (!window)
        return;
    QSize size = window->sizeHint().expandedTo(window->minimumSizeHint());
    QWidget *parent = window->parentWidget();
    if (parent && !window->isWindow()) {
        const QRect outer = safeContentsRect(parent);
        if (!outer.isEmpty()) {
            size = size.boundedTo(outer.size());
            if (window->hasHeightForWidth())
                size.setHeight(qMin(outer.height(), qMax(size.height(), window->heightForWidth(size.width()))));
        }
        window->resize(size);
        if (window->property("custom_alignment").isValid() && !outer.isEmpty())
            alignWidget(window, customAlignment(window), outer);
        return;
    }
    window->resize(size);
}

#endif // WINDOWPLACEMENT_P_H
