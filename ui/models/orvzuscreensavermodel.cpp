#include "models/orvzuscreensavermodel.h"

#include "app/core/playermanageraccess.h"
#include "app/core/promomixeraccess.h"
#include "core/orvid.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "models/orvbtvmodelsource.h"
#include "models/vodbanneraccess.h"
#include "storage/orvuptimeclock.h"

#include <QtCore/QHash>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <algorithm>

namespace {

const int s_screenSaverShortestPeriod = 1000;

} // namespace

class OrvZuScreenSaverModelPrivate
{
public:
    struct Cell
    {
        OrvZuScreenSaverModel::CellKind kind = OrvZuScreenSaverModel::EmptyCell;
        OrvDataStorageItem item;
        OrvDataStorageItem channel;
        OrvSdpBanner banner;
    };
    struct Program
    {
        OrvDataStorageItem program;
        OrvDataStorageItem channel;
    };

    int centre() const { return (rows / 2) * columns + columns / 2; }
    int cellCount() const { return rows * columns; }
    OrvZuScreenSaverModel::CellKind kindAt(int cell) const;
    qint64 uptime() const { return OrvUptimeClock::instance()->appMsUptime(); }
    QList<Program> programsNow(int lastChannel) const;
    void fill(bool withBanners);

    Zu::PromoMixerAccess *mixer;
    const Zu::VodBannerAccess *banners = nullptr;
    int rows = 3;
    int columns = 3;
    QHash<int, QString> bannerPlaces;
    QVector<Cell> cells;
    QString programPrefix;
    QString moviePrefix;
    QString bannerPrefix;
    QString logoPrefix;
    int minPeriod = 60000;
    int maxPeriod = 300000;
    int idleThreshold = 1200;
    int decelerationInterval = 600;
    qint64 idleSince = 0;
    int programOffset = 0;
    int movieOffset = 0;
    bool active = false;
    bool bannersRunning = false;
    QTimer timer;
};

OrvZuScreenSaverModel::CellKind OrvZuScreenSaverModelPrivate::kindAt(int cell) const
{
    if (cell == centre())
        return OrvZuScreenSaverModel::ProgramCell;
    if (bannerPlaces.contains(cell))
        return OrvZuScreenSaverModel::BannerCell;
    return cell % 2 == 0 ? OrvZuScreenSaverModel::ProgramCell : OrvZuScreenSaverModel::MovieCell;
}

QList<OrvZuScreenSaverModelPrivate::Program> OrvZuScreenSaverModelPrivate::programsNow(int lastChannel) const
{
    QList<Program> programs;
    const OrvBtvModelSource *source = OrvBtvModelSource::instance();
    if (!source)
        return programs;
    const QList<OrvDataStorageItem> channels =
        source->channels(QStringLiteral("ALL_CATEGORY"), false, true);
    for (const OrvDataStorageItem &channel : channels) {
        const OrvId id(qint64(channel.valueAsInt("bcid")));
        if (id.toInt() == lastChannel)
            continue;
        const OrvDataStorageItem program = source->currentProgramForChannel(id);
        if (!program.isEmpty())
            programs.append({program, channel});
    }
    return programs;
}

void OrvZuScreenSaverModelPrivate::fill(bool withBanners)
{
    const Zu::PlayerManagerAccess *player = Zu::PlayerManagerAccess::instance();
    const int lastChannel = player ? player->lastChannelId() : 0;
    const QList<Program> programs = programsNow(lastChannel);
    const QList<OrvDataStorageItem> movies = mixer ? mixer->currentMovies() : QList<OrvDataStorageItem>();

    int programSlot = 0;
    int movieSlot = 0;
    cells.resize(cellCount());
    for (int i = 0; i < cells.size(); ++i) {
        Cell &cell = cells[i];
        const OrvZuScreenSaverModel::CellKind kind = kindAt(i);
        if (kind == OrvZuScreenSaverModel::BannerCell) {
            if (!withBanners)
                continue;
            cell = Cell();
            cell.banner = banners ? banners->topBanner(bannerPlaces.value(i)) : OrvSdpBanner();
            cell.kind = cell.banner.isValid() ? kind : OrvZuScreenSaverModel::EmptyCell;
            continue;
        }
        cell = Cell();
        if (i == centre()) {
            const OrvBtvModelSource *source = OrvBtvModelSource::instance();
            if (source && lastChannel > 0) {
                cell.item = source->currentProgramForChannel(OrvId(qint64(lastChannel)));
                cell.channel = source->channelForId(OrvId(qint64(lastChannel)));
            }
            cell.kind = cell.channel.isEmpty() ? OrvZuScreenSaverModel::EmptyCell : kind;
        } else if (kind == OrvZuScreenSaverModel::ProgramCell && !programs.isEmpty()) {
            const Program &program = programs.at((programOffset + programSlot++) % programs.size());
            cell.item = program.program;
            cell.channel = program.channel;
            cell.kind = kind;
        } else if (kind == OrvZuScreenSaverModel::MovieCell && !movies.isEmpty()) {
            cell.item = movies.at((movieOffset + movieSlot++) % movies.size());
            cell.kind = kind;
        }
    }
    // The next turn starts where this one ended.
    programOffset = programs.isEmpty() ? 0 : (programOffset + programSlot) % programs.size();
    movieOffset = movies.isEmpty() ? 0 : (movieOffset + movieSlot) % movies.size();
}

