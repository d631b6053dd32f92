#include "models/messagelistmodel.h"

#include "models/orvvodmodelsource.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/sdpmessage.h"

#include <QtCore/QCoreApplication>

namespace Zu {
namespace Messages {

MessageListModel::MessageListModel(QObject *parent) : OrvMessageListModel(parent)
{ }

MessageListModel::~MessageListModel() = default;

QVariant MessageListModel::logoPath(const Orv::SDPMessage &message, const QString &messagePrefix,
                                    const QString &moviePrefix) const
{
    if (!message.logo().isEmpty())
        return messagePrefix + message.logo();
    OrvVodModelSource *vod = OrvVodModelSource::instance();
    if (message.linkedObjectType() == Orv::SDPMessage::Movie && vod) {
        const QString poster = vod->logo(vod->movie(OrvId(qint64(message.linkedObjectId()))));
        if (!poster.isEmpty())
            return moviePrefix + poster;
    }
    return QVariant();
}

QVariant MessageListModel::previewLogoPath(const Orv::SDPMessage &message) const
{
    OrvVodModelSource *vod = OrvVodModelSource::instance();
    return logoPath(message, imagePrefix(), vod ? vod->defaultImagePath() : QString());
}

QVariant MessageListModel::largeLogoPath(const Orv::SDPMessage &message) const
{
    OrvVodModelSource *vod = OrvVodModelSource::instance();
    return logoPath(message, imageLargePrefix(), vod ? vod->defaultLargeImagePath() : QString());
}

QString MessageListModel::linkButtonText(const Orv::SDPMessage &message) const
{
    if (!message.linkName().isEmpty())
        return message.linkName();
    return QCoreApplication::translate("Zu::Messages::MessageListModel", "MESSAGE_LINK_TO_CONTENT");
}

bool MessageListModel::hasUnsubscribedLinkedService(const Orv::SDPMessage &message) const
{
    if (message.linkedObjectType() != Orv::SDPMessage::Service)
        return false;
    OrvSDP *client = OrvSDP::instance();
    OrvSdpServiceControl *services = client ? client->serviceController() : nullptr;
    return services && !services->isActive(OrvId(qint64(message.linkedObjectId())));
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    switch (role) {
    case 39: return previewLogoPath(Orv::SDPMessage(itemFromIndex(index)));
    case 40: return largeLogoPath(Orv::SDPMessage(itemFromIndex(index)));
    case 42: return previewLogoPath(Orv::SDPMessage(itemFromIndex(index))).isValid();
    case 46: return linkButtonText(Orv::SDPMessage(itemFromIndex(index)));
    case 47: return hasUnsubscribedLinkedService(Orv::SDPMessage(itemFromIndex(index)));
    default: return OrvMessageListModel::data(index, role);
    }
}

} // namespace Messages
} // namespace Zu

#include "moc_messagelistmodel.cpp"
