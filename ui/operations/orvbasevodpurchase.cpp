#include "operations/orvbasevodpurchase.h"

#include "core/orvid.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpuserprofile.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpvodmodule.h"

namespace {

// The platform's answer for content the account has bought already.
const int kBaseVodPurchaseAlreadyBought = 12;

} // namespace

namespace Orv {

BaseVodPurchase::BaseVodPurchase(OrvSDP *sdp, OrvSDPVodModule *vodModule) : m_sdp(sdp), m_vodModule(vodModule)
{ }

bool BaseVodPurchase::perform()
{
    if (!m_sdp)
        return false;
    if (!m_sdp->execCommand(purchaseCommand())) {
        const int code = m_sdp->lastErrorCode();
        if (code != kBaseVodPurchaseAlreadyBought)
            return false;
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << "VOD_PURCHASE:"
                                                  << "Content" << m_contentId << "is already bought";
    }
    addContentToPurchased();
    return true;
}

int BaseVodPurchase::profileId() const
{
    OrvSdpProfileSource *profiles = m_sdp ? m_sdp->profiles() : nullptr;
    OrvSdpUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    return profile ? profile->id().toInt() : -1;
}

QString BaseVodPurchase::san() const
{
    return m_sdp ? m_sdp->account().serviceAccountNumber : QString();
}

void BaseVodPurchase::addContentToPurchased()
{
    if (!m_vodModule)
        return;
    const PurchaseOption option = purchaseOption();
    if (m_contentType == Sdp::ContentMovie)
        m_vodModule->addPurchasedData(m_contentId, option);
    else if (m_contentType == Sdp::ContentSeason)
        m_vodModule->addPurchasedSeasonData(m_contentId, option);
}

} // namespace Orv
