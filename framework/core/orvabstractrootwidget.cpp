#include "core/orvabstractrootwidget.h"

OrvAbstractRootWidget::OrvAbstractRootWidget() : QWidget(nullptr, Qt::WindowFlags())
{ }

OrvAbstractRootWidget::~OrvAbstractRootWidget() = default;

#include "moc_orvabstractrootwidget.cpp"
