#include "livetv/orvlocalpvrcontroller.h"

#include "core/orvasynccleaner.h"
#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "player/orvrecorder.h"
#include "storage/orvlitesqldb.h"
#include "storage/orvlitesqlstmt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QMultiMap>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>

#include <algorithm>
#include <limits>

namespace {

const char s_table[] = "LPVR_FILES02";
// Bytes a recording takes per second, as the recorder writes it.
const qint64 s_bytesPerSecond = 0xb0000;
const char s_columns[] = "s_id, status, c_id, c_url, c_bitrate, size, sdate, edate, p_id, p_logo, p_name, p_al, p_desc";

OrvLogMessage pvrDebug(const char *signature)
{
    return OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << signature;
}

OrvLogMessage pvrWarning(const char *signature)
{
    return OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << signature;
}

quint32 pvrNowSeconds()
{
    return quint32(orv_currentDateTime().toSecsSinceEpoch());
}

// QTimer and startTimer take int milliseconds: beyond 24.8 days the timer
// fires early and the caller re-arms for the rest.
int timerMs(qint64 seconds)
{
    const qint64 clamped = std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max() / 1000);
    return orv_applyFastTimeMultiplyer(int(clamped)) * 1000;
}

template<typename Key, typename Value, typename Hash> QList<Value> keyListToDataFromHash(const QList<Key> &keys, const Hash &hash)
{
    QList<Value> values;
    values.reserve(keys.size());
    for (const Key &key : keys)
        values.append(hash.value(key));
    return values;
}

} // namespace

class OrvLocalPVRControllerPrivate : public QObject
{
    Q_OBJECT
public:
    explicit OrvLocalPVRControllerPrivate(OrvLocalPVRController *q) : QObject(q), q(q)
    {
        setObjectName(QStringLiteral("OrvLocalPVRControllerPrivate"));
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &OrvLocalPVRControllerPrivate::onNextScheduleTimer);
        connectRecorder();
    }

    OrvLocalPVRController *q;
    QTimer timer;
    OrvLocalPVRItem head;
    QHash<OrvId, OrvLocalPVRItem> items;
    QHash<int, OrvId> running;
    QMultiMap<quint32, OrvId> schedule;
    QSet<OrvId> ready;
    QSet<OrvId> errors;
    const unsigned capacity = 1;
    OrvLiteSqlDb db;
    QHash<int, int> endTimers;
    QPointer<OrvRecorder> recorder;

    void connectRecorder();
    QString directory() const;
    bool checkForOverlay(const OrvLocalPVRItem &item) const;
    QList<OrvId> overlayed(const OrvLocalPVRItem &item) const;
    bool checkForFreeSpace(const OrvLocalPVRItem &item, bool withCommitted) const;
    qint64 sheduledAndCurentlyRecordingSize() const;
    void updateSchedule();
    void startLocalRecord(const OrvLocalPVRItem &item);
    void stopLocalRecord(const OrvLocalPVRItem &item);
    void failItem(OrvId id, int code);
    void updateItemSize(const OrvLocalPVRItem &item);
    void updateItemErrorDescription(OrvId id);
    void removeItemFromHDD(const OrvLocalPVRItem &item);
    void restoreItem(OrvLiteSqlStmt &stmt);

    // Database; skipped while it is closed.
    void createTable();
    void insertRow(const OrvLocalPVRItem &item, int status);
    void updateRow(const char *column, qint64 value, OrvId id);
    void deleteRow(OrvId id);
    void deleteInvalidRows();

public Q_SLOTS:
    void onNextScheduleTimer();
    void onRecorderStopped(int id, OrvRecorder::StopReason reason);

protected:
    void timerEvent(QTimerEvent *event) override;
};

void OrvLocalPVRControllerPrivate::connectRecorder()
{
    OrvRecorder *current = OrvRecorder::instance();
    if (current == recorder)
        return;
    if (recorder)
        disconnect(recorder, nullptr, this, nullptr);
    recorder = current;
    if (recorder)
        connect(recorder, &OrvRecorder::stopped, this, &OrvLocalPVRControllerPrivate::onRecorderStopped);
}

