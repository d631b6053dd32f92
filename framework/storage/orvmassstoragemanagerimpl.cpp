// The manager's life, its flags and the tool-request layer.
#include "storage/orvmassstoragemanagerimpl.h"
#include "storage/orvmassstoragemanagerimpl_p.h"

#include "core/orvlogmessage.h"

#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <climits>

using Base = OrvMassStorageManagerBase;

using OrvMassStorageLog::debug;
using OrvMassStorageLog::warning;

namespace {


QMutex &environmentMutex()
{
    static QMutex mutex;
    return mutex;
}

std::unique_ptr<OrvMassStorageEnvironment> &pendingEnvironment()
{
    static std::unique_ptr<OrvMassStorageEnvironment> env;
    return env;
}

std::atomic<bool> &instanceBuilt()
{
    static std::atomic<bool> built{false};
    return built;
}

} // namespace

OrvMassStorageManagerImplPrivate::OrvMassStorageManagerImplPrivate(OrvMassStorageManagerImpl *owner,
                                                                   const OrvMassStorageEnvironment &environment)
    : q(owner)
    , env(environment)
    , devices(this)
{
    partedExists = QFileInfo::exists(env.parted);
    if (!partedExists)
        debug("OrvMassStorageManagerImplPrivate::OrvMassStorageManagerImplPrivate()") << env.parted << "is missing.";
    ejectPool.setMaxThreadCount(1);
}

OrvMassStorageManagerImpl::OrvMassStorageManagerImpl(const OrvMassStorageEnvironment &environment, QObject *parent)
    : QObject(parent)
    , d(new OrvMassStorageManagerImplPrivate(this, environment))
{
    QMutexLocker cache(&d->cacheMutex);
    d->devices.update();
    const QStringList names = avalableDevices();
    for (const QString &name : names) {
        debug("OrvMassStorageManagerImpl::OrvMassStorageManagerImpl()") << "Mounting all partitions of device" << name;
        mountAllPartitions(name);
    }
    if (d->env.watchHotPlug) {
        d->watcher.reset(new WatchDevHelper(d->env.devRoot));
        if (!d->watcher->isValid())
            warning("OrvMassStorageManagerImpl::OrvMassStorageManagerImpl()") << "creating device watcher failed";
        else
            d->watcherThread = std::thread([this] { d->watch_dev(); });
    }
    d->waitTimeout = d->env.partedWaitMs;
}

OrvMassStorageManagerImpl::~OrvMassStorageManagerImpl()
{
    {
        QMutexLocker lock(&d->stopMutex);
        d->stopping = true;
        d->stopCondition.wakeAll();
    }
    if (d->watcher)
        d->watcher->stop();
    if (d->watcherThread.joinable())
        d->watcherThread.join();
    d->ejectPool.waitForDone();
    QMap<int, OrvMassStorageManagerImplPrivate::RequestAttrs> running;
    {
        QMutexLocker lock(&d->requestsMutex);
        running.swap(d->requests);
    }
    // Deleting a process kills its tool; nothing may report back to us then.
    for (auto &request : running) {
        request.reporter.reset();
        request.process->disconnect(this);
        delete request.process;
    }
}

OrvMassStorageManagerImpl *OrvMassStorageManagerImpl::instance()
{
    // Thread-safe static initialisation: a second caller waits for the
    // constructor (scan and mounts included) to finish.
    static OrvMassStorageManagerImpl *const manager = [] {
        OrvMassStorageEnvironment env;
        {
            QMutexLocker lock(&environmentMutex());
            env = pendingEnvironment() ? *pendingEnvironment() : OrvMassStorageEnvironment::deviceDefaults();
            instanceBuilt() = true;
        }
        return new OrvMassStorageManagerImpl(env);
    }();
    return manager;
}

bool OrvMassStorageManagerImpl::setInstanceEnvironment(const OrvMassStorageEnvironment &environment)
{
    QMutexLocker lock(&environmentMutex());
    if (instanceBuilt())
        return false;
    pendingEnvironment().reset(new OrvMassStorageEnvironment(environment));
    return true;
}

const OrvMassStorageEnvironment &OrvMassStorageManagerImpl::environment() const
{
    return d->env;
}

void OrvMassStorageManagerImpl::setFlag(Flag flag, bool on)
{
    QMutexLocker cache(&d->cacheMutex);
    if (on)
        d->flags |= int(flag);
    else
        d->flags &= ~int(flag);
}

bool OrvMassStorageManagerImpl::getFlag(Flag flag) const
{
    QMutexLocker cache(&d->cacheMutex);
    if (int(flag) == 0)
        return d->flags == 0;
    return (d->flags & int(flag)) == int(flag);
}

void OrvMassStorageManagerImpl::update()
{
    QMutexLocker cache(&d->cacheMutex);
    d->devices.update();
}

// ---- requests --------------------------------------------------------------

int OrvMassStorageManagerImplPrivate::getNextRequestId()
{
    QMutexLocker lock(&counterMutex);
    requestCounter = requestCounter == INT_MAX ? 1 : requestCounter + 1;
    return requestCounter;
}

