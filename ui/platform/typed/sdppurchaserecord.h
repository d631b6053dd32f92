#ifndef SDPPURCHASERECORD_H
#define SDPPURCHASERECORD_H

#include "platform/typed/sdpcontenttype.h"

#include <QtCore/QByteArray>
#include <QtCore/QSharedPointer>

// Records keep the member name "forever" that the platform's rows use.
#ifdef forever
#undef forever
#endif

namespace Sdp {

enum PurchaseType {
    PurchaseRegular = 0,
    PurchasePreorder = 1
};

// One right of the account to VOD content, as the "purchaseRecord" mapping
// reads it.
struct PurchaseRecordPOD
{
    int id = -1;
    int cur_id = -1;
    int packageId = -1;
    int abId = -1;
    int frsId = -1;
    int giverProfile = -1;
    int assetTypeSortOrder = -1;
    unsigned int start_date = 0;
    unsigned int stop_date = 0;
    bool forever = false;
    bool isProlongation = false;
    bool firstPlay = false;
    QByteArray ss_discr;
    QByteArray su_discr;
};

class PurchaseRecord : public PurchaseRecordPOD
{
public:
    class Builder;

    bool isRented() const { return !forever && abId == -1; }
    bool isGifted() const { return giverProfile != -1; }
    bool isPurchasedByAbonement() const { return abId != -1; }
    bool isPurchasedByFranchise() const { return frsId != -1; }
    bool isPaidByBonuses() const;
    PurchaseType purchaseType() const;
    ContentType contentType() const;
    // Expired at and after stop_date by the application clock; a season
    // right with isProlongation stays valid.
    bool isExpired() const;
    bool isExpiredAt(unsigned int now) const;
};

// Records handed out by the purchase records stay valid across reloads.
typedef QSharedPointer<PurchaseRecord> PurchaseRecordPtr;

// Builds one record made locally after a purchase or pre-order.
class PurchaseRecord::Builder
{
public:
    Builder();
    ~Builder();

    Builder &contentId(int id);
    Builder &usageRuleId(int id);
    Builder &packageId(int id);
    Builder &abonementId(int id);
    Builder &franchiseId(int id);
    Builder &assetTypeSortOrder(int order);
    Builder &startTime(unsigned int secsSinceEpoch);
    Builder &startTimeNow();
    Builder &duration(int seconds);
    Builder &isForever(bool forever);
    Builder &contentType(ContentType type);
    Builder &purchaseType(PurchaseType type);
    Builder &paidByBonuses(bool paid);

    // The caller owns the record. A builder builds one record; later calls
    // return null.
    PurchaseRecord *build();

private:
    Builder(const Builder &) = delete;
    Builder &operator=(const Builder &) = delete;

    bool m_paidByBonuses = false;
    int m_duration = -1;
    PurchaseRecord *m_record;
    ContentType m_contentType = ContentUnknown;
    PurchaseType m_purchaseType = PurchaseRegular;
};

} // namespace Sdp

#endif // SDPPURCHASERECORD_H