QString OrvLocalPVRControllerPrivate::directory() const
{
    OrvStorageControllerInfo *storage = Helpers::storageController();
    const QString mount = storage ? storage->hddMountPath() : QString();
    // Never a folder relative to wherever the process happens to be.
    if (mount.isEmpty() || QDir::isRelativePath(mount))
        return QString();
    return QDir::cleanPath(mount) + QStringLiteral("/.lpvr/");
}

QList<OrvId> OrvLocalPVRControllerPrivate::overlayed(const OrvLocalPVRItem &item) const
{
    QList<OrvId> ids;
    for (auto it = schedule.cbegin(); it != schedule.cend(); ++it) {
        const OrvLocalPVRItem other = items.value(it.value());
        const bool overlaps = item.startTime < other.startTime ? other.startTime < item.endTime : item.startTime < other.endTime;
        if (overlaps)
            ids.append(it.value());
    }
    return ids;
}

bool OrvLocalPVRControllerPrivate::checkForOverlay(const OrvLocalPVRItem &item) const
{
    quint64 load = quint64(qMax(item.bitrate, 0));
    for (const OrvId &id : overlayed(item))
        load += quint64(qMax(items.value(id).bitrate, 0));
    return load <= capacity;
}

qint64 OrvLocalPVRControllerPrivate::sheduledAndCurentlyRecordingSize() const
{
    qint64 seconds = 0;
    for (const OrvId &id : running)
        seconds += qint64(quint32(items.value(id).endTime - items.value(id).startTime));
    for (const OrvId &id : schedule)
        seconds += qint64(quint32(items.value(id).endTime - items.value(id).startTime));
    pvrDebug("qint64 OrvLocalPVRControllerPrivate::sheduledAndCurentlyRecorgindSize()") << seconds;
    return seconds * s_bytesPerSecond;
}

bool OrvLocalPVRControllerPrivate::checkForFreeSpace(const OrvLocalPVRItem &item, bool withCommitted) const
{
    const qint64 estimate = qint64(quint32(item.endTime - item.startTime)) * s_bytesPerSecond;
    const qint64 committed = withCommitted ? sheduledAndCurentlyRecordingSize() : 0;
    const qint64 free = Helpers::internalDiskTotalSize() - Helpers::internalDiskUsedSize() - committed;
    pvrDebug("bool OrvLocalPVRControllerPrivate::checkForFreeSpace(const OrvLocalPVRItem&, bool)")
        << "aprox size of record:" << estimate << free << "scheduled:" << committed;
    return estimate < free;
}

void OrvLocalPVRControllerPrivate::updateSchedule()
{
    while (!schedule.isEmpty()) {
        const OrvId id = schedule.first();
        if (id == head.scheduleId && timer.isActive())
            return;
        head = items.value(id);
        const qint64 delay = qint64(head.startTime) - qint64(pvrNowSeconds());
        if (delay <= -15) {
            pvrWarning("void OrvLocalPVRControllerPrivate::updateSchedule()") << "out of date item removed";
            schedule.remove(head.startTime, id);
            errors.insert(id);
            deleteRow(id);
            head = OrvLocalPVRItem();
            continue;
        }
        const qint64 seconds = delay < 0 ? 1 : delay;
        timer.start(delay == 0 ? 0 : timerMs(seconds));
        pvrDebug("void OrvLocalPVRControllerPrivate::updateSchedule()") << "next record starts in " << seconds << "secs";
        return;
    }
}

