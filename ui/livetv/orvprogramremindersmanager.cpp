#include "livetv/orvprogramremindersmanager.h"

#include "core/orvtime.h"

#include <QtCore/QTimer>

#include <algorithm>
#include <limits>

namespace {

quint32 reminderNowSeconds()
{
    return quint32(orv_currentDateTime().toSecsSinceEpoch());
}

} // namespace

OrvProgramRemindersManager::OrvProgramRemindersManager(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    qRegisterMetaType<QList<ReminedItem>>("QList<ReminedItem>");
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &OrvProgramRemindersManager::onTimeout);
}

OrvProgramRemindersManager::~OrvProgramRemindersManager() = default;

void OrvProgramRemindersManager::start()
{
    if (m_started)
        return;
    m_started = true;
    updateNextReminders();
}

void OrvProgramRemindersManager::stop()
{
    m_started = false;
    m_timer->stop();
}

void OrvProgramRemindersManager::setReminders(const QHash<OrvId, ReminedItem> &reminders)
{
    m_reminders = reminders;
    updateShowed();
    updateNextReminders();
}

void OrvProgramRemindersManager::insertReminder(const OrvId &id, const ReminedItem &item)
{
    m_reminders.insert(id, item);
    updateNextReminders();
}

void OrvProgramRemindersManager::removeReminder(const OrvId &id)
{
    m_reminders.remove(id);
    updateNextReminders();
}

ReminedItem OrvProgramRemindersManager::itemFromReminders(const OrvId &id)
{
    if (m_removeByFinish || m_archive)
        return m_reminders.value(id);
    return m_reminders.take(id);
}

void OrvProgramRemindersManager::setRemoveByFinish(bool on)
{
    m_removeByFinish = on;
    updateNextReminders();
}

void OrvProgramRemindersManager::updateShowed()
{
    const quint32 now = reminderNowSeconds();
    for (auto it = m_reminders.begin(); it != m_reminders.end(); ++it) {
        if (it->startTime < now)
            it->shown = true;
    }
}

void OrvProgramRemindersManager::updateNextReminders()
{
    if (!m_started)
        return;
    m_timer->stop();
    m_due.clear();
    if (m_reminders.isEmpty())
        return;

    const quint32 now = reminderNowSeconds();
    quint32 next = std::numeric_limits<quint32>::max();
    bool found = false;
    for (auto it = m_reminders.cbegin(); it != m_reminders.cend(); ++it) {
        const ReminedItem &item = it.value();
        if (now < item.startTime && now < item.endTime && !item.shown) {
            if (!found || item.startTime < next)
                next = item.startTime;
            found = true;
        } else if (m_removeByFinish && item.startTime <= now && now < item.endTime) {
            if (!found || item.endTime < next)
                next = item.endTime;
            found = true;
        }
    }
    if (!found)
        return;
    for (auto it = m_reminders.cbegin(); it != m_reminders.cend(); ++it) {
        const ReminedItem &item = it.value();
        if (item.startTime == next && now < item.startTime && now < item.endTime && !item.shown)
            m_due.append(it.key());
    }
    // Hash order is arbitrary; keep the due list stable for the signal.
    std::sort(m_due.begin(), m_due.end(), [](const OrvId &a, const OrvId &b) { return a.toInt() < b.toInt(); });

    // Seconds up to 0xFFFFFFFF: the product needs 64 bits, and QTimer
    // takes an int, so the delay is capped; a capped timer just re-aims.
    const qint64 seconds = orv_applyFastTimeMultiplyer(int(std::min<qint64>(next - now, std::numeric_limits<int>::max())));
    const qint64 ms = std::min<qint64>(seconds * 1000, std::numeric_limits<int>::max());
    if (ms != seconds * 1000)
        m_due.clear();
    m_timer->start(int(ms));
}

int OrvProgramRemindersManager::timerInterval() const
{
    return m_timer->isActive() ? m_timer->interval() : -1;
}

void OrvProgramRemindersManager::onTimeout()
{
    QList<ReminedItem> items;
    for (const OrvId &id : std::as_const(m_due)) {
        auto it = m_reminders.find(id);
        if (it == m_reminders.end())
            continue;
        it->shown = true;
        items.append(itemFromReminders(id));
    }
    m_due.clear();
    if (!items.isEmpty())
        Q_EMIT nearestReminders(items);

    if (!m_archive) {
        const quint32 now = reminderNowSeconds();
        const int before = m_reminders.size();
        for (auto it = m_reminders.begin(); it != m_reminders.end();) {
            const quint32 limit = m_removeByFinish ? it->endTime : it->startTime;
            if (limit <= now)
                it = m_reminders.erase(it);
            else
                ++it;
        }
        if (m_reminders.size() != before)
            Q_EMIT changeItems();
    }
    updateNextReminders();
}

#include "moc_orvprogramremindersmanager.cpp"
