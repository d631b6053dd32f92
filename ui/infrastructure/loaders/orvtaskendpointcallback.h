#ifndef ORVTASKENDPOINTCALLBACK_H
#define ORVTASKENDPOINTCALLBACK_H

#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QRunnable>

namespace Orv {

// A runnable whose embedded result is notified when a queue runs it, so a
// caller learns that everything queued before it has run.
class TaskEndpointCallback : public QRunnable
{
public:
    TaskEndpointCallback();
    void run() override;
    AsyncTaskResult *asyncTaskResult() { return &m_result; }

private:
    AsyncTaskResult m_result;
};

} // namespace Orv

#endif // ORVTASKENDPOINTCALLBACK_H
