#include "toolkit/orvtextrenderitem.h"

#include "core/orvtime.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QCache>
#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QModelIndex>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

#include <cmath>

namespace {

// A list repaints the same cells on every step, and drawText lays out and
// shapes a line on each call. The pixels a line leaves in its box are kept
// instead, keyed by everything drawText reads, and blended back.
struct TextSpriteKey
{
    QString text;
    QFont font;
    QRgb color;
    QSize size;
    int flags;
    int hints;
    int dpiX;
    int dpiY;
    Qt::LayoutDirection direction;

    bool operator==(const TextSpriteKey &other) const
    {
        return color == other.color && size == other.size && flags == other.flags && hints == other.hints
               && dpiX == other.dpiX && dpiY == other.dpiY && direction == other.direction && text == other.text && font == other.font;
    }
};

size_t qHash(const TextSpriteKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.color, key.size.width(), key.size.height(), key.flags, key.dpiY);
}

struct TextSprite
{
    QImage image;  // the inked pixels only; null for a blank line
    QPoint offset; // of the image from the box's top left
    QRect painted; // drawText's bounding rectangle, from the box's top left
};

// Bytes of sprites kept: a few screens of list cells.
constexpr qsizetype TextSpriteBudget = 4 * 1024 * 1024;
// Bigger boxes (pages of text) are drawn directly.
constexpr qint64 TextSpriteMaxArea = 1280 * 160;

QCache<TextSpriteKey, TextSprite> &textSprites()
{
    // Never destroyed: its fonts must not outlive the font database.
    static auto *sprites = new QCache<TextSpriteKey, TextSprite>(TextSpriteBudget);
    return *sprites;
}

bool isWholeNumber(qreal value)
{
    return value == std::floor(value);
}

// Whether a sprite reproduces drawText on this painter: the raster engine
// blending over at whole-pixel offsets with a plain pen.
bool canUseTextSprite(const QPainter *painter, const QRect &box, int flags)
{
    const QPaintDevice *device = painter->device();
    const QPaintEngine *engine = painter->paintEngine();
    const QPen &pen = painter->pen();
    const QTransform &transform = painter->deviceTransform();
    return device && engine && engine->type() == QPaintEngine::Raster && device->devicePixelRatio() == 1.0
           && painter->compositionMode() == QPainter::CompositionMode_SourceOver && pen.style() != Qt::NoPen
           && pen.brush().style() == Qt::SolidPattern && !(flags & (Qt::TextDontClip | Qt::TextDontPrint))
           && box.isValid() && qint64(box.width()) * box.height() <= TextSpriteMaxArea
           && transform.type() <= QTransform::TxTranslate && isWholeNumber(transform.dx())
           && isWholeNumber(transform.dy());
}

