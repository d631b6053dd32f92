#ifndef ZU_PRESENTERNOTIFICATIONACCESS_H
#define ZU_PRESENTERNOTIFICATIONACCESS_H

#include "app/core/notificationaccess.h"

#include <QtCore/QPointer>

namespace Zu {

class NotificationController;

// The shell's view of the notification presenter: plain notices are queued
// on the installed engine, the rest is the presenter's. Without a presenter
// (or once it is gone) the presenter's steps do nothing.
class PresenterNotificationAccess : public NotificationAccess
{
public:
    explicit PresenterNotificationAccess(NotificationController *presenter);

    void addNotification(const QString &header, const QString &text) override;
    void removeNotification(const QString &id) override;
    QString shownNotificationId() const override;
    void onNotificationShowDialogKeyPressed(bool *handled) override;
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override;
    bool isDialogVisible() const override;
    void switchDialogToExtMode() override;
    bool fallbackToNotification() override;

private:
    QPointer<NotificationController> m_presenter;
};

} // namespace Zu

#endif // ZU_PRESENTERNOTIFICATIONACCESS_H
