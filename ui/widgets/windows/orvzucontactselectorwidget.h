#ifndef ORVZUCONTACTSELECTORWIDGET_H
#define ORVZUCONTACTSELECTORWIDGET_H

#include "toolkit/orvrectdecorator.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class OrvCenteredItemView;
class OrvListView;
class QAbstractItemModel;

// An overlay for choosing a contact: the alphabetic selector on the left,
// the contacts drawn with the "ContactListRender" render on the right. The
// contact list is the focus proxy; Left and Right move between the two.
// OK on a letter emits alphabeticCategorySelected() and goes no further;
// OK on a contact is left to the owner (its event filter on this widget
// reads currentContactIndex()).
class OrvZuContactSelectorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuContactSelectorWidget(QWidget *parent = nullptr);
    ~OrvZuContactSelectorWidget() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    // Invalid without a model or rows.
    QModelIndex currentContactIndex() const;
    OrvListView *contactListView() const;
    OrvCenteredItemView *alphabeticSelector() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void alphabeticCategorySelected(const QModelIndex &letter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutContents();

    OrvCenteredItemView *m_alphabet;
    OrvListView *m_list;
    // The current contact's frame, filled in the highlight colour.
    OrvRectDecorator m_selectionFrame;
    // An outline round the current letter.
    OrvRectDecorator m_letterFrame;
};

#endif // ORVZUCONTACTSELECTORWIDGET_H
