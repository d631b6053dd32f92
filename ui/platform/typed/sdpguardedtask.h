#ifndef SDPGUARDEDTASK_H
#define SDPGUARDEDTASK_H

#include "infrastructure/loaders/orvasynctaskresult.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QUrl>

#include <functional>
#include <utility>

class QIODevice;

namespace Sdp {

// A loading task whose reader or targets belong to an object that may be
// destroyed while the task still waits in a shared queue. The object holds
// the flag and clears it when it goes; from then on the task reads nothing
// and calls nothing back.
template<class Base> class GuardedTask : public Base
{
public:
    template<class... Args>
    explicit GuardedTask(const QSharedPointer<bool> &alive, Args &&...args) : Base(std::forward<Args>(args)...)
                                                                            , m_alive(alive)
    { }

    // Called when the task has finished, while the owner lives.
    std::function<void(Orv::AsyncTaskResult *)> onDone;

    bool read(QIODevice *device, const QUrl &url) override { return *m_alive ? Base::read(device, url) : true; }
    void onFinished() override
    {
        Base::onFinished();
        if (*m_alive && onDone)
            onDone(this->asyncTaskResult());
    }

private:
    QSharedPointer<bool> m_alive;
};

// The flag an owner keeps: true while it lives.
struct AliveFlag
{
    AliveFlag() : flag(new bool(true)) { }
    ~AliveFlag() { *flag = false; }
    QSharedPointer<bool> flag;
};

} // namespace Sdp

#endif // SDPGUARDEDTASK_H
