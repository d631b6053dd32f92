#ifndef ORVFIRMWAREMESSAGECONTROLLER_H
#define ORVFIRMWAREMESSAGECONTROLLER_H

#include "core/orvid.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>

class OrvDataStorageItem;
class OrvSDPMessagesModule;

namespace Zu {
class ApplicationContext;
}

// Keeps the operator's firmware announcements current: of all messages
// carrying "fwUpdateVersion" only the newest stays, and while its version is
// later than the running one the message is hidden until the firmware
// checker confirms an image; a negative answer schedules the next check on
// the message's own repeat_timeout/repeat_count, whose end withdraws it.
// Works over the messages module it is given, the context's scheduler and
// settings facade and the notification engine; GUI thread only.
class OrvFirmwareMessageController : public QObject
{
    Q_OBJECT
public:
    // A check chained after a negative answer of a message without a period
    // waits this long, so answers cannot chain checks back to back.
    static const uint ChainedCheckDelaySeconds = 300;

    // The context is the Qt parent and gives scheduler and settings.
    explicit OrvFirmwareMessageController(Zu::ApplicationContext *context);
    ~OrvFirmwareMessageController() override;

    // The module whose firmware messages are processed on each load; not
    // owned. The context gives it the program's module once the
    // application controller (and with it the platform client) exists.
    void setMessagesModule(OrvSDPMessagesModule *messages);

    // The message whose availability check started last; -1 before any.
    int processingMessageId() const;

    void showFirmwareRebootOffer() const;
    void showFirmwareUpdateNotification(const OrvDataStorageItem &message);
    void checkForNewFirmwareSavingMsgId(int messageId);

public Q_SLOTS:
    void checkForNewFirmware();
    void onFirmwareChecked(bool newAvailable);
    void invalidateFirmwareMessage(OrvId msgId);
    void processFirmwareMessages();

private:
    void removeAllMessagesExclude(const QList<OrvDataStorageItem> &messages, const OrvDataStorageItem &kept);
    void proccessFirmwareUpdateMessage(const OrvDataStorageItem &message);
    void scheduleFirmwareCheck(const OrvDataStorageItem &message);

    Zu::ApplicationContext *m_context = nullptr;
    QPointer<OrvSDPMessagesModule> m_messages;
    int m_processingMessageId = -1;
    // Messages whose check schedule ran out: withdrawn, never checked again.
    QSet<int> m_withdrawnIds;
};

// True when a's "fwUpdateVersion" is older than b's (dotted numbers, missing
// parts read as 0).
bool compareFirmwareVersions(const OrvDataStorageItem &a, const OrvDataStorageItem &b);

#endif // ORVFIRMWAREMESSAGECONTROLLER_H
