#include "vodscreens/purchaseoptionbutton.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

namespace Zu {
namespace Vod {
namespace Presentation {

class PurchaseOptionButtonPrivate
{
public:
    QLabel *textLabel = nullptr;
    QLabel *priceLabel = nullptr;
    QLabel *unitLabel = nullptr;
    int borderWidth = 0;
    int borderCornerRadius = 0;
    int textPadding = 0;
    QGridLayout *layout = nullptr;

    // The texts keep inside the outline, the padding off its line.
    void updateTextMargins()
    {
        const int inset = borderWidth + textPadding;
        layout->setContentsMargins(inset, inset, inset, inset);
    }
};

PurchaseOptionButton::PurchaseOptionButton(QWidget *parent) : QWidget(parent), d(new PurchaseOptionButtonPrivate)
{
    d->textLabel = new QLabel(this);
    d->textLabel->setForegroundRole(QPalette::WindowText);
    d->priceLabel = new QLabel(this);
    d->priceLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    d->priceLabel->setForegroundRole(QPalette::WindowText);
    d->priceLabel->setObjectName(QStringLiteral("PurchaseOptionButton_PriceLabel"));
    d->unitLabel = new QLabel(this);
    d->unitLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    d->unitLabel->setForegroundRole(QPalette::WindowText);

    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("PurchaseOptionButton_Layout"));
    layout->addWidget(d->textLabel, 0, 0, 2, 1);
    layout->addWidget(d->priceLabel, 0, 1);
    layout->addWidget(d->unitLabel, 1, 1);
    layout->setColumnStretch(0, 1);
    d->layout = layout;
    d->updateTextMargins();
}

PurchaseOptionButton::~PurchaseOptionButton() = default;

int PurchaseOptionButton::borderWidth() const
{
    return d->borderWidth;
}

void PurchaseOptionButton::setBorderWidth(int width)
{
    d->borderWidth = width;
    d->updateTextMargins();
}

int PurchaseOptionButton::borderCornerRadius() const
{
    return d->borderCornerRadius;
}

void PurchaseOptionButton::setBorderCornerRadius(int radius)
{
    d->borderCornerRadius = radius;
}

int PurchaseOptionButton::textPadding() const
{
    return d->textPadding;
}

void PurchaseOptionButton::setTextPadding(int padding)
{
    d->textPadding = padding;
    d->updateTextMargins();
}

QString PurchaseOptionButton::text() const
{
    return d->textLabel->text();
}

void PurchaseOptionButton::setText(const QString &text)
{
    d->textLabel->setText(text);
}

void PurchaseOptionButton::setPrice(const QString &price)
{
    const QStringList parts = price.split(QLatin1Char(' '));
    d->priceLabel->setText(parts.value(0));
    d->unitLabel->setText(parts.value(1));
}

QRect PurchaseOptionButton::outlineRect() const
{
    const int half = d->borderWidth / 2;
    const QRect r = contentsRect();
    const int left = r.left() + half;
    const int top = r.top() + half;
    return QRect(left, top, (r.right() - half) - left + 1, (r.bottom() - half) - top + 1);
}

void PurchaseOptionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Width 0 is Qt's cosmetic one-pixel pen.
    painter.setPen(QPen(palette().brush(QPalette::Mid), d->borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRoundedRect(outlineRect(), d->borderCornerRadius, d->borderCornerRadius, Qt::AbsoluteSize);
}

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#include "moc_purchaseoptionbutton.cpp"
