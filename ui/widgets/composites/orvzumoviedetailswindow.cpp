#include "widgets/composites/orvzumoviedetailswindow.h"

#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "tvscreens/widgets/orvzumovieinfowidget.h"
#include "widgets/moviecardmodelaccess.h"
#include "widgets/composites/movieinfowidgetfactory.h"
#include "widgets/orvzubuttonsetup.h"
#include "widgets/orvzudetailswindow_p.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QPointer>

namespace {

enum MovieCardRole {
    MovieCardSmallPosterRole = 1,
    MovieCardDescriptionRole = 44,
    MovieCardLargePosterRole = 55,
    MovieCardStatusRole = 84
};

// The least characters of the information's lines beside the poster: a
// narrower column breaks almost every line.
const int MovieCardInfoLineChars = 30;

// The poster's size on a large screen.
const int MovieCardPosterWidth = 240;
const int MovieCardPosterHeight = 340;

} // namespace

class OrvZuMovieDetailsWindowPrivate : public OrvZuDetailsWindowPrivate
{
    Q_DECLARE_PUBLIC(OrvZuMovieDetailsWindow)
public:
    void initMovie();
    void relayout() override;
    void scrollPositions(int steps) override;
    void layoutInfo();
    void fitNameToItsLines();
    void givePosterWayToInfo();

    OrvZuMovieInfoWidget *info = nullptr;
    QPointer<Zu::MovieCardModelAccess> model;
    QMetaObject::Connection modelConnection;
};

void OrvZuMovieDetailsWindowPrivate::initMovie()
{
    Q_Q(OrvZuMovieDetailsWindow);
    q->setObjectName(QStringLiteral("OrvZuMovieDetailsWindow"));
    scrollModeButton = OrvZuStandardButtons::ABOUT_MOVIE;
    // The title has a style of its own.
    nameLabel->setObjectName(QStringLiteral("OrvZuMovieDetailsWindow_QLabel"));
    mainButtonBox->setObjectName(QStringLiteral("OrvZuMovieDetailsWindow_MainButtonBox"));
    detailButtonBox->setObjectName(QStringLiteral("OrvZuMovieDetailsWindow_DetailButtonBox"));
    info = createMovieInfoWidget(nullptr);
    info->setObjectName(QStringLiteral("OrvZuMovieDetailsWindow_InfoWidget"));
    info->setMode(OrvZuMovieInfoWidget::DetailedMode);
    info->setStatusDataRole(MovieCardStatusRole);
    q->setWidgetToScrollArea(info);
    // The information follows the width; it only ever scrolls down.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(q, &OrvZuDetailsWindow::modeChanged, q, [this](int newMode) {
        if (OrvGui::OrvScrollBar *bar = scrollArea->verticalScrollBar())
            bar->setValue(0);
        if (newMode == OrvZuDetailsWindow::ButtonsMode && mainButtonBox->isEmpty() && !detailButtonBox->isEmpty())
            detailButtonBox->setFocus();
    });
}

void OrvZuMovieDetailsWindowPrivate::relayout()
{
    Q_Q(OrvZuMovieDetailsWindow);
    const bool scrolling = mode == OrvZuDetailsWindow::ScrollMode;
    // The poster keeps its proportions and shrinks with a smaller window (a
    // standard-definition screen), so the text beside it keeps its room.
    const QRect area = q->contentsRect();
    const int posterHeight = qMax(0, qMin(MovieCardPosterHeight, qMin(area.height() * 11 / 20,
                                                                      area.width() * MovieCardPosterHeight
                                                                          / (3 * MovieCardPosterWidth))));
    posterSize = QSize(posterHeight * MovieCardPosterWidth / MovieCardPosterHeight, posterHeight);
    mainButtonBox->setVisible(!scrolling);
    detailButtonBox->setVisible(!scrolling);
    stackMainButtons(false);
    OrvZuDetailsWindowPrivate::relayout();
    if (!scrolling) {
        // Buying and renting buttons whose captions cannot all stand whole
        // side by side stand in a column instead of ending in ellipses.
        const int rowWidth = mainButtonBox->minimumSizeHintFor(Qt::Horizontal).width();
        if (!mainButtonBox->isEmpty() && rowWidth > area.width()) {
            stackMainButtons(true);
            OrvZuDetailsWindowPrivate::relayout();
        }
        widenButtonRows();
        givePosterWayToInfo();
    }
    fitNameToItsLines();
    if (scrolling) {
        // The rows are away: the information takes their place.
        const QRect old = scrollArea->geometry();
        const int top = nameLabel->geometry().bottom() + 1 + contentsSpacing;
        scrollArea->setGeometry(old.left(), top, old.width(), qMax(0, old.bottom() + 1 - top));
    }
    layoutInfo();
}

