#ifndef ZU_VOD_DOMAIN_CONTENTACCESSDENIED_H
#define ZU_VOD_DOMAIN_CONTENTACCESSDENIED_H

#include "vodscreens/domainevent.h"

namespace Zu {
namespace Vod {
namespace Domain {

// Posted when a purchase, a preorder or a preorder cancellation is refused
// before anything is sent; its type is the reason.
class ContentAccessDenied : public Common::Domain::DomainEvent
{
public:
    enum { ClassId = 8 };

    // A fixed type: a reason outside the list stays defined (only logged).
    enum Reason : int {
        AccountBlocked = 0,
        PurchaseDeniedInProfile = 1,
        HdmiRequired = 2
    };

    explicit ContentAccessDenied(Reason reason) : DomainEvent(ClassId, int(reason)), m_reason(reason) { }
    ~ContentAccessDenied() override = default;

    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

} // namespace Domain
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_DOMAIN_CONTENTACCESSDENIED_H
