#ifndef ORVABSTRACTITEMVIEW_H
#define ORVABSTRACTITEMVIEW_H

#include "toolkit/orvrenderoption.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

#include <memory>

class OrvAbstractItemViewPrivate;
class OrvDecorator;
class OrvListController;
class OrvRender;
class OrvViewsContext;
class QAbstractItemModel;

// The base of every list, grid and shelf: the model and its signals, the
// root, current and selected indexes, two scroll ranges, and the delays
// that keep fast key presses cheap (relayout coalesced per event-loop pass,
// selection, item animation and image loading following the current index
// only after a pause). Item placement, scrolling, painting and the moving
// keys belong to the concrete views. GUI thread only.
class OrvAbstractItemView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int autoSelectionDelay READ autoSelectionDelay WRITE setAutoSelectionDelay)
    Q_PROPERTY(int autoScrollMargin READ autoScrollMargin WRITE setAutoScrollMargin)
    Q_PROPERTY(bool autoScroll READ hasAutoScroll WRITE setAutoScroll)
    Q_PROPERTY(bool animationEnabled READ animationEnabled WRITE setAnimationEnabled)
    Q_PROPERTY(bool highlightSelectionWithoutFocus READ highlightSelectionWithoutFocus WRITE setHighlightSelectionWithoutFocus)
    Q_PROPERTY(bool isFocusable READ isFocusable)
    Q_PROPERTY(HighlightRepaintMode highlightRepaintMode READ highlightRepaintMode WRITE setHighlightRepaintMode)
public:
    enum State {
        IdleState = 0,
        AnimatingState = 1,
        AnimationFinishedState = 2
    };
    enum ScrollMode {
        ScrollPerItem = 0,
        ScrollPerPixel = 1
    };
    enum ScrollHint {
        EnsureVisible = 0,
        PositionAtTop = 1,
        PositionAtBottom = 2,
        PositionAtCenter = 3
    };
    enum OptimizationFlag {
        OpaqueScroll = 1,
        RepaintSelectionOnFocus = 2,
        RepaintSelectedOnFocus = 4
    };
    enum HighlightRepaintMode {
        GetHighlightRegionFromRender = 0,
        RepaintEntireCell = 1,
        RepaintAreaBetweenCells = 2
    };
    Q_ENUM(HighlightRepaintMode)

    // Custom events of the toolkit.
    enum EventType {
        StylesAppliedEvent = 1001,
        SuspendEvent = 1002,
        ResumeEvent = 1003,
        PrepareToRenderEvent = 1006
    };

    struct ScrollBarData
    {
        int value = 0;
        int minimum = 0;
        int maximum = 0;
    };

    explicit OrvAbstractItemView(QWidget *parent = nullptr);
    ~OrvAbstractItemView() override;

    QAbstractItemModel *model() const;
    void setModel(QAbstractItemModel *model);
    OrvListController *controller() const;
    // Deletes the present controller; the view becomes the new one's parent.
    void setController(OrvListController *controller);
    OrvRender *itemRender() const;
    void setItemRender(OrvRender *render);
    OrvDecorator *selectionFrame() const;
    void setSelectionFrame(OrvDecorator *frame);

    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);
    QModelIndex selectedIndex() const;
    void setSelectedIndex(const QModelIndex &index);
    void selectCurrentIndex();
    QModelIndex rootIndex() const;

    ScrollMode horizontalScrollMode() const;
    void setHorizontalScrollMode(ScrollMode mode);
    ScrollMode verticalScrollMode() const;
    void setVerticalScrollMode(ScrollMode mode);
    bool hasAutoScroll() const;
    void setAutoScroll(bool enabled);
    int autoScrollMargin() const;
    void setAutoScrollMargin(int margin);
    bool isFetchMoreEnabled() const;
    void setFetchMoreEnabled(bool enabled);
    int autoSelectionDelay() const;
    void setAutoSelectionDelay(int milliseconds);
    int imageLoadingDelay() const;
    void setImageLoadingDelay(int milliseconds);
    int itemAnimationDelay() const;
    void setItemAnimationDelay(int milliseconds);
    bool highlightSelectionWithoutFocus() const;
    void setHighlightSelectionWithoutFocus(bool highlight);
    HighlightRepaintMode highlightRepaintMode() const;
    void setHighlightRepaintMode(HighlightRepaintMode mode);
    bool animationEnabled() const;
    void setAnimationEnabled(bool enabled);
    int prerenderBeforeScrollItemsCount() const;
    void setPrerenderBeforeScrollItemsCount(int count);
    bool isAutoCorrectionCurrentEnabled() const;
    void setAutoCorrectionCurrentEnabled(bool enabled);
    // True when any of the flag's bits is set.
    bool testOptimizationFlag(OptimizationFlag flag) const;
    void setOptimizationFlag(OptimizationFlag flag, bool on = true);

    bool isFocusable() const;
    State state() const;
    ScrollBarData *horizontalScrollBar() const;
    ScrollBarData *verticalScrollBar() const;

    // Shared by all views; null until the program installs one.
    static void setContext(OrvViewsContext *context);
    static OrvViewsContext *context();

    // The surrounding text is the current item's edit text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    virtual void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) = 0;
    virtual QRect visualRect(const QModelIndex &index) const = 0;

public Q_SLOTS:
    virtual void reset();
    virtual void setRootIndex(const QModelIndex &index);
    virtual void doItemsLayout();
    void updateVisualRect(const QModelIndex &index);

Q_SIGNALS:
    void currentChanged(const QModelIndex &current);
    void selectionChanged(const QModelIndex &selected);
    void activated(const QModelIndex &index);
    void itemSelectionChanged();
    void verticalScrollBarValueChanged(int value);
    void verticalScrollBarRangeChanged(int minimum, int maximum);
    void horizontalScrollBarValueChanged(int value);
    void horizontalScrollBarRangeChanged(int minimum, int maximum);

protected Q_SLOTS:
    virtual void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    virtual void dataFieldChanged(const QModelIndex &index, int role);
    virtual void rowsAboutToBeInserted(const QModelIndex &parent, int first, int last);
    virtual void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    virtual void rowsRemoved(const QModelIndex &parent, int first, int last);
    virtual void rowsInserted(const QModelIndex &parent, int first, int last);
    virtual void layoutAboutToBeChanged();
    virtual void layoutChanged();

protected:
    OrvAbstractItemView(OrvAbstractItemViewPrivate &dd, QWidget *parent);

    void setState(State state);

    virtual void resetCurrentIndex();
    virtual void onCurrentChanged(const QModelIndex &current, const QModelIndex &previous);
    virtual void scrollbarValueChanged(Qt::Orientation orientation, int value, int change);
    virtual void updateGeometries();
    virtual int horizontalOffset() const;
    virtual int verticalOffset() const;
    virtual void scrollContentsBy(int dx, int dy);
    virtual OrvRenderOption viewOptions() const;
    virtual void initOptionForIndex(OrvRenderOption *option, const QModelIndex &index) const;
    virtual void fetchMoreForVisibleItems();
    virtual void suspendEvent();
    virtual void resumeEvent();
    virtual void prepareToRenderEvent();
    virtual void modelChanged();

    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void customEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    std::unique_ptr<OrvAbstractItemViewPrivate> d_ptr;

private:
    Q_DECLARE_PRIVATE(OrvAbstractItemView)
    friend class OrvListController;
};

#endif // ORVABSTRACTITEMVIEW_H
