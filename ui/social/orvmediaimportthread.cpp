#include "social/orvmediaimportthread.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "storage/orvtaginfo.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QVector>

#include <cerrno>
#include <unistd.h>

class OrvMediaImportThreadPrivate
{
public:
    struct FileData
    {
        QString source;
        QString target;
        qint64 size = 0;
    };

    OrvMediaImportThread *q;
    QSet<QString> queuedSources;
    QVector<FileData> copyQueue;
    QVector<QPair<QString, int>> pathQueue;
    QMutex queueLock;
    QMutex stopLock;
    bool stop = false;
    QString root;
    QString canonicalRoot;
    qint64 totalSize = 0;
    qint64 totalCopied = 0;
    int totalPercent = 0;
    bool accepting = true;
    QSet<QString> visitedFolders;

    bool stopRequested()
    {
        QMutexLocker locker(&stopLock);
        return stop;
    }

    static bool updateProgress(int *percent, qint64 done, qint64 total)
    {
        if (total <= 0)
            return false;
        const int value = int(done * 100 / total);
        if (value == *percent)
            return false;
        *percent = value;
        return true;
    }

    void addFileInfo(const QFileInfo &info, int filter)
    {
        if (root.isEmpty())
            return;
        if (info.isDir()) {
            // A link to a folder can loop or lead out of the disk.
            if (info.isSymLink())
                return;
            const QString canonical = info.canonicalFilePath();
            if (canonical.isEmpty() || visitedFolders.contains(canonical))
                return;
            visitedFolders.insert(canonical);
            const QFileInfoList entries = QDir(info.absoluteFilePath())
                                              .entryInfoList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot,
                                                             QDir::Name | QDir::DirsFirst);
            for (const QFileInfo &entry : entries) {
                if (stopRequested())
                    return;
                addFileInfo(entry, filter);
            }
            return;
        }
        if (!info.isFile())
            return;
        const QString source = info.absoluteFilePath();
        {
            QMutexLocker locker(&queueLock);
            if (queuedSources.contains(source))
                return;
        }
        const OrvTagInfo tags = OrvTagInfo::parseFile(source);
        const int type = int(tags.type());
        if (type == Orv::MediaNone || (filter != Orv::MediaAll && filter != type))
            return;
        const QString name = OrvMediaImportThread::safeComponent(info.fileName());
        if (name.isEmpty())
            return;

        QStringList parts{root};
        if (type == Orv::MediaVideo)
            parts << QStringLiteral("films");
        else if (type == Orv::MediaAudio)
            parts << QStringLiteral("music");
        else if (type == Orv::MediaImage)
            parts << QStringLiteral("foto") << orv_currentDateTime().toLocalTime().date().toString(QStringLiteral("yy_MM_dd"));
        for (const QString &tag : {tags.artist(), tags.album()}) {
            const QString part = OrvMediaImportThread::safeComponent(tag);
            if (!part.isEmpty())
                parts << part;
        }
        parts << name;
        const QString target = QDir::cleanPath(parts.join(QLatin1Char('/')));
        if (!target.startsWith(QDir::cleanPath(root) + QLatin1Char('/')))
            return;

