// Network recordings, recording bundles and local recordings of the
// broadcast-TV module.

#include "livetv/orvsdpbtvmodule.h"

#include "livetv/orvsdpbtvmodule_recordings_p.h"
#include "livetv/orvsdpchannels.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastoragedebug.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QModelIndex>

#include <algorithm>
#include <limits>

namespace {

OrvLogMessage debug(const char *signature)
{
    return OrvLogMessage(OrvLog::Debug, OrvLog::Tv) << signature;
}

OrvLogMessage warning(const char *signature)
{
    return OrvLogMessage(OrvLog::Warning, OrvLog::Tv) << signature;
}

QStringList recordFields()
{
    return {QStringLiteral("scheduleId [s_id] : int"),
            QStringLiteral("channelId [c_id]"),
            QStringLiteral("channelName"),
            QStringLiteral("programId [id]"),
            QStringLiteral("logo [clogo]"),
            QStringLiteral("recordedProgramId"),
            QStringLiteral("recordedProgramName [name]"),
            QStringLiteral("recordedProgramDescription [desc]"),
            QStringLiteral("startDate [sdate] : uint"),
            QStringLiteral("endDate [fdate] : uint"),
            QStringLiteral("validDate"),
            QStringLiteral("assetInternalFileName"),
            QStringLiteral("assetDuration"),
            QStringLiteral("recordedProgramStatus"),
            QStringLiteral("videoserverIpAddress"),
            QStringLiteral("videoserverPort"),
            QStringLiteral("npvrCommandsStatus"),
            QStringLiteral("accessLevelId [al]"),
            QStringLiteral("filesize"),
            QStringLiteral("isPermanent")};
}

quint32 recordingNowSeconds()
{
    return quint32(orv_currentSecsSinceEpoch());
}

quint32 seconds(const QDateTime &time)
{
    // An invalid time is "never": the largest unsigned 32-bit second.
    if (!time.isValid())
        return std::numeric_limits<quint32>::max();
    return quint32(std::clamp<qint64>(time.toSecsSinceEpoch(), 0, std::numeric_limits<quint32>::max()));
}

} // namespace

void OrvSDPBTVModule::initRecordings(OrvSDP *client)
{
    r.reset(new OrvSDPBTVModuleRecordings);
    r->client = client;
    recordedProgramsStorage()->setSchema(new OrvWhiteListDataSchema(recordFields()));
    for (const char *key : {"scheduleId", "channelId", "programId", "recordedProgramId"})
        recordedProgramsStorage()->createIndexForKey(key);
    r->localRecords.setSchema(new OrvWhiteListDataSchema(recordFields()));
    r->localRecords.createIndexForKey("scheduleId");
    r->localRecords.createIndexForKey("c_id");
    r->bundles.setSchema(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("bundleName"),
                                                     QStringLiteral("status : int"), QStringLiteral("channelId : int")}));
    r->bundles.createIndexForKey("bundleName");

    connect(&r->controller, &OrvLocalPVRController::recordingError, this, &OrvSDPBTVModule::onLocalPvrError);
    connect(&r->controller, &OrvLocalPVRController::recordReady, this, &OrvSDPBTVModule::onLocalPvrSucces);
    if (OrvStorageControllerInfo *storage = Helpers::storageController()) {
        connect(storage, &OrvStorageControllerInfo::operationAboutToBeStarted, this, &OrvSDPBTVModule::onHDDRemove);
        connect(storage, &OrvStorageControllerInfo::operationCompleted, this, &OrvSDPBTVModule::onHDDAdd);
    }
}

OrvDataStorage *OrvSDPBTVModule::npvrBundles() const
{
    return &r->bundles;
}

OrvDataStorage *OrvSDPBTVModule::localRecords() const
{
    return &r->localRecords;
}

OrvLocalPVRController *OrvSDPBTVModule::localPVRController() const
{
    return &r->controller;
}

// Network recordings ---------------------------------------------------------

