#include "tvscreens/widgets/recommendedmovieswidget.h"

#include "catalogue/movielayouts.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "models/orvmoviefilter.h"
#include "models/orvvodlistmodel.h"
#include "models/orvvodmodelsource.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"

#include <QtCore/QPointer>
#include <QtCore/QTime>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

#include <iterator>

const char RecommendedMoviesWidget::CategoryExternalId[] = "LIDERI_PROSMOTROV";
const char RecommendedMoviesWidget::HotelCategoryExternalId[] = "LIDERI_PROSMOTROV_HOTEL";

namespace {

enum RecommendedMoviesRole {
    RecommendedMoviesRoleId = 32,
    RecommendedMoviesRoleDuration = 37,
    RecommendedMoviesRoleShelf = 83,
    RecommendedMoviesRoleLink = 590
};

// Repaints the shelf when a movie's assets have arrived. Owned by the
// result, so that a load still running when the shelf goes away finds no
// dangling listener.
class RecommendedMoviesAssetListener : public Orv::AsyncTaskResult::Listener
{
public:
    explicit RecommendedMoviesAssetListener(RecommendedMoviesWidget *widget) : m_widget(widget) { }
    void onReady(Orv::AsyncTaskResult *result) override
    {
        if (!m_widget || !result || result->hasError())
            return;
        m_widget->update();
        m_widget->listView()->update();
    }

private:
    QPointer<RecommendedMoviesWidget> m_widget;
};

QLabel *recommendedMoviesHintText(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFocusPolicy(Qt::NoFocus);
    label->setForegroundRole(QPalette::HighlightedText);
    label->setObjectName(QStringLiteral("Instruction_QLabel"));
    return label;
}

QLabel *recommendedMoviesKeyIcon(QWidget *parent, const QString &picture)
{
    auto *label = new QLabel(parent);
    label->setFocusPolicy(Qt::NoFocus);
    const QPixmap pixmap(coreStylePrefix() + picture);
    label->setPixmap(pixmap);
    label->setFixedHeight(pixmap.height());
    return label;
}

} // namespace

class RecommendedMoviesWidgetPrivate
{
public:
    explicit RecommendedMoviesWidgetPrivate(RecommendedMoviesWidget *widget) : widget(widget) { }

    void init();
    void refreshPrices();
    int hintWidth() const;
    void fitHint();
    void fitWholeCovers();
    void updateEmpty();
    QModelIndex selected() const { return list->currentIndex(); }

    RecommendedMoviesWidget *widget;
    OrvListView *list = nullptr;
    OrvRectDecorator selectionFrame;
    QVBoxLayout *mainLayout = nullptr;
    // The one gap between the header row and the list, sized by the style.
    QSpacerItem *headerSpacer = nullptr;
    OrvVodListModel *model = nullptr;
    QLabel *title = nullptr;
    QLabel *hintText1 = nullptr;
    QLabel *middleHintText = nullptr;
    QLabel *hintText2 = nullptr;
    QLabel *channelDownIcon = nullptr;
    QLabel *channelUpIcon = nullptr;
    QLabel *empty = nullptr;
    QHBoxLayout *header = nullptr;
    // Between the title and the hint: at least the styled gap.
    QSpacerItem *titleSpacer = nullptr;
    // The owner's wish; the hint may still be left out when it does not fit.
    bool hintWanted = true;
    OrvMargins contentMargins;
    int spacing = 0;
    int headerSpacing = 0;
};

