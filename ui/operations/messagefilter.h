#ifndef ZU_MESSAGEFILTER_H
#define ZU_MESSAGEFILTER_H

#include "platform/typed/sdpmessagefilter.h"

#include <functional>

class OrvQuestioningEngine;
class OrvSDP;
class OrvSDPBTVModule;
class OrvSdpServiceControl;

namespace Orv {
class SdpKaraokeModule;
}

namespace Zu {

class VodLookup;

namespace Messages {

// Keeps out of the message lists every message whose linked object this
// device cannot open (a movie, channel, service, form, VOD genre, series or
// karaoke genre it does not hold), and bill messages that point into the
// menu of an account without a financial account or of a hotel. Messages
// without a linked object are always accepted. None of the sources is
// owned; a missing one holds nothing.
class MessageFilter : public Sdp::Messages::IMessageFilter
{
public:
    // One question per kind of linked object, and whether bills concern
    // the account; an unset question answers no.
    struct Checks
    {
        std::function<bool(int)> hasMovie;
        std::function<bool(int)> hasChannel;
        std::function<bool(int)> hasService;
        std::function<bool(int)> hasForm;
        std::function<bool(int)> hasVodGenre;
        std::function<bool(int)> hasSerial;
        std::function<bool(int)> hasKaraokeGenre;
        std::function<bool()> billsConcernAccount;
    };

    // The VOD questions go to the installed VodLookup unless one is given.
    MessageFilter(OrvSdpServiceControl *services, OrvSDPBTVModule *tv, VodLookup *vod, OrvQuestioningEngine *forms,
                  Orv::SdpKaraokeModule *karaoke, OrvSDP *client);
    explicit MessageFilter(const Checks &checks);

    bool accepts(const OrvDataStorageItem &message) const override;

private:
    Checks m_checks;
};

} // namespace Messages
} // namespace Zu

#endif // ZU_MESSAGEFILTER_H
