#ifndef BANKCARDPAINTING_P_H
#define BANKCARDPAINTING_P_H

#include <QtCore/QMargins>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

// The room between a card's edge and its contents.
constexpr int BankCardMargin = 16;

// The width of a field holding a whole card number in its font and
// margins, the caret included.
inline int bankCardNumberFieldWidth(const QWidget *field)
{
    const QMargins margins = field->contentsMargins();
    const int number = field->fontMetrics().horizontalAdvance(QStringLiteral("0000 0000 0000 0000"));
    return number + margins.left() + margins.right() + 8;
}

// The card shape both card sides are drawn on: the proportions of a bank
// card (85.6 x 54 mm), wide enough for a whole card number in the font of
// the given field, and its rounded outline in the Button colour.
inline QSize bankCardSizeHint(const QWidget *field)
{
    const int width = qMax(300, bankCardNumberFieldWidth(field) + 2 * BankCardMargin);
    return QSize(width, width * 540 / 856);
}

// The card's size hint: the card proportions, taller when its contents
// need more room at that width.
inline QSize bankCardSizeHint(const QWidget *card, const QWidget *field)
{
    QSize hint = bankCardSizeHint(field);
    if (const QLayout *layout = card->layout()) {
        const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(hint.width())
                                                       : layout->totalSizeHint().height();
        hint.setHeight(qMax(hint.height(), needed));
    }
    return hint;
}

// A card narrows to the room its window gives it, down to its contents'
// minimum, and is never shorter than its size hint: beside the other side
// it takes the height of the taller one.
inline void setBankCardSizePolicy(QWidget *card)
{
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

inline void paintBankCardShape(QWidget *card)
{
    QPainter painter(card);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(card->rect()).adjusted(1, 1, -1, -1);
    const qreal radius = shape.height() / 14;
    painter.setPen(QPen(card->palette().color(QPalette::Mid), 2));
    painter.setBrush(card->palette().color(QPalette::Button));
    painter.drawRoundedRect(shape, radius, radius);
}

// A short card field just wide enough for its characters in its own font
// and margins; run again when the style changes either.
inline void fitBankCardField(QWidget *field, int characters)
{
    const QMargins margins = field->contentsMargins();
    const int text = field->fontMetrics().horizontalAdvance(QString(characters + 1, QLatin1Char('0')));
    field->setFixedWidth(text + margins.left() + margins.right());
}

#endif // BANKCARDPAINTING_P_H
