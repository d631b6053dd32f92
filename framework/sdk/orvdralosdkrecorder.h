#ifndef ORVDRALOSDKRECORDER_H
#define ORVDRALOSDKRECORDER_H

#include "orvframework_export.h"
#include "player/orvrecorder.h"

#include <dralosdk/recorder.h>

// The recorder over the SDK recorder. The SDK reports starts and stops on
// its own threads; they reach started and stopped on this object's thread.
class ORVFRAMEWORK_EXPORT OrvDraloSdkRecorder : public OrvRecorder
{
    Q_OBJECT
public:
    explicit OrvDraloSdkRecorder(QObject *parent = nullptr);
    ~OrvDraloSdkRecorder() override;

    int start(const OrvRecorder::StartArguments &args) override;
    int stop(int id) override;
    int sourceUrlToId(const QUrl &url) const override;
    QUrl idToSourceUrl(int id) const override;
    int outputFilenameToId(const QString &fileName) const override;
    QString idToOutputFilename(int id) const override;

    static OrvRecorder::StopReason fromSdkStopReason(int reason);

private Q_SLOTS:
    void onInternalStarted(int id);
    void onInternalStopped(int id, DraloSdk::Recorder::StopReason reason);
};

#endif // ORVDRALOSDKRECORDER_H