void OrvSDPBTVModule::reloadNPVRRecords()
{
    OrvSdpServiceControl *services = r->client ? r->client->serviceController() : nullptr;
    if (!services || services->activeServices(QLatin1String(OrvSdpServiceControl::NPVRServiceType), false).isEmpty())
        return;
    recordedProgramsStorage()->clear();
    const QString request =
        OrvSDPAPI::fillRequest(QStringLiteral("RecordedProgram/list_by_acc?serviceAccountNumber=%1&status=onlyValid"),
                               {r->client->account().serviceAccountNumber});
    loader()->add(recordedProgramsStorage(), r->client->getUrl(request), QString(), OrvDataStorageLoader::AppendToStorage);
}

void OrvSDPBTVModule::reloadNpvrBundles()
{
    r->bundles.clear();
    if (!r->client)
        return;
    const QString request = OrvSDPAPI::fillRequest(QStringLiteral("BundleNpvrQueue/list_by_acc?serviceAccountNumber=%1"),
                                                   {r->client->account().serviceAccountNumber});
    loader()->add(&r->bundles, r->client->getUrl(request), QString(), OrvDataStorageLoader::AppendToStorage);
}

bool OrvSDPBTVModule::isProgramNPVRRecorded(OrvId scheduleId)
{
    const OrvDataStorageItem record =
        recordedProgramsStorage()->findFirst(QStringLiteral("scheduleId = %1"), QVariant(scheduleId.toInt()));
    return !record.isEmpty() && record.valueAsUInt("startDate") < recordingNowSeconds();
}

bool OrvSDPBTVModule::isProgramNPVRSheduledForRecord(OrvId scheduleId)
{
    const OrvDataStorageItem record =
        recordedProgramsStorage()->findFirst(QStringLiteral("scheduleId = %1"), QVariant(scheduleId.toInt()));
    return !record.isEmpty() && record.valueAsUInt("startDate") > recordingNowSeconds();
}

OrvId OrvSDPBTVModule::recordIdForShedule(OrvId scheduleId)
{
    const OrvDataStorageItem record =
        recordedProgramsStorage()->findFirst(QStringLiteral("scheduleId = %1"), QVariant(scheduleId.toInt()));
    return record.isEmpty() ? OrvId() : OrvId(record.value("recordedProgramId"));
}

bool OrvSDPBTVModule::isProgramBundleSheduledForRecord(OrvId scheduleId)
{
    const OrvDataStorageItem program = programForSId(scheduleId);
    const QString bundle = program.valueAsString("bundle");
    if (bundle.isEmpty())
        return false;
    return !r->bundles
                .selectDataUsingBruteForce(QStringLiteral("bundleName = %1 and channelId == %2"),
                                           QList<QVariant>{bundle, program.valueAsInt("c_id")})
                .isEmpty();
}

bool OrvSDPBTVModule::recordProgram(const OrvDataStorageItem &program, OrvSDPBTVModule::PVRType type)
{
    switch (type) {
    case LPVR: return recordProgramLocal(program);
    case NPVR: return recordProgramRemote(program);
    }
    return false;
}

bool OrvSDPBTVModule::setProgramRecorded(const OrvDataStorageItem &program, bool record, OrvSDPBTVModule::PVRType type)
{
    if (record)
        return recordProgram(program, type);
    return eraseRecordedProgram(OrvId(program.value("s_id")), type);
}

bool OrvSDPBTVModule::recordProgramRemote(const OrvDataStorageItem &program)
{
    if (!r->client)
        return false;
    const OrvSDPAccount &account = r->client->account();
    QList<OrvDataStorageItem> rows;
    const bool ok = r->client->execCommandBlockInput(
        OrvSDPAPI::RecordedProgram::create(program.value("s_id").toString(), account.locationId, account.serviceAccountNumber),
        &rows);
    if (ok && !rows.isEmpty()) {
        r->client->updateQuota(rows.first());
        addProgramToNpvrRecords(program, rows.first());
        return true;
    }
    if (ok) {
        // Created, but the answer does not say what: take the platform's list.
        warning("bool OrvSDPBTVModule::recordProgramRemote(const OrvDataStorageItem&)") << "created without a row";
        reloadNPVRRecords();
        return true;
    }
    emitErrorEvent(OrvSDPBTVModuleEvent::RecordError);
    return false;
}

