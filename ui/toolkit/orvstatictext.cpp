#include "toolkit/orvstatictext.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvformattedtext.h"
#include "toolkit/orvtextlayout.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

OrvStaticText::OrvStaticText()
{
    m_layout.setCacheEnabled(true);
    QTextOption option = m_layout.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
}

OrvStaticText::~OrvStaticText() = default;

void OrvStaticText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    invalidate();
}

void OrvStaticText::clear()
{
    m_text = QString();
    m_layout.clearLayout();
    m_layout.clearFormats();
    invalidate();
}

QPoint OrvStaticText::pos() const
{
    return m_layout.position().toPoint();
}

void OrvStaticText::move(const QPoint &point)
{
    m_layout.setPosition(point);
}

void OrvStaticText::setMaximumSize(const QSize &size)
{
    if (size == maximumSize())
        return;
    m_maximumWidth = size.width();
    m_maximumHeight = size.height();
    invalidate();
}

void OrvStaticText::setMaximumLinesCount(int lines)
{
    if (lines == m_maximumLines)
        return;
    m_maximumLines = lines;
    m_lineLimitHeight = -1;
    invalidate();
}

void OrvStaticText::setGeometry(const QRect &rect)
{
    move(rect.topLeft());
    setMaximumSize(rect.size());
}

int OrvStaticText::actualMaximumHeight() const
{
    if (m_maximumLines <= 0)
        return m_maximumHeight;
    if (m_lineLimitHeight < 0)
        m_lineLimitHeight = multilineTextHeight(m_layout.font(), m_maximumLines);
    return m_lineLimitHeight;
}

QRect OrvStaticText::boundingRect() const
{
    executePendingRelayout();
    QRectF bounds = m_layout.boundingRect();
    bounds.moveTopLeft(bounds.topLeft() + m_layout.position());
    QRect rect = bounds.toAlignedRect().translated(m_balanceShift, 0);
    alignRect(geometry(), &rect, textAlignment() & Qt::AlignVertical_Mask);
    return rect;
}

void OrvStaticText::setFont(const QFont &font)
{
    if (font == m_layout.font())
        return;
    m_layout.setFont(font);
    m_lineLimitHeight = -1;
    invalidate();
}

void OrvStaticText::setTextOption(const QTextOption &option)
{
    m_layout.setTextOption(option);
    invalidate();
}

void OrvStaticText::setTextAlignment(Qt::Alignment alignment)
{
    if (alignment == textAlignment())
        return;
    QTextOption option = m_layout.textOption();
    option.setAlignment(alignment);
    m_layout.setTextOption(option);
    invalidate();
}

void OrvStaticText::setWrapMode(QTextOption::WrapMode mode)
{
    if (mode == wrapMode())
        return;
    QTextOption option = m_layout.textOption();
    option.setWrapMode(mode);
    m_layout.setTextOption(option);
    invalidate();
}

void OrvStaticText::setElided(bool elided)
{
    m_elided = elided;
    invalidate();
}

void OrvStaticText::setAdditionalFormats(const QList<QTextLayout::FormatRange> &formats)
{
    m_layout.setFormats(formats);
    invalidate();
}

void OrvStaticText::clearAdditionalFormats()
{
    m_layout.clearFormats();
    invalidate();
}

void OrvStaticText::setBalanced(bool balanced)
{
    if (balanced == m_balanced)
        return;
    m_balanced = balanced;
    invalidate();
}

void OrvStaticText::relayout()
{
    // A text layout breaks lines only at a line separator: a text's own
    // line breaks ("\n" from a model or a translation) become one.
    QString text = m_text;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    m_balanceShift = 0;
    if (m_elided) {
        elidedMultilineText(text, m_maximumWidth, actualMaximumHeight(), &m_layout);
    } else {
        m_layout.setText(text);
        layoutMultilineText(&m_layout, m_maximumWidth, actualMaximumHeight());
    }
    if (m_balanced)
        balanceLines(text);
    m_relayoutPending = false;
}

// The narrowest width that keeps the whole text on as many lines as the
// full width takes, found by halving; the lines laid out at it.
void OrvStaticText::balanceLines(const QString &text)
{
    const int lines = m_layout.lineCount();
    if (lines < 2 || m_layout.text() != text || text.contains(QChar::LineSeparator))
        return;
    const int height = actualMaximumHeight();
    const auto fitsIn = [this, lines, height](int width) {
        return layoutMultilineText(&m_layout, width, height) && m_layout.lineCount() == lines;
    };
    // No narrower than the widest word: a word never breaks for balance.
    const QFontMetrics metrics(m_layout.font());
    int low = m_maximumWidth / lines;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        low = qMax(low, metrics.horizontalAdvance(word) + 1);
    int high = m_maximumWidth;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (fitsIn(middle))
            high = middle;
        else
            low = middle + 1;
    }
    if (!fitsIn(high)) {
        layoutMultilineText(&m_layout, m_maximumWidth, height);
        return;
    }
    const Qt::Alignment horizontal = QStyle::visualAlignment(m_layout.textOption().textDirection(), textAlignment());
    const int room = m_maximumWidth - high;
    m_balanceShift = horizontal & Qt::AlignHCenter ? room / 2 : horizontal & Qt::AlignRight ? room : 0;
}

void OrvStaticText::executePendingRelayout() const
{
    if (m_relayoutPending)
        const_cast<OrvStaticText *>(this)->relayout();
}

int OrvStaticText::lineCount() const
{
    executePendingRelayout();
    return m_layout.lineCount();
}

QTextLine OrvStaticText::lineAt(int i) const
{
    executePendingRelayout();
    return m_layout.lineAt(i);
}

QString OrvStaticText::layoutText() const
{
    executePendingRelayout();
    return m_layout.text();
}

void OrvStaticText::draw(QPainter *painter) const
{
    executePendingRelayout();
    const QRect bounds = boundingRect();
    const QPointF offset = bounds.topLeft() - m_layout.position();
    m_layout.draw(painter, offset);
}

int maximalHeight(const OrvStaticText &text)
{
    OrvStaticText probe;
    probe.setFont(text.font());
    probe.setText(text.text());
    probe.setMaximumSize(text.maximumSize().width(), -1);
    const QRect bounds = probe.boundingRect();
    return bounds.bottom() - bounds.top() + 1;
}

void setFormattedText(const OrvFormattedText &formatted, OrvStaticText *text)
{
    text->setText(formatted.text);
    text->setAdditionalFormats(formatted.formats);
}
