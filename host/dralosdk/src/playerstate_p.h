#ifndef DRALOSDK_PLAYERSTATE_P_H
#define DRALOSDK_PLAYERSTATE_P_H

// The in-memory SDK player, recorder, post-processing and URL delegate:
// scripted answers and recorded requests, under the host layer's one mutex.

#include "playbacksimulation_p.h"

#include <dralosdk/player.h>
#include <dralosdk/recorder.h>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtGui/QFont>
#include <QtGui/QRegion>

class QTextCodec;

namespace DraloSdk {

class UrlCreatorDelegate;

namespace Host {

struct PlayerState
{
    // Plain answers by the name of the getter ("speed", "position", ...),
    // also written by the setters that change them.
    QVariantMap values;
    QList<Player::PlayArgs> plays;
    // Normal play and the trick speeds of a device; pause (0) is always
    // accepted besides these.
    QSet<int> speeds{1, 2, 4, 8, 16, 32, -2, -4, -8, -16, -32};
    QPair<QDateTime, QDateTime> interval;
    TracksInfoMap audioTracks;
    TracksInfoMap subtitlesTracks;
    TracksInfoMap teletextTracks;
    bool tracksOk = true;
    QMap<int, QSharedPointer<TeletextPage>> pages; // (magazine << 8) | page
    TrackInfo videoTrack;
    bool videoTrackOk = false;
    StreamStatistics statistics;
    QList<Player::RequestError> requestErrors;
    QSet<int> aspectRatios{1, 2};
    Player::Subtitles subtitles;
    QRegion transparentRegion;
    QImage frame;
    quint64 counters[7] = {};
    QDateTime timestamps[4];
    unsigned long pushes = 0;

    // The unscripted player's stream, and the duration hint for the next play.
    SimulatedStream stream;
    double durationHint = -1;

    // The picture-in-picture player: its requests, stream and window.
    QList<Player::PlayArgs> pipPlays;
    SimulatedStream pipStream;
    QRect pipWindow;

    // Post-processing
    int deblockingMode = 0;
    QMap<int, int> iqiPresets;

    // Recorder
    int recorderStartResult = 1;
    QList<Recorder::StartArguments> recordings;

    UrlCreatorDelegate *urlDelegate = nullptr;

    // Settings of the player
    QString preferredAudioLanguage = QStringLiteral("eng");
    QString preferredSubtitlesLanguage = QStringLiteral("eng");
    QTextCodec *subtitlesCodec = nullptr;
    QFont subtitlesFont;
    bool subtitlesFontSet = false;
    QSet<QString> codecs{QStringLiteral("h264"), QStringLiteral("aac")};
    QStringList mimeTypes{QStringLiteral("video/mp2t"), QStringLiteral("video/mp4")};
};

// Both under the host layer's mutex.
PlayerState &playerState();
QVariant playerValue(const QString &name, const QVariant &defaultValue);

} // namespace Host
} // namespace DraloSdk

#endif // DRALOSDK_PLAYERSTATE_P_H
