#include "social/orvsdpugcmodule.h"
#include "social/orvsdpugcmodule_p.h"

#include "social/orvmediaimportthread.h"
#include "social/orvmediastorage.h"
#include "social/orvugcsdpplatform.h"

#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "network/orvftp.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "storage/orvtaginfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>

namespace {

const char RecordName[] = "ugc_film";
const char RefreshTask[] = "ugcRefreshInterval";
const char LocalFolder[] = "Media/.ugc";

QString serverSetting(const char *key, const QVariant &fallback)
{
    OrvConfig *config = OrvConfig::instance();
    return config ? config->value(QStringLiteral("Server"), QLatin1String(key), fallback).toString() : fallback.toString();
}

// A record id from outside: decimal digits with an optional sign, else 0.
qint64 integerId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

qint64 kilobytes(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() / 1024 : 0;
}

} // namespace

namespace UgcRequests {

// The create request: a relative URL of path and query.
QString create(const QStringList &p, const QString &uid)
{
    // locationId, serviceAccountNumber, name, description, size, fileName
    QUrl url;
    url.setPath(QStringLiteral("/ZuUGC/create"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"), QString::fromLatin1(QUrl::toPercentEncoding(p.value(2))));
    query.addQueryItem(QStringLiteral("dsc"), QString::fromLatin1(QUrl::toPercentEncoding(p.value(3))));
    query.addQueryItem(QStringLiteral("size"), p.value(4));
    query.addQueryItem(QStringLiteral("locationId"), OrvSDPAPI::toPercentEncoding(p.value(0)));
    query.addQueryItem(QStringLiteral("serviceAccountNumber"), OrvSDPAPI::toPercentEncoding(p.value(1)));
    query.addQueryItem(QStringLiteral("fileName"), QString::fromLatin1(QUrl::toPercentEncoding(p.value(5))));
    query.addQueryItem(QStringLiteral("mac-address"), OrvSDPAPI::toPercentEncoding(uid));
    url.setQuery(query);
    return url.toString();
}

} // namespace UgcRequests

OrvSDPUgcModulePrivate::OrvSDPUgcModulePrivate(OrvSDPUgcModule *module) : q(module)
{ }

OrvSDPUgcModule *OrvSDPUgcModule::instance()
{
    static OrvSDPUgcModule *module = [] {
        auto *platform = new OrvUgcSdpPlatform(OrvSDP::instance());
        // The storage controller is asked for once local records are
        // enabled: making the module scans no disk.
        auto *made = new OrvSDPUgcModule(platform, nullptr);
        made->d->controllerOnDemand = true;
        platform->setParent(made);
        return made;
    }();
    return module;
}

OrvSDPUgcModule::OrvSDPUgcModule(OrvUgcPlatform *platform, OrvStorageControllerInfo *storageController, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvSDPUgcModulePrivate(this))
{
    qRegisterMetaType<OrvSDPUGCModuleEvent>();
    d->platform = platform;
    d->storageController = storageController;
    d->ftp = new OrvFtp(this);
    d->mediaStorage = new OrvMediaStorage(this);
    connect(d->ftp, &OrvFtp::done, d, &OrvSDPUgcModulePrivate::ftpDone);
    connect(d->ftp, &OrvFtp::dataTransferProgress, d, &OrvSDPUgcModulePrivate::ftpTransferProgress);

    d->films.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("id : int"), QStringLiteral("name"), QStringLiteral("sDate : uint"), QStringLiteral("quota : uint"),
         QStringLiteral("status : uint"), QStringLiteral("description"), QStringLiteral("assets/content_asset/ifn"),
         QStringLiteral("assets/content_asset/vs_port : uint"), QStringLiteral("assets/content_asset/transport"),
         QStringLiteral("assets/content_asset/vs_ip_address"), QStringLiteral("assets/content_asset/name"),
         QStringLiteral("assets/content_asset/videoServer"), QStringLiteral("assets/content_asset/asset_type"),
         QStringLiteral("ifn"), QStringLiteral("logo"), QStringLiteral("ugcLocal : bool"), QStringLiteral("originalName")}));
    d->films.setPrimaryKey("id");
    d->films.createIndexForKey("id");
    d->films.createSortingIndexForKey("sDate");
    d->loader = new OrvDataStorageLoader(&d->films);
    d->loader->setParent(d);
    d->loader->setRootElement(QStringLiteral("ugc_films"));
    connect(d->loader, &OrvDataStorageLoader::dataLoaded, d, &OrvSDPUgcModulePrivate::mediaItemsLoaded);

    connect(platform, &OrvUgcPlatform::profileLoaded, this, &OrvSDPUgcModule::addUgcUpdateTask);
    connect(platform, &OrvUgcPlatform::sdpNotification, this, &OrvSDPUgcModule::onSDPNotification, Qt::QueuedConnection);
    connect(platform, &OrvUgcPlatform::quotaChanged, d, &OrvSDPUgcModulePrivate::onQuotaChanged);
    d->watchStorageController(storageController);
}

