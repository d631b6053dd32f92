#ifndef SDPMESSAGEFILTER_H
#define SDPMESSAGEFILTER_H

class OrvDataStorageItem;

namespace Sdp {
namespace Messages {

// Decides whether an operator message may be shown (by the object it links
// to); the messages module asks it for every message it lists.
class IMessageFilter
{
public:
    virtual ~IMessageFilter() = default;
    virtual bool accepts(const OrvDataStorageItem &message) const = 0;
};

} // namespace Messages
} // namespace Sdp

#endif // SDPMESSAGEFILTER_H
