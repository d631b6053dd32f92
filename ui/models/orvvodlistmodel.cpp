#include "models/orvvodlistmodel.h"

#include "models/orvsocialmodelsource.h"
#include "models/orvvodmodelsource.h"

#include "core/orvtime.h"
#include "infrastructure/helpers/orvapphelpers.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"

#include <algorithm>

namespace {
const unsigned int kMaxRentSeconds = 360001;

OrvSdpProfileSource *vodListProfileSource()
{
    OrvSDP *client = OrvSDP::instance();
    return client ? client->profiles() : nullptr;
}

Sdp::PurchaseRecords *purchaseRecords()
{
    Sdp::PurchaseModule *module = Sdp::PurchaseModule::instance();
    return module ? module->records() : nullptr;
}

int intId(const OrvDataStorageItem &item)
{
    return item.valueAsInt("id");
}

bool isNamed(const OrvDataStorageItem &item, const char *name)
{
    return item.name() == QLatin1String(name);
}

bool isSearch(int filterType)
{
    return filterType == 6 || filterType == 7 || filterType == 8;
}
} // namespace

OrvVodListModel::OrvVodListModel(QObject *parent) : OrvDataItemListModel(parent)
{
    setDataSource(OrvVodModelSource::instance());
}

OrvVodListModel::~OrvVodListModel() = default;

void OrvVodListModel::setDataSource(OrvVodModelSource *source)
{
    if (m_source == source && isConnectedToDataSource())
        return;
    // The base connects and disconnects through the virtuals below.
    setConnectedToDataSource(false);
    m_source = source;
    setConnectedToDataSource(source != nullptr);
}

OrvVodModelSource *OrvVodListModel::dataSource() const
{
    return m_source.data();
}

void OrvVodListModel::connectToDataSource()
{
    if (!m_source)
        return;
    connect(m_source, &OrvVodModelSource::dataUpdated, this, &OrvVodListModel::storageDataChanged);
    connect(m_source, &OrvVodModelSource::changeEvent, this, &OrvVodListModel::storageChangeEvent);
    connect(m_source, &OrvVodModelSource::deltaLoaded, this, &OrvVodListModel::requeryDataAndCorrectPersistentIndexes);
}

void OrvVodListModel::disconnectFromDataSource()
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
}

// Parameters

void OrvVodListModel::setCategory(const QString &category)
{
    if (m_filter.categoryId == category)
        return;
    m_filter.categoryId = category;
    autoReloadIfEnabled();
}

QString OrvVodListModel::categoryId() const
{
    return m_filter.categoryId;
}

void OrvVodListModel::setCategoryByExternalId(const QString &externalId)
{
    if (m_categoryExternalId == externalId)
        return;
    m_categoryExternalId = externalId;
    autoReloadIfEnabled();
}

void OrvVodListModel::setFilterType(int type)
{
    if (m_filterType == type)
        return;
    m_filterType = type;
    autoReloadIfEnabled();
}

int OrvVodListModel::filterType() const
{
    return m_filterType;
}

void OrvVodListModel::setPurchaseTypeFilter(int type)
{
    if (m_filter.purchaseType == type)
        return;
    m_filter.purchaseType = type;
    autoReloadIfEnabled();
}

void OrvVodListModel::setSortOrder(int order)
{
    if (m_filter.sortOrder == order)
        return;
    m_filter.sortOrder = order;
    autoReloadIfEnabled();
}

void OrvVodListModel::setParentContentId(const QString &id)
{
    if (m_parentContentId == id)
        return;
    m_parentContentId = id;
    autoReloadIfEnabled();
}

QString OrvVodListModel::parentContentId() const
{
    return m_parentContentId;
}

void OrvVodListModel::setNameSubstring(const QString &text)
{
    if (m_nameSubstring == text)
        return;
    m_nameSubstring = text;
    autoReloadIfEnabled();
}

QString OrvVodListModel::nameSubstring() const
{
    return m_nameSubstring;
}

void OrvVodListModel::setFilter(const Orv::MovieFilter &filter)
{
    m_filter = filter;
    autoReloadIfEnabled();
}

Orv::MovieFilter &OrvVodListModel::filter()
{
    return m_filter;
}

void OrvVodListModel::setImagePath(const QString &path)
{
    m_imagePath = path;
}

QString OrvVodListModel::imagePath() const
{
    return m_imagePath;
}

void OrvVodListModel::setLargeImagePath(const QString &path)
{
    m_largeImagePath = path;
}

QString OrvVodListModel::largeImagePath() const
{
    return m_largeImagePath;
}

