#include "sdk/orvdralosdkrecorder.h"

#include "player/orvrecorder_p.h"

OrvDraloSdkRecorder::OrvDraloSdkRecorder(QObject *parent) : OrvRecorder(*new OrvRecorderPrivate, parent)
{
    qRegisterMetaType<DraloSdk::Recorder::StopReason>("DraloSdk::Recorder::StopReason");
    DraloSdk::Recorder *sdk = DraloSdk::Recorder::instance();
    connect(sdk, &DraloSdk::Recorder::started, this, &OrvDraloSdkRecorder::onInternalStarted);
    connect(sdk, &DraloSdk::Recorder::stopped, this, &OrvDraloSdkRecorder::onInternalStopped);
}

OrvDraloSdkRecorder::~OrvDraloSdkRecorder() = default;

int OrvDraloSdkRecorder::start(const OrvRecorder::StartArguments &args)
{
    DraloSdk::Recorder::StartArguments sdkArgs;
    sdkArgs.url = args.url;
    sdkArgs.fileName = args.outputFile;
    sdkArgs.param1 = args.param1;
    sdkArgs.param2 = args.param2;
    sdkArgs.duration = double(args.duration);
    sdkArgs.flags = args.flags & (1 | 2 | 4);
    const int id = DraloSdk::Recorder::instance()->start(sdkArgs);
    return id < 0 ? -1 : id;
}

int OrvDraloSdkRecorder::stop(int id)
{
    return DraloSdk::Recorder::instance()->stop(id);
}

int OrvDraloSdkRecorder::sourceUrlToId(const QUrl &url) const
{
    return DraloSdk::Recorder::instance()->sourceUrlToId(url);
}

QUrl OrvDraloSdkRecorder::idToSourceUrl(int id) const
{
    return DraloSdk::Recorder::instance()->idToSourceUrl(id);
}

int OrvDraloSdkRecorder::outputFilenameToId(const QString &fileName) const
{
    return DraloSdk::Recorder::instance()->outputFilenameToId(fileName);
}

QString OrvDraloSdkRecorder::idToOutputFilename(int id) const
{
    return DraloSdk::Recorder::instance()->idToOutputFilename(id);
}

OrvRecorder::StopReason OrvDraloSdkRecorder::fromSdkStopReason(int reason)
{
    return (reason >= 1 && reason <= 5) ? OrvRecorder::StopReason(reason) : OrvRecorder::StopReason_Unknown;
}

void OrvDraloSdkRecorder::onInternalStarted(int id)
{
    Q_EMIT started(id);
}

void OrvDraloSdkRecorder::onInternalStopped(int id, DraloSdk::Recorder::StopReason reason)
{
    Q_EMIT stopped(id, fromSdkStopReason(int(reason)));
}

#include "moc_orvdralosdkrecorder.cpp"
