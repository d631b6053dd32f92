#ifndef ZU_DETACHABLEREQUEST_P_H
#define ZU_DETACHABLEREQUEST_P_H

#include "infrastructure/loaders/orvasynctaskresult.h"

#include <functional>
#include <utility>

namespace Zu {

// The listener of one gateway request that its sender may leave before the
// answer. The request's result owns it, and the answer's target lives in it,
// so a sender deleted (or replanned) while the request waits is neither
// written to nor called: its destructor calls detach(). The handle points
// back at the sender's pointer, which is cleared when the request ends.
template<typename Target> class DetachableRequest : public Orv::AsyncTaskResult::Listener
{
public:
    using Handler = std::function<void(Orv::AsyncTaskResult *result, Target &target)>;

    DetachableRequest(DetachableRequest **handle, Handler handler) : m_handle(handle), m_handler(std::move(handler))
    {
        *m_handle = this;
    }
    ~DetachableRequest() override
    {
        if (m_handle)
            *m_handle = nullptr;
    }

    void detach()
    {
        m_handle = nullptr;
        m_handler = nullptr;
    }

    void onReady(Orv::AsyncTaskResult *result) override
    {
        if (m_handle) {
            *m_handle = nullptr;
            m_handle = nullptr;
        }
        Handler handler = std::move(m_handler);
        m_handler = nullptr;
        if (handler)
            handler(result, target);
    }

    Target target{};

private:
    DetachableRequest **m_handle;
    Handler m_handler;
};

} // namespace Zu

#endif // ZU_DETACHABLEREQUEST_P_H
