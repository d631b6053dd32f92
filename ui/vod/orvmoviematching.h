#ifndef ORVMOVIEMATCHING_H
#define ORVMOVIEMATCHING_H

#include "models/orvmoviefilter.h"

#include <QtCore/QList>

#include <functional>

class OrvDataStorageItem;

// What a movie filter tests row by row: the yes/no tests, the access
// level, availability, the text search and the movie group. The storage
// turns the rest of a filter (category, packages, order) into queries.
namespace Orv {

// Callers save the filter's current time first (filterMovies does).
bool matches(const MovieFilter &filter, const OrvDataStorageItem &movie);
// Counts the hit under the first field that matches, in the filter's
// shared text filter.
bool matchesRegexp(const MovieFilter &filter, const OrvDataStorageItem &movie);
bool filteredOutByGroup(const MovieFilter &filter, const OrvDataStorageItem &movie);

// Removes the rows the filter does not match, keeping the order of the
// rest; then folds folder members into their folders when asked to.
void filterMovies(QList<OrvDataStorageItem> *movies, const MovieFilter &filter);

// Whether a movie lies in an exclusive movie group; the VOD module installs
// its answer. Without one no movie is in an exclusive group.
using ExclusiveGroupCheck = std::function<bool(const OrvDataStorageItem &)>;
void setExclusiveGroupCheck(const ExclusiveGroupCheck &check);

} // namespace Orv

#endif // ORVMOVIEMATCHING_H
