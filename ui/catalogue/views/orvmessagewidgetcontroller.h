#ifndef ORVMESSAGEWIDGETCONTROLLER_H
#define ORVMESSAGEWIDGETCONTROLLER_H

#include "catalogue/orvwidgetcontroller.h"

#include <QtCore/QModelIndex>
#include <QtCore/QString>

#include <memory>

class OrvZuMessageDetailsWindow;
class OrvMessageWidgetControllerPrivate;

namespace Zu {
namespace Messages {
class MessageListModel;
}
} // namespace Zu

// Binds one row of the operator's message list to the message details
// window (view "message", also the parent): picks the window's buttons from
// the message, carries out their actions (play the attached media,
// subscribe to the linked service, follow the link, offer the firmware
// reboot, step to the message above, quit), marks messages read and drops
// the shown message's queued notifications. The application controller,
// notification engine, service facade and promotion tracker come from the
// program's application context; without one those steps are skipped with
// a log line. Install the controller as the window's event filter for Back
// and Home. GUI thread only.
class OrvMessageWidgetController : public OrvWidgetController
{
    Q_OBJECT
public:
    OrvMessageWidgetController(OrvZuMessageDetailsWindow *window, Zu::Messages::MessageListModel *model);
    ~OrvMessageWidgetController() override;

    // Ignored for an invalid index.
    void setMessageIndex(const QModelIndex &index);
    QModelIndex messageIndex() const;
    void orvShow();
    void updateModel();
    bool hasUnreadMessages() const;
    // Marks the current message read.
    void deactivate();

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void orvHide();
    void updateMessageText(const QModelIndex &index);

Q_SIGNALS:
    void onActivated(const QModelIndex &index);
    void requestAction(const QString &action);
    void exited();

private Q_SLOTS:
    void buttonClicked(int id);
    // Invoked by name from the quit confirmation.
    void closeMessage();

private:
    friend class OrvMessageWidgetControllerPrivate;
    std::unique_ptr<OrvMessageWidgetControllerPrivate> d;
};

#endif // ORVMESSAGEWIDGETCONTROLLER_H
