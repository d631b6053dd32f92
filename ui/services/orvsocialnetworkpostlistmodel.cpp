#include "services/orvsocialnetworkpostlistmodel.h"

#include "infrastructure/helpers/orvhtmlhelpers.h"
#include "social/networks/orvsdpsocialnetworkmodule.h"
#include "social/networks/orvsocialengine.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <algorithm>

namespace {

const int SocialPostNetworkBits[] = {Orv::TwitterNetwork, Orv::FacebookNetwork, Orv::VkontakteNetwork, Orv::MailRuNetwork,
                              Orv::TelvoraNetwork};

int socialPostNetwork(const OrvDataStorageItem &record)
{
    return record.valueAsInt("social_network");
}

} // namespace

class OrvSocialNetworkPostListModelPrivate
{
public:
    OrvSDPSocialNetworkModule *module = nullptr;
    OrvSocialNetworkPostListModel::PostType type = OrvSocialNetworkPostListModel::NewsFeed;
    int networks = 0;
    QString user;
    QString postId;
    // Networks whose answer arrived since the last reload.
    int delivered = 0;

    // A record worth a row: more than its network mark, with text or a
    // picture.
    bool isShown(const OrvDataStorageItem &record) const
    {
        const QList<QByteArray> keys = record.keys();
        if (keys.isEmpty() || (keys.size() == 1 && keys.first() == "social_network"))
            return false;
        const int network = socialPostNetwork(record);
        return module->postHasText(network, record) || module->postHasAttachment(network, record);
    }
    QList<OrvDataStorageItem> shown(const QList<OrvDataStorageItem> &records, int network) const
    {
        QList<OrvDataStorageItem> result;
        for (OrvDataStorageItem record : records) {
            if (!record.contains("social_network"))
                record.insert("social_network", network);
            if (isShown(record))
                result.append(record);
        }
        return result;
    }
    void sortNewestFirst(QList<OrvDataStorageItem> &records) const
    {
        std::stable_sort(records.begin(), records.end(),
                         [this](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
                             const QDateTime first = module->postDate(socialPostNetwork(a), a).toDateTime();
                             const QDateTime second = module->postDate(socialPostNetwork(b), b).toDateTime();
                             // Undated posts go last.
                             if (first.isValid() != second.isValid())
                                 return first.isValid();
                             return first > second;
                         });
    }
    bool allDelivered() const
    {
        const int expected = networks & module->activeNetworks();
        return (delivered & networks) == networks || (expected && (delivered & expected) == expected);
    }
};

OrvSocialNetworkPostListModel::OrvSocialNetworkPostListModel(QObject *parent)
    : OrvSocialNetworkPostListModel(OrvSDPSocialNetworkModule::instance(), parent)
{
}

OrvSocialNetworkPostListModel::OrvSocialNetworkPostListModel(OrvSDPSocialNetworkModule *module, QObject *parent)
    : OrvDataItemListModel(parent)
    , d(std::make_unique<OrvSocialNetworkPostListModelPrivate>())
{
    d->module = module;
    connect(module, &OrvSDPSocialNetworkModule::dataChanged, this, &OrvSocialNetworkPostListModel::onDataChanged);
}

OrvSocialNetworkPostListModel::~OrvSocialNetworkPostListModel() = default;

void OrvSocialNetworkPostListModel::setPostListType(PostType type)
{
    d->type = type;
}

OrvSocialNetworkPostListModel::PostType OrvSocialNetworkPostListModel::postListType() const
{
    return d->type;
}

void OrvSocialNetworkPostListModel::setSocialNetworkType(int networks)
{
    d->networks = networks;
}

int OrvSocialNetworkPostListModel::socialNetworkType() const
{
    return d->networks;
}

void OrvSocialNetworkPostListModel::setUser(const QString &userId)
{
    d->user = userId;
}

void OrvSocialNetworkPostListModel::setPostId(const QString &postId)
{
    d->postId = postId;
}

QVariant OrvSocialNetworkPostListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const OrvDataStorageItem &record = items().at(index.row());
    const int network = socialPostNetwork(record);
    switch (role) {
    case AuthorRole:
        return d->module->postAuthorNickname(network, record);
    case AuthorPictureRole:
        return d->module->postAuthorAvatar(network, record);
    case TextRole: {
        const QVariant text = d->module->postText(network, record);
        return text.isValid() ? QVariant(decodeSpecialHtmlEntities(text.toString())) : text;
    }
    case AttachmentRole:
        return d->module->postAttachment(network, record);
    case DateRole:
        return d->module->postDate(network, record);
    case AuthorIdRole:
        return d->module->postAuthorId(network, record);
    case LikedRole:
        return record.valueAsBool("like");
    case NetworkRole:
        return record.value("social_network");
    case PostIdRole:
        return record.value("id");
    case NetworkIconRole: {
        const QString name = d->module->networkName(network);
        return name.isEmpty() ? QVariant() : QVariant(iconPath() + name + QStringLiteral("_icon.png"));
    }
    default:
        return QVariant();
    }
}

bool OrvSocialNetworkPostListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    OrvDataStorageItem record = items().at(index.row());
    const int network = socialPostNetwork(record);
    if (role == LikedRole) {
        if (!d->module->setLike(network, record, value.toBool()))
            return false;
        items()[index.row()] = record;
        Q_EMIT dataFieldChanged(index, LikedRole);
        Q_EMIT dataChanged(index, index, {LikedRole});
        return true;
    }
    if (role == RepostRole) {
        d->module->repost(network, record);
        return true;
    }
    return false;
}

bool OrvSocialNetworkPostListModel::addPost(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QList<OrvDataStorageItem> posts = d->module->addPost(d->networks, text, QUrl());
    if (posts.isEmpty())
        return false;
    insertRows(0, posts);
    return true;
}

bool OrvSocialNetworkPostListModel::addComment(const QString &text)
{
    const QList<OrvDataStorageItem> fixed = fixedRecords();
    if (text.isEmpty() || fixed.isEmpty())
        return false;
    const OrvDataStorageItem &post = fixed.first();
    const OrvDataStorageItem comment = d->module->addComment(socialPostNetwork(post), post, text);
    const QList<QByteArray> keys = comment.keys();
    if (keys.isEmpty() || (keys.size() == 1 && keys.first() == "social_network"))
        return false;
    insertRow(rowCount(), comment);
    return true;
}

void OrvSocialNetworkPostListModel::applyFilters()
{
    if (!isActive())
        return;
    d->delivered = 0;
    QList<OrvDataStorageItem> rows;
    switch (d->type) {
    case NewsFeed:
        for (int network : SocialPostNetworkBits) {
            if (d->networks & network)
                rows += d->shown(d->module->news(network), network);
        }
        d->sortNewestFirst(rows);
        break;
    case UserPosts:
        for (int network : SocialPostNetworkBits) {
            if (d->networks & network)
                d->module->loadPosts(network, d->user);
        }
        break;
    case PostComments: {
        const QList<OrvDataStorageItem> fixed = fixedRecords();
        if (!fixed.isEmpty()) {
            rows.append(fixed.first());
            d->module->loadComments(socialPostNetwork(fixed.first()), fixed.first());
        }
        break;
    }
    }
    setItemsAndReset(rows);
}

void OrvSocialNetworkPostListModel::onDataChanged(int network, int kind, const QList<OrvDataStorageItem> &records)
{
    if (!(d->networks & network))
        return;
    if (kind == OrvSocialEngine::UserData || kind == OrvSocialEngine::PhotoData) {
        emitAllDataChanged();
        return;
    }
    if (kind != int(d->type) || !isActive() || (d->delivered & network))
        return;
    d->delivered |= network;
    const QList<OrvDataStorageItem> arrived = d->shown(records, network);
    QList<OrvDataStorageItem> rows = items();
    if (d->type == NewsFeed) {
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [network](const OrvDataStorageItem &row) { return socialPostNetwork(row) == network; }),
                   rows.end());
        rows += arrived;
        d->sortNewestFirst(rows);
    } else {
        rows += arrived;
    }
    if (!arrived.isEmpty() || d->allDelivered())
        setItemsAndReset(rows);
}

#include "moc_orvsocialnetworkpostlistmodel.cpp"