void OrvVodListModel::setScreenshotPath(const QString &path)
{
    m_screenshotPath = path;
}

QString OrvVodListModel::screenshotPath() const
{
    return m_screenshotPath;
}

void OrvVodListModel::setManualReload(bool manual)
{
    m_manualReload = manual;
}

bool OrvVodListModel::manualReload() const
{
    return m_manualReload;
}

void OrvVodListModel::setMatchType(MatchType type)
{
    m_matchType = type;
}

OrvVodListModel::MatchType OrvVodListModel::matchType() const
{
    return m_matchType;
}

void OrvVodListModel::setContentIds(const QList<int> &ids)
{
    m_contentIds = ids;
}

QList<int> OrvVodListModel::contentIds() const
{
    return m_contentIds;
}

void OrvVodListModel::setContentItems(const QList<OrvDataStorageItem> &items)
{
    m_contentItems = items;
}

void OrvVodListModel::clearContentItems()
{
    m_contentItems.clear();
}

QString OrvVodListModel::imageUrlPrefix() const
{
    if (!m_imagePath.isEmpty() || !m_source)
        return m_imagePath;
    return m_source->defaultImagePath();
}

QString OrvVodListModel::largeImageUrlPrefix() const
{
    if (!m_largeImagePath.isEmpty() || !m_source)
        return m_largeImagePath;
    return m_source->defaultLargeImagePath();
}

// Selection

void OrvVodListModel::autoReloadIfEnabled()
{
    if (m_manualReload) {
        setNeedsRequery(true);
        return;
    }
    updateData();
}

void OrvVodListModel::reloadIfDirty()
{
    if (needsRequery() || fixedItemsChanged())
        updateData();
}

void OrvVodListModel::updateData()
{
    beginUpdateData();
    setItemsAndReset(movies());
    setNeedsRequery(false);
}

void OrvVodListModel::requeryDataAndCorrectPersistentIndexes()
{
    setItemsAndCorrectPersistentIndexes(movies(), 32, QByteArrayLiteral("id"));
}

QList<OrvDataStorageItem> OrvVodListModel::movies() const
{
    if (!m_contentItems.isEmpty() && m_contentIds.isEmpty())
        return m_contentItems;
    if (!m_source)
        return {};
    const OrvVodModelSource &source = *m_source;
    if (!m_contentIds.isEmpty()) {
        switch (m_filterType) {
        case 0: {
            QList<OrvDataStorageItem> found = source.moviesByIds(m_contentIds);
            source.specialSortIfNeeded(&found, m_filter.sortOrder);
            return found;
        }
        case 1: return source.serialsByIds(m_contentIds);
        case 2: return m_contentItems + source.serialsByIds(m_contentIds);
        default: break;
        }
    }
    const int parentId = m_parentContentId.toInt();
    switch (m_filterType) {
    case 0:
    case 1: {
        Orv::MovieFilter filter = m_filter;
        if (!m_categoryExternalId.isEmpty())
            filter.categoryId = QString::number(source.genreIdByExternalId(m_categoryExternalId));
        filter.accessLevelMode = 1;
        return source.movies(filter);
    }
    case 3:
        if (Orv::MovieFilter::filterByGroup)
            return source.seasonsOfSerial(m_parentContentId, m_filter.groupId);
        return source.seasonsOfSerial(parentId);
    case 4:
        if (Orv::MovieFilter::filterByGroup)
            return source.episodes(parentId, m_filter);
        return source.episodes(parentId);
    case 5: return source.episodesOfSerial(parentId, m_filter);
    case 6: return matchMoviesByRegexp();
    case 7: return matchMoviesAndSerialsByRegexp();
    case 8: {
        const QRegularExpression expression = regexpForMatching();
        if (expression.pattern().isEmpty())
            return {};
        return matchMoviesAndEpisodesByRegexp(expression);
    }
    default: return {};
    }
}

