#ifndef ORVPLAYARGS_H
#define ORVPLAYARGS_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QString>

namespace Orv {

// Why the last playback ended.
enum PlayerStopReason {
    StopReasonNone = 0,
    StopReasonEndOfStream = 1,
    StopReasonPinRequest = 2
};

// A play request as any caller builds it. extraText travels with the
// request (a radio station's logo) and is never read by the player manager.
struct PlayArgs
{
    PlayArgs() = default;
    PlayArgs(const QString &url, int mediaType, const OrvDataStorageItem &item);
    PlayArgs(const QString &url, int mediaType, const OrvDataStorageItem &item, float offset);

    void setOffset(float value);

    bool hasOffset = false;
    int mediaType = 0;
    float offset = 0;
    QString url;
    QString extraText;
    OrvDataStorageItem item;
    bool premium = false;
};

// The request as the player manager and the pause-live manager pass it on,
// with the playback flags.
struct InternalPlayArgs
{
    InternalPlayArgs();
    InternalPlayArgs(const QString &url, const OrvDataStorageItem &item, int mediaType);
    explicit InternalPlayArgs(const PlayArgs &args);

    // Flags back to their defaults.
    void init();
    void setOffset(float value);

    QString url;
    OrvDataStorageItem item;
    int mediaType = 0;
    bool premium = false;
    bool freezeVideo = false;
    bool pauseAfterStart = false;
    bool forceNewStream = false;
    bool localPauseLive = false;
    bool restartAllowed = false;
    bool storeTvPosition = true;
    float offset = 0;
    bool hasOffset = false;
};

// started: the request went to the player as a new stream. False when it
// was refused and when the playing stream was kept.
struct PlayResult
{
    bool started = false;

    static const PlayResult PlayRejected;
};

// The statistics content type the player reports for a media type.
int contentTypeForMediaType(int mediaType);

} // namespace Orv

#endif // ORVPLAYARGS_H
