#include "livetv/orvradiomodule.h"
#include "livetv/orvradiomodule_p.h"

#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/client/orvsdptaskmanager.h"
#include "toolkit/orvuihelpers.h"

namespace {

const char kStationsRequest[] = "simplecache:RadioPoint/list_radio_points?locationId=%1";
const char kRefreshTask[] = "radioPointsRefreshInterval";
// Service controller events: a service subscribed or unsubscribed.
const int kServiceSubscribed = 6;
const int kServiceUnsubscribed = 8;

const char *const kStationFields[] = {"rpid", "rpname", "logo", "rpdesc", "url", "rpal", "num", "rpeid", "is_cripted"};

QVariant field(const OrvDataStorageItem &item, const char *name)
{
    return item.value(QString::fromLatin1(name));
}

} // namespace

OrvRadioModulePrivate::OrvRadioModulePrivate(OrvRadioModule *q, OrvSDP *client)
    : QObject(q)
    , q(q)
    , fixedClient(client)
    , hasFixedClient(client != nullptr)
    , storage(std::make_unique<OrvDataStorage>())
    , loader(std::make_unique<OrvDataStorageQueuedLoader>())
    , taskManager(std::make_unique<OrvSDPTaskManager>())
{
    connect(loader.get(), &OrvDataStorageQueuedLoader::finished, this, &OrvRadioModulePrivate::channelsLoaded);
    if (OrvSDP *sdp = this->client()) {
        if (OrvSdpServiceControl *services = sdp->serviceController()) {
            connect(services, &OrvSdpServiceControl::servicesChanged, this, &OrvRadioModulePrivate::onServicesChanged);
            connect(services, &OrvSdpServiceControl::changeEvent, this, &OrvRadioModulePrivate::onServiceChangeEvent);
        }
    }
}

OrvRadioModulePrivate::~OrvRadioModulePrivate() = default;

OrvSDP *OrvRadioModulePrivate::client() const
{
    return hasFixedClient ? fixedClient.data() : OrvSDP::instance();
}

void OrvRadioModulePrivate::initStorage()
{
    if (storageReady)
        return;
    storageReady = true;
    QStringList fields;
    for (const char *name : kStationFields)
        fields << QString::fromLatin1(name);
    storage->setSchema(new OrvWhiteListDataSchema(fields));
    storage->createSortingIndexForKey("rpname");
    auto *command = new OrvSDPInvokeCommand(this, "reloadChannels", OrvSDPTaskCommand::DailyTask);
    taskManager->addTask(command, QString::fromLatin1(kRefreshTask));
    if (!taskManager->hasTask(command))
        delete command; // the refresh is switched off
}

void OrvRadioModulePrivate::loadChannels()
{
    if (!enabled) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "void OrvRadioModulePrivate::loadChannels()"
                                                     << "not enabled.";
        return;
    }
    OrvSDP *sdp = client();
    if (!sdp)
        return;
    const QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kStationsRequest), {sdp->account().locationId});
    loader->add(storage.get(), sdp->getUrl(request), QString(), OrvDataStorageLoader::ClearBeforeLoad);
}

void OrvRadioModulePrivate::onServicesChanged()
{
    loadChannels();
}

void OrvRadioModulePrivate::onServiceChangeEvent(OrvSDPServiceControllerEvent event)
{
    if (event.type() == kServiceSubscribed || event.type() == kServiceUnsubscribed)
        loadChannels();
}

void OrvRadioModulePrivate::channelsLoaded()
{
    storage->createIndexForKey("rpid");
    Q_EMIT q->initialLoadFinished();
    Q_EMIT q->changeEvent(OrvRadioModuleEvent(OrvRadioModuleEvent::StationsLoaded));
}

void OrvRadioModulePrivate::reloadChannels()
{
    storage->clear();
    loadChannels();
}

OrvRadioModule *OrvRadioModule::instance()
{
    static OrvRadioModule *module = new OrvRadioModule;
    return module;
}

OrvRadioModule::OrvRadioModule(OrvSDP *client, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvRadioModulePrivate(this, client))
{ }

OrvRadioModule::~OrvRadioModule() = default;

void OrvRadioModule::setEnabled(bool enabled)
{
    d->enabled = enabled;
}

bool OrvRadioModule::isEnabled() const
{
    return d->enabled;
}

void OrvRadioModule::load()
{
    d->initStorage();
    d->loadChannels();
}

QList<OrvDataStorageItem> OrvRadioModule::channels() const
{
    return d->storage->selectData();
}

OrvDataStorage *OrvRadioModule::storage() const
{
    return d->storage.get();
}

QVariant OrvRadioModule::channelId(const OrvDataStorageItem &item)
{
    return field(item, "rpid");
}

QVariant OrvRadioModule::channelName(const OrvDataStorageItem &item)
{
    return field(item, "rpname");
}

QVariant OrvRadioModule::channelDescription(const OrvDataStorageItem &item)
{
    return field(item, "rpdesc");
}

QVariant OrvRadioModule::channelUrl(const OrvDataStorageItem &item)
{
    return field(item, "url");
}

QVariant OrvRadioModule::channelLogo(const OrvDataStorageItem &item)
{
    const QString logo = field(item, "logo").toString();
    if (logo.isEmpty())
        return QVariant();
    return QVariant(radioImagePrefix() + logo);
}

#include "moc_orvradiomodule.cpp"
#include "moc_orvradiomodule_p.cpp"
