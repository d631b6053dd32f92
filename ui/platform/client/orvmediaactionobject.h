#ifndef ORVMEDIAACTIONOBJECT_H
#define ORVMEDIAACTIONOBJECT_H

#include <QtCore/QMetaType>
#include <QtCore/QString>

namespace Orv {

// What happened to a piece of content at a saved position.
enum MediaAction {
    Play = 0,
    Pause = 1,
    Stop = 2,
    AnyAction = 3,
    Finished = 4,
    InvalidAction = 5
};

// The text of an action; empty for AnyAction, InvalidAction and others.
inline QString mediaActionToString(int action)
{
    switch (action) {
    case Play: return QStringLiteral("PLAY");
    case Pause: return QStringLiteral("PAUSE");
    case Stop: return QStringLiteral("STOP");
    case Finished: return QStringLiteral("FINISHED");
    default: return QString();
    }
}

// Exact comparison; any other text is InvalidAction.
inline MediaAction mediaActionFromString(const QString &text)
{
    for (MediaAction action : {Play, Pause, Stop, Finished}) {
        if (text == mediaActionToString(action))
            return action;
    }
    return InvalidAction;
}

// A saved position as a position query answers it.
struct MediaPosition
{
    unsigned int value = 0;
    bool paused = false;
    // The device that saved it; empty for positions saved here.
    QString sourceUid;
    MediaAction action = InvalidAction;
    // Seconds since 1970-01-01 UTC; 0 when nothing is saved.
    unsigned int time = 0;
};

} // namespace Orv

// One media action on its way to the platform.
class OrvMediaActionObject
{
public:
    QString key;
    unsigned int value = 0;
    QString type;
    Orv::MediaAction action = Orv::InvalidAction;
    bool sendToPlatform = true;

    QString actionString() const { return Orv::mediaActionToString(action); }
};

Q_DECLARE_METATYPE(OrvMediaActionObject)
Q_DECLARE_METATYPE(Orv::MediaPosition)

#endif // ORVMEDIAACTIONOBJECT_H
