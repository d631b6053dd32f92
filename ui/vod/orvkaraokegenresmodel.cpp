#include "vod/orvkaraokegenresmodel.h"

#include "models/orvmodeldata.h"
#include "platform/typed/orvkaraokerecords.h"
#include "vod/orvsdpkaraokegenres.h"

namespace Orv {

namespace {
enum KaraokeGenresRole {
    KaraokeGenreIdRole = 32,
    KaraokeGenreCountRole = 33
};
} // namespace

KaraokeGenresModel::KaraokeGenresModel(SdpKaraokeGenres *genres, QObject *parent)
    : QAbstractListModel(parent), m_genres(genres)
{
    m_cursor.invalidate();
    if (genres)
        connect(genres, &SdpKaraokeGenres::changed, this, &KaraokeGenresModel::invalidate);
}

KaraokeGenresModel::~KaraokeGenresModel()
{
    qDeleteAll(m_fixedItems);
}

void KaraokeGenresModel::setFixedItems(const QVector<OrvModelData *> &items)
{
    if (items == m_fixedItems)
        return;
    for (OrvModelData *item : std::as_const(m_fixedItems)) {
        if (!items.contains(item))
            delete item;
    }
    m_fixedItems = items;
}

int KaraokeGenresModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_fixedItems.size()) + m_cursor.size();
}

QVariant KaraokeGenresModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    if (row < m_fixedItems.size()) {
        OrvModelData *item = m_fixedItems.at(row);
        if (!item)
            return QVariant();
        if (role == KaraokeGenreCountRole && categoryContainsAllSong(item))
            return m_genres ? counterData(m_genres->allSongsCount()) : QVariant();
        return item->value(role);
    }
    const KaraokeGenre *genre = m_genres ? m_genres->genreAt(m_cursor.rows().at(row - int(m_fixedItems.size()))) : nullptr;
    if (!genre)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return genre->name;
    case KaraokeGenreIdRole: return genre->id;
    case KaraokeGenreCountRole: return counterData(genre->counter);
    default: return QVariant();
    }
}

void KaraokeGenresModel::activate()
{
    m_active = true;
    reloadIfDirty();
}

void KaraokeGenresModel::deactivate()
{
    m_active = false;
}

void KaraokeGenresModel::reloadIfDirty()
{
    if (m_cursor.isDirty())
        reload();
}

void KaraokeGenresModel::reload()
{
    beginResetModel();
    m_cursor = m_genres ? m_genres->allGenres() : vesk::DataCursor();
    m_cursor.unmarkDirty();
    endResetModel();
}

void KaraokeGenresModel::invalidate()
{
    if (m_active) {
        reload();
        return;
    }
    beginResetModel();
    m_cursor.invalidate();
    endResetModel();
}

bool KaraokeGenresModel::categoryContainsAllSong(OrvModelData *item) const
{
    const QVariant id = item->value(KaraokeGenreIdRole);
    return id.isValid() && (id.toInt() == -1 || id.toInt() == -2);
}

QVariant KaraokeGenresModel::counterData(int count) const
{
    return count < 0 ? QVariant() : QVariant(count);
}

} // namespace Orv

#include "moc_orvkaraokegenresmodel.cpp"
