#ifndef ORVFILECOPYMAKER_H
#define ORVFILECOPYMAKER_H

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>

// Copies one file in chunks, reporting progress at most twice a second and
// the outcome with a status.
class OrvFileCopyMaker : public QObject
{
    Q_OBJECT
public:
    enum FileCopied {
        CopyOk = 0,
        SourceNotFound = 1,
        DestinationOpenFailed = 2,
        SourceReadFailed = 3,
        DestinationWriteFailed = 4,
        PipeCreateFailed = 5,
        CopyAborted = 6
    };
    Q_ENUM(FileCopied)

    // The least time between two progress reports.
    static constexpr qint64 ProgressIntervalMs = 500;

    explicit OrvFileCopyMaker(QObject *parent = nullptr);

    bool copy(const QString &src, const QString &dst);
    bool simpleCopy(const QString &src, const QString &dst);
    // Zero-copy variant; not available here, always false and no status.
    bool spliceCopy(const QString &src, const QString &dst);

    void abort();
    bool needAbort() const;
    void clearAbort();

    static QString fileCopiedToStr(FileCopied status);

    void emitCopyProgress(const QString &fullFileName, qint64 bytesReceived, qint64 bytesTotal);
    void emitCopyFinished(const QString &fullFileName, FileCopied status);

Q_SIGNALS:
    void copyProgress(qint64 bytesReceived, qint64 bytesTotal);
    void copyProgress(const QString &fullFileName, qint64 bytesReceived, qint64 bytesTotal);
    void copyFinished(OrvFileCopyMaker::FileCopied status);
    void copyFinished(const QString &fullFileName, OrvFileCopyMaker::FileCopied status);

private:
    // Written by the owner's thread, read by the copying thread between chunks.
    std::atomic<bool> m_abortRequested{false};
    qint64 m_lastProgressTime = 0;
};

#endif // ORVFILECOPYMAKER_H
