#include "toolkit/orvfocuschain.h"

#include "toolkit/orvsubwindowmanager.h"

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

void OrvFocusChain::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal) {
        nextKey = Qt::Key_Right;
        previousKey = Qt::Key_Left;
    } else {
        nextKey = Qt::Key_Down;
        previousKey = Qt::Key_Up;
    }
}

void OrvFocusChain::add(QWidget *widget)
{
    chainWidgets.append(widget);
}

void OrvFocusChain::insert(int position, QWidget *widget)
{
    chainWidgets.insert(qBound(0, position, int(chainWidgets.size())), widget);
}

void OrvFocusChain::remove(QWidget *widget)
{
    chainWidgets.removeOne(widget);
}

bool OrvFocusChain::processKey(int key) const
{
    if (key == nextKey)
        return focusNext();
    if (key == previousKey)
        return focusPrevious();
    return false;
}

bool OrvFocusChain::focusNext() const
{
    return focusNextPrev(true);
}

bool OrvFocusChain::focusPrevious() const
{
    return focusNextPrev(false);
}

void OrvFocusChain::focusToFirst() const
{
    for (QWidget *widget : chainWidgets) {
        if (widget && !widget->testAttribute(Qt::WA_WState_Hidden) && isFocusable(widget)) {
            setFocusInSubWindow(widget);
            return;
        }
    }
}

int OrvFocusChain::indexOfFocusWidget() const
{
    QWidget *focus = checkChildren ? QApplication::focusWidget() : nullptr;
    for (int i = 0; i < chainWidgets.size(); ++i) {
        QWidget *widget = chainWidgets.at(i);
        if (!widget)
            continue;
        if (widget->hasFocus() || (focus && widget->isAncestorOf(focus)))
            return i;
    }
    return -1;
}

bool OrvFocusChain::isFocusable(QWidget *widget) const
{
    const QVariant value = widget->property("isFocusable");
    return value.isValid() ? value.toBool() : true;
}

bool OrvFocusChain::focusNextPrev(bool next) const
{
    int i = indexOfFocusWidget();
    if (i == -1)
        return false;
    const int step = next ? 1 : -1;
    for (i += step; i >= 0 && i < chainWidgets.size(); i += step) {
        QWidget *widget = chainWidgets.at(i);
        if (widget && widget->testAttribute(Qt::WA_WState_Visible) && isFocusable(widget)) {
            setFocusInSubWindow(widget);
            return true;
        }
    }
    return false;
}
