#include "catalogue/orvwidgetcontroller.h"

#include <QtWidgets/QWidget>

OrvWidgetController::OrvWidgetController(QWidget *widget) : QObject(widget), m_widget(widget)
{ }

OrvWidgetController::~OrvWidgetController() = default;

QWidget *OrvWidgetController::widget() const
{
    return m_widget;
}

QWidget *OrvWidgetController::view(const QString &name) const
{
    return m_views.value(name);
}

void OrvWidgetController::setView(QWidget *view, const QString &name)
{
    m_views.insert(name, view);
}

#include "moc_orvwidgetcontroller.cpp"
