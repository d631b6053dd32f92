#include "widgets/orvzutooltip.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {
const int s_defaultAutoHideMs = 5000;
const int s_itemSpacing = 24;
const int s_pictureSpacing = 8;
// The padding of an unstyled strip.
const int s_defaultMargin = 12;
} // namespace

OrvZuToolTip::OrvZuToolTip(QWidget *parent, int slideType)
    : QWidget(parent), m_slideType(slideType), m_rowTimer(new QTimer(this)), m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("OrvZuToolTip"));
    setAutoFillBackground(true);
    setContentsMargins(s_defaultMargin, s_defaultMargin, s_defaultMargin, s_defaultMargin);
    m_rowTimer->setInterval(0);
    m_hideTimer->setSingleShot(true);
    m_hideTimer->setInterval(s_defaultAutoHideMs);
    connect(m_rowTimer, &QTimer::timeout, this, [this] {
        if (m_shownRows < m_rows.size())
            ++m_shownRows;
        if (m_shownRows >= m_rows.size())
            m_rowTimer->stop();
        place();
        update();
    });
    connect(m_hideTimer, &QTimer::timeout, this, &OrvZuToolTip::orvHide);
    hide();
}

OrvZuToolTip::~OrvZuToolTip() = default;

int OrvZuToolTip::slideType() const
{
    return m_slideType;
}

int OrvZuToolTip::showRowDelay() const
{
    return m_rowTimer->interval();
}

void OrvZuToolTip::setShowRowDelay(int ms)
{
    m_rowTimer->setInterval(qMax(0, ms));
}

void OrvZuToolTip::setAutoHideEnabled(bool enabled)
{
    m_autoHide = enabled;
    if (!enabled)
        m_hideTimer->stop();
}

bool OrvZuToolTip::isAutoHideEnabled() const
{
    return m_autoHide;
}

void OrvZuToolTip::setAutoHideDelay(int ms)
{
    m_hideTimer->setInterval(ms);
}

void OrvZuToolTip::setImageSize(const QSize &size)
{
    m_imageSize = size;
    for (QList<Item> &row : m_rows) {
        for (Item &item : row) {
            if (item.type == OrvZuToolTipItem::Picture || item.type == OrvZuToolTipItem::PictureWithText)
                item.picture = QPixmap(item.text).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
    }
    place();
}

QSize OrvZuToolTip::imageSize() const
{
    return m_imageSize;
}

void OrvZuToolTip::addToolTipItem(OrvZuToolTipItem::Type type, const QString &text, const QString &secondText)
{
    if (m_rows.isEmpty())
        m_rows.append(QList<Item>());
    if (type == OrvZuToolTipItem::Empty) {
        ++m_pendingBreaks;
        return;
    }
    for (; m_pendingBreaks > 0; --m_pendingBreaks)
        m_rows.append(QList<Item>());
    Item item{type, text, secondText, QPixmap()};
    if (type == OrvZuToolTipItem::Picture || type == OrvZuToolTipItem::PictureWithText) {
        const QPixmap picture(text);
        if (!picture.isNull())
            item.picture = picture.scaled(m_imageSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    m_rows.last().append(item);
    place();
    update();
}

void OrvZuToolTip::clear()
{
    m_rows.clear();
    m_pendingBreaks = 0;
    m_shownRows = 0;
    update();
}

bool OrvZuToolTip::isActive() const
{
    for (const QList<Item> &row : m_rows) {
        if (!row.isEmpty())
            return true;
    }
    return false;
}

int OrvZuToolTip::rowCount() const
{
    return int(m_rows.size());
}

int OrvZuToolTip::shownRowCount() const
{
    return isVisible() ? m_shownRows : 0;
}

QStringList OrvZuToolTip::rowTexts(int row) const
{
    QStringList texts;
    if (row < 0 || row >= m_rows.size())
        return texts;
    for (const Item &item : m_rows.at(row)) {
        texts << item.text;
        if (!item.secondText.isEmpty())
            texts << item.secondText;
    }
    return texts;
}

QSize OrvZuToolTip::sizeHint() const
{
    const int rows = qMax(1, shownLineCount());
    const QMargins around = insets();
    return QSize(parentWidget() ? parentWidget()->width() : 640, rows * rowHeight() + around.top() + around.bottom());
}

QMargins OrvZuToolTip::insets() const
{
    // The style's margins may come after the strip was placed: the safe
    // area is taken here, when it is measured and drawn, not stored.
    QMargins around = contentsMargins();
    const QWidget *parent = parentWidget();
    const QRect safe = parent ? safeContentsRect(parent) : QRect();
    if (safe.isEmpty())
        return around;
    around.setLeft(qMax(around.left(), safe.left()));
    around.setRight(qMax(around.right(), parent->width() - 1 - safe.right()));
    if (atTop())
        around.setTop(qMax(around.top(), safe.top()));
    else
        around.setBottom(qMax(around.bottom(), parent->height() - 1 - safe.bottom()));
    return around;
}

void OrvZuToolTip::setEdge(Qt::Edge edge)
{
    m_edge = edge == Qt::TopEdge ? Qt::TopEdge : Qt::BottomEdge;
    if (!isHidden()) {
        place();
        update();
    }
}

Qt::Edge OrvZuToolTip::edge() const
{
    return m_edge;
}

bool OrvZuToolTip::atTop() const
{
    return m_edge == Qt::TopEdge;
}

QRect OrvZuToolTip::textRect() const
{
    return rect().marginsRemoved(insets());
}

int OrvZuToolTip::lineWidth() const
{
    // The strip takes its parent's width when it is placed.
    const QMargins around = insets();
    const int width = parentWidget() ? parentWidget()->width() : this->width();
    return qMax(1, width - around.left() - around.right());
}

QString OrvZuToolTip::caption(const Item &item)
{
    switch (item.type) {
    case OrvZuToolTipItem::Text: return item.text;
    case OrvZuToolTipItem::PictureWithText: return item.secondText;
    default: return QString();
    }
}

int OrvZuToolTip::itemWidth(const Item &item) const
{
    int width = item.picture.isNull() ? 0 : item.picture.width() + s_pictureSpacing;
    return width + fontMetrics().horizontalAdvance(caption(item));
}

QList<QList<int>> OrvZuToolTip::lines(int row) const
{
    QList<QList<int>> result;
    if (row < 0 || row >= m_rows.size())
        return result;
    const int width = lineWidth();
    int x = 0;
    result.append(QList<int>());
    const QList<Item> &items = m_rows.at(row);
    for (int i = 0; i < items.size(); ++i) {
        const int item = itemWidth(items.at(i));
        if (!result.last().isEmpty() && x + item > width) {
            result.append(QList<int>());
            x = 0;
        }
        result.last().append(i);
        x += item + s_itemSpacing;
    }
    return result;
}

int OrvZuToolTip::shownLineCount() const
{
    int count = 0;
    for (int r = 0; r < m_shownRows && r < m_rows.size(); ++r)
        count += int(lines(r).size());
    return count;
}

void OrvZuToolTip::orvShow()
{
    if (!isActive())
        return;
    m_shownRows = m_rowTimer->interval() == 0 ? int(m_rows.size()) : 1;
    place();
    show();
    raise();
    if (m_shownRows < m_rows.size())
        m_rowTimer->start();
    if (m_autoHide)
        m_hideTimer->start();
    update();
}

void OrvZuToolTip::orvHide()
{
    m_rowTimer->stop();
    m_hideTimer->stop();
    if (isHidden())
        return;
    hide();
    Q_EMIT hidden();
}

bool OrvZuToolTip::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A style applied while it is shown changes its lines' height.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) && !isHidden())
        place();
    return handled;
}

void OrvZuToolTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const Placed &placed : placedItems()) {
        if (!placed.picture.isEmpty())
            painter.drawPixmap(placed.picture.topLeft(), placed.item->picture);
        if (!placed.shownCaption.isEmpty())
            painter.drawText(placed.caption, Qt::AlignVCenter, placed.shownCaption);
    }
}

