#ifndef ORVTOPMOVIESORTER_H
#define ORVTOPMOVIESORTER_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvmoviefilter.h"
#include "vod/sdptopratedmoviesconfiguration.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <memory>

class OrvSdpMovieStorage;

namespace Orv {

class TopMovieSorterPrivate;

// The best-rated movies of the storage, highest rating first, the
// configured number of them. When the last places fall inside a longer run
// of equal ratings, each rotation shows the next members of the run, so
// every one gets its turn. The rotation time and the members shown survive
// stop() and start(). Times are application time. GUI thread only.
class TopMovieSorter : public QObject
{
    Q_OBJECT
public:
    // Not owned; must outlive the sorter.
    explicit TopMovieSorter(OrvSdpMovieStorage *storage);
    ~TopMovieSorter() override;

    // Class-wide: one configuration for every sorter. A movies count below
    // 1 is taken as 1.
    static void setConfiguration(const Sdp::Vod::TopRatedMoviesConfiguration &configuration);
    static Sdp::Vod::TopRatedMoviesConfiguration configuration();
    static bool isTopRatedMoviesEnabled();

    // Takes effect at the next rotation; the order is always by rating.
    void setFilter(const MovieFilter &filter);
    QList<OrvDataStorageItem> movies();
    int moviesCount();
    void setRotationEnabled(bool enabled);
    bool isRunning() const;
    // The rotation timer's interval and state, for the category's owner.
    int timerInterval() const;
    bool isTimerActive() const;

    void start();
    void stop();
    bool needToRotate() const;

Q_SIGNALS:
    void rotated();
    void moviesCountChanged();

public Q_SLOTS:
    void rotate();

private:
    std::unique_ptr<TopMovieSorterPrivate> d;
};

} // namespace Orv

#endif // ORVTOPMOVIESORTER_H
