#ifndef ORVABSTRACTITEMVIEW_P_H
#define ORVABSTRACTITEMVIEW_P_H

#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvmodeliterator.h"
#include "toolkit/orvrenderanimator.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>

class QPainter;

// The part of a view the concrete views derive and call.
class OrvAbstractItemViewPrivate
{
    Q_DECLARE_PUBLIC(OrvAbstractItemView)
public:
    OrvAbstractItemViewPrivate();
    virtual ~OrvAbstractItemViewPrivate();

    virtual void fetchMoreIfBoundIndexReached();
    virtual void viewStateChanged();
    virtual void prepareToItemAnimation(const OrvRenderOption &option);
    virtual bool widgetLooksFocused() const;
    virtual OrvModelIterator modelIterator() const;
    virtual void findVisibleItems();
    virtual QRect visualRectForSelectionFrame() const;

    void init();
    void doDelayedItemsLayout(int delay);
    void interruptDelayedItemsLayout();
    void executePostedLayout();
    void relayoutRender(OrvRenderOption &option);
    void opaqueScroll(int dx, int dy, const QRect &rect);
    OrvAbstractItemView::ScrollBarData *scrollBar(Qt::Orientation orientation) const;
    void setValueToScrollBar(Qt::Orientation orientation, int value);
    void fetchMore(const QModelIndex &index);
    void fetchMoreBeforeBeginning();
    void fetchMoreIfScrollbarBoundReached(Qt::Orientation orientation, int value);
    void startAutoselectionTimer();
    void stopAutoselectionTimer();
    bool showSelection() const;
    QModelIndex animatedIndex() const;
    void startItemAnimationDelayTimer();
    void stopItemAnimation();
    void restartItemAnimation();
    void startFetchMoreForItemsTimer();
    void stopFetchMoreForItemsTimer();
    void stopItemAnimationAndFetch();
    void doDelayedFetchForItemsIfVisible();
    void doDelayedSelectCurrentIndex();
    bool indexInRange(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QModelIndex &index) const;
    QModelIndex firstEnabledItem() const;
    void doAutoscrollToCurrent();
    void doAutoscrollIfVisible();
    OrvRenderOption selectionRenderOption() const;
    QRect selectionRect() const;
    void updateOnFocusChanged();
    void drawSelectionFrame(QPainter *painter) const;
    void resetCurrentAndSelectedIndexes();
    void prerenderItem(const QModelIndex &index) const;

    void connectModel();
    void disconnectModel();

    OrvAbstractItemView *q_ptr = nullptr;
    QAbstractItemModel *model = nullptr;
    OrvListController *controller = nullptr;
    OrvRender *render = nullptr;
    OrvDecorator *selectionFrame = nullptr;
    QPersistentModelIndex root;
    QPersistentModelIndex current;
    QPersistentModelIndex selected;
    std::unique_ptr<OrvAbstractItemView::ScrollBarData> horizontalBar;
    std::unique_ptr<OrvAbstractItemView::ScrollBarData> verticalBar;
    OrvAbstractItemView::ScrollMode horizontalScrollMode = OrvAbstractItemView::ScrollPerItem;
    OrvAbstractItemView::ScrollMode verticalScrollMode = OrvAbstractItemView::ScrollPerItem;
    bool autoScroll = true;
    bool autoscrollPending = false;
    bool preparedToRender = false;
    int autoScrollMargin = -1;
    bool fetchMoreEnabled = false;
    bool animationEnabled = false;
    int prerenderBeforeScrollItemsCount = 0;
    bool autoCorrectionCurrentEnabled = true;
    int optimizationFlags = 3;
    bool layoutPending = true;
    QBasicTimer layoutTimer;
    QBasicTimer autoSelectionTimer;
    int autoSelectionDelay = -1;
    bool highlightSelectionWithoutFocus = false;
    OrvAbstractItemView::HighlightRepaintMode highlightRepaintMode = OrvAbstractItemView::GetHighlightRegionFromRender;
    OrvAbstractItemView::State state = OrvAbstractItemView::IdleState;
    QBasicTimer itemAnimationTimer;
    int itemAnimationDelay = 400;
    OrvRenderAnimator animator;
    QBasicTimer fetchForItemsTimer;
    int imageLoadingDelay = 400;
    // The model connected, with whether it declares dataFieldChanged.
    QPointer<QAbstractItemModel> connectedModel;
    bool connectedDataField = false;

    static QPointer<OrvViewsContext> s_context;
};

#endif // ORVABSTRACTITEMVIEW_P_H