OrvZuScreenSaverModel::OrvZuScreenSaverModel(Zu::PromoMixerAccess *mixer, QObject *parent)
    : QAbstractListModel(parent), d(new OrvZuScreenSaverModelPrivate)
{
    d->mixer = mixer;
    d->cells.resize(d->cellCount());
    d->timer.setSingleShot(true);
    connect(&d->timer, &QTimer::timeout, this, &OrvZuScreenSaverModel::rotate);
}

OrvZuScreenSaverModel::~OrvZuScreenSaverModel() = default;

int OrvZuScreenSaverModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->cells.size();
}

QVariant OrvZuScreenSaverModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const OrvZuScreenSaverModelPrivate::Cell &cell = d->cells.at(index.row());
    switch (cell.kind) {
    case ProgramCell:
        switch (role) {
        case Qt::DisplayRole:
            return cell.item.isEmpty() ? cell.channel.valueAsString("bcname") : cell.item.valueAsString("name");
        case PictureRole: return Helpers::fullPathForUrl(d->programPrefix, cell.item.valueAsString("clogo"));
        case ChannelLogoRole: return Helpers::fullPathForUrl(d->logoPrefix, cell.channel.valueAsString("logo2"));
        case ActionRole: {
            const qint64 id = cell.channel.valueAsInt("bcid");
            return id > 0 ? QVariant(QStringLiteral("playChannel?id=%1").arg(id)) : QVariant();
        }
        default: return QVariant();
        }
    case MovieCell:
        switch (role) {
        case Qt::DisplayRole: return cell.item.valueAsString("name");
        case PictureRole: return Helpers::fullPathForUrl(d->moviePrefix, cell.item.valueAsString("logo"));
        case ActionRole: {
            const qint64 id = cell.item.valueAsString("id").toLongLong();
            return id > 0 ? QVariant(QStringLiteral("linkTo?movieId=%1").arg(id)) : QVariant();
        }
        default: return QVariant();
        }
    case BannerCell:
        switch (role) {
        case Qt::DisplayRole: return cell.banner.name();
        case PictureRole: return Helpers::fullPathForUrl(d->bannerPrefix, cell.banner.imageUrl());
        case ActionRole: {
            QString link = cell.banner.linkToContent();
            if (link.startsWith(QLatin1Char('/')))
                link.remove(0, 1);
            return link.isEmpty() ? QVariant() : QVariant(link);
        }
        default: return QVariant();
        }
    case EmptyCell: break;
    }
    return QVariant();
}

void OrvZuScreenSaverModel::setVisualRowCount(int rows)
{
    beginResetModel();
    d->rows = std::max(1, rows);
    d->bannerPlaces.clear();
    d->cells = QVector<OrvZuScreenSaverModelPrivate::Cell>(d->cellCount());
    endResetModel();
}

void OrvZuScreenSaverModel::setVisualColumnCount(int columns)
{
    beginResetModel();
    d->columns = std::max(1, columns);
    d->bannerPlaces.clear();
    d->cells = QVector<OrvZuScreenSaverModelPrivate::Cell>(d->cellCount());
    endResetModel();
}

int OrvZuScreenSaverModel::visualRowCount() const
{
    return d->rows;
}

int OrvZuScreenSaverModel::visualColumnCount() const
{
    return d->columns;
}

