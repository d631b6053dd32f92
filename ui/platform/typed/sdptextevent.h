#ifndef SDPTEXTEVENT_H
#define SDPTEXTEVENT_H

#include "platform/typed/sdpobjecttype.h"

#include <QtCore/QByteArray>

namespace Sdp {

// An account text event, as "textEvent" reads it.
struct TextEventPOD
{
    int id = -1;
    int eventTextId = -1;
    int objectId = -1;
    unsigned int messageDate = 0;
    QByteArray notifType;
    QByteArray objectDiscr;
};

class TextEvent : public TextEventPOD
{
public:
    // 1 for a promo-code event (exact word), else 0.
    int type() const { return notifType == "PROMOCODEEVENT" ? 1 : 0; }
    // See objectTypeFromDiscriminator(); the bytes end at the first zero.
    int objectType() const
    {
        const int end = objectDiscr.indexOf('\0');
        return objectTypeFromDiscriminator(QString::fromLatin1(end < 0 ? objectDiscr : objectDiscr.left(end)));
    }
};

} // namespace Sdp

#endif // SDPTEXTEVENT_H
