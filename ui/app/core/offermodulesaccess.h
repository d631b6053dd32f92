#ifndef ZU_OFFERMODULESACCESS_H
#define ZU_OFFERMODULESACCESS_H

#include <QtCore/QList>

class QDateTime;
class QString;

namespace Orv {
class PurchaseOption;
}
namespace Sdp {
class PriceList;
}

namespace Zu {

// What the controller hands the offer screens before it opens them: a
// movie's pre-order prices and release time ("PreorderOptions") and its
// purchase options ("PurchaseOptions"); the offer document goes through
// OfferBrowserModuleAccess. The screens install it; without one they open with
// nothing to show.
class OfferModulesAccess
{
public:
    virtual ~OfferModulesAccess() = default;

    virtual void setPreorderOptions(const QList<Sdp::PriceList> &priceLists, const QDateTime &startTime) = 0;
    virtual void setPurchaseOptions(const QList<Orv::PurchaseOption> &options) = 0;

    // Not owned; null until the offer screens exist.
    static OfferModulesAccess *instance();
    static void setInstance(OfferModulesAccess *access);
};

} // namespace Zu

#endif // ZU_OFFERMODULESACCESS_H
