#include "toolkit/orvfocusmanager.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

void (*OrvFocusManager::s_customSetFocusFunction)(QWidget *) = nullptr;

OrvFocusManager::OrvFocusManager(QObject *parent) : QObject(parent)
{ }

OrvFocusManager::~OrvFocusManager() = default;

void OrvFocusManager::setCustomSetFocusFunction(void (*function)(QWidget *))
{
    s_customSetFocusFunction = function;
}

int OrvFocusManager::reverseKey(int key) const
{
    switch (key) {
    case Qt::Key_Down: return Qt::Key_Up;
    case Qt::Key_Up: return Qt::Key_Down;
    case Qt::Key_Left: return Qt::Key_Right;
    case Qt::Key_Right: return Qt::Key_Left;
    default: return -1;
    }
}

void OrvFocusManager::setFocus(QWidget *widget)
{
    previousFocus = QApplication::focusWidget();
    if (s_customSetFocusFunction)
        s_customSetFocusFunction(widget);
    else
        widget->setFocus(Qt::OtherFocusReason);
}

void OrvFocusManager::addFocusTransition(QWidget *from, int key, QWidget *to)
{
    // QMultiMap::insert puts the newest entry first among equal keys.
    focusTransitions.insert(qMakePair(from, key), to);
}

void OrvFocusManager::addBidirectionalLink(QWidget *from, int key, QWidget *to)
{
    addFocusTransition(from, key, to);
    addFocusTransition(to, reverseKey(key), from);
}

void OrvFocusManager::addCyclicLink(QWidget *from, int key, QWidget *to)
{
    addBidirectionalLink(from, key, to);
    addBidirectionalLink(to, key, from);
}

void OrvFocusManager::addHorizontalLink(QWidget *left, QWidget *right)
{
    addBidirectionalLink(left, Qt::Key_Right, right);
}

void OrvFocusManager::addVerticalLink(QWidget *top, QWidget *bottom)
{
    addBidirectionalLink(top, Qt::Key_Down, bottom);
}

void OrvFocusManager::addChain(Qt::Orientation orientation, const QList<QWidget *> &widgets)
{
    for (int i = 0; i + 1 < widgets.size(); ++i) {
        if (orientation == Qt::Horizontal)
            addHorizontalLink(widgets.at(i), widgets.at(i + 1));
        else
            addVerticalLink(widgets.at(i), widgets.at(i + 1));
    }
}

bool OrvFocusManager::processKey(int key)
{
    QWidget *current = QApplication::focusWidget();
    for (int attempts = int(focusTransitions.size()); attempts > 0; --attempts) {
        const auto key2 = qMakePair(current, key);
        if (previousFocus) {
            const QList<QWidget *> targets = focusTransitions.values(key2);
            if (targets.contains(previousFocus.data())) {
                setFocus(previousFocus);
                return true;
            }
        }
        const auto it = focusTransitions.constFind(key2);
        if (it == focusTransitions.constEnd() || !it.value())
            continue;
        current = it.value();
        if (!current->testAttribute(Qt::WA_WState_Visible) || current->testAttribute(Qt::WA_Disabled))
            continue;
        setFocus(current);
        return true;
    }
    return false;
}

bool OrvFocusManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const bool handled = processKey(static_cast<QKeyEvent *>(event)->key());
        return acceptAllKeyEvents || handled;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_orvfocusmanager.cpp"