void OrvSDPUgcModulePrivate::watchStorageController(OrvStorageControllerInfo *controller)
{
    storageController = controller;
    if (!controller)
        return;
    connect(controller, &OrvStorageControllerInfo::operationAboutToBeStarted, q,
            [this](const QString &device, int) { q->onHDDRemove(device); });
    connect(controller, &OrvStorageControllerInfo::operationCompleted, q,
            [this](const QString &device, int, int) { q->onHDDAdd(device); });
}

OrvSDPUgcModule::~OrvSDPUgcModule()
{
    if (d->importThread) {
        d->importThread->disconnect(d);
        d->importThread->terminateCopy();
        d->importThread->wait();
    }
    delete d;
}

// Records -----------------------------------------------------------------

QList<OrvDataStorageItem> OrvSDPUgcModule::mediaItems() const
{
    return d->films.selectData(QStringLiteral("order by sDate desc"), QList<QVariant>());
}

OrvDataStorageItem OrvSDPUgcModule::mediaItem(const OrvId &id) const
{
    return d->films.findFirst(QStringLiteral("id == %1"), QVariant(id.toInt()));
}

OrvDataStorageItem OrvSDPUgcModulePrivate::record(const QString &ugcId) const
{
    return films.findFirst(QStringLiteral("id == %1"), QVariant(ugcId.toInt()));
}

OrvDataStorageItem OrvSDPUgcModulePrivate::newRecord() const
{
    OrvDataStorageItem item(films.schema());
    item.setName(QLatin1String(RecordName));
    return item;
}

OrvId OrvSDPUgcModule::idForFileName(const QString &fileName)
{
    for (auto it = d->tasks.cbegin(); it != d->tasks.cend(); ++it) {
        if (it->fileName == fileName)
            return d->taskToId.value(it.key());
    }
    return OrvId();
}

bool OrvSDPUgcModule::isFileUploaded(const QString &fileName)
{
    return !idForFileName(fileName).isNull();
}

int OrvSDPUgcModule::stateForId(const OrvId &id) const
{
    const auto it = d->idToTask.constFind(id);
    return it == d->idToTask.cend() ? 5 : d->tasks.value(*it).state;
}

int OrvSDPUgcModule::progressForId(const OrvId &id) const
{
    const auto it = d->idToTask.constFind(id);
    return it == d->idToTask.cend() ? 0 : d->tasks.value(*it).progress;
}

int OrvSDPUgcModule::ugcType(const OrvId &id) const
{
    const auto it = d->idToTask.constFind(id);
    return it == d->idToTask.cend() ? 0 : (d->tasks.value(*it).local ? 1 : 0);
}

int OrvSDPUgcModule::ugcTypeForId(const OrvId &id) const
{
    return ugcType(id);
}

QString OrvSDPUgcModule::fileNameForId(const OrvId &id) const
{
    const auto it = d->idToTask.constFind(id);
    return it == d->idToTask.cend() ? QString() : d->tasks.value(*it).fileName;
}

qint64 OrvSDPUgcModule::diskTotalQuota() const
{
    return Helpers::internalDiskTotalSize();
}

qint64 OrvSDPUgcModule::diskUsedQuota() const
{
    return Helpers::internalDiskUsedSize();
}

int OrvSDPUgcModule::lastError() const
{
    return d->lastError;
}

QString OrvSDPUgcModule::lastErrorString() const
{
    return d->lastErrorString;
}

