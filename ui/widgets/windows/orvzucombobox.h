#ifndef ORVZUCOMBOBOX_H
#define ORVZUCOMBOBOX_H

#include "toolkit/orvrectdecorator.h"

#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

class OrvItemRender;
class OrvListView;
class QLabel;
class QStandardItemModel;

// A choice among a few texts for a dialog's focus chain: the closed box
// shows the current text and leaves Up and Down to the chain; OK opens
// the list over the window, where Up and Down move, OK takes the row and
// Back, Home or Left close it unchanged.
class OrvZuComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuComboBox(QWidget *parent = nullptr);
    ~OrvZuComboBox() override;

    // The value is kept under Qt::UserRole.
    void addItem(const QString &text, const QVariant &value = QVariant());
    int count() const;
    // -1 or a row outside the list leave the current row as it is.
    void setCurrentIndex(int row);
    // -1 while the box is empty.
    int currentIndex() const;
    QString currentText() const;
    QVariant itemData(int row, int role = Qt::UserRole) const;
    void setViewObjectName(const QString &name);
    // Made on the first opening.
    OrvListView *view() const;
    bool isPopupVisible() const;
    void showPopup();
    void hidePopup();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ensureView();

    QStandardItemModel *m_model;
    QLabel *m_label;
    // The list sits in a holder in the window that takes every key the
    // list leaves, so none reaches the dialog while the list is open.
    QPointer<QWidget> m_popup;
    OrvListView *m_view = nullptr;
    OrvItemRender *m_render = nullptr;
    OrvRectDecorator m_selectionFrame;
    QString m_viewObjectName;
    int m_current = -1;
};

#endif // ORVZUCOMBOBOX_H
