#include "platform/typed/orvsdpmessagesmodule.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdpapi.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpmessagefilter.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdpmoduleinstance.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>

const char OrvSDPMessagesModule::s_textField[] = "text";

namespace {
const char kList[] = "Message/list_by_mac?mac-address=%1&extendedFilter=%2,%3,all";
const char kAliases[] = "ServiceAccount/get_message_const_values?serviceAccountNumber=%1&mac-address=%2";
const char kMessage[] = "simplecache:Message/get?id=%1";
const char kMessagesSetStatus[] = "Message/set_status?id=%1&mac-address=%2&status=%3";
const char kAliasMarker[] = "{!%1!}";
const int kMessagesLoadTimeoutMs = 50000;
QPointer<OrvSDPMessagesModule> s_messagesModule;

// Loads one answer into the storage and waits for it; the answer code.
int loadAndWait(Sdp::PlatformClient *client, OrvDataStorage *storage, const QString &request,
                const QHash<QString, QVariant> &additional = QHash<QString, QVariant>(), QString *message = nullptr)
{
    auto *loader = new OrvDataStorageLoader(storage);
    if (!additional.isEmpty())
        loader->setAdditionalInfo(additional);
    QNetworkReply *reply = client->execService(request);
    if (!reply)
        return -1;
    loader->loadFromReply(reply);
    loader->wait(kMessagesLoadTimeoutMs);
    if (message)
        *message = loader->sdpAnswerMessage();
    return loader->sdpAnswerCode();
}
} // namespace

class OrvSDPMessagesModulePrivate
{
public:
    std::unique_ptr<Sdp::Messages::IMessageFilter> filter;
    Sdp::PlatformClient *client = nullptr;
    OrvDataStorage messages;
    OrvDataStorageItem messageInTextLoad;
    int pushedMessageId = 0;
    QHash<QString, QString> aliases;
    OrvDataStorageQueuedLoader textLoader;
    OrvDataStorageQueuedLoader newMessageLoader;
    bool ready = false;
};

OrvSDPMessagesModule::OrvSDPMessagesModule(Sdp::PlatformClient *client, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvSDPMessagesModulePrivate)
{
    d->client = client;
    connect(&d->textLoader, &OrvDataStorageQueuedLoader::finished, this, &OrvSDPMessagesModule::onMessageTextLoaded);
    connect(&d->newMessageLoader, &OrvDataStorageQueuedLoader::finished, this, &OrvSDPMessagesModule::onNewMessageLoaded);
    connect(client, &Sdp::PlatformClient::sdpNotification, this, &OrvSDPMessagesModule::onSDPNotification, Qt::QueuedConnection);
    d->messages.setSchema(new OrvWhiteListDataSchema({QStringLiteral("name"),
                                                      QStringLiteral("accessLevel_ID : int"),
                                                      QStringLiteral("logo"),
                                                      QStringLiteral("startDate : uint"),
                                                      QStringLiteral("endDate : uint"),
                                                      QStringLiteral("creationDate : uint"),
                                                      QStringLiteral("id : int"),
                                                      QStringLiteral("type : int"),
                                                      QStringLiteral("mediaUrl"),
                                                      QStringLiteral("status : int"),
                                                      QStringLiteral("linkedId : int"),
                                                      QStringLiteral("emergency : bool"),
                                                      QStringLiteral("linkedDescriminator"),
                                                      QStringLiteral("ignoreMessageBan : bool"),
                                                      QStringLiteral("repeat_count : uint"),
                                                      QStringLiteral("repeat_timeout : uint"),
                                                      QStringLiteral("fwUpdateVersion"),
                                                      QStringLiteral("isHidden : bool"),
                                                      QStringLiteral("links/link/linkedId : int"),
                                                      QStringLiteral("links/link/linkedDiscriminator"),
                                                      QStringLiteral("linkUrl"),
                                                      QStringLiteral("linkName"),
                                                      QStringLiteral("confirmationText"),
                                                      QStringLiteral("isBill : bool"),
                                                      QString::fromLatin1(s_textField)}));
    d->messages.setPrimaryKey("id");
    d->messages.createSortingIndexForKey("creationDate");
    d->messages.createIndexForKey("emergency");
    d->messages.createIndexForKey("fwUpdateVersion");
    d->messages.createIndexForKey("status");
    // The listing query selects by access level too.
    d->messages.createIndexForKey("accessLevel_ID");
    s_messagesModule = this;
}

