#include <dralosdk/testcontrol.h>

#include "hoststate_p.h"

namespace DraloSdk {
namespace TestControl {

using namespace Host;

void reset()
{
    QMutexLocker lock(&mutex());
    state() = State();
}

void setIdentity(const QString &serial, const QString &model, const QString &board)
{
    QMutexLocker lock(&mutex());
    state().serial = serial;
    state().model = model;
    state().board = board;
}

void setFirmwareVersion(const QString &version)
{
    QMutexLocker lock(&mutex());
    state().firmware = version;
}

void setSupportedOutputs(int outputBits)
{
    QMutexLocker lock(&mutex());
    state().supportedOutputs = outputBits;
}

void setCodecs(const QList<int> &audio, const QList<int> &video)
{
    QMutexLocker lock(&mutex());
    state().audioCodecs = audio;
    state().videoCodecs = video;
}

void setAudioStreams(const QSet<int> &codecs)
{
    QMutexLocker lock(&mutex());
    state().audioStreams = codecs;
}

void setSupportedVideoModes(const QMap<int, QList<int>> &modes)
{
    QMutexLocker lock(&mutex());
    state().videoModes = modes;
}

void setRebootRequired(bool required)
{
    QMutexLocker lock(&mutex());
    state().rebootRequired = required;
}

void setEdidModes(const QList<int> &modes)
{
    QMutexLocker lock(&mutex());
    state().edidModes = modes;
}

void queueHdmiStatuses(const QList<Outputs::HdmiStatus> &answers)
{
    QMutexLocker lock(&mutex());
    state().hdmiAnswers = answers;
}

int hdmiStatusCalls()
{
    QMutexLocker lock(&mutex());
    return state().hdmiCalls;
}

void setAspectRatio(int outputs, int ratio)
{
    QMutexLocker lock(&mutex());
    state().aspectRatios.insert(outputs, ratio);
}

void setStereoModes(int modes)
{
    QMutexLocker lock(&mutex());
    state().stereoModes = modes;
}

void setSettingKeys(const QMap<QString, QVariant> &keys)
{
    QMutexLocker lock(&mutex());
    state().settingKeys = keys;
    state().settingDefaults = keys;
}

void setCallResult(const QString &call, bool result)
{
    QMutexLocker lock(&mutex());
    state().results.insert(call, result);
}

void setSensors(const QList<int> &ids, const QMap<int, QVariant> &values, const QMap<int, QString> &names)
{
    QMutexLocker lock(&mutex());
    state().sensors = ids;
    state().sensorValues = values;
    state().sensorNames = names;
}

void emitHdmiEvent(const Outputs::HdmiStatus &status)
{
    Q_EMIT Outputs::instance()->hdmiEvent(status);
}

void emitHdmiEvent(int type)
{
    Q_EMIT Outputs::instance()->hdmiEvent(type);
}

QStringList journal()
{
    QMutexLocker lock(&mutex());
    return state().journal;
}

void clearJournal()
{
    QMutexLocker lock(&mutex());
    state().journal.clear();
}

QMap<QString, QString> persistentEnvironment()
{
    QMutexLocker lock(&mutex());
    ensureEnvLoaded();
    return state().env;
}

} // namespace TestControl
} // namespace DraloSdk
