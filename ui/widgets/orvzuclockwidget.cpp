#include "widgets/orvzuclockwidget.h"

namespace {
QPixmap *s_defaultIcon = nullptr;
}

OrvZuClockWidget::OrvZuClockWidget(QWidget *parent) : QWidget(parent)
{ }

OrvZuClockWidget::~OrvZuClockWidget() = default;

void OrvZuClockWidget::setDefaultIcon(QPixmap *icon)
{
    s_defaultIcon = icon;
}

QPixmap *OrvZuClockWidget::defaultIcon()
{
    return s_defaultIcon;
}