        copyQueue.append({source, target, info.size()});
        {
            QMutexLocker locker(&queueLock);
            queuedSources.insert(source);
        }
        totalSize += info.size();
    }

    // The folder of target created, and checked to lie under the root
    // (a link inside the root could point elsewhere).
    bool prepareFolder(const QString &target)
    {
        const QString folder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(folder))
            return false;
        if (canonicalRoot.isEmpty())
            canonicalRoot = QFileInfo(root).canonicalFilePath();
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        return !canonicalRoot.isEmpty()
            && (canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/')));
    }

    // target, or target with " (n)" before its suffix, whichever is free.
    static QString freeName(const QString &target)
    {
        if (!QFileInfo::exists(target) && !QFileInfo(target).isSymLink())
            return target;
        const QFileInfo info(target);
        const QString suffix = info.completeSuffix();
        const QString base = suffix.isEmpty() ? info.fileName() : info.fileName().chopped(suffix.size() + 1);
        for (int n = 1;; ++n) {
            QString candidate = info.absolutePath() + QLatin1Char('/') + base + QStringLiteral(" (%1)").arg(n);
            if (!suffix.isEmpty())
                candidate += QLatin1Char('.') + suffix;
            if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
                return candidate;
        }
    }

    static QString partName(const QString &target)
    {
        const QFileInfo info(target);
        return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
    }

    bool copyFile(const QString &sourcePath, QString *targetPath, qint64 expected)
    {
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        if (!prepareFolder(*targetPath))
            return false;
        *targetPath = freeName(*targetPath);
        Q_EMIT q->fileCopying(*targetPath);

        QFile target(partName(*targetPath));
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return false;
        QByteArray buffer;
        // The kernel copies chunk by chunk without passing the bytes through
        // us; where it cannot (another file system type), read and write.
        bool kernelCopy = true;
        qint64 copied = 0;
        int filePercent = 0;
        bool ok = true;
        for (;;) {
            qint64 n = -1;
            bool writeFailed = false;
            if (kernelCopy) {
                n = ::copy_file_range(source.handle(), nullptr, target.handle(), nullptr,
                                      size_t(OrvMediaImportThread::ChunkSize), 0);
                if (n < 0 && copied == 0
                    && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                    kernelCopy = false;
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                writeFailed = n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG);
            } else {
                if (buffer.isEmpty())
                    buffer.resize(int(OrvMediaImportThread::ChunkSize));
                n = source.read(buffer.data(), buffer.size());
                if (n > 0 && target.write(buffer.constData(), n) != n)
                    writeFailed = true;
            }
            if (writeFailed) {
                OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Can't write file" << *targetPath;
                ok = false;
                break;
            }
            if (n < 0) {
                OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Can't read file" << sourcePath;
                ok = false;
                break;
            }
            if (n == 0) {
                if (copied != expected) {
                    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "Can't read file" << sourcePath;
                    ok = false;
                }
                break;
            }
            totalCopied += n;
            if (updateProgress(&totalPercent, totalCopied, totalSize))
                Q_EMIT q->totalProgress(totalPercent);
            copied += n;
            if (updateProgress(&filePercent, copied, expected))
                Q_EMIT q->fileProgress(filePercent);
            if (stopRequested()) {
                ok = false;
                break;
            }
        }
        target.close();
        if (target.error() != QFileDevice::NoError)
            ok = false;
        if (ok && QFile::rename(target.fileName(), *targetPath))
            return true;
        target.remove();
        return false;
    }
};

OrvMediaImportThread::OrvMediaImportThread(const QString &rootFolder, QObject *parent)
    : QThread(parent)
    , d(new OrvMediaImportThreadPrivate)
{
    d->q = this;
    d->root = rootFolder;
}

OrvMediaImportThread::~OrvMediaImportThread()
{
    terminateCopy();
    wait();
    delete d;
}

QString OrvMediaImportThread::safeComponent(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f
            || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            continue;
        out.append(c == QChar::ReplacementCharacter ? QLatin1Char('_') : c);
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    return out.trimmed();
}

bool OrvMediaImportThread::addFilePath(const QString &path, int mediaType)
{
    QMutexLocker locker(&d->queueLock);
    if (!d->accepting)
        return false;
    if (!d->queuedSources.contains(QFileInfo(path).absoluteFilePath()))
        d->pathQueue.append({path, mediaType});
    return true;
}

void OrvMediaImportThread::terminateCopy()
{
    QMutexLocker locker(&d->stopLock);
    d->stop = true;
}

void OrvMediaImportThread::run()
{
    d->totalSize = 0;
    d->totalCopied = 0;
    d->totalPercent = 0;
    for (;;) {
        QPair<QString, int> path;
        bool taken = false;
        {
            QMutexLocker locker(&d->queueLock);
            if (!d->pathQueue.isEmpty()) {
                path = d->pathQueue.takeLast();
                taken = true;
            }
        }
        if (taken)
            d->addFileInfo(QFileInfo(path.first), path.second);
        {
            QMutexLocker locker(&d->queueLock);
            if (d->pathQueue.isEmpty() && d->copyQueue.isEmpty()) {
                d->accepting = false;
                break;
            }
        }
        if (d->stopRequested())
            break;
        if (d->copyQueue.isEmpty())
            continue;
        const OrvMediaImportThreadPrivate::FileData file = d->copyQueue.takeLast();
        QString target = file.target;
        if (d->copyFile(file.source, &target, file.size))
            Q_EMIT fileCopied(target);
        else
            Q_EMIT fileCopyError(target);
        if (d->stopRequested())
            break;
    }
    {
        // A stopped thread takes no more paths either.
        QMutexLocker locker(&d->queueLock);
        d->accepting = false;
    }
    Q_EMIT importFinished();
}

#include "moc_orvmediaimportthread.cpp"
