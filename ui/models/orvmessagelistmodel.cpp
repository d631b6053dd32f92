#include "models/orvmessagelistmodel.h"

#include "models/orvbtvmodelsource.h"
#include "platform/typed/sdpmessage.h"

#include "core/orvlogmessage.h"
#include "platform/typed/orvsdpmessagesmodule.h"

#include <QtCore/QDateTime>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtCore/QVector>

namespace {

const int StatusRead = 3;

QDateTime utcDateTime(const OrvDataStorageItem &item, const char *field)
{
    return QDateTime::fromSecsSinceEpoch(qint64(item.valueAsUInt(field)), Qt::UTC);
}

} // namespace

class OrvMessageListModelPrivate
{
public:
    QPointer<OrvSDPMessagesModule> module;
    QPersistentModelIndex textRequest;
    int textRequestId = 0;
    QString iconPrefix;
    QString imagePrefix;
    QString largeImagePrefix;
    QVector<QString> iconFiles{QString(), QString()};
    QList<QMetaObject::Connection> connections;
};

OrvMessageListModel::OrvMessageListModel(QObject *parent)
    : OrvDataItemListModel(parent)
    , d(std::make_unique<OrvMessageListModelPrivate>())
{
    setDataSource(OrvSDPMessagesModule::instance());
}

OrvMessageListModel::~OrvMessageListModel() = default;

void OrvMessageListModel::setDataSource(OrvSDPMessagesModule *module)
{
    if (module == d->module)
        return;
    disconnectFromDataSource();
    d->module = module;
    connectToDataSource();
    setConnectedToDataSource(module != nullptr);
}

OrvSDPMessagesModule *OrvMessageListModel::dataSource() const
{
    return d->module;
}

void OrvMessageListModel::connectToDataSource()
{
    if (!d->module || !d->connections.isEmpty())
        return;
    d->connections.append(connect(d->module, &OrvSDPMessagesModule::dataUpdated, this, &OrvMessageListModel::storageDataChanged));
    d->connections.append(
        connect(d->module, &OrvSDPMessagesModule::messageTextLoaded, this, &OrvMessageListModel::onMessageTextLoaded));
}

void OrvMessageListModel::disconnectFromDataSource()
{
    for (const QMetaObject::Connection &connection : std::as_const(d->connections))
        disconnect(connection);
    d->connections.clear();
}

void OrvMessageListModel::storageDataChanged()
{
    updateData();
}

void OrvMessageListModel::updateData()
{
    beginResetModel();
    items() = d->module ? d->module->messages() : QList<OrvDataStorageItem>();
    endResetModel();
}

QVariant OrvMessageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const OrvDataStorageItem item = itemFromIndex(index);
    switch (role) {
    case 0: return item.value("name");
    case 1: return iconPath(item);
    case 32: return item.value("id");
    case 33: return messageText(item);
    case 34: return utcDateTime(item, "startDate");
    case 36: return item.value("mediaUrl");
    case 37: return !item.valueAsString("mediaUrl").isEmpty();
    case 38: return linkCommand(item);
    case 39: return d->imagePrefix + item.valueAsString("logo");
    case 40: return d->largeImagePrefix + item.valueAsString("logo");
    case 41: return Orv::SDPMessage(item).hasLinkedObject();
    case 42: return !item.valueAsString("logo").isEmpty();
    case 43: return utcDateTime(item, "creationDate");
    case 44: return !item.valueAsString("fwUpdateVersion").isEmpty();
    default: return QVariant();
    }
}

bool OrvMessageListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (role != 35 || !value.toBool())
        return false;
    if (!markAsReaded(OrvId(qint64(data(index, 32).toInt()))))
        return false;
    Q_EMIT dataFieldChanged(index, 35);
    return true;
}

void OrvMessageListModel::setIconPrefix(const QString &prefix)
{
    d->iconPrefix = prefix;
}

void OrvMessageListModel::setImagePrefix(const QString &prefix)
{
    d->imagePrefix = prefix;
}

QString OrvMessageListModel::imagePrefix() const
{
    return d->imagePrefix;
}

void OrvMessageListModel::setImageLargePrefix(const QString &prefix)
{
    d->largeImagePrefix = prefix;
}

QString OrvMessageListModel::imageLargePrefix() const
{
    return d->largeImagePrefix;
}

void OrvMessageListModel::setIconFilename(MessageIcon icon, const QString &fileName)
{
    if (icon == ReadIcon || icon == UnreadIcon)
        d->iconFiles[icon] = fileName;
}

QString OrvMessageListModel::iconFilename(MessageIcon icon) const
{
    return icon == ReadIcon || icon == UnreadIcon ? d->iconFiles.at(icon) : QString();
}

int OrvMessageListModel::iconType(int status) const
{
    return status != StatusRead ? UnreadIcon : ReadIcon;
}

QString OrvMessageListModel::iconPath(const OrvDataStorageItem &item) const
{
    return d->iconPrefix + d->iconFiles.at(iconType(item.valueAsInt("status")));
}