OrvSDPMessagesModule::~OrvSDPMessagesModule()
{
    if (s_messagesModule == this)
        s_messagesModule = nullptr;
}

OrvSDPMessagesModule *OrvSDPMessagesModule::instance()
{
    return Sdp::moduleInstance(
        s_messagesModule.data(), [] { return new OrvSDPMessagesModule(Sdp::ClientTypedLayer::programLayer()->gateway()->client()); });
}

void OrvSDPMessagesModule::load(bool)
{
    loadAndWait(d->client, &d->messages,
                OrvSDPAPI::fillRequest(QString::fromLatin1(kList),
                                       {OrvSDPAPI::myDeviceUID(), d->client->locationId(), d->client->productOfferId()}),
                emergencyAdditionalData(false));
    loadAliases();
    d->ready = true;
    Q_EMIT dataUpdated();
    if (!firmwareMessages().isEmpty())
        Q_EMIT firmwareMessagesLoaded();
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "void OrvSDPMessagesModule::load(bool)"
                                               << "Messages count loaded " << d->messages.count();
}

void OrvSDPMessagesModule::setEnabled(bool)
{ }

bool OrvSDPMessagesModule::isReady() const
{
    return d->ready;
}

void OrvSDPMessagesModule::setFilter(Sdp::Messages::IMessageFilter *filter)
{
    d->filter.reset(filter);
}

OrvDataStorageItem OrvSDPMessagesModule::messageById(const QString &id) const
{
    return d->messages.findFirst(QStringLiteral("id = %1"), QVariant(id.toInt()));
}

QString OrvSDPMessagesModule::urlForMessage(const OrvDataStorageItem &message) const
{
    return message.valueAsString("mediaUrl");
}

int OrvSDPMessagesModule::messageStatus(const OrvDataStorageItem &message) const
{
    return message.valueAsInt("status", 0);
}

QString OrvSDPMessagesModule::textMessage(const QString &id) const
{
    return messageById(id).valueAsString(s_textField);
}

bool OrvSDPMessagesModule::isEmergencyMessage(const QString &id) const
{
    return messageById(id).valueAsBool("emergency", false);
}

OrvId OrvSDPMessagesModule::messageAccessLevelId(const QString &id) const
{
    return OrvId(messageById(id).valueAsString("accessLevel_ID"));
}

bool OrvSDPMessagesModule::isAccesslLevelAvailable(const QString &id) const
{
    const int level = messageById(id).valueAsInt("accessLevel_ID", 0);
    const QList<QVariant> levels = d->client->availableAccessLevels();
    for (const QVariant &value : levels) {
        bool ok = false;
        if (value.toString().toInt(&ok) == level && ok)
            return true;
    }
    return false;
}

QList<OrvDataStorageItem> OrvSDPMessagesModule::messagesByStatus(MessageStatus status, const QList<QVariant> &accessLevels)
{
    QList<OrvDataStorageItem> found = d->messages.selectData(
        QStringLiteral("emergency = %1 AND status = %2 ORDER BY creationDate DESC"), QList<QVariant>{true, int(status)});
    if (!accessLevels.isEmpty())
        found += d->messages.selectData(
            QStringLiteral("emergency = %1 AND accessLevel_ID IN %2 AND status = %3 ORDER BY creationDate DESC"),
            QList<QVariant>{false, QVariant(accessLevels), int(status)});
    return found;
}

