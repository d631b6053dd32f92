#include "tvscreens/widgets/orvzurecommendedcontentwindow.h"
#include "tvscreens/widgets/recommendationwindow_p.h"

#include "catalogue/episodelayouts.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcentereditemview.h"

#include <QtCore/QEvent>

class OrvZuRecommendedContentWindowPrivate : public RecommendationWindowPrivate
{
};

OrvZuRecommendedContentWindow::OrvZuRecommendedContentWindow(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<OrvZuRecommendedContentWindowPrivate>())
{
    RecommendationWindowPrivate::Names names;
    names.strip = QStringLiteral("OrvZuRecommendedContentWindow_OrvCenteredItemView");
    names.tileRender = QStringLiteral("RecommendedVodRender");
    names.tileInit = initRecommendedVodRender;
    names.info = QStringLiteral("OrvZuRecommendedContentWindow_OrvRenderWidget");
    names.infoRender = QStringLiteral("RecommendedContentInfo");
    names.infoInit = initRecommendedContentInfoRender;
    names.infoLayout = relayoutRecommendedContentInfoRender;
    d->init(this, names);
    connect(d->strip, &OrvAbstractItemView::currentChanged, this, &OrvZuRecommendedContentWindow::currentIndexChanged);
}

OrvZuRecommendedContentWindow::~OrvZuRecommendedContentWindow() = default;

void OrvZuRecommendedContentWindow::setModel(QAbstractItemModel *model)
{
    d->setModel(model);
}

QModelIndex OrvZuRecommendedContentWindow::currentIndex() const
{
    return d->strip->currentIndex();
}

OrvCenteredItemView *OrvZuRecommendedContentWindow::strip() const
{
    return d->strip;
}

OrvRenderWidget *OrvZuRecommendedContentWindow::infoWidget() const
{
    return d->info;
}

void OrvZuRecommendedContentWindow::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d->relayout();
    QWidget::customEvent(event);
}

void OrvZuRecommendedContentWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvZuRecommendedContentWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    d->showCurrent();
}

#include "moc_orvzurecommendedcontentwindow.cpp"
