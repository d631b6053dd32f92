#ifndef ORVZUCONTENTFRAME_H
#define ORVZUCONTENTFRAME_H

#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvlistview.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QAbstractItemModel;
class QLabel;
class OrvDecorator;
class OrvItemRender;
class OrvRender;

// A frame holding one list view (its focus proxy) and, hidden until a
// screen opens it, the detail widget of the chosen row. Everything about
// the list is passed to the view; the view's currentChanged and
// selectionChanged and the model's dataChanged and dataFieldChanged are
// forwarded as the frame's own signals.
class OrvZuContentFrame : public QWidget
{
    Q_OBJECT
public:
    explicit OrvZuContentFrame(QWidget *parent = nullptr);
    ~OrvZuContentFrame() override;

    OrvListView *listView() const;
    // Replaces the list view (the old one is deleted); the frame takes it.
    void setListView(OrvListView *view);
    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    // Kept as the frame's item render and given to the view; not owned.
    void setItemRender(OrvItemRender *render);
    OrvItemRender *itemRender() const;
    // Given to the view only.
    void setViewRender(OrvRender *render);
    // Reparented into the frame and hidden.
    void setDetailWidget(QWidget *widget);
    QWidget *detailWidget() const;
    void setSelectionFrame(OrvDecorator *frame);
    // Said in the list's place while the model has no rows (an empty text
    // says nothing).
    void setEmptyText(const QString &text);
    QString emptyText() const;
    // The label saying the empty text; null until a text is set.
    QLabel *emptyLabel() const;

    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);
    void setCurrentAndSelectedIndex(const QModelIndex &index);
    void resetCurrentAndSelectedIndex();
    void selectCurrentIndex();
    void setCurrentIndexToFirst();
    void setAutoCorrectionCurrentEnabled(bool enabled);
    void setUniformItemSizes(bool uniform);
    void setAutoScrollMargin(int margin);
    void setFetchMoreEnabled(bool enabled);
    void setViewMode(OrvListView::ViewMode mode);
    void setVerticalScrollMode(OrvAbstractItemView::ScrollMode mode);
    // The rectangle shortened so that the list, a column of rows or a grid
    // of tiles of one height that scrolls a row at a time, ends with a whole
    // row: no row shows cut at the bottom. Other lists keep the whole
    // rectangle. Rows of their own sizes end on the last laid-out line
    // that fits whole. Frames that keep their list to whole rows themselves
    // beside other parts keep the whole rectangle.
    virtual QRect wholeRowsGeometry(QRect rect) const;

Q_SIGNALS:
    void currentChanged(const QModelIndex &current);
    void selectionChanged(const QModelIndex &selected);
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void dataFieldChanged(const QModelIndex &index, int role);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Lays the list out over the frame; frames with more parts override it.
    virtual void layoutContents();
    // The list's own rectangle, as wholeRowsGeometry() shortens the frame's.
    QRect wholeRowsListGeometry(const QRect &listRect) const;
    // The empty text came or went; frames with more parts hide them meanwhile.
    virtual void emptyTextShownChanged(bool shown);
    // Shows or hides the empty text over the list as the model stands.
    void updateEmptyLabel();

private:
    void connectModel();
    QRect wholeLinesGeometry(QRect rect) const;

    OrvListView *m_view = nullptr;
    OrvItemRender *m_itemRender = nullptr;
    QPointer<QWidget> m_detail;
    QPointer<QAbstractItemModel> m_model;
    QLabel *m_emptyLabel = nullptr;
    bool m_emptyTextShown = false;
    QList<QMetaObject::Connection> m_rowCountChanges;
    QMetaObject::Connection m_dataChanged;
    QMetaObject::Connection m_dataFieldChanged;
};

#endif // ORVZUCONTENTFRAME_H
