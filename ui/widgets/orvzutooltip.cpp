#include "widgets/orvzutooltip.h"

#include "infrastructure/helpers/orvwidgethelpers.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {
const int s_defaultAutoHideMs = 5000;
const int s_itemSpacing = 24;
const int s_pictureSpacing = 8;
const int s_margin = 12;

// What the item says beside its picture.
QString itemCaption(OrvZuToolTipItem::Type type, const QString &text, const QString &secondText)
{
    return type == OrvZuToolTipItem::Text ? text : type == OrvZuToolTipItem::PictureWithText ? secondText : QString();
}
} // namespace

OrvZuToolTip::OrvZuToolTip(QWidget *parent, int slideType)
    : QWidget(parent)
    , m_slideType(slideType)
    , m_rowTimer(new QTimer(this))
    , m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("OrvZuToolTip"));
    setAutoFillBackground(true);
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
    int rows = 0;
    for (int r = 0; r < m_shownRows && r < m_rows.size(); ++r)
        rows += int(lines(m_rows.at(r), contentsWidth()).size());
    rows = qMax(1, rows);
    const QMargins insets = contentsMargins();
    return QSize(parentWidget() ? parentWidget()->width() : 640,
                 rows * rowHeight() + 2 * s_margin + insets.top() + insets.bottom());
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
    const QRect contents = contentsRect();
    const int right = contents.right() - s_margin;
    int y = contents.top() + s_margin;
    for (int r = 0; r < m_shownRows && r < m_rows.size(); ++r) {
        for (const QList<const Item *> &line : lines(m_rows.at(r), contentsWidth())) {
            int x = contents.left() + s_margin;
            for (const Item *item : line) {
                Placed one{item, QRect(), QRect(), QString()};
                if (!item->picture.isNull()) {
                    one.picture = QRect(QPoint(x, y + (rowHeight() - item->picture.height()) / 2), item->picture.size());
                    x += item->picture.width() + s_pictureSpacing;
                }
                const QString caption = itemCaption(item->type, item->text, item->secondText);
                if (!caption.isEmpty()) {
                    // Only a hint wider than the whole strip is cut, with "…".
                    one.shownCaption = elidedToWidth(metrics, caption, Qt::ElideRight, right + 1 - x);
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

int OrvZuToolTip::itemWidth(const Item &item) const
{
    const int picture = item.picture.isNull() ? 0 : item.picture.width() + s_pictureSpacing;
    return picture + fontMetrics().horizontalAdvance(itemCaption(item.type, item.text, item.secondText));
}

QList<QList<const OrvZuToolTip::Item *>> OrvZuToolTip::lines(const QList<Item> &row, int width) const
{
    QList<QList<const Item *>> result;
    int x = 0;
    for (const Item &item : row) {
        const int needed = itemWidth(item);
        if (result.isEmpty() || (!result.last().isEmpty() && x + needed > width)) {
            result.append(QList<const Item *>());
            x = 0;
        }
        result.last().append(&item);
        x += needed + s_itemSpacing;
    }
    return result;
}

int OrvZuToolTip::contentsWidth() const
{
    const QMargins insets = contentsMargins();
    const int band = parentWidget() ? parentWidget()->width() : width();
    return qMax(0, band - insets.left() - insets.right() - 2 * s_margin);
}

void OrvZuToolTip::place()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    // The band runs across the bottom of the screen; its hints keep inside
    // the screen's safe area.
    const QRect safe = safeContentsRect(parent);
    if (!safe.isEmpty())
        setContentsMargins(qMax(0, safe.left() - s_margin), 0, qMax(0, parent->width() - 1 - safe.right() - s_margin),
                           qMax(0, parent->height() - 1 - safe.bottom() - s_margin));
    const QSize size = sizeHint();
    setGeometry(0, parent->height() - size.height(), parent->width(), size.height());
}

#include "moc_orvzutooltip.cpp"
