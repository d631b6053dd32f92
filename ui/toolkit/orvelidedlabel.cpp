#include "toolkit/orvelidedlabel.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>

namespace {
// Sent by the style manager after it has set a widget's style properties.
const int LabelStyleAppliedEvent = 1001;
} // namespace

namespace Orv {

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{ }

ElidedLabel::~ElidedLabel() = default;

void ElidedLabel::setFullText(const QString &text)
{
    m_fullText = text;
    relayout();
}

void ElidedLabel::relayout()
{
    setText(elidedToWidth(fontMetrics(), m_fullText, m_mode, width()));
}

void ElidedLabel::customEvent(QEvent *event)
{
    if (event->type() == QEvent::Type(LabelStyleAppliedEvent))
        relayout();
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    relayout();
}

} // namespace Orv

#include "moc_orvelidedlabel.cpp"
