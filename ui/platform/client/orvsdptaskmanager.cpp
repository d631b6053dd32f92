#include "platform/client/orvsdptaskmanager.h"

#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpdeltacommand.h"
#include "platform/client/orvsdptaskcommand.h"
#include "core/orvtime.h"
#include "platform/client/orvversionedstorage.h"

#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>
#include <QtCore/QTimerEvent>

#include <algorithm>
#include <limits>

namespace {

const int SecsPerDay = 86400;
const int MaxIdsPerRequest = 400;
const int FirstDailyRunSecs = 60;

int secondsOfDay(const QTime &time)
{
    return time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
}

QList<int> splitIds(const QString &text)
{
    QList<int> ids;
    const QStringList pieces = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &piece : pieces) {
        bool ok = false;
        const int id = piece.trimmed().toInt(&ok, 10);
        if (ok)
            ids << id;
    }
    return ids;
}

struct TimerItem
{
    OrvDataStorage *deltaStorage = nullptr;
    OrvDataStorageQueuedLoader *loader = nullptr;
    bool ownLoader = false;
    OrvSDPTaskCommand *command = nullptr;
    QTime begin;
    QTime end;
    int delay = 0;
};

} // namespace

class OrvSDPTaskManagerPrivate
{
public:
    OrvSDPTaskManager *q = nullptr;
    QMap<int, TimerItem> tasks;
    OrvDataStorageQueuedLoader *loader = nullptr;
    // Delta storages whose answer was read without error in this pass.
    QSet<OrvDataStorage *> freshDeltas;

    void restartTimer(TimerItem item, int previousTimer);
    void sendDeltaRequests(const TimerItem &item);
    void applyDelta(const TimerItem &item);
};

OrvSDPTaskManager::OrvSDPTaskManager(QObject *parent) : QObject(parent), d_ptr(new OrvSDPTaskManagerPrivate)
{
    Q_D(OrvSDPTaskManager);
    d->q = this;
    d->loader = new OrvDataStorageQueuedLoader;
    connect(d->loader, &OrvDataStorageQueuedLoader::finished, this, &OrvSDPTaskManager::dataLoaded);
    connect(d->loader, &OrvDataStorageQueuedLoader::loadFinished, this, [d](OrvDataStorage *storage, bool ok) {
        if (ok)
            d->freshDeltas.insert(storage);
    });
}

OrvSDPTaskManager::~OrvSDPTaskManager()
{
    Q_D(OrvSDPTaskManager);
    for (const TimerItem &item : std::as_const(d->tasks)) {
        if (item.loader)
            item.loader->disconnect(this);
        if (item.ownLoader)
            delete item.loader;
        delete item.command;
        delete item.deltaStorage;
    }
    d->tasks.clear();
    delete d->loader;
}

QTime OrvSDPTaskManager::fromString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    int hours = 0;
    int minutes = 0;
    if (parts.size() == 2) {
        hours = parts.at(0).toInt();
        minutes = parts.at(1).toInt();
    } else if (parts.size() == 3) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "Only last two fields are taken into account" << text;
        hours = parts.at(1).toInt();
        minutes = parts.at(2).toInt();
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "Can't parse date" << text;
        return QTime();
    }
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return QTime();
    return QTime(hours, minutes);
}

void OrvSDPTaskManager::addTask(OrvSDPTaskCommand *command, const QString &settingName)
{
    OrvConfig *config = OrvConfig::instance();
    const QString begin =
        config ? config->value(QStringLiteral("Server"), settingName + QStringLiteral("Begin")).toString() : QString();
    const QString end =
        config ? config->value(QStringLiteral("Server"), settingName + QStringLiteral("End")).toString() : QString();
    if (begin.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << settingName + QStringLiteral(" disabled");
        return;
    }
    addTask(command, fromString(begin), end.isEmpty() ? QTime() : fromString(end));
}

