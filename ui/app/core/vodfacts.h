#ifndef VODFACTS_H
#define VODFACTS_H

#include <QtCore/QList>

class OrvDataStorageItem;

namespace Zu {

// What the shell asks of the VOD module about a movie or an episode. The
// VOD module installs itself; without one nothing is known about serials,
// subscriptions or genres.
class VodFacts
{
public:
    struct Serial
    {
        int id = 0;
        bool hiddenFromMain = false;
        int firstGenreId = -1; // -1: no genre
    };

    virtual ~VodFacts() = default;

    // False when the episode's serial is not known.
    virtual bool serialForEpisode(const OrvDataStorageItem &episode, Serial *serial) const = 0;
    // True when a subscription offers the movie.
    virtual bool availableThroughSubscription(const OrvDataStorageItem &movie) const = 0;
    virtual int movieId(const OrvDataStorageItem &movie) const = 0;
    virtual QList<int> genreIds(const OrvDataStorageItem &movie) const = 0;

    // Not owned; null until the VOD module exists.
    static VodFacts *instance();
    static void setInstance(VodFacts *facts);
};

} // namespace Zu

#endif // VODFACTS_H