// The line drawn into a transparent canvas with a margin for glyphs that
// reach out of their box, clipped to the box where drawText would clip.
TextSprite makeTextSprite(const QPainter *painter, const TextSpriteKey &key)
{
    const int margin = qMax(QFontMetrics(painter->font(), painter->device()).height(), 4);
    const QRect box(QPoint(margin, margin), key.size);
    QImage canvas(key.size.width() + 2 * margin, key.size.height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    canvas.setDotsPerMeterX(qRound(key.dpiX / 0.0254));
    canvas.setDotsPerMeterY(qRound(key.dpiY / 0.0254));
    canvas.fill(Qt::transparent);
    QRectF bounds;
    {
        QPainter sprite(&canvas);
        sprite.setRenderHints(painter->renderHints());
        sprite.setLayoutDirection(painter->layoutDirection());
        sprite.setFont(painter->font());
        sprite.setPen(painter->pen());
        sprite.drawText(QRectF(box), key.flags, key.text, &bounds);
    }
    QRect ink = QRect(QPoint(0, 0), canvas.size());
    if (!QRectF(box).contains(bounds))
        ink = box;
    // Shrink to the inked pixels.
    int left = ink.right() + 1;
    int right = ink.left() - 1;
    int top = ink.bottom() + 1;
    int bottom = ink.top() - 1;
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = ink.left(); x <= ink.right(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    TextSprite made;
    made.painted = bounds.toAlignedRect().translated(-margin, -margin);
    if (left <= right) {
        const QRect inked(QPoint(left, top), QPoint(right, bottom));
        made.image = canvas.copy(inked);
        made.offset = inked.topLeft() - box.topLeft();
    }
    return made;
}

// Draws as painter->drawText(box, flags, text, painted) does.
void drawTextLine(QPainter *painter, const QRect &box, int flags, const QString &text, QRect *painted)
{
    if (!canUseTextSprite(painter, box, flags)) {
        painter->drawText(box, flags, text, painted);
        return;
    }
    const TextSpriteKey key{text,
                            painter->font(),
                            painter->pen().color().rgba(),
                            box.size(),
                            flags,
                            int(painter->renderHints()),
                            painter->device()->logicalDpiX(),
                            painter->device()->logicalDpiY(),
                            painter->layoutDirection()};
    QCache<TextSpriteKey, TextSprite> &sprites = textSprites();
    TextSprite sprite;
    if (const TextSprite *kept = sprites.object(key)) {
        sprite = *kept;
    } else {
        sprite = makeTextSprite(painter, key);
        sprites.insert(key, new TextSprite(sprite), qMax<qsizetype>(sprite.image.sizeInBytes(), 1) + text.size() * 2);
    }
    if (!sprite.image.isNull())
        painter->drawImage(box.topLeft() + sprite.offset, sprite.image);
    if (painted)
        *painted = sprite.painted.translated(box.topLeft());
}

} // namespace

OrvTextRenderItem::OrvTextRenderItem() : OrvRenderItem(0)
{
    init();
}

OrvTextRenderItem::OrvTextRenderItem(int dataRole, const QRect &rect) : OrvRenderItem(dataRole, rect)
{
    init();
}

OrvTextRenderItem::OrvTextRenderItem(int dataRole, const QRect &rect, int textFlags, QPalette::ColorRole colorRole)
    : OrvRenderItem(dataRole, rect)
{
    init();
    m_textFlags = textFlags;
    m_colorRole = colorRole;
}

OrvTextRenderItem::OrvTextRenderItem(int dataRole, const QPoint &topLeft, int width, int textFlags, QPalette::ColorRole colorRole)
    : OrvRenderItem(dataRole, QRect(topLeft, QSize(width, 0)))
{
    init();
    m_textFlags = textFlags;
    m_colorRole = colorRole;
    m_lineCount = 1;
}

OrvTextRenderItem::OrvTextRenderItem(int dataRole, int textFlags, QPalette::ColorRole colorRole) : OrvRenderItem(dataRole)
{
    init();
    m_textFlags = textFlags;
    m_colorRole = colorRole;
}

OrvTextRenderItem::~OrvTextRenderItem() = default;

OrvTextRenderItem *OrvTextRenderItem::createSinglelineItem(int dataRole, int textFlags, QPalette::ColorRole colorRole)
{
    auto *item = new OrvTextRenderItem(dataRole, textFlags, colorRole);
    item->setLineCount(1);
    return item;
}

void OrvTextRenderItem::init()
{
    m_fontSize = 0;
    m_fontWeight = 0;
    m_relativeDates = false;
    setTextElidingEnabled(false);
    setBalancedLines(false);
    m_uppercase = false;
    m_longTextAlignment = {};
    m_enablingRole = -1;
    m_enablingValue = QVariant();
    m_convert = nullptr;
    m_predicate = nullptr;
    m_highlightColorRole = QPalette::HighlightedText;
    m_separator = QStringLiteral(", ");
    m_dateTimeFormat = QStringLiteral("hh:mm");
}

void OrvTextRenderItem::setTextElidingEnabled(bool enabled)
{
    m_eliding = enabled;
    m_staticText.setElided(enabled);
}

void OrvTextRenderItem::setEnablingRole(int role)
{
    m_enablingRole = role;
    m_enablingValue = QVariant();
}

void OrvTextRenderItem::setEnablingValue(int role, const QVariant &value)
{
    m_enablingRole = role;
    m_enablingValue = value;
}

bool OrvTextRenderItem::isEnabledForIndex(const QModelIndex &index, const OrvRenderOption &option) const
{
    if (m_predicate && !m_predicate(option, index))
        return false;
    if (m_enablingRole < 0)
        return true;
    const QVariant data = index.data(m_enablingRole);
    if (m_enablingValue.isValid())
        return data.isValid() && data == m_enablingValue;
    return data.isValid();
}

QString OrvTextRenderItem::displayText(const QVariant &value, const OrvRenderOption &option) const
{
    if (!value.isValid())
        return QString();
    if (m_convert)
        return m_convert(value);
    return standardDisplayText(value, option);
}

QString OrvTextRenderItem::standardDisplayText(const QVariant &value, const OrvRenderOption &option) const
{
    switch (value.typeId()) {
    case QMetaType::QTime: return option.locale.toString(value.toTime(), m_dateTimeFormat);
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        if (m_relativeDates && dateTime.date() == orv_currentDate())
            return QCoreApplication::translate("QObject", "TODAY");
        return option.locale.toString(dateTime, m_dateTimeFormat);
    }
    case QMetaType::QDate: return option.locale.toString(value.toDate(), m_dateTimeFormat);
    default: return value.toString();
    }
}