void OrvSDPBTVModule::addProgramToNpvrRecords(const OrvDataStorageItem &program, OrvDataStorageItem record)
{
    record.detach();
    record.migrate(recordedProgramsStorage()->schema());
    record.insert("scheduleId", program.valueAsInt("s_id"));
    record.insert("programId", program.value("id"));
    record.insert("logo", program.value("clogo"));
    record.insert("recordedProgramName", program.value("name"));
    record.insert("startDate", seconds(beginTimeForProgram(program)));
    record.insert("endDate", seconds(endTimeForProgram(program)));
    record.insert("recordedProgramDescription", program.value("desc"));
    recordedProgramsStorage()->insert(record);
    generateRecordStateChangeEventForProgram(OrvId(program.value("id")));
}

bool OrvSDPBTVModule::eraseRecordedProgram(OrvId scheduleId, OrvSDPBTVModule::PVRType type)
{
    if (type == LPVR)
        return eraseRecordedProgramLocal(scheduleId);
    const OrvId recordId = recordIdForShedule(scheduleId);
    if (recordId == OrvId()) {
        warning("bool OrvSDPBTVModule::eraseRecordedProgram(OrvId, OrvSDPBTVModule::PVRType)")
            << "no recording of schedule" << scheduleId.toInt();
        return false;
    }
    return eraseRecordedProgramRemote(recordId);
}

bool OrvSDPBTVModule::eraseRecordedProgramRemote(OrvId recordId)
{
    if (!r->client)
        return false;
    QList<OrvDataStorageItem> rows;
    const QString request = OrvSDPAPI::fillRequest(QStringLiteral("RecordedProgram/cancel?recProgId=%1&serviceAccountNumber=%2"),
                                                   {recordId.toString(), r->client->account().serviceAccountNumber});
    // Code 12: the platform no longer has it, which is what was asked.
    if (!r->client->execCommandBlockInput(request, &rows) && r->client->lastErrorCode() != 12) {
        emitErrorEvent(OrvSDPBTVModuleEvent::RecordCancelError);
        return false;
    }
    const OrvDataStorageItem record = programForRecordId(recordId);
    removeRecord(recordId);
    generateRecordStateChangeEventForProgram(OrvId(record.value("programId")));
    if (!rows.isEmpty())
        r->client->updateQuota(rows.first());
    return true;
}

bool OrvSDPBTVModule::archiveRecordedProgram(const OrvId &programId, bool permanent)
{
    if (!r->client)
        return false;
    OrvDataStorageItem record = recordProgramForId(programId);
    const QString recordId = record.valueAsString("recordedProgramId");
    if (record.isEmpty() || recordId.isEmpty()) {
        warning("bool OrvSDPBTVModule::archiveRecordedProgram(const OrvId&, bool)")
            << "no recording of programme" << programId.toInt();
        return false;
    }
    const QString request = OrvSDPAPI::fillRequest(
        QStringLiteral("RecordedProgram/set_is_permanent?recProgId=%1&serviceAccountNumber=%2&isPermanent=%3"),
        {recordId, r->client->account().serviceAccountNumber, permanent ? QStringLiteral("1") : QStringLiteral("0")});
    if (!r->client->execCommandBlockInput(request)) {
        emitErrorEvent(OrvSDPBTVModuleEvent::ArchiveError);
        return false;
    }
    record.detach();
    record.insert("isPermanent", permanent);
    recordedProgramsStorage()->removeUsingBruteForce(QStringLiteral("programId = %1"), QVariant(programId.toString()));
    recordedProgramsStorage()->insert(record);
    OrvSDPBTVModuleEvent event(OrvSDPBTVModuleEvent::RecordArchived);
    event.addData(QStringLiteral("archive"), permanent);
    event.addData(QStringLiteral("result"), true);
    Q_EMIT changeEvent(event);
    return true;
}

