// Programme reminders of the broadcast-TV module: kept in the current
// profile and in the reminders manager, shown through the notification
// queue.

#include "livetv/orvsdpbtvmodule.h"

#include "livetv/orvsdpbtvmodule_recordings_p.h"
#include "livetv/orvsdpepgprogramcache.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpuserprofile.h"

#include <algorithm>

namespace {

// The module's data role that follows the reminders.
const int RemindersRole = 45;
const qint64 SecsPerHour = 3600;

OrvSdpUserProfile *currentProfile(OrvSDP *client)
{
    OrvSdpProfileSource *profiles = client ? client->profiles() : nullptr;
    return profiles ? profiles->currentProfile() : nullptr;
}

} // namespace

OrvProgramRemindersManager *OrvSDPBTVModule::remindersManager() const
{
    return &r->reminders;
}

bool OrvSDPBTVModule::isRemindersManagerEnabled() const
{
    return r->remindersManagerMode;
}

void OrvSDPBTVModule::createReminderNotification(ReminedItem item)
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    const OrvDataStorageItem program = programForId(OrvId(item.programId));
    // Without the programme the reminder's own start and channel still
    // give a notification at the right time.
    const quint32 start = program.isEmpty() ? item.startTime : program.valueAsUInt("sdate");
    const OrvId channelId = program.isEmpty() ? OrvId(item.channelId) : OrvId(program.value("c_id"));
    const QDateTime startTime = QDateTime::fromSecsSinceEpoch(start, Qt::UTC);
    const OrvDataStorageItem channel = channelForId(channelId);

    auto *notification = new OrvNotification;
    notification->setId(OrvId(item.programId).toString());
    notification->setType(QStringLiteral("EPG"));
    notification->setHeader(tr("NOTIFICATION_HEADER"));
    notification->setText(
        tr("NOTIFICATION_TEXT_CHANNEL=%1PROGRAM=%2").arg(channel.valueAsString("bcname"), program.valueAsString("name")));
    notification->setStartTime(startTime);
    notification->setEndTime(startTime.addSecs(300));
    notification->setRepeatPeriod(30);
    notification->addAction(tr("NOTIFICATION_BUTTON_TEXT"), QStringLiteral("playChannel?id=%1").arg(channelId.toString()), true);
    notification->addAction(tr("SKIP"), QString(), false);
    engine->addNotification(notification);
}

bool OrvSDPBTVModule::addProgramReminder(const OrvDataStorageItem &program)
{
    OrvSdpUserProfile *profile = currentProfile(r->client);
    const OrvId id(program.valueAsInt("id"));
    if (!profile || r->reminders.reminders().contains(id))
        return false;
    ReminedItem item;
    item.programId = id.toInt();
    item.channelId = program.valueAsInt("c_id");
    item.startTime = program.valueAsUInt("sdate");
    const QDateTime end = endTimeForProgram(program);
    item.endTime = end.isValid() ? quint32(end.toSecsSinceEpoch()) : 0;
    r->reminders.insertReminder(id, item);
    profile->setReminders(r->reminders.reminders());
    profile->flush();
    Q_EMIT dataChanged(RemindersRole);
    OrvSDPBTVModuleEvent event(OrvSDPBTVModuleEvent::RemindersChanged);
    event.addData(QStringLiteral("programId"), id.toString());
    Q_EMIT changeEvent(event);
    if (!r->remindersManagerMode)
        createReminderNotification(item);
    return true;
}

bool OrvSDPBTVModule::removeProgramReminder(const OrvId &programId)
{
    OrvSdpUserProfile *profile = currentProfile(r->client);
    if (!profile || !r->reminders.reminders().contains(programId))
        return false;
    r->reminders.removeReminder(programId);
    profile->setReminders(r->reminders.reminders());
    profile->flush();
    if (!r->remindersManagerMode) {
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
            engine->remove(programId.toString());
    }
    Q_EMIT dataChanged(RemindersRole);
    OrvSDPBTVModuleEvent event(OrvSDPBTVModuleEvent::RemindersChanged);
    event.addData(QStringLiteral("programId"), programId.toString());
    Q_EMIT changeEvent(event);
    return true;
}

bool OrvSDPBTVModule::isNotification(const OrvId &programId) const
{
    return r->reminders.reminders().contains(programId);
}

