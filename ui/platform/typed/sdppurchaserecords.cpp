#include "platform/typed/sdppurchaserecords.h"

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QPointer>
#include <QtCore/QSet>

#include <algorithm>
#include <utility>

namespace Sdp {

namespace {
// Reading the application clock costs microseconds, and screens ask about
// thousands of records at a time: one reading serves every query of the
// same pass of the GUI event loop, so a pass also sees one consistent now.
bool s_nowValid = false;
unsigned int s_now = 0;

unsigned int purchaseRecordsNowSecs()
{
    if (s_nowValid)
        return s_now;
    s_now = static_cast<unsigned int>(orv_currentDateTime().toSecsSinceEpoch());
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        s_nowValid = true;
        QTimer::singleShot(0, app, [] { s_nowValid = false; });
    }
    return s_now;
}
} // namespace

class PurchaseRecordsPrivate
{
public:
    // The three requests of one load or reload. A load appends each answer
    // as it comes; a reload collects them and replaces the records only
    // when every request was answered, so a failed reload keeps what the
    // account is known to hold.
    struct Batch
    {
        int generation = 0;
        int id = 0;
        bool staged = false;
        bool failed = false;
        int pending = 3;
        QVector<PurchaseRecordPtr> records;
    };

    // The target of one request, owned by the request's result: it outlives
    // the records object when that goes first, and goes with a request that
    // is dropped unanswered. It hands its records over, then tells the link
    // after it.
    class Stage : public Orv::AsyncTaskResult::SlotListener
    {
    public:
        Stage(PurchaseRecords *owner, std::shared_ptr<Batch> batch) : owner(owner), batch(std::move(batch)) { }
        void onReady(Orv::AsyncTaskResult *result) override;

        QPointer<PurchaseRecords> owner;
        std::shared_ptr<Batch> batch;
        vesk::OwnerVector<PurchaseRecord *> records;
    };

    void append(const PurchaseRecordPtr &record)
    {
        all.append(record);
        byContent[record->id].append(record);
    }
    void clear()
    {
        all.clear();
        byContent.clear();
    }
    const QVector<PurchaseRecordPtr> &forContent(int contentId) const
    {
        static const QVector<PurchaseRecordPtr> none;
        const auto it = byContent.constFind(contentId);
        return it == byContent.cend() ? none : *it;
    }
    Orv::AsyncTaskResult *startLoad(int id, bool staged);
    void finishLoad(const Batch &batch);
    void onLoaded(int id);

    PurchaseRecords *q = nullptr;
    BackendGateway *gateway = nullptr;
    std::unique_ptr<PurchaseRecordUpdater> updater;
    QVector<PurchaseRecordPtr> all;
    // Records of each content in load order, so look-ups need no walk.
    QHash<int, QVector<PurchaseRecordPtr>> byContent;
    // Bumped by reload(): answers of loads started before it are dropped.
    int generation = 0;
    bool loadFailed = false;
    // Records added here while a reload is out: its answer may not list
    // them yet, so they are kept on top of it.
    bool reloading = false;
    QVector<PurchaseRecordPtr> addedDuringReload;
};

void PurchaseRecordsPrivate::Stage::onReady(Orv::AsyncTaskResult *result)
{
    if (owner && batch->generation == owner->d->generation) {
        PurchaseRecordsPrivate *d = owner->d.get();
        // A platform error code is an answer; no answer, or one that cannot
        // be read, leaves the records short.
        if (result && (result->errorType() == Orv::AsyncTaskResult::NetworkError
                       || result->errorType() == Orv::AsyncTaskResult::ParsingError))
            batch->failed = true;
        for (PurchaseRecord *record : std::as_const(records)) {
            if (batch->staged)
                batch->records.append(PurchaseRecordPtr(record));
            else
                d->append(PurchaseRecordPtr(record));
        }
        // Ownership went to the handles.
        records.QVector<PurchaseRecord *>::clear();
        if (--batch->pending == 0)
            d->finishLoad(*batch);
    }
    SlotListener::onReady(result);
}

