#include "toolkit/orvtextrenderitem.h"

#include "core/orvtime.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvimagerequest.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QModelIndex>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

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
        for (int role : m_additionalRoles)
            text += m_separator + displayText(index.data(role), option);
    }
    if (m_uppercase)
        text = text.toUpper();
    return text;
}

QColor OrvTextRenderItem::color(const OrvRenderOption &option, const QModelIndex &index) const
{
    if (useAppearanceRoles()) {
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.isValid() && foreground.canConvert<QBrush>())
            return foreground.value<QBrush>().color();
    }
    if (m_color.isValid())
        return m_color;
    return Orv::paletteBrush(option.palette, option.palette.currentColorGroup(), colorRole(option)).color();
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
        painter->drawText(box, flagsForText(painter, text, box), text, option.paintedRect);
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
        const QString elided = painter->fontMetrics().elidedText(text, Qt::ElideRight, box.width(), 0);
        painter->drawText(box, m_textFlags, elided, option.paintedRect);
        return;
    }
    m_staticText.move(box.topLeft());
    m_staticText.setText(text);
    m_staticText.draw(painter);
    saveBoundingRect(box, option);
}

QImage *OrvTextRenderItem::backgroundImage() const
{
    return MainImageStore::requestImage(OrvImageRequest::Builder().url(m_backgroundImageUrl).build());
}
