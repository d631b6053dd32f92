#include "platform/typed/orvsdpbonuses.h"

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "platform/typed/orvbonusoption.h"
#include "infrastructure/loaders/orvcallback.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpguardedtask.h"
#include "platform/typed/sdpplatformclient.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskownervector.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "platform/typed/vesksinglepodadapter.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace Orv {

namespace {
const char kBonusesTag[] = "SDP_BONUSES:";
const char kBonusInfo[] = "ServiceAccount/get_bonus_info?serviceAccountNumber=%1";
const char kBonusPrice[] = "simplecache:Content/list_bonus_price?bonusType=%1";
} // namespace

class SdpBonusesPrivate
{
public:
    explicit SdpBonusesPrivate(SdpBonuses *q) : q(q) { }

    SdpBonuses *q;
    Sdp::BackendGateway *gateway = nullptr;
    QString bonusType;
    bool offerBonusProgram = false;
    bool optionsReloadPending = false;
    bool reloadBalanceDaily = false;
    bool balanceLoaded = false;
    AccountBonusInfo balanceRecord;
    vesk::OwnerVector<BonusOption *> options;
    vesk::SdpXmlReader balanceReader;
    vesk::SdpXmlReader optionsReader;
    // Last member: cleared first when the module goes.
    Sdp::AliveFlag alive;
};

SdpBonuses::SdpBonuses(Sdp::BackendGateway *gateway, QObject *parent) : QObject(parent), d(new SdpBonusesPrivate(this))
{
    d->gateway = gateway;
    d->balanceReader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("bonusInfo")));
    d->balanceReader.setItemCreator(new vesk::SinglePodAdapter(&d->balanceRecord));
    d->optionsReader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("bonusOption")));
    d->optionsReader.setItemCreator(new vesk::ObjListAdapter<vesk::OwnerVector<BonusOption *>, BonusOption>(&d->options));
    // Without a gateway the module only holds what it is given.
    if (Sdp::PlatformClient *client = gateway ? gateway->client() : nullptr) {
        connect(client, &Sdp::PlatformClient::sdpNotification, this, &SdpBonuses::onSDPNotification);
        connect(client, &Sdp::PlatformClient::authorizationDataLoaded, this, &SdpBonuses::onAuthorizationDataLoaded);
    }
}

SdpBonuses::~SdpBonuses() = default;

bool SdpBonuses::isBonusProgramActive() const
{
    return !d->bonusType.isEmpty();
}
bool SdpBonuses::needPromotion() const
{
    return d->offerBonusProgram && !isBonusProgramActive();
}
bool SdpBonuses::isVisible() const
{
    return isBonusProgramActive() || d->offerBonusProgram;
}
bool SdpBonuses::hasBonusOptions() const
{
    return !d->options.isEmpty();
}
int SdpBonuses::balance() const
{
    return d->balanceRecord.balance;
}
QString SdpBonuses::bonusType() const
{
    return d->bonusType;
}

BonusOption *SdpBonuses::firstBonusOption(const QByteArray &priceGroup) const
{
    for (BonusOption *option : std::as_const(d->options)) {
        if (option->priceGroup == priceGroup)
            return option;
    }
    return nullptr;
}

QList<BonusOption> SdpBonuses::bonusOptions(const QByteArray &priceGroup) const
{
    QList<BonusOption> found;
    for (const BonusOption *option : std::as_const(d->options)) {
        if (option->priceGroup == priceGroup)
            found.append(*option);
    }
    return found;
}

BonusOption *SdpBonuses::bonusOptionById(int bonusId) const
{
    for (BonusOption *option : std::as_const(d->options)) {
        if (option->bonusId == bonusId)
            return option;
    }
    return nullptr;
}

void SdpBonuses::addBonusOption(BonusOption *option)
{
    if (option)
        d->options.append(option);
}