void OrvZuScreenSaverModel::insertBanner(int row, int column, const QString &interfaceId)
{
    const int cell = row * d->columns + column;
    if (row < 0 || row >= d->rows || column < 0 || column >= d->columns || cell == d->centre())
        return;
    d->bannerPlaces.insert(cell, interfaceId);
}

void OrvZuScreenSaverModel::setBannerSource(const Zu::VodBannerAccess *source)
{
    d->banners = source;
}

void OrvZuScreenSaverModel::setProgramImagePrefix(const QString &prefix)
{
    d->programPrefix = prefix;
}

void OrvZuScreenSaverModel::setMovieImagePrefix(const QString &prefix)
{
    d->moviePrefix = prefix;
}

void OrvZuScreenSaverModel::setBannerImagePrefix(const QString &prefix)
{
    d->bannerPrefix = prefix;
}

void OrvZuScreenSaverModel::setChannelLogoPrefix(const QString &prefix)
{
    d->logoPrefix = prefix;
}

void OrvZuScreenSaverModel::setRotationMinPeriod(int msecs)
{
    d->minPeriod = std::max(s_screenSaverShortestPeriod, msecs);
}

void OrvZuScreenSaverModel::setRotationMaxPeriod(int msecs)
{
    d->maxPeriod = std::max(s_screenSaverShortestPeriod, msecs);
}

void OrvZuScreenSaverModel::setIdleIntervalToDecelerate(int secs)
{
    d->idleThreshold = std::max(0, secs);
}

void OrvZuScreenSaverModel::setDecelerationInterval(int secs)
{
    d->decelerationInterval = std::max(0, secs);
}

int OrvZuScreenSaverModel::rotationMinPeriod() const
{
    return d->minPeriod;
}

int OrvZuScreenSaverModel::rotationMaxPeriod() const
{
    return std::max(d->minPeriod, d->maxPeriod);
}

int OrvZuScreenSaverModel::idleIntervalToDecelerate() const
{
    return d->idleThreshold;
}

int OrvZuScreenSaverModel::decelerationInterval() const
{
    return d->decelerationInterval;
}

int OrvZuScreenSaverModel::rotationPeriod() const
{
    const qint64 low = d->minPeriod;
    const qint64 high = rotationMaxPeriod();
    const qint64 idleMs = std::max<qint64>(0, d->uptime() - d->idleSince);
    const qint64 beyond = idleMs - qint64(d->idleThreshold) * 1000;
    if (beyond <= 0)
        return int(low);
    const qint64 span = qint64(d->decelerationInterval) * 1000;
    if (beyond >= span)
        return int(high);
    // In floating point: the product of two long spans overflows 64 bits.
    return int(low + qint64(double(high - low) * double(beyond) / double(span)));
}

int OrvZuScreenSaverModel::scheduledRotationPeriod() const
{
    return d->timer.isActive() ? d->timer.interval() : 0;
}

void OrvZuScreenSaverModel::activate()
{
    // Each showing starts at the minimum period.
    d->idleSince = d->uptime();
    d->active = true;
    d->bannersRunning = true;
    d->fill(true);
    if (!d->cells.isEmpty())
        Q_EMIT dataChanged(index(0), index(d->cells.size() - 1));
    d->timer.start(rotationPeriod());
}

void OrvZuScreenSaverModel::deactivate()
{
    d->active = false;
    d->timer.stop();
}

bool OrvZuScreenSaverModel::isActive() const
{
    return d->active;
}

void OrvZuScreenSaverModel::stopBanners()
{
    d->bannersRunning = false;
}

void OrvZuScreenSaverModel::resetIdleTime()
{
    d->idleSince = d->uptime();
    // A slowed rotation comes back to its minimum at once.
    if (d->active && d->timer.remainingTime() > d->minPeriod)
        d->timer.start(d->minPeriod);
}

OrvZuScreenSaverModel::CellKind OrvZuScreenSaverModel::cellKind(int row) const
{
    return row >= 0 && row < d->cells.size() ? d->cells.at(row).kind : EmptyCell;
}

QModelIndex OrvZuScreenSaverModel::currentProgramIndex() const
{
    return index(d->centre());
}

void OrvZuScreenSaverModel::rotate()
{
    d->fill(d->bannersRunning);
    if (!d->cells.isEmpty())
        Q_EMIT dataChanged(index(0), index(d->cells.size() - 1));
    if (d->active)
        d->timer.start(rotationPeriod());
}

#include "moc_orvzuscreensavermodel.cpp"
