#include "vod/sdpserialstorage.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "vod/orvstagedload.h"
#include "vod/sdpseasonstorage.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace Sdp {

namespace {

const char kSerialRoot[] = "series";
const int kWholeSerialList = 2147483647;

const char *const kSerialFields[] = {"vodMask : int",
                                     "id : int",
                                     "name",
                                     "year : int",
                                     "actors",
                                     "director",
                                     "ageLevel : int",
                                     "newDays : uint",
                                     "country",
                                     "logo",
                                     "logo2",
                                     "al : uint",
                                     "ir : bool",
                                     "imdbR : float",
                                     "kinopR : float",
                                     "isPurchaseAllOnly : bool",
                                     "sDate : uint",
                                     "eDate : uint",
                                     "rating : float",
                                     "packages/id : intvector",
                                     "genres/id : intvector",
                                     "bundles/id : intvector",
                                     "hideSer : bool",
                                     "newestEpisodeSdate : uint"};

} // namespace

int Serial::id() const
{
    return m_record.valueAsInt("id", 0);
}

QString Serial::name() const
{
    return m_record.valueAsString("name");
}

QVector<int> Serial::genreIds() const
{
    return m_record.valueAsIntVector("genres");
}

int Serial::firstGenreId() const
{
    const QList<int> genres = genreIds();
    return genres.isEmpty() ? -1 : genres.first();
}

QVector<int> Serial::seasonIds() const
{
    return m_record.valueAsIntVector("bundles");
}

bool Serial::hiddenFromMain(const OrvDataStorageItem &record)
{
    return record.value("hideSer").toBool();
}

bool Serial::canPurchaseOnlyWhole() const
{
    return m_record.valueAsBool("isPurchaseAllOnly", false);
}

unsigned int Serial::newestEpisodeStartDate() const
{
    return m_record.valueAsUInt("newestEpisodeSdate", 0);
}

float Serial::kinopoiskRating() const
{
    return m_record.valueAsFloat("kinopR", 0.0f);
}

QStringList Serial::namesOfSerials(const QList<OrvDataStorageItem> &serials)
{
    QStringList names;
    for (const OrvDataStorageItem &serial : serials)
        names << serial.valueAsString("name");
    return names;
}

QList<int> Serial::idsOfSerials(const QList<Serial> &serials)
{
    QList<int> ids;
    for (const Serial &serial : serials)
        ids << serial.id();
    return ids;
}

class SerialStoragePrivate
{
public:
    OrvSDP *sdp = nullptr;
    OrvDataStorage storage;
    QMap<int, unsigned int> newsTimes;
    Orv::StagedLoad staged;

    QString locationId() const { return sdp ? sdp->account().locationId : QString(); }
    QString url(const QString &request) const { return sdp ? sdp->getUrl(request) : request; }

    bool queueForPackages(OrvDataStorage *target, const QVector<QString> &packageIds, OrvDataStorageQueuedLoader *loader) const
    {
        if (packageIds.isEmpty() || !loader)
            return false;
        const QString location = locationId();
        for (const QString &packageId : packageIds)
            loader->add(target, url(OrvSDPAPI::VodPackage::listSerials(packageId, location, 0, kWholeSerialList)),
                        QLatin1String(kSerialRoot), OrvDataStorageLoader::AppendToStorage);
        return true;
    }
};

SerialStorage::SerialStorage(OrvSDP *sdp) : d(new SerialStoragePrivate)
{
    d->sdp = sdp;
}

SerialStorage::~SerialStorage() = default;

void SerialStorage::createSchema()
{
    QStringList fields;
    for (const char *field : kSerialFields)
        fields << QLatin1String(field);
    d->storage.setSchema(new OrvWhiteListDataSchema(fields));
    d->storage.setPrimaryKey("id");
}

void SerialStorage::createIndexes()
{
    d->storage.createSortingIndexForKey("name");
}

OrvDataStorage *SerialStorage::dataStorage() const
{
    return &d->storage;
}

int SerialStorage::size() const
{
    return d->storage.count();
}

bool SerialStorage::isSerialExist(int id) const
{
    return d->storage.contains(id);
}

Serial SerialStorage::serialById(int id) const
{
    if (!d->storage.contains(id))
        return Serial();
    return Serial(d->storage.data(id));
}

QList<OrvDataStorageItem> SerialStorage::serialsByIds(const QList<int> &ids) const
{
    QList<OrvDataStorageItem> serials;
    for (int id : ids) {
        if (d->storage.contains(id))
            serials << d->storage.data(id);
    }
    return serials;
}

void SerialStorage::addSerial(const OrvDataStorageItem &serial)
{
    d->storage.insert(serial);
}

QList<OrvDataStorageItem> SerialStorage::allVisibleSerials() const
{
    QList<OrvDataStorageItem> serials = d->storage.selectData(QStringLiteral("ORDER BY name, id"), QList<QVariant>());
    Orv::eraseIf(serials, &Serial::hiddenFromMain);
    return serials;
}

QList<OrvDataStorageItem> SerialStorage::serialsHiddenFromMain() const
{
    QList<OrvDataStorageItem> hidden;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        if (Serial::hiddenFromMain(*it))
            hidden << *it;
    }
    return hidden;
}

