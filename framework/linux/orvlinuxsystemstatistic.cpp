#include "linux/orvlinuxsystemstatistic.h"
#include "linux/orvlinuxsystemstatistic_p.h"

#include "linux/orvlinuxkerneltext.h"
#include "linux/orvlinuxstb_p.h"

#include <QtCore/QDir>

#include <algorithm>

OrvLinuxSystemStatistic::OrvLinuxSystemStatistic(QObject *parent, const QString &fileRoot)
    : OrvSystemStatistic(new OrvLinuxSystemStatisticPrivate, parent)
{
    if (!fileRoot.isEmpty())
        d_func()->fileRoot = fileRoot;
}

OrvLinuxSystemStatistic::OrvLinuxSystemStatistic(OrvLinuxSystemStatisticPrivate &d, QObject *parent)
    : OrvSystemStatistic(&d, parent)
{ }

OrvLinuxSystemStatistic::~OrvLinuxSystemStatistic() = default;

OrvLinuxSystemStatisticPrivate *OrvLinuxSystemStatistic::d_func() const
{
    return static_cast<OrvLinuxSystemStatisticPrivate *>(d_ptr);
}

void OrvLinuxSystemStatistic::onGetStat()
{
    // The base evaluates what earlier ticks sampled; this tick's samples
    // count from the next one.
    OrvSystemStatistic::onGetStat();
    getMemStat();
    getCpuStat();
}

void OrvLinuxSystemStatistic::getMemStat()
{
    OrvLinuxSystemStatisticPrivate *d = d_func();
    QByteArray text;
    if (!OrvLinuxFiles::read(QDir(d->fileRoot).filePath(QStringLiteral("proc/meminfo")), &text))
        return;
    OrvLinuxKernelText::MemoryInfo info;
    if (!OrvLinuxKernelText::memoryInfo(text, &info))
        return;
    const qint64 used = info.total - info.free - info.cached;
    if (used > 0 && info.total > 0) {
        // Wide arithmetic: the values come from text and may be anything.
        const __int128 percent = static_cast<__int128>(used) * 100 / info.total;
        d->memory.prepend(int(std::min<__int128>(percent, 100)));
    }
}

void OrvLinuxSystemStatistic::getCpuStat()
{
    OrvLinuxSystemStatisticPrivate *d = d_func();
    QByteArray text;
    if (!OrvLinuxFiles::read(QDir(d->fileRoot).filePath(QStringLiteral("proc/stat")), &text))
        return;
    const std::array<quint64, 4> now = OrvLinuxKernelText::cpuTotals(text);
    const quint64 user = now[0], nice = now[1], system = now[2], idle = now[3];
    if (idle == 0)
        return;
    if (d->idle != 0) {
        const quint64 busy = user + nice + system;
        const quint64 previousBusy = d->user + d->nice + d->system;
        const quint64 total = busy + idle;
        const quint64 previousTotal = previousBusy + d->idle;
        // No ticks passed, or the counters went back: no sample this time.
        if (total > previousTotal && busy >= previousBusy)
            d->cpu.prepend(int((busy - previousBusy) * 100 / (total - previousTotal)));
    }
    d->user = user;
    d->nice = nice;
    d->system = system;
    d->idle = idle;
}

#include "moc_orvlinuxsystemstatistic.cpp"
