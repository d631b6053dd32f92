#include "vod/sdpvodpurchaseinfoaggregator.h"

#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpservice.h"
#include "vod/orvpurchaseoptionsfinder.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVector>

#include <algorithm>

namespace Sdp {
namespace Vod {

const PurchaseSummary PurchaseSummary::NotPurchased(QDateTime(), NotPurchasedLevel);
const PurchaseSummary PurchaseSummary::EndlessRent(QDateTime(), RentLevel);
const PurchaseSummary PurchaseSummary::EstPurchased(QDateTime(), ForeverLevel);

PurchaseSummary::PurchaseSummary(const QDateTime &endTime, PurchaseLevel purchaseLevel)
    : endTime(endTime)
    , purchaseLevel(purchaseLevel)
{
}

PurchaseInfoAggregator::PurchaseInfoAggregator(PurchaseRecords *records, OrvSDPVodModule *module)
    : m_records(records)
    , m_module(module)
{
}

void PurchaseInfoAggregator::setFranchiseModule(FranchiseModule *franchises)
{
    m_franchises = franchises;
}

PurchaseSummary PurchaseInfoAggregator::purchaseSummaryForMovie(const OrvDataStorageItem &movie) const
{
    QVector<unsigned int> ends;
    // The movie's own right, then its season's: one for ever ends the search.
    const QVector<int> bundles = movie.valueAsIntVector("bundles");
    for (int contentId : {OrvSdpMovieHelper::id(movie), bundles.isEmpty() ? -1 : bundles.first()}) {
        if (contentId == -1 || !m_records)
            continue;
        const PurchaseRecordPtr record = m_records->strongestPurchaseRecord(contentId);
        if (!record)
            continue;
        if (record->forever)
            return PurchaseSummary::EstPurchased;
        ends << record->stop_date;
    }
    if (m_franchises) {
        const PurchaseSummary franchise = summaryForFranchise(OrvSdpMovieHelper::id(movie));
        if (franchise.purchaseLevel == ForeverLevel)
            return PurchaseSummary::EstPurchased;
        if (franchise.purchaseLevel == RentLevel)
            ends << unsigned(franchise.endTime.toSecsSinceEpoch());
    }
    if (m_module) {
        const Orv::SdpService service(m_module->abonementForMovie(movie, true));
        if (service.isValid()) {
            if (service.isSubscriptionAbonement())
                return PurchaseSummary::EndlessRent;
            ends << endOfAvailabilityByOneTimeAbonement(service);
        }
    }
    if (ends.isEmpty())
        return PurchaseSummary::NotPurchased;
    const unsigned int latest = *std::max_element(ends.cbegin(), ends.cend());
    return PurchaseSummary(QDateTime::fromSecsSinceEpoch(qint64(latest), Qt::UTC), RentLevel);
}

PurchaseSummary PurchaseInfoAggregator::summaryForFranchise(int movieId) const
{
    const FranchisePtr franchise = m_franchises ? m_franchises->firstFranchiseForMovie(movieId) : FranchisePtr();
    if (!franchise || !m_records)
        return PurchaseSummary::NotPurchased;
    const PurchaseRecordPtr franchiseRecord = m_records->strongestPurchaseRecord(franchise->id);
    if (!franchiseRecord)
        return PurchaseSummary::NotPurchased;
    if (franchiseRecord->forever)
        return PurchaseSummary::EstPurchased;
    const PurchaseRecordPtr movieRecord = m_records->recordFor(movieId, franchise->id);
    if (!movieRecord)
        return PurchaseSummary(QDateTime::fromSecsSinceEpoch(qint64(franchiseRecord->stop_date), Qt::UTC), RentLevel);
    if (movieRecord->isExpired())
        return PurchaseSummary::NotPurchased;
    return PurchaseSummary(QDateTime::fromSecsSinceEpoch(qint64(movieRecord->stop_date), Qt::UTC), RentLevel);
}

unsigned int PurchaseInfoAggregator::endOfAvailabilityByOneTimeAbonement(const Orv::SdpService &service) const
{
    if (!service.isUnlimited() || service.isReplayDenied())
        return service.publishEndTime_t();
    return service.activeEndTime_t();
}

QString PurchaseInfoAggregator::movieMinPrice(const OrvDataStorageItem &movie) const
{
    if (!m_module)
        return QString();
    Orv::PurchaseOptionsFinder finder;
    m_module->fillPurchaseOptionsFinderFor(movie, &finder);
    // Held here so that it outlives the question.
    const FranchisePtr franchise =
        m_franchises ? m_franchises->firstFranchiseForMovie(OrvSdpMovieHelper::id(movie)) : FranchisePtr();
    if (franchise) {
        finder.setFranchiseForMovie(franchise.data());
        finder.setFranchisePriceList(m_franchises->firstPriceListFor(*franchise));
        if (m_records) {
            finder.setFranchisePurchaseLevel(PurchaseLevel(m_records->contentPurchaseLevel(franchise->id)));
            finder.setMovieHasBeenPurchasedByFranchise(
                m_records->contentHasBeenPurchasedByFranchise(OrvSdpMovieHelper::id(movie), franchise->id));
        }
    }
    const QList<Orv::PurchaseOption> options = Orv::PurchaseOptionsFinder::selectBonusAndPriceListOptions(finder.options());
    if (options.isEmpty())
        return QString();
    return QCoreApplication::translate("QObject", "%1_RUB.").arg(options.first().rubPrice());
}

} // namespace Vod
} // namespace Sdp
