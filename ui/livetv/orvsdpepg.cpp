#include "livetv/orvsdpepg.h"

#include "livetv/orvsdpchannel.h"
#include "livetv/sdptvprogramoffsetcorrector.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "infrastructure/loaders/orvabstractdatastoragereader.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/loaders/orvdatastoragequeueinfo.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvindex.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

#include <algorithm>
#include <utility>

namespace {

unsigned int startOf(const OrvDataStorageItem &item)
{
    return item.valueAsUInt("sdate", 0);
}

// First programme starting after the time; the list ascends by start.
QList<OrvDataStorageItem>::const_iterator firstStartingAfter(const QList<OrvDataStorageItem> &list, unsigned int time)
{
    return std::upper_bound(list.cbegin(), list.cend(), time,
                            [](unsigned int value, const OrvDataStorageItem &item) { return value < startOf(item); });
}

const int DefaultMaxPrograms = 200000;

int configuredMaxPrograms()
{
    const OrvConfig *config = OrvConfig::instance();
    const QVariant value = config ? config->value(QStringLiteral("Storage"), QStringLiteral("maxGuideRecordCount")) : QVariant();
    if (!value.isValid())
        return DefaultMaxPrograms;
    bool ok = false;
    const int programs = value.toString().trimmed().toInt(&ok);
    if (ok && programs > 0)
        return programs;
    OrvLogMessage(OrvLog::Warning, OrvLog::Tv)
        << "wrong maxGuideRecordCount value" << value.toString() << "; keeping" << DefaultMaxPrograms;
    return DefaultMaxPrograms;
}

// One channel's guide of one day, as it was queued.
struct ChannelDay
{
    OrvDataStorageItem channel;
    QDate day;
};

} // namespace

class OrvSdpEpgPrivate
{
public:
    void queue(const ChannelDay &entry);
    void loadFinished(bool ok);
    void reportRefused();

    OrvSdpEpg *q = nullptr;
    OrvSdpEpg::APIVersion apiVersion = OrvSdpEpg::APIVersion1;
    OrvSDP *client = nullptr;
    OrvDataStorage storage;
    OrvDataStorageQueuedLoader loader;
    QStringList fields;
    int outdatedAge = 2;
    bool useShortDescription = false;
    int shortDescriptionLength = 80;
    bool useAdditionalFields = false;
    bool initialLoadPending = true;
    int maxPrograms = DefaultMaxPrograms;
    // The loads in the loader's queue, in its order, and the ones the cap
    // refused, to be asked again.
    QList<ChannelDay> queued;
    QList<ChannelDay> refused;
    int refusedThisRun = 0;
};

void OrvSdpEpgPrivate::queue(const ChannelDay &entry)
{
    const OrvSdpChannel channel(entry.channel);
    OrvDataStorageQueueInfo info;
    info.storage = &storage;
    info.url = client->getUrl(q->epgLoadCommandString(QString::number(channel.id()), entry.day));
    info.rootElement = QStringLiteral("epg");
    info.loadType = OrvDataStorageLoader::AppendToStorage;
    if (client->isOtt() && channel.epgOffset() != 0)
        info.dataSink.reset(new Sdp::Tv::ProgramOffsetCorrector(channel.epgOffset(), &storage));
    queued.append(entry);
    loader.add(info);
}

void OrvSdpEpgPrivate::loadFinished(bool ok)
{
    if (queued.isEmpty())
        return;
    const ChannelDay entry = queued.takeFirst();
    if (ok || !loader.loader()->reader()->storageCapReached())
        return;
    refused.append(entry);
    ++refusedThisRun;
}

// One line for all the channel-days a load run could not take.
void OrvSdpEpgPrivate::reportRefused()
{
    if (refusedThisRun == 0)
        return;
    QStringList days;
    for (const QDate &day : q->daysNotLoaded())
        days << day.toString(Qt::ISODate);
    OrvLogMessage(OrvLog::Warning, OrvLog::Tv)
        << "Programme guide full at" << maxPrograms << "programmes:" << refusedThisRun << "channel-days not loaded, days"
        << days.join(QLatin1Char(',')) << "are asked again with the next guide load ([Storage] maxGuideRecordCount sets the cap)";
    refusedThisRun = 0;
}

OrvSdpEpg::OrvSdpEpg(OrvSDP *client, QObject *parent) : QObject(parent), d(new OrvSdpEpgPrivate)
{
    d->q = this;
    d->client = client;
    connect(&d->loader, &OrvDataStorageQueuedLoader::storageQueueFinished, this, &OrvSdpEpg::onLoaded);
    connect(&d->loader, &OrvDataStorageQueuedLoader::finished, this, &OrvSdpEpg::onLoaderFinished);
    connect(&d->loader, &OrvDataStorageQueuedLoader::progressChanged, this, &OrvSdpEpg::loadingProgressChanged);
    connect(&d->storage, &OrvDataStorage::removeFinished, this, &OrvSdpEpg::outdatedProgramsRemoved);
    connect(&d->loader, &OrvDataStorageQueuedLoader::loadFinished, this,
            [this](OrvDataStorage *, bool ok) { d->loadFinished(ok); });
    setMaxProgramCount(configuredMaxPrograms());
}