bool OrvSDPBTVModule::setProgramBundleRecorded(OrvId scheduleId, bool record)
{
    return record ? createBundleRecord(scheduleId) : cancelBundleRecord(scheduleId);
}

bool OrvSDPBTVModule::createBundleRecord(OrvId scheduleId)
{
    const OrvDataStorageItem program = programForSId(scheduleId);
    const QString bundle = program.valueAsString("bundle");
    if (bundle.isEmpty() || !r->client) {
        warning("bool OrvSDPBTVModule::createBundleRecord(OrvId)") << "cant find bundle information";
        return false;
    }
    const QString request =
        OrvSDPAPI::fillRequest(QStringLiteral("BundleNpvrQueue/create?serviceAccountNumber=%1&bundleName=%2&scheduleId=%3"),
                               {r->client->account().serviceAccountNumber, bundle, scheduleId.toString()});
    if (!r->client->execCommandBlockInput(request)) {
        emitErrorEvent(OrvSDPBTVModuleEvent::RecordError);
        return false;
    }
    OrvDataStorageItem record(&r->bundles);
    record.insert("bundleName", bundle);
    record.insert("channelId", program.valueAsString("c_id"));
    r->bundles.insert(record);
    generateRecordStateChangeEventForProgram(OrvId(program.value("id")));
    return true;
}

bool OrvSDPBTVModule::cancelBundleRecord(OrvId scheduleId)
{
    const OrvDataStorageItem program = programForSId(scheduleId);
    const QString bundle = program.valueAsString("bundle");
    const OrvDataStorageItem record =
        bundle.isEmpty() ? OrvDataStorageItem() : r->bundles.findFirst(QStringLiteral("bundleName = %1"), QVariant(bundle));
    if (record.isEmpty() || !r->client) {
        warning("bool OrvSDPBTVModule::cancelBundleRecord(OrvId)") << "cant find bundle information";
        return false;
    }
    const QString request =
        OrvSDPAPI::fillRequest(QStringLiteral("BundleNpvrQueue/cancel?serviceAccountNumber=%1&bundleName=%2&channelId=%3"),
                               {r->client->account().serviceAccountNumber, bundle, record.valueAsString("channelId")});
    if (!r->client->execCommandBlockInput(request)) {
        emitErrorEvent(OrvSDPBTVModuleEvent::RecordCancelError);
        return false;
    }
    r->bundles.removeUsingBruteForce(QStringLiteral("bundleName = %1"), QVariant(bundle));
    generateRecordStateChangeEventForProgram(OrvId(program.value("id")));
    return true;
}

void OrvSDPBTVModule::generateRecordStateChangeEventForProgram(OrvId programId)
{
    OrvSDPBTVModuleEvent event(OrvSDPBTVModuleEvent::RecordStateChanged);
    event.addData(QStringLiteral("programId"), programId.toInt());
    Q_EMIT changeEvent(event);
}

void OrvSDPBTVModule::addRecord(QHash<QString, QVariant> values)
{
    OrvDataStorageItem record(recordedProgramsStorage());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        record.insert(it.key().toUtf8().constData(), it.value());
    debug("void OrvSDPBTVModule::addRecord(QVariantHash)") << record;
    recordedProgramsStorage()->insert(record);
}

void OrvSDPBTVModule::updateRecordedPrograms() const
{
    QList<OrvDataStorageItem> &list = r->recordedList;
    list.clear();
    QList<QVariant> hidden;
    for (const OrvDataStorageItem &channel : channelStorage()->notAvailableChannels())
        hidden << channel.value("bcid");
    list << recordedProgramsStorage()->selectDataUsingBruteForce(QStringLiteral("channelId NOT_IN %1"), QVariant(hidden));
    list << r->localRecords.selectDataUsingBruteForce(QStringLiteral("c_id NOT_IN %1"), QVariant(hidden));
    OrvSdpProfileSource *profiles = r->client ? r->client->profiles() : nullptr;
    const QList<OrvId> notAvailable = profiles ? profiles->notAvailableAccessLevelsId() : QList<OrvId>();
    for (int i = list.size() - 1; i >= 0; --i) {
        const OrvDataStorageItem &record = list.at(i);
        const OrvId level(record.contains("accessLevelId") ? record.value("accessLevelId") : record.value("al"));
        if (level != OrvId() && notAvailable.contains(level))
            list.removeAt(i);
    }
    // Latest first; the key is read once as a number so the order is strict.
    std::stable_sort(list.begin(), list.end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return a.valueAsUInt("startDate") > b.valueAsUInt("startDate");
    });
}