QList<OrvDataStorageItem> OrvSDPMessagesModule::messages()
{
    const QList<QVariant> levels = d->client->availableAccessLevels();
    QList<OrvDataStorageItem> all;
    for (MessageStatus status : {StatusNew, StatusUnread, StatusDelivered, StatusRead})
        all += messagesByStatus(status, levels);
    filterUnwantedMessages(&all);
    return all;
}

QList<OrvDataStorageItem> OrvSDPMessagesModule::firmwareMessages() const
{
    return d->messages.selectData(QStringLiteral("fwUpdateVersion NOT_NULL"), QVariant());
}

QString OrvSDPMessagesModule::updateTextWithAliases(const QString &text) const
{
    QString result = text;
    for (auto it = d->aliases.cbegin(); it != d->aliases.cend(); ++it)
        result.replace(QString::fromLatin1(kAliasMarker).arg(it.key()), it.value());
    return result;
}

void OrvSDPMessagesModule::loadMessageText(const OrvDataStorageItem &message)
{
    d->textLoader.clear();
    // A copy of the values now: the reload replaces the stored record.
    d->messageInTextLoad = message;
    d->messageInTextLoad.detach();
    const QString id = message.valueAsString("id");
    d->textLoader.add(&d->messages, d->client->getUrl(OrvSDPAPI::fillRequest(QString::fromLatin1(kMessage), {id})), QString(),
                      OrvDataStorageLoader::AppendToStorage, emergencyAdditionalData(isEmergencyMessage(id)));
}

void OrvSDPMessagesModule::loadNewMessage(OrvId id, bool emergency)
{
    d->newMessageLoader.add(&d->messages,
                            d->client->getUrl(OrvSDPAPI::fillRequest(QString::fromLatin1(kMessage), {id.toString()})), QString(),
                            OrvDataStorageLoader::AppendToStorage, emergencyAdditionalData(emergency));
}

void OrvSDPMessagesModule::loadAliases()
{
    OrvDataStorage values;
    loadAndWait(d->client, &values,
                OrvSDPAPI::fillRequest(QString::fromLatin1(kAliases), {OrvSDPAPI::san(), OrvSDPAPI::myDeviceUID()}));
    if (values.isEmpty())
        return;
    const OrvDataStorageItem first = values.findFirst();
    const QList<QByteArray> keys = first.keys();
    for (const QByteArray &key : keys)
        d->aliases.insert(QString::fromUtf8(key), first.valueAsString(key.constData()));
}

QHash<QString, QVariant> OrvSDPMessagesModule::emergencyAdditionalData(bool emergency)
{
    return {{QStringLiteral("emergency"), emergency}};
}

void OrvSDPMessagesModule::updateFieldById(const OrvId &id, const char *field, const QVariant &value)
{
    const QList<int> rows = d->messages.select(QStringLiteral("id = %1"), QVariant(id.toInt()));
    for (int row : rows)
        d->messages.update(row, field, value);
}

void OrvSDPMessagesModule::updateStatusById(const OrvId &id, MessageStatus status)
{
    if (status == StatusDeleted) {
        d->messages.remove(QStringLiteral("id = %1"), QVariant(id.toInt()));
        Q_EMIT dataUpdated();
        return;
    }
    updateFieldById(id, "status", int(status));
}

void OrvSDPMessagesModule::setMessageHidden(const OrvId &id, bool hidden)
{
    if (messageById(id.toString()).valueAsBool("isHidden", false) == hidden)
        return;
    updateFieldById(id, "isHidden", hidden);
    Q_EMIT dataUpdated();
}

bool OrvSDPMessagesModule::isMessageBanned(const OrvDataStorageItem &message) const
{
    return d->client->currentProfileBansMessages() && !message.valueAsBool("ignoreMessageBan", false);
}

