#ifndef ORVCENTEREDITEMVIEW_P_H
#define ORVCENTEREDITEMVIEW_P_H

#include "toolkit/orvabstractitemview_p.h"
#include "toolkit/orvcentereditemview.h"

#include <QtCore/QMap>
#include <QtCore/QVariant>

#include <memory>

class OrvItemBoxLayout;
class QTimeLine;

class OrvCenteredItemViewPrivate : public OrvAbstractItemViewPrivate
{
    Q_DECLARE_PUBLIC(OrvCenteredItemView)
public:
    enum ItemAction {
        PaintItem = 0,
        FetchMoreForItem = 1
    };

    OrvCenteredItemViewPrivate();
    ~OrvCenteredItemViewPrivate() override;

    void centeredInit();
    int rowCount() const;
    int currentRow() const;
    QModelIndex modelIndex(int row) const;
    bool isEnabledRow(int row) const;
    bool horizontal() const;
    int minBound(const QRect &rect) const;
    int maxBound(const QRect &rect) const;
    bool geometryUsable() const;

    bool startMove(int positions);
    int findNextEnabledRow(int positions) const;
    void saveSourceItemRects();
    void calcAnimatingItemRects();
    void calcItemRectsFromSelectedTo(int target);
    bool calcItemRect(int position, QRect *rect) const;
    bool calcAnimatedItemRect(int position, qreal progress, QRect *rect) const;
    void mergeScrollRect(const QPoint &distance, const QRect &rect, QPoint *mergedDistance, QRect *mergedRect) const;
    void repaintDirtySelectionRegion();
    void iterateItemsInsideRegion(const QRegion &region, ItemAction action, QPainter *painter);
    void iterateInDirection(const QRegion &region, ItemAction action, QPainter *painter, bool forward);
    void correctCurrentIndexToStickyValue();

    int moveOffset = 0;
    int defaultMovePositionCount = 1;
    QTimeLine *timeLine = nullptr;
    float animationProgress = 0;
    std::unique_ptr<OrvItemBoxLayout> itemLayout;
    bool cyclic = true;
    bool wholeItemsOnly = false;
    QMap<int, QRect> sourceRects;
    QMap<int, QRect> animatedRects;
    int firstSourcePosition = 0;
    int lastSourcePosition = 0;
    bool mergeScrollRects = false;
    int adjustmentForUpdateItemRect = 1;
    int stickyRole = -1;
    QVariant stickyValue;
};

#endif // ORVCENTEREDITEMVIEW_P_H
