#include "toolkit/orvrenderoption.h"

#include <QtWidgets/QWidget>

void OrvRenderOption::initFrom(const QWidget *w)
{
    widget = w;
    if (!w)
        return;
    palette = w->palette();
    font = w->font();
    locale = w->locale();
}
