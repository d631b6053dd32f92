#ifndef NOTIFICATIONACCESS_H
#define NOTIFICATIONACCESS_H

#include <QtCore/QString>

namespace Zu {

// The id of the question whether a channel plays live or from its
// pause-live position.
inline constexpr char NotificationId_LiveOrPLDialog[] = "LiveOrPLDialog_ID";

// What the shell asks of the notification controller: show and remove a
// notification, tell which one is on screen, and let the shown one open
// as a dialog. The controller installs itself; without one the shell's
// notification steps are skipped.
class NotificationAccess
{
public:
    virtual ~NotificationAccess() = default;

    virtual void addNotification(const QString &header, const QString &text) = 0;
    virtual void removeNotification(const QString &id) = 0;
    // Empty when none is on screen.
    virtual QString shownNotificationId() const = 0;
    // Sets *handled when the shown notification took the key.
    virtual void onNotificationShowDialogKeyPressed(bool *handled) = 0;
    // A notification dialog is on screen.
    virtual bool isDialogVisible() const = 0;
    // Toggles the dialog on screen between its text and its extended text.
    virtual void switchDialogToExtMode() = 0;
    // Brings the notification dialog back above the screens; false when
    // none is shown.
    virtual bool fallbackToNotification() = 0;
    // Tells about new episodes of the serials the user watches, if any.
    virtual void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() = 0;

    // Not owned; null until a notification controller exists.
    static NotificationAccess *instance();
    static void setInstance(NotificationAccess *access);
};

} // namespace Zu

#endif // NOTIFICATIONACCESS_H
