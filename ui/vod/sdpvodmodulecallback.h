#ifndef SDPVODMODULECALLBACK_H
#define SDPVODMODULECALLBACK_H

namespace Sdp {
namespace Vod {

// What the VOD module asks of the screens' catalogue while it loads. The
// first two start the catalogue's own loads on the client's global loader
// and say whether they did; the third refreshes the catalogue after each
// data update.
class IVodModuleCallback
{
public:
    virtual ~IVodModuleCallback() = default;
    virtual bool initialLoadOnGlobalLoader() = 0;
    virtual bool totalReloadOnGlobalLoader() = 0;
    virtual void updateAfterMoviesLoading() = 0;
};

} // namespace Vod
} // namespace Sdp

#endif // SDPVODMODULECALLBACK_H
