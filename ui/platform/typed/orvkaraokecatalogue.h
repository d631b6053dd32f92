#ifndef ORVKARAOKECATALOGUE_H
#define ORVKARAOKECATALOGUE_H

#include <QtCore/QString>
#include <QtCore/QVector>

namespace vesk {
class DataLoader;
}

namespace Orv {

class SdpVideoServers;

// What the karaoke data module asks of the karaoke genre list, which the
// VOD data subsystem keeps.
class KaraokeGenreList
{
public:
    virtual ~KaraokeGenreList() = default;
    // Queues on the loader the genre list and the packages' genre counters.
    virtual void reload(const QVector<int> &packageIds, vesk::DataLoader *loader) = 0;
    virtual bool containsGenre(int genreId) const = 0;
};

// What the karaoke data module asks of the karaoke song list.
class KaraokeSongList
{
public:
    virtual ~KaraokeSongList() = default;
    virtual void setLoader(vesk::DataLoader *loader) = 0;
    // The songs build their stream addresses from these servers.
    virtual void setVideoServers(SdpVideoServers *servers) = 0;
    virtual void reloadSongs(const QVector<int> &packageIds) = 0;
    // Chooses the answer layout by the client kind: once, after the kind is
    // known and before the first reload.
    virtual void setupSongReader() = 0;
    // The address parts of the songs' streams.
    virtual void setAssetPrefix(const QString &prefix) = 0;
    virtual void setOttVideoServer(const QString &server) = 0;
};

} // namespace Orv

#endif // ORVKARAOKECATALOGUE_H
