#ifndef ZU_OPERATIONBUSYSCOPE_P_H
#define ZU_OPERATIONBUSYSCOPE_P_H

#include "core/orvapplication.h"

#include <QtCore/QPointer>

namespace Zu {

// The application's busy state around a request the user waits for. It
// lives on the caller's stack, so the state is left even when the
// operation that entered it is deleted during the request.
class OperationBusyScope
{
public:
    explicit OperationBusyScope(bool enter = true)
    {
        if (enter && OrvApplication::instance()) {
            m_application = OrvApplication::instance();
            m_application->enterHourGlassState();
        }
    }
    ~OperationBusyScope() { leave(); }

    void leave()
    {
        if (m_application)
            m_application->leaveHourGlassState();
        m_application = nullptr;
    }

private:
    Q_DISABLE_COPY(OperationBusyScope)
    QPointer<OrvApplication> m_application;
};

} // namespace Zu

#endif // ZU_OPERATIONBUSYSCOPE_P_H
