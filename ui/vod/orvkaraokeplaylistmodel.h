#ifndef ORVKARAOKEPLAYLISTMODEL_H
#define ORVKARAOKEPLAYLISTMODEL_H

#include "infrastructure/helpers/vesklazycursormodel.h"

namespace Orv {

class KaraokeSong;
class SdpKaraokeSongs;

// The user's karaoke playlist, editable: every edit saves the whole ordered
// id list into the playlist profile at once. Roles: 0 name, 32 performer,
// 33 true, 35 storage row, 36 "performer - name", 37 song id.
class KaraokePlaylistModel : public vesk::LazyCursorModel
{
    Q_OBJECT
public:
    // songs: not owned, must outlive the model.
    explicit KaraokePlaylistModel(SdpKaraokeSongs *songs, QObject *parent = nullptr);

    vesk::DataCursor requeryCursor() const override;

    // Storage rows; false when the row is already in (add) or not in
    // (remove) the playlist.
    bool addSong(int storageRow);
    bool removeSong(int storageRow);
    bool removeAllSongs();
    // Positions between 0 and the row count minus one.
    bool swapRows(int first, int second);
    // The song after the first row of the id; null on the last row or for
    // an id not in the playlist.
    KaraokeSong *nextSong(int songId) const;
    void saveSongIds();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    KaraokeSong *songAtRow(int row) const;
    SdpKaraokeSongs *m_songs;
};

} // namespace Orv

#endif // ORVKARAOKEPLAYLISTMODEL_H
