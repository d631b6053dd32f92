#include "tvscreens/widgets/orvzustatusline.h"

#include "catalogue/widgetfactory.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvabstractitemview.h"
#include "toolkit/orvpixmapdecorator.h"
#include "widgets/orvzuclockwidget.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QLabel>

class OrvZuStatusLinePrivate
{
    Q_DECLARE_PUBLIC(OrvZuStatusLine)
public:
    explicit OrvZuStatusLinePrivate(OrvZuStatusLine *line) : q_ptr(line) { }

    void relayout();

    OrvZuStatusLine *q_ptr;
    OrvZuClockWidget *clock = nullptr;
    QString userName;
    QLabel *temperature = nullptr;
    bool userVisible = true;
    bool userAvatarEnabled = true;
    QLine separator;
    OrvPixmapDecorator logo;
    OrvPixmapDecorator avatar;
    QRect userNameRect = QRect(0, 0, 0, 0);
    int lineWidth = 0;
    int lineOffset = 0;
    // Until the style sets it.
    int contentsSpacing = 12;
    Qt::Alignment userHAlignment = Qt::AlignHCenter;
    QPalette::ColorRole userNameColorRole = QPalette::WindowText;
};

namespace {

// The width of the longest run of spaces in the clock's format (its gap
// between the date and the time), outside quoted text.
int clockSpaceWidth(const OrvZuClockWidget *clock)
{
    const QString format = clock->dateTimeFormat();
    int longest = 0;
    int run = 0;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        run = !quoted && c == QLatin1Char(' ') ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    return longest ? clock->fontMetrics().horizontalAdvance(QString(longest, QLatin1Char(' '))) : 0;
}

} // namespace

void OrvZuStatusLinePrivate::relayout()
{
    Q_Q(OrvZuStatusLine);
    const QRect r = q->contentsRect();
    const QFontMetrics fm = q->fontMetrics();
    const QSize logoSize = logo.pixmap.size();
    const QSize avatarSize = avatar.pixmap.size();
    const int s = contentsSpacing;
    const int o = lineOffset;

    logo.position = QPoint(r.left(), r.top() + (r.height() - logoSize.height()) / 2);

    clock->resize(clock->sizeHint());
    alignWidget(clock, Qt::AlignRight | Qt::AlignVCenter);

    const int lineX = logo.position.x() + logoSize.width() + o;
    separator = QLine(lineX, r.top(), lineX, r.bottom());

    // Its width is the style's; its reading ends as far before the clock's
    // date as the date is from the time, never closer than the spacing.
    const int temperatureHeight = fm.height();
    const int temperatureWidth = temperature->width();
    const int clockGap = qMax(s - 1, clockSpaceWidth(clock));
    temperature->setGeometry(clock->x() - clockGap - temperatureWidth, r.top() + (r.height() - temperatureHeight) / 2,
                             temperatureWidth, temperatureHeight);

    // The user block: avatar and name between the logo's and the
    // temperature's sides.
    const QSize nameSize = fm.size(0, userName);
    // The temperature's field is as wide as the widest reading; the name may
    // use what a shorter one leaves, up to a spacing before its text.
    const int temperatureText = temperature->text().isEmpty()
        ? 0
        : temperature->fontMetrics().horizontalAdvance(temperature->text()) + s;
    const int right = r.right() - temperature->x() - qMax(0, temperatureWidth - temperatureText);
    const int left = logoSize.width() + 2 * o;
    const int avatarWidth = avatarSize.width() + s;
    int space = 0;
    if (userHAlignment & Qt::AlignHCenter)
        space = r.width() - 2 * qMax(left, right);
    else if (userHAlignment & Qt::AlignLeft)
        space = r.width() - (left + right);
    if (userAvatarEnabled)
        space -= avatarWidth;
    const int nameWidth = qMax(0, qMin(nameSize.width(), space));
    const int block = nameWidth + (userAvatarEnabled ? avatarWidth : 0);
    int blockX = 0;
    if (userHAlignment & Qt::AlignHCenter)
        blockX = r.left() + (r.width() - block) / 2;
    else if (userHAlignment & Qt::AlignLeft)
        blockX = lineX + o;
    avatar.position = QPoint(blockX, r.top() + (r.height() - avatarSize.height()) / 2);
    const int nameX = userAvatarEnabled ? blockX + avatarWidth : blockX;
    userNameRect = QRect(nameX, r.top() + (r.height() - nameSize.height()) / 2, nameWidth, nameSize.height());
}

