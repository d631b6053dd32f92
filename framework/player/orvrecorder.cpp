#include "player/orvrecorder.h"

#include "player/orvrecorder_p.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <atomic>

namespace {

std::atomic<OrvRecorder *> s_instance{nullptr};
QMutex s_instanceMutex;

} // namespace

OrvRecorderPrivate::~OrvRecorderPrivate() = default;

OrvRecorder *OrvRecorder::instance()
{
    return s_instance.load();
}

OrvRecorder::OrvRecorder(OrvRecorderPrivate &d, QObject *parent) : QObject(parent), d_ptr(&d)
{
    d_ptr->q_ptr = this;
    qRegisterMetaType<OrvRecorder::StopReason>("OrvRecorder::StopReason");
    QMutexLocker locker(&s_instanceMutex);
    s_instance.store(this);
}

OrvRecorder::~OrvRecorder()
{
    // A destroyed recorder must not stay reachable through instance().
    QMutexLocker locker(&s_instanceMutex);
    OrvRecorder *self = this;
    s_instance.compare_exchange_strong(self, nullptr);
}

#include "moc_orvrecorder.cpp"