void RecommendedMoviesWidgetPrivate::init()
{
    model = new OrvVodListModel(widget);
    OrvSDP *sdp = OrvSDP::instance();
    const bool hotel = sdp && sdp->account().isHotel();
    model->setCategoryByExternalId(QString::fromLatin1(hotel ? RecommendedMoviesWidget::HotelCategoryExternalId
                                                             : RecommendedMoviesWidget::CategoryExternalId));
    Orv::MovieFilter filter;
    filter.promoted = 1;
    filter.bundleSwitch = 0;
    filter.erotic = 0;
    model->setFilter(filter);
    model->setFilterType(0);
    model->activate();

    mainLayout = new QVBoxLayout(widget);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    OrvItemRender *render = Renders::createRender(widget, initRecommendedMoviesRender, QStringLiteral("MovieCoverRender"));
    // The covers fill their cells: the frame goes over the current one.
    selectionFrame.setDrawingType(OrvRectDecorator::Outline);
    selectionFrame.setPlacementType(OrvRectDecorator::Inside);

    list = new OrvListView(widget);
    list->setSelectionFrame(&selectionFrame);
    list->setSelectionFrameOrder(OrvListView::SelectionFrameAboveItems);
    list->setObjectName(QStringLiteral("SuperPremier_ListView"));
    list->setViewMode(OrvListView::IconMode);
    list->setWrapping(false);
    list->setItemRender(render);
    list->setModel(model);
    list->setPageKeys(-1, -1);
    QObject::connect(list, &OrvAbstractItemView::activated, widget, &Zu::PlaybackRecommendations::recommendedMovieSelected);
    QObject::connect(list, &OrvAbstractItemView::itemSelectionChanged, widget,
                     &RecommendedMoviesWidget::onRecommendedVideoListChanged);
    QObject::connect(list, &OrvListView::viewSelected, widget, &RecommendedMoviesWidget::onRecommendedVideoListChanged);

    header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    title = new QLabel(widget);
    title->setFocusPolicy(Qt::NoFocus);
    title->setForegroundRole(QPalette::HighlightedText);
    header->setSpacing(0);
    header->addWidget(title);
    titleSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    header->addItem(titleSpacer);

    auto *hint = new QHBoxLayout;
    hint->setContentsMargins(0, 0, 0, 0);
    hint->setSpacing(5);
    hintText1 = recommendedMoviesHintText(widget);
    hint->addWidget(hintText1);
    auto *keys = new QHBoxLayout;
    keys->setContentsMargins(0, 0, 0, 0);
    keys->setSpacing(5);
    channelDownIcon = recommendedMoviesKeyIcon(widget, QStringLiteral("pix/standardbuttons/ic_channel_down.png"));
    middleHintText = recommendedMoviesHintText(widget);
    channelUpIcon = recommendedMoviesKeyIcon(widget, QStringLiteral("pix/standardbuttons/ic_channel_up.png"));
    hintText2 = recommendedMoviesHintText(widget);
    keys->addWidget(channelDownIcon);
    keys->addWidget(middleHintText);
    keys->addWidget(channelUpIcon);
    keys->addWidget(hintText2);
    keys->addStretch(1);
    hint->addLayout(keys);
    header->addLayout(hint);

    mainLayout->addLayout(header);
    // Over the top edge with the covers hidden too.
    mainLayout->setAlignment(header, Qt::AlignTop);
    headerSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    mainLayout->addItem(headerSpacer);
    mainLayout->addWidget(list);

    empty = new QLabel(widget);
    // Styled as the other screens' empty-list text.
    empty->setObjectName(QStringLiteral("InfoText"));
    empty->setTextFormat(Qt::PlainText);
    empty->setForegroundRole(QPalette::Text);
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    empty->hide();
    list->installEventFilter(widget);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(model, signal, widget, [this] { updateEmpty(); });
    QObject::connect(model, &QAbstractItemModel::modelReset, widget, [this] { updateEmpty(); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, widget, [this] { updateEmpty(); });
}

void RecommendedMoviesWidgetPrivate::updateEmpty()
{
    // The list's own model: the covers may come from another one.
    const QAbstractItemModel *shown = list->model();
    const bool none = !shown || shown->rowCount() == 0;
    if (none) {
        // Across the whole row, whatever width the covers would take.
        const QMargins margins = mainLayout->contentsMargins();
        empty->setGeometry(margins.left(), list->y(), widget->width() - margins.left() - margins.right(),
                           list->height());
        empty->raise();
    }
    empty->setVisible(none);
}

int RecommendedMoviesWidgetPrivate::hintWidth() const
{
    int width = 0;
    int gaps = -1;
    for (QLabel *label : {hintText1, channelDownIcon, middleHintText, channelUpIcon, hintText2}) {
        if (label == hintText1 && label->text().isEmpty())
            continue;
        width += label->sizeHint().width();
        ++gaps;
    }
    // The spacing of the gaps between them.
    return width + gaps * 5;
}

void RecommendedMoviesWidgetPrivate::fitHint()
{
    // The long texts where the screen is wide enough, else the short ones,
    // else the keys with the shortest, else none: the row never runs past
    // the shelf's edge nor up to the title.
    static const char *const texts[][2] = {
        {QT_TRANSLATE_NOOP("RecommendedMoviesWidget", "PRESS ON CHANNELS BUTTONS"),
         QT_TRANSLATE_NOOP("RecommendedMoviesWidget", "FOR MOVE TO LIST AND SELECT A MOVIE")},
        {QT_TRANSLATE_NOOP("RecommendedMoviesWidget", "PRESS ON"),
         QT_TRANSLATE_NOOP("RecommendedMoviesWidget", "FOR MOVE TO LIST")},
        {"", QT_TRANSLATE_NOOP("RecommendedMoviesWidget", "TO THE LIST")},
    };
    const int variants = int(std::size(texts));
    const auto setTexts = [this](const char *const *pair) {
        hintText1->setText(*pair[0] ? RecommendedMoviesWidget::tr(pair[0]) : QString());
        hintText2->setText(RecommendedMoviesWidget::tr(pair[1]));
    };
    if (title->text().isEmpty())
        return;
    const QList<QLabel *> labels{hintText1, middleHintText, hintText2, channelDownIcon, channelUpIcon};
    const int first = isHD() ? 0 : 1;
    if (!hintWanted || !widget->isVisible()) {
        setTexts(texts[first]);
        return;
    }
    const QMargins margins = mainLayout->contentsMargins();
    const int room = widget->width() - margins.left() - margins.right() - title->sizeHint().width() - headerSpacing;
    for (int variant = first; variant < variants; ++variant) {
        setTexts(texts[variant]);
        if (hintWidth() <= room) {
            for (QLabel *label : labels)
                label->setVisible(label != hintText1 || !hintText1->text().isEmpty());
            return;
        }
    }
    for (QLabel *label : labels)
        label->setVisible(false);
}

void RecommendedMoviesWidgetPrivate::fitWholeCovers()
{
    // As many whole cells as the row holds, none cut at the shelf's edge.
    const int cell = list->gridSize().width();
    const QMargins margins = mainLayout->contentsMargins();
    const int room = widget->width() - margins.left() - margins.right();
    const int fringe = 2 * qMax(0, list->margin());
    const int whole = cell > 0 ? (room - fringe) / cell : 0;
    list->setMaximumWidth(whole > 0 ? whole * cell + fringe : QWIDGETSIZE_MAX);
}

void RecommendedMoviesWidgetPrivate::refreshPrices()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Vod) << "void RecommendedMoviesWidgetPrivate::refreshPrices()"
                                              << "Update prices for recommended videos";
    OrvVodModelSource *source = model->dataSource();
    if (!source)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const int id = model->index(row, 0).data(RecommendedMoviesRoleId).toInt();
        if (source->hasAssets(id))
            continue;
        if (Orv::AsyncTaskResult *result = source->loadMovieAssets(id))
            result->ownListener(new RecommendedMoviesAssetListener(widget));
    }
}

