#include "widgets/orvzudetailswindow.h"
#include "widgets/orvzudetailswindow_p.h"

#include "core/orvkeycodes.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvsimplescrollarea.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/updatewidgetwhenimageready.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {

bool s_backgroundImageEnabled = true;
// Sent by the style manager once a style is applied.
const int StyleAppliedEvent = 1001;
const int NameHeight = 48;

} // namespace

OrvZuDetailsWindowPrivate::OrvZuDetailsWindowPrivate() = default;
OrvZuDetailsWindowPrivate::~OrvZuDetailsWindowPrivate() = default;

bool OrvZuDetailsWindowPrivate::isRemoteImage(const QString &url)
{
    return url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://"))
        || url.startsWith(QLatin1String("file://"));
}

QImage OrvZuDetailsWindowPrivate::image(const QString &url) const
{
    if (url.isEmpty())
        return QImage();
    // Resources and plain files are at hand; addresses go through the image
    // storage, which repaints the window when the picture arrives.
    if (!isRemoteImage(url))
        return QImage(url);
    auto *q = const_cast<OrvZuDetailsWindow *>(q_func());
    const QImage *image = MainImageStore::requestImage(
        OrvImageRequest::Builder().url(url).listener(new UpdateWidgetWhenImageReady(q)).build());
    return image ? *image : QImage();
}

void OrvZuDetailsWindowPrivate::init()
{
    Q_Q(OrvZuDetailsWindow);
    q->setObjectName(QStringLiteral("OrvZuDetailsWindow"));
    q->setFocusPolicy(Qt::StrongFocus);
    nameLabel = createNameLabel();
    mainButtonBox = new OrvButtonBox(q);
    mainButtonBox->setObjectName(QStringLiteral("OrvZuDetailsWindow_MainButtonBox"));
    detailButtonBox = new OrvButtonBox(q);
    detailButtonBox->setObjectName(QStringLiteral("OrvZuDetailsWindow_DetailButtonBox"));
    detailButtonBox->setMode(OrvButtonBox::Mode_TextForSelected);
    scrollButtonBox = new OrvButtonBox(q);
    scrollButtonBox->setObjectName(QStringLiteral("OrvZuDetailsWindow_ScrollButtonBox"));
    addStandardButton(scrollButtonBox, OrvZuStandardButtons::BACK);
    scrollButtonBox->hide();
    scrollArea = new OrvGui::OrvSimpleScrollArea(q);
    scrollArea->setObjectName(QStringLiteral("OrvZuDetailsWindow_ScrollArea"));
    scrollArea->setFocusPolicy(Qt::NoFocus);
    // The text ends on a whole line, also where it scrolls on.
    scrollArea->setWholeLines(true);
    for (OrvButtonBox *box : {mainButtonBox, detailButtonBox, scrollButtonBox}) {
        // A caption shorter than the least button width sits in its middle.
        box->setButtonAlignment(Qt::AlignCenter);
        QObject::connect(box, qOverload<int, const QVariant &>(&OrvButtonBox::buttonPressed), q,
                         [this](int id, const QVariant &data) { onButtonPressed(id, data); });
    }
}

OrvRenderLabel *OrvZuDetailsWindowPrivate::createNameLabel()
{
    Q_Q(OrvZuDetailsWindow);
    auto *label = new OrvRenderLabel(q);
    label->setObjectName(QStringLiteral("OrvZuDetailsWindow_QLabel"));
    label->setDataRole(Qt::DisplayRole);
    // Nothing makes the name scroll here: a long one goes on in a second
    // line and ends in an ellipsis rather than being cut off.
    if (auto *text = dynamic_cast<OrvTextRenderItem *>(label->render()->item(QStringLiteral("text")))) {
        text->setLineCount(2);
        text->setTextElidingEnabled(true);
        // Two lines of a like length, no word left alone on the second.
        text->setBalancedLines(true);
    }
    return label;
}

