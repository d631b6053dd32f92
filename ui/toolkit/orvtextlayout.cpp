#include "toolkit/orvtextlayout.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QTextLayout>

bool layoutMultilineText(QTextLayout *layout, int width, int maxHeight)
{
    const int leading = QFontMetrics(layout->font()).leading();
    if (width < 1) {
        layout->clearLayout();
        return false;
    }
    layout->beginLayout();
    int y = 0;
    for (;;) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y > 0 ? y + leading : y));
        const int bottom = int(line.y() + line.height());
        if (maxHeight >= 1 && maxHeight < bottom) {
            layout->endLayout();
            return false;
        }
        y = bottom;
    }
    layout->endLayout();
    return true;
}

QString elidedTextFromLayout(QTextLayout *layout, int width)
{
    const QString text = layout->text();
    const int lines = layout->lineCount();
    int kept = 0;
    for (int i = 0; i < lines - 2; ++i)
        kept += layout->lineAt(i).textLength();
    kept = qBound(0, kept, int(text.size()));
    const QFontMetrics metrics(layout->font());
    return text.left(kept) + metrics.elidedText(text.mid(kept), Qt::ElideRight, width, 0);
}

void elidedMultilineText(QTextLayout *layout, int width, int maxHeight)
{
    if (layoutMultilineText(layout, width, maxHeight))
        return;
    if (layout->lineCount() == 0)
        return; // width below 1: there is nothing to elide
    layout->setText(elidedTextFromLayout(layout, width));
    layoutMultilineText(layout, width, maxHeight);
}

void elidedMultilineText(const QString &text, int width, int maxHeight, QTextLayout *layout)
{
    layout->setText(text);
    elidedMultilineText(layout, width, maxHeight);
}