QList<OrvDataStorageItem> OrvSDPBTVModule::recordedPrograms() const
{
    updateRecordedPrograms();
    return r->recordedList;
}

void OrvSDPBTVModule::removeRecord(OrvId recordId)
{
    recordedProgramsStorage()->removeUsingBruteForce(QStringLiteral("recordedProgramId = %1"), QVariant(recordId.toString()));
}

// Local recordings -----------------------------------------------------------

bool OrvSDPBTVModule::recordProgramLocal(OrvDataStorageItem program)
{
    const char *signature = "bool OrvSDPBTVModule::recordProgramLocal(OrvDataStorageItem)";
    if (!r->controller.isEnabled()) {
        warning(signature) << "Recorder not supported";
        return false;
    }
    program.detach();
    if (program.valueAsString("al").isEmpty()) {
        debug(signature) << "program al empty, will use channel al instead";
        program.insert("al", channelForProgram(program).valueAsInt("bcal"));
    }
    const OrvLocalPVRItem item = createLocalPVRItem(program);
    if (r->controller.sheduleRecord(item) != OrvLocalPVRController::Sheduled) {
        warning(signature) << "failed";
        return false;
    }
    addLocalRecord(item);
    generateRecordStateChangeEventForProgram(OrvId(program.value("id")));
    return true;
}

OrvLocalPVRItem OrvSDPBTVModule::createLocalPVRItem(OrvDataStorageItem &program)
{
    OrvLocalPVRItem item;
    item.scheduleId = OrvId(program.value("s_id"));
    item.channelId = OrvId(program.value("c_id"));
    item.channelUrl = QUrl(channelUrlForId(item.channelId));
    item.startTime = program.valueAsUInt("sdate");
    item.endTime = seconds(endTimeForProgram(program));
    item.program = program;
    item.description = description(program, QModelIndex()).toString();
    return item;
}

void OrvSDPBTVModule::addLocalRecord(const OrvLocalPVRItem &item)
{
    OrvDataStorageItem record(&r->localRecords);
    record.insert("channelId", item.channelId.toInt());
    record.insert("scheduleId", item.scheduleId.toInt());
    record.insert("programId", item.program.value("id"));
    record.insert("logo", item.program.value("clogo"));
    record.insert("recordedProgramName", item.program.value("name"));
    record.insert("startDate", item.startTime);
    record.insert("endDate", item.endTime);
    record.insert("recordedProgramDescription", item.description);
    r->localRecords.insert(record);
}

void OrvSDPBTVModule::restoreLPVRData()
{
    r->controller.restoreFromLocalStorage();
    r->localRecords.clear();
    const QList<OrvLocalPVRItem> items =
        r->controller.sheduledRecords() + r->controller.readyRecords() + r->controller.recordedWithErrorRecords();
    for (const OrvLocalPVRItem &item : items)
        addLocalRecord(item);
}

bool OrvSDPBTVModule::eraseRecordedProgramLocal(OrvId scheduleId)
{
    const OrvLocalPVRItem item = r->controller.findItem(scheduleId);
    const bool result = r->controller.cancelRecord(scheduleId);
    r->localRecords.removeUsingBruteForce(QStringLiteral("scheduleId = %1"), QVariant(scheduleId.toInt()));
    generateRecordStateChangeEventForProgram(OrvId(item.program.value("id")));
    return result;
}

bool OrvSDPBTVModule::isLPVREnabled() const
{
    return r->controller.isEnabled();
}

bool OrvSDPBTVModule::isProgramLPVRSheduledForRecord(OrvId scheduleId) const
{
    return r->controller.itemStatus(scheduleId) == OrvLocalPVRController::StatusScheduled;
}

