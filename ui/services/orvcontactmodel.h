#ifndef ORVCONTACTMODEL_H
#define ORVCONTACTMODEL_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvcontactfilter.h"
#include "models/orvdataitemlistmodel.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class OrvSDPSocialNetworkModule;
class OrvContactModelPrivate;

// The contacts of the social-network module: friends of the networks of a
// mask, users of the own network found by a search, friendship requests or
// suggested friends, sorted by name. Roles: 0 the name, 1 the avatar, 32
// the contact id, 33 the network, 34 the network icon, 35 the record id.
// Setters only store; applyFilter() reloads, and only while active. A
// network's new friend list is merged in as it arrives.
class OrvContactModel : public OrvDataItemListModel, public OrvContactFilter
{
    Q_OBJECT
public:
    enum ContactType {
        Friends = 3,
        FoundUsers = 4,
        FriendshipRequests = 5,
        SuggestedFriends = 6
    };

    enum Role {
        ContactIdRole = 32,
        NetworkRole = 33,
        NetworkIconRole = 34,
        RecordIdRole = 35
    };

    // Over the program's social-network module.
    explicit OrvContactModel(QObject *parent = nullptr);
    OrvContactModel(OrvSDPSocialNetworkModule *source, QObject *parent);
    ~OrvContactModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Null detaches the model from any source.
    void setDataSource(OrvSDPSocialNetworkModule *source);
    OrvSDPSocialNetworkModule *dataSource() const;

    // The model's own switch: setting it loads nothing.
    bool isActive() const;
    void setActive(bool active);

    void setContactType(ContactType type);
    ContactType contactType() const;
    void setSocialNetwork(int mask);
    int socialNetwork() const;

    // Flags: Qt::MatchContains (the name contains the text),
    // Qt::MatchStartsWith (the text lists initial letters) and
    // Qt::MatchCaseSensitive.
    void setFilter(const QString &text, Qt::MatchFlags flags) override;
    void clearFilter();
    QString filterText() const;
    Qt::MatchFlags filterFlags() const;
    void applyFilter() override;

    // The displayed name of a record under the current contact type.
    QString contactName(const OrvDataStorageItem &record) const;

    bool offerFriendship(const QModelIndex &index);
    // These remove the row once the platform took the request.
    bool removeFriendship(const QModelIndex &index);
    bool approveFriendship(const QModelIndex &index);
    bool declineFriendship(const QModelIndex &index);

public Q_SLOTS:
    void onDataChanged(int network, int kind, const QList<OrvDataStorageItem> &items);

private:
    std::unique_ptr<OrvContactModelPrivate> d;
    friend class OrvContactModelPrivate;
};

#endif // ORVCONTACTMODEL_H
