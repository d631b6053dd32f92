#ifndef ZU_VODLOOKUP_H
#define ZU_VODLOOKUP_H

#include <QtCore/QString>

namespace Zu {

// What operator events and messages ask of the VOD catalogue: names of
// movies and seasons, and whether a movie, a genre or a series is held.
// The catalogue installs its implementation; without one nothing is known
// (names are empty, nothing is held). GUI thread only.
class VodLookup
{
public:
    virtual ~VodLookup();

    // Empty for an id the catalogue does not hold.
    virtual QString movieName(int movieId) const = 0;
    virtual QString seasonName(int seasonId) const = 0;
    virtual bool isMovieExists(int movieId) const = 0;
    virtual bool containsGenre(int genreId) const = 0;
    virtual bool isSerialExist(int serialId) const = 0;

    // Not owned; null until installed.
    static VodLookup *instance();
    static void setInstance(VodLookup *lookup);
};

} // namespace Zu

#endif // ZU_VODLOOKUP_H
