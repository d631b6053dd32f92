#include "platform/typed/sdppromolinkedcontent.h"

namespace Sdp {
namespace Promo {

namespace {
LinkedContent *s_linkedContent = nullptr;
}

LinkedContent::~LinkedContent() = default;

LinkedContent *LinkedContent::instance()
{
    return s_linkedContent;
}

void LinkedContent::setInstance(LinkedContent *content)
{
    s_linkedContent = content;
}

} // namespace Promo
} // namespace Sdp
