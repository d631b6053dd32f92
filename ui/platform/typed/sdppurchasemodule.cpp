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

#include "core/orvlogmessage.h"

#include <QtCore/QHash>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <utility>

namespace Sdp {

namespace {
const char kPreorder[] = "Content/preorder?assetName=%1&dsc=%2&contentId=%3&contentPackageId=%4"
                         "&contentUsageRuleId=%5&profileId=%6&isRecomended=%7";
const char kCancelPreorder[] = "Content/preorder?cancel=1&contentId=%1";
const char kRegisterFirstPlay[] = "Content/register_first_play?contentId=%1&packageId=%2";
const char kWrappedPrefix[] = "command?commandType=Control&commandName=";
const char kTwiceWrapped[] = "command?commandType=Control&commandName=command?";
// The platform's answer to content (or a pre-order) it already holds.
const int kGateAlreadyBought = 12;
// The answer code of an exchange that brought no platform answer.
const int kGateNoAnswer = -1;
const char kGateTag[] = "SDP_PURCHASE_GATE:";

QPointer<PurchaseModule> s_purchaseModule;
} // namespace

class PurchaseModulePrivate
{
public:
    using ContentKey = QPair<int, int>; // content type, content id

    // A purchase that got no answer, waiting for the records to tell.
    struct Unsettled
    {
        bool preorder = false;
        // What the records held before the request.
        int levelBefore = 0;
        bool preorderedBefore = false;
        std::function<void()> announceListed;
    };

    void post(PurchaseModuleEvent *event) { bus->post(event); }
    static ContentKey key(int contentId, ContentType type) { return qMakePair(int(type), contentId); }
    bool refusedAtGate(const ContentKey &key);
    void checkUnsettled();
    void onRecordsReloaded();

    PlatformClient *client = nullptr;
    vesk::DomainEventBus *bus = nullptr;
    std::unique_ptr<PurchaseRecords> records;
    std::unique_ptr<PurchaseHistory> history;
    // The purchase that holds the gate; 0 when it is open.
    quint64 holder = 0;
    quint64 lastToken = 0;
    QHash<ContentKey, Unsettled> unsettled;
    // A reload asked for the unsettled purchases has not ended yet.
    bool checking = false;
};

bool PurchaseModulePrivate::refusedAtGate(const ContentKey &key)
{
    if (holder != 0) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << kGateTag << "purchase of content" << key.second << "refused: another purchase waits";
        return true;
    }
    if (unsettled.contains(key)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << kGateTag << "purchase of content" << key.second << "refused: an earlier one is being checked";
        // A reload that failed left it open: ask again.
        if (!checking)
            checkUnsettled();
        return true;
    }
    return false;
}

void PurchaseModulePrivate::checkUnsettled()
{
    checking = true;
    records->reload();
    history->markDirty();
}

void PurchaseModulePrivate::onRecordsReloaded()
{
    checking = false;
    if (unsettled.isEmpty())
        return;
    if (records->lastLoadFailed()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core)
            << kGateTag << "records reload failed:" << unsettled.size() << "purchases stay unsettled";
        return;
    }
    // Taken out first: an announcement may start another purchase.
    const QHash<ContentKey, Unsettled> settled = std::exchange(unsettled, {});
    for (auto it = settled.cbegin(); it != settled.cend(); ++it) {
        const int contentId = it.key().second;
        const Unsettled &purchase = it.value();
        const bool listed = purchase.preorder ? !purchase.preorderedBefore && records->isContentPreordered(contentId)
                                              : records->contentPurchaseLevel(contentId) > purchase.levelBefore;
        OrvLogMessage(OrvLog::Info, OrvLog::Core)
            << kGateTag << "unsettled purchase of content" << contentId << (listed ? "listed: bought" : "not listed: free");
        if (listed && purchase.announceListed)
            purchase.announceListed();
    }
}

PurchaseModule::PurchaseModule(BackendGateway *gateway, vesk::DomainEventBus *bus, QObject *parent)
    : QObject(parent)
    , d(new PurchaseModulePrivate)
{
    d->client = gateway->client();
    d->bus = bus ? bus : vesk::DomainEventBus::instance();
    d->records.reset(new PurchaseRecords(gateway));
    d->history.reset(new PurchaseHistory(d->client));
    connect(d->client, &PlatformClient::sdpNotification, this, &PurchaseModule::processSdpCommand);
    // Connected before anyone else can: the gate settles before the
    // records' other listeners refresh.
    connect(d->records.get(), &PurchaseRecords::reloaded, this, [this] { d->onRecordsReloaded(); });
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

PurchaseResult PurchaseModule::passGate(const GatedPurchase &purchase)
{
    const PurchaseModulePrivate::ContentKey key = PurchaseModulePrivate::key(purchase.contentId, purchase.contentType);
    if (d->refusedAtGate(key))
        return d->holder != 0 ? PurchaseBusy : PurchaseBeingChecked;
    PurchaseModulePrivate::Unsettled before;
    before.preorder = purchase.preorder;
    before.levelBefore = d->records->contentPurchaseLevel(purchase.contentId);
    before.preorderedBefore = d->records->isContentPreordered(purchase.contentId);
    before.announceListed = purchase.announceListed;

    const quint64 token = ++d->lastToken;
    d->holder = token;
    const QPointer<PurchaseModule> self(this);
    const int code = purchase.send ? purchase.send() : kGateNoAnswer;
    // The exchange waited in an event loop.
    if (!self)
        return PurchaseUnsettled;
    if (d->holder == token)
        d->holder = 0;
    if (code == 0 || (code == kGateAlreadyBought && purchase.alreadyBoughtCounts))
        return PurchaseBought;
    if (code != kGateNoAnswer) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kGateTag << "purchase of content" << purchase.contentId << "refused, code" << code;
        return PurchaseRefused;
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Core)
        << kGateTag << "purchase of content" << purchase.contentId << "got no answer: checking the records";
    d->unsettled.insert(key, before);
    d->checkUnsettled();
    return PurchaseUnsettled;
}

quint64 PurchaseModule::holdGate(int contentId, ContentType contentType)
{
    if (d->refusedAtGate(PurchaseModulePrivate::key(contentId, contentType)))
        return 0;
    d->holder = ++d->lastToken;
    return d->holder;
}

void PurchaseModule::releaseGate(quint64 token)
{
    if (token != 0 && d->holder == token)
        d->holder = 0;
}

bool PurchaseModule::isPurchaseWaiting() const
{
    return d->holder != 0;
}

bool PurchaseModule::isPurchaseBeingChecked(int contentId, ContentType contentType) const
{
    return d->unsettled.contains(PurchaseModulePrivate::key(contentId, contentType));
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

    GatedPurchase purchase;
    purchase.contentId = contentId;
    purchase.contentType = priceList.contentType();
    purchase.preorder = true;
    purchase.alreadyBoughtCounts = true;
    PlatformClient *client = d->client;
    purchase.send = [client, request] { return client->execCommand(request) ? 0 : client->lastErrorCode(); };
    const QPointer<PurchaseModule> self(this);
    const ContentType contentType = priceList.contentType();
    purchase.announceListed = [self, contentId, contentType] {
        if (self)
            self->d->post(new PurchaseModuleEvent(PurchaseModuleEvent::Preordered, contentId, contentType));
    };
    if (passGate(purchase) != PurchaseBought)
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