void OrvZuDetailsWindowPrivate::relayout()
{
    Q_Q(OrvZuDetailsWindow);
    const QRect area = q->contentsRect();
    // The poster takes at most a third of a narrow window (a panel beside
    // a list, a small screen), keeping its proportions: the name, the
    // buttons and the description keep the rest.
    QSize poster = posterSize;
    if (poster.width() > area.width() / 3 && poster.width() > 0)
        poster = QSize(qMax(0, area.width() / 3), qMax(0, poster.height() * (area.width() / 3) / poster.width()));
    posterRect = QRect(area.right() - poster.width() + 1, area.top(), poster.width(), qMin(poster.height(), area.height()));
    // A narrow window (a detail beside a list) may keep its room for the
    // text and the buttons: the poster is left out rather than squeeze them.
    int needed = 0;
    for (const OrvButtonBox *box : {mainButtonBox, detailButtonBox})
        needed = qMax(needed, box->isEmpty() ? 0 : box->sizeHint().width());
    // Only a window beside a list gives its poster up: one across its
    // screen keeps it, rows too wide beside it taking the whole width
    // (widenButtonRows()).
    const QWidget *screen = q->window();
    const bool besideList = screen != q && q->width() < screen->width() * 3 / 4;
    if (posterGivesWay && besideList && posterRect.left() - contentsSpacing - area.left() < qMax(needed, poster.width()))
        posterRect = QRect(area.right() + 1, area.top(), 0, 0);
    const int left = area.left();
    const int textWidth = qMax(0, posterRect.left() - contentsSpacing - left);
    // Room for the name's two lines in its styled type.
    const int nameHeight = qMax(NameHeight, 2 * nameLabel->fontMetrics().lineSpacing());
    nameLabel->setGeometry(left, area.top(), textWidth, nameHeight);
    int y = area.top() + nameHeight + contentsSpacing;
    for (OrvButtonBox *box : {mainButtonBox, detailButtonBox}) {
        const int h = box->isEmpty() ? 0 : box->sizeHint().height();
        box->setGeometry(buttonRowRect(box, left, y, textWidth, h));
        y += h + (h ? buttonRowSpacing : 0);
    }
    const int scrollRowHeight = scrollButtonBox->sizeHint().height();
    const int bottom = area.bottom() + 1 - (scrollButtonBox->isHidden() ? 0 : scrollRowHeight + buttonRowSpacing);
    scrollArea->setGeometry(left, y + contentsSpacing - buttonRowSpacing, textWidth,
                            qMax(0, bottom - (y + contentsSpacing - buttonRowSpacing)));
    scrollButtonBox->setGeometry(left, area.bottom() + 1 - scrollRowHeight, textWidth, scrollRowHeight);
    q->update();
}

QRect OrvZuDetailsWindowPrivate::buttonRowRect(const OrvButtonBox *box, int left, int top, int width, int height) const
{
    Q_Q(const OrvZuDetailsWindow);
    // The buttons' edges, not the box's margins (room for its focus), line
    // up with the name and the description: the margins reach into the
    // window's own.
    const QMargins margins = box->contentsMargins();
    const QRect area = q->contentsRect();
    const int before = qBound(0, margins.left(), area.left());
    const int after = qBound(0, margins.right(), q->width() - 1 - area.right());
    return QRect(left - before, top, width + before + after, height);
}

void OrvZuDetailsWindowPrivate::widenButtonRows()
{
    Q_Q(OrvZuDetailsWindow);
    if (mainButtonBox->sizeHint().width() <= mainButtonBox->width()
        && detailButtonBox->sizeHint().width() <= detailButtonBox->width())
        return;
    // Rows too wide for the room beside the poster (a small screen) take
    // the whole width with the name; the poster moves down beside the
    // information.
    const QRect area = q->contentsRect();
    const QRect name = nameLabel->geometry();
    nameLabel->setGeometry(name.left(), name.top(), area.width(), name.height());
    for (OrvButtonBox *box : {mainButtonBox, detailButtonBox})
        box->setGeometry(buttonRowRect(box, area.left(), box->y(), area.width(), box->height()));
    const int top = scrollArea->y();
    const int height = qMin(posterRect.height(), qMax(0, area.bottom() + 1 - top));
    const int width = posterRect.height() > 0 ? posterRect.width() * height / posterRect.height() : 0;
    posterRect = QRect(area.right() - width + 1, top, width, height);
    scrollArea->setGeometry(area.left(), top, qMax(0, posterRect.left() - contentsSpacing - area.left()), scrollArea->height());
    q->update();
}

