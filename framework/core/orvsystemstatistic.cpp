#include "core/orvsystemstatistic.h"
#include "core/orvsystemstatistic_p.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"

#include <QtCore/QTimer>

#include <algorithm>

OrvSystemStatistic *OrvSystemStatistic::m_instance = nullptr;

namespace {

// The newest samples inside a window of n seconds; false when the answer
// is -1.
bool windowOf(const QList<int> &list, int seconds, int period, QList<int> *window)
{
    if (seconds < 0 || list.isEmpty())
        return false;
    if (seconds == 0) {
        *window = list;
        return true;
    }
    const qsizetype span = qsizetype(period) * list.size();
    if (span == 0)
        return false;
    if (seconds < span)
        *window = list.mid(0, seconds / period);
    else
        *window = list;
    return true;
}

int meanOf(const QList<int> &list, int seconds, int period)
{
    QList<int> window;
    if (!windowOf(list, seconds, period, &window))
        return -1;
    if (window.isEmpty())
        return 0;
    double sum = 0;
    for (int v : window)
        sum += double(v) / window.size();
    return int(sum);
}

int maxOf(const QList<int> &list, int seconds, int period)
{
    QList<int> window;
    if (!windowOf(list, seconds, period, &window))
        return -1;
    int best = 0;
    for (int v : window)
        best = std::max(best, v);
    return best;
}

int integerMean(const QList<int> &list)
{
    qint64 sum = 0;
    for (int v : list)
        sum += v;
    return list.isEmpty() ? 0 : int(sum / list.size());
}

} // namespace

OrvSystemStatistic::OrvSystemStatistic(OrvSystemStatisticPrivate *d, QObject *parent)
    : OrvObject(parent)
    , d_ptr(d ? d : new OrvSystemStatisticPrivate)
{
    setObjectName(QStringLiteral("net.velmor.corelib.OrvSystemStatistic"));
    d_ptr->timer = new QTimer(this);
    d_ptr->timer->setInterval(1000);
    connect(d_ptr->timer, &QTimer::timeout, this, &OrvSystemStatistic::onGetStat);
    m_instance = this;
}

OrvSystemStatistic::~OrvSystemStatistic()
{
    if (d_ptr->timer->isActive())
        d_ptr->timer->stop();
    delete d_ptr->timer;
    delete d_ptr;
    if (m_instance == this)
        m_instance = nullptr;
}

OrvSystemStatistic *OrvSystemStatistic::instance()
{
    return m_instance;
}

void OrvSystemStatistic::start()
{
    if (d_ptr->startCount++ == 0)
        d_ptr->timer->start(1000);
}

void OrvSystemStatistic::stop()
{
    if (d_ptr->startCount == 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << "void OrvSystemStatistic::stop()"
            << "OrvSystemStatistic::stop() called more times than OrvSystemStatistic::start()";
        return;
    }
    if (d_ptr->startCount-- == 1) {
        d_ptr->timer->stop();
        d_ptr->memory.clear();
        d_ptr->cpu.clear();
        d_ptr->avMemory.clear();
        d_ptr->allocErrors.clear();
    }
}

void OrvSystemStatistic::setLifeTime(int seconds)
{
    if (seconds > 0)
        d_ptr->lifeTime = seconds;
}

int OrvSystemStatistic::lifeTime() const
{
    return d_ptr->lifeTime;
}

static int periodOf(const QTimer *timer)
{
    return timer->interval() / 1000;
}

int OrvSystemStatistic::cpuUsage(int seconds) const
{
    return meanOf(d_ptr->cpu, seconds, periodOf(d_ptr->timer));
}
int OrvSystemStatistic::memUsage(int seconds) const
{
    return meanOf(d_ptr->memory, seconds, periodOf(d_ptr->timer));
}
int OrvSystemStatistic::avMemUsage(int seconds) const
{
    return meanOf(d_ptr->avMemory, seconds, periodOf(d_ptr->timer));
}
int OrvSystemStatistic::maxCpuUsage(int seconds) const
{
    return maxOf(d_ptr->cpu, seconds, periodOf(d_ptr->timer));
}
int OrvSystemStatistic::maxMemUsage(int seconds) const
{
    return maxOf(d_ptr->memory, seconds, periodOf(d_ptr->timer));
}
int OrvSystemStatistic::maxAVMemUsage(int seconds) const
{
    return maxOf(d_ptr->avMemory, seconds, periodOf(d_ptr->timer));
}

