#ifndef UPDATEWIDGETWHENIMAGEREADY_H
#define UPDATEWIDGETWHENIMAGEREADY_H

#include "toolkit/imagelistener.h"

#include <QtCore/QPointer>

class QWidget;

// Repaints a widget when the image has arrived.
class UpdateWidgetWhenImageReady : public ImageListener
{
public:
    explicit UpdateWidgetWhenImageReady(QWidget *widget);
    void onImageReady() override;
    QObject *target() const override;

protected:
    UpdateWidgetWhenImageReady(Type type, QWidget *widget);
    QWidget *widget() const;

private:
    QPointer<QWidget> m_widget;
    QWidget *m_rawWidget;
};

#endif // UPDATEWIDGETWHENIMAGEREADY_H
