#include "storage/orvfilecopymakerasync.h"

#include "storage/orvuptimeclock.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPair>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

namespace {

const Orv::OrvMediaType CompanionFilter = Orv::OrvMediaType(Orv::MediaAudio | Orv::MediaSubtitles);

struct FileData
{
    QString source;
    QString destination;
    qint64 size = 0;
    Orv::OrvMediaType mediaFilter = Orv::MediaAll;
};

QDebug operator<<(QDebug debug, const FileData &data)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "FileData(" << data.source << ", " << data.destination << ", " << data.size << ", "
                    << int(data.mediaFilter) << ')';
    return debug;
}

// A companion goes next to the video's destination and takes the video's new
// base name, so movie.en.srt for movie.mkv -> /dst/film.mkv becomes /dst/film.en.srt.
QString companionDestination(const QString &videoDestination, const QFileInfo &video, const QFileInfo &companion)
{
    const QFileInfo target(videoDestination);
    const QString name = target.completeBaseName() + companion.fileName().mid(video.completeBaseName().size());
    return QDir(target.path()).filePath(name);
}

} // namespace

class OrvFileCopyMakerAsyncPrivate : public QThread
{
public:
    explicit OrvFileCopyMakerAsyncPrivate(OrvFileCopyMakerAsync *ownerObject) : owner(ownerObject) { }

    // Queues one entry and, for a video, its companions ahead of it. Call with
    // the mutex held; true when this entry began a new batch.
    void queueEntry(const FileData &entry, bool companion, bool *batchStarted);
    // Call with the mutex held.
    void startWorker();

    OrvFileCopyMakerAsync *owner;
    QMutex mutex;
    QList<FileData> queue;
    QWaitCondition wakeCondition;
    qint64 totalBytes = 0;
    qint64 totalFiles = 0;
    qint64 bytesDone = 0;
    qint64 filesDone = 0;
    OrvFileCopyMaker copier;
    bool stopRequested = false;
    // A file is taken out of the queue and being copied.
    bool busy = false;
    bool started = false;
    // Copies of the current batch (source and destination), true for those a
    // video brought along: a companion is copied once per batch, also when
    // its folder is queued file by file.
    QHash<QPair<QString, QString>, bool> batchCopies;

protected:
    void run() override;
};

void OrvFileCopyMakerAsyncPrivate::queueEntry(const FileData &entry, bool companion, bool *batchStarted)
{
    const QFileInfo file(entry.source);
    if (!file.exists() || !file.isFile())
        return;
    const Orv::OrvMediaType type = OrvTagInfo::fileType(file.absoluteFilePath());
    if (!(type & entry.mediaFilter))
        return;
    const QPair<QString, QString> copy(file.absoluteFilePath(), entry.destination);
    if (!queue.isEmpty() || busy) {
        const auto known = batchCopies.constFind(copy);
        if (known != batchCopies.cend() && (companion || known.value()))
            return;
    }

    if (type == Orv::MediaVideo) {
        const QFileInfoList siblings = file.absoluteDir().entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QFileInfo &sibling : siblings) {
            if (sibling.absoluteFilePath() == file.absoluteFilePath()
                || !sibling.completeBaseName().startsWith(file.completeBaseName()))
                continue;
            qDebug() << "void OrvFileCopyMakerAsyncPrivate::addFileToCopyQueue(const FileData&)"
                     << "Add info for video:" << sibling.absoluteFilePath();
            FileData companion = entry;
            companion.source = sibling.absoluteFilePath();
            companion.destination = companionDestination(entry.destination, file, sibling);
            companion.mediaFilter = CompanionFilter;
            queueEntry(companion, true, batchStarted);
        }
    }

    FileData item;
    item.source = file.absoluteFilePath();
    item.destination = entry.destination;
    item.size = file.size();
    item.mediaFilter = entry.mediaFilter;
    qDebug() << "void OrvFileCopyMakerAsyncPrivate::addFileToCopyQueue(const FileData&)"
             << "Add media file info:" << item;

    // A batch runs until the worker finds nothing left, so a file queued while
    // another is still being copied joins the running batch.
    if (queue.isEmpty() && !busy) {
        totalBytes = item.size;
        totalFiles = 1;
        bytesDone = 0;
        filesDone = 0;
        batchCopies.clear();
        *batchStarted = true;
    } else {
        totalBytes += item.size;
        totalFiles += 1;
    }
    batchCopies[copy] |= companion;
    queue.append(item);
    wakeCondition.wakeAll();
}

void OrvFileCopyMakerAsyncPrivate::run()
{
    QMutexLocker locker(&mutex);
    for (;;) {
        if (stopRequested)
            return;
        if (queue.isEmpty()) {
            busy = false;
            Q_EMIT owner->copyFinished();
            while (queue.isEmpty() && !stopRequested)
                wakeCondition.wait(&mutex);
            continue;
        }

        const FileData entry = queue.takeFirst();
        busy = true;
        // Cleared here rather than when the copy starts, so that terminateCopy(true)
        // from now on reaches this file.
        copier.clearAbort();
        locker.unlock();

        qDebug() << "virtual void OrvFileCopyMakerAsyncPrivate::run()"
                 << "Copy file: " << entry.source << entry.destination;
        Q_EMIT owner->fileCopyStarted(entry.source);
        const bool copied = copier.simpleCopy(entry.source, entry.destination);

        locker.relock();
        if (copied) {
            bytesDone += entry.size;
            filesDone += 1;
        } else {
            totalBytes -= entry.size;
            totalFiles -= 1;
        }
    }
}

