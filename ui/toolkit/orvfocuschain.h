#ifndef ORVFOCUSCHAIN_H
#define ORVFOCUSCHAIN_H

#include <QtCore/QList>
#include <QtCore/Qt>

class QWidget;

// An ordered list of widgets among which two keys move the focus to the
// next or previous visible, focusable widget, without wrapping. Widgets are
// not owned or watched: remove one before it is deleted.
class OrvFocusChain
{
public:
    OrvFocusChain() = default;

    void setNextKey(int key) { nextKey = key; }
    void setPreviousKey(int key) { previousKey = key; }
    void setOrientation(Qt::Orientation orientation);
    // A member that contains the focus widget counts as focused.
    void setCheckChildren(bool check) { checkChildren = check; }

    void add(QWidget *widget);
    void insert(int position, QWidget *widget);
    void remove(QWidget *widget);

    bool processKey(int key) const;
    bool focusNext() const;
    bool focusPrevious() const;
    void focusToFirst() const;
    int indexOfFocusWidget() const;
    bool isFocusable(QWidget *widget) const;

private:
    bool focusNextPrev(bool next) const;

    QList<QWidget *> chainWidgets;
    int nextKey = Qt::Key_Right;
    int previousKey = Qt::Key_Left;
    bool checkChildren = false;
};

#endif // ORVFOCUSCHAIN_H