QString OrvSDPUgcModule::errorToString(int code)
{
    static const char *const Ids[] = {nullptr,
                                      QT_TRANSLATE_NOOP("OrvSDPUgcModule", "UGC_CANT_FIND_FILE_ON_USB"),
                                      QT_TRANSLATE_NOOP("OrvSDPUgcModule", "UGC_QUOTA_LIMIT"),
                                      QT_TRANSLATE_NOOP("OrvSDPUgcModule", "UGC_CANT_OPEN_FILE"),
                                      QT_TRANSLATE_NOOP("OrvSDPUgcModule", "UGC_CANT_UPLOAD_FILE"),
                                      QT_TRANSLATE_NOOP("OrvSDPUgcModule", "UGC_VERY_LARGE_FILE"),
                                      nullptr,
                                      nullptr,
                                      QT_TRANSLATE_NOOP("OrvSDPUgcModule", "UGC_UNKNOWN_ERROR")};
    if (code < 1 || code > 8 || !Ids[code])
        return QString();
    return QCoreApplication::translate("OrvSDPUgcModule", Ids[code]);
}

bool OrvSDPUgcModule::isEnabled() const
{
    return d->enabled;
}

void OrvSDPUgcModule::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

// Local storage -------------------------------------------------------------

void OrvSDPUgcModule::setLocalUgcPath(const QString &path)
{
    d->localUgcPath = path;
}

QString OrvSDPUgcModule::localUgcPath() const
{
    return d->localUgcPath;
}

void OrvSDPUgcModule::setLocalUGCEnabled(bool enabled)
{
    d->localUgcEnabled = enabled;
    if (enabled && d->controllerOnDemand && !d->storageController) {
        d->controllerOnDemand = false;
        d->watchStorageController(Helpers::storageController());
    }
}

QString OrvSDPUgcModulePrivate::localStorageFolder() const
{
    return localUgcPath + QLatin1Char('/') + QLatin1String(LocalFolder);
}

bool OrvSDPUgcModule::initLocalUgcStorage()
{
    const QString folder = d->localStorageFolder();
    QDir dir;
    if (d->localUgcPath.isEmpty() || !dir.mkpath(folder) || !dir.cd(folder)) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPUgcModule::initLocalUgcStorage()" << "Can't change dir "
                                                   << d->localUgcPath;
        return false;
    }
    return d->mediaStorage->open(dir.absoluteFilePath(QStringLiteral("ugc.db")));
}

void OrvSDPUgcModule::onHDDRemove(const QString &device)
{
    if (!d->localUgcEnabled || !d->storageController || device != d->storageController->hddDeviceName())
        return;
    d->mediaStorage->shutdown();
}

void OrvSDPUgcModule::onHDDAdd(const QString &device)
{
    if (!d->localUgcEnabled || !d->storageController || device != d->storageController->hddDeviceName())
        return;
    d->localUgcPath = Helpers::internalDiskPath();
    initLocalUgcStorage();
}

void OrvSDPUgcModule::restoreDataFromLocalUGCStorage()
{
    d->readLocalUgcItems();
    d->updateIds();
    Q_EMIT dataUpdated();
}

void OrvSDPUgcModulePrivate::readLocalUgcItems()
{
    for (const OrvMediaStorage::FileInfo &row : mediaStorage->allFiles()) {
        OrvDataStorageItem item = newRecord();
        item.insert("name", QFileInfo(row.path).fileName());
        item.insert("originalName", row.originalPath);
        item.insert("id", -row.id);
        item.insert("description", QString());
        item.insert("sDate", uint(qMax<qint64>(0, row.createdTime.toSecsSinceEpoch())));
        item.insert("quota", kilobytes(row.path));
        item.insert("status", row.status ? QStringLiteral("5") : QStringLiteral("0"));
        item.insert("ifn", row.path);
        item.insert("ugcLocal", true);
        films.insertUnique(item, QStringLiteral("id"));
    }
}

