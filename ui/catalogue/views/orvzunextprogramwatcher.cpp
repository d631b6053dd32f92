#include "catalogue/views/orvzunextprogramwatcher.h"

#include "core/orvid.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>

#include <limits>

namespace {

// The longest interval a QTimer takes, in milliseconds (about 24.8 days).
constexpr qint64 kWatcherLongestTimerMs = std::numeric_limits<int>::max();

qint64 watcherNowSeconds()
{
    return orv_currentDateTime().toSecsSinceEpoch();
}

// The fast-time multiplier shortens the seconds to wait; it works on int.
qint64 watcherShortened(qint64 seconds)
{
    const qint64 clamped = qMin<qint64>(seconds, std::numeric_limits<int>::max());
    return orv_applyFastTimeMultiplyer(int(clamped));
}

} // namespace

OrvZuNextProgramWatcher::OrvZuNextProgramWatcher(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &OrvZuNextProgramWatcher::onTimeout);
}

OrvZuNextProgramWatcher::~OrvZuNextProgramWatcher() = default;

void OrvZuNextProgramWatcher::start(const QString &channelId)
{
    // No next programme gives 0, which lies in the past.
    qint64 start = 0;
    if (OrvSDPBTVModule *tv = OrvSDPBTVModule::instance()) {
        const OrvDataStorageItem next = tv->nextProgramForChannel(OrvId(qint64(channelId.toInt())));
        if (!next.isEmpty())
            start = qint64(next.valueAsUInt("sdate", 0));
    }
    arm(start);
}

void OrvZuNextProgramWatcher::stop()
{
    m_timer->stop();
}

bool OrvZuNextProgramWatcher::isActive() const
{
    return m_timer->isActive();
}

bool OrvZuNextProgramWatcher::arm(qint64 startSeconds)
{
    const qint64 now = watcherNowSeconds();
    const qint64 seconds = startSeconds - now;
    if (seconds < 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "void OrvZuNextProgramWatcher::start(const QString&)"
            << "trying to start timer with negative interval."
            << "Next program start time:" << startSeconds << "Current time:" << now;
        return false;
    }
    m_start = startSeconds;
    const qint64 interval = watcherShortened(seconds) * 1000;
    m_clipped = interval > kWatcherLongestTimerMs;
    m_timer->start(int(qMin(interval, kWatcherLongestTimerMs)));
    return true;
}

void OrvZuNextProgramWatcher::onTimeout()
{
    // A start beyond the timer's range is looked at again when the longest
    // interval ran out; one that has passed meanwhile fires.
    if (m_clipped && watcherNowSeconds() < m_start) {
        arm(m_start);
        return;
    }
    m_clipped = false;
    Q_EMIT nextProgramOccurred();
}

#include "moc_orvzunextprogramwatcher.cpp"
