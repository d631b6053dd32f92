#ifndef SDPVODSORTORDER_H
#define SDPVODSORTORDER_H

namespace Sdp {
namespace Vod {

// Orders of VOD lists; any other value keeps a list as it is.
enum SortOrder {
    NoSorting = 0,
    SortByName = 1,
    SortByNameInStorage = 2, // the storage orders by name, lists stay as they are
    SortByRating = 3,
    SortByStartDate = 4,
    SortByOrderNumber = 5,
    SortByOrderNumberStable = 6,
    SortByNameAndOrder = 7,
    SortByModuleOrder = 8, // replaced by the VOD module's current order
    SortByEpisodeNames = 9
};

} // namespace Vod
} // namespace Sdp

#endif // SDPVODSORTORDER_H
