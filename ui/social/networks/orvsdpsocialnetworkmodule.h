#ifndef ORVSDPSOCIALNETWORKMODULE_H
#define ORVSDPSOCIALNETWORKMODULE_H

#include "app/core/socialnetworkaccess.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpservicemodule.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <memory>

class OrvKeyChain;
class OrvRegistry;
class OrvSDP;
class OrvSocialAuthorization;
class OrvSocialEngine;
class OrvSDPSocialNetworkModulePrivate;

namespace Orv {
// Used singly and as masks.
enum SocialNetwork {
    TwitterNetwork = 1,
    FacebookNetwork = 2,
    VkontakteNetwork = 4,
    MailRuNetwork = 8,
    TelvoraNetwork = 16
};
} // namespace Orv

// What eventOccured() carries; type 0: a friendship request was sent.
class OrvSocialNetworkEvent
{
public:
    explicit OrvSocialNetworkEvent(int type = 0) : m_type(type) { }
    int type() const { return m_type; }

private:
    int m_type;
};
Q_DECLARE_METATYPE(OrvSocialNetworkEvent)

// An embedded browser: loadedPage() for every page it has loaded.
class OrvSocialNetworkBrowserInterface : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void loadedPage(const QUrl &url);
};

// The social networks behind one interface addressed by network number:
// one engine (with its login) per outside network, the accounts logged in
// and the feedback switches per profile, and the platform's own social
// requests. Credentials are kept per network and profile in the "social"
// key chain under "social.token.<name>.<profile>"; a record still found in
// the clear in the registry is moved into the chain. An unknown network
// (or one without an engine) gives empty answers.
//
// GUI thread only. The client, the registry and the network manager of the
// client are not owned and must outlive the module; a null client means no
// platform requests and no profile.
class OrvSDPSocialNetworkModule : public OrvSDPServiceModule, public Zu::SocialNetworkAccess
{
    Q_OBJECT
public:
    // The program's module over the platform client and the registry, made
    // on first use and kept until exit.
    static OrvSDPSocialNetworkModule *instance();
    OrvSDPSocialNetworkModule(OrvSDP *sdp, OrvRegistry *registry, QObject *parent = nullptr);
    ~OrvSDPSocialNetworkModule() override;

    // The folder of the key chain's protection key; set before first use.
    void setKeyFolder(const QString &folder);
    // Client settings and hosts from the "SocialNetwork" section.
    void applyConfig() override;

    int activeNetworks() const;
    bool isNetworkActive(int network) const;
    bool isEnabledFeedback(int network) const;
    void toggleFeedback(int network);
    void activateNetwork(int network);
    void authorize(int network, const QString &login, const QString &password) override;
    void cancelAuthorization(int network) override;
    void authorizeInBrowser(int network, OrvSocialNetworkBrowserInterface *browser);
    void deactivateNetwork(int network);
    QString userId(int network) const;
    QString networkName(int network) const;
    OrvSocialEngine *engine(int network) const;

    QList<OrvDataStorageItem> news(int networks);
    QList<OrvDataStorageItem> contacts(int networks);
    OrvDataStorageItem myUser(int network);
    OrvDataStorageItem user(int network, const QString &userId);
    QString contactName(const QString &userId);
    // Whether the own network's friends are loaded and not empty; the
    // network is not consulted.
    bool userHasFriends(int network) const;
    void loadPosts(int network, const QString &userId);
    void loadComments(int network, const OrvDataStorageItem &post);
    QVariant postAuthorNickname(int network, const OrvDataStorageItem &post) const;
    QVariant postAuthorAvatar(int network, const OrvDataStorageItem &post) const;
    QVariant postAuthorId(int network, const OrvDataStorageItem &post) const;
    QVariant postText(int network, const OrvDataStorageItem &post) const;
    bool postHasText(int network, const OrvDataStorageItem &post) const;
    QVariant postAttachment(int network, const OrvDataStorageItem &post) const;
    bool postHasAttachment(int network, const OrvDataStorageItem &post) const;
    QVariant postDate(int network, const OrvDataStorageItem &post) const;
    OrvDataStorageItem addComment(int network, const OrvDataStorageItem &post, const QString &text);
    bool setLike(int network, OrvDataStorageItem &post, bool like);
    OrvDataStorageItem repost(int network, const OrvDataStorageItem &post);

    // Platform requests; every value is encoded once. The access token
    // goes only in a POST body. Lists are the rows of the answer (each
    // with "social_network" 16), empty or partial after a failure.
    QList<OrvDataStorageItem> findUser(const QString &mac, const QString &activationNumber, const QString &nickName);
    QList<OrvDataStorageItem> frendshipRequests();
    QList<OrvDataStorageItem> suggestedFriends();
    // Announces the request (event type 0) only once the platform took it.
    bool sendFriendRequest(const QString &profileId);
    bool approveFriendRequest(const QString &requestId);
    bool declineFriendRequest(const QString &requestId);
    bool removeFriendship(const QString &friendshipId);
    bool shareContentToFriend(const QString &contentId, const QString &friendProfileId);
    void commentForContent(const QString &contentId, const QString &contentType, const QString &text);
    // The platform rating (when on for the own network), then a post of the
    // text without suffix to every active network with feedback on.
    void setRatingForContent(int contentId, float rating, const QString &text, const QUrl &link);
    void setRatingForSeason(int seasonId, float rating, const QString &text, const QUrl &link);
    void bind3rdPartyNetwork(int network);
    void searchFriendsIn3rdPartyNetwork(int network);
    void setFeedbackTextSuffix(int network, const QString &suffix) override;
    // The platform feedback (when on for the own network), then, for a
    // value above 0, a post with the network's suffix to every active
    // outside network with feedback on.
    void setFeedbackForContent(const QString &contentId, const QString &contentType, int value, const QString &text,
                               const QUrl &link);
    // Posts to every active network of the mask; refused posts are left out.
    QList<OrvDataStorageItem> addPost(int networks, const QString &text, const QUrl &link);
    // Twitter texts above 140 characters go as two posts cut at 137 code
    // points with "..."; the rest is dropped.
    static QStringList splitTwitterText(const QString &text);

Q_SIGNALS:
    void eventOccured(OrvSocialNetworkEvent event);
    void captchaNeeded(const QString &url, QString *key);
    void openBrowser(const QUrl &url);
    void deactivationFinished(int network);
    void authorizationDialogRequired(int network);
    void authorizationCompleted(int network, int errorCode);
    void dataChanged(int network, int type, const QList<OrvDataStorageItem> &data);

public Q_SLOTS:
    void onCurrentProfileChanged();
    // "DEACTIVATE_NETWORK?id=<network>" logs that network out.
    void processCommand(const QString &command);
    void onTokenRefreshCompleted(int errorCode);
    void onAuthorizationCompleted(int errorCode);
    void onDataChanged(int type, const QList<OrvDataStorageItem> &data);

private:
    void setFeedbackForContentOnPlatform(const QString &contentId, const QString &contentType, int value,
                                         const QString &text);
    Q_DISABLE_COPY(OrvSDPSocialNetworkModule)
    std::unique_ptr<OrvSDPSocialNetworkModulePrivate> d;
    friend class OrvSDPSocialNetworkModulePrivate;
};

#endif // ORVSDPSOCIALNETWORKMODULE_H