QRegularExpression OrvVodListModel::regexpForMatching() const
{
    if (m_nameSubstring.isEmpty())
        return QRegularExpression();
    // Typed text is literal: only the word start is an expression.
    const QString literal = QRegularExpression::escape(m_nameSubstring);
    QString pattern;
    if (m_matchType == MatchWordStart)
        pattern = QStringLiteral("\\b") + literal;
    else if (m_matchType == MatchAnywhere)
        pattern = literal;
    if (pattern.isEmpty())
        return QRegularExpression();
    return QRegularExpression(pattern,
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

QList<OrvDataStorageItem> OrvVodListModel::matchMoviesByRegexp() const
{
    if (!m_source || !m_filter.textFilter || m_filter.textFilter->expression.pattern().isEmpty())
        return {};
    Orv::MovieFilter filter = m_filter;
    filter.bundleSwitch = 0;
    OrvSdpProfileSource *profiles = vodListProfileSource();
    filter.accessLevelLimit = profiles ? profiles->maxAccessLevelOrderOfCurrentProfile() : -1;
    return m_source->rawMovies(filter);
}

QList<OrvDataStorageItem> OrvVodListModel::matchMoviesAndSerialsByRegexp() const
{
    if (!m_source || !m_filter.textFilter || m_filter.textFilter->expression.pattern().isEmpty())
        return {};
    QList<OrvDataStorageItem> found = matchMoviesByRegexp();
    std::stable_partition(found.begin(), found.end(),
                          [](const OrvDataStorageItem &movie) { return movie.valueAsInt("abonementMask") == 0; });
    QList<OrvDataStorageItem> serials = m_source->serialsByRegExp(m_filter.textFilter);
    std::stable_partition(serials.begin(), serials.end(),
                          [](const OrvDataStorageItem &serial) { return serial.valueAsBool("hideSer"); });
    return found + serials;
}

QList<OrvDataStorageItem> OrvVodListModel::matchMoviesAndEpisodesByRegexp(const QRegularExpression &expression) const
{
    if (!m_source)
        return {};
    Orv::MovieFilter filter = m_filter;
    filter.bundleSwitch = 0;
    OrvSdpProfileSource *profiles = vodListProfileSource();
    filter.accessLevelLimit = profiles ? profiles->maxAccessLevelOrderOfCurrentProfile() : -1;
    filter.textFilter = QSharedPointer<Orv::RegExpFilter>::create(
        expression, QStringList{QStringLiteral("name"), QStringLiteral("director"), QStringLiteral("actors")});
    QList<OrvDataStorageItem> found = m_source->rawMovies(filter);
    filter.textFilter->fields = QStringList{QStringLiteral("name")};
    const QList<OrvDataStorageItem> serials = m_source->serialsByRegExp(filter.textFilter);
    for (const OrvDataStorageItem &serial : serials)
        found += m_source->episodesOfSerial(intId(serial), m_filter);
    return found;
}

// Following the source

void OrvVodListModel::storageDataChanged(const QString &category)
{
    if (category == QLatin1String(OrvVodModelSource::AllCategoryID) || category == m_filter.categoryId)
        updateData();
}

void OrvVodListModel::storageChangeEvent(OrvSDPModuleEvent event)
{
    switch (event.type()) {
    case OrvVodModelSource::MovieBought:
        invalidateMoviePurchaseStatus(event.dataValue(QStringLiteral("id")).toString());
        if (m_filterType == 3)
            updateData();
        break;
    case OrvVodModelSource::SeasonBought:
        invalidateEpisodesPurchaseStatus(event.dataValue(QStringLiteral("id")).toString());
        if (m_filterType == 3)
            updateData();
        break;
    case OrvVodModelSource::SubscriptionsChanged:
        if (m_filter.categoryId == QLatin1String(OrvVodModelSource::SubscriptionCategoryID))
            updateData();
        break;
    default: break;
    }
}

void OrvVodListModel::invalidateByPrefix(const QString &id, int role)
{
    if (id.isEmpty() || rowCount() == 0)
        return;
    // A repaint of a row whose id only starts with the id costs a repaint.
    const QModelIndexList found = match(index(0, 0), 32, id, -1, Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap));
    for (const QModelIndex &row : found)
        Q_EMIT dataFieldChanged(row, role);
}

void OrvVodListModel::invalidateMoviePurchaseStatus(const QString &id)
{
    invalidateByPrefix(id, 41);
}

void OrvVodListModel::invalidateEpisodesPurchaseStatus(const QString &id)
{
    invalidateByPrefix(id, 58);
}

// Rows

OrvDataStorageItem OrvVodListModel::itemForIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return OrvDataStorageItem();
    return itemFromIndex(index);
}

QModelIndex OrvVodListModel::findFirst(int role, const QVariant &value) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex candidate = index(row, 0);
        if (data(candidate, role) == value)
            return candidate;
    }
    return index(0, 0);
}

bool OrvVodListModel::setFeedback(const QModelIndex &index, int feedback)
{
    if (!m_source)
        return false;
    return m_source->setFeedback(OrvId(data(index, 32).toString()), feedback);
}

