#include "livetv/sdpschedulescheduler.h"

#include "livetv/sdpscheduleentry.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtCore/QTimer>

#include <algorithm>
#include <climits>

namespace Sdp {
namespace Schedule {

namespace {

const char kTag[] = "SDP_SCHEDULE_SCHEDULER:";
const qint64 kDayMs = 86400000;
// A state of 0 s (or less) would run its timers back to back.
const qint64 kShortestStateMs = 1000;

qint64 nowOfDay()
{
    return orv_currentTime().msecsSinceStartOfDay();
}

QString timeText(qint64 msOfDay)
{
    return QTime::fromMSecsSinceStartOfDay(int(qBound(qint64(0), msOfDay, kDayMs - 1))).toString(QStringLiteral("hh:mm:ss.zzz"));
}

} // namespace

class SchedulerPrivate
{
public:
    struct ScheduleData
    {
        Entry *entry = nullptr;
        qint64 duration = 0; // ms
        qint64 start() const { return entry->time().msecsSinceStartOfDay(); }
        qint64 end() const { return start() + duration; }
    };

    explicit SchedulerPrivate(Scheduler *q) : q(q) { }

    Scheduler *q;
    QTimer timer;
    QVector<Entry *> schedule;
    QVector<ScheduleData> cache;
    int currentEntry = -1;
    int currentState = -1;
    bool rebuildNeeded = true;

    const StbState *stateOf(int entryIndex, int stateIndex) const
    {
        if (entryIndex < 0 || entryIndex >= cache.size() || stateIndex < 0)
            return nullptr;
        const Entry *entry = cache.at(entryIndex).entry;
        return stateIndex < entry->stbStateCount() ? entry->stbStateAt(stateIndex) : nullptr;
    }
    Entry *entryAt(int index) const { return index >= 0 && index < cache.size() ? cache.at(index).entry : nullptr; }

    void startTimer(qint64 ms) { timer.start(int(qBound(qint64(0), ms, qint64(INT_MAX)))); }
    void rebuildCache();
    int runningEntry() const;
    int upcomingEntry() const;
    void reschedule();
    void startNextState(int entryIndex);
    void cleanup();
};

void SchedulerPrivate::rebuildCache()
{
    cache.clear();
    for (Entry *entry : std::as_const(schedule)) {
        // No valid time of day: the entry has no place in the day.
        if (entry->isExpectedToday() && entry->time().isValid())
            cache.append(ScheduleData{entry, 0});
    }
    std::stable_sort(cache.begin(), cache.end(),
                     [](const ScheduleData &a, const ScheduleData &b) { return a.start() < b.start(); });
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << kTag << "recalculating entries duration...";
    for (int i = 0; i < cache.size(); ++i) {
        ScheduleData &data = cache[i];
        const Entry *entry = data.entry;
        const qint64 toMidnight = kDayMs - data.start() - 1;
        const qint64 own = entry->hasDuration() ? qMax<qint64>(0, qint64(entry->duration()) * 1000) : -1;
        qint64 duration;
        if (i + 1 < cache.size()) {
            qint64 gap = cache.at(i + 1).start() - data.start();
            if (gap < 0) {
                OrvLogMessage(OrvLog::Error, OrvLog::Core) << kTag << "internal error, sort algorithm is broken";
                gap = 0;
            }
            duration = own >= 0 ? qMin(gap, own) : gap;
        } else {
            duration = own >= 0 ? own : toMidnight;
        }
        data.duration = qMin(duration, toMidnight);
    }
    for (const ScheduleData &data : std::as_const(cache)) {
        const Entry *entry = data.entry;
        QStringList days;
        for (Qt::DayOfWeek day : entry->timeExpression().daysOfWeek)
            days << QString::number(int(day));
        OrvLogMessage(OrvLog::Debug, OrvLog::Core)
            << kTag << "ENTRY"
            << "starts" << timeText(data.start()) << "ends" << timeText(data.end()) << "is loop" << entry->isLoop()
            << "is RCU blocked" << entry->isRcuBlocked() << "expected today" << entry->isExpectedToday() << "days of the week"
            << days.join(QLatin1Char(','));
        for (int s = 0; s < entry->stbStateCount(); ++s) {
            const StbState *state = entry->stbStateAt(s);
            OrvLogMessage(OrvLog::Debug, OrvLog::Core)
                << kTag << "\tSTATE"
                << "index" << s << "duration" << state->duration() << "no signal" << state->isNoSignal() << "standby"
                << state->isStandBy() << "content" << state->contentId() << "URL"
                << QStringLiteral("\"%1\"").arg(QString::fromUtf8(state->mediaUrl()));
        }
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << kTag << "entries was recalculated";
    rebuildNeeded = false;
}

int SchedulerPrivate::runningEntry() const
{
    const qint64 now = nowOfDay();
    if (cache.isEmpty() || now < cache.first().start())
        return -1;
    for (int i = 0; i < cache.size(); ++i) {
        if (cache.at(i).start() <= now && now < cache.at(i).end())
            return i;
    }
    return -1;
}

int SchedulerPrivate::upcomingEntry() const
{
    // The cache is sorted: the first entry at or after now is the nearest.
    const qint64 now = nowOfDay();
    for (int i = 0; i < cache.size(); ++i) {
        if (cache.at(i).start() >= now)
            return i;
    }
    return -1;
}

void SchedulerPrivate::reschedule()
{
    if (cache.isEmpty())
        return;
    const int running = runningEntry();
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << kTag << "current running entry is" << running;
    const int previous = currentEntry;
    if (running != previous) {
        if (const StbState *state = stateOf(previous, currentState)) {
            currentState = -1;
            Q_EMIT q->stbStateChanged(nullptr, state);
        }
        currentState = -1;
        currentEntry = running;
        Q_EMIT q->entryChanged(entryAt(running), entryAt(previous));
        startNextState(previous);
        if (running != -1)
            return;
    } else if (running != -1) {
        startNextState(running);
        return;
    }
    const qint64 now = nowOfDay();
    const int upcoming = upcomingEntry();
    if (upcoming != -1) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core)
            << kTag << "scheduled upcoming entry timer to" << timeText(cache.at(upcoming).start());
        startTimer(cache.at(upcoming).start() - now);
        return;
    }
    const QDateTime current = orv_currentDateTime();
    const QDateTime midnight(current.date().addDays(1), QTime(0, 0), current.timeZone());
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << kTag << "scheduled day timer to" << QStringLiteral("\"%1\"").arg(midnight.toString(Qt::ISODate));
    rebuildNeeded = true;
    startTimer(qMax<qint64>(0, current.msecsTo(midnight)));
}

void SchedulerPrivate::startNextState(int entryIndex)
{
    timer.stop();
    const StbState *previous = stateOf(entryIndex, currentState);
    if (entryIndex != currentEntry) {
        currentState = -1;
        if (previous)
            Q_EMIT q->stbStateChanged(nullptr, previous);
        previous = nullptr;
    }
    if (currentEntry == -1)
        return;
    const ScheduleData &data = cache.at(currentEntry);
    const Entry *entry = data.entry;
    ++currentState;
    if (currentState >= entry->stbStateCount())
        currentState = entry->isLoop() && entry->hasStbStates() ? 0 : -1;
    const qint64 now = nowOfDay();
    const qint64 rest = qMax<qint64>(0, data.end() - now);
    const StbState *state = stateOf(currentEntry, currentState);
    if (!state) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << kTag << "scheduled remaining entry timer to" << timeText(now + rest);
        startTimer(rest);
    } else if (state->duration() == -1) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << kTag << "scheduled infinite state timer to" << timeText(now + rest);
        startTimer(rest);
    } else {
        const qint64 own = qMax(kShortestStateMs, qint64(state->duration()) * 1000);
        const qint64 ms = qMin(rest, own);
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << kTag << "scheduled new state timer to" << timeText(now + ms);
        startTimer(ms);
    }
    if (state && state == previous) {
        Q_EMIT q->stbStateChanged(nullptr, previous);
        Q_EMIT q->stbStateChanged(state, nullptr);
    } else if (state || previous) {
        Q_EMIT q->stbStateChanged(state, previous);
    }
}

