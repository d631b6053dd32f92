#include "infrastructure/loaders/orvtaskendpointcallback.h"

namespace Orv {

TaskEndpointCallback::TaskEndpointCallback() = default;

void TaskEndpointCallback::run()
{
    m_result.notifyReady();
}

} // namespace Orv