void SdpBonuses::setOfferBonusProgram(bool offer)
{
    d->offerBonusProgram = offer;
}
void SdpBonuses::setNeedReloadingOfBalanceDaily(bool daily)
{
    d->reloadBalanceDaily = daily;
}

void SdpBonuses::setBonusType(const QString &type)
{
    if (type == d->bonusType)
        return;
    d->bonusType = type;
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << kBonusesTag << "Bonus type changed to" << QLatin1Char('"') + type + QLatin1Char('"');
    Q_EMIT bonusTypeChanged();
}

void SdpBonuses::setBonusTypeAndReload(const QString &type)
{
    setBonusType(type);
    d->optionsReloadPending = true;
    reloadBalance();
}

void SdpBonuses::reloadBalance()
{
    if (!isBonusProgramActive() || !d->gateway)
        return;
    const QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kBonusInfo), {OrvSDPAPI::san()});
    auto *task = new Sdp::GuardedTask<vesk::DataLoadingTask>(d->alive.flag, QUrl(d->gateway->client()->getUrl(request)),
                                                             &d->balanceReader);
    SdpBonusesPrivate *dp = d.get();
    task->onDone = [dp](AsyncTaskResult *result) {
        dp->balanceLoaded = !result->hasError() && dp->balanceReader.sdpAnswer()->code == 0;
    };
    d->balanceLoaded = false;
    vesk::DataLoader *loader = d->gateway->loader();
    loader->add(task);
    loader->addToQueue(OrvCallback(this, "balanceUpdated"));
    loader->addToQueue(OrvCallback(this, "onBonusBalanceLoaded"));
}

void SdpBonuses::enqueueReloadingOfOptionsAfterBalance()
{
    d->optionsReloadPending = true;
}

void SdpBonuses::onBonusBalanceLoaded()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << kBonusesTag << "Bonus balance loaded:" << d->balanceRecord.balance << "bonuses";
    // A failed request says nothing about the type: keep the one we know.
    const bool typeKnown = d->balanceLoaded;
    const bool reload = d->optionsReloadPending || (typeKnown && d->balanceRecord.bonusType != d->bonusType);
    if (typeKnown)
        setBonusType(d->balanceRecord.bonusType);
    if (reload)
        reloadBonusOptions();
}

void SdpBonuses::reloadBonusOptions()
{
    d->options.clear();
    if (d->bonusType.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kBonusesTag << "Bonus type is empty. Do not load bonuses.";
        return;
    }
    if (!d->gateway)
        return;
    const QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kBonusPrice), {d->bonusType});
    auto *task = new Sdp::GuardedTask<vesk::DataLoadingTask>(d->alive.flag, QUrl(d->gateway->client()->getUrl(request)),
                                                             &d->optionsReader);
    SdpBonusesPrivate *dp = d.get();
    task->onDone = [dp](AsyncTaskResult *) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kBonusesTag << dp->options.size() << "bonus options loaded";
    };
    vesk::DataLoader *loader = d->gateway->loader();
    loader->add(task);
    loader->addToQueue(OrvCallback(this, "bonusOptionsLoaded"));
    d->optionsReloadPending = false;
}

void SdpBonuses::startDailyReloading()
{
    if (d->reloadBalanceDaily) {
        d->optionsReloadPending = true;
        reloadBalance();
    } else {
        reloadBonusOptions();
    }
}

void SdpBonuses::onSDPNotification(const QString &notification)
{
    const QUrlQuery query(QUrl(notification.simplified()));
    if (query.queryItemValue(QStringLiteral("commandType")) == QLatin1String("Control")
        && query.queryItemValue(QStringLiteral("commandName")) == QLatin1String("reloadBonusType"))
        setBonusTypeAndReload(query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded));
}

void SdpBonuses::onAuthorizationDataLoaded(Orv::AuthorizationData data)
{
    setBonusType(data.bonusType);
}

} // namespace Orv

#include "moc_orvsdpbonuses.cpp"
