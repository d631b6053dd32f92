#ifndef SDPLINKABLEOBJECTTYPE_H
#define SDPLINKABLEOBJECTTYPE_H

namespace Sdp {

// The kind of object a banner or an operator message links to. Banners never
// give GoTo; only operator messages link to a place of the menu that way.
enum LinkableObjectType : int {
    NoLinkableObject = 0,
    LinkedMovie = 1,
    LinkedChannel = 2,
    LinkedService = 3,
    LinkedForm = 4,
    LinkedVodGenre = 5,
    LinkedSerial = 6,
    LinkedKaraokeGenre = 7,
    LinkedGoTo = 8
};

} // namespace Sdp

#endif // SDPLINKABLEOBJECTTYPE_H
