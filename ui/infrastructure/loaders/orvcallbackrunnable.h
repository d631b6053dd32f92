#ifndef ORVCALLBACKRUNNABLE_H
#define ORVCALLBACKRUNNABLE_H

#include "infrastructure/loaders/orvcallback.h"

#include <QtCore/QRunnable>

// A callback a load queue runs in turn; deleted by the queue after run().
class OrvCallbackRunnable : public QRunnable
{
public:
    explicit OrvCallbackRunnable(const OrvCallback &callback);
    void run() override;
    OrvCallback callback() const { return m_callback; }

private:
    OrvCallback m_callback;
};

#endif // ORVCALLBACKRUNNABLE_H
