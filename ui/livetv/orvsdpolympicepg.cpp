#include "livetv/orvsdpolympicepg.h"

#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "livetv/orvsdpchannels.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"

class OrvSdpOlympicEpgPrivate
{
public:
    OrvSDP *client = nullptr;
    OrvSdpChannels *channels = nullptr;
    OrvDataStorage storage;
    std::vector<std::unique_ptr<OrvSdpChannel>> views;
    int genreId = -1;
};

OrvSdpOlympicEpg::OrvSdpOlympicEpg(OrvSDP *client, OrvSdpChannels *channels, QObject *parent)
    : QObject(parent)
    , d(new OrvSdpOlympicEpgPrivate)
{
    d->client = client;
    d->channels = channels;
}

OrvSdpOlympicEpg::~OrvSdpOlympicEpg() = default;

void OrvSdpOlympicEpg::setProgramFields(const QStringList &fields)
{
    d->storage.setSchema(new OrvWhiteListDataSchema(fields));
}

void OrvSdpOlympicEpg::createIndexes()
{
    d->storage.createIndexForKey("c_id");
    d->storage.setUniqueValuesForKey("s_id", true);
    d->storage.createSortingIndexForKey("sdate");
}

void OrvSdpOlympicEpg::setGenreId(int genreId)
{
    d->genreId = genreId;
}

int OrvSdpOlympicEpg::genreId() const
{
    return d->genreId;
}

void OrvSdpOlympicEpg::loadIfEnabled(OrvDataStorageQueuedLoader *loader)
{
    if (d->genreId < 0 || !d->client || !loader)
        return;
    const OrvSDPAccount &account = d->client->account();
    const QString request = OrvSDPAPI::Epg::listEpgByGenre(account.productOfferId, d->genreId, account.locationId);
    loader->add(&d->storage, d->client->getUrl(request), QStringLiteral("epg"), OrvDataStorageLoader::ClearBeforeLoad);
    loader->addToQueue(OrvCallback(this, "onEpgLoaded"));
}

QList<OrvSdpChannel *> OrvSdpOlympicEpg::channels() const
{
    QList<OrvSdpChannel *> list;
    for (const auto &view : d->views)
        list << view.get();
    return list;
}

QList<OrvDataStorageItem> OrvSdpOlympicEpg::epg(int channelId) const
{
    for (const auto &view : d->views) {
        if (view->id() == channelId)
            return view->epg();
    }
    return {};
}

void OrvSdpOlympicEpg::onEpgLoaded()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "OLYMPIC_EPG:"
                                              << "Loaded" << d->storage.count() << "programs";
    d->views.clear();
    const QList<OrvDataStorageItem> channels =
        d->channels ? d->channels->channels(QLatin1String(OrvSDPBTVModule::AllCategoryID), false, false)
                    : QList<OrvDataStorageItem>();
    for (const OrvDataStorageItem &channel : channels) {
        const QList<OrvDataStorageItem> programs =
            d->storage.selectData(QStringLiteral("c_id = %1 ORDER BY sdate ASC"), channel.value("bcid"));
        if (programs.isEmpty())
            continue;
        auto view = std::make_unique<OrvSdpChannel>(channel);
        view->setEpg(programs);
        d->views.push_back(std::move(view));
    }
    d->storage.clear();
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << "OLYMPIC_EPG:"
                                              << "Programs grouped to" << int(d->views.size()) << "channels";
    Q_EMIT changed();
}

#include "moc_orvsdpolympicepg.cpp"
