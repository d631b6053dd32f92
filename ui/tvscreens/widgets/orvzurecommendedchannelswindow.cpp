#include "tvscreens/widgets/orvzurecommendedchannelswindow.h"
#include "tvscreens/widgets/recommendationwindow_p.h"

#include "catalogue/programlayouts.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvrenderwidget.h"

#include <QtCore/QEvent>

class OrvZuRecommendedChannelsWindowPrivate : public RecommendationWindowPrivate
{
};

OrvZuRecommendedChannelsWindow::OrvZuRecommendedChannelsWindow(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<OrvZuRecommendedChannelsWindowPrivate>())
{
    RecommendationWindowPrivate::Names names;
    names.strip = QStringLiteral("OrvZuRecommendedChannelsWindow_OrvCenteredItemView");
    names.tileRender = QStringLiteral("RecommendedProgramRender");
    names.tileInit = initRecommendedProgramRender;
    names.info = QStringLiteral("OrvZuRecommendedChannelsWindow_OrvRenderWidget");
    names.infoRender = QStringLiteral("RecommendedProgramInfo");
    names.infoInit = initRecommendedProgramInfoRender;
    names.infoLayout = relayoutRecommendedProgramInfoRender;
    d->init(this, names);
    // The title's lines, and what stands below them, follow each programme.
    d->info->setDynamicLayout(true);
}

OrvZuRecommendedChannelsWindow::~OrvZuRecommendedChannelsWindow() = default;

void OrvZuRecommendedChannelsWindow::setModel(QAbstractItemModel *model)
{
    d->setModel(model);
}

QModelIndex OrvZuRecommendedChannelsWindow::currentIndex() const
{
    return d->strip->currentIndex();
}

OrvCenteredItemView *OrvZuRecommendedChannelsWindow::strip() const
{
    return d->strip;
}

OrvRenderWidget *OrvZuRecommendedChannelsWindow::infoWidget() const
{
    return d->info;
}

void OrvZuRecommendedChannelsWindow::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d->relayout();
    QWidget::customEvent(event);
}

void OrvZuRecommendedChannelsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvZuRecommendedChannelsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    d->showCurrent();
}

#include "moc_orvzurecommendedchannelswindow.cpp"
