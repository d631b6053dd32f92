#include "vod/orvkaraokeplaylistmodel.h"

#include "infrastructure/helpers/orvmodelhelpers.h"
#include "platform/typed/orvkaraokerecords.h"
#include "vod/orvsdpkaraokesongs.h"

namespace Orv {

namespace {
enum KaraokePlaylistRole {
    KaraokePlaylistPerformerRole = 32,
    KaraokePlaylistInPlaylistRole = 33,
    KaraokePlaylistStorageRowRole = 35,
    KaraokePlaylistTitleRole = 36,
    KaraokePlaylistSongIdRole = 37
};
} // namespace

KaraokePlaylistModel::KaraokePlaylistModel(SdpKaraokeSongs *songs, QObject *parent)
    : vesk::LazyCursorModel(parent), m_songs(songs)
{ }

vesk::DataCursor KaraokePlaylistModel::requeryCursor() const
{
    return m_songs ? m_songs->playlistSongs() : vesk::DataCursor();
}

bool KaraokePlaylistModel::addSong(int storageRow)
{
    if (contains(storageRow) || !m_songs || !m_songs->songAt(storageRow))
        return false;
    // Copies share the rows: the model's cursor is edited in place.
    vesk::DataCursor rows = cursor();
    const int position = rows.size();
    beginInsertRows(QModelIndex(), position, position);
    rows.rows().append(storageRow);
    saveSongIds();
    endInsertRows();
    return true;
}

bool KaraokePlaylistModel::removeSong(int storageRow)
{
    vesk::DataCursor rows = cursor();
    const int position = int(rows.rows().indexOf(storageRow));
    if (position < 0)
        return false;
    beginRemoveRows(QModelIndex(), position, position);
    rows.rows().removeAt(position);
    saveSongIds();
    endRemoveRows();
    return true;
}

bool KaraokePlaylistModel::removeAllSongs()
{
    vesk::DataCursor rows = cursor();
    if (rows.size() == 0)
        return false;
    beginResetModel();
    rows.rows().clear();
    saveSongIds();
    endResetModel();
    return true;
}

bool KaraokePlaylistModel::swapRows(int first, int second)
{
    vesk::DataCursor rows = cursor();
    if (first < 0 || second < 0 || first >= rows.size() || second >= rows.size())
        return false;
    Q_EMIT layoutAboutToBeChanged();
    rows.rows().swapItemsAt(first, second);
    saveSongIds();
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after = before;
    swapIndexesInList(&after, first, second, this);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged();
    return true;
}

KaraokeSong *KaraokePlaylistModel::nextSong(int songId) const
{
    const QList<int> &rows = cursor().rows();
    for (int i = 0; i < rows.size(); ++i) {
        const KaraokeSong *song = songAtRow(i);
        if (song && song->id == songId)
            return i + 1 < rows.size() ? songAtRow(i + 1) : nullptr;
    }
    return nullptr;
}

void KaraokePlaylistModel::saveSongIds()
{
    if (!m_songs)
        return;
    QList<int> ids;
    for (int i = 0; i < cursor().size(); ++i) {
        if (const KaraokeSong *song = songAtRow(i))
            ids << song->id;
    }
    m_songs->setPlaylistSongIds(ids);
}

KaraokeSong *KaraokePlaylistModel::songAtRow(int row) const
{
    if (!m_songs || row < 0 || row >= cursor().size())
        return nullptr;
    return m_songs->songAt(cursor().rows().at(row));
}

QVariant KaraokePlaylistModel::data(const QModelIndex &index, int role) const
{
    const int storageRow = storageIndex(index);
    const KaraokeSong *song = storageRow >= 0 && m_songs ? m_songs->songAt(storageRow) : nullptr;
    if (!song)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return song->name;
    case KaraokePlaylistPerformerRole: return song->performer;
    case KaraokePlaylistInPlaylistRole: return true;
    case KaraokePlaylistStorageRowRole: return storageRow;
    case KaraokePlaylistTitleRole: return song->performer + QStringLiteral(" - ") + song->name;
    case KaraokePlaylistSongIdRole: return song->id;
    default: return QVariant();
    }
}

} // namespace Orv

#include "moc_orvkaraokeplaylistmodel.cpp"