void SchedulerPrivate::cleanup()
{
    timer.stop();
    if (currentEntry != -1) {
        Entry *entry = entryAt(currentEntry);
        const StbState *state = stateOf(currentEntry, currentState);
        currentState = -1;
        currentEntry = -1;
        if (state)
            Q_EMIT q->stbStateChanged(nullptr, state);
        Q_EMIT q->entryChanged(nullptr, entry);
    }
    currentEntry = -1;
    currentState = -1;
    cache.clear();
    qDeleteAll(schedule);
    schedule.clear();
}

Scheduler::Scheduler(QObject *parent) : QObject(parent), d(std::make_unique<SchedulerPrivate>(this))
{
    d->timer.setSingleShot(true);
    // A coarse timer may fire early and find the ending entry still running.
    d->timer.setTimerType(Qt::PreciseTimer);
    connect(&d->timer, &QTimer::timeout, this, &Scheduler::onTimeout);
}

Scheduler::~Scheduler()
{
    d->cleanup();
}

void Scheduler::setScheduleAndRestart(const QVector<Entry *> &schedule)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << kTag << "reset schedule and restart";
    d->cleanup();
    d->schedule = schedule;
    d->rebuildCache();
    d->reschedule();
}

void Scheduler::stop()
{
    d->timer.stop();
}

void Scheduler::notifyVodPlaybackStopped(int contentId)
{
    const StbState *state = d->stateOf(d->currentEntry, d->currentState);
    if (state && state->type() == StbState::VodPlayback && state->contentId() == contentId)
        d->startNextState(d->currentEntry);
}

void Scheduler::notifyMediaUrlPlaybackStopped(const QString &url)
{
    const StbState *state = d->stateOf(d->currentEntry, d->currentState);
    if (state && state->type() == StbState::MediaUrlPlayback && QString::fromUtf8(state->mediaUrl()) == url)
        d->startNextState(d->currentEntry);
}

Entry *Scheduler::currentEntry() const
{
    return d->entryAt(d->currentEntry);
}

const StbState *Scheduler::currentStbState() const
{
    return d->stateOf(d->currentEntry, d->currentState);
}

qint64 Scheduler::timerInterval() const
{
    return d->timer.isActive() ? d->timer.interval() : -1;
}

bool Scheduler::isRebuildNeeded() const
{
    return d->rebuildNeeded;
}

QVector<QPair<Entry *, qint64>> Scheduler::cachedEntries() const
{
    QVector<QPair<Entry *, qint64>> entries;
    for (const SchedulerPrivate::ScheduleData &data : std::as_const(d->cache))
        entries.append(qMakePair(data.entry, data.duration));
    return entries;
}

void Scheduler::onTimeout()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << kTag << "local time" << orv_currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    if (d->rebuildNeeded)
        d->rebuildCache();
    d->reschedule();
}

} // namespace Schedule
} // namespace Sdp

#include "moc_sdpschedulescheduler.cpp"
