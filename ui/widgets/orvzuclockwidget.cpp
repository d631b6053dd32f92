#include "widgets/orvzuclockwidget.h"

#include "core/orvtime.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace {
QPixmap *s_defaultIcon = nullptr;
const int s_iconSpacing = 8;
} // namespace

OrvZuClockWidget::OrvZuClockWidget(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &OrvZuClockWidget::refresh);
}

OrvZuClockWidget::~OrvZuClockWidget() = default;

void OrvZuClockWidget::setDefaultIcon(QPixmap *icon)
{
    s_defaultIcon = icon;
}

QPixmap *OrvZuClockWidget::defaultIcon()
{
    return s_defaultIcon;
}

void OrvZuClockWidget::setIconEnabled(bool enabled)
{
    m_iconEnabled = enabled;
    updateGeometry();
    update();
}

bool OrvZuClockWidget::isIconEnabled() const
{
    return m_iconEnabled;
}

void OrvZuClockWidget::setDateTimeFormat(const QString &format)
{
    m_format = format;
    updateGeometry();
    update();
}

QString OrvZuClockWidget::dateTimeFormat() const
{
    return m_format;
}

void OrvZuClockWidget::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

Qt::Alignment OrvZuClockWidget::textAlignment() const
{
    return m_alignment;
}

QString OrvZuClockWidget::text() const
{
    return locale().toString(orv_currentDateTime(), m_format);
}

QSize OrvZuClockWidget::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    QSize size(metrics.horizontalAdvance(text()), metrics.height());
    if (m_iconEnabled && s_defaultIcon && !s_defaultIcon->isNull()) {
        size.rwidth() += s_defaultIcon->width() + s_iconSpacing;
        size.setHeight(qMax(size.height(), s_defaultIcon->height()));
    }
    return size;
}

void OrvZuClockWidget::fitToContents()
{
    const QSize hint = sizeHint();
    resize(qMax(width(), hint.width()), hint.height());
}

void OrvZuClockWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect textRect = rect();
    const QString shown = text();
    if (m_iconEnabled && s_defaultIcon && !s_defaultIcon->isNull()) {
        // The icon stands just before the text, wherever the text is aligned.
        const int textWidth = fontMetrics().horizontalAdvance(shown);
        const int block = s_defaultIcon->width() + s_iconSpacing + textWidth;
        int left = 0;
        if (m_alignment & Qt::AlignRight)
            left = width() - block;
        else if (m_alignment & Qt::AlignHCenter)
            left = (width() - block) / 2;
        painter.drawPixmap(left, (height() - s_defaultIcon->height()) / 2, *s_defaultIcon);
        textRect.setLeft(left + s_defaultIcon->width() + s_iconSpacing);
        textRect.setWidth(textWidth);
    }
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect, int(m_alignment), shown);
}

void OrvZuClockWidget::refresh()
{
    const QSize hint = sizeHint();
    if (hint != m_lastHint) {
        m_lastHint = hint;
        updateGeometry();
    }
    update();
}

void OrvZuClockWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange)
        refresh();
    QWidget::changeEvent(event);
}

void OrvZuClockWidget::showEvent(QShowEvent *event)
{
    m_lastHint = sizeHint();
    m_timer->start();
    QWidget::showEvent(event);
}

void OrvZuClockWidget::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

#include "moc_orvzuclockwidget.cpp"
