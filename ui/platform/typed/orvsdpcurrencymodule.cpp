#include "platform/typed/orvsdpcurrencymodule.h"
#include "platform/typed/orvsdpcurrencymodule_p.h"

#include "infrastructure/loaders/orvdatastorageloader.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdpmoduleinstance.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtNetwork/QNetworkReply>

namespace {
const char kTickers[] = "simplecache:CurrencyDictionary/list";
const char kRates[] = "simplecache:ExchangeRate/get_rates";
const char kCurrencyRefreshSetting[] = "currencyRefreshInterval";
const int kCurrencyLoadTimeoutMs = 50000;
QPointer<OrvSDPCurrencyModule> s_currencyModule;
} // namespace

OrvSDPCurrencyModulePrivate::OrvSDPCurrencyModulePrivate(OrvSDPCurrencyModule *q) : q(q)
{ }

void OrvSDPCurrencyModulePrivate::initStorage()
{
    tickers.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("CurrencyDictionary_currencyCode"), QStringLiteral("CurrencyDictionary_ID : int"),
         QStringLiteral("CurrencyDictionary_name"), QStringLiteral("CurrencyDictionary_description"),
         QStringLiteral("CurrencyDictionary_sortOrder : int"), QStringLiteral("CurrencyDictionary_logo")}));
    tickers.createIndexForKey("CurrencyDictionary_currencyCode");
    tickers.createIndexForKey("CurrencyDictionary_ID");
    tickers.createSortingIndexForKey("CurrencyDictionary_sortOrder");

    rates.setSchema(new OrvWhiteListDataSchema({QStringLiteral("currency_id : int"), QStringLiteral("code : int"),
                                                QStringLiteral("date : uint"), QStringLiteral("course"), QStringLiteral("diff"),
                                                QStringLiteral("diff_percent")}));
    rates.createIndexForKey("currency_id");
    rates.createSortingIndexForKey("date");
}

void OrvSDPCurrencyModulePrivate::initUpdateTasks()
{
    auto *command = new OrvSDPInvokeCommand(this, "loadCurrencies", OrvSDPTaskCommand::PeriodicTask);
    taskManager.addTask(command, QString::fromLatin1(kCurrencyRefreshSetting));
    if (!taskManager.hasTask(command))
        delete command;
}

bool OrvSDPCurrencyModulePrivate::loadInto(OrvDataStorage *storage, const QString &request)
{
    OrvDataStorageLoader loader;
    loader.setStorageWeak(storage);
    loader.setLoadingType(OrvDataStorageLoader::ClearBeforeLoad);
    QNetworkReply *reply = client->execService(request);
    if (!reply)
        return false;
    loader.loadFromReply(reply);
    loader.wait(kCurrencyLoadTimeoutMs);
    return loader.sdpAnswerCode() == 0;
}

bool OrvSDPCurrencyModulePrivate::loadTickers()
{
    if (!enabled)
        return false;
    const bool ok = loadInto(&tickers, QString::fromLatin1(kTickers));
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPCurrencyModulePrivate::loadTickers()"
                                               << "Tickers count loaded " << tickers.count();
    return ok;
}

bool OrvSDPCurrencyModulePrivate::loadCurrencies()
{
    if (!enabled)
        return false;
    const bool ok = loadInto(&rates, QString::fromLatin1(kRates));
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPCurrencyModulePrivate::loadCurrencies()"
                                               << "Currency count loaded " << rates.count();
    ready = true;
    Q_EMIT q->dataUpdated();
    return ok;
}

OrvSDPCurrencyModule::OrvSDPCurrencyModule(Sdp::PlatformClient *client, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvSDPCurrencyModulePrivate(this))
{
    d->client = client;
    d->initStorage();
    d->initUpdateTasks();
    s_currencyModule = this;
}

OrvSDPCurrencyModule::~OrvSDPCurrencyModule()
{
    if (s_currencyModule == this)
        s_currencyModule = nullptr;
}

OrvSDPCurrencyModule *OrvSDPCurrencyModule::instance()
{
    return Sdp::moduleInstance(
        s_currencyModule.data(), [] { return new OrvSDPCurrencyModule(Sdp::ClientTypedLayer::programLayer()->gateway()->client()); });
}

void OrvSDPCurrencyModule::setEnabled(bool enabled)
{
    d->enabled = enabled;
}
bool OrvSDPCurrencyModule::isEnabled() const
{
    return d->enabled;
}
bool OrvSDPCurrencyModule::isReady() const
{
    return d->ready;
}

bool OrvSDPCurrencyModule::load()
{
    if (!d->loadTickers())
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "Can't load tickers";
    if (!d->loadCurrencies())
        OrvLogMessage(OrvLog::Error, OrvLog::Common) << "Can't load currencies";
    return true;
}

QList<OrvDataStorageItem> OrvSDPCurrencyModule::tickers() const
{
    return d->tickers.selectData(QStringLiteral("order by CurrencyDictionary_sortOrder"), QVariant());
}

OrvDataStorageItem OrvSDPCurrencyModule::ticker(const QString &currencyCode) const
{
    return d->tickers.findFirst(QStringLiteral("CurrencyDictionary_currencyCode == %1"), QVariant(currencyCode));
}

OrvDataStorageItem OrvSDPCurrencyModule::tickerForId(int id) const
{
    return d->tickers.findFirst(QStringLiteral("CurrencyDictionary_ID == %1"), QVariant(id));
}

QList<OrvDataStorageItem> OrvSDPCurrencyModule::currencies(OrvId currencyId) const
{
    return d->rates.selectData(QStringLiteral("currency_id == %1 order by date desc"), QVariant(currencyId.toInt()));
}

#include "moc_orvsdpcurrencymodule.cpp"
#include "moc_orvsdpcurrencymodule_p.cpp"