OrvSdpEpg::~OrvSdpEpg()
{
    // Pending loads must not reach the storage while it goes.
    d->loader.clear();
}

QStringList OrvSdpEpg::programFields(bool additional)
{
    QStringList fields{QStringLiteral("id : uint"), QStringLiteral("s_id : uint"),   QStringLiteral("c_id [bcid] : uint"),
                       QStringLiteral("name"),      QStringLiteral("genre : uint"),  QStringLiteral("clogo"),
                       QStringLiteral("bundle"),    QStringLiteral("sdate : uint"),  QStringLiteral("fdate : uint"),
                       QStringLiteral("al : uint"), QStringLiteral("ppvExternalId"), QStringLiteral("tstvAllowed"),
                       QStringLiteral("plAllowed"), QStringLiteral("category"),      QStringLiteral("seasonNumber : uint"),
                       QStringLiteral("eName")};
    if (additional) {
        fields << QStringLiteral("country") << QStringLiteral("year") << QStringLiteral("seriesNumber")
               << QStringLiteral("seasonSeriesNumber : uint") << QStringLiteral("genreList/id : uint") << QStringLiteral("live")
               << QStringLiteral("repeat") << QStringLiteral("oName") << QStringLiteral("actors") << QStringLiteral("director")
               << QStringLiteral("screenplay") << QStringLiteral("operator") << QStringLiteral("composer")
               << QStringLiteral("producer") << QStringLiteral("imdbR : float") << QStringLiteral("kinopR : float")
               << QStringLiteral("leading");
    }
    return fields;
}

void OrvSdpEpg::createSchema()
{
    d->fields = programFields(d->useAdditionalFields);
    if (d->useShortDescription)
        d->fields << QStringLiteral("desc");
    d->storage.setSchema(new OrvWhiteListDataSchema(d->fields));
    d->storage.setPrimaryKey("s_id");
}

QStringList OrvSdpEpg::programFields() const
{
    return d->fields;
}

OrvDataSchema *OrvSdpEpg::schema() const
{
    return d->storage.schema();
}

OrvDataStorage *OrvSdpEpg::storage() const
{
    return &d->storage;
}

int OrvSdpEpg::totalProgramsCount() const
{
    return d->storage.count();
}

void OrvSdpEpg::createBaseIndexes()
{
    d->storage.createSortingIndexForKey("sdate");
}

void OrvSdpEpg::createIndexes()
{
    createBaseIndexes();
    d->storage.createIndexForKey("id");
    d->storage.createIndexForKey("c_id");
}

int OrvSdpEpg::outdatedProgramsAge() const
{
    return d->outdatedAge;
}

void OrvSdpEpg::setOutdatedProgramsAge(int hours)
{
    d->outdatedAge = hours;
}

bool OrvSdpEpg::useShortDescription() const
{
    return d->useShortDescription;
}

void OrvSdpEpg::setUseShortDescription(bool use)
{
    d->useShortDescription = use;
}

int OrvSdpEpg::shortDescriptionLenght() const
{
    return d->shortDescriptionLength;
}

void OrvSdpEpg::setShortDescriptionLenght(int length)
{
    d->shortDescriptionLength = length;
}

bool OrvSdpEpg::isUsedAdditionalField() const
{
    return d->useAdditionalFields;
}

void OrvSdpEpg::setUseAdditionalField(bool use)
{
    d->useAdditionalFields = use;
}

void OrvSdpEpg::setAPIVersion(APIVersion version)
{
    d->apiVersion = version;
    OrvLogMessage(OrvLog::Debug) << "void OrvSdpEpg::setAPIVersion(OrvSdpEpg::APIVersion)"
                                 << "API vesion changed to: " << int(version);
}

QString OrvSdpEpg::epgLoadCommandString(const QString &channelId, const QDate &day) const
{
    const QString location = d->client->account().locationId;
    if (d->apiVersion == APIVersion2)
        return OrvSDPAPI::Epg::listEpgForChannelWithStartTime(channelId, day.startOfDay(), location);
    return OrvSDPAPI::Epg::listEpgForChannel(channelId, day, location);
}

int OrvSdpEpg::maxProgramCount() const
{
    return d->maxPrograms;
}

void OrvSdpEpg::setMaxProgramCount(int programs)
{
    d->maxPrograms = qMax(0, programs);
    d->loader.loader()->reader()->setStorageRecordCap(d->maxPrograms);
}

