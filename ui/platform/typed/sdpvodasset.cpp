#include "platform/typed/sdpvodasset.h"

#include <algorithm>

namespace Sdp {
namespace Vod {

void sortByTypeSortOrder(QVector<Asset> *assets)
{
    if (!assets)
        return;
    std::stable_sort(assets->begin(), assets->end(),
                     [](const Asset &a, const Asset &b) { return a.type()->sortOrder() < b.type()->sortOrder(); });
}

} // namespace Vod
} // namespace Sdp
