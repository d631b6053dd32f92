#ifndef ORVCENTEREDITEMVIEW_H
#define ORVCENTEREDITEMVIEW_H

#include "toolkit/orvabstractitemview.h"

class OrvCenteredItemViewPrivate;
class OrvItemBoxLayout;

// A carousel: the current item always stands at visual position 0 and the
// other rows at positions before and after it; a move slides every item to
// its new place. With the cyclic mode (the default) the first row follows
// the last. Geometry comes from the item box layout; the view keeps no
// item layout and no scroll range. GUI thread only.
class OrvCenteredItemView : public OrvAbstractItemView
{
    Q_OBJECT
    Q_PROPERTY(int animationDuration READ animationDuration WRITE setAnimationDuration)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
    Q_PROPERTY(QSize itemSize READ itemSize WRITE setItemSize)
    Q_PROPERTY(QSize selectedItemSize READ selectedItemSize WRITE setSelectedItemSize)
    Q_PROPERTY(QSize uniformItemSize READ uniformItemSize WRITE setUniformItemSize)
    Q_PROPERTY(bool isCyclic READ isCyclic WRITE setCyclic)
public:
    explicit OrvCenteredItemView(QWidget *parent = nullptr);
    ~OrvCenteredItemView() override;

    int animationDuration() const;
    void setAnimationDuration(int milliseconds);
    OrvItemBoxLayout *itemLayout() const;
    // Owned; the previous layout is deleted.
    void setItemLayout(OrvItemBoxLayout *layout);
    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    int spacing() const;
    void setSpacing(int spacing);
    QSize itemSize() const;
    void setItemSize(const QSize &size);
    QSize selectedItemSize() const;
    void setSelectedItemSize(const QSize &size);
    QSize uniformItemSize() const;
    // Sets both the item size and the selected item size.
    void setUniformItemSize(const QSize &size);
    void setUniformItemSize(int width, int height);
    bool isCyclic() const;
    void setCyclic(bool cyclic);
    // At rest, items the view's edge would cut are left out (a column of
    // letters shows no half letters); while moving they slide in and out.
    bool paintsWholeItemsOnly() const;
    void setPaintsWholeItemsOnly(bool whole);
    void setDefaultMovePositionCount(int count);
    void setMergeScrollRects(bool merge);
    // The current item follows the row holding this role's value when the
    // model changes; -1 (the default) turns it off.
    void setStickyRole(int role);
    void setAdjustmentForUpdateItemRect(int pixels);

    QSize sizeHint() const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QRect visualRect(const QModelIndex &index) const override;

public Q_SLOTS:
    bool moveForward();
    bool moveBackward();
    void updateImageRect(const QModelIndex &index);

protected Q_SLOTS:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) override;
    void rowsInserted(const QModelIndex &parent, int first, int last) override;
    void dataFieldChanged(const QModelIndex &index, int role) override;

protected:
    OrvCenteredItemView(OrvCenteredItemViewPrivate &dd, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void fetchMoreForVisibleItems() override;

private Q_SLOTS:
    void doAnimationStep(qreal progress);
    void onAnimationFinished();

private:
    Q_DECLARE_PRIVATE(OrvCenteredItemView)
    friend class OrvCenteredItemViewPrivate;
};

#endif // ORVCENTEREDITEMVIEW_H