void OrvSDPTaskManager::addTask(OrvSDPTaskCommand *command, const QTime &begin, const QTime &end)
{
    Q_D(OrvSDPTaskManager);
    if (!command)
        return;
    TimerItem item;
    item.command = command;
    item.begin = begin;
    item.end = end.isNull() ? begin : end;
    item.deltaStorage = new OrvDataStorage(this);
    if (command->taskLoader) {
        item.loader = command->taskLoader;
    } else {
        item.loader = new OrvDataStorageQueuedLoader;
        item.ownLoader = true;
    }
    connect(item.loader, &OrvDataStorageQueuedLoader::finished, this, &OrvSDPTaskManager::storageReloaded, Qt::UniqueConnection);
    d->restartTimer(item, -1);
}

void OrvSDPTaskManagerPrivate::restartTimer(TimerItem item, int previousTimer)
{
    if (previousTimer >= 0) {
        q->killTimer(previousTimer);
        tasks.remove(previousTimer);
    }
    int begin = secondsOfDay(item.begin);
    int end = secondsOfDay(item.end);
    if (end < begin) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "wrong task time interval" << item.begin << item.end;
        item.end = item.begin;
        end = begin;
    }
    const int width = end - begin;
    const int extra = width == 0 ? 0 : int(QRandomGenerator::global()->generateDouble() * width);
    const int target = begin + extra;
    int delay;
    if (item.command->taskType == OrvSDPTaskCommand::DailyTask) {
        const int now = secondsOfDay(orv_currentTime());
        delay = now < begin ? target - now : target + SecsPerDay - now;
        if (previousTimer < 0 && now >= begin && now <= end)
            delay = FirstDailyRunSecs;
    } else {
        delay = target;
        // A zero period would run the task in a tight loop.
        if (delay < OrvSDPTaskManager::MinimumPeriodSecs) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core)
                << "task period" << delay << "raised to" << OrvSDPTaskManager::MinimumPeriodSecs << "seconds";
            delay = OrvSDPTaskManager::MinimumPeriodSecs;
        }
    }
    item.delay = delay;
    // Fast time works on milliseconds so that short test periods stay short.
    int appliedMs = orv_applyFastTimeMultiplyer(int(qMin<qint64>(qint64(delay) * 1000, std::numeric_limits<int>::max())));
    if (appliedMs < 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "negative timer value";
        appliedMs = 1000;
    }
    const int id = q->startTimer(appliedMs);
    tasks.insert(id, item);
}

bool OrvSDPTaskManager::hasTask(OrvSDPTaskCommand *command) const
{
    for (const TimerItem &item : d_func()->tasks)
        if (item.command == command)
            return true;
    return false;
}

int OrvSDPTaskManager::scheduledDelay(OrvSDPTaskCommand *command) const
{
    for (const TimerItem &item : d_func()->tasks)
        if (item.command == command)
            return item.delay;
    return -1;
}

void OrvSDPTaskManager::timerEvent(QTimerEvent *event)
{
    Q_D(OrvSDPTaskManager);
    const int id = event->timerId();
    if (!d->tasks.contains(id)) {
        QObject::timerEvent(event);
        return;
    }
    const TimerItem item = d->tasks.value(id);
    switch (item.command->taskType) {
    case OrvSDPTaskCommand::DeltaTask: d->sendDeltaRequests(item); break;
    case OrvSDPTaskCommand::DailyTask:
    case OrvSDPTaskCommand::PeriodicTask:
        if (item.command->reload())
            Q_EMIT storageChanged(item.command->targetStorage, OrvDeltaInfo());
        break;
    }
    // The command may have removed itself while running.
    if (d->tasks.contains(id))
        d->restartTimer(item, id);
}