int OrvMassStorageManagerImplPrivate::findRequestId(QProcess *process)
{
    QMutexLocker lock(&requestsMutex);
    for (auto it = requests.cbegin(); it != requests.cend(); ++it) {
        if (it->process == process)
            return it.key();
    }
    return 0;
}

int OrvMassStorageManagerImpl::startRequest(const QString &program, const QStringList &args, bool tracked, RequestType type,
                                            const QString &device, int partition, const QString &extra, bool remount,
                                            QList<int> okCodes)
{
    if (!QFileInfo::exists(program)) {
        warning("OrvMassStorageManagerImpl::startRequest()").nospace() << "Command \"" << program << "\""
                                                                       << "not found";
        return ErrorRequestFailed;
    }
    okCodes.prepend(0);
    auto *process = new QProcess;
    const int id = d->getNextRequestId();
    OrvMassStorageManagerImplPrivate::RequestAttrs record;
    record.process = process;
    record.device = device;
    record.partition = partition;
    record.extra = extra;
    record.remount = remount;
    record.okCodes = okCodes;
    record.type = type;
    record.tracked = tracked;
    if (type == RequestFsck)
        record.reporter.reset(new OrvProgressReporterFsck(process, id, d->env.progressTickMs));
    else if (type == RequestFormat)
        record.reporter.reset(new OrvProgressReporterFormatPartition(process, id, d->env.progressTickMs));
    if (record.reporter)
        connect(record.reporter.get(), &OrvProgressReporter::requestProgress, this, &OrvMassStorageManagerImpl::requestProgress);
    if (tracked) {
        // Queued: a tool that fails to start reports during start(), before
        // the caller has its id.
        connect(process, &QProcess::errorOccurred, this, &OrvMassStorageManagerImpl::onRequestError, Qt::QueuedConnection);
        connect(process, &QProcess::finished, this, &OrvMassStorageManagerImpl::onRequestFinished);
        if (type == RequestFsck)
            connect(process, &QProcess::readyReadStandardOutput, this, &OrvMassStorageManagerImpl::onRequestStdOutReady);
    }
    {
        QMutexLocker lock(&d->requestsMutex);
        auto old = d->requests.find(id);
        if (old != d->requests.end()) {
            old->reporter.reset();
            delete old->process;
        }
        d->requests.insert(id, record);
    }
    process->start(program, args, QIODevice::ReadWrite);
    debug("OrvMassStorageManagerImpl::startRequest()")
        << "Request started:" << int(type) << program << ("(" + args.join(QStringLiteral(", ")) + ")") << "for" << device
        << partition << extra << "ID:" << id << (tracked ? "" : "NOT TRACKED");
    return id;
}

Base::Error OrvMassStorageManagerImplPrivate::finish(int id, int exitCode, QProcess::ExitStatus status, bool startFailed)
{
    RequestAttrs request;
    {
        QMutexLocker lock(&requestsMutex);
        auto it = requests.find(id);
        if (it == requests.end()) {
            warning("OrvMassStorageManagerImpl::requestFinished()") << "Invalid requestID" << id;
            return Base::ErrorInvalidRequest;
        }
        request = it.value();
        requests.erase(it);
    }
    request.reporter.reset();

    Base::Error outcome = Base::ErrorNone;
    if (startFailed) {
        warning("OrvMassStorageManagerImpl::requestFinished()") << "Request" << id << "failed to start";
        outcome = Base::ErrorRequestFailed;
    } else if (status == QProcess::CrashExit) {
        warning("OrvMassStorageManagerImpl::requestFinished()")
            << "Abnormal exit from request" << id << "exit status:" << int(status);
        outcome = Base::ErrorAbnormalExit;
    } else if (request.okCodes.contains(exitCode)) {
        debug("OrvMassStorageManagerImpl::requestFinished()")
            << "Request" << id << "sucsessfully completed"
            << "exit code:" << exitCode << request.device << request.partition << request.extra << request.remount;
    } else {
        warning("OrvMassStorageManagerImpl::requestFinished()")
            << "Failed to execute request" << id << "exit code:" << exitCode << request.device << request.partition
            << request.extra << request.remount;
        outcome = Base::ErrorRequestFailed;
    }

    if (!request.device.isNull())
        refreshAfterRequest(request);

    // Tracked processes live in the GUI thread and may be inside their own
    // signal, or have a queued error still on its way.
    if (request.tracked)
        request.process->deleteLater();
    else
        delete request.process;
    return outcome;
}