QList<OrvDataStorageItem> OrvVodListModel::estMoviesWhichWillBeDeleted() const
{
    QList<OrvDataStorageItem> found;
    Sdp::PurchaseRecords *records = purchaseRecords();
    if (!records || !m_source)
        return found;
    const QDate deletion = orv_currentDate().addDays(10);
    for (const OrvDataStorageItem &item : items()) {
        const QDate date = m_source->delDate(item);
        if (records->contentPurchaseLevel(intId(item)) == 2 && date.isValid() && date == deletion)
            found.append(item);
    }
    return found;
}

int OrvVodListModel::linkSource(const OrvDataStorageItem &item) const
{
    if (m_filter.categoryId == QLatin1String(OrvVodModelSource::RecommendedCategoryID))
        return m_source ? m_source->linkSourceForRecommendedMovie(item) : 2;
    return isSearch(m_filterType) ? 3 : 0;
}

QDateTime OrvVodListModel::rentEndTime(const OrvDataStorageItem &item) const
{
    if (m_filterType == 3) {
        Sdp::PurchaseRecords *records = purchaseRecords();
        const Sdp::PurchaseRecordPtr record = records ? records->strongestPurchaseRecord(intId(item)) : nullptr;
        return record ? QDateTime::fromSecsSinceEpoch(qint64(record->stop_date)) : QDateTime();
    }
    return m_source ? m_source->purchaseEndTimeForMovie(item) : QDateTime();
}

QVariant OrvVodListModel::remainingRentTime(const OrvDataStorageItem &item) const
{
    const QDateTime end = rentEndTime(item);
    if (end.isNull())
        return QVariant();
    const qint64 seconds = orv_currentDateTime().secsTo(end);
    if (seconds < 0 || seconds >= kMaxRentSeconds)
        return QVariant();
    return uint(seconds) / 3600u;
}

int OrvVodListModel::childrenCount(const OrvDataStorageItem &item) const
{
    if (!m_source)
        return 0;
    if (m_filterType == 3)
        return int(m_source->episodes(intId(item)).size());
    if (isNamed(item, "serie"))
        return int(m_source->seasonsOfSerial(intId(item)).size());
    return 0;
}

bool OrvVodListModel::hasNewEpisodes(const OrvDataStorageItem &item) const
{
    if (!m_source)
        return false;
    int until = 0;
    if (m_filterType == 3)
        until = m_source->seasonHasNewsUntil(intId(item));
    else if (isNamed(item, "serie"))
        until = m_source->serialHasNewsUntil(intId(item));
    return until != 0 && orv_currentDateTime().toSecsSinceEpoch() < until;
}

QVariant OrvVodListModel::lastProgress(const OrvDataStorageItem &item) const
{
    OrvSdpProfileSource *profiles = vodListProfileSource();
    if (!profiles || !m_source)
        return QVariant();
    const Orv::MediaPosition position =
        profiles->mediaPosition(item.value("id").toString(), QStringLiteral("VIDEOMOVIE"), Orv::AnyAction, false);
    if (position.action == Orv::Finished)
        return 1.0f;
    if (position.value == 0)
        return QVariant();
    const int duration = m_source->duration(item);
    if (duration <= 0)
        return QVariant();
    return float(double(position.value) / double(duration));
}

QVariant OrvVodListModel::giverName(const OrvDataStorageItem &item) const
{
    Sdp::PurchaseRecords *records = purchaseRecords();
    if (!records)
        return QVariant();
    const QList<Sdp::PurchaseRecordPtr> found = records->recordsForContent(intId(item));
    for (const Sdp::PurchaseRecordPtr &record : found) {
        if (!record || !record->isGifted())
            continue;
        const QString giver = QString::number(record->giverProfile);
        OrvSocialModelSource *social = OrvSocialModelSource::instance();
        return social ? social->contactName(giver) : giver;
    }
    return QVariant();
}

QVariant OrvVodListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (isFixedItem(index)) {
        const QVariant fixed = dataForFixedItem(index, role);
        if (fixed.isValid())
            return fixed;
    }
    return recordData(itemFromIndex(index), index, role);
}

