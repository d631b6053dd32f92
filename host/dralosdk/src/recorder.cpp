#include <dralosdk/recorder.h>

#include "hoststate_p.h"
#include "playerstate_p.h"

namespace DraloSdk {

using namespace Host;

Recorder *Recorder::instance()
{
    // Never destroyed: signals may still be connected while the process ends.
    static Recorder *recorder = [] {
        qRegisterMetaType<DraloSdk::Recorder::StopReason>("DraloSdk::Recorder::StopReason");
        return new Recorder;
    }();
    return recorder;
}

int Recorder::start(const StartArguments &args)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("Recorder::start(%1,%2,%3)").arg(args.url.toString(), args.fileName).arg(args.flags));
    PlayerState &s = playerState();
    s.recordings.append(args);
    return s.recorderStartResult;
}

int Recorder::stop(int id)
{
    QMutexLocker lock(&mutex());
    record(QStringLiteral("Recorder::stop(%1)").arg(id));
    return 0;
}

int Recorder::sourceUrlToId(const QUrl &url) const
{
    QMutexLocker lock(&mutex());
    const QList<StartArguments> &all = playerState().recordings;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).url == url)
            return i;
    }
    return -1;
}

QUrl Recorder::idToSourceUrl(int id) const
{
    QMutexLocker lock(&mutex());
    return playerState().recordings.value(id).url;
}

int Recorder::outputFilenameToId(const QString &fileName) const
{
    QMutexLocker lock(&mutex());
    const QList<StartArguments> &all = playerState().recordings;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).fileName == fileName)
            return i;
    }
    return -1;
}

QString Recorder::idToOutputFilename(int id) const
{
    QMutexLocker lock(&mutex());
    return playerState().recordings.value(id).fileName;
}

} // namespace DraloSdk
