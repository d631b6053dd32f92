#include "vod/sdpoldpurchasedmovies.h"

#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"

namespace Sdp {

class OldPurchasedMoviesPrivate
{
public:
    // Mutable: a replay check remembers what it found in the records.
    mutable OrvDataStorage storage;
    OrvSDP *sdp = nullptr;
    PurchaseRecords *records = nullptr;
};

OldPurchasedMovies::OldPurchasedMovies(OrvSDP *sdp) : d(new OldPurchasedMoviesPrivate)
{
    d->sdp = sdp;
}

OldPurchasedMovies::~OldPurchasedMovies() = default;

void OldPurchasedMovies::setPurchaseRecords(PurchaseRecords *records)
{
    d->records = records;
}

void OldPurchasedMovies::createSchema()
{
    d->storage.setSchema(
        new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("date : uint"), QStringLiteral("abId : int")}));
}

OrvDataStorage *OldPurchasedMovies::dataStorage() const
{
    return &d->storage;
}

void OldPurchasedMovies::loadMovies(OrvDataStorageQueuedLoader *loader)
{
    if (!loader || !d->sdp || !d->sdp->serviceController())
        return;
    const QString san = d->sdp->account().serviceAccountNumber;
    for (const OrvDataStorageItem &abonement : d->sdp->serviceController()->abonementsDenyingReplay()) {
        const QString request = OrvSDPAPI::VodPackage::listOldPurchased(san, abonement.value("packageId").toString());
        loader->add(&d->storage, d->sdp->getUrl(request), QString(), OrvDataStorageLoader::AppendToStorage);
    }
}

bool OldPurchasedMovies::isReplayDeniedInAbonement(int movieId, const Orv::SdpService &service) const
{
    const OrvDataStorageItem item = service.item();
    if (!item.value("replayDenied").toBool())
        return false;
    const int serviceId = service.id();
    const uint start = item.valueAsUInt("startDate", 0);
    const OrvDataStorageItem known = d->storage.findFirstUsingBruteForce(
        QStringLiteral("id == %1 AND abId == %2 AND date >= %3"), QList<QVariant>{QVariant(movieId), QVariant(serviceId), QVariant(start)});
    if (!known.isEmpty())
        return true;
    if (!d->records)
        return false;
    for (const PurchaseRecordPtr &record : d->records->recordsForContent(movieId)) {
        if (!record || record->abId != serviceId || !record->isExpired())
            continue;
        OrvDataStorageItem row(&d->storage);
        row.insert("id", QVariant(record->id));
        row.insert("abId", QVariant(serviceId));
        row.insert("date", QVariant(record->start_date));
        d->storage.insert(row);
        return true;
    }
    return false;
}

} // namespace Sdp