void OrvSDPUgcModulePrivate::updateIds()
{
    const QList<OrvDataStorageItem> records = films.selectData();
    for (const OrvDataStorageItem &item : records) {
        const OrvId id(qint64(item.valueAsInt("id")));
        const auto known = idToTask.constFind(id);
        if (known != idToTask.cend()) {
            updateTask(&tasks[*known], item);
            continue;
        }
        MediaTask task = createTask();
        updateTask(&task, item);
        idToTask.insert(id, task.id);
        taskToId.insert(task.id, id);
        tasks.insert(task.id, task);
    }
}

OrvDataStorageItem OrvSDPUgcModulePrivate::extractAsset(const OrvDataStorageItem &record, const char *name)
{
    for (const OrvDataStorageItem &assets : record.valueAsItemsList("assets")) {
        const QList<OrvDataStorageItem> list = assets.valueAsItemsList(name);
        if (!list.isEmpty())
            return list.first();
    }
    return OrvDataStorageItem();
}

void OrvSDPUgcModulePrivate::updateTask(MediaTask *task, const OrvDataStorageItem &item)
{
    const OrvDataStorageItem asset = extractAsset(item, "content_asset");
    if (!asset.isEmpty()) {
        task->fileName = asset.valueAsString("name");
        task->internalFileName = asset.valueAsString("ifn");
        task->videoServer = asset.valueAsString("videoServer");
    }
    if (item.valueAsBool("ugcLocal")) {
        task->fileName = item.valueAsString("originalName");
        task->local = 1;
        task->internalFileName = item.valueAsString("ifn");
    }
    task->ugcId = QString::number(item.valueAsInt("id"));
    task->name = item.valueAsString("name");
    task->description = item.valueAsString("description");
    const QString status = item.valueAsString("status");
    if (status == QLatin1String("1")) {
        task->state = 2;
    } else if (status == QLatin1String("4")) {
        task->state = 3;
    } else if (status == QLatin1String("5")) {
        task->state = 4;
    } else if (status == QLatin1String("0")) {
        const MediaTask *running = currentTask();
        if (!running || running->ugcId != task->ugcId)
            task->state = 0;
        else if (task->local)
            task->state = 1;
    }
}

// Operations ----------------------------------------------------------------

OrvSDPUgcModulePrivate::MediaTask OrvSDPUgcModulePrivate::createUploadTask(const QString &path, const QString &name,
                                                                           const QString &description)
{
    MediaTask task = createTask();
    task.kind = 0;
    task.fileName = path;
    task.name = name;
    task.description = description;
    return task;
}

OrvSDPUgcModulePrivate::MediaTask OrvSDPUgcModulePrivate::createTask()
{
    MediaTask task;
    task.id = ++taskCounter;
    return task;
}

int OrvSDPUgcModulePrivate::createRemoteFile(MediaTask *task)
{
    const QStringList params{platform->locationId(),
                             platform->accountNumber(),
                             task->name,
                             task->description,
                             QString::number(QFileInfo(task->fileName).exists() ? QFileInfo(task->fileName).size() : 0),
                             task->internalFileName};
    QList<OrvDataStorageItem> rows;
    const bool ok = platform->execCommand(UgcRequests::create(params, platform->deviceUid()), &rows, true);
    const int code = ok ? 0 : platform->lastErrorCode();
    lastErrorString = platform->lastErrorMessage();
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << "OrvSDPUgcModule::Errors OrvSDPUgcModulePrivate::createRemoteFile(OrvSDPUgcModulePrivate::MediaTask*)" << code
        << int(rows.size());
    if (code == 10)
        return OrvSDPUgcModule::QuotaLimit;
    if (code == 11)
        return OrvSDPUgcModule::VeryLargeFile;
    if (code != 0 || rows.isEmpty())
        return OrvSDPUgcModule::UnknownError;
    const OrvDataStorageItem &row = rows.first();
    platform->updateQuota(row);
    task->videoServer = row.valueAsString("videoServer");
    const qint64 id = integerId(row.valueAsString("ugcId"));
    // A record id must be a positive number: local records use the others.
    if (id <= 0)
        return OrvSDPUgcModule::UnknownError;
    task->ugcId = QString::number(id);
    task->internalFileName = row.valueAsString("internalFileName");
    task->progress = 0;
    task->state = 0;
    return OrvSDPUgcModule::NoError;
}

