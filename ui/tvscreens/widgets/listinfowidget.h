#ifndef LISTINFOWIDGET_H
#define LISTINFOWIDGET_H

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <memory>

class OrvButtonBox;
class OrvListView;
class OrvRenderWidget;
class QAbstractItemModel;
class QPixmap;

namespace Zu {

class ListInfoWidgetPrivate;

// A one-row strip of items with arrows telling that more lie to the left
// or right, a panel describing the current item, the current item's
// buttons at the bottom and a clock in the bottom-right corner. Up and Down
// move the focus between the strip and the buttons. A base: subclasses lay
// the panel out and fill the buttons through their private part's hooks.
class ListInfoWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int arrowIndent READ arrowIndent WRITE setArrowIndent)
public:
    explicit ListInfoWidget(QWidget *parent = nullptr);
    ~ListInfoWidget() override;

    QAbstractItemModel *model() const;
    // Moves the field-change connection to the new model.
    void setModel(QAbstractItemModel *model);
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);

    int arrowIndent() const;
    void setArrowIndent(int indent);
    // The first picture is the arrows' normal look, the second their look
    // while the strip has the focus; the right arrow is both turned round.
    void setArrowIcons(const QPixmap &normal, const QPixmap &focused);
    // Where the arrow at the edge (Qt::LeftEdge or Qt::RightEdge) is drawn;
    // empty while it is not drawn.
    QRect arrowRect(Qt::Edge edge) const;
    // Whether the arrows show their focused look.
    bool arrowsFocused() const;

    OrvListView *listView() const;
    OrvButtonBox *buttonBox() const;
    OrvRenderWidget *infoWidget() const;
    QWidget *clock() const;

    // Half the parent's height at its full width.
    QSize sizeHint() const override;

Q_SIGNALS:
    void buttonPressed(int id);
    void buttonPressed(int id, const QVariant &userData);
    void currentChanged(const QModelIndex &current);

public Q_SLOTS:
    void onSelectionChanged(const QModelIndex &index);

protected Q_SLOTS:
    virtual void onDataFieldChanged(const QModelIndex &index, int role);

protected:
    ListInfoWidget(ListInfoWidgetPrivate &dd, QWidget *parent);

    // Rebuilds the buttons for the index.
    void setupButtons(const QModelIndex &index);

    void customEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    std::unique_ptr<ListInfoWidgetPrivate> d_ptr;

private:
    void relayout();
    Q_DECLARE_PRIVATE(ListInfoWidget)
};

} // namespace Zu

#endif // LISTINFOWIDGET_H