bool OrvMessageListModel::messageIsRead(const OrvDataStorageItem &item) const
{
    const int status = d->module ? d->module->messageStatus(item) : item.valueAsInt("status");
    return status == StatusRead;
}

bool OrvMessageListModel::hasUnreadMessages() const
{
    return unreadMessagesCount() > 0;
}

int OrvMessageListModel::unreadMessagesCount() const
{
    int count = 0;
    for (const OrvDataStorageItem &item : items()) {
        if (!messageIsRead(item))
            ++count;
    }
    return count;
}

bool OrvMessageListModel::canBeMarkedAsReaded(const Orv::SDPMessage &message)
{
    return !message.isFirmwareUpdateMessage();
}

QString OrvMessageListModel::messageText(const OrvDataStorageItem &item) const
{
    const QString text = Orv::SDPMessage(item).text();
    return d->module ? d->module->updateTextWithAliases(text) : text;
}

QString OrvMessageListModel::linkCommand(const OrvDataStorageItem &item) const
{
    const Orv::SDPMessage message(item);
    const QString id = QString::number(message.linkedObjectId());
    QUrlQuery query;
    switch (message.linkedObjectType()) {
    case Orv::SDPMessage::Movie:
        query.addQueryItem(QStringLiteral("movieId"), id);
        query.addQueryItem(QStringLiteral("linkSource"), QStringLiteral("5"));
        break;
    case Orv::SDPMessage::Channel: {
        OrvBtvModelSource *btv = OrvBtvModelSource::instance();
        const OrvDataStorageItem program =
            btv ? btv->currentProgramForChannel(OrvId(qint64(message.linkedObjectId()))) : OrvDataStorageItem();
        query.addQueryItem(QStringLiteral("programId"), program.valueAsString("id"));
        break;
    }
    case Orv::SDPMessage::Service: query.addQueryItem(QStringLiteral("serviceId"), id); break;
    case Orv::SDPMessage::Form: query.addQueryItem(QStringLiteral("formId"), id); break;
    case Orv::SDPMessage::VodGenre: query.addQueryItem(QStringLiteral("vodGenreId"), id); break;
    case Orv::SDPMessage::Serial: query.addQueryItem(QStringLiteral("serialId"), id); break;
    case Orv::SDPMessage::KaraokeGenre: query.addQueryItem(QStringLiteral("karaokeGenreId"), id); break;
    case Orv::SDPMessage::GoTo: {
        // A link that is no URL opens nothing rather than a made-up menu.
        const QUrl link(message.goToLink(), QUrl::StrictMode);
        if (!link.isValid() || link.path().isEmpty())
            break;
        const QUrlQuery linkQuery(link);
        for (const auto &pair : linkQuery.queryItems(QUrl::FullyDecoded))
            query.addQueryItem(pair.first, pair.second);
        query.addQueryItem(QStringLiteral("menuId"), link.path());
        break;
    }
    default: break;
    }
    QUrl url;
    url.setPath(QStringLiteral("/linkTo"));
    if (!query.isEmpty())
        url.setQuery(query);
    return url.toString();
}

void OrvMessageListModel::loadMessageText(const QModelIndex &index)
{
    if (!index.isValid() || !d->module)
        return;
    const OrvDataStorageItem item = itemFromIndex(index);
    if (!Orv::SDPMessage(item).text().isEmpty())
        return;
    d->textRequest = QPersistentModelIndex(index);
    d->textRequestId = item.valueAsInt("id");
    d->module->loadMessageText(item);
}

void OrvMessageListModel::onMessageTextLoaded(OrvId id)
{
    if (!d->textRequest.isValid() || d->textRequestId == 0 || OrvId(qint64(d->textRequestId)) != id)
        return;
    updateMessageStatusAndText(id);
    Q_EMIT dataFieldChanged(d->textRequest, 33);
}

void OrvMessageListModel::updateMessageStatusAndText(const OrvId &id)
{
    if (!d->module)
        return;
    for (OrvDataStorageItem &item : items()) {
        if (item.valueAsInt("id") != id.toInt())
            continue;
        const OrvDataStorageItem current = d->module->messageById(id.toString());
        item.insert("status", current.value("status"));
        item.insert(OrvSDPMessagesModule::s_textField, current.value(OrvSDPMessagesModule::s_textField));
        return;
    }
}

bool OrvMessageListModel::markAsStatus(const OrvId &id, int status)
{
    const Orv::SDPMessage message(d->module ? d->module->messageById(id.toString()) : OrvDataStorageItem());
    if (status == StatusRead && message.isFirmwareUpdateMessage())
        return false;
    if (message.isValid() && message.status() < status) {
        const bool done = d->module->setStatus(id, status);
        if (done)
            updateMessageStatusAndText(id);
        return done;
    }
    OrvLogMessage(OrvLog::Debug, OrvLog::Core)
        << "bool OrvMessageListModel::markAsStatus(const OrvId&, int)" << id << "message already had this status " << status;
    return false;
}

bool OrvMessageListModel::markAsReaded(const OrvId &id)
{
    return markAsStatus(id, StatusRead);
}

#include "moc_orvmessagelistmodel.cpp"