void OrvLocalPVRControllerPrivate::onNextScheduleTimer()
{
    timer.stop();
    const qint64 remaining = qint64(head.startTime) - qint64(pvrNowSeconds());
    pvrDebug("void OrvLocalPVRControllerPrivate::onNextScheduleTimer()") << remaining;
    if (remaining <= 0 && items.contains(head.scheduleId)) {
        pvrDebug("void OrvLocalPVRControllerPrivate::onNextScheduleTimer()") << "scheduled record start...";
        const OrvLocalPVRItem started = head;
        head = OrvLocalPVRItem();
        startLocalRecord(started);
    }
    // An early expiry (clock set back, capped delay) re-arms for the rest:
    // the timer is idle now, so the same head is armed again.
    updateSchedule();
}

void OrvLocalPVRControllerPrivate::startLocalRecord(const OrvLocalPVRItem &item)
{
    const char *signature = "void OrvLocalPVRControllerPrivate::startLocalRecord(const OrvLocalPVRItem&)";
    pvrDebug(signature) << "hardware record started: " << item.scheduleId.toInt();
    connectRecorder();
    if (!recorder) {
        pvrWarning(signature) << "no decoder found!!!! ";
        return;
    }
    schedule.remove(item.startTime, item.scheduleId);
    for (auto it = schedule.begin(); it != schedule.end();) {
        if (it.value() == item.scheduleId)
            it = schedule.erase(it);
        else
            ++it;
    }
    if (!checkForFreeSpace(item, false)) {
        failItem(item.scheduleId, OrvLocalPVRController::SpaceAtStartError);
        return;
    }
    OrvRecorder::StartArguments args;
    args.url = item.channelUrl;
    args.outputFile = q->fullPathToMediaFileForItem(item).path();
    args.flags = 4;
    args.duration = qint64(quint32(item.endTime - item.startTime));
    const int recordingId = recorder->start(args);
    if (recordingId < 0) {
        // Nothing records: report it rather than store an empty recording.
        pvrWarning(signature) << "recorder refused to start";
        failItem(item.scheduleId, OrvLocalPVRController::RecorderStartError);
        return;
    }
    const int endTimer = startTimer(timerMs(qint64(args.duration) + 2));
    endTimers.insert(endTimer, recordingId);
    running.insert(recordingId, item.scheduleId);
    pvrDebug(signature) << QStringLiteral("\"%1\"").arg(args.url.toString()) << args.outputFile;
    pvrDebug(signature) << args.duration;
}

void OrvLocalPVRControllerPrivate::failItem(OrvId id, int code)
{
    errors.insert(id);
    updateRow("status", OrvLocalPVRController::StatusError, id);
    updateItemErrorDescription(id);
    Q_EMIT q->recordingError(id, code);
}

void OrvLocalPVRControllerPrivate::stopLocalRecord(const OrvLocalPVRItem &item)
{
    const char *signature = "void OrvLocalPVRControllerPrivate::stopLocalRecord(const OrvLocalPVRItem&)";
    pvrDebug(signature) << "hardware record stoped: " << item.scheduleId.toInt();
    connectRecorder();
    if (!recorder) {
        pvrWarning(signature) << "no decoder found!!!! ";
        return;
    }
    for (auto it = running.begin(); it != running.end(); ++it) {
        if (it.value() == item.scheduleId) {
            const int recordingId = it.key();
            running.erase(it);
            recorder->stop(recordingId);
            return;
        }
    }
}

void OrvLocalPVRControllerPrivate::timerEvent(QTimerEvent *event)
{
    const auto it = endTimers.find(event->timerId());
    if (it == endTimers.end())
        return;
    const int recordingId = it.value();
    endTimers.erase(it);
    killTimer(event->timerId());
    pvrDebug("virtual void OrvLocalPVRControllerPrivate::timerEvent(QTimerEvent*)") << "manual record ending";
    onRecorderStopped(recordingId, OrvRecorder::StopReason_3);
}

