#ifndef SDPPURCHASERECORDS_H
#define SDPPURCHASERECORDS_H

#include "platform/typed/sdppurchaserecord.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QVector>

#include <memory>

namespace Orv {
class AsyncTaskResult;
}

namespace Sdp {

class BackendGateway;
class PurchaseRecordsPrivate;

// Completes records after each load (the VOD catalogue computes the end of
// season rights there).
class PurchaseRecordUpdater
{
public:
    virtual ~PurchaseRecordUpdater() = default;
    virtual void update(PurchaseRecord *record) = 0;
};

// The account's rights to VOD content: loaded from the platform, added
// locally after a purchase, and queried by content id. Records are handed
// out as shared handles, so a reload (which a push command may trigger at
// any time) never leaves a caller with a dangling record.
class PurchaseRecords : public QObject
{
    Q_OBJECT
public:
    explicit PurchaseRecords(BackendGateway *gateway, QObject *parent = nullptr);
    ~PurchaseRecords() override;

    // Takes ownership.
    void setRecordUpdater(PurchaseRecordUpdater *updater);
    void updateRecords();

    // Appends what the platform lists (no emptying first); result id 0.
    Orv::AsyncTaskResult *load();
    // Replaces the records by what the platform lists once every request
    // was answered; a reload that was not answered in full keeps the
    // records held (and lastLoadFailed() tells). Result id 1, then
    // reloaded() either way.
    Orv::AsyncTaskResult *reload();
    // Whether a request of the latest load or reload got no answer or an
    // unreadable one, so the records may lack what the platform holds.
    bool lastLoadFailed() const;

    // Takes ownership.
    void addRecord(PurchaseRecord *record);
    void removePreorderRecords(int contentId);

    int count() const;
    QList<PurchaseRecordPtr> records() const;

    bool hasUnexpiredRecords() const;
    PurchaseRecordPtr recordAboutRent(int contentId) const;
    PurchaseRecordPtr strongestPurchaseRecord(int contentId) const;
    int maxAssetTypeSortOrderForContent(int contentId) const;
    int contentPurchaseAssetSortOrder(int contentId) const;
    bool isContentPurchased(int contentId) const;
    bool isContentPreordered(int contentId) const;
    bool isContentPurchasedByBonuses(int contentId) const;
    bool isContentPurchasedByAbonement(int contentId) const;
    // 0 none, 1 rented, 2 bought to own.
    int contentPurchaseLevel(int contentId) const;
    bool isContentPurchasedByEst(int contentId) const;
    PurchaseRecordPtr recordFor(int contentId, int franchiseId) const;
    bool contentHasBeenPurchasedByFranchise(int contentId, int franchiseId) const;
    QList<PurchaseRecordPtr> recordsForContent(int contentId) const;
    // Unexpired records of the type, latest start first.
    QList<PurchaseRecordPtr> unexpiredRecords(ContentType type) const;
    QVector<int> purchasedMovieIds() const;
    QVector<int> purchasedSeasonIds() const;
    QVector<int> preorderedMovieIds() const;
    QVector<int> preorderedSeasonIds() const;

Q_SIGNALS:
    void reloaded();

private:
    friend class PurchaseRecordsPrivate;
    std::unique_ptr<PurchaseRecordsPrivate> d;
};

} // namespace Sdp

#endif // SDPPURCHASERECORDS_H