OrvId OrvSDPUgcModule::uploadFile(const QString &path, const QString &name, const QString &description)
{
    OrvSDPUgcModulePrivate::MediaTask task = d->createUploadTask(path, name, description);
    const int code = d->createRemoteFile(&task);
    if (code != NoError) {
        d->lastError = code;
        Q_EMIT error(OrvId(), code);
        d->emitEvent(5, {{QStringLiteral("code"), code}});
        return OrvId();
    }
    return d->addTaskInfo(&task);
}

OrvId OrvSDPUgcModule::importFile(const QString &path)
{
    OrvSDPUgcModulePrivate::MediaTask task = d->createUploadTask(path, QFileInfo(path).fileName(), QString());
    const int row = d->mediaStorage->addFile(path, false);
    task.local = 1;
    if (row < 0)
        return OrvId();
    task.ugcId = QString::number(-row);
    return d->addTaskInfo(&task);
}

OrvId OrvSDPUgcModulePrivate::addTaskInfo(MediaTask *task)
{
    const OrvId id(integerId(task->ugcId));
    taskToId.insert(task->id, id);
    idToTask.insert(id, task->id);
    OrvDataStorageItem item = newRecord();
    item.insert("name", task->name);
    item.insert("id", task->ugcId.toInt());
    item.insert("description", task->description);
    item.insert("sDate", uint(orv_currentSecsSinceEpoch()));
    item.insert("quota", kilobytes(task->fileName));
    item.insert("status", QStringLiteral("0"));
    if (task->local)
        item.insert("ifn", task->internalFileName);
    films.insertUnique(item, QStringLiteral("id"));
    task->state = 1;
    tasks.insert(task->id, *task);
    queue.append(task->id);
    nextTask();
    Q_EMIT q->itemUpdated(id);
    Q_EMIT q->dataUpdated();
    emitEvent(2, {{QStringLiteral("id"), task->ugcId}});
    return taskToId.value(task->id);
}

bool OrvSDPUgcModule::reloadFile(const OrvId &id)
{
    const auto it = d->idToTask.constFind(id);
    if (it == d->idToTask.cend() || d->tasks.value(*it).local)
        return false;
    d->tasks[*it].kind = 0;
    d->queue.append(*it);
    d->nextTask();
    Q_EMIT itemUpdated(id);
    Q_EMIT dataUpdated();
    return true;
}

bool OrvSDPUgcModule::resumeUpload(const OrvId &id)
{
    const auto it = d->idToTask.constFind(id);
    if (it == d->idToTask.cend() || d->tasks.value(*it).local)
        return false;
    d->tasks[*it].kind = 1;
    Q_EMIT itemUpdated(id);
    d->queue.append(*it);
    d->nextTask();
    Q_EMIT dataUpdated();
    return true;
}

void OrvSDPUgcModule::terminateUpload(const OrvId &id)
{
    const int taskId = d->idToTask.value(id, 0);
    if (taskId == 0)
        return;
    const int removed = int(d->queue.removeAll(taskId));
    const bool running = taskId == d->currentTaskId && d->transferState == 2;
    if (running) {
        d->tasks[taskId].state = 5;
        if (d->tasks.value(taskId).local) {
            if (d->importThread)
                d->importThread->terminateCopy();
            return;
        }
        d->ftp->terminate();
        // The FTP client reports nothing after a stop: end the task here.
        d->tasks[taskId].progress = 0;
        d->resetCurrentTask();
        Q_EMIT itemUpdated(id);
        Q_EMIT dataUpdated();
        d->emitEvent(6, {{QStringLiteral("id"), d->tasks.value(taskId).ugcId}});
        d->nextTask();
        return;
    }
    if (removed == 0)
        return;
    d->tasks[taskId].state = 5;
    Q_EMIT itemUpdated(id);
    Q_EMIT dataUpdated();
    d->emitEvent(6, {{QStringLiteral("id"), d->tasks.value(taskId).ugcId}});
    d->nextTask();
}

void OrvSDPUgcModulePrivate::forget(const OrvId &id, int taskId)
{
    films.remove(QStringLiteral("id == %1"), QVariant(id.toInt()));
    tasks.remove(taskId);
    idToTask.remove(id);
    taskToId.remove(taskId);
    platform->reloadQuota();
    emitEvent(3, {{QStringLiteral("id"), id.toString()}});
}

