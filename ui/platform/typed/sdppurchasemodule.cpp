#include "platform/typed/sdppurchasemodule.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdppurchasehistory.h"
#include "platform/typed/sdppurchasemoduleevent.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpvodassettype.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdpmoduleinstance.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Sdp {

namespace {
const char kPreorder[] = "Content/preorder?assetName=%1&dsc=%2&contentId=%3&contentPackageId=%4"
                         "&contentUsageRuleId=%5&profileId=%6&isRecomended=%7";
const char kCancelPreorder[] = "Content/preorder?cancel=1&contentId=%1";
const char kRegisterFirstPlay[] = "Content/register_first_play?contentId=%1&packageId=%2";
const char kWrappedPrefix[] = "command?commandType=Control&commandName=";
const char kTwiceWrapped[] = "command?commandType=Control&commandName=command?";
// The platform's answer to a pre-order it already holds.
const int kAlreadyPreordered = 12;

QPointer<PurchaseModule> s_purchaseModule;
} // namespace

class PurchaseModulePrivate
{
public:
    void post(PurchaseModuleEvent *event) { bus->post(event); }

    PlatformClient *client = nullptr;
    vesk::DomainEventBus *bus = nullptr;
    std::unique_ptr<PurchaseRecords> records;
    std::unique_ptr<PurchaseHistory> history;
};

PurchaseModule::PurchaseModule(BackendGateway *gateway, vesk::DomainEventBus *bus, QObject *parent)
    : QObject(parent)
    , d(new PurchaseModulePrivate)
{
    d->client = gateway->client();
    d->bus = bus ? bus : vesk::DomainEventBus::instance();
    d->records.reset(new PurchaseRecords(gateway));
    d->history.reset(new PurchaseHistory(d->client));
    connect(d->client, &PlatformClient::sdpNotification, this, &PurchaseModule::processSdpCommand);
    s_purchaseModule = this;
}

PurchaseModule::~PurchaseModule()
{
    if (s_purchaseModule == this)
        s_purchaseModule = nullptr;
    d->history.reset();
}

PurchaseModule *PurchaseModule::instance()
{
    return moduleInstance(s_purchaseModule.data(), [] { return new PurchaseModule(ClientTypedLayer::programLayer()->gateway()); });
}

PurchaseRecords *PurchaseModule::records() const
{
    return d->records.get();
}

PurchaseHistory *PurchaseModule::history() const
{
    return d->history.get();
}

Orv::AsyncTaskResult *PurchaseModule::load()
{
    return d->records->load();
}

void PurchaseModule::addRecord(PurchaseRecord *record)
{
    d->records->addRecord(record);
    d->history->markDirty();
}

bool PurchaseModule::preorderContent(int contentId, const QString &contentName, const PriceList &priceList,
                                     const VodLinkInfo &link)
{
    QString request = OrvSDPAPI::fillRequest(
        QString::fromLatin1(kPreorder), {contentName, contentName, QString::number(contentId),
                                         QString::number(priceList.sourcePackageId()), QString::number(priceList.usageRuleId()),
                                         QString::number(d->client->currentProfileId()), QString::number(link.mandatorySource)});
    OrvSDPAPI::appendSan(request);
    OrvSDPAPI::appendVodLinkInterfaceId(request, link.interfaceId);

    if (!d->client->execCommand(request) && d->client->lastErrorCode() != kAlreadyPreordered)
        return false;

    PurchaseRecord::Builder builder;
    builder.contentId(contentId)
        .usageRuleId(priceList.usageRuleId())
        .contentType(priceList.contentType())
        .startTimeNow()
        .isForever(priceList.isForever())
        .purchaseType(PurchasePreorder)
        .packageId(priceList.sourcePackageId());
    if (priceList.hasAssetType())
        builder.assetTypeSortOrder(priceList.assetType()->sortOrder());
    d->records->addRecord(builder.build());
    d->post(new PurchaseModuleEvent(PurchaseModuleEvent::Preordered, contentId, priceList.contentType()));
    return true;
}

bool PurchaseModule::cancelContentPreorder(int contentId, ContentType contentType)
{
    QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kCancelPreorder), {QString::number(contentId)});
    OrvSDPAPI::appendSan(request);
    if (!d->client->execCommand(request))
        return false;
    d->records->removePreorderRecords(contentId);
    d->post(new PurchaseModuleEvent(PurchaseModuleEvent::PreorderCancelled, contentId, contentType));
    return true;
}

void PurchaseModule::registerFirstPlayIfNeeded(const OrvDataStorageItem &movie)
{
    int contentId = movie.valueAsInt("id", 0);
    if (movie.contains("bundles")) {
        const QList<int> bundles = movie.valueAsIntVector("bundles");
        contentId = bundles.isEmpty() ? -1 : bundles.first();
    }
    const PurchaseRecordPtr record = d->records->recordAboutRent(contentId);
    if (!record || !record->firstPlay)
        return;
    QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kRegisterFirstPlay),
                                             {QString::number(contentId), QString::number(record->packageId)});
    OrvSDPAPI::appendSan(request);
    if (d->client->execCommand(request))
        record->firstPlay = false;
}

void PurchaseModule::processSdpCommand(const QString &command)
{
    QString text = command;
    if (text.contains(QLatin1String(kTwiceWrapped)))
        text.remove(text.indexOf(QLatin1String(kWrappedPrefix)), int(qstrlen(kWrappedPrefix)));
    const QUrlQuery query(QUrl(text.simplified()));
    if (query.queryItemValue(QStringLiteral("commandType")) != QLatin1String("Control"))
        return;
    const QString name = query.queryItemValue(QStringLiteral("commandName"));
    if (name == QLatin1String("purchasedVodSync")) {
        d->records->reload();
        d->history->markDirty();
    } else if (name == QLatin1String("preorderedError")) {
        const int contentId = query.queryItemValue(QStringLiteral("id")).toInt();
        const int code = query.queryItemValue(QStringLiteral("code")).toInt();
        const ContentType type =
            query.queryItemValue(QStringLiteral("type")) == QLatin1String("CONTENTBUNDLE") ? ContentSeason : ContentMovie;
        d->records->removePreorderRecords(contentId);
        d->post(new PurchaseModuleEvent(PurchaseModuleEvent::PreorderFailed, contentId, type, code));
    }
}

} // namespace Sdp

#include "moc_sdppurchasemodule.cpp"
