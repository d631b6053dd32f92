#ifndef ORVABSTRACTWIDGETANIMATIONEFFECT_H
#define ORVABSTRACTWIDGETANIMATIONEFFECT_H

#include <QtWidgets/QWidget>

// A widget that animates a picture of another widget in its place.
class OrvAbstractWidgetAnimationEffect : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual void start(QWidget *widget) = 0;
    virtual void finish() = 0;
    virtual bool isRunning() const = 0;
    virtual QWidget *widget() const = 0;

Q_SIGNALS:
    void finished();
};

#endif // ORVABSTRACTWIDGETANIMATIONEFFECT_H