int OrvSystemStatistic::avMemAllocError(int seconds) const
{
    QList<int> window;
    if (!windowOf(d_ptr->allocErrors, seconds, periodOf(d_ptr->timer), &window))
        return -1;
    if (window.size() < 2)
        return 0;
    return window.first() - window.last();
}

void OrvSystemStatistic::setLimit(StatDataType type, int value)
{
    if (type >= Memory && type <= AllocErrors)
        d_ptr->limits[type] = value;
}

int OrvSystemStatistic::limit(StatDataType type) const
{
    if (type >= Memory && type <= AllocErrors)
        return d_ptr->limits[type];
    return -1;
}

void OrvSystemStatistic::addNotifyLevel(StatDataType type, int level)
{
    QList<int> *levels = type == Memory ? &d_ptr->memoryLevels : type == Cpu ? &d_ptr->cpuLevels : nullptr;
    if (!levels || levels->contains(level))
        return;
    levels->append(level);
    std::sort(levels->begin(), levels->end());
}

QList<int> OrvSystemStatistic::notifyLevels(StatDataType type) const
{
    if (type == Memory)
        return d_ptr->memoryLevels;
    if (type == Cpu)
        return d_ptr->cpuLevels;
    return {};
}

void OrvSystemStatistic::onGetStat()
{
    OrvSystemStatisticPrivate *d = d_ptr;
    const OrvStb *stb = OrvStb::instance();
    d->allocErrors.prepend(stb ? stb->createAcceleratedImageNumErrors() : 0);

    const int period = std::max(1, periodOf(d->timer));
    const int half = d->lifeTime / period / 2;

    switch (d->phase) {
    case 0:
        if (d->cpu.size() > half) {
            const int mean = integerMean(d->cpu);
            for (int level : std::as_const(d->cpuLevels)) {
                if (level < mean) {
                    Q_EMIT cpuNotification(mean);
                    break;
                }
            }
            if (d->limits[Cpu] > 0 && d->limits[Cpu] < mean) {
                Q_EMIT watchdog(Cpu);
                Q_EMIT cpuNotification(mean);
            }
        }
        break;
    case 1:
        if (d->memory.size() > half) {
            const int mean = integerMean(d->memory);
            for (int level : std::as_const(d->memoryLevels)) {
                if (level < mean) {
                    Q_EMIT memoryNotification(mean);
                    break;
                }
            }
            if (d->limits[Memory] > 0 && d->limits[Memory] < mean) {
                Q_EMIT watchdog(Memory);
                Q_EMIT memoryNotification(mean);
            }
        }
        break;
    case 2:
        if (d->limits[AVMemory] >= 0 && d->avMemory.size() > half && d->limits[AVMemory] < integerMean(d->avMemory))
            Q_EMIT watchdog(AVMemory);
        break;
    case 3:
        if (d->limits[AllocErrors] >= 0 && d->allocErrors.size() > half && d->limits[AllocErrors] < integerMean(d->allocErrors))
            Q_EMIT watchdog(AllocErrors);
        break;
    }
    d->phase = (d->phase + 1) % 4;

    for (QList<int> *list : {&d->memory, &d->cpu, &d->avMemory, &d->allocErrors}) {
        if (qint64(period) * list->size() > d->lifeTime)
            list->removeLast();
    }
    d->memoryCount = int(d->memory.size());
    d->cpuCount = int(d->cpu.size());
    d->avMemoryCount = int(d->avMemory.size());
    d->allocErrorsCount = int(d->allocErrors.size());
}

#include "moc_orvsystemstatistic.cpp"