RecommendedMoviesWidget::RecommendedMoviesWidget(QWidget *parent)
    : Zu::PlaybackRecommendations(parent)
    , d(std::make_unique<RecommendedMoviesWidgetPrivate>(this))
{
    d->init();
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setFocusProxy(d->list);
}

RecommendedMoviesWidget::~RecommendedMoviesWidget()
{
    // The frame dies with the private part, before the list.
    d->list->setSelectionFrame(nullptr);
}

int RecommendedMoviesWidget::selectedMovieId() const
{
    return d->selected().data(RecommendedMoviesRoleId).toInt();
}

int RecommendedMoviesWidget::selectedPosition() const
{
    return d->selected().row();
}

QString RecommendedMoviesWidget::selectedShelfId() const
{
    return d->selected().data(RecommendedMoviesRoleShelf).toString();
}

int RecommendedMoviesWidget::selectedMovieDuration() const
{
    const QTime time = d->selected().data(RecommendedMoviesRoleDuration).toTime();
    return time.isValid() ? QTime(0, 0).secsTo(time) : 0;
}

QString RecommendedMoviesWidget::selectedMovieLink() const
{
    return d->selected().data(RecommendedMoviesRoleLink).toString();
}

void RecommendedMoviesWidget::emitViewSelectionChanged()
{
    d->list->emitViewSelected();
}

