#ifndef ORVLISTCONTROLLER_P_H
#define ORVLISTCONTROLLER_P_H

#include "toolkit/orvlistcontroller.h"

#include <QtCore/QPointer>

class OrvListControllerPrivate
{
public:
    virtual ~OrvListControllerPrivate() = default;

    OrvListController *q_ptr = nullptr;
    QPointer<OrvAbstractItemView> view;
};

#endif // ORVLISTCONTROLLER_P_H
