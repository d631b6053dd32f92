#ifndef ORVRECORDER_H
#define ORVRECORDER_H

#include "orvframework_export.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>

class OrvRecorderPrivate;

// The device's stream recorder: records a source address into a file and
// reports when recordings start and end. The device back-end implements it;
// the recorder constructed last is the instance until it is destroyed.
class ORVFRAMEWORK_EXPORT OrvRecorder : public QObject
{
    Q_OBJECT
public:
    enum StopReason {
        StopReason_Unknown = 0,
        StopReason_1 = 1,
        StopReason_2 = 2,
        StopReason_3 = 3,
        StopReason_4 = 4,
        StopReason_5 = 5
    };
    Q_ENUM(StopReason)

    struct StartArguments
    {
        QUrl url;
        QString outputFile;
        int flags = 0;  // the bits 1, 2 and 4 reach the device
        int param1 = 0; // handed to the device unchanged
        int param2 = 0;
        qint64 duration = 0; // planned length in seconds
    };

    // The recorder registered last, or null when there is none.
    static OrvRecorder *instance();

    ~OrvRecorder() override;

    // The recording id (0 or greater), or -1 when it cannot start.
    virtual int start(const OrvRecorder::StartArguments &args) = 0;
    // The device's result; callers ignore it.
    virtual int stop(int id) = 0;
    virtual int sourceUrlToId(const QUrl &url) const = 0;
    virtual QUrl idToSourceUrl(int id) const = 0;
    virtual int outputFilenameToId(const QString &fileName) const = 0;
    virtual QString idToOutputFilename(int id) const = 0;

Q_SIGNALS:
    void started(int id);
    void stopped(int id, OrvRecorder::StopReason reason);

protected:
    // Takes ownership of d and registers this recorder as the instance.
    OrvRecorder(OrvRecorderPrivate &d, QObject *parent = nullptr);

    std::unique_ptr<OrvRecorderPrivate> d_ptr;

private:
    Q_DISABLE_COPY(OrvRecorder)
    Q_DECLARE_PRIVATE(OrvRecorder)
};

Q_DECLARE_METATYPE(OrvRecorder::StartArguments)

#endif // ORVRECORDER_H
