#include "models/vodmodel.h"

#include "models/orvmodeldataitem.h"
#include "models/orvvodmodelsource.h"
#include "models/vodbanneraccess.h"
#include "models/vodrowssource.h"

#include "app/core/applicationservices.h"
#include "app/core/playermanageraccess.h"
#include "app/core/vodcatalogaccess.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "toolkit/orvformattedtext.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QLocale>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>

namespace {

const char s_bannerRowName[] = "BANNER";
// OrvPlayerManager::MediaType of a movie of the catalogue.
const int VodModelMovieMediaType = 7;
// Sdp::PurchaseRecords::contentPurchaseLevel of a movie bought to own.
const int VodModelOwnedLevel = 2;

// The covers' marks, from the style's pictures.
const char VodModelNewsMark[] = ":/style/pix/movies/news.png";
const char VodModelNewFilmMark[] = ":/style/pix/movies/new_film.png";
const char VodModelNewEpisodesMark[] = ":/style/pix/movies/new_series_2.png";

// The header in the palette's secondary colour, then the value.
// A header without a value says nothing: both stay out.
OrvFormattedText vodModelHeadedText(const QString &header, const QString &value)
{
    OrvFormattedText text;
    if (value.trimmed().isEmpty())
        return text;
    text.appendColoredText(header, QGuiApplication::palette().color(QPalette::Mid));
    text.text += QLatin1Char(' ') + value;
    return text;
}

// The catalogue installed in the application's services, if any.
Zu::VodCatalogAccess *vodModelCatalog()
{
    const Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    return services ? services->vodCatalog() : nullptr;
}

} // namespace