QList<OrvZuToolTip::Placed> OrvZuToolTip::placedItems() const
{
    QList<Placed> placed;
    const QFontMetrics metrics = fontMetrics();
    const QRect contents = textRect();
    int y = contents.top();
    for (int r = 0; r < m_shownRows && r < m_rows.size(); ++r) {
        const QList<Item> &items = m_rows.at(r);
        for (const QList<int> &line : lines(r)) {
            int x = contents.left();
            for (int i : line) {
                const Item &item = items.at(i);
                Placed one{&item, QRect(), QRect(), QString()};
                if (!item.picture.isNull()) {
                    one.picture = QRect(QPoint(x, y + (rowHeight() - item.picture.height()) / 2), item.picture.size());
                    x += item.picture.width() + s_pictureSpacing;
                }
                // A single item wider than the line ends in an ellipsis.
                one.shownCaption = elidedToWidth(metrics, caption(item), Qt::ElideRight, qMax(0, contents.right() + 1 - x));
                if (!one.shownCaption.isEmpty()) {
                    one.caption = QRect(x, y, metrics.horizontalAdvance(one.shownCaption) + 1, rowHeight());
                    x += metrics.horizontalAdvance(one.shownCaption);
                }
                placed.append(one);
                x += s_itemSpacing;
            }
            y += rowHeight();
        }
    }
    return placed;
}

QList<QRect> OrvZuToolTip::shownItemRects() const
{
    QList<QRect> rects;
    if (!isVisible())
        return rects;
    for (const Placed &placed : placedItems())
        rects.append(placed.picture | placed.caption);
    return rects;
}

int OrvZuToolTip::rowHeight() const
{
    return qMax(fontMetrics().height(), m_imageSize.height()) + 8;
}

void OrvZuToolTip::place()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    // The band runs across the screen's bottom or top.
    const QSize size = sizeHint();
    setGeometry(0, atTop() ? 0 : parent->height() - size.height(), parent->width(), size.height());
}

#include "moc_orvzutooltip.cpp"