QSet<int> SerialStorage::seasonsHiddenFromMain() const
{
    QSet<int> seasons;
    for (const OrvDataStorageItem &serial : serialsHiddenFromMain()) {
        for (int season : serial.valueAsIntVector("bundles"))
            seasons.insert(season);
    }
    return seasons;
}

QList<OrvDataStorageItem> SerialStorage::serialsForSeasons(const QList<OrvDataStorageItem> &seasons) const
{
    QSet<int> serialIds;
    for (const OrvDataStorageItem &season : seasons) {
        const int serial = Season(season).serialId();
        if (serial != -1)
            serialIds.insert(serial);
    }
    return serialsByIds(QList<int>(serialIds.begin(), serialIds.end()));
}

QMultiHash<int, int> SerialStorage::serialIdsForGenres() const
{
    QMultiHash<int, int> pairs;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const Serial serial(*it);
        if (serial.isHiddenFromMain())
            continue;
        for (int genre : serial.genreIds())
            pairs.insert(genre, serial.id());
    }
    return pairs;
}

QList<OrvDataStorageItem> SerialStorage::serialsByRegExp(const QSharedPointer<Orv::RegExpFilter> &filter) const
{
    QList<OrvDataStorageItem> result;
    if (!filter || filter->expression.pattern().isEmpty())
        return result;
    const QList<QByteArray> &names = filter->fieldNames();
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString value = it->valueAsString(names.at(i).constData());
            if (!filter->mayMatch(value))
                continue;
            if (filter->expression
                    .match(value, 0, QRegularExpression::NormalMatch,
                           QRegularExpression::DontCheckSubjectStringMatchOption)
                    .hasMatch()) {
                result << *it;
                ++filter->hits[filter->fields.at(i)];
                break;
            }
        }
    }
    // In the same order whatever order the storage's hash walks them.
    std::sort(result.begin(), result.end(),
              [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) { return Serial(a).id() < Serial(b).id(); });
    return result;
}

void SerialStorage::removeEmptySerials(const SeasonStorage *seasons)
{
    if (!seasons)
        return;
    QList<int> marked;
    for (auto it = d->storage.constBegin(); it != d->storage.constEnd(); ++it) {
        const int id = Serial(*it).id();
        if (seasons->seasonsForSerial(id).isEmpty())
            marked << id;
    }
    d->storage.remove(marked);
}

void SerialStorage::setNewsTimeForSerials(const QMap<int, unsigned int> &newsTimes)
{
    d->newsTimes = newsTimes;
}

unsigned int SerialStorage::serialHasNewsUntil(int serialId) const
{
    return d->newsTimes.value(serialId, 0);
}

bool SerialStorage::loadSerialsForPackages(const QVector<QString> &packageIds, OrvDataStorageQueuedLoader *loader)
{
    return d->queueForPackages(&d->storage, packageIds, loader);
}

bool SerialStorage::loadSerialsByIds(const QVector<int> &serialIds, OrvDataStorageQueuedLoader *loader)
{
    if (serialIds.isEmpty() || !loader)
        return false;
    loader->add(&d->storage, d->url(OrvSDPAPI::VodPackage::listSerialById(serialIds, d->locationId(), 0, kWholeSerialList)),
                QLatin1String(kSerialRoot), OrvDataStorageLoader::AppendToStorage);
    return true;
}

bool SerialStorage::reload(const QVector<int> &packageIds, OrvDataStorageQueuedLoader *loader)
{
    QVector<QString> texts;
    texts.reserve(packageIds.size());
    for (int id : packageIds)
        texts << QString::number(id);
    SerialStoragePrivate *p = d.get();
    return d->staged.start(
        &d->storage, loader, [p, texts, loader](OrvDataStorage *staging) { return p->queueForPackages(staging, texts, loader); },
        [p](bool ok) {
            if (ok)
                p->newsTimes.clear();
            else
                OrvLogMessage(OrvLog::Warning, OrvLog::Vod) << "SERIAL_STORAGE:"
                                                            << "reload failed, the serials loaded before stay";
        });
}

namespace Vod {

bool SerialSorting::nameLess(const Serial &a, const Serial &b)
{
    return a.name() < b.name();
}

bool SerialSorting::ratingGreater(const Serial &a, const Serial &b)
{
    return a.kinopoiskRating() > b.kinopoiskRating();
}

bool SerialSorting::startDateGreater(const Serial &a, const Serial &b)
{
    return a.newestEpisodeStartDate() > b.newestEpisodeStartDate();
}

void SerialSorting::sortSerials(QList<Serial> *serials, int sortOrder)
{
    if (!serials)
        return;
    switch (sortOrder) {
    case 1:
        std::stable_sort(serials->begin(), serials->end(), nameLess);
        break;
    case 3:
        std::stable_sort(serials->begin(), serials->end(), ratingGreater);
        break;
    case 4:
        std::stable_sort(serials->begin(), serials->end(), startDateGreater);
        break;
    default:
        break;
    }
}

} // namespace Vod
} // namespace Sdp
