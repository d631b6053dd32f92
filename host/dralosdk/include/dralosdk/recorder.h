#ifndef DRALOSDK_RECORDER_H
#define DRALOSDK_RECORDER_H

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace DraloSdk {

// Records a stream into a file. Signals may come from any thread.
// Host layer: nothing is recorded; start answers what the test control set
// and the calls are journalled. Safe from any thread.
class Recorder : public QObject
{
    Q_OBJECT
public:
    enum StopReason {
        StopReason_None = 0,
        StopReason_Requested = 1,
        StopReason_EndOfStream = 2,
        StopReason_DiskFull = 3,
        StopReason_WriteError = 4,
        StopReason_SourceError = 5
    };
    Q_ENUM(StopReason)

    struct StartArguments
    {
        QUrl url;
        int flags = 0;
        QString fileName;
        int param1 = 0;
        int param2 = 0;
        double duration = 0;
    };

    static Recorder *instance();

    // The recording id, negative when refused.
    int start(const StartArguments &args);
    int stop(int id);
    int sourceUrlToId(const QUrl &url) const;
    QUrl idToSourceUrl(int id) const;
    int outputFilenameToId(const QString &fileName) const;
    QString idToOutputFilename(int id) const;

Q_SIGNALS:
    void started(int id);
    void stopped(int id, DraloSdk::Recorder::StopReason reason);

private:
    Recorder() = default;
    Q_DISABLE_COPY(Recorder)
};

} // namespace DraloSdk

Q_DECLARE_METATYPE(DraloSdk::Recorder::StartArguments)

#endif // DRALOSDK_RECORDER_H
