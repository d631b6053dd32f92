#ifndef SDPOLDPURCHASEDMOVIES_H
#define SDPOLDPURCHASEDMOVIES_H

#include <memory>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvSDP;

namespace Orv {
class SdpService;
}

namespace Sdp {

class OldPurchasedMoviesPrivate;
class PurchaseRecords;

// The movies already watched under subscriptions that deny watching a movie
// twice, so that such a subscription is not offered again for them.
class OldPurchasedMovies
{
public:
    explicit OldPurchasedMovies(OrvSDP *sdp);
    ~OldPurchasedMovies();

    void setPurchaseRecords(PurchaseRecords *records);
    void createSchema();
    // Queues one load per subscription that denies replay; the answers
    // accumulate.
    void loadMovies(OrvDataStorageQueuedLoader *loader);
    bool isReplayDeniedInAbonement(int movieId, const Orv::SdpService &service) const;
    OrvDataStorage *dataStorage() const;

private:
    OldPurchasedMovies(const OldPurchasedMovies &) = delete;
    OldPurchasedMovies &operator=(const OldPurchasedMovies &) = delete;
    std::unique_ptr<OldPurchasedMoviesPrivate> d;
};

} // namespace Sdp

#endif // SDPOLDPURCHASEDMOVIES_H