void OrvLocalPVRControllerPrivate::onRecorderStopped(int id, OrvRecorder::StopReason reason)
{
    const char *signature = "void OrvLocalPVRControllerPrivate::onRecorderStopped(int, OrvRecorder::StopReason)";
    const OrvId scheduleId = running.take(id);
    pvrDebug(signature) << id << int(reason);
    if (!items.contains(scheduleId)) {
        pvrWarning(signature) << "no such record was found";
        return;
    }
    const OrvLocalPVRItem item = items.value(scheduleId);
    if (reason == OrvRecorder::StopReason_3) {
        ready.insert(scheduleId);
        updateRow("status", OrvLocalPVRController::StatusRecorded, scheduleId);
        updateItemSize(item);
        Q_EMIT q->recordReady(scheduleId);
        return;
    }
    errors.insert(scheduleId);
    updateRow("status", OrvLocalPVRController::StatusError, scheduleId);
    updateItemErrorDescription(scheduleId);
    removeItemFromHDD(item);
    Q_EMIT q->recordingError(scheduleId, int(reason));
}

void OrvLocalPVRControllerPrivate::updateItemSize(const OrvLocalPVRItem &item)
{
    const qint64 size = QFileInfo(q->fullPathToMediaFileForItem(item).path()).size();
    pvrDebug("void OrvLocalPVRControllerPrivate::updateItemSize(const OrvLocalPVRItem&)") << "item size will be updated" << size;
    items[item.scheduleId].size = size;
    updateRow("size", size, item.scheduleId);
}

void OrvLocalPVRControllerPrivate::updateItemErrorDescription(OrvId id)
{
    auto it = items.find(id);
    if (it != items.end())
        it->description = QCoreApplication::translate("OrvLocalPVRController", "RECORDING_ERROR_SORRY_MESSAGE");
}

void OrvLocalPVRControllerPrivate::removeItemFromHDD(const OrvLocalPVRItem &item)
{
    const QString path = q->fullPathToMediaFileForItem(item).path();
    bool result = false;
    if (!path.isEmpty() && QFile::remove(path))
        result = QFile::remove(path + QStringLiteral(".idx"));
    pvrDebug("void OrvLocalPVRControllerPrivate::removeItemFromHDD(const OrvLocalPVRItem&)")
        << "result: " << (result ? "true" : "false");
}

void OrvLocalPVRControllerPrivate::createTable()
{
    if (!db.isOpen())
        return;
    if (!db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Id INTEGER PRIMARY KEY ASC, s_id TEXT, status INTEGER, "
                                "c_id TEXT, c_url TEXT, c_bitrate INTEGER, size INTEGER, sdate INTEGER, edate INTEGER, "
                                "p_id TEXT, p_logo TEXT, p_name TEXT, p_al TEXT, p_desc TEXT)")
                     .arg(QLatin1String(s_table))))
        pvrWarning("void OrvLocalPVRControllerPrivate::createTable()") << db.lastError();
}

void OrvLocalPVRControllerPrivate::insertRow(const OrvLocalPVRItem &item, int status)
{
    const char *signature = "void OrvLocalPVRControllerPrivate::insertItem(const OrvLocalPVRItem&)";
    if (!db.isOpen()) {
        pvrWarning(signature) << "error!";
        return;
    }
    // Platform texts go in as bound values, never as statement text.
    OrvLiteSqlStmt stmt(db);
    if (!stmt.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(QLatin1String(s_table), QLatin1String(s_columns)))) {
        pvrWarning(signature) << db.lastError();
        return;
    }
    stmt.bindText(1, item.scheduleId.toString());
    stmt.bindInt(2, status);
    stmt.bindText(3, item.channelId.toString());
    stmt.bindText(4, item.channelUrl.toString());
    stmt.bindInt(5, item.bitrate);
    stmt.bindInt64(6, item.size);
    stmt.bindInt64(7, item.startTime);
    stmt.bindInt64(8, item.endTime);
    stmt.bindText(9, item.program.value("id").toString());
    stmt.bindText(10, item.program.value("clogo").toString());
    stmt.bindText(11, item.program.value("name").toString());
    stmt.bindText(12, item.program.value("al").toString());
    stmt.bindText(13, item.description);
    bool ok = true;
    stmt.step(&ok);
    if (!ok)
        pvrWarning(signature) << db.lastError();
}

