#include "vod/orvsdpkaraokesongs.h"

#include "account/orvuserprofile.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/veskdatastorage.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "platform/typed/orvvideoserver.h"
#include "platform/typed/sdpguardedtask.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/veskobjlistadapter.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>

#include <algorithm>

namespace Orv {

namespace {
const char kSongsTag[] = "KARAOKE_SONGS:";
const int kDefaultMaxSongs = 4000;
typedef vesk::DataStorage<KaraokeSong> KaraokeSongStorage;
} // namespace

const QByteArray SdpKaraokeSongs::PlaylistTag("karaoke/playlist");

class SdpKaraokeSongsPrivate
{
public:
    explicit SdpKaraokeSongsPrivate(SdpKaraokeSongs *q) : q(q) { byPerformer.invalidate(); }

    void setupSongReader();
    void reloadSongs(const QVector<int> &packageIds);
    void onLoadingFinished(void *cookie);
    int storageIndexById(int songId) const;
    vesk::DataCursor songsByIds(const QList<int> &ids) const;
    vesk::DataCursor songsSortedByPerformer() const;

    SdpKaraokeSongs *q;
    Sdp::PlatformClient *client = nullptr;
    KaraokeSongStorage songs;
    vesk::SdpXmlReader reader;
    bool readerReady = false;
    mutable vesk::DataCursor byPerformer;
    vesk::DataLoader *loader = nullptr;
    SdpVideoServers *servers = nullptr;
    OrvUserProfile *playlistProfile = nullptr;
    QString assetPrefix;
    QString ottVideoServer;
    // Last member: cleared first when the object goes.
    Sdp::AliveFlag alive;
};

void SdpKaraokeSongsPrivate::setupSongReader()
{
    const bool ott = client && client->isOtt();
    reader.setXmlMapping(g_xmlMappings.mapping(ott ? QStringLiteral("ottKaraokeSong") : QStringLiteral("karaokeSong")));
    if (!readerReady)
        reader.setItemCreator(new vesk::ObjListAdapter<KaraokeSongStorage, KaraokeSong>(&songs));
    readerReady = true;
}

void SdpKaraokeSongsPrivate::reloadSongs(const QVector<int> &packageIds)
{
    // Clearing invalidates every cursor, the cached and the playlist ones too.
    songs.clear();
    if (!client || !loader)
        return;
    if (!readerReady)
        setupSongReader();
    OrvConfig *config = OrvConfig::instance();
    bool ok = false;
    int maximum = config ? config->value(QStringLiteral("Karaoke"), QStringLiteral("MaxSongsToLoad")).toString().trimmed().toInt(&ok)
                         : 0;
    if (!ok || maximum < 0)
        maximum = kDefaultMaxSongs;
    const QString request = OrvSDPAPI::Karaoke::listKaraoke(packageIds, client->locationId(), -1, 0, maximum);
    auto *task = new Sdp::GuardedTask<vesk::DataLoadingTask>(alive.flag, QUrl(client->getUrl(request)), &reader);
    task->onDone = [this](AsyncTaskResult *) { onLoadingFinished(this); };
    loader->add(task);
}

void SdpKaraokeSongsPrivate::onLoadingFinished(void *)
{
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << kSongsTag << songs.count() << "songs have been loaded";
    songs.cursors().invalidateAllCursors();
}

int SdpKaraokeSongsPrivate::storageIndexById(int songId) const
{
    for (int row = 0; row < songs.count(); ++row) {
        if (songs.at(row)->id == songId)
            return row;
    }
    return -1;
}

vesk::DataCursor SdpKaraokeSongsPrivate::songsByIds(const QList<int> &ids) const
{
    vesk::DataCursor cursor = songs.cursors().openCursor();
    for (int id : ids) {
        const int row = storageIndexById(id);
        if (row >= 0)
            cursor.rows() << row;
    }
    return cursor;
}

vesk::DataCursor SdpKaraokeSongsPrivate::songsSortedByPerformer() const
{
    vesk::DataCursor cursor = q->allSongs();
    std::sort(cursor.rows().begin(), cursor.rows().end(), SongPerformerComparator(q));
    cursor.setTag("karaoke/allByPerformer");
    return cursor;
}

SdpKaraokeSongs::SdpKaraokeSongs(Sdp::PlatformClient *client, QObject *parent)
    : QObject(parent), d(new SdpKaraokeSongsPrivate(this))
{
    d->client = client;
}

SdpKaraokeSongs::~SdpKaraokeSongs() = default;

void SdpKaraokeSongs::setupSongReader()
{
    d->setupSongReader();
}

void SdpKaraokeSongs::setLoader(vesk::DataLoader *loader)
{
    d->loader = loader;
}

void SdpKaraokeSongs::setVideoServers(SdpVideoServers *servers)
{
    d->servers = servers;
}

void SdpKaraokeSongs::setAssetPrefix(const QString &prefix)
{
    d->assetPrefix = prefix;
}

void SdpKaraokeSongs::setOttVideoServer(const QString &server)
{
    d->ottVideoServer = server;
}

void SdpKaraokeSongs::reloadSongs(const QVector<int> &packageIds)
{
    d->reloadSongs(packageIds);
}

KaraokeSong *SdpKaraokeSongs::songAt(int row) const
{
    return d->songs.at(row);
}

int SdpKaraokeSongs::songsCount() const
{
    return d->songs.count();
}

vesk::DataCursor SdpKaraokeSongs::allSongs() const
{
    vesk::DataCursor cursor = d->songs.cursors().openCursor();
    cursor.rows().reserve(d->songs.count());
    for (int row = 0; row < d->songs.count(); ++row)
        cursor.rows() << row;
    cursor.setTag("karaoke/allByName");
    return cursor;
}

vesk::DataCursor SdpKaraokeSongs::songsByGenre(int genreId) const
{
    vesk::DataCursor cursor = d->songs.cursors().openCursor();
    for (int row = 0; row < d->songs.count(); ++row) {
        if (d->songs.at(row)->genreIds.contains(genreId))
            cursor.rows() << row;
    }
    cursor.setTag("karaoke/categoryId=" + QByteArray::number(genreId));
    return cursor;
}

vesk::DataCursor SdpKaraokeSongs::search(const QString &text) const
{
    // Typed text is a literal, never an expression of its own.
    const QString capped = text.left(MaxSearchTextLength);
    const QRegularExpression expression(prepareSearchPattern(capped), QRegularExpression::CaseInsensitiveOption
                                                                         | QRegularExpression::UseUnicodePropertiesOption);
    vesk::DataCursor cursor = d->songs.cursors().openCursor();
    if (expression.isValid()) {
        for (int row = 0; row < d->songs.count(); ++row) {
            const KaraokeSong *song = d->songs.at(row);
            if (expression.match(song->name).hasMatch() || expression.match(song->performer).hasMatch())
                cursor.rows() << row;
        }
    }
    cursor.setTag("karaoke/search=" + capped.toUtf8());
    return cursor;
}

vesk::DataCursor SdpKaraokeSongs::songs(int categoryId) const
{
    if (categoryId == -2)
        return allSongs();
    if (categoryId == -1) {
        if (d->byPerformer.isDirty())
            d->byPerformer = d->songsSortedByPerformer();
        return d->byPerformer;
    }
    return songsByGenre(categoryId);
}

vesk::DataCursor SdpKaraokeSongs::playlistSongs() const
{
    vesk::DataCursor cursor = d->songsByIds(d->playlistProfile ? d->playlistProfile->playlistSongIds() : QList<int>());
    cursor.setTag(PlaylistTag);
    return cursor;
}

void SdpKaraokeSongs::setPlaylistSongIds(const QList<int> &ids)
{
    if (d->playlistProfile)
        d->playlistProfile->setPlaylistSongIds(ids);
}

OrvUserProfile *SdpKaraokeSongs::playlistStorage() const
{
    return d->playlistProfile;
}

void SdpKaraokeSongs::setPlaylistStorage(OrvUserProfile *profile)
{
    if (profile == d->playlistProfile)
        return;
    d->playlistProfile = profile;
    d->songs.cursors().invalidateByTag(PlaylistTag);
}

QString SdpKaraokeSongs::url(const KaraokeSong *song) const
{
    if (!song)
        return QString();
    if (d->client && d->client->isOtt())
        return d->ottVideoServer + song->fileName;
    VideoServer *server = d->servers ? d->servers->serverForAnyPackage(song->packageIds) : nullptr;
    return server ? server->url(d->assetPrefix + song->fileName) : QString();
}

SongPerformerComparator::SongPerformerComparator(const SdpKaraokeSongs *songs) : m_songs(songs)
{ }

bool SongPerformerComparator::operator()(int a, int b) const
{
    const KaraokeSong *first = m_songs->songAt(a);
    const KaraokeSong *second = m_songs->songAt(b);
    if (!first || !second)
        return false;
    return m_collator.compare(first->performer, second->performer) < 0;
}

} // namespace Orv

#include "moc_orvsdpkaraokesongs.cpp"