void RecommendedMoviesWidget::retranslate()
{
    d->title->setText(tr("RECOMMENDS"));
    d->middleHintText->setText(tr("OR"));
    d->empty->setText(tr("NO_RECOMMENDATIONS"));
    d->fitHint();
}

void RecommendedMoviesWidget::setHintLabelsVisible(bool visible)
{
    d->hintWanted = visible;
    for (QWidget *label : {d->hintText1, d->middleHintText, d->hintText2, d->channelDownIcon, d->channelUpIcon})
        label->setVisible(visible);
    if (visible)
        d->fitHint();
}

OrvMargins RecommendedMoviesWidget::getContentMargins() const
{
    return d->contentMargins;
}

void RecommendedMoviesWidget::setContentMargins(const OrvMargins &margins)
{
    d->contentMargins = margins;
}

int RecommendedMoviesWidget::getSpacing() const
{
    return d->spacing;
}

void RecommendedMoviesWidget::setSpacing(int spacing)
{
    d->spacing = spacing;
}

int RecommendedMoviesWidget::headerSpacing() const
{
    return d->headerSpacing;
}

void RecommendedMoviesWidget::setHeaderSpacing(int spacing)
{
    d->headerSpacing = qMax(0, spacing);
    d->titleSpacer->changeSize(d->headerSpacing, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    d->header->invalidate();
    d->fitHint();
}

int RecommendedMoviesWidget::selectionFrameWidth() const
{
    return d->selectionFrame.outlineWidth();
}

void RecommendedMoviesWidget::setSelectionFrameWidth(int width)
{
    d->selectionFrame.setOutlineWidth(qMax(0, width));
}

OrvListView *RecommendedMoviesWidget::listView() const
{
    return d->list;
}

OrvVodListModel *RecommendedMoviesWidget::model() const
{
    return d->model;
}

QLabel *RecommendedMoviesWidget::emptyLabel() const
{
    return d->empty;
}

bool RecommendedMoviesWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->list && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        d->updateEmpty();
    return Zu::PlaybackRecommendations::eventFilter(watched, event);
}

void RecommendedMoviesWidget::onRecommendedVideoListChanged()
{
    const QModelIndex current = d->list->currentIndex();
    if (!current.isValid() || !d->list->isVisible())
        return;
    if (OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance()) {
        statistics->logHighlightVodItem(current.data(RecommendedMoviesRoleId).toInt(), quint32(current.row()),
                                        QStringLiteral("SUPER_PREMIER_") + current.data(RecommendedMoviesRoleShelf).toString(),
                                        orv_currentDateTime());
    }
}

void RecommendedMoviesWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent) {
        const OrvMargins &m = d->contentMargins;
        d->mainLayout->setContentsMargins(m.left, m.top, m.right, m.bottom);
        // One gap, resized on every style event: a gap added per event
        // would push the covers down a little more each time.
        d->headerSpacer->changeSize(0, qMax(0, d->spacing), QSizePolicy::Minimum, QSizePolicy::Fixed);
        d->fitWholeCovers();
        d->mainLayout->invalidate();
    }
    Zu::PlaybackRecommendations::customEvent(event);
}

void RecommendedMoviesWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return) {
        event->accept();
        return;
    }
    Zu::PlaybackRecommendations::keyPressEvent(event);
}

void RecommendedMoviesWidget::showEvent(QShowEvent *event)
{
    Zu::PlaybackRecommendations::showEvent(event);
    d->refreshPrices();
    d->fitHint();
    d->updateEmpty();
}

void RecommendedMoviesWidget::resizeEvent(QResizeEvent *event)
{
    Zu::PlaybackRecommendations::resizeEvent(event);
    d->fitWholeCovers();
    d->fitHint();
}

#include "moc_recommendedmovieswidget.cpp"