bool OrvSDPUgcModule::deleteFile(const OrvId &id)
{
    const int taskId = d->idToTask.value(id, -1);
    if (taskId == -1) {
        d->lastErrorString = tr("Can't delete. Wrong file Id.");
        return false;
    }
    const OrvSDPUgcModulePrivate::MediaTask task = d->tasks.value(taskId);
    if (task.local) {
        d->mediaStorage->removeFile(-id.toInt());
        bool result = true;
        if (!task.internalFileName.isEmpty()) {
            // Only a copy of ours: a path read back from the table may have
            // been changed to point anywhere.
            const QString root = QFileInfo(d->localUgcPath).canonicalFilePath();
            const QString copy = QFileInfo(task.internalFileName).canonicalFilePath();
            if (!root.isEmpty() && copy.startsWith(root + QLatin1Char('/'))) {
                result = QFile::remove(copy);
            } else {
                OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "UGC: copy outside the storage folder left alone";
                result = false;
            }
        }
        d->forget(id, taskId);
        return result;
    }
    const bool ok = d->platform->execCommand(
        OrvSDPAPI::fillRequest(QStringLiteral("ZuUGC/delete?ID=%1"), {id.toString()}), nullptr, false);
    if (ok)
        d->forget(id, taskId);
    d->lastErrorString = d->platform->lastErrorCode() == -1 ? tr("Can't delete. Server command timeout.")
                                                            : d->platform->lastErrorMessage();
    Q_EMIT dataUpdated();
    return ok;
}

void OrvSDPUgcModule::deleteAllFiles()
{
    for (const OrvDataStorageItem &item : mediaItems()) {
        if (deleteFile(OrvId(qint64(item.valueAsInt("id")))))
            OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "File " + item.valueAsString("name") + " has been deleted";
    }
}

// Platform -------------------------------------------------------------------

void OrvSDPUgcModule::onSDPNotification(const QString &text)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "void OrvSDPUgcModule::onSDPNotification(const QString&)" << text;
    const QUrlQuery query(QUrl(text.simplified()));
    if (query.queryItemValue(QStringLiteral("commandType")) != QLatin1String("Control")
        || query.queryItemValue(QStringLiteral("commandName")) != QLatin1String("UgcComplete"))
        return;
    const qint64 id = integerId(query.queryItemValue(QStringLiteral("id")));
    if (id == 0)
        return; // not a record id
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "Update UGC item " << QString::number(id);
    d->loadRecord(QString::number(id));
}

void OrvSDPUgcModulePrivate::loadRecord(const QString &id)
{
    QNetworkReply *reply = platform->execService(OrvSDPAPI::fillRequest(QStringLiteral("ZuUGC/get?id=%1"), {id}));
    if (!reply)
        return;
    loader->setLoadingType(OrvDataStorageLoader::AppendToStorage);
    loader->loadFromReply(reply);
}

void OrvSDPUgcModulePrivate::mediaItemsLoaded()
{
    platform->reloadQuota();
}

void OrvSDPUgcModulePrivate::onQuotaChanged()
{
    platform->reloadQuota();
}

void OrvSDPUgcModule::addUgcUpdateTask()
{
    d->platform->addTask(new OrvSDPInvokeCommand(d, "loadList", OrvSDPTaskCommand::DailyTask),
                         QLatin1String(RefreshTask));
}

void OrvSDPUgcModulePrivate::loadList()
{
    // The quota, and the records the store is still working on.
    platform->reloadQuota();
    for (const OrvDataStorageItem &item : films.selectData()) {
        if (item.valueAsString("status") == QLatin1String("1") && item.valueAsInt("id") > 0)
            loadRecord(QString::number(item.valueAsInt("id")));
    }
}

// Tasks ------------------------------------------------------------------------

OrvSDPUgcModulePrivate::MediaTask *OrvSDPUgcModulePrivate::currentTask()
{
    if (currentTaskId < 0)
        return nullptr;
    const auto it = tasks.find(currentTaskId);
    return it == tasks.end() ? nullptr : &*it;
}

