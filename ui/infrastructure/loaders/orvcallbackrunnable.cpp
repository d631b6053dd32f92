#include "infrastructure/loaders/orvcallbackrunnable.h"

OrvCallbackRunnable::OrvCallbackRunnable(const OrvCallback &callback) : m_callback(callback)
{ }

void OrvCallbackRunnable::run()
{
    m_callback.invoke();
}
