#include "vod/sdpawaitedpremierestracker.h"

#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmoduleevent.h"
#include "vod/sdpbookmarkedmovies.h"

namespace Sdp {
namespace Vod {

namespace {
const char kAwaitedTag[] = "AWAITED_PREMIERES_TRACKER:";
const char kAwaitedKey[] = "BookmarkedUnreleasedMovies";

OrvLogMessage awaitedLog()
{
    return OrvLogMessage(OrvLog::Info, OrvLog::Vod);
}
} // namespace

AwaitedPremieresTracker::AwaitedPremieresTracker(BookmarkedMovies *bookmarks) : m_bookmarks(bookmarks)
{ }

bool AwaitedPremieresTracker::isAwaitingForRelease(const OrvDataStorageItem &movie) const
{
    return m_awaitedIds.contains(OrvSdpMovieHelper::id(movie));
}

void AwaitedPremieresTracker::saveUnreleasedMoviesFromBookmarked()
{
    m_awaitedIds.clear();
    const QList<OrvDataStorageItem> bookmarked = m_bookmarks ? m_bookmarks->movies() : QList<OrvDataStorageItem>();
    for (const OrvDataStorageItem &movie : bookmarked) {
        if (!OrvSdpMovieHelper::isReleased(movie))
            m_awaitedIds.insert(OrvSdpMovieHelper::id(movie));
    }
    QString text;
    for (int id : std::as_const(m_awaitedIds))
        text += QString::number(id) + QLatin1Char(',');
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QLatin1String(kAwaitedKey), text, OrvRegistry::Persistent);
}

void AwaitedPremieresTracker::loadBookmarkedButUnreleasedMoviesFromRegistry()
{
    OrvRegistry *registry = OrvRegistry::instance();
    const QString text = registry ? registry->value(QLatin1String(kAwaitedKey)).toString() : QString();
    m_awaitedIds.clear();
    for (int id : parseItemIds(text))
        m_awaitedIds.insert(id);
    awaitedLog() << kAwaitedTag << "Load bookmarked but unreleased movies." << m_awaitedIds.size() << "IDs parsed from" << text;
}

void AwaitedPremieresTracker::checkIfExpectedMovieReleased()
{
    QList<OrvDataStorageItem> released;
    const QList<OrvDataStorageItem> bookmarked = m_bookmarks ? m_bookmarks->movies() : QList<OrvDataStorageItem>();
    for (const OrvDataStorageItem &movie : bookmarked) {
        if (isAwaitingForRelease(movie) && OrvSdpMovieHelper::isReleased(movie)) {
            awaitedLog() << kAwaitedTag << "Expected movie" << OrvSdpMovieHelper::name(movie) << "has been released";
            released << movie;
        }
    }
    if (released.isEmpty())
        return;
    auto *event = new OrvSDPVodModuleEvent(OrvSDPVodModuleEvent::AwaitedPremieresReleased);
    event->setItems(released);
    vesk::DomainEventBus::instance()->post(event);
}

void AwaitedPremieresTracker::checkIfExpectedMovieReleasedAndPersist()
{
    awaitedLog() << kAwaitedTag << "Check if expected movies have been released...";
    checkIfExpectedMovieReleased();
    saveUnreleasedMoviesFromBookmarked();
}

void AwaitedPremieresTracker::checkIfExpectedMovieReleasedWhileAppWasOff()
{
    awaitedLog() << kAwaitedTag << "Check if expected movies have been released while the app was off...";
    loadBookmarkedButUnreleasedMoviesFromRegistry();
    checkIfExpectedMovieReleased();
    saveUnreleasedMoviesFromBookmarked();
}

} // namespace Vod
} // namespace Sdp