Orv::AsyncTaskResult *PurchaseRecordsPrivate::startLoad(int id, bool staged)
{
    loadFailed = false;
    auto batch = std::make_shared<Batch>();
    batch->generation = generation;
    batch->id = id;
    batch->staged = staged;
    auto *purchased = new Stage(q, batch);
    auto *movies = new Stage(q, batch);
    auto *seasons = new Stage(q, batch);
    gateway->loadPurchaseRecords(&purchased->records)->ownListener(purchased);
    gateway->loadPurchaseRecordsByBonus(ContentMovie, &movies->records)->ownListener(movies);
    // The caller gets the link after the last stage, so a listener it sets
    // cannot displace the one that takes the records in.
    gateway->loadPurchaseRecordsByBonus(ContentSeason, &seasons->records)->setId(id)->ownListener(seasons);
    return seasons->afterHandlingResult()->setId(id);
}

void PurchaseRecordsPrivate::finishLoad(const Batch &batch)
{
    loadFailed = batch.failed;
    if (batch.staged) {
        reloading = false;
        const QVector<PurchaseRecordPtr> added = std::exchange(addedDuringReload, {});
        if (batch.failed) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Core)
                << "SDP_PURCHASE_RECORDS: reload not answered in full, the records held are kept";
        } else {
            clear();
            for (const PurchaseRecordPtr &record : batch.records)
                append(record);
            for (const PurchaseRecordPtr &record : added)
                append(record);
        }
    }
    onLoaded(batch.id);
}

void PurchaseRecordsPrivate::onLoaded(int id)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "SDP_PURCHASE_RECORDS:" << all.size() << "purchase records loaded";
    q->updateRecords();
    if (id == 1)
        Q_EMIT q->reloaded();
}

PurchaseRecords::PurchaseRecords(BackendGateway *gateway, QObject *parent) : QObject(parent), d(new PurchaseRecordsPrivate)
{
    d->q = this;
    d->gateway = gateway;
}

PurchaseRecords::~PurchaseRecords() = default;

void PurchaseRecords::setRecordUpdater(PurchaseRecordUpdater *updater)
{
    d->updater.reset(updater);
}

void PurchaseRecords::updateRecords()
{
    if (!d->updater)
        return;
    for (const PurchaseRecordPtr &record : std::as_const(d->all))
        d->updater->update(record.data());
}

Orv::AsyncTaskResult *PurchaseRecords::load()
{
    return d->startLoad(0, false);
}

Orv::AsyncTaskResult *PurchaseRecords::reload()
{
    ++d->generation;
    d->reloading = true;
    return d->startLoad(1, true);
}

bool PurchaseRecords::lastLoadFailed() const
{
    return d->loadFailed;
}

void PurchaseRecords::addRecord(PurchaseRecord *record)
{
    if (!record)
        return;
    const PurchaseRecordPtr added(record);
    d->append(added);
    if (d->reloading)
        d->addedDuringReload.append(added);
}

void PurchaseRecords::removePreorderRecords(int contentId)
{
    auto isPreorder = [contentId](const PurchaseRecordPtr &r) {
        return r->id == contentId && r->purchaseType() == PurchasePreorder;
    };
    d->all.erase(std::remove_if(d->all.begin(), d->all.end(), isPreorder), d->all.end());
    d->addedDuringReload.erase(std::remove_if(d->addedDuringReload.begin(), d->addedDuringReload.end(), isPreorder),
                               d->addedDuringReload.end());
    auto it = d->byContent.find(contentId);
    if (it == d->byContent.end())
        return;
    it->erase(std::remove_if(it->begin(), it->end(), isPreorder), it->end());
    if (it->isEmpty())
        d->byContent.erase(it);
}

int PurchaseRecords::count() const
{
    return d->all.size();
}

QList<PurchaseRecordPtr> PurchaseRecords::records() const
{
    return QList<PurchaseRecordPtr>(d->all.cbegin(), d->all.cend());
}

bool PurchaseRecords::hasUnexpiredRecords() const
{
    const unsigned int now = purchaseRecordsNowSecs();
    return std::any_of(d->all.cbegin(), d->all.cend(), [now](const PurchaseRecordPtr &r) { return !r->isExpiredAt(now); });
}

PurchaseRecordPtr PurchaseRecords::recordAboutRent(int contentId) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (r->isRented() && !r->isExpiredAt(now))
            return r;
    }
    return PurchaseRecordPtr();
}