void OrvZuDetailsWindowPrivate::stackMainButtons(bool column)
{
    Q_Q(OrvZuDetailsWindow);
    const bool stacked = mainButtonBox->orientation() == Qt::Vertical;
    if (!column) {
        if (stacked) {
            mainButtonBox->setButtonMinimumWidth(styledButtonMinimumWidth);
            mainButtonBox->setOrientation(Qt::Horizontal);
        }
        return;
    }
    if (stacked)
        return;
    styledButtonMinimumWidth = mainButtonBox->buttonMinimumWidth();
    // Every button of the column as wide as the widest one.
    const QMargins margins = mainButtonBox->contentsMargins();
    const int widest = mainButtonBox->minimumSizeHintFor(Qt::Vertical).width() - margins.left() - margins.right();
    const QRect area = q->contentsRect();
    const int room = buttonRowRect(mainButtonBox, area.left(), 0, area.width(), 0).width();
    mainButtonBox->setButtonMinimumWidth(qMin(widest, room - margins.left() - margins.right()));
    mainButtonBox->setOrientation(Qt::Vertical);
}

void OrvZuDetailsWindowPrivate::scrollPositions(int steps)
{
    OrvGui::OrvScrollBar *bar = scrollArea->verticalScrollBar();
    if (!bar || steps == 0)
        return;
    // Content that tells its lines scrolls from line to line: none shows cut
    // at the top.
    if (const auto *lines = dynamic_cast<const OrvGui::OrvLineStops *>(scrollArea->widget()))
        scrollToStop(lines->lineStops(), steps);
    else
        bar->setValue(bar->value() + steps * qMax(1, bar->singleStep()));
}

void OrvZuDetailsWindowPrivate::scrollToStop(const QList<int> &stops, int steps)
{
    OrvGui::OrvScrollBar *bar = scrollArea->verticalScrollBar();
    if (!bar || steps == 0)
        return;
    const int value = bar->value();
    int target = steps > 0 ? bar->maximum() : 0;
    for (int stop : stops) {
        if (steps > 0 && stop > value && stop < target)
            target = stop;
        if (steps < 0 && stop < value && stop > target)
            target = stop;
    }
    bar->setValue(qBound(bar->minimum(), target, bar->maximum()));
}

void OrvZuDetailsWindowPrivate::onButtonPressed(int id, const QVariant &userData)
{
    Q_Q(OrvZuDetailsWindow);
    if (scrollModeButton >= 0 && id == scrollModeButton) {
        q->setMode(OrvZuDetailsWindow::ScrollMode);
        return;
    }
    if (id == OrvZuStandardButtons::BACK) {
        q->setMode(OrvZuDetailsWindow::ButtonsMode);
        return;
    }
    Q_EMIT q->buttonPressed(id);
    Q_EMIT q->buttonPressed(id, userData);
}

OrvZuDetailsWindow::OrvZuDetailsWindow(QWidget *parent) : OrvZuDetailsWindow(*new OrvZuDetailsWindowPrivate, parent)
{ }

OrvZuDetailsWindow::OrvZuDetailsWindow(OrvZuDetailsWindowPrivate &dd, QWidget *parent) : QWidget(parent), d_ptr(&dd)
{
    Q_D(OrvZuDetailsWindow);
    d->q_ptr = this;
    d->init();
}

OrvZuDetailsWindow::~OrvZuDetailsWindow()
{
    // The shared standard buttons outlive the boxes.
    Q_D(OrvZuDetailsWindow);
    d->mainButtonBox->clearButtons();
    d->detailButtonBox->clearButtons();
    d->scrollButtonBox->clearButtons();
}

QSize OrvZuDetailsWindow::minimumSizeHint() const
{
    Q_D(const OrvZuDetailsWindow);
    if (!d->mainButtonsStack)
        return sizeHint();
    const QMargins margins = contentsMargins();
    const int rows = qMax(d->mainButtonBox->minimumSizeHintFor(Qt::Vertical).width(),
                          d->detailButtonBox->sizeHintFor(Qt::Horizontal).width());
    return QSize(rows + margins.left() + margins.right(), -1);
}

QSize OrvZuDetailsWindow::sizeHint() const
{
    Q_D(const OrvZuDetailsWindow);
    const QMargins margins = contentsMargins();
    const int rows = qMax(d->mainButtonBox->minimumSizeHintFor(Qt::Horizontal).width(),
                          d->detailButtonBox->sizeHintFor(Qt::Horizontal).width());
    return QSize(rows + margins.left() + margins.right(), -1);
}

int OrvZuDetailsWindow::buttonRowsMinimumWidth() const
{
    Q_D(const OrvZuDetailsWindow);
    const QMargins margins = contentsMargins();
    const Qt::Orientation main = d->mainButtonsStack ? Qt::Vertical : Qt::Horizontal;
    const int rows = qMax(d->mainButtonBox->minimumSizeHintFor(main).width(),
                          d->detailButtonBox->minimumSizeHintFor(Qt::Horizontal).width());
    return rows + margins.left() + margins.right();
}

