#ifndef ZU_OPERATIONRESULTRELAY_P_H
#define ZU_OPERATIONRESULTRELAY_P_H

#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <memory>

namespace Zu {

// Hands a result to an operation only while the operation lives. The result
// owns the relay, so neither side points at the other once it is gone: an
// operation deleted while its request waits is simply not told, and a
// target the request reads into (kept by the relay) outlives the request.
class OperationResultRelay : public Orv::AsyncTaskResult::Listener
{
public:
    OperationResultRelay(QObject *operation, Orv::AsyncTaskResult::Listener *listener, std::shared_ptr<void> target)
        : m_operation(operation), m_listener(listener), m_target(std::move(target))
    {
    }

    void onReady(Orv::AsyncTaskResult *result) override
    {
        if (m_operation)
            m_listener->onReady(result);
    }

    // Makes the operation the result's listener; a null result is skipped.
    static void listen(Orv::AsyncTaskResult *result, QObject *operation, Orv::AsyncTaskResult::Listener *listener,
                       std::shared_ptr<void> target = {})
    {
        if (result)
            result->ownListener(new OperationResultRelay(operation, listener, std::move(target)));
    }

private:
    QPointer<QObject> m_operation;
    Orv::AsyncTaskResult::Listener *m_listener;
    std::shared_ptr<void> m_target;
};

} // namespace Zu

#endif // ZU_OPERATIONRESULTRELAY_P_H
