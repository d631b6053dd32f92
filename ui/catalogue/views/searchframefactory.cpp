#include "catalogue/views/searchframefactory.h"

#include "toolkit/renders.h"
#include "widgets/composites/orvzucontentsearchframe.h"

OrvZuContentSearchFrame *createContentSearchFrame(QWidget *parent, OrvItemRender::InitFunction init, const QString &name)
{
    auto *frame = new OrvZuContentSearchFrame(parent);
    frame->setItemRender(Renders::createRender(frame, init, name));
    frame->setInfoVisible(true);
    return frame;
}
