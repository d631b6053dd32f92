#ifndef ORVSOCIALNETWORKPOSTLISTMODEL_H
#define ORVSOCIALNETWORKPOSTLISTMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <QtCore/QString>

#include <memory>

class OrvSDPSocialNetworkModule;
class OrvSocialNetworkPostListModelPrivate;

// Posts of the social networks as rows: a news feed, the posts of one
// user, or one post with its comments. Everything goes through the
// social-network module; the model never talks to a network. The setters
// only store their values: applyFilters() (while active) reloads, and
// what was asked for arrives through the module's dataChanged().
//
// Roles: 0 author, 1 author picture, 32 text (HTML entities decoded),
// 33 attachment, 34 date, 39 author id (through the module, for the row's
// own network); 35 liked, 37 network, 38 post id; 40 the network icon.
// Writing 35 likes or unlikes, writing 36 reposts.
//
// GUI thread only; the module must outlive the model.
class OrvSocialNetworkPostListModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    enum PostType {
        NewsFeed = 1,
        UserPosts = 2,
        PostComments = 4
    };

    enum Role {
        AuthorRole = 0,
        AuthorPictureRole = 1,
        TextRole = 32,
        AttachmentRole = 33,
        DateRole = 34,
        LikedRole = 35,
        RepostRole = 36,
        NetworkRole = 37,
        PostIdRole = 38,
        AuthorIdRole = 39,
        NetworkIconRole = 40
    };

    // The program's module when none is given.
    explicit OrvSocialNetworkPostListModel(QObject *parent = nullptr);
    explicit OrvSocialNetworkPostListModel(OrvSDPSocialNetworkModule *module, QObject *parent = nullptr);
    ~OrvSocialNetworkPostListModel() override;

    void setPostListType(PostType type);
    PostType postListType() const;
    // A mask of network ids.
    void setSocialNetworkType(int networks);
    int socialNetworkType() const;
    void setUser(const QString &userId);
    void setPostId(const QString &postId);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Posts the text (no picture) on the model's networks; the new posts
    // go on top. False for an empty text or when no network took it.
    bool addPost(const QString &text);
    // Comments the post (the first fixed item); the comment goes last.
    bool addComment(const QString &text);

public Q_SLOTS:
    void applyFilters();

private:
    void onDataChanged(int network, int kind, const QList<OrvDataStorageItem> &records);
    Q_DISABLE_COPY(OrvSocialNetworkPostListModel)
    std::unique_ptr<OrvSocialNetworkPostListModelPrivate> d;
};

#endif // ORVSOCIALNETWORKPOSTLISTMODEL_H
