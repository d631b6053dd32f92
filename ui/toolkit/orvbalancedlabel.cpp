#include "toolkit/orvbalancedlabel.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

int OrvBalancedLabel::balancedWidth(const QFontMetrics &metrics, const QString &text, int width, int height)
{
    const auto wrapped = [&metrics, &text](int w) {
        return metrics.boundingRect(QRect(0, 0, w, 0x7fff), Qt::TextWordWrap, text);
    };
    int low = 1;
    int high = width;
    while (low < high) {
        const int middle = (low + high) / 2;
        const QRect rect = wrapped(middle);
        if (rect.height() <= height && rect.width() <= middle)
            high = middle;
        else
            low = middle + 1;
    }
    return high;
}

QString OrvBalancedLabel::namesKeptWhole(const QFontMetrics &metrics, const QString &text, int width)
{
    QString kept = text;
    int open = kept.indexOf(QChar(0x00AB));
    while (open >= 0) {
        const int close = kept.indexOf(QChar(0x00BB), open);
        if (close < 0)
            break;
        if (metrics.horizontalAdvance(kept.mid(open, close - open + 1)) <= width) {
            for (int i = open; i < close; ++i) {
                if (kept.at(i) == QLatin1Char(' '))
                    kept[i] = QChar(0x00A0);
            }
        }
        open = kept.indexOf(QChar(0x00AB), close);
    }
    return kept;
}

void OrvBalancedLabel::paintEvent(QPaintEvent *event)
{
    if (!wordWrap() || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    const auto height = [&metrics, &room](const QString &text) {
        return metrics.boundingRect(QRect(0, 0, room.width(), 0x7fff), Qt::TextWordWrap, text).height();
    };
    const int linesHeight = height(text());
    QString shown = namesKeptWhole(metrics, text(), room.width());
    if (height(shown) > linesHeight)
        shown = text();
    const int width = balancedWidth(metrics, shown, room.width(), linesHeight);
    int left = room.left();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignHCenter)
        left += (room.width() - width) / 2;
    else if (horizontal & Qt::AlignRight)
        left += room.width() - width;
    const QRect lines(left, room.top(), width, room.height());
    style()->drawItemText(&painter, lines, int(alignment()) | Qt::TextWordWrap, palette(), isEnabled(), shown,
                          foregroundRole());
}
