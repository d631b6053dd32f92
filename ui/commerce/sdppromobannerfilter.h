#ifndef SDPPROMOBANNERFILTER_H
#define SDPPROMOBANNERFILTER_H

class OrvDataStorageItem;

namespace Sdp {
namespace Promo {

// Decides whether a banner record may be shown; the promotions module asks
// it for every banner that points to an object it could check.
class IBannerFilter
{
public:
    virtual ~IBannerFilter() = default;
    virtual bool accepts(const OrvDataStorageItem &banner) const = 0;
};

} // namespace Promo
} // namespace Sdp

#endif // SDPPROMOBANNERFILTER_H