bool OrvSDPBTVModule::isProgramLPVRRecorded(OrvId scheduleId) const
{
    return r->controller.itemStatus(scheduleId) == OrvLocalPVRController::StatusRecorded;
}

bool OrvSDPBTVModule::isProgramLPVRRecordedWithError(OrvId scheduleId) const
{
    return r->controller.itemStatus(scheduleId) == OrvLocalPVRController::StatusError;
}

qint64 OrvSDPBTVModule::lpvrRecordSize(OrvId scheduleId)
{
    return r->controller.findItem(scheduleId).size;
}

OrvDataStorageItem OrvSDPBTVModule::localRecordedProgramForSId(OrvId scheduleId) const
{
    return r->controller.findItem(scheduleId).program;
}

QUrl OrvSDPBTVModule::localRecordedProgramURLForSId(OrvId scheduleId) const
{
    return r->controller.fullPathToMediaFileForItem(scheduleId);
}

void OrvSDPBTVModule::onLocalPvrSucces(OrvId scheduleId)
{
    debug("void OrvSDPBTVModule::onLocalPvrSucces(OrvId)") << scheduleId.toInt();
    const OrvDataStorageItem program = programForSId(scheduleId);
    OrvSDPBTVModuleEvent event(OrvSDPBTVModuleEvent::LocalRecordReady);
    event.addData(QStringLiteral("text"), program.valueAsString("name"));
    Q_EMIT changeEvent(event);
    generateRecordStateChangeEventForProgram(OrvId(program.value("id")));
}

void OrvSDPBTVModule::onLocalPvrError(OrvId scheduleId, int code)
{
    const char *signature = "void OrvSDPBTVModule::onLocalPvrError(OrvId, int)";
    debug(signature) << scheduleId.toInt() << code;
    OrvDataStorageItem program = programForSId(scheduleId);
    if (program.isEmpty())
        program = r->controller.findItem(scheduleId).program;
    if (program.isEmpty())
        warning(signature) << "cant find program";

    QString text;
    if (code == OrvLocalPVRController::OverlayError) {
        QStringList names;
        for (const OrvLocalPVRItem &other : r->controller.overlayedItems(createLocalPVRItem(program)))
            names << other.program.valueAsString("name");
        const QString joined = names.join(QStringLiteral(", "));
        text = QCoreApplication::translate("OrvSDPBTVModule", "LOCALPVR_OVERLAP_ERROR_MESSAGE_PROGRAMS%1").arg(joined);
        debug(signature) << "Sorry you tried to record to many simultanious programs. You need to cancel recording of one of "
                            "the following programs to proceed: "
                         << joined;
    } else if (code == OrvLocalPVRController::SpaceError) {
        text = QCoreApplication::translate("OrvSDPBTVModule", "LOCALPVR_NOSPACE_ERROR_MESSAGE");
        debug(signature) << "Sorry you tried to record too large program, need more free space";
    } else {
        if (code == OrvLocalPVRController::RecorderStartError)
            debug(signature) << "Unknown error ocured during processing program: " << program;
        return;
    }
    OrvSDPBTVModuleEvent event(OrvSDPBTVModuleEvent::RecordError);
    event.addData(QStringLiteral("code"), 1);
    event.addData(QStringLiteral("text"), text);
    Q_EMIT changeEvent(event);
}

void OrvSDPBTVModule::onHDDRemove(const QString &device)
{
    OrvStorageControllerInfo *storage = Helpers::storageController();
    if (!storage || device != storage->hddDeviceName())
        return;
    debug("void OrvSDPBTVModule::onHDDRemove(const QString&)") << device;
    r->controller.stopShedulerAndClearData();
}

void OrvSDPBTVModule::onHDDAdd(const QString &device)
{
    OrvStorageControllerInfo *storage = Helpers::storageController();
    if (!storage || device != storage->hddDeviceName())
        return;
    debug("void OrvSDPBTVModule::onHDDAdd(const QString&)") << device;
    r->controller.restoreFromLocalStorage();
}
