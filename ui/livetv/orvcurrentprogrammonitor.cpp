#include "livetv/orvcurrentprogrammonitor.h"

#include "livetv/orvsdpbtvmodule.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"

#include <algorithm>
#include <limits>

namespace {

// Ticks closer than this would keep the event loop busy with many channels.
const int MinimumIntervalMs = 100;

unsigned int now()
{
    return unsigned(orv_currentDateTime().toSecsSinceEpoch());
}

} // namespace

OrvCurrentProgramMonitor::OrvCurrentProgramMonitor(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &OrvCurrentProgramMonitor::onTimer);
}

OrvCurrentProgramMonitor::~OrvCurrentProgramMonitor() = default;

void OrvCurrentProgramMonitor::setModule(OrvSDPBTVModule *module)
{
    m_module = module;
}

OrvSDPBTVModule *OrvCurrentProgramMonitor::module() const
{
    return m_module ? m_module.data() : OrvSDPBTVModule::instance();
}

void OrvCurrentProgramMonitor::setInterval(int channels)
{
    const qint64 ms = qint64(m_refreshPeriod) * 1000 / qMax(channels, 1);
    m_timer.setInterval(int(std::min<qint64>(std::max<qint64>(MinimumIntervalMs, ms), std::numeric_limits<int>::max())));
}

void OrvCurrentProgramMonitor::start()
{
    setInterval(int(m_channels.size()));
    m_timer.start();
}

void OrvCurrentProgramMonitor::stop()
{
    m_timer.stop();
}

void OrvCurrentProgramMonitor::clearAll()
{
    m_schedule.clear();
    m_entries.clear();
    m_genres.clear();
    m_categories.clear();
}

void OrvCurrentProgramMonitor::refresh()
{
    clearAll();
    OrvSDPBTVModule *module = this->module();
    m_channels =
        module ? module->channels(QLatin1String(OrvSDPBTVModule::AllCategoryID), true, false) : QList<OrvDataStorageItem>();
    for (const OrvDataStorageItem &channel : std::as_const(m_channels))
        putItemToValidatingMap(currentItem(OrvId(channel.value("bcid"))));
}

void OrvCurrentProgramMonitor::setRefreshPeriod(int seconds)
{
    m_refreshPeriod = seconds;
    setupRefresh();
}

void OrvCurrentProgramMonitor::onChannelListChanged()
{
    setupRefresh();
}

void OrvCurrentProgramMonitor::setupRefresh()
{
    if (m_channels.isEmpty()) {
        OrvLogMessage(OrvLog::Warning) << "void OrvCurrentProgramMonitor::setupRefresh()"
                                       << "no channels found";
        return;
    }
    clearAll();
    for (const OrvDataStorageItem &channel : std::as_const(m_channels))
        m_schedule.insert(0, OrvId(channel.value("bcid")));
    setInterval(int(m_channels.size()));
}

void OrvCurrentProgramMonitor::invalidateCurrentAndNextProgram(CurrentProgramItem &item, OrvId channelId)
{
    item = CurrentProgramItem();
    item.channelId = channelId;
    OrvSDPBTVModule *module = this->module();
    const QList<OrvDataStorageItem> list = module ? module->epgForChannel(channelId.toString()) : QList<OrvDataStorageItem>();
    if (list.isEmpty())
        return;
    const unsigned int time = now();
    const auto it = std::upper_bound(list.cbegin(), list.cend(), time, [](unsigned int value, const OrvDataStorageItem &p) {
        return value < p.valueAsUInt("sdate", 0);
    });
    const qsizetype k = it - list.cbegin();
    const qsizetype c = k > 0 ? k - 1 : 0;
    item.currentProgram = list.at(c);
    if (c > 0)
        item.previousProgram = list.at(c - 1);
    if (c + 1 < list.size())
        item.nextProgram = list.at(c + 1);
    item.endTime = item.currentProgram.valueAsUInt("fdate", 0);
}

