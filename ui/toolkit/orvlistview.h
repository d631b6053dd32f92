#ifndef ORVLISTVIEW_H
#define ORVLISTVIEW_H

#include "toolkit/orvabstractitemview.h"

#include <QtGui/QPen>

class OrvListViewPrivate;

// Lays the rows of a model out as rectangles (a list, a line or a grid),
// paints the visible ones through the item render and moves the current
// item with the remote-control keys. Layout is posted and coalesced: setters
// and model changes only post it; it runs once per event-loop pass, or at
// once when a rectangle is asked for. Held keys are paced by the view's own
// timers (OrvUptimeClock) and animations are shortened while a key is held.
// GUI thread only.
class OrvListView : public OrvAbstractItemView
{
    Q_OBJECT
    Q_PROPERTY(QSize gridSize READ gridSize WRITE setGridSize)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(int margin READ margin WRITE setMargin)
    // The colour of the grid's lines, kept with the pen's width.
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor)
public:
    enum Flow {
        LeftToRight = 0,
        TopToBottom = 1
    };
    enum ViewMode {
        ListMode = 0,
        IconMode = 1
    };
    enum SelectionFrameOrder {
        SelectionFrameBelowItems = 0,
        SelectionFrameAboveItems = 1
    };
    enum KeyNavigationWrapFlag {
        WrapHorizontally = 1,
        WrapVertically = 2
    };
    Q_DECLARE_FLAGS(KeyNavigationWrap, KeyNavigationWrapFlag)
    enum CursorAction {
        NoMove = 0,
        MoveUp = 1,
        MoveDown = 2,
        MoveLeft = 3,
        MoveRight = 4,
        MovePageUp = 5,
        MovePageDown = 6
    };

    explicit OrvListView(QWidget *parent = nullptr);
    ~OrvListView() override;

    int modelColumn() const;
    void setModelColumn(int column);
    QSize gridSize() const;
    void setGridSize(const QSize &size);
    int spacing() const;
    void setSpacing(int spacing);
    int margin() const;
    void setMargin(int margin);
    // The room the rows keep from the list's edges: the margin, or the
    // spacing where no margin is set (negative); never below 0.
    int rowsMargin() const;
    Flow flow() const;
    void setFlow(Flow flow);
    ViewMode viewMode() const;
    void setViewMode(ViewMode mode);
    bool uniformItemSizes() const;
    void setUniformItemSizes(bool uniform);
    bool isWrapping() const;
    void setWrapping(bool wrapping);
    Qt::Alignment itemAlignment() const;
    void setItemAlignment(Qt::Alignment alignment);

    bool showGrid() const;
    void setShowGrid(bool show);
    QPen gridPen() const;
    void setGridPen(const QPen &pen);
    QColor gridColor() const;
    void setGridColor(const QColor &color);
    QRect imageRect() const;
    void setImageRect(const QRect &rect);
    bool isCurrentItemVisible() const;
    void setCurrentItemVisible(bool visible);
    bool expandTreeModel() const;
    void setExpandTreeModel(bool expand);
    KeyNavigationWrap keyNavigationWrap() const;
    void setKeyNavigationWrap(KeyNavigationWrap wrap);
    int scrollAccelerationInterval() const;
    void setScrollAccelerationInterval(int milliseconds);
    int initialDelayOfKineticScroll() const;
    void setInitialDelayOfKineticScroll(int milliseconds);
    int scrollAnimationDuration() const;
    void setScrollAnimationDuration(int milliseconds);
    void setPageKeys(int pageUpKey, int pageDownKey);
    SelectionFrameOrder selectionFrameOrder() const;
    void setSelectionFrameOrder(SelectionFrameOrder order);
    OrvDecorator *backgroundDecorator() const;
    // Owned; the previous decorator is deleted.
    void setBackgroundDecorator(OrvDecorator *decorator);

    // Leaves `extent` pixels free after the row, below it in a column and
    // right of it in a line: the rows after it move on, for a widget shown
    // there over the list. scrollTo() brings the room into view with its
    // row. An invalid index or no extent closes it.
    void setRoomAfter(const QModelIndex &index, int extent);
    // Content coordinates; null for an index that was not laid out.
    virtual QRect rectForIndex(const QModelIndex &index) const;
    QRect visualRect(const QModelIndex &index) const override;
    QRect currentItemRect() const;
    QRect selectedItemRect() const;
    QModelIndex firstVisibleIndex() const;
    QModelIndex lastVisibleIndex() const;
    QSize sizeHint() const override;
    enum WholeRowsTrim {
        TrimAlways = 0,
        TrimWhenRowsOverflow = 1
    };
    // The height, at most the one given, at which the list shows only whole
    // rows between its margins: a column of rows, or a grid of tiles that
    // fills lines left to right, of one size and scrolled a row at a time.
    // The rows' pitch comes from the laid-out rows or, before any row
    // arrives, from the item render. Other lists, a height short of one row
    // and, with TrimWhenRowsOverflow, a list whose rows all fit keep the
    // height.
    int wholeRowsHeight(int height, WholeRowsTrim trim = TrimAlways) const;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void emitViewSelected();

    // Continuous-scroll delay for a key held that long (milliseconds).
    int continiousScrollDelay(int heldMilliseconds) const;

public Q_SLOTS:
    void doItemsLayout() override;
    void scrollToTop();
    void scrollToBottom();
    void updateImageRect(const QModelIndex &index);

Q_SIGNALS:
    void viewSelected();

protected:
    OrvListView(OrvListViewPrivate &dd, QWidget *parent);

    virtual QModelIndex moveCursor(CursorAction action);

    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void fetchMoreForVisibleItems() override;

private Q_SLOTS:
    void onResumeTimeout();
    void onAnimationFinished();
    void doScrollAnimationStep(const QVariant &value);
    void doSelectionAnimationStep(const QVariant &value);

private:
    Q_DECLARE_PRIVATE(OrvListView)
    friend class OrvListViewPrivate;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvListView::KeyNavigationWrap)

#endif // ORVLISTVIEW_H
