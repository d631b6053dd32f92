#include "platform/typed/sdppurchaserecord.h"

#include "core/orvtime.h"

#include <QtCore/QDateTime>

namespace Sdp {

namespace {
const QByteArray kRecordVodPackage("VODPACKAGE");
const QByteArray kRecordEstVodPackage("ESTVODPACKAGE");
const QByteArray kRecordContentBundlePackage("CONTENTBUNDLEPACKAGE");
const QByteArray kRecordEstContentBundlePackage("ESTCONTENTBUNDLEPACKAGE");
const QByteArray kRecordFranchisePackage("FRANCHISEPACKAGE");
const QByteArray kPreorderUsage("PREORDERCONTENTUSAGE");
const QByteArray kBonusUsage("BONUSSERVICEUSAGE");

unsigned int purchaseRecordNowSecs()
{
    return static_cast<unsigned int>(orv_currentDateTime().toSecsSinceEpoch());
}
} // namespace

bool PurchaseRecord::isPaidByBonuses() const
{
    return su_discr == kBonusUsage;
}

PurchaseType PurchaseRecord::purchaseType() const
{
    return su_discr == kPreorderUsage ? PurchasePreorder : PurchaseRegular;
}

ContentType PurchaseRecord::contentType() const
{
    if (ss_discr == kRecordVodPackage || ss_discr == kRecordEstVodPackage)
        return ContentMovie;
    if (ss_discr == kRecordContentBundlePackage || ss_discr == kRecordEstContentBundlePackage)
        return ContentSeason;
    if (ss_discr == kRecordFranchisePackage)
        return isPurchasedByFranchise() ? ContentMovie : ContentFranchise;
    return ContentUnknown;
}

bool PurchaseRecord::isExpired() const
{
    return isExpiredAt(purchaseRecordNowSecs());
}

bool PurchaseRecord::isExpiredAt(unsigned int now) const
{
    if (now < stop_date)
        return false;
    if (contentType() == ContentSeason)
        return !isProlongation;
    return true;
}

PurchaseRecord::Builder::Builder() : m_record(new PurchaseRecord)
{ }

PurchaseRecord::Builder::~Builder()
{
    delete m_record;
}

#define SDP_BUILDER_SETTER(Name, Type, Statement)                                                                                \
    PurchaseRecord::Builder &PurchaseRecord::Builder::Name(Type value)                                                           \
    {                                                                                                                            \
        if (m_record)                                                                                                            \
            Statement;                                                                                                           \
        return *this;                                                                                                            \
    }

SDP_BUILDER_SETTER(contentId, int, m_record->id = value)
SDP_BUILDER_SETTER(usageRuleId, int, m_record->cur_id = value)
SDP_BUILDER_SETTER(packageId, int, m_record->packageId = value)
SDP_BUILDER_SETTER(abonementId, int, m_record->abId = value)
SDP_BUILDER_SETTER(franchiseId, int, m_record->frsId = value)
SDP_BUILDER_SETTER(assetTypeSortOrder, int, m_record->assetTypeSortOrder = value)
SDP_BUILDER_SETTER(startTime, unsigned int, m_record->start_date = value)
SDP_BUILDER_SETTER(isForever, bool, m_record->forever = value)

#undef SDP_BUILDER_SETTER

PurchaseRecord::Builder &PurchaseRecord::Builder::startTimeNow()
{
    return startTime(purchaseRecordNowSecs());
}

PurchaseRecord::Builder &PurchaseRecord::Builder::duration(int seconds)
{
    m_duration = seconds;
    return *this;
}

PurchaseRecord::Builder &PurchaseRecord::Builder::contentType(ContentType type)
{
    m_contentType = type;
    return *this;
}

PurchaseRecord::Builder &PurchaseRecord::Builder::purchaseType(PurchaseType type)
{
    m_purchaseType = type;
    return *this;
}

PurchaseRecord::Builder &PurchaseRecord::Builder::paidByBonuses(bool paid)
{
    m_paidByBonuses = paid;
    return *this;
}

PurchaseRecord *PurchaseRecord::Builder::build()
{
    PurchaseRecord *record = m_record;
    if (!record)
        return nullptr;
    m_record = nullptr;

    if (m_duration != -1)
        record->stop_date = record->start_date + static_cast<unsigned int>(m_duration);

    switch (m_contentType) {
    case ContentMovie:
        if (record->frsId != -1)
            record->ss_discr = kRecordFranchisePackage;
        else
            record->ss_discr = record->forever ? kRecordEstVodPackage : kRecordVodPackage;
        break;
    case ContentSeason: record->ss_discr = record->forever ? kRecordEstContentBundlePackage : kRecordContentBundlePackage; break;
    case ContentFranchise: record->ss_discr = kRecordFranchisePackage; break;
    case ContentUnknown: break;
    }

    if (m_purchaseType == PurchasePreorder)
        record->su_discr = kPreorderUsage;
    if (m_paidByBonuses)
        record->su_discr = kBonusUsage;
    return record;
}

} // namespace Sdp
