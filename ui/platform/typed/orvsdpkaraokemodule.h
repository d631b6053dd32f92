#ifndef ORVSDPKARAOKEMODULE_H
#define ORVSDPKARAOKEMODULE_H

#include <QtCore/QObject>
#include <QtCore/QStringList>

#include <memory>

class OrvDataStorageItem;

namespace Sdp {
class PlatformClient;
}

namespace vesk {
class DataLoader;
}

namespace Orv {

class KaraokeGenreList;
class KaraokeSongList;
class SdpKaraokeModulePrivate;
class SdpVideoServers;

// The karaoke catalogue of the account's karaoke packages: genres, songs
// and the video servers that stream them, loaded through one loader; and
// the report of each song played.
class SdpKaraokeModule : public QObject
{
    Q_OBJECT
public:
    // Takes ownership of the genre and song lists.
    SdpKaraokeModule(Sdp::PlatformClient *client, KaraokeGenreList *genres, KaraokeSongList *songs);
    ~SdpKaraokeModule() override;

    KaraokeGenreList *genres() const;
    KaraokeSongList *songs() const;
    SdpVideoServers *videoServers() const;
    vesk::DataLoader *loader() const;
    bool isGenreAvailable(int genreId) const;
    void setProtocolsToVideoServers(const QStringList &protocols);
    // abonement: the karaoke subscription the song is played under.
    void logPlayingForStatistics(int songId, const QString &songName, const OrvDataStorageItem &abonement);

public Q_SLOTS:
    void reload();
    void onLoadFinished();

private:
    std::unique_ptr<SdpKaraokeModulePrivate> d;
};

} // namespace Orv

#endif // ORVSDPKARAOKEMODULE_H