void OrvZuMovieDetailsWindowPrivate::givePosterWayToInfo()
{
    Q_Q(OrvZuMovieDetailsWindow);
    // Beside a list, whose tile shows the poster already, a card on a small
    // screen leaves its poster out rather than squeeze the information into
    // a column too narrow for its lines.
    const QWidget *screen = q->window();
    const bool besideList = screen != q && q->width() < screen->width() * 3 / 4;
    const QRect info = scrollArea->geometry();
    const int lineWidth = MovieCardInfoLineChars * QFontMetrics(this->info->font()).averageCharWidth();
    if (!besideList || posterRect.width() <= 0 || posterRect.top() < info.top() || info.width() >= lineWidth)
        return;
    const QRect area = q->contentsRect();
    posterRect = QRect(area.right() + 1, info.top(), 0, 0);
    scrollArea->setGeometry(info.left(), info.top(), area.width(), info.height());
}

void OrvZuMovieDetailsWindowPrivate::fitNameToItsLines()
{
    // The name keeps two lines' room only when it needs them: the line it
    // leaves goes to the information.
    const QRect name = nameLabel->geometry();
    const QFontMetrics metrics = nameLabel->fontMetrics();
    if (metrics.horizontalAdvance(nameLabel->text()) > name.width())
        return;
    const int saved = name.height() - qMax(metrics.height(), metrics.lineSpacing());
    if (saved <= 0)
        return;
    nameLabel->setGeometry(name.left(), name.top(), name.width(), name.height() - saved);
    for (QWidget *below : {static_cast<QWidget *>(mainButtonBox), static_cast<QWidget *>(detailButtonBox)})
        below->move(below->x(), below->y() - saved);
    const QRect info = scrollArea->geometry();
    scrollArea->setGeometry(info.left(), info.top() - saved, info.width(), info.height() + saved);
    if (posterRect.top() > name.top())
        posterRect.translate(0, -saved);
}

void OrvZuMovieDetailsWindowPrivate::layoutInfo()
{
    const OrvGui::OrvScrollBar *bar = scrollArea->verticalScrollBar();
    const int barWidth = bar ? bar->sizeHint().width() : 0;
    const int viewportHeight = qMax(0, scrollArea->height() - 2 * scrollArea->frameWidth());
    const int width = qMax(1, scrollArea->width() - 2 * scrollArea->frameWidth() - barWidth);
    // In mode 0 the description takes the room left; in mode 1 it is whole.
    info->resize(width, viewportHeight);
    if (mode == OrvZuDetailsWindow::ScrollMode)
        info->resize(width, qMax(viewportHeight, info->sizeHint().height()));
}

void OrvZuMovieDetailsWindowPrivate::scrollPositions(int steps)
{
    // From block to block and line to line, as the widget publishes them.
    scrollToStop(info->scrollPositions(), steps);
}

OrvZuMovieDetailsWindow::OrvZuMovieDetailsWindow(QWidget *parent)
    : OrvZuDetailsWindow(*new OrvZuMovieDetailsWindowPrivate, parent)
{
    Q_D(OrvZuMovieDetailsWindow);
    d->initMovie();
}

OrvZuMovieDetailsWindow::~OrvZuMovieDetailsWindow() = default;

QSize OrvZuMovieDetailsWindow::minimumSizeHint() const
{
    Q_D(const OrvZuMovieDetailsWindow);
    const QMargins margins = contentsMargins();
    const int rows =
        qMax(d->mainButtonBox->minimumSizeHintFor(Qt::Vertical).width(), d->detailButtonBox->sizeHintFor(Qt::Horizontal).width());
    return QSize(rows + margins.left() + margins.right(), -1);
}

