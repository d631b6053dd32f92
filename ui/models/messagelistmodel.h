#ifndef MESSAGELISTMODEL_H
#define MESSAGELISTMODEL_H

#include "models/orvmessagelistmodel.h"

namespace Orv {
class SDPMessage;
}

namespace Zu {
namespace Messages {

// The operator's message list for the message card: a picture also for a
// message without one (the poster of the linked movie), the caption of the
// link button, and whether the linked service still waits for a
// subscription.
class MessageListModel : public OrvMessageListModel
{
    Q_OBJECT
public:
    explicit MessageListModel(QObject *parent = nullptr);
    ~MessageListModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QVariant logoPath(const Orv::SDPMessage &message, const QString &messagePrefix, const QString &moviePrefix) const;
    QVariant previewLogoPath(const Orv::SDPMessage &message) const;
    QVariant largeLogoPath(const Orv::SDPMessage &message) const;
    QString linkButtonText(const Orv::SDPMessage &message) const;
    bool hasUnsubscribedLinkedService(const Orv::SDPMessage &message) const;
};

} // namespace Messages
} // namespace Zu

#endif // MESSAGELISTMODEL_H
