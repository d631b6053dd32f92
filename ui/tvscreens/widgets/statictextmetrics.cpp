#include "tvscreens/widgets/statictextmetrics.h"

#include "toolkit/orvstatictext.h"

#include <QtGui/QFontMetrics>

int labelWidth(const OrvStaticText &text)
{
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(text.font());
    return metrics.boundingRect(QRect(0, 0, 0, 0), Qt::AlignCenter, text.text()).width();
}

int normalHeight(const OrvStaticText &text)
{
    return qMax(QFontMetrics(text.font()).lineSpacing(), text.boundingRect().height());
}

int minimalHeight(const OrvStaticText &text)
{
    return text.isEmpty() ? 0 : normalHeight(text);
}

int maxHeight(const OrvStaticText &text)
{
    if (text.isEmpty())
        return 0;
    return qMax(QFontMetrics(text.font()).lineSpacing(), maximalHeight(text));
}

int bottom(const OrvStaticText &text)
{
    return text.y() + minimalHeight(text);
}

void moveLabelUnder(OrvStaticText *text, const OrvStaticText &above, int spacing)
{
    if (above.isEmpty())
        text->move(above.x(), above.y());
    else
        text->move(above.x(), bottom(above) + spacing);
}

void moveLabelUnderEvenIfTopEmpty(OrvStaticText *text, const OrvStaticText &above, int spacing)
{
    text->move(above.x(), above.y() + normalHeight(above) + spacing);
}
