#ifndef DRALOSDK_HOSTSTATE_P_H
#define DRALOSDK_HOSTSTATE_P_H

// The in-memory SDK: one record of everything the host layer answers, guarded
// by one mutex. Every public class reads and writes it under that lock and
// emits its signals after releasing it.

#include <dralosdk/outputs.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace DraloSdk {
namespace Host {

struct State
{
    // Identity
    QString serial = QStringLiteral("HOST0000000000000001");
    QString model = QStringLiteral("OrvHost");
    QString board; // empty: DRALOSDK_BOARD_NAME or "orv-host"
    QString firmware = QStringLiteral("0.0.0-host");
    int supportedOutputs = 0x1 | 0x4;
    QList<int> audioCodecs{0x1000, 0x1004};
    QList<int> videoCodecs{0x2000, 0x2001};

    // Lifetime
    bool initialised = false;

    // Settings
    QString userAgent = QStringLiteral("DraloSdk/host");
    QMap<QString, QVariant> settingKeys;
    QMap<QString, QVariant> settingDefaults;
    QMap<QString, bool> results; // call name -> answer of a call that can fail

    // Outputs
    QMap<int, QList<int>> videoModes{{0x1, {1, 2}}, {0x4, {5, 7, 8, 10, 14}}};
    QMap<int, int> currentModes;
    bool rebootRequired = false;
    QList<int> edidModes{8, 10};
    QList<Outputs::HdmiStatus> hdmiAnswers;
    Outputs::HdmiStatus lastHdmiAnswer{1, QByteArrayLiteral("Host display"), 1};
    int hdmiCalls = 0;
    QMap<int, int> aspectRatios;
    bool antiFlicker = false;
    int contentProtection = 0;
    bool premiumContent = true;
    int stereoModes = 0;
    int stereoMode = 1;
    int stereoDepth = 0;

    // Player. Unscripted it answers as a device does (playbacksimulation_p.h);
    // a test's reset() makes it scripted.
    bool playerScripted = false;
    bool downmix = true;
    int transcodeMode = 1;
    QSet<int> audioStreams{0x1000, 0x1004, 0x1005};

    // Sensors
    QList<int> sensors{0, 1};
    QMap<int, QVariant> sensorValues{{0, 45}, {1, 38}};
    QMap<int, QString> sensorNames{{0, QStringLiteral("CPU temperature")}, {1, QStringLiteral("Board temperature")}};

    // The player's clock: monotonic milliseconds, or frozen by a test.
    bool clockFrozen = false;
    qint64 frozenClock = 0;

    // Persistent environment
    bool envLoaded = false;
    QMap<QString, QString> env;

    // The latest calls only: a host run plays for days.
    QStringList journal;
};

// How many calls the journal, and play requests the player, keep.
constexpr qsizetype HistoryLimit = 1024;

// Appends to a history, dropping the oldest entries beyond HistoryLimit.
template<typename T> void appendBounded(QList<T> &history, const T &entry)
{
    if (history.size() >= HistoryLimit)
        history.remove(0, history.size() - HistoryLimit + 1);
    history.append(entry);
}

QMutex &mutex();
State &state();

// Both under the lock.
void record(const QString &call);
bool result(const QString &call, bool defaultValue = true);
// Milliseconds of the player's clock; under the lock.
qint64 clockMs();
// Reads the environment file once; under the lock.
void ensureEnvLoaded();
QString envFilePath();

} // namespace Host
} // namespace DraloSdk

#endif // DRALOSDK_HOSTSTATE_P_H
