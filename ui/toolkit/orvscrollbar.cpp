#include "toolkit/orvscrollbar.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace OrvGui {

OrvScrollBar::OrvScrollBar(QWidget *parent) : OrvAbstractSlider(parent)
{
    init(Qt::Vertical);
}

OrvScrollBar::OrvScrollBar(Qt::Orientation orientation, QWidget *parent) : OrvAbstractSlider(parent)
{
    init(orientation);
}

OrvScrollBar::~OrvScrollBar() = default;

void OrvScrollBar::init(Qt::Orientation orientation)
{
    QSizePolicy policy(QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::Slider);
    if (orientation == Qt::Vertical)
        policy.transpose();
    setSizePolicy(policy);
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    // setOrientation would transpose the policy again; the base starts horizontal.
    if (orientation == Qt::Vertical) {
        setAttribute(Qt::WA_WState_OwnSizePolicy, true);
        setOrientation(orientation);
        setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    resize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    QPalette p = palette();
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, p.color(QPalette::Light));
    gradient.setColorAt(1, p.color(QPalette::Dark));
    p.setBrush(QPalette::All, QPalette::Light, QBrush(gradient));
    setPalette(p);
}

QSize OrvScrollBar::sizeHint() const
{
    const QSize minimum = minimumSize();
    if (minimum.width() > 0 && minimum.height() > 0)
        return minimum;
    return orientation() == Qt::Vertical ? QSize(20, 300) : QSize(300, 20);
}

QRect OrvScrollBar::sliderRect() const
{
    const bool vertical = orientation() == Qt::Vertical;
    const int length = vertical ? height() : width();
    const int breadth = vertical ? width() : height();
    const qint64 range = qint64(maximum()) - minimum();
    const int handle = int(qint64(length) * length / (range + length > 0 ? range + length : 1));
    const int start = range == 0 ? 0 : int((qint64(value()) - minimum()) * (length - handle) / range);
    if (vertical)
        return QRect(QPoint(2, start), QPoint(breadth - 3, start + handle - 1));
    return QRect(QPoint(start, 2), QPoint(start + handle - 1, breadth - 3));
}

void OrvScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (radius != 0)
        painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    painter.setPen(Qt::NoPen);
    painter.setBrush(pal.brush(QPalette::Base));
    painter.drawRoundedRect(rect(), radius, radius);
    painter.setPen(pal.color(QPalette::Shadow));
    painter.setBrush(pal.brush(QPalette::Light));
    painter.drawRoundedRect(sliderRect(), radius, radius);
    painter.setPen(pal.color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect(), radius, radius);
}

void OrvScrollBar::sliderChange(SliderChange change)
{
    OrvAbstractSlider::sliderChange(change);
}

} // namespace OrvGui

#include "moc_orvscrollbar.cpp"
