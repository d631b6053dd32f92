#ifndef UPDATEGEOMETRYANDWIDGETWHENIMAGEREADY_H
#define UPDATEGEOMETRYANDWIDGETWHENIMAGEREADY_H

#include "toolkit/updatewidgetwhenimageready.h"

// Tells the widget's layout that its size hint changed, then repaints it.
class UpdateGeometryAndWidgetWhenImageReady : public UpdateWidgetWhenImageReady
{
public:
    explicit UpdateGeometryAndWidgetWhenImageReady(QWidget *widget);
    void onImageReady() override;
};

#endif // UPDATEGEOMETRYANDWIDGETWHENIMAGEREADY_H
