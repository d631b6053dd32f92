#ifndef SDPCONTENTTYPE_H
#define SDPCONTENTTYPE_H

namespace Sdp {

// What a right or a price list applies to. The values are fixed.
enum ContentType {
    ContentUnknown = 0,
    ContentMovie = 1,
    ContentSeason = 2,
    ContentFranchise = 3
};

} // namespace Sdp

#endif // SDPCONTENTTYPE_H
