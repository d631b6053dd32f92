#ifndef KARAOKECATALOGUEDOUBLES_H
#define KARAOKECATALOGUEDOUBLES_H

// A karaoke catalogue without requests: the genres it holds are a list the
// test sets, and the reloads are recorded.

#include "platform/typed/orvkaraokecatalogue.h"

#include <QtCore/QList>
#include <QtCore/QVector>

class KaraokeGenresDouble : public Orv::KaraokeGenreList
{
public:
    void reload(const QVector<int> &packageIds, vesk::DataLoader *loader) override
    {
        reloads << packageIds;
        lastLoader = loader;
    }
    bool containsGenre(int genreId) const override { return genres.contains(genreId); }
    QList<QVector<int>> reloads;
    vesk::DataLoader *lastLoader = nullptr;
    QList<int> genres{4};
};

class KaraokeSongsDouble : public Orv::KaraokeSongList
{
public:
    void setLoader(vesk::DataLoader *l) override { loader = l; }
    void setVideoServers(Orv::SdpVideoServers *s) override { servers = s; }
    void reloadSongs(const QVector<int> &packageIds) override { reloads << packageIds; }
    void setupSongReader() override { }
    void setAssetPrefix(const QString &) override { }
    void setOttVideoServer(const QString &) override { }
    vesk::DataLoader *loader = nullptr;
    Orv::SdpVideoServers *servers = nullptr;
    QList<QVector<int>> reloads;
};

#endif // KARAOKECATALOGUEDOUBLES_H
