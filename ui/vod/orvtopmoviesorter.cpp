#include "vod/orvtopmoviesorter.h"

#include "core/orvtime.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/sdpvodsortorder.h"

#include <QtCore/QDateTime>
#include <QtCore/QSet>
#include <QtCore/QTimer>

namespace Orv {

namespace {
Sdp::Vod::TopRatedMoviesConfiguration g_topRatedConfiguration;
} // namespace

class TopMovieSorterPrivate
{
public:
    // The rotation reads the rating at the last place: at least one place.
    static int placesCount() { return qMax(1, g_topRatedConfiguration.moviesCount()); }
    static int fullInterval() { return orv_applyFastTimeMultiplyer(g_topRatedConfiguration.rotationInterval()); }

    QList<OrvDataStorageItem> fillFromRun(const QList<OrvDataStorageItem> &run, int places);

    bool running = false;
    MovieFilter filter;
    OrvSdpMovieStorage *storage = nullptr;
    QTimer timer;
    QDateTime lastRotation;
    QList<OrvDataStorageItem> current;
    QList<int> shownIds;
};

QList<OrvDataStorageItem> TopMovieSorterPrivate::fillFromRun(const QList<OrvDataStorageItem> &run, int places)
{
    QList<OrvDataStorageItem> unseen;
    QList<OrvDataStorageItem> seen;
    for (const OrvDataStorageItem &movie : run) {
        if (shownIds.contains(OrvSdpMovieHelper::id(movie)))
            seen << movie;
        else
            unseen << movie;
    }
    QList<OrvDataStorageItem> taken;
    if (unseen.size() >= places) {
        taken = unseen.mid(0, places);
        for (const OrvDataStorageItem &movie : std::as_const(taken))
            shownIds << OrvSdpMovieHelper::id(movie);
        return taken;
    }
    // The run is used up: its remaining members first, then it starts over.
    shownIds.clear();
    taken = unseen;
    for (const OrvDataStorageItem &movie : std::as_const(seen)) {
        if (taken.size() >= places)
            break;
        taken << movie;
        shownIds << OrvSdpMovieHelper::id(movie);
    }
    return taken;
}

TopMovieSorter::TopMovieSorter(OrvSdpMovieStorage *storage) : d(new TopMovieSorterPrivate)
{
    d->storage = storage;
    d->filter.sortOrder = Sdp::Vod::SortByRating;
    d->timer.setSingleShot(false);
    d->timer.setInterval(0);
    connect(&d->timer, &QTimer::timeout, this, &TopMovieSorter::rotate);
}

TopMovieSorter::~TopMovieSorter() = default;

void TopMovieSorter::setConfiguration(const Sdp::Vod::TopRatedMoviesConfiguration &configuration)
{
    g_topRatedConfiguration = configuration;
}

Sdp::Vod::TopRatedMoviesConfiguration TopMovieSorter::configuration()
{
    return g_topRatedConfiguration;
}

bool TopMovieSorter::isTopRatedMoviesEnabled()
{
    return g_topRatedConfiguration.isEnabled();
}

void TopMovieSorter::setFilter(const MovieFilter &filter)
{
    d->filter = filter;
    d->filter.sortOrder = Sdp::Vod::SortByRating;
}

QList<OrvDataStorageItem> TopMovieSorter::movies()
{
    if (d->current.isEmpty() && needToRotate())
        rotate();
    return d->current;
}

int TopMovieSorter::moviesCount()
{
    return int(movies().size());
}

void TopMovieSorter::setRotationEnabled(bool enabled)
{
    if (enabled == d->running)
        return;
    if (enabled)
        start();
    else
        stop();
}

bool TopMovieSorter::isRunning() const
{
    return d->running;
}

int TopMovieSorter::timerInterval() const
{
    return d->timer.interval();
}

bool TopMovieSorter::isTimerActive() const
{
    return d->timer.isActive();
}

bool TopMovieSorter::needToRotate() const
{
    if (!d->lastRotation.isValid())
        return true;
    const qint64 elapsedMs = d->lastRotation.secsTo(orv_currentDateTime()) * 1000;
    return elapsedMs >= d->timer.interval();
}

void TopMovieSorter::start()
{
    d->running = true;
    // Due is judged against the full interval, also after a stop during a
    // shortened wait.
    d->timer.setInterval(TopMovieSorterPrivate::fullInterval());
    if (needToRotate()) {
        rotate();
    } else {
        const qint64 elapsedMs = d->lastRotation.secsTo(orv_currentDateTime()) * 1000;
        const qint64 remaining = qMax<qint64>(0, qint64(g_topRatedConfiguration.rotationInterval()) - elapsedMs);
        d->timer.setInterval(orv_applyFastTimeMultiplyer(int(remaining)));
    }
    d->timer.start();
}

void TopMovieSorter::stop()
{
    d->running = false;
    d->timer.stop();
}

void TopMovieSorter::rotate()
{
    d->lastRotation = orv_currentDateTime();
    // The shortened first wait after a restart is over: later rotations
    // come a full interval apart.
    if (d->timer.isActive() && d->timer.interval() != TopMovieSorterPrivate::fullInterval())
        d->timer.setInterval(TopMovieSorterPrivate::fullInterval());
    const qsizetype previousLength = d->current.size();
    const int places = TopMovieSorterPrivate::placesCount();
    const QList<OrvDataStorageItem> sorted = d->storage ? d->storage->movies(d->filter) : QList<OrvDataStorageItem>();
    if (sorted.size() <= places) {
        d->current = sorted;
        return;
    }
    const float tiedRating = OrvSdpMovieHelper::rating(sorted.at(places - 1));
    int last = places - 1;
    while (last + 1 < sorted.size() && OrvSdpMovieHelper::rating(sorted.at(last + 1)) == tiedRating)
        ++last;
    if (last == places - 1) {
        d->current = sorted.mid(0, places);
        return;
    }
    int first = places - 1;
    while (first > 0 && OrvSdpMovieHelper::rating(sorted.at(first - 1)) == tiedRating)
        --first;
    d->current = sorted.mid(0, first) + d->fillFromRun(sorted.mid(first, last - first + 1), places - first);
    Q_EMIT rotated();
    if (d->current.size() != previousLength)
        Q_EMIT moviesCountChanged();
}

} // namespace Orv

#include "moc_orvtopmoviesorter.cpp"
