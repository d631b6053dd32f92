#include "catalogue/views/vodviewfactory.h"

#include "catalogue/episodelayouts.h"
#include "catalogue/movielayouts.h"
#include "catalogue/sociallayouts.h"
#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/renders.h"
#include "tvscreens/widgets/movielistcontroller.h"
#include "tvscreens/widgets/orvzumovieinfowidget.h"
#include "tvscreens/widgets/orvzuugcinfowidget.h"
#include "widgets/composites/episodeinfowidget.h"
#include "widgets/composites/keyboardandfilterspanel.h"
#include "widgets/composites/orvzucontentsearchframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/movierouletteframe.h"
#include "widgets/windows/ratingeditor.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtGui/QPixmap>

namespace {

// The VOD model's movie status line.
constexpr int kVodViewStatusRole = 84;

QPixmap vodViewArrow()
{
    return QPixmap(QStringLiteral(":/style/pix/epginfo/arrow_left.png"));
}

QPixmap vodViewSelectedArrow()
{
    return QPixmap(QStringLiteral(":/style/pix/epginfo/arrow_left_selected.png"));
}

OrvZuContentInfoFrame *vodViewIconFrame(QWidget *parent)
{
    auto *frame = new OrvZuContentInfoFrame(parent);
    frame->setViewMode(OrvListView::IconMode);
    return frame;
}

} // namespace

OrvZuMovieInfoWidget *addMovieInfoWidget(OrvZuContentInfoFrame *frame)
{
    OrvZuMovieInfoWidget *info = createMovieInfoWidget(frame);
    frame->setInfoWidget(info);
    info->setBuddy(frame->listView());
    QObject::connect(frame, &OrvZuContentFrame::dataChanged, info, &OrvZuMovieInfoWidget::onDataChanged);
    QObject::connect(frame, &OrvZuContentFrame::dataFieldChanged, info, &OrvZuMovieInfoWidget::setMovieFieldData);
    QObject::connect(frame, &OrvZuContentFrame::currentChanged, info, &OrvZuMovieInfoWidget::stopAnimation);
    return info;
}

OrvZuContentInfoFrame *createMovieView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = vodViewIconFrame(parent);
    frame->setItemRender(Renders::createRender(frame, initMovieCoverRender, QStringLiteral("MovieCoverRender")));
    frame->setObjectName(QStringLiteral("MovieFrame"));
    addMovieInfoWidget(frame);
    return frame;
}

OrvZuContentInfoFrame *createMovieView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame = createMovieView(parent);
    frame->setDetailWidget(detailWidget);
    return frame;
}

OrvZuContentInfoFrame *createNonUniformMovieView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = createMovieView(parent);
    frame->setUniformItemSizes(false);
    frame->listView()->setController(new Zu::MovieListController);
    return frame;
}

OrvZuContentInfoFrame *createSerialSeasonView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = vodViewIconFrame(parent);
    frame->setUniformItemSizes(false);
    frame->setViewRender(createSerialSeasonBannerRender(frame));
    frame->setObjectName(QStringLiteral("SerialSeasonFrame"));
    addMovieInfoWidget(frame);
    return frame;
}

OrvZuContentInfoFrame *createSerialOrPurchasedSeasonView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = vodViewIconFrame(parent);
    frame->setViewRender(Renders::createRender(frame, initSerialOrPurchasedSeasonRender, QStringLiteral("SerialSeasonRender")));
    frame->setObjectName(QStringLiteral("SerialSeasonFrame"));
    addMovieInfoWidget(frame)->setStatusDataRole(kVodViewStatusRole);
    return frame;
}

OrvZuContentInfoFrame *createSerialOrPurchasedSeasonView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame = createSerialOrPurchasedSeasonView(parent);
    frame->setDetailWidget(detailWidget);
    return frame;
}

Zu::MovieRouletteFrame *createMovieRouletteView(QWidget *parent)
{
    auto *frame = new Zu::MovieRouletteFrame(parent);
    frame->setItemRender(Renders::createRender(frame, initMovieRouletteRender, QStringLiteral("MovieRouletteRender")));
    frame->setAutoScrollMargin(0);
    addMovieInfoWidget(frame);
    return frame;
}

