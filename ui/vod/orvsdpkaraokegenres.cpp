#include "vod/orvsdpkaraokegenres.h"

#include "core/orvlogmessage.h"
#include "infrastructure/helpers/veskdatastorage.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/sdpguardedtask.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskownervector.h"

#include <QtCore/QUrl>

namespace Orv {

namespace {
const char kGenresTag[] = "KARAOKE_GENRES:";
typedef vesk::DataStorage<KaraokeGenre> KaraokeGenreStorage;
typedef vesk::OwnerVector<KaraokeGenreCounterPOD *> KaraokeCounterVector;
} // namespace

bool compareBySortOrder(const KaraokeGenre *a, const KaraokeGenre *b)
{
    return a->sortOrder < b->sortOrder;
}

class SdpKaraokeGenresPrivate
{
public:
    explicit SdpKaraokeGenresPrivate(SdpKaraokeGenres *q) : q(q) { }

    void setupGenreListReader();
    void setupCountersReader();
    void reloadGenreList(vesk::DataLoader *loader);
    void reloadCounters(const QVector<int> &packageIds, vesk::DataLoader *loader);
    void onLoadingFinished(void *cookie);
    void moveCountersIntoGenres();
    int counterByGenreId(int genreId) const;
    void addTask(vesk::DataLoader *loader, const QString &request, vesk::SdpXmlReader *reader, void *cookie);

    SdpKaraokeGenres *q;
    Sdp::PlatformClient *client = nullptr;
    KaraokeGenreStorage genres;
    KaraokeCounterVector counters;
    int allSongsCount = -1;
    vesk::SdpXmlReader genreReader;
    vesk::SdpXmlReader countersReader;
    // Last member: cleared first when the object goes.
    Sdp::AliveFlag alive;
};

void SdpKaraokeGenresPrivate::setupGenreListReader()
{
    genreReader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("karaokeGenre")));
    genreReader.setItemCreator(new vesk::ObjListAdapter<KaraokeGenreStorage, KaraokeGenre>(&genres));
}

void SdpKaraokeGenresPrivate::setupCountersReader()
{
    countersReader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("karaokeGenreCounters")));
    countersReader.setItemCreator(new vesk::ObjListAdapter<KaraokeCounterVector, KaraokeGenreCounterPOD>(&counters));
}

void SdpKaraokeGenresPrivate::addTask(vesk::DataLoader *loader, const QString &request, vesk::SdpXmlReader *reader,
                                      void *cookie)
{
    if (!loader || !client)
        return;
    auto *task = new Sdp::GuardedTask<vesk::DataLoadingTask>(alive.flag, QUrl(client->getUrl(request)), reader);
    task->onDone = [this, cookie](AsyncTaskResult *) { onLoadingFinished(cookie); };
    loader->add(task);
}

void SdpKaraokeGenresPrivate::reloadGenreList(vesk::DataLoader *loader)
{
    genres.clear();
    allSongsCount = -1;
    Q_EMIT q->changed();
    addTask(loader, OrvSDPAPI::Karaoke::genreList(), &genreReader, &genres);
}

void SdpKaraokeGenresPrivate::reloadCounters(const QVector<int> &packageIds, vesk::DataLoader *loader)
{
    counters.clear();
    if (!client)
        return;
    addTask(loader, OrvSDPAPI::Karaoke::countersForGenres(packageIds, client->locationId()), &countersReader, &counters);
}

void SdpKaraokeGenresPrivate::onLoadingFinished(void *cookie)
{
    if (cookie == &genres) {
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << kGenresTag << genres.count() << "genres have been loaded";
        genres.sort(&compareBySortOrder);
        genres.cursors().invalidateAllCursors();
        Q_EMIT q->changed();
    } else if (cookie == &counters) {
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << kGenresTag << counters.size() << "counters have been loaded";
        moveCountersIntoGenres();
        Q_EMIT q->changed();
    }
}

void SdpKaraokeGenresPrivate::moveCountersIntoGenres()
{
    allSongsCount = counterByGenreId(-1);
    for (KaraokeGenre *genre : genres.items())
        genre->counter = counterByGenreId(genre->id);
    counters.clear();
}

int SdpKaraokeGenresPrivate::counterByGenreId(int genreId) const
{
    for (const KaraokeGenreCounterPOD *counter : counters) {
        if (counter->genreId == genreId)
            return counter->count;
    }
    return -1;
}

SdpKaraokeGenres::SdpKaraokeGenres(Sdp::PlatformClient *client, QObject *parent)
    : QObject(parent), d(new SdpKaraokeGenresPrivate(this))
{
    d->client = client;
    d->setupGenreListReader();
    d->setupCountersReader();
}

SdpKaraokeGenres::~SdpKaraokeGenres() = default;

void SdpKaraokeGenres::reload(const QVector<int> &packageIds, vesk::DataLoader *loader)
{
    d->reloadGenreList(loader);
    d->reloadCounters(packageIds, loader);
}

bool SdpKaraokeGenres::containsGenre(int genreId) const
{
    for (const KaraokeGenre *genre : d->genres.items()) {
        if (genre->id == genreId)
            return true;
    }
    return false;
}

vesk::DataCursor SdpKaraokeGenres::allGenres() const
{
    vesk::DataCursor cursor = d->genres.cursors().openCursor();
    for (int row = 0; row < d->genres.count(); ++row) {
        if (d->genres.at(row)->counter >= 1)
            cursor.rows() << row;
    }
    return cursor;
}

KaraokeGenre *SdpKaraokeGenres::genreAt(int row) const
{
    return d->genres.at(row);
}

int SdpKaraokeGenres::genresCount() const
{
    return d->genres.count();
}

int SdpKaraokeGenres::allSongsCount() const
{
    return d->allSongsCount;
}

} // namespace Orv

#include "moc_orvsdpkaraokegenres.cpp"