void OrvZuMovieDetailsWindow::setPresentationModel(Zu::MovieCardModelAccess *model)
{
    Q_D(OrvZuMovieDetailsWindow);
    if (d->model == model)
        return;
    disconnect(d->modelConnection);
    d->model = model;
    if (!model)
        return;
    model->setWidget(this);
    d->modelConnection =
        connect(model, &Zu::MovieCardModelAccess::buttonsUpdated, this, qOverload<>(&OrvZuMovieDetailsWindow::refreshButtons));
}

Zu::MovieCardModelAccess *OrvZuMovieDetailsWindow::presentationModel() const
{
    Q_D(const OrvZuMovieDetailsWindow);
    return d->model;
}

OrvZuMovieInfoWidget *OrvZuMovieDetailsWindow::infoWidget() const
{
    Q_D(const OrvZuMovieDetailsWindow);
    return d->info;
}

void OrvZuMovieDetailsWindow::refreshButtons(const QModelIndex &index)
{
    Q_D(OrvZuMovieDetailsWindow);
    // The shared buttons move from box to box: keep the focus where it was.
    const bool detailFocused = d->detailButtonBox->hasFocus();
    const bool mainWasEmpty = d->mainButtonBox->isEmpty();
    d->mainButtonBox->clearButtons();
    d->detailButtonBox->clearButtons();
    if (d->model) {
        setupMainVODButtons(d->mainButtonBox, d->model);
        setupDetailVODButtons(d->detailButtonBox, index, d->model);
    }
    d->relayout();
    // Other buttons may ask for another width of the screen holding the card.
    updateGeometry();
    // Buttons that came while the window itself held the focus take it;
    // the card's first row, come after the card opened without it, takes
    // the focus the detail row only held in its place.
    if (d->mode == ButtonsMode && hasFocus() && !detailFocused)
        (d->mainButtonBox->isEmpty() ? d->detailButtonBox : d->mainButtonBox)->setFocus();
    else if (d->mode == ButtonsMode && detailFocused && mainWasEmpty && !d->mainButtonBox->isEmpty())
        d->mainButtonBox->setFocus();
}

void OrvZuMovieDetailsWindow::refreshButtons()
{
    refreshButtons(contentIndex());
}

void OrvZuMovieDetailsWindow::setMovieFieldData(const QModelIndex &index, int role)
{
    Q_D(OrvZuMovieDetailsWindow);
    if (!index.isValid() || index != contentIndex())
        return;
    if (role == MovieCardDescriptionRole) {
        d->info->setMovieFieldData(index, role);
        d->layoutInfo();
        return;
    }
    const bool detailFocused = d->detailButtonBox->hasFocus();
    refreshButtons(index);
    const int current = currentDetailVODButton(index, role);
    if (current >= 0 && d->detailButtonBox->setCurrentButton(current) && detailFocused)
        d->detailButtonBox->setFocus();
}

void OrvZuMovieDetailsWindow::updateImageRect(const QString &url)
{
    Q_D(OrvZuMovieDetailsWindow);
    if (!url.isEmpty() && (url == d->posterUrl || url == d->lockUrl))
        update(d->posterRect);
}

void OrvZuMovieDetailsWindow::onContentIndexChanged(const QModelIndex &index)
{
    Q_D(OrvZuMovieDetailsWindow);
    if (!index.isValid()) {
        d->info->clear();
        setImageUrl(QString());
        refreshButtons(index);
        return;
    }
    QString poster = index.data(MovieCardLargePosterRole).toString();
    if (poster.isEmpty())
        poster = index.data(MovieCardSmallPosterRole).toString();
    setImageUrl(poster);
    d->info->setContentIndex(index);
    if (OrvGui::OrvScrollBar *bar = d->scrollArea->verticalScrollBar())
        bar->setValue(0);
    refreshButtons(index);
}

#include "moc_orvzumoviedetailswindow.cpp"
