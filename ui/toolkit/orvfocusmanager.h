#ifndef ORVFOCUSMANAGER_H
#define ORVFOCUSMANAGER_H

#include <QtCore/QMultiMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QPointer>

class QWidget;

// A table of focus moves: for a widget and a key, the widget that gets the
// focus. Hidden and disabled targets are passed over along their own moves
// for the same key; a move back returns to where the focus came from.
// Widgets are not owned: discard the manager before its widgets.
class OrvFocusManager : public QObject
{
    Q_OBJECT
public:
    explicit OrvFocusManager(QObject *parent = nullptr);
    ~OrvFocusManager() override;

    void setAcceptAllKeyEvents(bool accept) { acceptAllKeyEvents = accept; }
    // Every manager focuses through this function when set (the main
    // window sets setFocusInSubWindow).
    static void setCustomSetFocusFunction(void (*function)(QWidget *));

    int reverseKey(int key) const;
    void setFocus(QWidget *widget);
    void addFocusTransition(QWidget *from, int key, QWidget *to);
    void addBidirectionalLink(QWidget *from, int key, QWidget *to);
    void addCyclicLink(QWidget *from, int key, QWidget *to);
    void addHorizontalLink(QWidget *left, QWidget *right);
    void addVerticalLink(QWidget *top, QWidget *bottom);
    void addChain(Qt::Orientation orientation, const QList<QWidget *> &widgets);

    bool processKey(int key);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMultiMap<QPair<QWidget *, int>, QWidget *> focusTransitions;
    bool acceptAllKeyEvents = false;
    QPointer<QWidget> previousFocus;
    static void (*s_customSetFocusFunction)(QWidget *);
};

#endif // ORVFOCUSMANAGER_H
