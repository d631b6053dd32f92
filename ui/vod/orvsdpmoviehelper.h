#ifndef ORVSDPMOVIEHELPER_H
#define ORVSDPMOVIEHELPER_H

#include "core/orvstb.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <QtCore/QVector>

class OrvDataStorageItem;

// Reads the fields of a movie row (a movie or an episode of the movie
// storage). Every accessor gives its default when the row lacks the field.
class OrvSdpMovieHelper
{
public:
    static int id(const OrvDataStorageItem &movie);
    static QString name(const OrvDataStorageItem &movie);
    static float kinopoiskRating(const OrvDataStorageItem &movie);
    static float imdbRating(const OrvDataStorageItem &movie);
    static float rating(const OrvDataStorageItem &movie);
    static OrvStb::StereoMode stereoMode(const OrvDataStorageItem &movie);
    static bool isReleased(const OrvDataStorageItem &movie);
    static QVector<int> packageIds(const OrvDataStorageItem &movie);
    static QVector<int> genreIds(const OrvDataStorageItem &movie);
    static QDate endDate(const OrvDataStorageItem &movie);
    static QDate delDate(const OrvDataStorageItem &movie);
    static bool isPromoted(const OrvDataStorageItem &movie);
    static int linkSourceForRecommendedMovie(const OrvDataStorageItem &movie);
    static QString link(const OrvDataStorageItem &movie, int source);
    static QString linkForRecommendedMovie(const OrvDataStorageItem &movie);
    static QByteArray bonusPriceGroup(const OrvDataStorageItem &movie);
    static bool hasBonusPrice(const OrvDataStorageItem &movie);
    // -1 without a duration.
    static int duration(const OrvDataStorageItem &movie);
    // The duration to the nearest minute (half a minute up); invalid
    // without a duration.
    static QTime roundedDuration(const OrvDataStorageItem &movie);
    static int mainGenre(const OrvDataStorageItem &movie);
    static int firstGenre(const OrvDataStorageItem &movie);
    static int majorGenre(const OrvDataStorageItem &movie);
    static bool isNotifySubRequired(const OrvDataStorageItem &movie);
    static bool isLastEpisode(const OrvDataStorageItem &movie);
    static bool isEpisodeButNotLast(const OrvDataStorageItem &movie);
    static int orderNumber(const OrvDataStorageItem &movie);
    static bool isPremium(const OrvDataStorageItem &movie);
    static QDateTime startTime(const OrvDataStorageItem &movie);
    static QString logo(const OrvDataStorageItem &movie);
    static int groupId(const OrvDataStorageItem &movie);
    // The first season of an episode, -1 for a plain movie.
    static int seasonId(const OrvDataStorageItem &movie);
    // True when every row is an episode (also for no rows).
    static bool containsOnlyEpisodes(const QList<OrvDataStorageItem> &movies);

    // Prefixes of the poster addresses, set once at start-up.
    static QString defaultImagePath();
    static void setDefaultImagePath(const QString &path);
    static QString defaultLargeImagePath();
    static void setDefaultLargeImagePath(const QString &path);

private:
    OrvSdpMovieHelper() = delete;
};

#endif // ORVSDPMOVIEHELPER_H
