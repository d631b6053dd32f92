#ifndef ZU_NOTIFICATIONCONTROLLER_H
#define ZU_NOTIFICATIONCONTROLLER_H

#include "infrastructure/helpers/orvnotification.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class QEvent;
class QWidget;
class OrvZuMessageDialog;
class OrvZuToolTip;

namespace Zu {

class NotificationControllerPrivate;

// Shows what the installed notification engine activates: priority 4 as a
// message dialog (records wait in the presenter's own queue), any other
// priority as a tool tip with the header. The chosen button goes back to
// the engine as a submission; back and home dismiss the dialog when the
// record allows it. The widgets are children of the widget given to init().
// GUI thread only.
class NotificationController : public QObject
{
    Q_OBJECT
public:
    explicit NotificationController(QObject *parent = nullptr);
    ~NotificationController() override;

    // Makes the dialog and the tool tip on the parent; later calls do nothing.
    void init(QWidget *parent);

    bool isDialogVisible() const;
    // The id of the record in the dialog while the dialog is visible.
    QString visibleNotificationId() const;
    // Shows the visible dialog again above the blackout; its visibility.
    bool fallbackToNotification();
    void removeNotification(const QString &id);
    void updateNotificationText(const QString &id, const QString &text);
    // Toggles the dialog between the text and the extended text.
    void switchDialogToExtMode();
    // Shows the record at once in the dialog under the id, in place of the
    // dialog record of that id; the record is not queued on the engine.
    void raiseInDialog(const QString &id, const OrvNotificationPtr &notification);

    OrvZuMessageDialog *dialog() const;
    OrvZuToolTip *toolTip() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // A record shows in the tool tip: its Up key must reach the presenter
    // wherever the focus is, so the application controller installs its
    // application-wide key filter until toolTipHidden().
    void toolTipShown();
    void toolTipHidden();

public Q_SLOTS:
    void hideNotification();
    void onNotificationShowDialogKeyPressed(bool *accepted);
    void onNotificationActivated();
    void hideNotification(const QString &id);
    void onNotificationButtonPressed(int id);

private:
    std::unique_ptr<NotificationControllerPrivate> d;
};

} // namespace Zu

#endif // ZU_NOTIFICATIONCONTROLLER_H