QList<QDate> OrvSdpEpg::daysNotLoaded() const
{
    QList<QDate> days;
    for (const ChannelDay &entry : std::as_const(d->refused)) {
        if (!days.contains(entry.day))
            days << entry.day;
    }
    std::sort(days.begin(), days.end());
    return days;
}

void OrvSdpEpg::loadEpgForChannels(const QList<OrvDataStorageItem> &channels, const QDate &day)
{
    // What the cap refused before goes first, unless asked for again here
    // or gone by.
    QSet<int> asked;
    for (const OrvDataStorageItem &record : channels)
        asked.insert(int(OrvSdpChannel(record).id()));
    const QDate today = orv_currentDate();
    const QList<ChannelDay> again = std::exchange(d->refused, {});
    for (const ChannelDay &entry : again) {
        if (entry.day >= today && !(entry.day == day && asked.contains(int(OrvSdpChannel(entry.channel).id()))))
            d->queue(entry);
    }
    for (const OrvDataStorageItem &record : channels)
        d->queue(ChannelDay{record, day});
}

bool OrvSdpEpg::loadEpgByGenre(OrvDataStorageQueuedLoader *loader, int genre)
{
    if (genre < 0 || !loader)
        return false;
    const OrvSDPAccount &account = d->client->account();
    const QString request = OrvSDPAPI::Epg::listEpgByGenre(account.productOfferId, genre, account.locationId);
    loader->add(&d->storage, d->client->getUrl(request), QStringLiteral("epg"), OrvDataStorageLoader::ClearBeforeLoad);
    return true;
}

void OrvSdpEpg::insertPrograms(const QList<OrvDataStorageItem> &programs)
{
    d->storage.insert(programs);
}

void OrvSdpEpg::addALtoProgramNames(OrvDataStorage *storage)
{
    OrvSdpProfileSource *profiles = d->client ? d->client->profiles() : nullptr;
    if (!storage || !profiles)
        return;
    QList<QPair<int, QString>> changes;
    QHash<unsigned int, QString> names;
    for (auto it = storage->constBegin(); it != storage->constEnd(); ++it) {
        const unsigned int level = it.value().valueAsUInt("al", 0);
        auto name = names.constFind(level);
        if (name == names.constEnd())
            name = names.insert(level, profiles->accessLevelName(OrvId(qint64(level))));
        if (name.value().isEmpty())
            continue;
        const QString title = it.value().valueAsString("name").simplified();
        if (title.endsWith(QLatin1String("+]")))
            continue;
        changes.append({it.key(), QStringLiteral("%1 [%2]").arg(title, name.value())});
    }
    for (const auto &change : std::as_const(changes))
        storage->update(change.first, "name", change.second);
}

void OrvSdpEpg::removeOutdatedPrograms()
{
    const QDateTime now = orv_currentDateTime();
    const unsigned int nowSecs = unsigned(now.toSecsSinceEpoch());
    const unsigned int limit = nowSecs - unsigned(d->outdatedAge) * 3600u;
    OrvLogMessage(OrvLog::Info, OrvLog::Tv) << "Deletion of outdated programs older than" << d->outdatedAge << "hours,"
                                            << "started before"
                                            << QStringLiteral("\"%1\"").arg(QDateTime::fromSecsSinceEpoch(limit).toString());
    // The programme on air keeps its place even when it started long ago.
    d->storage.removeAsync(QStringLiteral("sdate < %1 AND fdate < %2"), QList<QVariant>{QVariant(limit), QVariant(nowSecs)});
}

QList<OrvDataStorageItem> OrvSdpEpg::epgForChannel(int channelId) const
{
    return d->storage.selectData(QStringLiteral("c_id=%1 ORDER BY sdate ASC"), QVariant(channelId));
}

QList<OrvDataStorageItem> OrvSdpEpg::epgForChannels(const QList<OrvDataStorageItem> &channels) const
{
    return d->storage.selectData(QStringLiteral("c_id IN %1 ORDER BY sdate ASC"),
                                 QList<QVariant>{QVariant(selectFields(channels, "bcid"))});
}

QList<OrvDataStorageItem> OrvSdpEpg::pastEpgForChannels(const QList<OrvDataStorageItem> &channels) const
{
    const unsigned int now = unsigned(orv_currentDateTime().toSecsSinceEpoch());
    return d->storage.selectData(QStringLiteral("c_id IN %1 AND fdate < %2 ORDER BY sdate ASC"),
                                 QList<QVariant>{QVariant(selectFields(channels, "bcid")), QVariant(now)});
}