void OrvSDPTaskManagerPrivate::sendDeltaRequests(const TimerItem &item)
{
    auto *command = dynamic_cast<OrvSDPDeltaCommand *>(item.command);
    OrvSDP *client = OrvSDP::instance();
    if (!command || !command->targetStorage || !client)
        return;
    const QString locationId = client->account().locationId;
    // The delta storage keeps only what this pass reads: versions of an
    // earlier pass must not be taken for answers of this one.
    item.deltaStorage->setLastDataVersion(QString());
    const QMap<QString, QString> earlier = item.deltaStorage->allPackagesVersions();
    for (auto it = earlier.constBegin(); it != earlier.constEnd(); ++it)
        item.deltaStorage->setPackageVersion(it.key(), QString());
    if (command->singleVersion) {
        const QString request =
            command->deltaQuery(client->account().productOfferId, locationId, command->targetStorage->lastDataVersion());
        loader->add(item.deltaStorage, client->getUrl(request), QString(), OrvDataStorageLoader::AppendToStorage);
        return;
    }
    const QMap<QString, QString> versions = command->targetStorage->allPackagesVersions();
    for (auto it = versions.constBegin(); it != versions.constEnd(); ++it) {
        QHash<QString, QVariant> extra;
        if (command->addPackageId)
            extra.insert(QStringLiteral("packageId"), it.key());
        loader->add(item.deltaStorage, client->getUrl(command->deltaQuery(it.key(), locationId, it.value())), QString(),
                    OrvDataStorageLoader::AppendToStorage, extra);
    }
}

void OrvSDPTaskManager::dataLoaded()
{
    Q_D(OrvSDPTaskManager);
    const QList<int> ids = d->tasks.keys();
    for (int id : ids) {
        if (!d->tasks.contains(id))
            continue;
        const TimerItem item = d->tasks.value(id);
        if (item.command->taskType == OrvSDPTaskCommand::DeltaTask)
            d->applyDelta(item);
    }
    d->freshDeltas.clear();
}

