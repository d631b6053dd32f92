#include "services/orvcontactmodel.h"

#include "social/networks/orvsdpsocialnetworkmodule.h"

#include <QtCore/QCollator>
#include <QtCore/QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char ContactNetworkField[] = "social_network";
const char ContactOwnAvatar[] = ":/style/pix/mainmenu/profile.png";

int contactNetwork(const OrvDataStorageItem &record)
{
    return record.valueAsInt(ContactNetworkField);
}

QString contactField(const OrvDataStorageItem &record, const char *name)
{
    return record.valueAsString(name);
}

// The network whose icon a row shows: suggested friends name the outside
// network they were found in.
int contactIconNetwork(const OrvDataStorageItem &record, OrvContactModel::ContactType type)
{
    const int network = contactNetwork(record);
    if (type != OrvContactModel::SuggestedFriends)
        return network;
    const QString origin = contactField(record, "network");
    if (origin == QLatin1String("VK"))
        return Orv::VkontakteNetwork;
    if (origin == QLatin1String("FACEBOOK"))
        return Orv::FacebookNetwork;
    return network;
}

} // namespace

class OrvContactModelPrivate
{
public:
    explicit OrvContactModelPrivate(OrvContactModel *model) : q(model) { }

    OrvContactModel *q;
    QPointer<OrvSDPSocialNetworkModule> source;
    bool active = false;
    QString filterText;
    Qt::MatchFlags filterFlags;
    int socialNetworkMask = 0;
    OrvContactModel::ContactType contactType = OrvContactModel::Friends;

    QList<OrvDataStorageItem> friendsOfMask() const;
    bool passesFilter(const OrvDataStorageItem &record) const;
    QList<OrvDataStorageItem> filtered(const QList<OrvDataStorageItem> &records) const;
    void sortByName(QList<OrvDataStorageItem> &records) const;
    bool changeRow(const QModelIndex &index, bool (OrvSDPSocialNetworkModule::*call)(const QString &));
};

QList<OrvDataStorageItem> OrvContactModelPrivate::friendsOfMask() const
{
    // Asked network by network: a cached friend list may come back without
    // its network field, and every row must carry one.
    QList<OrvDataStorageItem> rows;
    for (int network = Orv::TwitterNetwork; network <= Orv::TelvoraNetwork; network <<= 1) {
        if (!(socialNetworkMask & network))
            continue;
        const QList<OrvDataStorageItem> friends = source->contacts(network);
        for (OrvDataStorageItem record : friends) {
            if (!record.contains(ContactNetworkField)) {
                record.detach();
                record.insert(ContactNetworkField, network);
            }
            rows.append(record);
        }
    }
    return rows;
}

bool OrvContactModelPrivate::passesFilter(const OrvDataStorageItem &record) const
{
    const QString name = q->contactName(record);
    if (name.isEmpty())
        return false;
    const Qt::CaseSensitivity sensitivity =
        filterFlags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (filterFlags.testFlag(Qt::MatchContains) && name.contains(filterText, sensitivity))
        return true;
    // With Qt::MatchStartsWith the text is a set of initial letters.
    return filterFlags.testFlag(Qt::MatchStartsWith) && filterText.contains(name.at(0), sensitivity);
}

QList<OrvDataStorageItem> OrvContactModelPrivate::filtered(const QList<OrvDataStorageItem> &records) const
{
    if (filterText.isEmpty())
        return records;
    QList<OrvDataStorageItem> kept;
    for (const OrvDataStorageItem &record : records) {
        if (passesFilter(record))
            kept.append(record);
    }
    return kept;
}

void OrvContactModelPrivate::sortByName(QList<OrvDataStorageItem> &records) const
{
    QCollator collator;
    std::vector<std::pair<QCollatorSortKey, OrvDataStorageItem>> keyed;
    keyed.reserve(size_t(records.size()));
    for (const OrvDataStorageItem &record : records)
        keyed.emplace_back(collator.sortKey(contactField(record, "name")), record);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto &a, const auto &b) { return a.first.compare(b.first) < 0; });
    records.clear();
    for (auto &entry : keyed)
        records.append(entry.second);
}

bool OrvContactModelPrivate::changeRow(const QModelIndex &index, bool (OrvSDPSocialNetworkModule::*call)(const QString &))
{
    if (!source || index.model() != q || !index.isValid() || index.row() >= q->rowCount())
        return false;
    const bool done = (source->*call)(q->data(index, OrvContactModel::RecordIdRole).toString());
    if (done)
        q->removeRow(index.row());
    return done;
}

OrvContactModel::OrvContactModel(QObject *parent)
    : OrvContactModel(OrvSDPSocialNetworkModule::instance(), parent)
{
}

OrvContactModel::OrvContactModel(OrvSDPSocialNetworkModule *source, QObject *parent)
    : OrvDataItemListModel(parent)
    , d(std::make_unique<OrvContactModelPrivate>(this))
{
    setDataSource(source);
}

OrvContactModel::~OrvContactModel() = default;

void OrvContactModel::setDataSource(OrvSDPSocialNetworkModule *source)
{
    if (d->source == source)
        return;
    if (d->source)
        disconnect(d->source, &OrvSDPSocialNetworkModule::dataChanged, this, &OrvContactModel::onDataChanged);
    d->source = source;
    if (source)
        connect(source, &OrvSDPSocialNetworkModule::dataChanged, this, &OrvContactModel::onDataChanged);
}

OrvSDPSocialNetworkModule *OrvContactModel::dataSource() const
{
    return d->source;
}

bool OrvContactModel::isActive() const
{
    return d->active;
}

void OrvContactModel::setActive(bool active)
{
    d->active = active;
}

void OrvContactModel::setContactType(ContactType type)
{
    d->contactType = type;
}

