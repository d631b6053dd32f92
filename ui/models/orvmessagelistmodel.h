#ifndef ORVMESSAGELISTMODEL_H
#define ORVMESSAGELISTMODEL_H

#include "models/orvdataitemlistmodel.h"

#include "core/orvid.h"

#include <memory>

class OrvSDPMessagesModule;
class OrvMessageListModelPrivate;

namespace Orv {
class SDPMessage;
}

// The operator's messages, unread first. Texts are loaded on demand (one
// request at a time); writing role 35 with true marks a message read on the
// platform, which blocks until the platform answers.
class OrvMessageListModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    enum MessageIcon {
        ReadIcon = 0,
        UnreadIcon = 1
    };

    explicit OrvMessageListModel(QObject *parent = nullptr);
    ~OrvMessageListModel() override;

    void setDataSource(OrvSDPMessagesModule *module);
    OrvSDPMessagesModule *dataSource() const;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    void setIconPrefix(const QString &prefix);
    void setImagePrefix(const QString &prefix);
    QString imagePrefix() const;
    void setImageLargePrefix(const QString &prefix);
    QString imageLargePrefix() const;
    void setIconFilename(MessageIcon icon, const QString &fileName);
    QString iconFilename(MessageIcon icon) const;
    int iconType(int status) const;
    QString iconPath(const OrvDataStorageItem &item) const;

    bool messageIsRead(const OrvDataStorageItem &item) const;
    bool hasUnreadMessages() const;
    int unreadMessagesCount() const;
    static bool canBeMarkedAsReaded(const Orv::SDPMessage &message);

    QString messageText(const OrvDataStorageItem &item) const;
    QString linkCommand(const OrvDataStorageItem &item) const;

    void loadMessageText(const QModelIndex &index);
    void updateMessageStatusAndText(const OrvId &id);
    bool markAsStatus(const OrvId &id, int status);
    bool markAsReaded(const OrvId &id);
    void updateData();

public Q_SLOTS:
    void storageDataChanged();

protected:
    void connectToDataSource() override;
    void disconnectFromDataSource() override;

private Q_SLOTS:
    void onMessageTextLoaded(OrvId id);

private:
    std::unique_ptr<OrvMessageListModelPrivate> d;
};

#endif // ORVMESSAGELISTMODEL_H
