#ifndef ZU_CONTROLCOMMAND_H
#define ZU_CONTROLCOMMAND_H

#include "platform/typed/sdpcontenttype.h"
#include "platform/typed/sdppromocodeinfo.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Zu {

// A control message's command, read from its parameter text: a URL whose
// query items carry "commandType" (only "Control" counts, exactly) and
// "commandName" with the command's own items. Anything else reads as None.
struct ControlCommand
{
    enum Kind {
        None = 0,
        PreorderedContentPurchased = 1,
        PreorderedError = 2,
        PromocodeDeactivated = 3
    };

    Kind kind = None;
    QVector<int> movieIds;
    QVector<int> seasonIds;
    int code = 0;
    int contentId = 0;
    Sdp::ContentType contentType = Sdp::ContentMovie;
    Sdp::PromoCodeInfo promoCode;

    static ControlCommand parse(const QString &paramString);
};

} // namespace Zu

#endif // ZU_CONTROLCOMMAND_H
