#ifndef ORVRECORDER_P_H
#define ORVRECORDER_P_H

#include "orvframework_export.h"

class OrvRecorder;

// The private part of a recorder; back-ends may derive their own from it.
class ORVFRAMEWORK_EXPORT OrvRecorderPrivate
{
public:
    OrvRecorderPrivate() = default;
    virtual ~OrvRecorderPrivate();

    OrvRecorder *q_ptr = nullptr;
};

#endif // ORVRECORDER_P_H
