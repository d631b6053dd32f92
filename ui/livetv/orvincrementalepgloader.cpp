#include "livetv/orvincrementalepgloader.h"

#include "livetv/orvsdpepg.h"
#include "livetv/sdptvprogramoffsetcorrector.h"
#include "core/orvapplication.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "network/orvnetworkredaction.h"
#include "platform/client/orvsdp.h"

#include <QtCore/QDateTime>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>

namespace {

// Half a day beyond the edge programme lands in the neighbouring day for
// a full day's guide, and in the same day when the guide ends early.
const qint64 ReferenceShift = 43200;

} // namespace

class OrvIncrementalEpgLoaderPrivate
{
public:
    OrvSDP *client = nullptr;
    OrvDataStorage storage;
    OrvDataStorageLoader loader;
    OrvId pendingChannel;
    bool future = true;
    unsigned int threshold = 0;
    bool busy = false;
    QSet<OrvId> futureExhausted;
    QSet<OrvId> pastExhausted;
    OrvSdpEpg *epg = nullptr;

    QDate dateForEpgIncrement(OrvId channelId, int offset, bool past, OrvSdpEpg *store)
    {
        const QList<OrvDataStorageItem> programs =
            store ? store->epgForChannel(int(channelId.toInt())) : QList<OrvDataStorageItem>();
        if (programs.isEmpty())
            return orv_currentDate();
        const OrvDataStorageItem &edge = past ? programs.first() : programs.last();
        threshold = edge.valueAsUInt("sdate", 0);
        qint64 moment = past ? qint64(threshold) - ReferenceShift : qint64(edge.valueAsUInt("fdate", 0)) + ReferenceShift;
        if (client && client->isOtt())
            moment -= offset;
        return QDateTime::fromSecsSinceEpoch(moment).date();
    }

    QSet<OrvId> &noMoreEpgChannels(bool towardsFuture) { return towardsFuture ? futureExhausted : pastExhausted; }
};

OrvIncrementalEpgLoader::OrvIncrementalEpgLoader(OrvSDP *client, QObject *parent)
    : QObject(parent)
    , d(new OrvIncrementalEpgLoaderPrivate)
{
    d->client = client;
    d->loader.setStorage(&d->storage);
    d->loader.setIdleTimeouts(5);
    d->loader.setRootElement(QStringLiteral("epg"));
    connect(&d->loader, &OrvDataStorageLoader::dataLoaded, this, &OrvIncrementalEpgLoader::onLoaded);
}

OrvIncrementalEpgLoader::~OrvIncrementalEpgLoader()
{
    d->loader.abort();
    if (d->busy && orvApp)
        orvApp->leaveBackgroundHourGlassState();
}

void OrvIncrementalEpgLoader::setSchema(OrvDataSchema *schema)
{
    d->storage.setSchema(schema);
}

void OrvIncrementalEpgLoader::createIndexes()
{
    d->storage.createSortingIndexForKey("sdate");
}

bool OrvIncrementalEpgLoader::loadMoreEpg(OrvId channelId, int offset, bool past, OrvSdpEpg *epg)
{
    if (d->busy) {
        OrvLogMessage(OrvLog::Debug) << "bool OrvIncrementalEpgLoader::loadMoreEpg(OrvId, int, bool, OrvSdpEpg*)"
                                     << "still processing previous request for channel id: " << d->pendingChannel.toString();
        return false;
    }
    if (!d->client || !epg)
        return false;
    const QDate day = d->dateForEpgIncrement(channelId, offset, past, epg);
    const QString request = epg->epgLoadCommandString(QString::number(channelId.toInt()), day);
    if (d->client->isOtt() && offset != 0)
        d->loader.setDataSink(QSharedPointer<IDataStorageItemSink>(new Sdp::Tv::ProgramOffsetCorrector(offset, &d->storage)));
    else
        d->loader.setDataSink(QSharedPointer<IDataStorageItemSink>());
    d->pendingChannel = channelId;
    d->future = !past;
    d->epg = epg;
    d->busy = true;
    d->loader.loadFromReply(d->client->execService(request));
    if (orvApp)
        orvApp->enterBackgroundHourGlassState();
    return true;
}

bool OrvIncrementalEpgLoader::loadMoreEpg(OrvId channelId, bool past, OrvSdpEpg *epg)
{
    return loadMoreEpg(channelId, 0, past, epg);
}

bool OrvIncrementalEpgLoader::hasMoreEpg(OrvId channelId) const
{
    return !d->futureExhausted.contains(channelId);
}

bool OrvIncrementalEpgLoader::hasMoreEpgInPast(OrvId channelId) const
{
    return !d->pastExhausted.contains(channelId);
}

void OrvIncrementalEpgLoader::resetLoadedChannels()
{
    d->futureExhausted.clear();
    d->pastExhausted.clear();
}

void OrvIncrementalEpgLoader::onLoaded()
{
    if (!d->busy)
        return;
    const bool failed = d->loader.errorOccured();
    if (failed) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << OrvNetworkRedaction::redactText(d->loader.errorString())
            << " URL: " << QStringLiteral("\"%1\"").arg(OrvNetworkRedaction::redactedText(d->loader.url()));
    }
    const int answered = d->storage.count();
    bool notify = answered > 0;
    if (!notify && !failed) {
        QSet<OrvId> &exhausted = d->noMoreEpgChannels(d->future);
        if (!exhausted.contains(d->pendingChannel)) {
            exhausted.insert(d->pendingChannel);
            notify = true;
        }
    }
    QList<OrvDataStorageItem> newPrograms;
    if (d->epg) {
        d->epg->addALtoProgramNames(&d->storage);
        d->epg->insertPrograms(d->storage.selectData(QStringLiteral("ORDER BY sdate ASC"), QList<QVariant>()));
        // With no known programme the whole channel is new towards the future.
        newPrograms = d->future ? d->epg->programsStartingAfter(d->threshold, d->pendingChannel)
                                : (d->threshold ? d->epg->programsStartingBefore(d->threshold, d->pendingChannel)
                                                : QList<OrvDataStorageItem>());
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Core)
        << "INC_EPG_LOADER: Loaded" << answered << "programs." << newPrograms.size() << "of them are new"
        << (d->future ? "after" : "before") << QDateTime::fromSecsSinceEpoch(d->threshold).toString(Qt::TextDate);
    d->epg = nullptr;
    d->storage.clear();
    d->threshold = 0;
    d->loader.setDataSink(QSharedPointer<IDataStorageItemSink>());
    const OrvId channel = d->pendingChannel;
    const bool direction = d->future;
    if (notify)
        Q_EMIT loaded(channel, direction, newPrograms);
    if (orvApp)
        orvApp->leaveBackgroundHourGlassState();
    d->pendingChannel = OrvId();
    d->busy = false;
}

#include "moc_orvincrementalepgloader.cpp"