QString OrvTextRenderItem::itemText(const QModelIndex &index, const OrvRenderOption &option) const
{
    QString text = displayText(index.data(dataRole()), option);
    if (!m_pattern.isEmpty()) {
        if (text.isEmpty())
            return QString();
        text = m_pattern.arg(text, 0, QLatin1Char(' '));
        for (int role : m_additionalRoles)
            text = text.arg(displayText(index.data(role), option), 0, QLatin1Char(' '));
    } else if (!text.isEmpty()) {
        // An empty additional value adds no separator: "18:30, 14 June", not "18:30, 14 June, ".
        for (int role : m_additionalRoles) {
            const QString additional = displayText(index.data(role), option);
            if (!additional.isEmpty())
                text += m_separator + additional;
        }
    }
    if (m_uppercase)
        text = text.toUpper();
    return text;
}

QColor OrvTextRenderItem::color(const OrvRenderOption &option, const QModelIndex &index) const
{
    // A focused row's text takes the focus text colour where the item has
    // one of its own: a model's or fixed colour is chosen for rows at rest
    // and may vanish on the focus bar. Text on its own background keeps it.
    const bool ownBackground = m_backgroundBrush.style() != Qt::NoBrush || !m_backgroundImageUrl.isEmpty();
    const bool focusColour =
        option.state.testFlag(QStyle::State_HasFocus) && m_highlightColorRole != m_colorRole && !ownBackground;
    if (focusColour)
        return Orv::paletteBrush(option.palette, option.palette.currentColorGroup(), m_highlightColorRole).color();
    if (useAppearanceRoles()) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.isValid() && foreground.canConvert<QBrush>())
            return foreground.value<QBrush>().color();
    }
    if (m_color.isValid())
        return m_color;
    const QPalette::ColorRole role = ownBackground ? m_colorRole : colorRole(option);
    return Orv::paletteBrush(option.palette, option.palette.currentColorGroup(), role).color();
}

QPalette::ColorRole OrvTextRenderItem::colorRole(const OrvRenderOption &option) const
{
    return option.state.testFlag(QStyle::State_HasFocus) ? m_highlightColorRole : m_colorRole;
}

bool OrvTextRenderItem::hasFontSettings() const
{
    return m_fontSize != 0 || m_fontWeight != 0 || !m_fontFamily.isEmpty();
}

QFont OrvTextRenderItem::customizedFont(const QFont &font) const
{
    QFont result = font;
    if (m_fontSize != 0)
        result.setPointSize(m_fontSize);
    if (m_fontWeight != 0)
        result.setWeight(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(m_fontWeight)));
    if (!m_fontFamily.isEmpty())
        result.setFamily(m_fontFamily);
    return result;
}

void OrvTextRenderItem::customizeFont(QPainter *painter) const
{
    m_savedFont = painter->font();
    painter->setFont(customizedFont(m_savedFont));
}

void OrvTextRenderItem::restoreFont(QPainter *painter) const
{
    painter->setFont(m_savedFont);
}

QRect OrvTextRenderItem::textRect(const OrvRenderOption &option, const QFont &font) const
{
    QRect box = paintRect(option);
    const QFontMetrics metrics(font);
    if (m_lineCount > 0)
        box.setHeight(metrics.lineSpacing() * m_lineCount);
    if (boundingRectDependsOnIndex()) {
        const QString text = itemText(option.index, option);
        if (text.isEmpty() || !isEnabledForIndex(option.index, option))
            return QRect();
        const QRect measured = metrics.boundingRect(box, m_textFlags, text);
        box.setWidth(qMin(box.width(), measured.width()));
        box.setHeight(qMin(box.height(), measured.height()));
        if (m_textFlags & Qt::AlignBottom)
            box.moveBottom(measured.bottom());
    }
    return box;
}

