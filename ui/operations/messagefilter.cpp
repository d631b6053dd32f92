#include "operations/messagefilter.h"

#include "operations/vodlookup.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvquestioningengine.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdpmessage.h"

#include <QtCore/QPointer>

namespace Zu {
namespace Messages {

namespace {

bool messageFilterAsk(const std::function<bool(int)> &check, int id)
{
    return check && check(id);
}

} // namespace

MessageFilter::MessageFilter(OrvSdpServiceControl *services, OrvSDPBTVModule *tv, VodLookup *vod, OrvQuestioningEngine *forms,
                             Orv::SdpKaraokeModule *karaoke, OrvSDP *client)
{
    QPointer<OrvSdpServiceControl> servicesGuard(services);
    QPointer<OrvSDPBTVModule> tvGuard(tv);
    QPointer<OrvQuestioningEngine> formsGuard(forms);
    QPointer<OrvSDP> clientGuard(client);
    auto vodOf = [vod]() { return vod ? vod : VodLookup::instance(); };
    m_checks.hasMovie = [vodOf](int id) { return vodOf() && vodOf()->isMovieExists(id); };
    m_checks.hasVodGenre = [vodOf](int id) { return vodOf() && vodOf()->containsGenre(id); };
    m_checks.hasSerial = [vodOf](int id) { return vodOf() && vodOf()->isSerialExist(id); };
    m_checks.hasChannel = [tvGuard](int id) { return tvGuard && tvGuard->channel(id).isValid(); };
    m_checks.hasService = [servicesGuard](int id) { return servicesGuard && !servicesGuard->service(id).isEmpty(); };
    m_checks.hasForm = [formsGuard](int id) { return formsGuard && formsGuard->hasFormWithId(id); };
    QPointer<Orv::SdpKaraokeModule> karaokeGuard(karaoke);
    m_checks.hasKaraokeGenre = [karaokeGuard](int id) { return karaokeGuard && karaokeGuard->isGenreAvailable(id); };
    m_checks.billsConcernAccount = [clientGuard]() {
        if (!clientGuard)
            return false;
        const OrvSDPAccount &account = clientGuard->account();
        return account.hasFinancialAccount() && !account.isHotel();
    };
}

MessageFilter::MessageFilter(const Checks &checks) : m_checks(checks)
{ }

bool MessageFilter::accepts(const OrvDataStorageItem &item) const
{
    const Orv::SDPMessage message(item);
    const int id = message.linkedObjectId();
    switch (message.linkedObjectType()) {
    case Orv::SDPMessage::Movie: return messageFilterAsk(m_checks.hasMovie, id);
    case Orv::SDPMessage::Channel: return messageFilterAsk(m_checks.hasChannel, id);
    case Orv::SDPMessage::Service: return messageFilterAsk(m_checks.hasService, id);
    case Orv::SDPMessage::Form: return messageFilterAsk(m_checks.hasForm, id);
    case Orv::SDPMessage::VodGenre: return messageFilterAsk(m_checks.hasVodGenre, id);
    case Orv::SDPMessage::Serial: return messageFilterAsk(m_checks.hasSerial, id);
    case Orv::SDPMessage::KaraokeGenre: return messageFilterAsk(m_checks.hasKaraokeGenre, id);
    case Orv::SDPMessage::GoTo:
        return !message.isBillMessage() || (m_checks.billsConcernAccount && m_checks.billsConcernAccount());
    default: return true;
    }
}

} // namespace Messages
} // namespace Zu
