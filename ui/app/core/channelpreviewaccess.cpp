#include "app/core/channelpreviewaccess.h"

namespace {
Zu::ChannelPreviewAccess *s_preview = nullptr;
} // namespace

namespace Zu {

ChannelPreviewAccess *ChannelPreviewAccess::instance()
{
    return s_preview;
}

void ChannelPreviewAccess::setInstance(ChannelPreviewAccess *access)
{
    s_preview = access;
}

} // namespace Zu