void OrvZuDetailsWindow::setBackgroundImageEnabled(bool enabled)
{
    s_backgroundImageEnabled = enabled;
}

bool OrvZuDetailsWindow::isBackgroundImageEnabled()
{
    return s_backgroundImageEnabled;
}

void OrvZuDetailsWindow::setImageUrl(const QString &url)
{
    Q_D(OrvZuDetailsWindow);
    d->posterUrl = url;
    update();
}

QString OrvZuDetailsWindow::imageUrl() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->posterUrl;
}

void OrvZuDetailsWindow::updateImageRect(const QString &url)
{
    Q_D(OrvZuDetailsWindow);
    if (url.isEmpty())
        return;
    if (url == d->backgroundUrl)
        update();
    else if (url == d->posterUrl)
        update(d->posterRect);
}

void OrvZuDetailsWindow::setBackgroundImageUrl(const QString &url)
{
    Q_D(OrvZuDetailsWindow);
    d->backgroundUrl = url;
    update();
}

void OrvZuDetailsWindow::setLockImageUrl(const QString &url)
{
    Q_D(OrvZuDetailsWindow);
    d->lockUrl = url;
    update();
}

void OrvZuDetailsWindow::setLocked(bool locked, const QString &accessLevelText)
{
    Q_D(OrvZuDetailsWindow);
    d->locked = locked;
    d->accessLevelText = accessLevelText;
    update();
}

bool OrvZuDetailsWindow::isLocked() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->locked;
}

void OrvZuDetailsWindow::setButtonForScrollMode(int id)
{
    Q_D(OrvZuDetailsWindow);
    d->scrollModeButton = id;
}

int OrvZuDetailsWindow::buttonForScrollMode() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->scrollModeButton;
}

void OrvZuDetailsWindow::setWidgetToScrollArea(QWidget *widget)
{
    Q_D(OrvZuDetailsWindow);
    // The widget keeps its own (styled) margins.
    d->scrollArea->setWidget(widget);
}

QModelIndex OrvZuDetailsWindow::contentIndex() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->contentIndex;
}

OrvZuDetailsWindow::Mode OrvZuDetailsWindow::mode() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->mode;
}

void OrvZuDetailsWindow::setMode(Mode mode)
{
    Q_D(OrvZuDetailsWindow);
    const bool changed = d->mode != mode;
    d->mode = mode;
    d->scrollButtonBox->setVisible(mode == ScrollMode);
    if (mode == ScrollMode) {
        d->scrollButtonBox->setFocus();
    } else {
        d->mainButtonBox->setFocus();
    }
    d->relayout();
    if (changed)
        Q_EMIT modeChanged(mode);
}

void OrvZuDetailsWindow::setCurrentButton(int id)
{
    Q_D(OrvZuDetailsWindow);
    if (d->mainButtonBox->setCurrentButton(id))
        d->mainButtonBox->setFocus();
}

OrvButtonBox *OrvZuDetailsWindow::mainButtonBox() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->mainButtonBox;
}

OrvButtonBox *OrvZuDetailsWindow::detailButtonBox() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->detailButtonBox;
}

OrvButtonBox *OrvZuDetailsWindow::scrollButtonBox() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->scrollButtonBox;
}

OrvGui::OrvSimpleScrollArea *OrvZuDetailsWindow::scrollArea() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->scrollArea;
}

OrvRenderLabel *OrvZuDetailsWindow::nameLabel() const
{
    Q_D(const OrvZuDetailsWindow);
    return d->nameLabel;
}

void OrvZuDetailsWindow::setContentIndex(const QModelIndex &index)
{
    Q_D(OrvZuDetailsWindow);
    d->contentIndex = index;
    d->nameLabel->setContentIndex(index);
    onContentIndexChanged(index);
    Q_EMIT contentIndexChanged(index);
}

void OrvZuDetailsWindow::open()
{
    Q_D(OrvZuDetailsWindow);
    setMode(ButtonsMode);
    show();
    raise();
    d->relayout();
    if (d->detailButtonBox->buttonCount() > 0)
        d->detailButtonBox->setCurrentIndex(0);
    d->mainButtonBox->setFocus();
    // Opened, the buttons ask their room of the window that places it.
    updateGeometry();
}

void OrvZuDetailsWindow::onContentIndexChanged(const QModelIndex &)
{ }