OrvId OrvSDPUgcModulePrivate::currentRecordId() const
{
    return currentTaskId < 0 ? OrvId() : taskToId.value(currentTaskId);
}

void OrvSDPUgcModulePrivate::emitEvent(int type, const QHash<QString, QVariant> &data)
{
    OrvSDPUGCModuleEvent event;
    event.type = type;
    event.data = data;
    Q_EMIT q->changeEvent(event);
}

void OrvSDPUgcModulePrivate::resetCurrentTask()
{
    currentTaskId = -1;
    lastProgress = -1;
}

void OrvSDPUgcModulePrivate::nextTask()
{
    if (currentTaskId >= 0)
        return;
    transferState = 0;
    if (queue.isEmpty()) {
        Q_EMIT q->done();
        return;
    }
    currentTaskId = queue.takeFirst();
    MediaTask *task = currentTask();
    if (!task || !QFileInfo::exists(task->fileName)) {
        nextTaskFromError(OrvSDPUgcModule::UnknownError);
        return;
    }
    if (task->local) {
        importFile();
        return;
    }
    task->state = 1;
    uploadFile(task->kind == 1);
}

void OrvSDPUgcModulePrivate::uploadFile(bool resume)
{
    MediaTask *task = currentTask();
    if (!task)
        return;
    const QString login = serverSetting("ugcLogin", QString());
    const QString password = serverSetting("ugcPassword", QString());
    const quint16 port = quint16(serverSetting("ugcFtpPort", 21).toUInt());
    QFile source(task->fileName);
    if (!source.open(QIODevice::ReadOnly)) {
        nextTaskFromError(OrvSDPUgcModule::CantOpenFile);
        return;
    }
    source.close();
    task->state = 1;
    emitEvent(1, {{QStringLiteral("id"), task->ugcId}});
    transferState = 2;
    ftp->connectToHost(task->videoServer, port ? port : 21);
    ftp->login(login, password);
    ftp->put(task->fileName, task->internalFileName, resume);
}

void OrvSDPUgcModulePrivate::ftpTransferProgress(qint64 done, qint64 total)
{
    const int percent = total > 0 ? int(done * 100 / total) : 0;
    MediaTask *task = currentTask();
    if (!task || percent == lastProgress)
        return;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << QString::number(done) + QStringLiteral(", ") + QString::number(total);
    task->progress = percent;
    if (task->state != 5)
        task->state = 1;
    const OrvId id = currentRecordId();
    Q_EMIT q->progress(id, percent);
    emitEvent(0, {{QStringLiteral("id"), id.toInt()}});
    lastProgress = percent;
}

void OrvSDPUgcModulePrivate::ftpDone(bool error)
{
    if (transferState != 2)
        return;
    if (error) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "void OrvSDPUgcModulePrivate::ftpDone(bool)" << ftp->lastError();
        nextTaskFromError(OrvSDPUgcModule::CantUploadFile, ftp->lastError());
        return;
    }
    MediaTask *task = currentTask();
    if (!task) {
        nextTaskFromError(OrvSDPUgcModule::StatusRefused);
        return;
    }
    if (changeState(task->ugcId, QStringLiteral("1")))
        setCurrentTaskAsFinished(false);
    else
        nextTaskFromError(OrvSDPUgcModule::StatusRefused);
}

bool OrvSDPUgcModulePrivate::changeState(const QString &id, const QString &status)
{
    return platform->execCommand(OrvSDPAPI::fillRequest(QStringLiteral("ZuUGC/setStatus?ID=%1&status=%2"), {id, status}),
                                 nullptr, false);
}