QList<OrvDataStorageItem> OrvSdpEpg::programsStartingBefore(unsigned int time, OrvId channelId) const
{
    return d->storage.selectData(QStringLiteral("c_id=%1 AND sdate < %2 ORDER BY sdate ASC"),
                                 QList<QVariant>{QVariant(channelId.toString()), QVariant(time)});
}

QList<OrvDataStorageItem> OrvSdpEpg::programsStartingAfter(unsigned int time, OrvId channelId) const
{
    return d->storage.selectData(QStringLiteral("c_id=%1 AND sdate > %2 ORDER BY sdate ASC"),
                                 QList<QVariant>{QVariant(channelId.toString()), QVariant(time)});
}

OrvDataStorageItem OrvSdpEpg::programForId(const OrvId &id) const
{
    // One probe of the "id" index, without a query to parse: the guide asks
    // this for every programme it shows.
    const QVariant key(int(id.value()));
    if (const Orv::Index *index = d->storage.index("id")) {
        int first = 0;
        int last = -1;
        index->findNodeIndexRange(key, &first, &last);
        return first <= last ? d->storage.data(index->idAt(first)) : OrvDataStorageItem();
    }
    return d->storage.findFirst(QStringLiteral("id = %1"), key);
}

OrvDataStorageItem OrvSdpEpg::programForSId(const OrvId &id) const
{
    return d->storage.findFirst(QStringLiteral("s_id = %1"), QVariant(id.toString()));
}

OrvDataStorageItem OrvSdpEpg::nextProgram(const OrvDataStorageItem &program) const
{
    // Through the indexes: of the channel's programmes, the one nearest after
    // this start in the start-time order, without building the channel's
    // sorted list (the guide asks this for every programme it shows).
    const Orv::Index *byChannel = d->storage.index("c_id");
    const Orv::Index *byStart = d->storage.index("sdate");
    if (byChannel && byStart && byStart->hasSortingSupport()) {
        const int after = byStart->findLastNodeIndex(QVariant(startOf(program))) + 1;
        int first = 0;
        int last = -1;
        byChannel->findNodeIndexRange(QVariant(program.valueAsInt("c_id", 0)), &first, &last);
        int nearest = -1;
        for (int node = first; node <= last; ++node) {
            const int id = byChannel->idAt(node);
            const int position = byStart->positionOf(id);
            if (position >= after && (nearest < 0 || position < nearest) && byStart->idAt(position) == id)
                nearest = position;
        }
        return nearest < 0 ? OrvDataStorageItem() : d->storage.data(byStart->idAt(nearest));
    }
    const QList<OrvDataStorageItem> list = epgForChannel(program.valueAsInt("c_id", 0));
    if (list.isEmpty())
        return OrvDataStorageItem();
    const auto it = firstStartingAfter(list, startOf(program));
    return it == list.cend() ? OrvDataStorageItem() : *it;
}

OrvDataStorageItem OrvSdpEpg::nextProgram(const OrvId &id) const
{
    return nextProgram(programForId(id));
}

OrvDataStorageItem OrvSdpEpg::nearestProgramStartingBefore(unsigned int time, int channelId) const
{
    const QList<OrvDataStorageItem> list = epgForChannel(channelId);
    if (list.isEmpty())
        return OrvDataStorageItem();
    const auto it = firstStartingAfter(list, time);
    if (it == list.cbegin())
        return OrvDataStorageItem();
    return *(it - 1);
}

void OrvSdpEpg::onLoaderFinished()
{
    d->reportRefused();
    if (d->initialLoadPending) {
        d->initialLoadPending = false;
        Q_EMIT initiallyLoaded();
    } else {
        Q_EMIT dailyLoaded();
    }
}

void OrvSdpEpg::onLoaded(OrvDataStorage *)
{
    addALtoProgramNames(&d->storage);
    if (d->useShortDescription) {
        for (auto it = d->storage.begin(); it != d->storage.end(); ++it)
            it.value().trimString("desc", d->shortDescriptionLength);
    }
    Q_EMIT loaded();
}

QList<int> indexesOfDateBounds(const QList<OrvDataStorageItem> &programs)
{
    QList<int> result;
    if (programs.isEmpty())
        return result;
    const QDateTime first = QDateTime::fromSecsSinceEpoch(startOf(programs.first()));
    qint64 bound = first.date().startOfDay().toSecsSinceEpoch();
    auto lowerBound = [&programs](QList<OrvDataStorageItem>::const_iterator from, qint64 time) {
        return std::lower_bound(from, programs.cend(), time,
                                [](const OrvDataStorageItem &item, qint64 value) { return qint64(startOf(item)) < value; });
    };
    auto it = lowerBound(programs.cbegin(), bound);
    while (it != programs.cend()) {
        result.append(int(it - programs.cbegin()));
        bound += 86400;
        it = lowerBound(it, bound);
    }
    return result;
}

#include "moc_orvsdpepg.cpp"