void OrvSDPTaskManagerPrivate::applyDelta(const TimerItem &item)
{
    auto *command = dynamic_cast<OrvSDPDeltaCommand *>(item.command);
    OrvDataStorage *target = command ? command->targetStorage : nullptr;
    OrvSDP *client = OrvSDP::instance();
    if (!command || !target)
        return;
    command->deltaInfo.clear();
    QList<QPair<int, QList<int>>> toRequest;
    QSet<int> reloadPackages;
    QList<int> changed;
    while (!item.deltaStorage->isEmpty()) {
        const OrvDataStorageItem row = item.deltaStorage->takeFirst();
        const int package = row.valueAsString("packageId").toInt();
        if (row.valueAsString("type").toUpper() == QLatin1String("RELOAD")) {
            reloadPackages.insert(package);
            continue;
        }
        const QList<int> added = splitIds(row.valueAsString("add"));
        const QList<int> deleted = splitIds(row.valueAsString("del"));
        QList<int> modified;
        for (int id : splitIds(row.valueAsString("modify")))
            if (!target->findFirst(QStringLiteral("id = %1"), id).isEmpty())
                modified << id;
        const QList<int> ids = added + modified;
        if (!ids.isEmpty())
            toRequest.append(qMakePair(package, ids));
        changed << deleted << ids;
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    for (int id : std::as_const(changed)) {
        if (command->removeChangedItems)
            target->remove(QStringLiteral("id = %1"), id);
        command->deltaInfo.deletedIds << id;
    }
    command->deltaInfo.reloadRequested = !reloadPackages.isEmpty();
    bool reloadTaken = false;
    if (!reloadPackages.isEmpty() && command->versionedStorage)
        reloadTaken = command->versionedStorage->reloadDataBundles(reloadPackages);

    bool reportNow = false;
    if (toRequest.isEmpty()) {
        if (!changed.isEmpty()) {
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << "Delete:" << changed;
            reportNow = true;
        }
        Q_UNUSED(reloadTaken);
    } else if (client) {
        QSet<int> requested;
        const QString locationId = client->account().locationId;
        for (const auto &pair : std::as_const(toRequest)) {
            for (int start = 0; start < pair.second.size(); start += MaxIdsPerRequest) {
                QStringList chunk;
                for (int id : pair.second.mid(start, MaxIdsPerRequest)) {
                    chunk << QString::number(id);
                    requested.insert(id);
                }
                QHash<QString, QVariant> extra;
                if (command->addPackageId)
                    extra.insert(QStringLiteral("packageId"), pair.first);
                item.loader->add(target, client->getUrl(command->newItemsQuery(locationId, chunk.join(QLatin1Char(',')))),
                                 command->rootElement, OrvDataStorageLoader::AppendToStorage, extra);
            }
            OrvLogMessage(OrvLog::Info, OrvLog::Core) << "Add:" << pair.first << pair.second;
        }
        command->deltaInfo.addedIds = requested.values();
        const QList<int> added = command->deltaInfo.addedIds;
        for (int id : added) {
            if (command->deltaInfo.deletedIds.contains(id)) {
                command->deltaInfo.updatedIds << id;
                command->deltaInfo.addedIds.removeAll(id);
                command->deltaInfo.deletedIds.removeAll(id);
            }
        }
        if (command->taskLoader && command->taskLoader == item.loader)
            item.loader->addToQueue(new DeltaFinishListener(q, command));
    }

    // Versions move on only with an answer that was actually read; a failed
    // or never-issued delta load keeps the stored version.
    if (freshDeltas.contains(item.deltaStorage)) {
        if (command->singleVersion) {
            const QString version = item.deltaStorage->lastDataVersion();
            if (!version.isEmpty())
                target->setLastDataVersion(version);
        } else {
            const QMap<QString, QString> versions = item.deltaStorage->allPackagesVersions();
            for (auto it = versions.constBegin(); it != versions.constEnd(); ++it)
                if (!it.value().isEmpty())
                    target->setPackageVersion(it.key(), it.value());
        }
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "delta versions:" << target->lastDataVersion();
    if (reportNow) {
        Q_EMIT q->storageChanged(target, command->deltaInfo);
        command->deltaInfo.clear();
    }
}

void OrvSDPTaskManager::notifyDeltaFinished(OrvSDPDeltaCommand *command)
{
    if (!command)
        return;
    Q_EMIT storageChanged(command->targetStorage, command->deltaInfo);
    command->deltaInfo.clear();
}

void OrvSDPTaskManager::storageReloaded()
{
    Q_D(OrvSDPTaskManager);
    auto *loader = qobject_cast<OrvDataStorageQueuedLoader *>(sender());
    if (!loader)
        return;
    const QList<TimerItem> items = d->tasks.values();
    for (const TimerItem &item : items) {
        if (item.loader != loader)
            continue;
        if (item.command->taskType == OrvSDPTaskCommand::DeltaTask) {
            // Tasks with their own loader report through DeltaFinishListener.
            if (!(item.command->taskLoader && item.command->taskLoader == item.loader))
                notifyDeltaFinished(static_cast<OrvSDPDeltaCommand *>(item.command));
        } else {
            Q_EMIT storageChanged(item.command->targetStorage, OrvDeltaInfo());
        }
    }
}

void OrvSDPTaskManager::removeTask(OrvSDPTaskCommand *command)
{
    Q_D(OrvSDPTaskManager);
    for (auto it = d->tasks.begin(); it != d->tasks.end(); ++it) {
        if (it->command != command)
            continue;
        const int id = it.key();
        TimerItem item = *it;
        d->tasks.erase(it);
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << "Remove task with timer: " << id << "kind" << int(command->taskType);
        disconnect(item.loader, &OrvDataStorageQueuedLoader::finished, this, &OrvSDPTaskManager::storageReloaded);
        killTimer(id);
        item.loader->clear();
        d->freshDeltas.remove(item.deltaStorage);
        delete item.deltaStorage;
        if (item.ownLoader)
            delete item.loader;
        return;
    }
}

DeltaFinishListener::DeltaFinishListener(OrvSDPTaskManager *manager, OrvSDPDeltaCommand *command)
    : m_manager(manager)
    , m_command(command)
{
    setAutoDelete(true);
}

void DeltaFinishListener::run()
{
    m_manager->notifyDeltaFinished(m_command);
}

#include "moc_orvsdptaskmanager.cpp"