OrvZuStatusLine::OrvZuStatusLine(QWidget *parent)
    : Zu::StatusLineView(parent), d_ptr(std::make_unique<OrvZuStatusLinePrivate>(this))
{
    Q_D(OrvZuStatusLine);
    d->clock = createClockLabel(this);
    d->clock->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->temperature = new QLabel(this);
    d->temperature->setObjectName(QStringLiteral("OrvZuStatusLine_Temperature"));
    // The text comes from the weather service.
    d->temperature->setTextFormat(Qt::PlainText);
    d->temperature->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d->temperature->setForegroundRole(QPalette::WindowText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
}

OrvZuStatusLine::~OrvZuStatusLine() = default;

void OrvZuStatusLine::setUserName(const QString &name)
{
    Q_D(OrvZuStatusLine);
    const QRect old = d->userNameRect;
    d->userName = name;
    d->relayout();
    update(old | d->userNameRect);
}

QString OrvZuStatusLine::userName() const
{
    return d_func()->userName;
}

void OrvZuStatusLine::setUserAvatar(const QPixmap &avatar)
{
    d_func()->avatar.pixmap = avatar;
}

void OrvZuStatusLine::setUserVisible(bool visible)
{
    Q_D(OrvZuStatusLine);
    d->userVisible = visible;
    update(d->avatar.rect() | d->userNameRect);
}

bool OrvZuStatusLine::isUserVisible() const
{
    return d_func()->userVisible;
}

void OrvZuStatusLine::setDateTimeFormat(const QString &format)
{
    d_func()->clock->setDateTimeFormat(format);
}

void OrvZuStatusLine::setLogotype(const QPixmap &logo)
{
    Q_D(OrvZuStatusLine);
    const QSize old = d->logo.pixmap.size();
    d->logo.pixmap = logo;
    // The line and the user block lie beside the logo: a logo of another
    // size would be drawn where the last one was placed.
    if (logo.size() != old)
        d->relayout();
    update();
}

void OrvZuStatusLine::setTemperature(const QString &text)
{
    Q_D(OrvZuStatusLine);
    d->temperature->setText(text);
    // The name's room follows the reading's width.
    const QRect old = d->userNameRect;
    d->relayout();
    update(old | d->userNameRect);
}

int OrvZuStatusLine::contentsSpacing() const
{
    return d_func()->contentsSpacing;
}

void OrvZuStatusLine::setContentsSpacing(int spacing)
{
    d_func()->contentsSpacing = spacing;
}

int OrvZuStatusLine::lineWidth() const
{
    return d_func()->lineWidth;
}

void OrvZuStatusLine::setLineWidth(int width)
{
    d_func()->lineWidth = width;
}

int OrvZuStatusLine::lineOffset() const
{
    return d_func()->lineOffset;
}

void OrvZuStatusLine::setLineOffset(int offset)
{
    d_func()->lineOffset = offset;
}

bool OrvZuStatusLine::userAvatarEnabled() const
{
    return d_func()->userAvatarEnabled;
}

void OrvZuStatusLine::setUserAvatarEnabled(bool enabled)
{
    d_func()->userAvatarEnabled = enabled;
}

Qt::Alignment OrvZuStatusLine::userHAlignment() const
{
    return d_func()->userHAlignment;
}

void OrvZuStatusLine::setUserHAlignment(QFlags<Qt::AlignmentFlag> alignment)
{
    d_func()->userHAlignment = alignment;
}

QPalette::ColorRole OrvZuStatusLine::userNameColorRole() const
{
    return d_func()->userNameColorRole;
}

void OrvZuStatusLine::setUserNameColorRole(QPalette::ColorRole role)
{
    d_func()->userNameColorRole = role;
}

QRect OrvZuStatusLine::userNameRect() const
{
    return d_func()->userNameRect;
}

QRect OrvZuStatusLine::avatarRect() const
{
    return d_func()->avatar.rect();
}

QRect OrvZuStatusLine::logoRect() const
{
    return d_func()->logo.rect();
}

QLine OrvZuStatusLine::separatorLine() const
{
    return d_func()->separator;
}

QString OrvZuStatusLine::displayedUserName() const
{
    Q_D(const OrvZuStatusLine);
    return elidedToWidth(fontMetrics(), d->userName, Qt::ElideRight, d->userNameRect.width());
}

OrvZuClockWidget *OrvZuStatusLine::clock() const
{
    return d_func()->clock;
}

QLabel *OrvZuStatusLine::temperatureLabel() const
{
    return d_func()->temperature;
}

QSize OrvZuStatusLine::sizeHint() const
{
    if (const QWidget *parent = parentWidget())
        return QSize(parent->contentsRect().width(), height());
    return Zu::StatusLineView::sizeHint();
}

bool OrvZuStatusLine::event(QEvent *event)
{
    // The clock's text needs another width (a new day, another language):
    // the temperature and the name make room for it.
    if (event->type() == QEvent::LayoutRequest && d_func()->clock->size() != d_func()->clock->sizeHint())
        d_func()->relayout();
    return Zu::StatusLineView::event(event);
}

void OrvZuStatusLine::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvAbstractItemView::StylesAppliedEvent)
        d_func()->relayout();
    Zu::StatusLineView::customEvent(event);
}

void OrvZuStatusLine::paintEvent(QPaintEvent *)
{
    Q_D(OrvZuStatusLine);
    QPainter painter(this);
    if (d->userVisible) {
        if (d->userAvatarEnabled && d->avatar.visible)
            d->avatar.paint(&painter);
        painter.setFont(font());
        painter.setPen(palette().color(d->userNameColorRole));
        painter.drawText(d->userNameRect, Qt::TextSingleLine | Qt::TextDontClip | Qt::TextIncludeTrailingSpaces,
                         displayedUserName());
    }
    d->logo.paint(&painter);
    if (d->lineWidth > 0) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), d->lineWidth, Qt::SolidLine));
        painter.drawLine(d->separator);
    }
}

void OrvZuStatusLine::resizeEvent(QResizeEvent *event)
{
    d_func()->relayout();
    Zu::StatusLineView::resizeEvent(event);
}

#include "moc_orvzustatusline.cpp"
