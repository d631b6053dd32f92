#include "toolkit/orvscrollbarwidget.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvscrollbar.h"

#include <QtCore/QPointer>

class OrvScrollBarWidgetPrivate
{
public:
    QPointer<QWidget> widget;
    int scrollBarWidth = 0;
    int contentsSpacing = 0;
    OrvGui::OrvAbstractSlider *scrollBar = nullptr;
    Qt::ScrollBarPolicy policy = Qt::ScrollBarAsNeeded;
};

OrvScrollBarWidget::OrvScrollBarWidget(QWidget *parent) : QWidget(parent), d(new OrvScrollBarWidgetPrivate)
{
    d->scrollBar = new OrvGui::OrvScrollBar(Qt::Vertical, this);
}

OrvScrollBarWidget::~OrvScrollBarWidget() = default;

QWidget *OrvScrollBarWidget::widget() const
{
    return d->widget;
}

void OrvScrollBarWidget::setWidget(QWidget *widget)
{
    d->widget = widget;
}

OrvGui::OrvAbstractSlider *OrvScrollBarWidget::verticalScrollBar() const
{
    return d->scrollBar;
}

void OrvScrollBarWidget::setVerticalScrollBar(OrvGui::OrvAbstractSlider *scrollBar)
{
    d->scrollBar = scrollBar;
}

Qt::ScrollBarPolicy OrvScrollBarWidget::verticalScrollBarPolicy() const
{
    return d->policy;
}

void OrvScrollBarWidget::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    d->policy = policy;
}

void OrvScrollBarWidget::setItemView(OrvAbstractItemView *view)
{
    setWidget(view);
    if (!view || !d->scrollBar)
        return;
    connect(view, &OrvAbstractItemView::verticalScrollBarValueChanged, d->scrollBar, &OrvGui::OrvAbstractSlider::setValue);
    connect(view, &OrvAbstractItemView::verticalScrollBarRangeChanged, this, &OrvScrollBarWidget::setVerticalScrollBarRange);
}

int OrvScrollBarWidget::scrollBarWidth() const
{
    return d->scrollBarWidth;
}

void OrvScrollBarWidget::setScrollBarWidth(int width)
{
    d->scrollBarWidth = width;
}

int OrvScrollBarWidget::contentsSpacing() const
{
    return d->contentsSpacing;
}

void OrvScrollBarWidget::setContentsSpacing(int spacing)
{
    d->contentsSpacing = spacing;
}

bool OrvScrollBarWidget::isScrollBarNeeded() const
{
    switch (d->policy) {
    case Qt::ScrollBarAlwaysOn: return true;
    case Qt::ScrollBarAlwaysOff: return false;
    default: return d->scrollBar && d->scrollBar->minimum() < d->scrollBar->maximum();
    }
}

void OrvScrollBarWidget::setVerticalScrollBarRange(int minimum, int maximum)
{
    if (!d->scrollBar)
        return;
    d->scrollBar->setRange(minimum, maximum);
    d->scrollBar->setVisible(isScrollBarNeeded());
    relayout();
}

void OrvScrollBarWidget::relayout()
{
    const QRect contents = contentsRect();
    if (d->scrollBar) {
        d->scrollBar->resize(d->scrollBarWidth, contents.height());
        alignWidget(d->scrollBar, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (d->widget) {
        QRect geometry = contents;
        if (d->scrollBar && isScrollBarNeeded())
            geometry.setRight(d->scrollBar->x() - d->contentsSpacing);
        d->widget->setGeometry(geometry);
    }
}

void OrvScrollBarWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

#include "moc_orvscrollbarwidget.cpp"
