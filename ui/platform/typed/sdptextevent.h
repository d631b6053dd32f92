#ifndef SDPTEXTEVENT_H
#define SDPTEXTEVENT_H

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
{ };

} // namespace Sdp

#endif // SDPTEXTEVENT_H