bool OrvSDPMessagesModule::isMessageFiltered(const OrvDataStorageItem &message) const
{
    return d->filter && !d->filter->accepts(message);
}

bool OrvSDPMessagesModule::isMessageUnwanted(const OrvDataStorageItem &message) const
{
    if (message.valueAsBool("isHidden", false))
        return true;
    if (message.contains("endDate") && qint64(message.valueAsUInt("endDate", 0)) < orv_currentDateTime().toSecsSinceEpoch())
        return true;
    return isMessageBanned(message) || isMessageFiltered(message);
}

void OrvSDPMessagesModule::filterUnwantedMessages(QList<OrvDataStorageItem> *messages) const
{
    for (int i = messages->size() - 1; i >= 0; --i) {
        if (isMessageUnwanted(messages->at(i)))
            messages->removeAt(i);
    }
}

bool OrvSDPMessagesModule::setStatus(const OrvId &id, int status)
{
    OrvDataStorage answer;
    QString message;
    const int code = loadAndWait(d->client, &answer,
                                 OrvSDPAPI::fillRequest(QString::fromLatin1(kMessagesSetStatus),
                                                        {id.toString(), OrvSDPAPI::myDeviceUID(), QString::number(status)}),
                                 QHash<QString, QVariant>(), &message);
    if (code != 0) {
        qDebug() << "bool OrvSDPMessagesModule::setStatus(const OrvId&, int)"
                 << "Set status failed, message: " << message;
        return false;
    }
    updateStatusById(id, MessageStatus(status));
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "bool OrvSDPMessagesModule::setStatus(const OrvId&, int)"
                                               << "Messages " << id.toString() << "set status: " << status;
    return true;
}

void OrvSDPMessagesModule::checkForNewMessages()
{
    QList<OrvDataStorageItem> unread =
        d->messages.selectData(QStringLiteral("status != %1 ORDER BY creationDate DESC"), QVariant(int(StatusRead)));
    filterUnwantedMessages(&unread);
    if (!unread.isEmpty())
        Q_EMIT newMessagesAvaliabe(unread);
}

void OrvSDPMessagesModule::onSDPNotification(const QString &notification)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Core) << "void OrvSDPMessagesModule::onSDPNotification(const QString&)" << notification;
    const QUrlQuery query(QUrl(notification.simplified()));
    const QString type = query.queryItemValue(QStringLiteral("commandType"));
    const bool emergency = type == QLatin1String("EmergencyMessage");
    if (emergency)
        Q_EMIT emergencyMessagesAvaliable();
    if ((emergency || type == QLatin1String("Message") || type == QLatin1String("Control"))
        && query.hasQueryItem(QStringLiteral("message"))) {
        d->pushedMessageId = query.queryItemValue(QStringLiteral("message")).toInt();
        loadNewMessage(OrvId(d->pushedMessageId), emergency);
    }
}

void OrvSDPMessagesModule::onCurrentProfileChanged()
{
    if (d->client->currentProfileId() != -1)
        Q_EMIT dataUpdated();
}

void OrvSDPMessagesModule::onMessageTextLoaded()
{
    if (d->messageInTextLoad.isEmpty())
        return;
    const OrvId id(qint64(d->messageInTextLoad.valueAsInt("id", 0)));
    updateStatusById(id, MessageStatus(d->messageInTextLoad.valueAsInt("status", 0)));
    setMessageHidden(id, d->messageInTextLoad.valueAsBool("isHidden", false));
    Q_EMIT messageTextLoaded(id);
}

void OrvSDPMessagesModule::onNewMessageLoaded()
{
    if (d->pushedMessageId != 0)
        setStatus(OrvId(d->pushedMessageId), StatusDelivered);
    Q_EMIT dataUpdated();
    QTimer::singleShot(0, this, &OrvSDPMessagesModule::checkForNewMessages);
}

#include "moc_orvsdpmessagesmodule.cpp"
