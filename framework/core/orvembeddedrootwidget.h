#ifndef ORVEMBEDDEDROOTWIDGET_H
#define ORVEMBEDDEDROOTWIDGET_H

#include "core/orvabstractrootwidget.h"

// A transparent full-screen root widget over the video; the main player
// draws below it.
class OrvEmbeddedRootWidget : public OrvAbstractRootWidget
{
    Q_OBJECT
public:
    OrvEmbeddedRootWidget();
    ~OrvEmbeddedRootWidget() override;
};

#endif // ORVEMBEDDEDROOTWIDGET_H
