#ifndef ZU_MOVIEPURCHASE_H
#define ZU_MOVIEPURCHASE_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/vodpurchasebase.h"

#include <QtCore/QPointer>

class OrvSDPVodModule;

namespace Zu {

template<typename Target> class DetachableRequest;

// Rents or buys one movie (or episode): usage rules and bonuses checked,
// video servers loaded when missing, another way of paying offered to an
// account without a financial account, the user's confirmation unless the
// profile confirmed with its PIN, then the purchase and playback. A free
// option plays the preview and is registered once the preview ends well.
class MoviePurchase : public VodPurchaseBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    MoviePurchase(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option, QObject *parent = nullptr);
    // Cancels a running preview of the movie first.
    ~MoviePurchase() override;

    void run() override;

    // What buying the movie by the option means, as the confirmation says
    // it: the movie's name, the rent's duration and the price.
    static QString confirmationText(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option);

public Q_SLOTS:
    void startPurchaseByCard() override;
    void purchaseAndPlayMovie();
    void onPreviewFinished(bool success, int movieId);

protected:
    void onReady(Orv::AsyncTaskResult *result) override;

private:
    void payAndPlayVod();
    void askConfirmation();
    void startPreview();
    int movieId() const;

    QPointer<OrvSDPVodModule> m_vodModule;
    OrvDataStorageItem m_movie;
    // The video-server load waiting for its answer; null otherwise.
    DetachableRequest<int> *m_serversRequest = nullptr;
};

} // namespace Zu

#endif // ZU_MOVIEPURCHASE_H
