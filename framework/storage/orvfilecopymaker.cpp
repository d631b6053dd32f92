#include "storage/orvfilecopymaker.h"

#include "storage/orvuptimeclock.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

const qint64 ChunkSize = 524288;

bool isSameFile(const QString &src, const QString &dst)
{
    const QString source = QFileInfo(src).canonicalFilePath();
    return !source.isEmpty() && source == QFileInfo(dst).canonicalFilePath();
}

} // namespace

OrvFileCopyMaker::OrvFileCopyMaker(QObject *parent)
    : QObject(parent)
    , m_lastProgressTime(OrvUptimeClock::instance()->appMsUptime())
{ }

bool OrvFileCopyMaker::copy(const QString &src, const QString &dst)
{
    clearAbort();
    return simpleCopy(src, dst);
}

bool OrvFileCopyMaker::simpleCopy(const QString &src, const QString &dst)
{
    QFile source(src);
    if (!source.open(QIODevice::ReadOnly)) {
        emitCopyFinished(src, SourceNotFound);
        return false;
    }

    // Opening the destination truncates it, which would destroy a source that
    // is the same file.
    if (isSameFile(src, dst)) {
        qDebug() << "Can't copy a file onto itself" << dst;
        emitCopyFinished(dst, DestinationOpenFailed);
        return false;
    }

    QFile destination(dst);
    if (!destination.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QDir().mkpath(QFileInfo(dst).absolutePath());
        if (!destination.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            emitCopyFinished(dst, DestinationOpenFailed);
            return false;
        }
    }

    const qint64 sourceSize = source.size();
    qint64 copied = 0;
    QByteArray buffer(int(ChunkSize), Qt::Uninitialized);
    QString failedName;
    FileCopied status = CopyOk;
    for (;;) {
        // A file still being written (a recording) is copied as long as it was
        // when the copy began.
        const qint64 read = source.read(buffer.data(), qMin(ChunkSize, sourceSize - copied));
        if (read == 0 && copied == sourceSize) {
            if (!destination.flush()) {
                qDebug() << "Can't write file" << dst;
                failedName = dst;
                status = DestinationWriteFailed;
            }
            break;
        }
        if (read <= 0) {
            qDebug() << "Can't read file" << src;
            failedName = src;
            status = SourceReadFailed;
            break;
        }
        copied += read;
        emitCopyProgress(src, copied, sourceSize);
        if (destination.write(buffer.constData(), read) != read) {
            qDebug() << "Can't write file" << dst;
            failedName = dst;
            status = DestinationWriteFailed;
            break;
        }
        if (m_abortRequested) {
            failedName = src;
            status = CopyAborted;
            break;
        }
    }

    if (status == CopyOk) {
        destination.close();
        emitCopyFinished(src, CopyOk);
        return true;
    }
    // No partial file is left behind; it goes before anyone hears of the failure.
    destination.close();
    destination.remove();
    emitCopyFinished(failedName, status);
    return false;
}

bool OrvFileCopyMaker::spliceCopy(const QString &, const QString &)
{
    return false;
}

void OrvFileCopyMaker::abort()
{
    m_abortRequested = true;
}

void OrvFileCopyMaker::clearAbort()
{
    m_abortRequested = false;
}

bool OrvFileCopyMaker::needAbort() const
{
    return m_abortRequested;
}

QString OrvFileCopyMaker::fileCopiedToStr(FileCopied status)
{
    switch (status) {
    case CopyOk: return QStringLiteral("Success");
    case SourceNotFound: return QStringLiteral("Source file not found");
    case DestinationOpenFailed: return QStringLiteral("Cannot open destination file");
    case SourceReadFailed: return QStringLiteral("Error read source file");
    case DestinationWriteFailed: return QStringLiteral("Error write destination file");
    case PipeCreateFailed: return QStringLiteral("Pipe creating error");
    case CopyAborted: return QStringLiteral("The user changed the mind");
    }
    return QStringLiteral("Unknown status");
}

void OrvFileCopyMaker::emitCopyProgress(const QString &fullFileName, qint64 bytesReceived, qint64 bytesTotal)
{
    const qint64 now = OrvUptimeClock::instance()->appMsUptime();
    if (now - m_lastProgressTime < ProgressIntervalMs)
        return;
    m_lastProgressTime = now;
    Q_EMIT copyProgress(bytesReceived, bytesTotal);
    Q_EMIT copyProgress(fullFileName, bytesReceived, bytesTotal);
}

void OrvFileCopyMaker::emitCopyFinished(const QString &fullFileName, FileCopied status)
{
    Q_EMIT copyFinished(status);
    Q_EMIT copyFinished(fullFileName, status);
}

#include "moc_orvfilecopymaker.cpp"