void OrvLocalPVRControllerPrivate::updateRow(const char *column, qint64 value, OrvId id)
{
    if (!db.isOpen())
        return;
    OrvLiteSqlStmt stmt(db);
    bool ok = stmt.prepare(QStringLiteral("UPDATE %1 SET %2=? WHERE s_id=?").arg(QLatin1String(s_table), QLatin1String(column)));
    if (ok) {
        stmt.bindInt64(1, value);
        stmt.bindText(2, id.toString());
        stmt.step(&ok);
    }
    if (!ok)
        pvrWarning("void OrvLocalPVRControllerPrivate::updateItem(OrvId)") << db.lastError();
}

void OrvLocalPVRControllerPrivate::deleteRow(OrvId id)
{
    if (!db.isOpen())
        return;
    OrvLiteSqlStmt stmt(db);
    bool ok = stmt.prepare(QStringLiteral("DELETE FROM %1 WHERE s_id=?").arg(QLatin1String(s_table)));
    if (ok) {
        stmt.bindText(1, id.toString());
        stmt.step(&ok);
    }
    if (!ok)
        pvrWarning("void OrvLocalPVRControllerPrivate::removeItem(OrvId)") << db.lastError();
}

void OrvLocalPVRControllerPrivate::deleteInvalidRows()
{
    if (!db.isOpen())
        return;
    OrvLiteSqlStmt stmt(db);
    bool ok = stmt.prepare(QStringLiteral("DELETE FROM %1 WHERE status=3 OR (size=0 AND sdate<?)").arg(QLatin1String(s_table)));
    if (ok) {
        stmt.bindInt64(1, pvrNowSeconds());
        stmt.step(&ok);
    }
    if (!ok)
        pvrWarning("void OrvLocalPVRControllerPrivate::removeInvalidItems()") << db.lastError();
}

void OrvLocalPVRControllerPrivate::restoreItem(OrvLiteSqlStmt &stmt)
{
    OrvLocalPVRItem item;
    item.scheduleId = OrvId(stmt.toString(0).toInt());
    const int status = int(stmt.toInt64(1));
    item.channelId = OrvId(stmt.toString(2).toInt());
    item.channelUrl = QUrl(stmt.toString(3));
    item.bitrate = int(stmt.toInt64(4));
    // A damaged row must not make the size or the times nonsense.
    item.size = qMax<qint64>(stmt.toInt64(5), 0);
    item.startTime = quint32(std::clamp<qint64>(stmt.toInt64(6), 0, std::numeric_limits<quint32>::max()));
    item.endTime = quint32(std::clamp<qint64>(stmt.toInt64(7), 0, std::numeric_limits<quint32>::max()));
    item.description = stmt.toString(12);
    item.program.insert("id", stmt.toString(8));
    item.program.insert("clogo", stmt.toString(9));
    item.program.insert("name", stmt.toString(10));
    item.program.insert("al", stmt.toString(11));
    item.program.insert("scheduleId", item.scheduleId.toInt());
    item.program.insert("c_id", item.channelId.toInt());
    item.program.insert("sdate", item.startTime);
    item.program.insert("fdate", item.endTime);
    pvrDebug("void OrvLocalPVRControllerPrivate::restoreItem(OrvLiteSqlStmt&)") << item.scheduleId.toInt() << item.channelId.toInt();
    items.insert(item.scheduleId, item);
    if (status == OrvLocalPVRController::StatusRecorded)
        ready.insert(item.scheduleId);
    else if (status == OrvLocalPVRController::StatusError)
        errors.insert(item.scheduleId);
    else if (status == OrvLocalPVRController::StatusScheduled && item.startTime > pvrNowSeconds())
        schedule.insert(item.startTime, item.scheduleId);
    updateSchedule();
}

// ---------------------------------------------------------------------------

OrvLocalPVRController::OrvLocalPVRController(QObject *parent) : QObject(parent), d(new OrvLocalPVRControllerPrivate(this))
{ }