void OrvSDPUgcModulePrivate::importFile()
{
    MediaTask *task = currentTask();
    if (!task)
        return;
    task->state = 1;
    transferState = 2;
    if (importThread) {
        if (importThread->isRunning())
            OrvLogMessage(OrvLog::Error, OrvLog::Core) << "void OrvSDPUgcModulePrivate::importFile()"
                                                       << "import already running";
        // The old thread reports nothing more and goes once it has ended.
        OrvMediaImportThread *old = importThread;
        old->disconnect(this);
        old->terminateCopy();
        connect(old, &QThread::finished, old, &QObject::deleteLater);
        if (!old->isRunning())
            old->deleteLater(); // safe twice: the first deletion wins
    }
    auto *thread = new OrvMediaImportThread(localUgcPath, q);
    importThread = thread;
    connect(thread, &OrvMediaImportThread::totalProgress, this, &OrvSDPUgcModulePrivate::importProgress);
    connect(thread, &OrvMediaImportThread::fileCopied, this, &OrvSDPUgcModulePrivate::importFinished);
    connect(thread, &OrvMediaImportThread::fileCopyError, this, &OrvSDPUgcModulePrivate::importFinishedWithError);
    connect(thread, &OrvMediaImportThread::fileCopying, this, &OrvSDPUgcModulePrivate::fileImportBegin);
    thread->addFilePath(task->fileName, Orv::MediaVideo);
    thread->start(QThread::InheritPriority);
}

void OrvSDPUgcModulePrivate::fileImportBegin(const QString &filePath)
{
    MediaTask *task = currentTask();
    if (!task)
        return;
    mediaStorage->updateFilePath(-task->ugcId.toInt(), filePath);
    task->internalFileName = filePath;
    OrvDataStorageItem item = record(task->ugcId);
    if (!item.isEmpty()) {
        item.detach();
        item.insert("ifn", filePath);
        films.insertUnique(item, QStringLiteral("id"));
    }
}

void OrvSDPUgcModulePrivate::importProgress(int percent)
{
    MediaTask *task = currentTask();
    if (!task)
        return;
    task->progress = percent;
    const OrvId id = currentRecordId();
    Q_EMIT q->progress(id, percent);
    emitEvent(0, {{QStringLiteral("id"), id.toInt()}});
}

void OrvSDPUgcModulePrivate::importFinished(const QString &filePath)
{
    MediaTask *task = currentTask();
    if (!task) {
        nextTaskFromError(OrvSDPUgcModule::NoRunningCopy);
        return;
    }
    task->internalFileName = filePath;
    setCurrentTaskAsFinished(true);
}

void OrvSDPUgcModulePrivate::importFinishedWithError(const QString &)
{
    MediaTask *task = currentTask();
    const OrvId id = currentRecordId();
    if (task) {
        task->progress = 0;
        task->state = 5;
    }
    Q_EMIT q->itemUpdated(id);
    Q_EMIT q->dataUpdated();
    emitEvent(6, {{QStringLiteral("id"), id.toInt()}});
    resetCurrentTask();
    nextTask();
}

void OrvSDPUgcModulePrivate::setCurrentTaskAsFinished(bool local)
{
    MediaTask *task = currentTask();
    if (!task)
        return;
    OrvDataStorageItem item = record(task->ugcId);
    item.detach();
    if (local) {
        task->state = 4;
        item.insert("status", QStringLiteral("5"));
        if (task->local)
            mediaStorage->updateFileState(-task->ugcId.toInt(), true);
    } else {
        task->state = 2;
        item.insert("status", QStringLiteral("1"));
    }
    if (!item.isEmpty())
        films.insertUnique(item, QStringLiteral("id"));
    transferState = 3;
    task->progress = 100;
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "file loaded";
    const OrvId id = currentRecordId();
    const QString ugcId = task->ugcId;
    Q_EMIT q->itemUpdated(id);
    Q_EMIT q->fileUploaded(id);
    emitEvent(4, {{QStringLiteral("id"), ugcId}});
    resetCurrentTask();
    nextTask();
}

void OrvSDPUgcModulePrivate::nextTaskFromError(int error, const QString &additionalInfo)
{
    if (MediaTask *task = currentTask()) {
        task->progress = 0;
        task->state = 5;
    }
    lastError = error;
    lastErrorString = OrvSDPUgcModule::errorToString(error);
    const OrvId id = currentRecordId();
    Q_EMIT q->error(id, error);
    emitEvent(5, {{QStringLiteral("id"), id.toInt()},
                  {QStringLiteral("errorCode"), error},
                  {QStringLiteral("extErrorString"), additionalInfo}});
    resetCurrentTask();
    nextTask();
}

#include "moc_orvsdpugcmodule.cpp"
#include "moc_orvsdpugcmodule_p.cpp"
#include "moc_orvugcplatform.cpp"
