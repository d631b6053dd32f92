#include "models/orvpromobandlistmodel.h"

#include "app/core/promomixeraccess.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "models/vodbanneraccess.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>

#include <algorithm>

namespace {

// Bands showing at once over each mixer: the rotation runs while one does,
// so the band that goes away does not stop the one that came.
QHash<Zu::PromoMixerAccess *, int> &activeBands()
{
    static QHash<Zu::PromoMixerAccess *, int> bands;
    return bands;
}

} // namespace

class OrvPromoBandListModelPrivate
{
public:
    struct Row
    {
        OrvDataStorageItem movie;
        OrvSdpBanner banner;
    };

    void rebuild();

    Zu::PromoMixerAccess *mixer = nullptr;
    const Zu::VodBannerAccess *banners = nullptr;
    // Requested row and place, in insertion order.
    QList<QPair<int, QString>> places;
    QVector<Row> rows;
    QString moviePrefix;
    QString bannerPrefix;
    int interfaceId = 0;
    bool active = false;
};

void OrvPromoBandListModelPrivate::rebuild()
{
    rows.clear();
    const QList<OrvDataStorageItem> movies = mixer ? mixer->currentMovies() : QList<OrvDataStorageItem>();
    for (const OrvDataStorageItem &movie : movies)
        rows.append(Row{movie, OrvSdpBanner()});
    // Lowest requested row first, so that each lands where it was asked
    // for; a stable sort keeps a later insertion at the same row in front.
    QList<QPair<int, QString>> ordered = places;
    std::reverse(ordered.begin(), ordered.end());
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QPair<int, QString> &a, const QPair<int, QString> &b) { return a.first < b.first; });
    int missing = 0;
    for (const QPair<int, QString> &place : std::as_const(ordered)) {
        const OrvSdpBanner banner = banners ? banners->topBanner(place.second) : OrvSdpBanner();
        if (!banner.isValid()) {
            // Its row goes to what follows.
            ++missing;
            continue;
        }
        rows.insert(std::min(place.first - missing, int(rows.size())), Row{OrvDataStorageItem(), banner});
    }
}

OrvPromoBandListModel::OrvPromoBandListModel(Zu::PromoMixerAccess *mixer, QObject *parent)
    : Zu::PromoBandModel(parent)
    , d(std::make_unique<OrvPromoBandListModelPrivate>())
{
    d->mixer = mixer;
    d->banners = Zu::VodBannerAccess::instance();
    if (mixer)
        mixer->connectChanged(this, [this] {
            if (d->active)
                refresh();
        });
}

OrvPromoBandListModel::~OrvPromoBandListModel()
{
    deactivate();
}

int OrvPromoBandListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant OrvPromoBandListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const OrvPromoBandListModelPrivate::Row &row = d->rows.at(index.row());
    if (row.banner.isValid()) {
        switch (role) {
        case Qt::DisplayRole: return row.banner.name();
        case PictureRole: return Helpers::fullPathForUrl(d->bannerPrefix, row.banner.imageUrl());
        case ActionRole: {
            QString link = row.banner.linkToContent();
            if (link.startsWith(QLatin1Char('/')))
                link.remove(0, 1);
            return link.isEmpty() ? QVariant() : QVariant(link);
        }
        default: return QVariant();
        }
    }
    switch (role) {
    case Qt::DisplayRole: return row.movie.valueAsString("name");
    case PictureRole: return Helpers::fullPathForUrl(d->moviePrefix, row.movie.valueAsString("logo2"));
    case ActionRole: {
        const qint64 id = row.movie.valueAsString("id").toLongLong();
        return id > 0 ? QVariant(QStringLiteral("linkTo?movieId=%1&linkSource=%2").arg(id).arg(d->interfaceId)) : QVariant();
    }
    default: return QVariant();
    }
}

void OrvPromoBandListModel::setInterfaceId(int id)
{
    d->interfaceId = id;
    if (!d->rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(d->rows.size()) - 1), {ActionRole});
}

int OrvPromoBandListModel::interfaceId() const
{
    return d->interfaceId;
}

void OrvPromoBandListModel::setMovieImagePrefix(const QString &prefix)
{
    d->moviePrefix = prefix;
    if (!d->rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(d->rows.size()) - 1), {PictureRole});
}

void OrvPromoBandListModel::setBannerImagePrefix(const QString &prefix)
{
    d->bannerPrefix = prefix;
    if (!d->rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(d->rows.size()) - 1), {PictureRole});
}

void OrvPromoBandListModel::insertBanner(int row, const QString &place)
{
    d->places.append(qMakePair(std::max(0, row), place));
    if (d->active)
        refresh();
}

void OrvPromoBandListModel::setBannerSource(const Zu::VodBannerAccess *source)
{
    d->banners = source;
    if (d->active)
        refresh();
}

void OrvPromoBandListModel::activate()
{
    const bool wasActive = d->active;
    d->active = true;
    refresh();
    if (d->mixer && !wasActive && activeBands()[d->mixer]++ == 0)
        d->mixer->startRotate();
}

void OrvPromoBandListModel::deactivate()
{
    if (!d->active)
        return;
    d->active = false;
    if (d->mixer && --activeBands()[d->mixer] == 0) {
        activeBands().remove(d->mixer);
        d->mixer->stopRotate();
    }
}

bool OrvPromoBandListModel::isActive() const
{
    return d->active;
}

void OrvPromoBandListModel::skipRotationOnShowAndRestartPeriodic()
{
    if (d->active && d->mixer)
        d->mixer->skipRotationOnShowAndRestartPeriodic();
}

void OrvPromoBandListModel::refresh()
{
    beginResetModel();
    d->rebuild();
    endResetModel();
}

#include "moc_orvpromobandlistmodel.cpp"