OrvLocalPVRController::~OrvLocalPVRController() = default;

bool OrvLocalPVRController::isEnabled() const
{
    const unsigned board = OrvStb::instance() ? OrvStb::instance()->boardType() : 0;
    OrvStorageControllerInfo *storage = Helpers::storageController();
    if (!storage)
        return false;
    const char *signature = "bool OrvLocalPVRController::isEnabled() const";
    const bool enabled = storage->isHddEnabled();
    if (!enabled)
        pvrDebug(signature) << "no internal disk found!";
    const bool mounted = storage->isHddMounted();
    if (!mounted)
        pvrDebug(signature) << "no valid mount point found!";
    return (board == 2 || board == 4 || board == 9) && enabled && mounted && !d->directory().isEmpty();
}

QString OrvLocalPVRController::recordingDirectory() const
{
    return d->directory();
}

void OrvLocalPVRController::restoreFromLocalStorage()
{
    const char *signature = "void OrvLocalPVRController::restoreFromLocalStorage()";
    if (!isEnabled()) {
        pvrWarning(signature) << "local pvr controller not avaliable";
        return;
    }
    const QString dir = d->directory();
    if (!QFileInfo::exists(dir)) {
        pvrDebug(signature) << "creatin dir";
        if (!QDir().mkpath(dir)) {
            pvrDebug(signature) << "Can't change dir " << dir;
            return;
        }
    }
    const QString path = QDir(dir).absoluteFilePath(QStringLiteral("data"));
    pvrDebug(signature) << path;
    if (!d->db.open(path)) {
        pvrWarning(signature) << "Can't open db " << path << d->db.lastError();
        return;
    }
    d->createTable();
    d->deleteInvalidRows();
    if (!d->db.isOpen())
        return;
    OrvLiteSqlStmt stmt(d->db);
    if (!stmt.prepare(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(s_columns), QLatin1String(s_table)))) {
        pvrWarning(signature) << d->db.lastError();
        return;
    }
    while (stmt.step())
        d->restoreItem(stmt);
}

void OrvLocalPVRController::removeUnfinishedRecords()
{
    if (!isEnabled())
        return;
    OrvAsyncCleaner::removeByWildcard(QDir::cleanPath(d->directory()), {QStringLiteral("~*")}, QDir::Files);
}

void OrvLocalPVRController::stopShedulerAndClearData()
{
    pvrDebug("void OrvLocalPVRController::stopShedulerAndClearData()");
    d->timer.stop();
    d->head = OrvLocalPVRItem();
    d->connectRecorder();
    if (d->recorder) {
        for (auto it = d->running.cbegin(); it != d->running.cend(); ++it)
            d->recorder->stop(it.key());
    }
    d->items.clear();
    d->running.clear();
    d->schedule.clear();
    d->ready.clear();
    d->errors.clear();
    d->db.terminate();
    pvrDebug("void OrvLocalPVRController::stopShedulerAndClearData()") << d->db.close();
}

OrvLocalPVRController::SheduleResult OrvLocalPVRController::sheduleRecord(const OrvLocalPVRItem &item)
{
    const char *signature = "OrvLocalPVRController::SheduleResult OrvLocalPVRController::sheduleRecord(const OrvLocalPVRItem&)";
    const bool overlayOk = d->checkForOverlay(item);
    const bool spaceOk = d->checkForFreeSpace(item, true);
    if (!overlayOk) {
        pvrDebug(signature) << "overlay error during scheduling record";
        Q_EMIT recordingError(item.scheduleId, OverlayError);
        return SheduleOverlayError;
    }
    if (!spaceOk) {
        pvrDebug(signature) << "space error during scheduling record";
        Q_EMIT recordingError(item.scheduleId, SpaceError);
        return SheduleSpaceError;
    }
    d->insertRow(item, itemStatus(item));
    d->updateRow("status", StatusScheduled, item.scheduleId);
    d->items.insert(item.scheduleId, item);
    d->schedule.insert(item.startTime, item.scheduleId);
    d->updateSchedule();
    return Sheduled;
}

