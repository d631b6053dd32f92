#include "vodscreens/contentaccesschecker.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "core/orvstb.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "operations/moviepurchase.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpservice.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"

namespace {

Zu::Vod::Domain::ProfilePinConfirmation &pinConfirmation()
{
    static Zu::Vod::Domain::ProfilePinConfirmation confirm;
    return confirm;
}

} // namespace

namespace Zu {
namespace Vod {
namespace Domain {

void setConfirmCurrentProfilePin(const ProfilePinConfirmation &confirm)
{
    pinConfirmation() = confirm;
}

bool confirmCurrentProfilePin(const QString &purpose)
{
    const ProfilePinConfirmation &confirm = pinConfirmation();
    return confirm && confirm(purpose);
}

ContentAccessChecker::ContentAccessChecker(OrvSDP *sdp, OrvSDPVodModule *module)
    : m_sdp(sdp)
    , m_module(module)
    , m_services(sdp ? sdp->serviceController() : nullptr)
    , m_profiles(sdp ? sdp->profiles() : nullptr)
    , m_device(OrvStb::instance())
{ }

void ContentAccessChecker::postEvent(ContentAccessDenied::Reason reason) const
{
    vesk::DomainEventBus::instance()->post(new ContentAccessDenied(reason));
}

bool ContentAccessChecker::isAccountActive() const
{
    return m_sdp && m_sdp->account().isActive();
}

ContentAccessChecker::PinNeed ContentAccessChecker::purchasePermission(bool unknownAllows) const
{
    const auto *profile = m_profiles ? dynamic_cast<OrvUserProfile *>(m_profiles->currentProfile()) : nullptr;
    // No profile (not loaded yet) counts as an unknown permission.
    const int allow = profile ? int(profile->purchaseVodAllow()) : -1;
    switch (allow) {
    case OrvUserProfile::PurchaseDenied: postEvent(ContentAccessDenied::PurchaseDeniedInProfile); return Denied;
    case OrvUserProfile::PurchaseWithPin: return PinNeeded;
    case OrvUserProfile::PurchaseAllowed: return NoPin;
    default: return unknownAllows ? NoPin : Denied;
    }
}

bool ContentAccessChecker::confirmContent(const OrvDataStorageItem &content, bool pinForBuying, const QString &purpose) const
{
    const int level = content.valueAsInt("al", 0);
    const bool levelTooHigh = m_profiles && !m_profiles->isSufficientEffectiveAccessLevel(level);
    const bool erotic = content.valueAsBool("isErotic", false);
    if (!pinForBuying && !levelTooHigh && !erotic)
        return true;
    if (!confirmCurrentProfilePin(purpose))
        return false;
    // Playing it right after asks no more.
    if (levelTooHigh) {
        if (auto *engine = qobject_cast<OrvUserProfileEngine *>(m_profiles))
            engine->setEffectiveAccessLevel(level);
    }
    return true;
}

bool ContentAccessChecker::checkPurchaseIsPermitted(const OrvDataStorageItem &movie, bool isFree, const QString &purpose) const
{
    bool pinForBuying = false;
    if (!isFree) {
        const PinNeed need = purchasePermission(true);
        if (need == Denied)
            return false;
        pinForBuying = need == PinNeeded;
    }
    if (OrvSdpMovieHelper::isPremium(movie) && !(m_device && m_device->canPlaybackPremiumContent())) {
        postEvent(ContentAccessDenied::HdmiRequired);
        return false;
    }
    return confirmContent(movie, pinForBuying, purpose);
}

bool ContentAccessChecker::checkPurchaseIsAllowedInProfile() const
{
    const PinNeed need = purchasePermission(false);
    if (need == PinNeeded)
        return confirmCurrentProfilePin();
    return need == NoPin;
}

bool ContentAccessChecker::purchaseDeniedBecauseInLock(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) const
{
    if (isAccountActive() || (m_module && m_module->isAnyPackageOfMovieAvailInLock(movie)))
        return false;
    if (option.type() == Orv::PurchaseOption::MovieBySubscription && m_services) {
        const Orv::SdpService service(m_services->service(option.id()));
        return !(service.isValid() && service.tarificationMethodDemandsAccessInLock());
    }
    return true;
}

bool ContentAccessChecker::requestAccessToPurchase(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) const
{
    if (purchaseDeniedBecauseInLock(movie, option)) {
        postEvent(ContentAccessDenied::AccountBlocked);
        return false;
    }
    // The prompt says what is bought and for how much, as the confirmation
    // it stands in for would; a season or package keeps the plain prompt.
    const bool movieOption = option.contentType() != Sdp::ContentSeason && option.contentType() != Sdp::ContentFranchise;
    return checkPurchaseIsPermitted(movie, option.isFree(),
                                    movieOption ? MoviePurchase::confirmationText(movie, option) : QString());
}

bool ContentAccessChecker::requestAccessToPreorder(const OrvDataStorageItem &movie) const
{
    if (!isAccountActive() && !(m_module && m_module->isAnyPackageOfMovieAvailInLock(movie))) {
        postEvent(ContentAccessDenied::AccountBlocked);
        return false;
    }
    return checkPurchaseIsPermitted(movie, false);
}

bool ContentAccessChecker::requestAccessToPreorderSeason(const Sdp::Season &season) const
{
    if (!isAccountActive()) {
        postEvent(ContentAccessDenied::AccountBlocked);
        return false;
    }
    const PinNeed need = purchasePermission(false);
    if (need == Denied)
        return false;
    return confirmContent(season.record(), need == PinNeeded);
}

bool ContentAccessChecker::requestAccessToCancelPreorder() const
{
    return checkPurchaseIsAllowedInProfile();
}

} // namespace Domain
} // namespace Vod
} // namespace Zu
