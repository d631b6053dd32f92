#include "app/core/notificationscollectionaccess.h"

namespace {
Zu::NotificationsCollectionAccess *s_notificationsCollection = nullptr;
}

namespace Zu {

NotificationsCollectionAccess *NotificationsCollectionAccess::instance()
{
    return s_notificationsCollection;
}

void NotificationsCollectionAccess::setInstance(NotificationsCollectionAccess *access)
{
    s_notificationsCollection = access;
}

} // namespace Zu
