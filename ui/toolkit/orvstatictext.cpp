#include "toolkit/orvstatictext.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvformattedtext.h"
#include "toolkit/orvtextlayout.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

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
    QRect rect = bounds.toAlignedRect();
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

void OrvStaticText::relayout()
{
    // A line feed starts a new line, as a paragraph break does in the
    // platform's descriptions; the layout itself breaks at separators only.
    QString text = m_text;
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    if (m_elided) {
        elidedMultilineText(text, m_maximumWidth, actualMaximumHeight(), &m_layout);
    } else {
        m_layout.setText(text);
        layoutMultilineText(&m_layout, m_maximumWidth, actualMaximumHeight());
    }
    m_relayoutPending = false;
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
