#ifndef ORVKARAOKESONGSMODEL_H
#define ORVKARAOKESONGSMODEL_H

#include "infrastructure/helpers/vesklazycursormodel.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

namespace Orv {

class KaraokePlaylistModel;
class KaraokeSong;
class SdpKaraokeSongs;

// The songs of one category or of a search: -3 search results, -2 all
// songs in catalogue order, -1 all songs by performer, else a genre id.
// Roles: 0 name, 32 performer, 33 in the playlist, 35 storage row, 36
// performer and name (name first in category -2).
class KaraokeSongsModel : public vesk::LazyCursorModel
{
    Q_OBJECT
public:
    static constexpr int SearchCategoryId = -3;
    static constexpr int AllByNameCategoryId = -2;
    static constexpr int AllByPerformerCategoryId = -1;

    // songs: not owned, must outlive the model.
    explicit KaraokeSongsModel(SdpKaraokeSongs *songs, QObject *parent = nullptr);

    void setCategoryId(int categoryId);
    int categoryId() const { return m_categoryId; }
    void setSearchText(const QString &text);
    // Not owned; null: no song is marked.
    void setPlaylist(KaraokePlaylistModel *playlist);

    vesk::DataCursor requeryCursor() const override;
    KaraokeSong *itemForIndex(const QModelIndex &index) const;
    QString performerAndName(const KaraokeSong *song) const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    SdpKaraokeSongs *m_songs;
    QPointer<KaraokePlaylistModel> m_playlist;
    int m_categoryId = -1;
    QString m_searchText;
};

} // namespace Orv

#endif // ORVKARAOKESONGSMODEL_H
