#include "toolkit/orvmultilinetext.h"

#include "toolkit/orvtextlayout.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

OrvMultilineText::OrvMultilineText()
{
    setWrapAnywhere();
}

OrvMultilineText::OrvMultilineText(QWidget *parent) : m_parent(parent)
{
    setWrapAnywhere();
}

OrvMultilineText::~OrvMultilineText() = default;

void OrvMultilineText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    relayout();
}

void OrvMultilineText::setMaxSize(const QSize &size)
{
    if (size == maxSize())
        return;
    m_maxWidth = size.width();
    m_maxHeight = size.height();
    relayout();
}

void OrvMultilineText::setMaxLinesCount(int lines)
{
    setMaxHeight(multilineTextHeight(m_layout.font(), lines));
}

void OrvMultilineText::move(const QPoint &point)
{
    if (QPointF(point) == m_layout.position())
        return;
    const QRect before = boundingRect();
    m_layout.setPosition(point);
    updateParent(before);
}

void OrvMultilineText::setRect(const QRect &rect)
{
    move(rect.topLeft());
    setMaxSize(rect.size());
}

QRect OrvMultilineText::boundingRect() const
{
    QRectF bounds = m_layout.boundingRect();
    bounds.moveTopLeft(bounds.topLeft() + m_layout.position());
    return bounds.toAlignedRect();
}

int OrvMultilineText::height() const
{
    return int(m_layout.boundingRect().height());
}

void OrvMultilineText::setFont(const QFont &font)
{
    if (font == m_layout.font())
        return;
    m_layout.setFont(font);
    relayout();
}

Qt::Alignment OrvMultilineText::alignment() const
{
    return m_layout.textOption().alignment();
}

void OrvMultilineText::setAlignment(Qt::Alignment alignment)
{
    QTextOption option = m_layout.textOption();
    option.setAlignment(alignment);
    m_layout.setTextOption(option);
}

void OrvMultilineText::setAdditionalFormats(const QList<QTextLayout::FormatRange> &formats)
{
    m_layout.setFormats(formats);
}

void OrvMultilineText::clearAdditionalFormats()
{
    m_layout.clearFormats();
}

void OrvMultilineText::setWrapAnywhere()
{
    QTextOption option = m_layout.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
}

void OrvMultilineText::relayout()
{
    const QRect before = boundingRect();
    elidedMultilineText(m_text, m_maxWidth, m_maxHeight, &m_layout);
    updateParent(before);
}

void OrvMultilineText::draw(QPainter *painter, const QRectF &clip) const
{
    m_layout.draw(painter, QPointF(0, 0), {}, clip);
}

void OrvMultilineText::updateParent(const QRect &before) const
{
    if (m_parent)
        m_parent->update(boundingRect() | before);
}