PurchaseRecordPtr PurchaseRecords::strongestPurchaseRecord(int contentId) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    PurchaseRecordPtr strongest;
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (r->isExpiredAt(now))
            continue;
        if (r->forever)
            return r;
        if (!strongest || r->stop_date > strongest->stop_date)
            strongest = r;
    }
    return strongest;
}

int PurchaseRecords::maxAssetTypeSortOrderForContent(int contentId) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    int order = -1;
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (!r->isExpiredAt(now))
            order = std::max(order, r->assetTypeSortOrder);
    }
    return order;
}

int PurchaseRecords::contentPurchaseAssetSortOrder(int contentId) const
{
    return maxAssetTypeSortOrderForContent(contentId);
}

bool PurchaseRecords::isContentPurchased(int contentId) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (!r->isExpiredAt(now))
            return true;
    }
    return false;
}

bool PurchaseRecords::isContentPreordered(int contentId) const
{
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (r->purchaseType() == PurchasePreorder)
            return true;
    }
    return false;
}

bool PurchaseRecords::isContentPurchasedByBonuses(int contentId) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (!r->isExpiredAt(now) && r->isPaidByBonuses())
            return true;
    }
    return false;
}

bool PurchaseRecords::isContentPurchasedByAbonement(int contentId) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (!r->isExpiredAt(now) && r->isPurchasedByAbonement())
            return true;
    }
    return false;
}

int PurchaseRecords::contentPurchaseLevel(int contentId) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    int level = 0;
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (r->isExpiredAt(now))
            continue;
        if (r->forever)
            return 2;
        level = 1;
    }
    return level;
}

bool PurchaseRecords::isContentPurchasedByEst(int contentId) const
{
    return contentPurchaseLevel(contentId) == 2;
}

PurchaseRecordPtr PurchaseRecords::recordFor(int contentId, int franchiseId) const
{
    for (const PurchaseRecordPtr &r : d->forContent(contentId)) {
        if (r->frsId == franchiseId)
            return r;
    }
    return PurchaseRecordPtr();
}

bool PurchaseRecords::contentHasBeenPurchasedByFranchise(int contentId, int franchiseId) const
{
    return !recordFor(contentId, franchiseId).isNull();
}

QList<PurchaseRecordPtr> PurchaseRecords::recordsForContent(int contentId) const
{
    const QVector<PurchaseRecordPtr> &records = d->forContent(contentId);
    return QList<PurchaseRecordPtr>(records.cbegin(), records.cend());
}

QList<PurchaseRecordPtr> PurchaseRecords::unexpiredRecords(ContentType type) const
{
    const unsigned int now = purchaseRecordsNowSecs();
    QList<PurchaseRecordPtr> found;
    for (const PurchaseRecordPtr &r : std::as_const(d->all)) {
        if (!r->isExpiredAt(now) && r->contentType() == type)
            found.append(r);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const PurchaseRecordPtr &a, const PurchaseRecordPtr &b) { return a->start_date > b->start_date; });
    return found;
}

namespace {
QVector<int> uniqueIds(const QList<PurchaseRecordPtr> &records)
{
    QVector<int> ids;
    QSet<int> seen;
    for (const PurchaseRecordPtr &r : records) {
        if (!seen.contains(r->id)) {
            seen.insert(r->id);
            ids.append(r->id);
        }
    }
    return ids;
}
} // namespace

QVector<int> PurchaseRecords::purchasedMovieIds() const
{
    return uniqueIds(unexpiredRecords(ContentMovie));
}

QVector<int> PurchaseRecords::purchasedSeasonIds() const
{
    return uniqueIds(unexpiredRecords(ContentSeason));
}

namespace {
QVector<int> preorderedIds(const QVector<PurchaseRecordPtr> &all, ContentType type)
{
    QVector<int> ids;
    for (const PurchaseRecordPtr &r : all) {
        if (r->purchaseType() == PurchasePreorder && r->contentType() == type)
            ids.append(r->id);
    }
    return ids;
}
} // namespace

QVector<int> PurchaseRecords::preorderedMovieIds() const
{
    return preorderedIds(d->all, ContentMovie);
}

QVector<int> PurchaseRecords::preorderedSeasonIds() const
{
    return preorderedIds(d->all, ContentSeason);
}

} // namespace Sdp

#include "moc_sdppurchaserecords.cpp"