QList<OrvDataStorageItem> OrvSDPBTVModule::programReminders() const
{
    const bool fromCache = r->remindersManagerMode && r->reminders.isLoadRemindersFromCache();
    QList<OrvDataStorageItem> programs;
    const QHash<OrvId, ReminedItem> reminders = r->reminders.reminders();
    for (auto it = reminders.cbegin(); it != reminders.cend(); ++it) {
        const OrvDataStorageItem program = fromCache ? programForIdByCache(it.key()) : programForId(it.key());
        if (!program.isEmpty())
            programs << program;
    }
    std::stable_sort(programs.begin(), programs.end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return a.valueAsUInt("sdate") < b.valueAsUInt("sdate");
    });
    return programs;
}

void OrvSDPBTVModule::addNearestReminders(const QList<ReminedItem> &items)
{
    for (const ReminedItem &item : items)
        createReminderNotification(item);
    emitChangeEvent(OrvSDPBTVModuleEvent::RemindersChanged);
}

void OrvSDPBTVModule::onRemindersChanged()
{
    emitChangeEvent(OrvSDPBTVModuleEvent::RemindersChanged);
}

void OrvSDPBTVModule::insertRemindersInNotifications()
{
    const QHash<OrvId, ReminedItem> reminders = r->reminders.reminders();
    for (const ReminedItem &item : reminders)
        createReminderNotification(item);
}

void OrvSDPBTVModule::removeRemindersFromNotifications()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    const QList<OrvId> ids = r->reminders.reminders().keys();
    for (const OrvId &id : ids)
        engine->remove(id.toString());
}

void OrvSDPBTVModule::setRemindersManagerEnabled(bool enabled)
{
    if (enabled == r->remindersManagerMode)
        return;
    r->remindersManagerMode = enabled;
    if (enabled) {
        r->nearestConnection =
            connect(&r->reminders, &OrvProgramRemindersManager::nearestReminders, this, &OrvSDPBTVModule::addNearestReminders);
        r->changeConnection =
            connect(&r->reminders, &OrvProgramRemindersManager::changeItems, this, &OrvSDPBTVModule::onRemindersChanged);
        removeRemindersFromNotifications();
        r->reminders.start();
    } else {
        r->reminders.stop();
        insertRemindersInNotifications();
        disconnect(r->nearestConnection);
        disconnect(r->changeConnection);
    }
}

void OrvSDPBTVModule::initRemindersForPrograms()
{
    if (!r->remindersManagerMode)
        removeRemindersFromNotifications();
    removeOldReminders();
    OrvSdpUserProfile *profile = currentProfile(r->client);
    r->reminders.setReminders(profile ? profile->reminderItems() : QHash<OrvId, ReminedItem>());
    if (!r->remindersManagerMode)
        insertRemindersInNotifications();
    emitChangeEvent(OrvSDPBTVModuleEvent::RemindersChanged);
}

void OrvSDPBTVModule::removeOldReminders()
{
    OrvSdpUserProfile *profile = currentProfile(r->client);
    if (!profile)
        return;
    QHash<OrvId, ReminedItem> reminders = profile->reminderItems();
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    const bool byFinish = r->remindersManagerMode && r->reminders.isRemoveByFinish();
    const bool archive = r->remindersManagerMode && r->reminders.isArchiveRemindersEnabled();
    for (auto it = reminders.begin(); it != reminders.end();) {
        qint64 limit = byFinish ? it->endTime : it->startTime;
        // Kept while the programme can still be watched from the channel's
        // time-shift archive.
        if (archive)
            limit = qint64(it->endTime) + qint64(TSTVInfoForId(OrvId(it->channelId)).depth) * SecsPerHour;
        if (now >= limit)
            it = reminders.erase(it);
        else
            ++it;
    }
    profile->setReminders(reminders);
}

void OrvSDPBTVModule::setRemindersMonitorRemoveItemsByFinish(bool on)
{
    r->reminders.setRemoveByFinish(on);
}

void OrvSDPBTVModule::setArchiveRemindersEnabled(bool on)
{
    if (OrvSdpProfileSource *profiles = r->client ? r->client->profiles() : nullptr)
        profiles->setArchiveRemindersEnabled(on);
    r->reminders.setArchiveRemindersEnabled(on);
}

void OrvSDPBTVModule::setLoadRemindersFromCache(bool on)
{
    r->reminders.setLoadRemindersFromCache(on);
}
