#ifndef ORVLOGCAPTURE_H
#define ORVLOGCAPTURE_H

#include "logcapture.h"

#include "core/orvlog.h"

// A log capture that also lets the framework's log print every module up to
// the given level while it lives.
class OrvLogCapture : public LogCapture
{
public:
    explicit OrvLogCapture(OrvLog::Level level = OrvLog::Debug)
    {
        OrvLog::instance()->setLogLevel(level);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
    }
};

#endif // ORVLOGCAPTURE_H
