#include "operations/presenternotificationaccess.h"

#include "app/core/notificationscollectionaccess.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "operations/notificationcontroller.h"

namespace Zu {

PresenterNotificationAccess::PresenterNotificationAccess(NotificationController *presenter) : m_presenter(presenter) { }

void PresenterNotificationAccess::addNotification(const QString &header, const QString &text)
{
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(new OrvNotification(header, text));
}

void PresenterNotificationAccess::removeNotification(const QString &id)
{
    if (m_presenter)
        m_presenter->removeNotification(id);
}

QString PresenterNotificationAccess::shownNotificationId() const
{
    return m_presenter ? m_presenter->visibleNotificationId() : QString();
}

void PresenterNotificationAccess::onNotificationShowDialogKeyPressed(bool *handled)
{
    if (m_presenter)
        m_presenter->onNotificationShowDialogKeyPressed(handled);
}

void PresenterNotificationAccess::notifyAboutNewEpisodesInWatchedSerialsIfNeeded()
{
    if (NotificationsCollectionAccess *collection = NotificationsCollectionAccess::instance())
        collection->notifyAboutNewEpisodesInWatchedSerialsIfNeeded();
}

bool PresenterNotificationAccess::isDialogVisible() const
{
    return m_presenter && m_presenter->isDialogVisible();
}

void PresenterNotificationAccess::switchDialogToExtMode()
{
    if (m_presenter)
        m_presenter->switchDialogToExtMode();
}

bool PresenterNotificationAccess::fallbackToNotification()
{
    return m_presenter && m_presenter->fallbackToNotification();
}

} // namespace Zu