OrvFileCopyMakerAsync::OrvFileCopyMakerAsync(QObject *parent)
    : QObject(parent)
    , d_ptr(new OrvFileCopyMakerAsyncPrivate(this))
    , m_lastProgressTime(OrvUptimeClock::instance()->appMsUptime())
{
    Q_D(OrvFileCopyMakerAsync);
    qRegisterMetaType<OrvFileCopyMaker::FileCopied>("OrvFileCopyMaker::FileCopied");
    // The batch counters are read on the worker when the copier reports, while
    // the current file is not yet counted as done; the report then travels to
    // this thread with them.
    OrvFileCopyMakerAsyncPrivate *priv = d;
    connect(
        &d->copier, qOverload<const QString &, qint64, qint64>(&OrvFileCopyMaker::copyProgress), this,
        [priv](const QString &name, qint64 received, qint64 total) {
            qint64 done, bytes, files, filesTotal;
            {
                QMutexLocker locker(&priv->mutex);
                done = priv->bytesDone;
                bytes = priv->totalBytes;
                files = priv->filesDone;
                filesTotal = priv->totalFiles;
            }
            OrvFileCopyMakerAsync *owner = priv->owner;
            QMetaObject::invokeMethod(
                owner, [=] { owner->reportProgress(name, received, total, done, bytes, files, filesTotal); },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    // The copier lives in this thread and copies on the worker: queued.
    connect(&d->copier, qOverload<const QString &, OrvFileCopyMaker::FileCopied>(&OrvFileCopyMaker::copyFinished), this,
            &OrvFileCopyMakerAsync::fileCopied);
    // The worker's first report (an empty queue) must find the caller's
    // connections in place, so it starts once control is back in the event
    // loop, or with the first queued file if that comes sooner.
    QMetaObject::invokeMethod(
        this,
        [priv] {
            QMutexLocker locker(&priv->mutex);
            priv->startWorker();
        },
        Qt::QueuedConnection);
}

void OrvFileCopyMakerAsyncPrivate::startWorker()
{
    if (started)
        return;
    started = true;
    start(QThread::InheritPriority);
}

OrvFileCopyMakerAsync::~OrvFileCopyMakerAsync()
{
    Q_D(OrvFileCopyMakerAsync);
    {
        QMutexLocker locker(&d->mutex);
        d->stopRequested = true;
        d->queue.clear();
        d->copier.abort();
        d->wakeCondition.wakeAll();
    }
    d->wait();
}

bool OrvFileCopyMakerAsync::addFileToCopyQueue(const QString &fileSrc, const QString &fileDest, Orv::OrvMediaType type)
{
    Q_D(OrvFileCopyMakerAsync);
    if (fileSrc.isEmpty())
        return false;

    bool batchStarted = false;
    {
        QMutexLocker locker(&d->mutex);
        for (const FileData &waiting : std::as_const(d->queue)) {
            if (waiting.source == fileSrc)
                return true;
        }
        FileData entry;
        entry.source = fileSrc;
        entry.destination = fileDest;
        entry.mediaFilter = type;
        d->queueEntry(entry, false, &batchStarted);
        d->startWorker();
    }
    // Emitted without the lock, so a receiver may queue more files at once.
    if (batchStarted)
        Q_EMIT copyStarted();
    return true;
}

void OrvFileCopyMakerAsync::terminateCopy(bool dropCurrent)
{
    Q_D(OrvFileCopyMakerAsync);
    QMutexLocker locker(&d->mutex);
    d->queue.clear();
    if (dropCurrent)
        d->copier.abort();
}

void OrvFileCopyMakerAsync::onFileProgress(const QString &fileFullName, qint64 bytesReceived, qint64 bytesTotal)
{
    Q_D(OrvFileCopyMakerAsync);
    qint64 done, total, files, filesTotal;
    {
        QMutexLocker locker(&d->mutex);
        done = d->bytesDone;
        total = d->totalBytes;
        files = d->filesDone;
        filesTotal = d->totalFiles;
    }
    reportProgress(fileFullName, bytesReceived, bytesTotal, done, total, files, filesTotal);
}

void OrvFileCopyMakerAsync::reportProgress(const QString &fileFullName, qint64 bytesReceived, qint64 bytesTotal,
                                           qint64 batchBytesDone, qint64 batchBytes, qint64 batchFilesDone, qint64 batchFiles)
{
    const qint64 now = OrvUptimeClock::instance()->appMsUptime();
    if (now - m_lastProgressTime < OrvFileCopyMaker::ProgressIntervalMs)
        return;
    m_lastProgressTime = now;
    Q_EMIT fileProgress(fileFullName, bytesReceived, bytesTotal);
    Q_EMIT totalProgress(batchBytesDone + bytesReceived, batchBytes, batchFilesDone, batchFiles);
}

#include "moc_orvfilecopymakerasync.cpp"
