#include "rounddigitwidget.h"

#include <QtGui/QPainter>

namespace Zu {

RoundDigitWidget::RoundDigitWidget(QWidget *parent)
    : QWidget(parent)
    , m_color(palette().color(QPalette::WindowText))
{
}

RoundDigitWidget::~RoundDigitWidget() = default;

int RoundDigitWidget::digit() const
{
    return m_digit;
}

void RoundDigitWidget::setDigit(int digit)
{
    if (m_digit == digit)
        return;
    m_digit = digit;
    update();
}

QString RoundDigitWidget::text() const
{
    return m_digit < 0 ? QString() : QString::number(m_digit);
}

QString RoundDigitWidget::imagePath() const
{
    return m_imagePath;
}

void RoundDigitWidget::setImagePath(const QString &path)
{
    if (m_imagePath == path)
        return;
    m_imagePath = path;
    m_image = path.isEmpty() ? QPixmap() : QPixmap(path);
    updateGeometry();
    update();
}

QColor RoundDigitWidget::color() const
{
    return m_color;
}

void RoundDigitWidget::setColor(const QColor &color)
{
    m_color = color;
    update();
}

int RoundDigitWidget::offset() const
{
    return m_offset;
}

void RoundDigitWidget::setOffset(int offset)
{
    m_offset = offset;
    update();
}

QSize RoundDigitWidget::sizeHint() const
{
    if (!m_image.isNull())
        return m_image.deviceIndependentSize().toSize();
    const int side = fontMetrics().height() + 2 * qAbs(m_offset);
    return QSize(qMax(side, fontMetrics().horizontalAdvance(QStringLiteral("00"))), side);
}

void RoundDigitWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_image.isNull()) {
        const QSize size = m_image.deviceIndependentSize().toSize();
        painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_image);
    }
    if (m_digit < 0)
        return;
    painter.setPen(m_color);
    painter.setFont(font());
    painter.drawText(rect().translated(0, m_offset), Qt::AlignCenter, text());
}

} // namespace Zu

#include "moc_rounddigitwidget.cpp"