namespace Zu {

VodModel::VodModel(QObject *parent) : OrvVodListModel(parent) { }

VodModel::~VodModel() = default;

void VodModel::setCategoryExternalId(const QString &externalId)
{
    if (m_categoryExternalId == externalId)
        return;
    m_categoryExternalId = externalId;
    // The reload takes the category's banner too.
    setCategoryByExternalId(externalId);
}

QString VodModel::categoryExternalId() const
{
    return m_categoryExternalId;
}

void VodModel::enableBanners()
{
    if (m_bannersEnabled)
        return;
    m_bannersEnabled = true;
    if (refreshBanner())
        autoReloadIfEnabled();
}

bool VodModel::bannersEnabled() const
{
    return m_bannersEnabled;
}

void VodModel::setBannerInterfaceIdPrefix(const QString &prefix)
{
    if (m_bannerPrefix == prefix)
        return;
    m_bannerPrefix = prefix;
    if (refreshBanner())
        autoReloadIfEnabled();
}

QString VodModel::bannerInterfaceIdPrefix() const
{
    return m_bannerPrefix;
}

void VodModel::setTopBannerSize(const QSize &size)
{
    m_topBannerSize = size;
}

QSize VodModel::topBannerSize() const
{
    return m_topBannerSize;
}

OrvSdpBanner VodModel::banner() const
{
    return m_banner;
}

bool VodModel::isBannerRow(const QModelIndex &index) const
{
    return m_banner.isValid() && index.isValid() && index.model() == this && index.row() == 0 && isFixedItem(index)
           && itemFromIndex(index).name() == QLatin1String(s_bannerRowName);
}

bool VodModel::refreshBanner()
{
    OrvSdpBanner next;
    const VodBannerAccess *banners = m_bannersEnabled ? VodBannerAccess::instance() : nullptr;
    if (banners)
        next = banners->topBanner(m_bannerPrefix + m_categoryExternalId);
    if (!next.isValid() && !m_banner.isValid())
        return false;
    if (next.isValid() && m_banner.isValid() && next.id() == m_banner.id() && next.name() == m_banner.name()
        && next.imageUrl() == m_banner.imageUrl() && next.description() == m_banner.description()
        && next.interfaceText() == m_banner.interfaceText())
        return false;
    const bool rowChanges = next.isValid() != m_banner.isValid();
    m_banner = next;
    if (!rowChanges) {
        // Same row, other banner: only its texts and picture change.
        const QModelIndex top = index(0, 0);
        if (isBannerRow(top))
            Q_EMIT dataChanged(top, top);
        return false;
    }
    if (m_banner.isValid()) {
        OrvDataStorageItem row;
        row.setName(QLatin1String(s_bannerRowName));
        insertFixedItem(0, new OrvModelDataItem(row));
    } else {
        deleteFixedItem(0);
    }
    return true;
}

void VodModel::updateData()
{
    if (!m_following) {
        setNeedsRequery(true);
        return;
    }
    refreshBanner();
    OrvVodListModel::updateData();
}

QList<OrvDataStorageItem> VodModel::requeryItems()
{
    refreshBanner();
    return movies();
}

void VodModel::setSourceModel(VodRowsSource *source)
{
    setRowsSource(source, RowsKind::Categories);
}

void VodModel::setPurchasedSourceModel(VodRowsSource *source)
{
    setRowsSource(source, RowsKind::Purchased);
}

void VodModel::setMovieRoulette(VodRowsSource *roulette)
{
    setRowsSource(roulette, RowsKind::Roulette);
}

VodRowsSource *VodModel::rowsSource() const
{
    return m_rows;
}

void VodModel::setRowsSource(VodRowsSource *source, RowsKind kind)
{
    const RowsKind next = source ? kind : RowsKind::None;
    if (m_rows == source && m_rowsKind == next)
        return;
    if (m_rows)
        disconnect(m_rows, nullptr, this, nullptr);
    m_rows = source;
    m_rowsKind = next;
    if (source) {
        connect(source, &VodRowsSource::rowsReloaded, this, &VodModel::updateData);
        connect(source, &VodRowsSource::rowsUpdated, this, &VodModel::onRowsUpdated);
        stopFollowingModuleUpdates();
    } else if (isConnectedToDataSource()) {
        // Back to the model's own filter, which follows the module again.
        setConnectedToDataSource(false);
        setConnectedToDataSource(true);
    }
    autoReloadIfEnabled();
}

void VodModel::connectToDataSource()
{
    OrvVodListModel::connectToDataSource();
    if (m_rowsKind != RowsKind::None)
        stopFollowingModuleUpdates();
}

// The rows source says when its rows change; the module's own signals
// would reload the list a second time, before the source has rebuilt.
void VodModel::stopFollowingModuleUpdates()
{
    OrvVodModelSource *source = dataSource();
    if (!source)
        return;
    disconnect(source, &OrvVodModelSource::dataUpdated, this, nullptr);
    disconnect(source, &OrvVodModelSource::deltaLoaded, this, nullptr);
}

void VodModel::onRowsUpdated()
{
    if (!m_following) {
        setNeedsRequery(true);
        return;
    }
    requeryDataAndCorrectPersistentIndexes();
}

QList<OrvDataStorageItem> VodModel::movies() const
{
    switch (m_rowsKind) {
    case RowsKind::None: return OrvVodListModel::movies();
    case RowsKind::Categories:
        if (listsOpenedFolder())
            return ApplicationServices::instance()->vodCatalog()->moviesFromOpenedFolder();
        break;
    case RowsKind::Purchased:
        // A serial's seasons opened from a purchased category.
        if (filterType() == 3)
            return OrvVodListModel::movies();
        break;
    case RowsKind::Roulette: break;
    }
    return m_rows ? m_rows->rows() : QList<OrvDataStorageItem>();
}

bool VodModel::listsOpenedFolder() const
{
    if (m_rowsKind != RowsKind::Categories)
        return false;
    const ApplicationServices *services = ApplicationServices::instance();
    const VodCatalogAccess *catalog = services ? services->vodCatalog() : nullptr;
    return catalog && catalog->inOpenedFolder();
}

void VodModel::onActivate()
{
    m_following = true;
    // A banner that came or went while the list was hidden.
    if (refreshBanner() || fixedItemsChanged())
        OrvVodListModel::updateData();
}

void VodModel::onDeactivate()
{
    m_following = false;
}

QVariant VodModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (isBannerRow(index))
        return bannerData(index, role);
    switch (role) {
    case RentExpirationRole: return rentExpirationText(index, itemFromIndex(index));
    case StatusRole: return statusText(index, itemFromIndex(index));
    case FormattedNameRole: {
        OrvFormattedText name;
        name.text = itemFromIndex(index).valueAsString("name");
        return QVariant::fromValue(name);
    }
    case ActorsRole:
        return QVariant::fromValue(vodModelHeadedText(tr("Actors:"), itemFromIndex(index).valueAsString("actors")));
    case DirectorRole:
        return QVariant::fromValue(vodModelHeadedText(tr("Director:"), itemFromIndex(index).valueAsString("director")));
    case PlayedShareRole: return playedShare(itemFromIndex(index));
    case BannerRole: return false;
    case SerialOrBundleRole: {
        const QString kind = itemFromIndex(index).name();
        return kind == QLatin1String("serie") || kind == QLatin1String("bundle");
    }
    case ChildCountRole: return itemFromIndex(index).value("child_count");
    case MarkRole: return markPicture(itemFromIndex(index));
    case NewEpisodesMarkRole:
        // Role 74 tells whether a serial or a season has new episodes.
        return OrvVodListModel::data(index, 74).toBool() ? QVariant(QString::fromLatin1(VodModelNewEpisodesMark)) : QVariant();
    case CounterRole: return counterText(index);
    case WillWatchRole: {
        const VodCatalogAccess *catalog = vodModelCatalog();
        return catalog && catalog->isBookmarked(itemFromIndex(index).valueAsInt("id"));
    }
    default: return OrvVodListModel::data(index, role);
    }
}

