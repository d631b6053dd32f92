#ifndef ZU_VOD_DOMAIN_CONTENTACCESSCHECKER_H
#define ZU_VOD_DOMAIN_CONTENTACCESSCHECKER_H

#include "vodscreens/contentaccessdenied.h"

#include <QtCore/QString>

#include <functional>

class OrvDataStorageItem;
class OrvSDP;
class OrvSDPVodModule;
class OrvSdpProfileSource;
class OrvSdpServiceControl;
class OrvStb;
class OrvUserProfile;

namespace Orv {
class PurchaseOption;
}

namespace Sdp {
class Season;
}

namespace Zu {
namespace Vod {
namespace Domain {

// Asks the user for the current profile's PIN: true when it was entered.
// purpose says what the PIN is asked for (a purchase's film and price), or
// is empty. The program installs its PIN road (with its limit and
// lock-out); until then, and after setting an empty function, every
// question is declined.
using ProfilePinConfirmation = std::function<bool(const QString &purpose)>;
void setConfirmCurrentProfilePin(const ProfilePinConfirmation &confirm);
bool confirmCurrentProfilePin(const QString &purpose = QString());

// Whether the user may buy, preorder or cancel a preorder now: the account's
// state, the profile's purchase permission, whether the device can play the
// content and whether its age level or erotic mark needs the PIN. A refusal
// with a reason posts ContentAccessDenied on the domain event bus; a
// declined PIN answers false silently. Nothing is owned; the client's
// service controller and profile engine and the device are taken when made.
// GUI thread only (the PIN question is modal).
class ContentAccessChecker
{
public:
    ContentAccessChecker(OrvSDP *sdp, OrvSDPVodModule *module);

    bool requestAccessToPurchase(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) const;
    bool requestAccessToPreorder(const OrvDataStorageItem &movie) const;
    // The season's age level and erotic mark count as a movie's.
    bool requestAccessToPreorderSeason(const Sdp::Season &season) const;
    bool requestAccessToCancelPreorder() const;

    bool checkPurchaseIsPermitted(const OrvDataStorageItem &movie, bool isFree, const QString &purpose = QString()) const;
    bool checkPurchaseIsAllowedInProfile() const;
    bool purchaseDeniedBecauseInLock(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) const;
    void postEvent(ContentAccessDenied::Reason reason) const;

private:
    enum PinNeed {
        Denied,
        NoPin,
        PinNeeded
    };
    // The profile's purchase permission. A forbidding profile posts reason
    // 1; an unknown value (or no profile yet) asks no PIN when
    // unknownAllows, else it is a silent Denied.
    PinNeed purchasePermission(bool unknownAllows) const;
    // Asks the PIN when needed or when the content's level or mark needs it,
    // saying what for.
    bool confirmContent(const OrvDataStorageItem &content, bool pinForBuying, const QString &purpose = QString()) const;
    bool isAccountActive() const;

    OrvSDP *m_sdp;
    OrvSDPVodModule *m_module;
    OrvSdpServiceControl *m_services;
    OrvSdpProfileSource *m_profiles;
    OrvStb *m_device;
};

} // namespace Domain
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_DOMAIN_CONTENTACCESSCHECKER_H
