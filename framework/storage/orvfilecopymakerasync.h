#ifndef ORVFILECOPYMAKERASYNC_H
#define ORVFILECOPYMAKERASYNC_H

#include "storage/orvfilecopymaker.h"
#include "storage/orvtaginfo.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvFileCopyMakerAsyncPrivate;

// A queue of files copied one after another on a worker thread of its own.
// A video brings along the audio and subtitle files that share its base name.
class OrvFileCopyMakerAsync : public QObject
{
    Q_OBJECT
public:
    explicit OrvFileCopyMakerAsync(QObject *parent = nullptr);
    // Drops the queue, aborts the running copy and waits for the worker.
    ~OrvFileCopyMakerAsync() override;

    bool addFileToCopyQueue(const QString &fileSrc, const QString &fileDest, Orv::OrvMediaType type = Orv::MediaAll);
    void terminateCopy(bool dropCurrent = false);

Q_SIGNALS:
    void fileCopyStarted(const QString &fileFullName);
    void fileProgress(const QString &fileFullName, qint64 bytesReceived, qint64 bytesTotal);
    void fileCopied(const QString &fileFullName, OrvFileCopyMaker::FileCopied result);
    void copyStarted();
    void totalProgress(qint64 bytesReceived, qint64 bytesTotal, qint64 filesReceived, qint64 filesTotal);
    void copyFinished();

public Q_SLOTS:
    void onFileProgress(const QString &fileFullName, qint64 bytesReceived, qint64 bytesTotal);

private:
    void reportProgress(const QString &fileFullName, qint64 bytesReceived, qint64 bytesTotal, qint64 batchBytesDone,
                        qint64 batchBytes, qint64 batchFilesDone, qint64 batchFiles);

    Q_DECLARE_PRIVATE(OrvFileCopyMakerAsync)
    std::unique_ptr<OrvFileCopyMakerAsyncPrivate> d_ptr;
    qint64 m_lastProgressTime = 0;
};

#endif // ORVFILECOPYMAKERASYNC_H