void OrvMassStorageManagerImplPrivate::refreshAfterRequest(const RequestAttrs &request)
{
    const char *where = "OrvMassStorageManagerImpl::requestFinished()";
    QMutexLocker cache(&cacheMutex);
    auto device = request.device.isEmpty() ? devices.end() : devices.find(request.device);
    if (device != devices.end() && request.partition >= 0 && device->partitions.contains(request.partition)) {
        debug(where) << "Updating cache for single partition (device:" << request.device << "partition:" << request.partition
                     << ")";
        devices.updatePartition(device, device->partitions.find(request.partition), request.extra);
        if (request.remount) {
            device->partitions[request.partition].busy = false;
            debug(where) << "Mounting partition" << request.device << request.partition;
            const int id = q->mountPartition(request.device, request.partition, QString());
            if (q->waitForFinished(id, nullptr, env.toolWaitMs) == Base::ErrorNone)
                Q_EMIT q->deviceConnected(q->getPartName(request.device, request.partition));
        }
    } else if (device != devices.end()) {
        debug(where) << "Updating cache for single device" << request.device;
        devices.updateDevice(device, true);
        if (request.remount) {
            debug(where) << "Mounting all partitions of device" << request.device;
            device->busy = false;
            q->mountAllPartitions(request.device);
        }
    } else {
        debug(where) << "Updating whole cache";
        devices.update();
        if (request.remount) {
            const QStringList names = q->avalableDevices();
            for (const QString &name : names) {
                debug(where) << "Mounting all partitions of device" << name;
                devices[name].busy = false;
                q->mountAllPartitions(name);
            }
        }
    }
}

Base::Error OrvMassStorageManagerImpl::requestFinished(int id, int exitCode, QProcess::ExitStatus status)
{
    return d->finish(id, exitCode, status, false);
}

Base::Error OrvMassStorageManagerImpl::waitForFinished(int id, QVariant *payload, int msecs)
{
    if (id < 1)
        return Error(id);
    debug("OrvMassStorageManagerImpl::waitForFinished()") << "Waiting for request" << id;
    QProcess *process = nullptr;
    {
        QMutexLocker lock(&d->requestsMutex);
        auto it = d->requests.find(id);
        if (it == d->requests.end()) {
            warning("OrvMassStorageManagerImpl::waitForFinished()") << "Invalid requestID or request was finished already" << id;
            return ErrorInvalidRequest;
        }
        process = it->process;
        // The waiter owns the outcome now: no completion signals.
        disconnect(process, &QProcess::finished, this, &OrvMassStorageManagerImpl::onRequestFinished);
        disconnect(process, &QProcess::errorOccurred, this, &OrvMassStorageManagerImpl::onRequestError);
    }
    const bool finished = process->waitForFinished(msecs);
    if (finished || process->state() == QProcess::NotRunning) {
        const bool startFailed = process->error() == QProcess::FailedToStart;
        const int exitCode = startFailed ? -1 : process->exitCode();
        if (payload)
            *payload = QVariant(exitCode);
        return d->finish(id, exitCode, process->exitStatus(), startFailed);
    }
    warning("OrvMassStorageManagerImpl::waitForFinished()") << "Timeout:" << id;
    return ErrorTimeout;
}

void OrvMassStorageManagerImpl::onRequestFinished(int exitCode, QProcess::ExitStatus status)
{
    auto *process = qobject_cast<QProcess *>(sender());
    const int id = d->findRequestId(process);
    if (id == 0) {
        warning("OrvMassStorageManagerImpl::onRequestFinished()") << "Request ID is not found for QProcess object";
        return;
    }
    const Error outcome = d->finish(id, exitCode, status, false);
    if (outcome == ErrorAbnormalExit)
        Q_EMIT requestFailed(id, 0);
    else if (outcome != ErrorNone)
        Q_EMIT requestFailed(id, exitCode);
    else
        Q_EMIT requestCompleted(id, QVariant(exitCode));
}

void OrvMassStorageManagerImpl::onRequestError(QProcess::ProcessError error)
{
    auto *process = static_cast<QProcess *>(sender());
    const int id = d->findRequestId(process);
    if (id == 0) {
        warning("OrvMassStorageManagerImpl::onRequestError()") << "Request ID is not found for QProcess object";
        return;
    }
    // A crash also ends in finished(), which reports it; one outcome only.
    if (error == QProcess::Crashed)
        return;
    warning("OrvMassStorageManagerImpl::onRequestError()") << "Terminating request " << id << "due to error:" << int(error);
    if (error == QProcess::FailedToStart) {
        d->finish(id, -1, QProcess::NormalExit, true);
        Q_EMIT requestFailed(id, 0);
        return;
    }
    process->kill();
}

void OrvMassStorageManagerImpl::onRequestStdOutReady()
{
    auto *process = qobject_cast<QProcess *>(sender());
    const int id = d->findRequestId(process);
    if (id == 0) {
        warning("OrvMassStorageManagerImpl::onRequestStdOutReady()") << "Request ID is not found for QProcess object";
        return;
    }
    debug("OrvMassStorageManagerImpl::onRequestStdOutReady()").nospace()
        << "StdOut(" << id << ") :" << QString::fromLocal8Bit(process->readAllStandardOutput()).trimmed();
}

void OrvMassStorageManagerImpl::onRequestStdErrReady()
{
    auto *process = qobject_cast<QProcess *>(sender());
    const int id = d->findRequestId(process);
    if (id == 0) {
        warning("OrvMassStorageManagerImpl::onRequestStdErrReady()") << "Request ID is not found for QProcess object";
        return;
    }
    debug("OrvMassStorageManagerImpl::onRequestStdErrReady()").nospace()
        << "StdErr(" << id << ") :" << QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
}

#include "moc_orvmassstoragemanagerimpl.cpp"
