#ifndef ORVSDPMESSAGESMODULE_H
#define ORVSDPMESSAGESMODULE_H

#include "core/orvid.h"
#include "platform/client/orvsdpservicemodule.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <memory>

class OrvDataStorageItem;
class OrvSDPMessagesModulePrivate;

namespace Sdp {
class PlatformClient;
namespace Messages {
class IMessageFilter;
}
} // namespace Sdp

// The operator's messages to the device: the list, full texts on demand,
// messages announced by push commands, read states reported back, alias
// markers replaced, and which messages the user may see.
class OrvSDPMessagesModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    enum MessageStatus {
        StatusNew = 0,
        StatusUnread = 1,
        StatusDelivered = 2,
        StatusRead = 3,
        StatusDeleted = 4
    };

    static const char s_textField[];

    explicit OrvSDPMessagesModule(Sdp::PlatformClient *client, QObject *parent = nullptr);
    ~OrvSDPMessagesModule() override;

    // The module of the program: the last one constructed and not yet
    // destroyed; null before.
    static OrvSDPMessagesModule *instance();

    void load(bool unused = false);
    void setEnabled(bool enabled);
    bool isReady() const;
    // Takes ownership.
    void setFilter(Sdp::Messages::IMessageFilter *filter);

    OrvDataStorageItem messageById(const QString &id) const;
    QString urlForMessage(const OrvDataStorageItem &message) const;
    int messageStatus(const OrvDataStorageItem &message) const;
    QString textMessage(const QString &id) const;
    bool isEmergencyMessage(const QString &id) const;
    OrvId messageAccessLevelId(const QString &id) const;
    bool isAccesslLevelAvailable(const QString &id) const;
    QList<OrvDataStorageItem> messages();
    QList<OrvDataStorageItem> messagesByStatus(MessageStatus status, const QList<QVariant> &accessLevels);
    QList<OrvDataStorageItem> firmwareMessages() const;
    QString updateTextWithAliases(const QString &text) const;
    void loadMessageText(const OrvDataStorageItem &message);
    void loadNewMessage(OrvId id, bool emergency);
    void loadAliases();
    static QHash<QString, QVariant> emergencyAdditionalData(bool emergency);
    void updateFieldById(const OrvId &id, const char *field, const QVariant &value);
    void updateStatusById(const OrvId &id, MessageStatus status);
    void setMessageHidden(const OrvId &id, bool hidden);
    bool isMessageBanned(const OrvDataStorageItem &message) const;
    bool isMessageFiltered(const OrvDataStorageItem &message) const;
    bool isMessageUnwanted(const OrvDataStorageItem &message) const;
    void filterUnwantedMessages(QList<OrvDataStorageItem> *messages) const;

public Q_SLOTS:
    bool setStatus(const OrvId &id, int status);
    void checkForNewMessages();
    void onSDPNotification(const QString &notification);
    void onCurrentProfileChanged();
    void onMessageTextLoaded();
    void onNewMessageLoaded();

Q_SIGNALS:
    void newMessagesAvaliabe(QList<OrvDataStorageItem> messages);
    void emergencyMessagesAvaliable();
    void dataUpdated();
    void messageTextLoaded(OrvId id);
    void firmwareMessagesLoaded();

private:
    std::unique_ptr<OrvSDPMessagesModulePrivate> d;
};

#endif // ORVSDPMESSAGESMODULE_H
