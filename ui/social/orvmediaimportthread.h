#ifndef ORVMEDIAIMPORTTHREAD_H
#define ORVMEDIAIMPORTTHREAD_H

#include <QtCore/QString>
#include <QtCore/QThread>

class OrvMediaImportThreadPrivate;

// Copies media files, or folder trees of them, into a fixed layout under
// one root: video into "films", audio into "music", pictures into "foto"
// and a folder of the import's day, with the artist and album tags of
// audio and video as further folders.
//
// Tags are made safe as folder names (no separators, control characters or
// leading dots); nothing is written outside the root. A copy never
// replaces a file: a name in use gets a number. A copy is written under a
// temporary name and renamed once whole, so a failed or stopped copy
// leaves nothing behind. Symbolic links to folders are not followed.
//
// addFilePath() and terminateCopy() may be called from any thread; the
// signals are emitted on the worker thread.
class OrvMediaImportThread : public QThread
{
    Q_OBJECT
public:
    static constexpr qint64 ChunkSize = 524288;

    explicit OrvMediaImportThread(const QString &rootFolder, QObject *parent = nullptr);
    ~OrvMediaImportThread() override;

    // False once the thread has finished or was stopped: the path is not
    // taken. A source already queued is skipped, with true.
    bool addFilePath(const QString &path, int mediaType);
    // The copy in progress stops after its chunk; the thread then ends.
    void terminateCopy();

    // A tag as one safe path component; empty when nothing is left.
    static QString safeComponent(const QString &text);

Q_SIGNALS:
    void fileCopying(const QString &fileName);
    void fileProgress(int percent);
    void totalProgress(int percent);
    void fileCopied(const QString &filePath);
    void fileCopyError(const QString &filePath);
    void importFinished();

protected:
    void run() override;

private:
    Q_DISABLE_COPY(OrvMediaImportThread)
    OrvMediaImportThreadPrivate *d;
    friend class OrvMediaImportThreadPrivate;
};

#endif // ORVMEDIAIMPORTTHREAD_H