OrvZuContentSearchFrame *createMovieSerialSearchView(QWidget *parent, Zu::KeyboardAndFiltersPanel *panel)
{
    auto *frame = new OrvZuContentSearchFrame(panel, parent);
    frame->setViewMode(OrvListView::IconMode);
    frame->setObjectName(QStringLiteral("SearchMovieFrame"));
    frame->setItemRender(Renders::createRender(frame, initMovieSerialSearchRender, QStringLiteral("MovieSerialSearchRender")));
    frame->setInfoVisible(true);
    return frame;
}

OrvZuContentInfoFrame *createPurchasedView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initPurchasedRender, QStringLiteral("PurchasedRender"));
    // Named for the style: a small screen puts the panel away for the titles.
    frame->setObjectName(QStringLiteral("PurchasedFrame"));
    frame->setDetailWidget(detailWidget);
    addMovieInfoWidget(frame);
    return frame;
}

OrvZuContentInfoFrame *createWatchQueueView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initWatchQueueRender, QStringLiteral("WatchQueueRender"));
    frame->setObjectName(QStringLiteral("WatchQueueFrame"));
    frame->setDetailWidget(detailWidget);
    addMovieInfoWidget(frame);
    return frame;
}

void setupEpisodeView(OrvZuContentInfoFrame *frame)
{
    OrvRenderWidget *info = createRenderWidget(frame, initEpisodeInfoRender, QStringLiteral("EpisodeInfoRender"));
    // Styled by name: its margin keeps the text off the grid beside it.
    info->setObjectName(QStringLiteral("EpisodeInfoWidget"));
    info->setDynamicLayout(true);
    frame->setInfoRenderWidget(info);
    frame->setViewMode(OrvListView::IconMode);
    frame->setObjectName(QStringLiteral("EpisodeFrame"));
    frame->enableInfoAnimation();
}

OrvZuContentInfoFrame *createEpisodeView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initEpisodeRender, QStringLiteral("EpisodeRender"));
    setupEpisodeView(frame);
    return frame;
}

OrvZuContentInfoFrame *createPurchasedEpisodeView(QWidget *parent)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initPurchasedEpisodeRender, QStringLiteral("EpisodeRender"));
    setupEpisodeView(frame);
    return frame;
}

OrvZuContentInfoFrame *createPurchaseEpisodeView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame = createPurchasedEpisodeView(parent);
    frame->setDetailWidget(detailWidget);
    return frame;
}

OrvZuContentInfoFrame *createUgcView(QWidget *parent, QWidget *detailWidget)
{
    OrvZuContentInfoFrame *frame = createContentInfoFrame(parent, initUGCRender, QStringLiteral("UgcRender"));
    frame->setObjectName(QStringLiteral("UgcFrame"));
    frame->setInfoWidget(new OrvZuUGCInfoWidget(frame));
    frame->setDetailWidget(detailWidget);
    return frame;
}

ZuSelectorWidget *createPurchaseOptionsWindow(QWidget *parent)
{
    auto *window = new ZuSelectorWidget(parent, Qt::SubWindow);
    window->setItemRender(Renders::createRender(window, initPurchaseOptionRender, QStringLiteral("PurchaseOptionRender")));
    window->setListViewObjectName(QStringLiteral("PurchaseOptionsListView"));
    window->enableDifferentItemSizes();
    return window;
}

Zu::RatingEditor *createMovieRatingEditor(QWidget *parent)
{
    auto *editor = new Zu::RatingEditor(parent, Qt::SubWindow);
    editor->setItemIcons(QPixmap(QStringLiteral(":/style/pix/ratingviewer/Rating_Icon_Off.png")),
                         QPixmap(QStringLiteral(":/style/pix/ratingviewer/Rating_Icon_On.png")));
    editor->setArrowIcons(vodViewArrow(), vodViewSelectedArrow());
    editor->setObjectName(QStringLiteral("MovieRatingEditor"));
    editor->setMinRating(0);
    editor->setMaxRating(10);
    setCustomAlignment(editor, Qt::AlignCenter);
    editor->setButtons({OrvZuStandardButtons::ACCEPT, OrvZuStandardButtons::CANCEL});
    return editor;
}

Zu::EpisodeInfoWidget *createEpisodeInfoWidget(QWidget *parent)
{
    auto *widget = new Zu::EpisodeInfoWidget(parent);
    widget->setArrowIcons(vodViewArrow(), vodViewSelectedArrow());
    widget->setBackgroundRole(QPalette::Dark);
    widget->setAutoFillBackground(true);
    return widget;
}