bool VodModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != WillWatchRole)
        return OrvVodListModel::setData(index, value, role);
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || isBannerRow(index))
        return false;
    VodCatalogAccess *catalog = vodModelCatalog();
    if (!catalog || !catalog->setBookmarked(itemFromIndex(index), value.toBool()))
        return false;
    Q_EMIT dataFieldChanged(index, WillWatchRole);
    return true;
}

QVariant VodModel::bannerData(const QModelIndex &index, int role) const
{
    switch (role) {
    case Qt::DisplayRole: return m_banner.name();
    case Qt::DecorationRole: return Helpers::fullPathForUrl(bannerImagePrefix(), m_banner.imageUrl());
    case Qt::SizeHintRole: return m_topBannerSize.isValid() ? QVariant(m_topBannerSize) : QVariant();
    case 44: return m_banner.bannerOrContentDescription(index);
    case BannerRole: return true;
    case LinkRole: {
        const QString link = m_banner.linkToContent();
        return link.isEmpty() ? QVariant() : QVariant(link);
    }
    default: return QVariant();
    }
}

QVariant VodModel::rentExpirationText(const QModelIndex &index, const OrvDataStorageItem &item) const
{
    Sdp::PurchaseModule *purchases = Sdp::PurchaseModule::instance();
    Sdp::PurchaseRecords *records = purchases ? purchases->records() : nullptr;
    if (records && records->contentPurchaseLevel(item.valueAsInt("id")) == VodModelOwnedLevel)
        return tr("MY_COLLECTION");
    // The end of the rent as the list model reads it.
    const QDateTime end = OrvVodListModel::data(index, 42).toDateTime();
    if (!end.isValid() || end <= orv_currentDateTime())
        return QVariant();
    return tr("Rent expiration:") + QChar(QChar::LineSeparator)
           + QLocale().toString(end.toLocalTime(), tr("d MMMM 'at' hh:mm"));
}

QVariant VodModel::statusText(const QModelIndex &index, const OrvDataStorageItem &item) const
{
    const qint64 start = item.value("sDate").toLongLong();
    if (start > 0) {
        const QDateTime starts = QDateTime::fromSecsSinceEpoch(start);
        if (starts > orv_currentDateTime())
            return tr("Start from ") + QLocale().toString(starts.toLocalTime().date(), QStringLiteral("d MMMM yyyy"));
    }
    return rentExpirationText(index, item);
}

QVariant VodModel::playedShare(const OrvDataStorageItem &item) const
{
    const PlayerManagerAccess *player = PlayerManagerAccess::instance();
    if (!player || player->currentMediaType() != VodModelMovieMediaType || player->currentItemId() != item.valueAsInt("id"))
        return QVariant();
    const float duration = player->playingDuration();
    if (!(duration > 0))
        return QVariant();
    return qBound(0.0f, player->playingPosition() / duration, 1.0f);
}

// A folder with a new movie is marked as news; inside the folder, the
// new movies themselves.
QVariant VodModel::markPicture(const OrvDataStorageItem &item) const
{
    const qint64 now = orv_currentDateTime().toSecsSinceEpoch();
    if (now < item.value("hasNewsUntil").toLongLong())
        return QString::fromLatin1(VodModelNewsMark);
    if (listsOpenedFolder() && now < qint64(item.valueAsUInt("newDays")))
        return QString::fromLatin1(VodModelNewFilmMark);
    return QVariant();
}

QVariant VodModel::counterText(const QModelIndex &index) const
{
    const int banners = isBannerRow(this->index(0, 0)) ? 1 : 0;
    return tr("%1 of %2").arg(index.row() - banners + 1).arg(rowCount() - banners);
}

} // namespace Zu

#include "moc_vodmodel.cpp"