QVariant OrvVodListModel::recordData(const OrvDataStorageItem &item, const QModelIndex &index, int role) const
{
    switch (role) {
    case 0: return item.value("name");
    case 1: return Helpers::fullPathForUrl(imageUrlPrefix(), item.valueAsString("logo"));
    case 32: return item.value("id");
    case 33: return Helpers::fullPathForUrl(m_screenshotPath, item.valueAsString("logo2"));
    case 35: return item.value("year");
    case 36: return item.value("country");
    case 38: return item.value("actors");
    case 39: return item.value("director");
    case 40: return item.value("rating");
    case 42: {
        const QDateTime end = rentEndTime(item);
        return end.isNull() ? QVariant() : QVariant(end);
    }
    case 43: return remainingRentTime(item);
    case 45: return childrenCount(item) > 0;
    case 46: {
        const int count = childrenCount(item);
        return count >= 1 ? QVariant(count) : QVariant();
    }
    case 47: return item.value("orderNumber");
    case 48: return item.value("al");
    case 49:
    case 50: {
        OrvSdpProfileSource *profiles = vodListProfileSource();
        if (!profiles)
            return QVariant();
        const QString name = profiles->accessLevelName(OrvId(qint64(item.valueAsInt(role == 49 ? "al" : "ageLevel"))));
        // A locked cover names its level: without an age level of its own
        // the record is named by the level that locks it.
        if (role == 50 && name.isEmpty())
            return profiles->accessLevelName(OrvId(qint64(item.valueAsInt("al"))));
        return name;
    }
    case 55: return Helpers::fullPathForUrl(largeImageUrlPrefix(), item.valueAsString("logo"));
    case 57: return item.contains("bundles");
    case 58: {
        const QList<int> bundles = item.valueAsIntVector("bundles");
        return bundles.isEmpty() ? -1 : bundles.first();
    }
    case 63: return giverName(item);
    case 68: return QDateTime::fromSecsSinceEpoch(item.value("eDate").toLongLong());
    case 69: return item.value("imdbR");
    case 70: return item.value("kinopR");
    case 72: return item.valueAsBool("skoro");
    case 73: {
        const unsigned int newDays = item.valueAsUInt("newDays");
        return newDays != 0 && orv_currentDateTime().toSecsSinceEpoch() < qint64(newDays);
    }
    case 74: return hasNewEpisodes(item);
    case 77: return lastProgress(item);
    case 78: return item.valueAsBool("nextEpisode");
    case 79: {
        OrvSdpProfileSource *profiles = vodListProfileSource();
        return profiles
               && profiles->mediaPosition(item.value("id").toString(), QStringLiteral("VIDEOMOVIE"), Orv::AnyAction, false).action
                      != Orv::InvalidAction;
    }
    case 81: return QVariant::fromValue(item);
    case 83: return m_categoryExternalId;
    default: break;
    }

    if (!m_source)
        return QVariant();
    OrvVodModelSource &source = *m_source;
    switch (role) {
    case 34: {
        const bool movie = isNamed(item, "film") || isNamed(item, "folder");
        return genreNameListToString(movie ? source.movieGenreNames(item) : source.serialGenreNames(item));
    }
    case 37:
        if (!isNamed(item, "film"))
            return QVariant();
        return QTime(0, 0).addSecs(source.duration(item));
    case 41: return source.isMovieAvailableForView(item);
    case 44: return source.description(item, index);
    case 51: return source.isMovieAccessPermitted(item);
    case 52: return source.feedback(OrvId(qint64(intId(item))));
    case 53: return source.offset(OrvId(item.value("id").toString())) > 0;
    case 54: return source.offset(OrvId(item.value("id").toString()));
    case 56: {
        const QString background = item.valueAsString("bkgr");
        if (!background.isEmpty())
            return background;
        return source.abonementForMovie(item, false).valueAsString("logo2");
    }
    case 59: return source.seasonForMovie(item).valueAsString("name");
    case 60: return source.seasonForMovie(item).valueAsInt("orderNumber");
    case 61: return source.serialNameForSeason(source.seasonForMovie(item));
    case 62: return source.hasAbonementToSubscribeForMovie(item);
    case 65: return source.isMovieInPurchasedList(item);
    case 66: return source.isAllowedPurchaseSingleMovie(item);
    case 67: return source.movieExpiredSoon(item);
    case 71: {
        if (!isNamed(item, "film"))
            return QVariant();
        const QTime rounded = source.roundedDuration(item);
        return rounded.isValid() ? QVariant(rounded) : QVariant();
    }
    case 75: {
        const int number = source.orderNumber(item);
        return number >= 1 ? QVariant(number) : QVariant();
    }
    case 76: return m_filterType == 3 ? QVariant(source.isSeasonPurchased(intId(item))) : QVariant();
    case 80: return source.movieMinPrice(item);
    case 590: return QStringLiteral("linkTo?movieId=%1&linkSource=%2").arg(intId(item)).arg(linkSource(item));
    default: return QVariant();
    }
}

bool OrvVodListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return false;
    if (role == 44) {
        Q_EMIT dataFieldChanged(index, 44);
        return true;
    }
    if (role == 52 && setFeedback(index, value.toInt())) {
        Q_EMIT dataFieldChanged(index, 52);
        return true;
    }
    return false;
}

#include "moc_orvvodlistmodel.cpp"