bool OrvLocalPVRController::cancelRecord(const OrvLocalPVRItem &item)
{
    for (auto it = d->schedule.begin(); it != d->schedule.end();) {
        if (it.value() == item.scheduleId)
            it = d->schedule.erase(it);
        else
            ++it;
    }
    d->stopLocalRecord(item);
    d->items.remove(item.scheduleId);
    d->ready.remove(item.scheduleId);
    d->errors.remove(item.scheduleId);
    if (d->head.scheduleId == item.scheduleId) {
        d->head = OrvLocalPVRItem();
        d->timer.stop();
        d->updateSchedule();
    }
    d->deleteRow(item.scheduleId);
    d->removeItemFromHDD(item);
    return true;
}

bool OrvLocalPVRController::cancelRecord(OrvId scheduleId)
{
    return cancelRecord(findItem(scheduleId));
}

OrvLocalPVRItem OrvLocalPVRController::findItem(OrvId scheduleId) const
{
    return d->items.value(scheduleId);
}

int OrvLocalPVRController::itemStatus(const OrvLocalPVRItem &item) const
{
    if (!d->items.contains(item.scheduleId))
        return StatusNone;
    if (d->ready.contains(item.scheduleId))
        return StatusRecorded;
    if (d->errors.contains(item.scheduleId))
        return StatusError;
    return StatusScheduled;
}

int OrvLocalPVRController::itemStatus(OrvId scheduleId) const
{
    return itemStatus(findItem(scheduleId));
}

QList<OrvLocalPVRItem> OrvLocalPVRController::sheduledRecords()
{
    return keyListToDataFromHash<OrvId, OrvLocalPVRItem>(d->schedule.values(), d->items);
}

QList<OrvLocalPVRItem> OrvLocalPVRController::readyRecords()
{
    return keyListToDataFromHash<OrvId, OrvLocalPVRItem>(d->ready.values(), d->items);
}

QList<OrvLocalPVRItem> OrvLocalPVRController::recordedWithErrorRecords()
{
    return keyListToDataFromHash<OrvId, OrvLocalPVRItem>(d->errors.values(), d->items);
}

QList<OrvLocalPVRItem> OrvLocalPVRController::currentRecords()
{
    return keyListToDataFromHash<OrvId, OrvLocalPVRItem>(d->running.values(), d->items);
}

QList<OrvLocalPVRItem> OrvLocalPVRController::overlayedItems(const OrvLocalPVRItem &item)
{
    return keyListToDataFromHash<OrvId, OrvLocalPVRItem>(d->overlayed(item), d->items);
}

int OrvLocalPVRController::recorderConsumedBitrate()
{
    int sum = 0;
    for (const OrvId &id : std::as_const(d->running))
        sum += d->items.value(id).bitrate;
    return sum;
}

int OrvLocalPVRController::recorderState()
{
    return d->running.size();
}

QString OrvLocalPVRController::fileNameForItem(const OrvLocalPVRItem &item) const
{
    return QStringLiteral("%1.%2").arg(item.channelId.toString(), item.scheduleId.toString());
}

QUrl OrvLocalPVRController::fullPathToMediaFileForItem(const OrvLocalPVRItem &item) const
{
    const QString dir = d->directory();
    if (dir.isEmpty())
        return QUrl();
    QUrl url;
    url.setPath(dir + fileNameForItem(item));
    return url;
}

QUrl OrvLocalPVRController::fullPathToMediaFileForItem(OrvId scheduleId) const
{
    return fullPathToMediaFileForItem(findItem(scheduleId));
}

int OrvLocalPVRController::nextScheduleInterval() const
{
    return d->timer.isActive() ? d->timer.interval() : -1;
}

#include "orvlocalpvrcontroller.moc"

#include "moc_orvlocalpvrcontroller.cpp"
