#ifndef ORVVIDEOINFO_H
#define ORVVIDEOINFO_H

#include "player/orvplayer.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QDebug;

// The extended video event: what happened, the last error, the states
// around it and the address it concerns. The player assigns every field
// before it emits one; the numbers of a default-constructed record mean
// nothing.
struct ORVFRAMEWORK_EXPORT OrvVideoInfo
{
    OrvPlayer::VideoEvent videoEvent = OrvPlayer::VideoError;
    OrvPlayer::ErrorCode errorCode = OrvPlayer::ErrorCode_None;
    OrvPlayer::State state = OrvPlayer::State_Stopped;
    OrvPlayer::State prevState = OrvPlayer::State_Stopped;
    QString errorText;
    QUrl url;
};

Q_DECLARE_METATYPE(OrvVideoInfo)

// "video event <name> prev state <name> state <name>", and for errors
// "video error <code name> : <text>".
ORVFRAMEWORK_EXPORT QDebug operator<<(QDebug debug, const OrvVideoInfo &info);

#endif // ORVVIDEOINFO_H