bool OrvZuDetailsWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Type(StyleAppliedEvent) || event->type() == QEvent::LanguageChange) {
        Q_D(OrvZuDetailsWindow);
        d->relayout();
    }
    // A button row's pictures arrived (or its captions changed): the window
    // that places this one hears of the rows' new least width.
    if (event->type() == QEvent::LayoutRequest) {
        Q_D(OrvZuDetailsWindow);
        const int rows = buttonRowsMinimumWidth();
        if (rows != d->announcedRowsWidth) {
            d->announcedRowsWidth = rows;
            updateGeometry();
        }
    }
    return QWidget::event(event);
}

void OrvZuDetailsWindow::keyPressEvent(QKeyEvent *event)
{
    Q_D(OrvZuDetailsWindow);
    const int key = event->key();
    if (d->mode == ScrollMode) {
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            d->scrollPositions(key == Qt::Key_Up ? -1 : 1);
            return;
        }
        if (key == Qt::Key_Home || key == Orv::Key_Back) {
            setMode(ButtonsMode);
            return;
        }
    } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
        OrvButtonBox *target = key == Qt::Key_Down ? d->detailButtonBox : d->mainButtonBox;
        if (!target->isEmpty() && !target->hasFocus()) {
            target->setFocus();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void OrvZuDetailsWindow::focusInEvent(QFocusEvent *event)
{
    Q_D(OrvZuDetailsWindow);
    QWidget::focusInEvent(event);
    OrvButtonBox *target = d->mode == ScrollMode         ? d->scrollButtonBox
                           : d->mainButtonBox->isEmpty() ? d->detailButtonBox
                                                         : d->mainButtonBox;
    if (!target->isEmpty())
        target->setFocus();
}

void OrvZuDetailsWindow::paintEvent(QPaintEvent *)
{
    Q_D(OrvZuDetailsWindow);
    QPainter painter(this);
    if (s_backgroundImageEnabled && !d->backgroundUrl.isEmpty()) {
        const QImage background = d->image(d->backgroundUrl);
        if (!background.isNull())
            painter.drawImage(rect(), background);
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (d->posterRect.isEmpty())
        return;
    const QImage poster = d->image(d->posterUrl);
    d->posterDrawn = !poster.isNull();
    d->posterShownRect = QRect();
    if (d->posterDrawn) {
        const QImage fitted = poster.scaled(d->posterRect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        d->posterShownRect = QRect(
            QPoint(d->posterRect.left() + (d->posterRect.width() - fitted.width()) / 2, d->posterRect.top()), fitted.size());
        painter.drawImage(d->posterShownRect.topLeft(), fitted);
    } else if (!d->posterRect.isEmpty()) {
        // No picture (yet): the covers' placeholder, its picture unscaled
        // in the middle of a dark fade, as the lists show a missing cover.
        QLinearGradient fade(d->posterRect.topLeft(), d->posterRect.bottomLeft());
        fade.setColorAt(0, palette().color(QPalette::Dark));
        fade.setColorAt(1, palette().color(QPalette::Base));
        painter.fillRect(d->posterRect, fade);
        const QPixmap placeholder(QStringLiteral(":/style/pix/placeholder.png"));
        if (!d->locked && !placeholder.isNull() && placeholder.width() <= d->posterRect.width()
            && placeholder.height() <= d->posterRect.height())
            painter.drawPixmap(d->posterRect.center() - QPoint(placeholder.width() / 2, placeholder.height() / 2), placeholder);
    }
    if (d->locked) {
        // The lock over the picture where one is drawn; the access level
        // at the place's bottom, under a picture that leaves room for it.
        const QRect picture = d->posterDrawn ? d->posterShownRect : d->posterRect;
        const QPixmap lock(d->lockUrl);
        if (!lock.isNull())
            painter.drawPixmap(picture.center() - QPoint(lock.width() / 2, lock.height() / 2), lock);
        QRect level = d->posterRect.adjusted(8, 8, -8, -8);
        if (d->posterDrawn && d->posterRect.bottom() - picture.bottom() >= fontMetrics().height() + 8)
            level.setTop(picture.bottom() + 1);
        else
            level.setTop(picture.top() + 8);
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(level,
                         Qt::AlignHCenter | (level.top() > picture.bottom() ? Qt::AlignTop : Qt::AlignBottom) | Qt::TextWordWrap,
                         d->accessLevelText);
    }
}

void OrvZuDetailsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Q_D(OrvZuDetailsWindow);
    d->relayout();
}

#include "moc_orvzudetailswindow.cpp"
