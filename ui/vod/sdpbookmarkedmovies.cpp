#include "vod/sdpbookmarkedmovies.h"

#include "core/orvregistry.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "models/orvmoviefilter.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"

#include <QtCore/QStringList>

namespace Sdp {
namespace Vod {

namespace {
const char kHoldContentKey[] = "HoldContent";

QString bookmarkIdsText(const QList<int> &ids)
{
    QString text;
    for (int id : ids)
        text += QString::number(id) + QLatin1Char(',');
    return text;
}
} // namespace

QString serializeItemIDs(const QList<OrvDataStorageItem> &items, QChar separator)
{
    QString text;
    for (const OrvDataStorageItem &item : items)
        text += item.valueAsString("id") + separator;
    return text;
}

void saveItemIdsToRegistry(const QString &key, const QList<OrvDataStorageItem> &items)
{
    OrvRegistry *registry = OrvRegistry::instance();
    if (!registry)
        return;
    registry->setValue(key, serializeItemIDs(items, QLatin1Char(',')), OrvRegistry::Persistent);
    registry->flush();
}

QList<int> parseItemIds(const QString &text)
{
    QList<int> ids;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int id = part.toInt(&ok, 10);
        if (ok)
            ids << id;
    }
    return ids;
}

BookmarkedMovies::BookmarkedMovies(OrvSdpMovieStorage *storage) : m_storage(storage)
{ }

QList<OrvDataStorageItem> BookmarkedMovies::movies() const
{
    return m_movies;
}

QList<OrvDataStorageItem> BookmarkedMovies::movies(const Orv::MovieFilter &filter) const
{
    QList<OrvDataStorageItem> result = m_movies;
    Orv::filterMovies(&result, filter);
    return result;
}

QList<OrvDataStorageItem> BookmarkedMovies::moviesWithNoErotic(int accessLevelOrder) const
{
    Orv::MovieFilter filter;
    filter.erotic = 0;
    filter.accessLevelLimit = accessLevelOrder;
    return movies(filter);
}

bool BookmarkedMovies::isBookmarked(int movieId) const
{
    for (const OrvDataStorageItem &movie : m_movies) {
        if (OrvSdpMovieHelper::id(movie) == movieId)
            return true;
    }
    return false;
}

bool BookmarkedMovies::add(const OrvDataStorageItem &movie)
{
    const int id = OrvSdpMovieHelper::id(movie);
    if (isBookmarked(id) || m_ids.contains(id))
        return false;
    m_movies << movie;
    m_ids << id;
    onHeldMoviesChanged(OrvSDPVodModuleEvent::MoviePutOnHold);
    return true;
}

bool BookmarkedMovies::remove(const OrvDataStorageItem &movie)
{
    const int id = OrvSdpMovieHelper::id(movie);
    for (qsizetype i = 0; i < m_movies.size(); ++i) {
        if (OrvSdpMovieHelper::id(m_movies.at(i)) == id) {
            m_movies.removeAt(i);
            m_ids.removeOne(id);
            onHeldMoviesChanged(OrvSDPVodModuleEvent::MovieRemovedFromHold);
            return true;
        }
    }
    return false;
}

void BookmarkedMovies::clear()
{
    m_movies.clear();
    m_ids.clear();
    onHeldMoviesChanged(OrvSDPVodModuleEvent::MovieRemovedFromHold);
}

void BookmarkedMovies::update()
{
    OrvRegistry *registry = OrvRegistry::instance();
    const QString text = registry ? registry->value(QLatin1String(kHoldContentKey)).toString() : QString();
    m_ids.clear();
    for (int id : parseItemIds(text)) {
        if (!m_ids.contains(id))
            m_ids << id;
    }
    m_movies = m_storage ? m_storage->moviesByIds(m_ids) : QList<OrvDataStorageItem>();
}

void BookmarkedMovies::onHeldMoviesChanged(OrvSDPVodModuleEvent::Type type)
{
    // The stored list keeps the ids of bookmarked movies that are not
    // loaded now; the shown ones are all among them.
    if (OrvRegistry *registry = OrvRegistry::instance()) {
        registry->setValue(QLatin1String(kHoldContentKey), bookmarkIdsText(m_ids), OrvRegistry::Persistent);
        registry->flush();
    }
    vesk::DomainEventBus::instance()->post(new OrvSDPVodModuleEvent(type));
}

} // namespace Vod
} // namespace Sdp