OrvContactModel::ContactType OrvContactModel::contactType() const
{
    return d->contactType;
}

void OrvContactModel::setSocialNetwork(int mask)
{
    d->socialNetworkMask = mask;
}

int OrvContactModel::socialNetwork() const
{
    return d->socialNetworkMask;
}

void OrvContactModel::setFilter(const QString &text, Qt::MatchFlags flags)
{
    d->filterText = text;
    d->filterFlags = flags;
}

void OrvContactModel::clearFilter()
{
    if (!d->filterText.isNull())
        d->filterText = QString();
}

QString OrvContactModel::filterText() const
{
    return d->filterText;
}

Qt::MatchFlags OrvContactModel::filterFlags() const
{
    return d->filterFlags;
}

void OrvContactModel::applyFilter()
{
    if (!d->active)
        return;
    QList<OrvDataStorageItem> rows;
    if (d->source) {
        switch (d->contactType) {
        case Friends:
            rows = d->filtered(d->friendsOfMask());
            break;
        case FoundUsers:
            // The text goes as MAC address, activation number and nickname.
            if (!d->filterText.isEmpty())
                rows = d->source->findUser(d->filterText, d->filterText, d->filterText);
            break;
        case FriendshipRequests:
            rows = d->source->frendshipRequests();
            break;
        case SuggestedFriends:
            rows = d->source->suggestedFriends();
            break;
        }
    }
    d->sortByName(rows);
    setItemsAndReset(rows);
}

QString OrvContactModel::contactName(const OrvDataStorageItem &record) const
{
    const int network = contactNetwork(record);
    if (network == Orv::TwitterNetwork)
        return d->source ? d->source->user(network, contactField(record, "id")).valueAsString("name") : QString();
    if (network != Orv::TelvoraNetwork)
        return contactField(record, "name");

    const ContactType type = d->contactType;
    QString name = contactField(record, type == FoundUsers ? "nickname"
                                            : type == SuggestedFriends ? "matchedNickName" : "nickName");
    if (name.isEmpty()) {
        name = contactField(record, type == Friends ? "name"
                                    : type == SuggestedFriends ? "matchedProfileName" : "profileName");
    }
    if (type == SuggestedFriends) {
        const QString userName = contactField(record, "userName");
        return name.isEmpty() ? userName : name + QStringLiteral(" (") + userName + QLatin1Char(')');
    }
    const QString address = contactField(record, "mac-address");
    return address.isEmpty() ? name : name + QStringLiteral(" (") + address + QLatin1Char(')');
}

QVariant OrvContactModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return QVariant();
    const OrvDataStorageItem record = itemFromIndex(index);
    const int network = contactNetwork(record);
    switch (role) {
    case Qt::DisplayRole: {
        // A row with no name at all would stand blank in the list.
        const QString name = contactName(record);
        return name.trimmed().isEmpty() ? tr("NO_NAME") : name;
    }
    case Qt::DecorationRole:
        if (network == Orv::TwitterNetwork || network == Orv::FacebookNetwork) {
            const OrvDataStorageItem user =
                d->source ? d->source->user(network, contactField(record, "id")) : OrvDataStorageItem();
            return contactField(user, "avatar_url").replace(QStringLiteral("_normal"), QStringLiteral("_bigger"));
        }
        if (network == Orv::VkontakteNetwork || network == Orv::MailRuNetwork)
            return record.value("avatar_url");
        if (network == Orv::TelvoraNetwork)
            return QString::fromLatin1(ContactOwnAvatar);
        return QVariant();
    case ContactIdRole:
        if (network == Orv::TelvoraNetwork && (d->contactType == Friends || d->contactType == FriendshipRequests))
            return record.value("profileId");
        if (network == Orv::TelvoraNetwork && d->contactType == SuggestedFriends)
            return record.value("matchedProfileId");
        return record.value("id");
    case NetworkRole:
        return record.value(ContactNetworkField);
    case NetworkIconRole: {
        const int iconNetwork = contactIconNetwork(record, d->contactType);
        const QString name = d->source ? d->source->networkName(iconNetwork) : QString();
        return iconPath() + name + QStringLiteral("_icon.png");
    }
    case RecordIdRole:
        return record.value("id");
    default:
        return QVariant();
    }
}

bool OrvContactModel::offerFriendship(const QModelIndex &index)
{
    if (!d->source || index.model() != this || !index.isValid() || index.row() >= rowCount())
        return false;
    return d->source->sendFriendRequest(data(index, ContactIdRole).toString());
}

bool OrvContactModel::removeFriendship(const QModelIndex &index)
{
    return d->changeRow(index, &OrvSDPSocialNetworkModule::removeFriendship);
}

bool OrvContactModel::approveFriendship(const QModelIndex &index)
{
    return d->changeRow(index, &OrvSDPSocialNetworkModule::approveFriendRequest);
}

bool OrvContactModel::declineFriendship(const QModelIndex &index)
{
    return d->changeRow(index, &OrvSDPSocialNetworkModule::declineFriendRequest);
}

void OrvContactModel::onDataChanged(int network, int kind, const QList<OrvDataStorageItem> &items)
{
    if (!(network & d->socialNetworkMask))
        return;
    if (kind == 0) {
        // Names or avatars arrived.
        emitAllDataChanged();
        return;
    }
    if (kind != 3 || d->contactType != Friends)
        return;
    QList<OrvDataStorageItem> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const OrvDataStorageItem record = itemFromIndex(index(row));
        if (contactNetwork(record) != network)
            rows.append(record);
    }
    rows += d->filtered(items);
    d->sortByName(rows);
    setItemsAndReset(rows);
}

#include "moc_orvcontactmodel.cpp"
