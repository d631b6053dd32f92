#include "vod/sdppurchaseperiods.h"

#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskloadingtaskwithcreator.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpguardedtask.h"
#include "platform/typed/sdppurchaseperiod.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskownervector.h"

#include <QtCore/QUrl>

namespace Orv {

namespace {
const char kSdpPurchasePeriodsRequest[] = "simplecache:VodPackage/list_purchase_period?packageId=%1&deviceType=%2";
typedef vesk::ObjListAdapter<vesk::OwnerVector<PurchasePeriodPOD *>, PurchasePeriodPOD> SdpPurchasePeriodsAdapter;
} // namespace

class SdpPurchasePeriodsPrivate
{
public:
    OrvSDP *client = nullptr;
    vesk::SdpXmlReader reader;
    vesk::OwnerVector<PurchasePeriodPOD *> records;
    // Last member: cleared first when the object goes.
    Sdp::AliveFlag alive;

    const PurchasePeriodPOD *find(int contentId, int packageId) const
    {
        for (const PurchasePeriodPOD *record : records) {
            if (record->contentId == contentId && record->packageId == packageId)
                return record;
        }
        return nullptr;
    }
};

SdpPurchasePeriods::SdpPurchasePeriods(OrvSDP *client) : d(new SdpPurchasePeriodsPrivate)
{
    d->client = client;
    d->reader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("moviePurchasePeriod")));
}

SdpPurchasePeriods::~SdpPurchasePeriods() = default;

bool SdpPurchasePeriods::reload(const QVector<int> &packageIds)
{
    d->records.clear();
    if (packageIds.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "VOD_PURCHASE_PERIOD:" << "No packages to load purchase periods.";
        return false;
    }
    vesk::DataLoader *loader = d->client ? d->client->loader() : nullptr;
    if (!loader)
        return false;
    auto *task = new Sdp::GuardedTask<vesk::LoadingTaskWithCreator>(d->alive.flag, &d->reader);
    for (int packageId : packageIds) {
        const QString request =
            OrvSDPAPI::fillRequest(QLatin1String(kSdpPurchasePeriodsRequest), {QString::number(packageId), OrvSDPAPI::deviceTypeText()});
        auto *creator = new SdpPurchasePeriodsAdapter(&d->records);
        auto *prototype = new PurchasePeriodPOD;
        prototype->packageId = packageId;
        creator->setPrototype(prototype);
        task->addUrl(QUrl(d->client->getUrl(request)), creator);
    }
    SdpPurchasePeriodsPrivate *dp = d.get();
    task->onDone = [dp](AsyncTaskResult *) {
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "VOD_PURCHASE_PERIOD:" << "Loaded" << dp->records.size() << "purchase periods";
    };
    loader->add(task);
    loader->start();
    return true;
}

bool SdpPurchasePeriods::isPurchaseDenied(int contentId, int packageId) const
{
    const PurchasePeriodPOD *record = d->find(contentId, packageId);
    if (!record)
        return false;
    const quint32 now = quint32(orv_currentDateTime().toSecsSinceEpoch());
    for (const TimeRangePOD &range : record->timeRanges) {
        if (range.startTime <= now && now <= range.endTime)
            return false;
    }
    return true;
}

void SdpPurchasePeriods::filterPackagesByPurchasePeriods(QVector<int> *packageIds, int contentId, QVector<int> *removed) const
{
    for (int i = packageIds->size() - 1; i >= 0; --i) {
        if (!isPurchaseDenied(contentId, packageIds->at(i)))
            continue;
        if (removed)
            removed->append(packageIds->at(i));
        packageIds->remove(i);
    }
}

int SdpPurchasePeriods::count() const
{
    return d->records.size();
}

} // namespace Orv