QSize OrvTextRenderItem::sizeHint(const OrvRenderOption &option, const QModelIndex &index) const
{
    const QString text = itemText(index, option);
    if (boundingRectDependsOnIndex() && (text.isEmpty() || !isEnabledForIndex(option.index, option)))
        return QSize(-1, -1);
    if (!m_backgroundImageUrl.isEmpty()) {
        if (const QImage *image = backgroundImage())
            return image->size();
    }
    const QFont font = customizedFont(option.font);
    const QFontMetrics metrics(font);
    if (m_lineCount != 1 && (m_textFlags & Qt::TextWordWrap))
        return metrics.boundingRect(textRect(option, font), m_textFlags, text).size();
    return QSize(metrics.horizontalAdvance(text), metrics.lineSpacing());
}

QRect OrvTextRenderItem::boundingRect(const OrvRenderOption &option) const
{
    const QRect box = textRect(option, customizedFont(option.font));
    if (!box.isNull() && !m_backgroundImageUrl.isEmpty()) {
        if (const QImage *image = backgroundImage())
            return QRect(paintRect(option).topLeft(), image->size());
    }
    return box;
}

void OrvTextRenderItem::relayout(const OrvRenderOption &option)
{
    if (m_eliding && m_lineCount != 1)
        relayoutStaticText(option);
}

void OrvTextRenderItem::relayoutStaticText(const OrvRenderOption &option)
{
    const QFont font = customizedFont(option.font);
    const QRect box = textRect(option, font);
    m_staticText.setFont(font);
    m_staticText.setMaximumSize(box.size());
    if (m_lineCount > 0)
        m_staticText.setMaximumLinesCount(m_lineCount);
    const Qt::Alignment alignment = Qt::Alignment(m_textFlags & 0xff);
    if (alignment)
        m_staticText.setTextAlignment(alignment);
    if (m_textFlags & Qt::TextWordWrap)
        m_staticText.setWrapMode(QTextOption::WordWrap);
}

void OrvTextRenderItem::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index) const
{
    if (!isEnabledForIndex(index, option))
        return;
    const QString text = itemText(index, option);
    if (text.isEmpty())
        return;
    paint(painter, option, index, text);
}

void OrvTextRenderItem::paint(QPainter *painter, const OrvRenderOption &option, const QModelIndex &index,
                              const QString &text) const
{
    const bool customized = hasFontSettings();
    if (customized)
        customizeFont(painter);
    QRect box = textRect(option, painter->font());
    if (m_backgroundBrush.style() != Qt::NoBrush) {
        painter->setBrushOrigin(box.topLeft());
        painter->fillRect(box, m_backgroundBrush);
    }
    if (!m_backgroundImageUrl.isEmpty()) {
        if (const QImage *image = backgroundImage()) {
            box.setSize(image->size());
            painter->drawImage(box.topLeft(), *image);
        }
    }
    painter->setPen(color(option, index));
    if (m_eliding) {
        drawElidedText(painter, option, box, text);
    } else {
        if (!m_textOffset.isNull())
            box.translate(m_textOffset);
        drawTextLine(painter, box, flagsForText(painter, text, box), text, option.paintedRect);
    }
    if (customized)
        restoreFont(painter);
}

int OrvTextRenderItem::flagsForText(QPainter *painter, const QString &text, const QRect &box) const
{
    if (!m_longTextAlignment)
        return m_textFlags;
    if (painter->fontMetrics().horizontalAdvance(text) > box.width())
        return (m_textFlags & ~0xff) | int(m_longTextAlignment & 0xff);
    return m_textFlags;
}

void OrvTextRenderItem::drawElidedText(QPainter *painter, const OrvRenderOption &option, const QRect &box,
                                       const QString &text) const
{
    if (m_lineCount == 1) {
        const QString elided = elidedToWidth(painter->fontMetrics(), text, Qt::ElideRight, box.width());
        drawTextLine(painter, box, m_textFlags, elided, option.paintedRect);
        return;
    }
    m_staticText.move(box.topLeft());
    // A text's own line breaks stay breaks, as drawText keeps them; a text
    // layout would run the lines together.
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    m_staticText.setText(lines);
    m_staticText.draw(painter);
    saveBoundingRect(box, option);
}

QImage *OrvTextRenderItem::backgroundImage() const
{
    return MainImageStore::requestImage(OrvImageRequest::Builder().url(m_backgroundImageUrl).build());
}
