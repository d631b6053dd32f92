#ifndef ORVSDPKARAOKESONGS_H
#define ORVSDPKARAOKESONGS_H

#include "infrastructure/helpers/veskdatacursor.h"
#include "platform/typed/orvkaraokecatalogue.h"

#include <QtCore/QByteArray>
#include <QtCore/QCollator>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class OrvUserProfile;

namespace Sdp {
class PlatformClient;
}

namespace Orv {

class KaraokeSong;
class SdpKaraokeSongsPrivate;

// The songs of the account's karaoke packages, the queries of the karaoke
// screens as cursors of storage rows, the user's playlist (kept in the
// current profile) and the stream address of a song. Every reload and every
// answer invalidates all song cursors. GUI thread only.
class SdpKaraokeSongs : public QObject, public KaraokeSongList
{
    Q_OBJECT
public:
    static const QByteArray PlaylistTag;
    // Longer search texts are cut to this many characters.
    static constexpr int MaxSearchTextLength = 64;

    // client: not owned, must outlive the songs.
    explicit SdpKaraokeSongs(Sdp::PlatformClient *client, QObject *parent = nullptr);
    ~SdpKaraokeSongs() override;

    void setupSongReader() override;
    void setLoader(vesk::DataLoader *loader) override;
    void setVideoServers(SdpVideoServers *servers) override;
    void setAssetPrefix(const QString &prefix) override;
    void setOttVideoServer(const QString &server) override;
    void reloadSongs(const QVector<int> &packageIds) override;

    // Null for a row not below the number of songs.
    KaraokeSong *songAt(int row) const;
    int songsCount() const;
    // Every row in storage order.
    vesk::DataCursor allSongs() const;
    vesk::DataCursor songsByGenre(int genreId) const;
    // Songs whose name, or else performer, has a word starting with the
    // text, in any letter case; the text is matched literally.
    vesk::DataCursor search(const QString &text) const;
    // -2 all songs, -1 all songs by performer (cached until invalidated),
    // any other value a genre id.
    vesk::DataCursor songs(int categoryId) const;
    // The playlist's songs in order; ids without a loaded song left out.
    vesk::DataCursor playlistSongs() const;
    // Stores the ordered ids in the playlist profile; nothing without one.
    void setPlaylistSongIds(const QList<int> &ids);
    OrvUserProfile *playlistStorage() const;
    // Empty when no video server streams the song.
    QString url(const KaraokeSong *song) const;

public Q_SLOTS:
    // Not owned; the profile owner hands in the new one before deleting the
    // old one.
    void setPlaylistStorage(OrvUserProfile *profile);

private:
    friend class SdpKaraokeSongsPrivate;
    std::unique_ptr<SdpKaraokeSongsPrivate> d;
};

// Orders storage rows by the songs' performers in the default locale's
// collation.
class SongPerformerComparator
{
public:
    explicit SongPerformerComparator(const SdpKaraokeSongs *songs);
    bool operator()(int a, int b) const;

private:
    const SdpKaraokeSongs *m_songs;
    QCollator m_collator;
};

} // namespace Orv

#endif // ORVSDPKARAOKESONGS_H
