#ifndef ORVTHUMBNAILGENERATOR_H
#define ORVTHUMBNAILGENERATOR_H

#include "orvframework_export.h"

#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>

class OrvThumbnailGeneratorPrivate;

// Makes PNG thumbnails of media by running the thumbnail program once per
// picture (media address, output file, "WxH", offset in percent), at nice 5
// in the idle scheduling class. Requests run one at a time, in order; each
// ends with exactly one signal. A run that outlasts the time limit is killed
// and fails.
class ORVFRAMEWORK_EXPORT OrvThumbnailGenerator : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QUrl mediaUrl;
        int offset = 0;
        QString thumbnailFile;
        QSize size;
    };

    explicit OrvThumbnailGenerator(QObject *parent = nullptr);
    ~OrvThumbnailGenerator() override;

    static QString defaultProgramPath();
    // For tests and other installations; "/usr/bin/thumbgenerator" by default.
    void setProgramPath(const QString &path);
    QString programPath() const;
    // 120 s by default.
    void setTimeLimit(int msecs);
    int timeLimit() const;
    // Tests that run real programs on a busy machine leave the idle class
    // off, which starves the program there; it then runs at nice 5 only.
    void setIdleSchedulingForTest(bool idle);

    bool isSupported() const;
    // Queues one picture; false (with a warning) when the request is refused.
    bool createThumbnail(const QUrl &mediaUrl, int offset, const QString &thumbnailFile, const QSize &size);
    // A media file, or every media file under a folder, each picture written
    // beside its file as "<name>.png".
    bool createThumbnail(const QString &path, int offset, const QSize &size);

Q_SIGNALS:
    void thumbnailReady(const QUrl &mediaUrl, const QString &thumbnailFile);
    void thumbnailFailed(const QUrl &mediaUrl);

private Q_SLOTS:
    void onError(QProcess::ProcessError error);
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onTimeLimit();

private:
    friend class OrvThumbnailGeneratorPrivate;
    std::unique_ptr<OrvThumbnailGeneratorPrivate> d;
};

#endif // ORVTHUMBNAILGENERATOR_H
