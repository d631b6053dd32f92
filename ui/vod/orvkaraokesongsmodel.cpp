#include "vod/orvkaraokesongsmodel.h"

#include "platform/typed/orvkaraokerecords.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "vod/orvsdpkaraokesongs.h"

namespace Orv {

namespace {
enum KaraokeSongsRole {
    KaraokeSongPerformerRole = 32,
    KaraokeSongInPlaylistRole = 33,
    KaraokeSongStorageRowRole = 35,
    KaraokeSongTitleRole = 36
};
const QString kKaraokeTitleSeparator = QStringLiteral(" - ");
} // namespace

KaraokeSongsModel::KaraokeSongsModel(SdpKaraokeSongs *songs, QObject *parent) : vesk::LazyCursorModel(parent), m_songs(songs)
{ }

void KaraokeSongsModel::setCategoryId(int categoryId)
{
    if (categoryId == m_categoryId)
        return;
    m_categoryId = categoryId;
    invalidate();
}

void KaraokeSongsModel::setSearchText(const QString &text)
{
    m_searchText = text;
    invalidate();
}

void KaraokeSongsModel::setPlaylist(KaraokePlaylistModel *playlist)
{
    m_playlist = playlist;
}

vesk::DataCursor KaraokeSongsModel::requeryCursor() const
{
    if (!m_songs)
        return vesk::DataCursor();
    if (m_categoryId == SearchCategoryId)
        return m_songs->search(m_searchText);
    return m_songs->songs(m_categoryId);
}

KaraokeSong *KaraokeSongsModel::itemForIndex(const QModelIndex &index) const
{
    const int row = storageIndex(index);
    return row >= 0 && m_songs ? m_songs->songAt(row) : nullptr;
}

QString KaraokeSongsModel::performerAndName(const KaraokeSong *song) const
{
    if (!song)
        return QString();
    if (m_categoryId == AllByNameCategoryId)
        return song->name + kKaraokeTitleSeparator + song->performer;
    return song->performer + kKaraokeTitleSeparator + song->name;
}

QVariant KaraokeSongsModel::data(const QModelIndex &index, int role) const
{
    const KaraokeSong *song = itemForIndex(index);
    if (!song)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return song->name;
    case KaraokeSongPerformerRole: return song->performer;
    case KaraokeSongInPlaylistRole: return m_playlist ? m_playlist->contains(storageIndex(index)) : false;
    case KaraokeSongStorageRowRole: return storageIndex(index);
    case KaraokeSongTitleRole: return performerAndName(song);
    default: return QVariant();
    }
}

} // namespace Orv

#include "moc_orvkaraokesongsmodel.cpp"
