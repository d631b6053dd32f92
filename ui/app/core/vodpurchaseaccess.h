#ifndef ZU_VODPURCHASEACCESS_H
#define ZU_VODPURCHASEACCESS_H

#include <QtCore/QVector>

#include <functional>

class OrvDataStorageItem;
class QObject;

namespace Orv {
class PurchaseOption;
}
namespace Sdp {
class PriceList;
class Season;
} // namespace Sdp

namespace Zu {

// What the movie card asks of the VOD purchase service: buying by an
// option, preordering and cancelling a preorder. The VOD services install
// it; without one nothing can be bought from the card.
//
// An operation handed back is started, run and deleted by the service; it
// emits the signal success() when it succeeded. Callers only listen to it.
class VodPurchaseAccess
{
public:
    virtual ~VodPurchaseAccess() = default;

    // Buys the movie (or season) by the option, or subscribes to the
    // subscription the option names; null when nothing was started.
    virtual QObject *startPurchaseOrAbonementSubscriptionFor(const OrvDataStorageItem &movie,
                                                             const Orv::PurchaseOption &option) = 0;
    // False when the preorder was refused.
    virtual bool preorder(const OrvDataStorageItem &movie, const Sdp::PriceList &priceList) = 0;
    virtual bool preorder(const Sdp::Season &season, const Sdp::PriceList &priceList) = 0;
    // The cancellation of the preorder of the content (type 1 a movie,
    // 2 a season); null when the cancellation is refused.
    virtual QObject *cancelPreorder(int contentId, int contentType) = 0;

    // Not owned; null until installed.
    static VodPurchaseAccess *instance();
    static void setInstance(VodPurchaseAccess *access);

    // Makes and starts the offer of preorders the platform reports bought
    // (movie and season ids), a child of the parent; null when nothing can
    // offer them. The program installs the maker; none makes nothing.
    using PreorderOfferingCreator =
        std::function<QObject *(const QVector<int> &movieIds, const QVector<int> &seasonIds, QObject *parent)>;
    static void setPreorderOfferingCreator(const PreorderOfferingCreator &creator);
    static QObject *createPreorderOffering(const QVector<int> &movieIds, const QVector<int> &seasonIds, QObject *parent);
};

} // namespace Zu

#endif // ZU_VODPURCHASEACCESS_H
