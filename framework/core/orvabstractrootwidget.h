#ifndef ORVABSTRACTROOTWIDGET_H
#define ORVABSTRACTROOTWIDGET_H

#include <QtWidgets/QWidget>

// Base of the program's top-level widgets.
class OrvAbstractRootWidget : public QWidget
{
    Q_OBJECT
public:
    OrvAbstractRootWidget();
    ~OrvAbstractRootWidget() override;
};

#endif // ORVABSTRACTROOTWIDGET_H
