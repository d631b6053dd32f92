#ifndef DRALOSDK_TESTCONTROL_H
#define DRALOSDK_TESTCONTROL_H

// Scripting the in-memory SDK from tests and host runs: what it answers, and
// a journal of the calls it received ("name(arguments)", in call order).
// Only the host layer has this header.

#include <dralosdk/outputs.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace DraloSdk {
namespace TestControl {

// Everything back to the start values; the persistent environment is emptied
// and will be read from its file again on next use.
void reset();

void setIdentity(const QString &serial, const QString &model, const QString &board);
void setFirmwareVersion(const QString &version);
void setSupportedOutputs(int outputBits);
void setCodecs(const QList<int> &audio, const QList<int> &video);
void setAudioStreams(const QSet<int> &codecs);

void setSupportedVideoModes(const QMap<int, QList<int>> &modes);
void setRebootRequired(bool required);
void setEdidModes(const QList<int> &modes);
// Answers of Outputs::hdmiStatus(), one per call; once used up the last one
// repeats.
void queueHdmiStatuses(const QList<Outputs::HdmiStatus> &answers);
int hdmiStatusCalls();
void setAspectRatio(int outputs, int ratio);
void setStereoModes(int modes);

// The SDK's own settings with their first values.
void setSettingKeys(const QMap<QString, QVariant> &keys);

// Answer of a call that can fail, by name: "enableRaptorFec", "initCas",
// "setTZ", "setMode", "setAntiFlickerMode", "setAspectRatio", "start_spy".
void setCallResult(const QString &call, bool result);

void setSensors(const QList<int> &ids, const QMap<int, QVariant> &values, const QMap<int, QString> &names);

// Emitted on the calling thread, as the SDK does from its own.
void emitHdmiEvent(const Outputs::HdmiStatus &status);
void emitHdmiEvent(int type);

QStringList journal();
void clearJournal();

// The in-memory persistent environment, unflushed writes included.
QMap<QString, QString> persistentEnvironment();

} // namespace TestControl
} // namespace DraloSdk

#endif // DRALOSDK_TESTCONTROL_H