void OrvCurrentProgramMonitor::invalidateProgramSubjectsForItem(CurrentProgramItem &item, bool add)
{
    if (item.currentProgram.isEmpty())
        return;
    const OrvId genre(item.currentProgram.value("genre"));
    const OrvId category(item.currentProgram.value("category"));
    if (add) {
        m_genres.insert(genre, item.channelId);
        m_categories.insert(category, item.channelId);
    } else {
        m_genres.remove(genre, item.channelId);
        m_categories.remove(category, item.channelId);
    }
}

void OrvCurrentProgramMonitor::putItemToValidatingMap(const CurrentProgramItem &item)
{
    const unsigned int time = now();
    if (item.endTime != 0 && item.endTime >= time)
        m_schedule.insert(item.endTime, item.channelId);
    else
        m_schedule.insert(time + unsigned(m_refreshPeriod), item.channelId);
}

CurrentProgramItem OrvCurrentProgramMonitor::currentItem(OrvId channelId)
{
    CurrentProgramItem item;
    const auto found = m_entries.constFind(channelId);
    if (found != m_entries.constEnd())
        item = found.value();
    if (item.endTime >= now() && item.endTime != 0)
        return item;
    const QVariant previousId = item.currentProgram.value("id");
    invalidateProgramSubjectsForItem(item, false);
    invalidateCurrentAndNextProgram(item, channelId);
    invalidateProgramSubjectsForItem(item, true);
    m_entries.insert(channelId, item);
    const QVariant currentId = item.currentProgram.value("id");
    if (previousId.isValid() != currentId.isValid() || (currentId.isValid() && currentId != previousId))
        Q_EMIT currentProgramChanged(channelId);
    return item;
}

OrvDataStorageItem OrvCurrentProgramMonitor::currentProgramForChannel(OrvId channelId)
{
    return currentItem(channelId).currentProgram;
}

OrvDataStorageItem OrvCurrentProgramMonitor::previousProgramForChannel(OrvId channelId)
{
    return currentItem(channelId).previousProgram;
}

OrvDataStorageItem OrvCurrentProgramMonitor::nextProgramForChannel(OrvId channelId)
{
    return currentItem(channelId).nextProgram;
}

QList<OrvDataStorageItem> OrvCurrentProgramMonitor::currentProgramsForChannelList(const QList<OrvId> &ids)
{
    QList<OrvDataStorageItem> result;
    result.reserve(ids.size());
    for (OrvId id : ids)
        result.append(currentProgramForChannel(id));
    return result;
}

QList<OrvId> OrvCurrentProgramMonitor::channelsIdWithCurrentGenre(OrvId genreId) const
{
    return m_genres.values(genreId);
}

QList<OrvId> OrvCurrentProgramMonitor::channelsIdWithCurrentCategory(OrvId categoryId) const
{
    return m_categories.values(categoryId);
}

QList<OrvDataStorageItem> OrvCurrentProgramMonitor::currentProgramsWithCurrentGenre(OrvId genreId)
{
    return currentProgramsForChannelList(channelsIdWithCurrentGenre(genreId));
}

QList<OrvDataStorageItem> OrvCurrentProgramMonitor::currentProgramsWithCurrentCategory(OrvId categoryId)
{
    return currentProgramsForChannelList(channelsIdWithCurrentCategory(categoryId));
}

QList<OrvId> OrvCurrentProgramMonitor::currentGenresId() const
{
    return m_genres.uniqueKeys();
}

QList<OrvId> OrvCurrentProgramMonitor::currentSubjectsId() const
{
    return currentGenresId();
}

QList<OrvId> OrvCurrentProgramMonitor::currentCategoriesId() const
{
    return m_categories.uniqueKeys();
}

void OrvCurrentProgramMonitor::invalidateCurrentAndNextProgram(OrvId channelId)
{
    auto found = m_entries.find(channelId);
    if (found != m_entries.end()) {
        invalidateProgramSubjectsForItem(found.value(), false);
        m_entries.erase(found);
    }
    putItemToValidatingMap(currentItem(channelId));
}

void OrvCurrentProgramMonitor::onTimer()
{
    if (m_schedule.isEmpty())
        return;
    const auto first = m_schedule.begin();
    const OrvId channelId = first.value();
    m_schedule.erase(first);
    putItemToValidatingMap(currentItem(channelId));
}

#include "moc_orvcurrentprogrammonitor.cpp"
