#include "social/networks/orvsdpsocialnetworkmodule.h"

#include "social/networks/orvfacebookauthorization.h"
#include "social/networks/orvfacebookengine.h"
#include "social/networks/orvmailruauthorization.h"
#include "social/networks/orvmailruengine.h"
#include "social/networks/orvsocialauthorization.h"
#include "social/networks/orvsocialengine.h"
#include "social/networks/orvtelvoraengine.h"
#include "social/networks/orvtwitterauthorization.h"
#include "social/networks/orvtwitterengine.h"
#include "social/networks/orvvkontakteauthorization.h"
#include "social/networks/orvvkontakteengine.h"

#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "infrastructure/loaders/orvdatastorageloader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "network/orvnetworkaccessmanager.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpuserprofile.h"
#include "social/keychain/orvkeychain.h"

#include <QtCore/QMap>
#include <QtCore/QUrlQuery>

namespace {

const char OrvSocialModuleTag[] = "SocialNetworkModule:";
const char OrvSocialConfigSection[] = "SocialNetwork";
const char OrvSocialDeactivateCommand[] = "DEACTIVATE_NETWORK";

QString socialSetting(const char *key)
{
    OrvConfig *config = OrvConfig::instance();
    return config ? config->value(QLatin1String(OrvSocialConfigSection), QLatin1String(key), QString()).toString() : QString();
}

} // namespace

class OrvSDPSocialNetworkModulePrivate
{
public:
    explicit OrvSDPSocialNetworkModulePrivate(OrvSDPSocialNetworkModule *module, OrvSDP *client, OrvRegistry *store)
        : q(module)
        , sdp(client)
        , registry(store)
        , telvoraEngine(client)
    {
        if (store)
            keyChain = std::make_unique<OrvKeyChain>(QStringLiteral("social"), nullptr, store);
    }

    OrvDataStorage foundUsers;
    OrvDataStorage suggestedFriends;
    OrvDataStorage friendshipRequests;
    OrvSDPSocialNetworkModule *q;
    OrvSDP *sdp;
    OrvRegistry *registry;
    // Null without a registry: credentials are then kept nowhere.
    std::unique_ptr<OrvKeyChain> keyChain;
    bool keyChainReady = false;
    int feedbackNetworks = Orv::TelvoraNetwork;
    int activeNetworks = Orv::TelvoraNetwork;
    QMap<int, OrvSocialEngine *> engines;
    QMap<int, QString> feedbackTextSuffixes;
    // Made in this order and destroyed in the reverse one.
    OrvMailRuEngine mailRuEngine;
    OrvTwitterEngine twitterEngine;
    OrvFacebookEngine facebookEngine;
    OrvVkontakteEngine vkontakteEngine;
    OrvTelvoraEngine telvoraEngine;

    OrvSocialAuthorization *login(int network) const
    {
        OrvSocialEngine *engine = engines.value(network);
        return engine ? engine->authorization() : nullptr;
    }
    int network(const QObject *engine) const
    {
        for (auto it = engines.cbegin(); it != engines.cend(); ++it) {
            if (it.value() == engine)
                return it.key();
        }
        return 0;
    }
    bool checkSocialNetwork(int mask, int network) const { return (mask & network) && (activeNetworks & network); }

    QString currentProfileId() const
    {
        OrvSdpProfileSource *profiles = sdp ? sdp->profiles() : nullptr;
        OrvSdpUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
        return profile ? QString::number(profile->id().toInt()) : QString();
    }
    QString tokenRegistryKey(int network) const
    {
        return QStringLiteral("social.token.%1.%2").arg(q->networkName(network), currentProfileId());
    }
    QString feedbacksRegistryKey() const { return QStringLiteral("social.feedbacks.%1").arg(currentProfileId()); }

    // Made (or upgraded) on first use, once the key folder is known.
    OrvKeyChain *chain()
    {
        if (keyChain && !keyChainReady) {
            keyChain->upgradeDataFormat();
            keyChainReady = true;
        }
        return keyChain.get();
    }
    void serializeAuthorizationData(int network);
    // False when the chain reported an error: the value may not be kept.
    static bool storeInChain(OrvKeyChain *keys, const QString &key, const QByteArray &value);
    void deserializeAuthorizationData(int network);
    QString externalNetworkId(int network) const;
    void unbind3rdPartyNetwork(int network);
    // A POST whose values travel in the body: for requests with a token.
    void postCommand(const QString &request);
    // Fire and forget.
    void command(const QString &request);
    bool blockingCommand(const QString &request) { return sdp && sdp->execCommandBlockInput(request); }
    QList<OrvDataStorageItem> load(OrvDataStorage &storage, const QString &request, bool busy);
    void postToFeedbackNetworks(const QString &text, const QUrl &link, bool withSuffix);
    OrvDataStorageItem addPost(int network, const QString &text, const QUrl &link);
    void addPostWithSplitting(int network, const QString &text, const QUrl &link);
};

OrvDataStorageItem OrvSDPSocialNetworkModulePrivate::addPost(int network, const QString &text, const QUrl &link)
{
    OrvSocialEngine *engine = engines.value(network);
    if (!engine)
        return OrvDataStorageItem();
    OrvDataStorageItem post = engine->addPost(engine->authorization()->userId(), text, link);
    if (!post.isEmpty()) {
        post.insert("social_network", network);
        engine->addPostToNewsCache(post);
    }
    return post;
}

void OrvSDPSocialNetworkModulePrivate::addPostWithSplitting(int network, const QString &text, const QUrl &link)
{
    if (network != Orv::TwitterNetwork) {
        addPost(network, text, link);
        return;
    }
    for (const QString &part : OrvSDPSocialNetworkModule::splitTwitterText(text))
        addPost(network, part, link);
}

void OrvSDPSocialNetworkModulePrivate::serializeAuthorizationData(int network)
{
    OrvSocialAuthorization *auth = login(network);
    if (!auth)
        return;
    OrvKeyChain *keys = chain();
    if (!keys)
        return;
    const QString key = tokenRegistryKey(network);
    if (!storeInChain(keys, key, auth->serialize().toString().toUtf8())) {
        // Never in the clear: the login lasts this session only.
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << OrvSocialModuleTag << "the key chain did not keep the login of network" << network;
        return;
    }
    // A record an earlier version kept in the clear goes with it.
    registry->remove(key, OrvRegistry::Persistent);
    registry->flush();
}

bool OrvSDPSocialNetworkModulePrivate::storeInChain(OrvKeyChain *keys, const QString &key, const QByteArray &value)
{
    bool failed = false;
    const QMetaObject::Connection watch =
        QObject::connect(keys, &OrvKeyChain::error, keys, [&failed](OrvKeyChain::Error) { failed = true; });
    keys->setValue(key, value);
    QObject::disconnect(watch);
    return !failed;
}

void OrvSDPSocialNetworkModulePrivate::deserializeAuthorizationData(int network)
{
    OrvSocialAuthorization *auth = login(network);
    OrvKeyChain *keys = chain();
    if (!auth || !keys)
        return;
    const QString key = tokenRegistryKey(network);
    const QVariant clear = registry->value(key);
    if (clear.isValid()) {
        // Found in the clear: moved into the key chain, then read from it.
        // A chain that refuses it leaves the record where it was.
        OrvLogMessage(OrvLog::Info, OrvLog::Network) << OrvSocialModuleTag << "moving stored credentials into the key chain";
        if (!storeInChain(keys, key, clear.toString().toUtf8())) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Network)
                << OrvSocialModuleTag << "the key chain refused the stored credentials; they stay where they were";
            auth->deserialize(clear);
            return;
        }
        registry->remove(key, OrvRegistry::Persistent);
        registry->flush();
    }
    const QByteArray stored = keys->value(key);
    if (!stored.isEmpty())
        auth->deserialize(QString::fromUtf8(stored));
}

QString OrvSDPSocialNetworkModulePrivate::externalNetworkId(int network) const
{
    switch (network) {
    case Orv::FacebookNetwork: return QStringLiteral("FACEBOOK");
    case Orv::VkontakteNetwork: return QStringLiteral("VK");
    default: return QString();
    }
}

void OrvSDPSocialNetworkModulePrivate::postCommand(const QString &request)
{
    if (sdp)
        sdp->execPostCommand(request);
}

void OrvSDPSocialNetworkModulePrivate::command(const QString &request)
{
    if (sdp)
        sdp->sendCommand(request);
}

QList<OrvDataStorageItem> OrvSDPSocialNetworkModulePrivate::load(OrvDataStorage &storage, const QString &request, bool busy)
{
    storage.clear();
    if (!sdp)
        return {};
    OrvDataStorageLoader loader(&storage);
    OrvApplication *app = busy ? OrvApplication::instance() : nullptr;
    if (app)
        app->enterHourGlassState();
    loader.loadFromReply(sdp->execService(request));
    loader.wait(50000);
    if (app)
        app->leaveHourGlassState();
    QList<OrvDataStorageItem> rows = storage.selectData();
    for (OrvDataStorageItem &row : rows)
        row.insert("social_network", int(Orv::TelvoraNetwork));
    return rows;
}

void OrvSDPSocialNetworkModulePrivate::postToFeedbackNetworks(const QString &text, const QUrl &link, bool withSuffix)
{
    for (auto it = engines.cbegin(); it != engines.cend(); ++it) {
        if ((feedbackNetworks & it.key()) && (activeNetworks & it.key()))
            addPostWithSplitting(it.key(), withSuffix ? text + feedbackTextSuffixes.value(it.key()) : text, link);
    }
}

void OrvSDPSocialNetworkModulePrivate::unbind3rdPartyNetwork(int network)
{
    command(OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/remove_external_network?profileId=%1&externalId=%2"),
                                   {currentProfileId(), externalNetworkId(network)}));
}

OrvSDPSocialNetworkModule *OrvSDPSocialNetworkModule::instance()
{
    // Never freed: its loaders and logins may hold replies of the client's
    // managers, which are gone by the time statics are destroyed.
    static OrvSDPSocialNetworkModule *const module = new OrvSDPSocialNetworkModule(OrvSDP::instance(), OrvRegistry::instance());
    return module;
}

OrvSDPSocialNetworkModule::OrvSDPSocialNetworkModule(OrvSDP *sdp, OrvRegistry *registry, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(std::make_unique<OrvSDPSocialNetworkModulePrivate>(this, sdp, registry))
{
    qRegisterMetaType<OrvSocialNetworkEvent>();
    if (d->keyChain)
        d->keyChain->setKeyFolder(OrvKeyChain::defaultKeyFolder());
    d->engines.insert(Orv::MailRuNetwork, &d->mailRuEngine);
    d->engines.insert(Orv::TwitterNetwork, &d->twitterEngine);
    d->engines.insert(Orv::FacebookNetwork, &d->facebookEngine);
    d->engines.insert(Orv::VkontakteNetwork, &d->vkontakteEngine);
    d->engines.insert(Orv::TelvoraNetwork, &d->telvoraEngine);
    for (auto it = d->engines.cbegin(); it != d->engines.cend(); ++it) {
        OrvSocialEngine *engine = it.value();
        OrvSocialAuthorization *auth = engine->authorization();
        if (sdp)
            auth->setNetworkManager(sdp->internetManager());
        connect(engine, &OrvSocialEngine::dataChanged, this, &OrvSDPSocialNetworkModule::onDataChanged);
        connect(auth, &OrvSocialAuthorization::authorizationCompleted, this,
                &OrvSDPSocialNetworkModule::onAuthorizationCompleted);
        connect(auth, &OrvSocialAuthorization::tokenRefreshCompleted, this, &OrvSDPSocialNetworkModule::onTokenRefreshCompleted);
        connect(auth, &OrvSocialAuthorization::captchaNeeded, this, &OrvSDPSocialNetworkModule::captchaNeeded,
                Qt::DirectConnection);
        connect(auth, &OrvSocialAuthorization::openBrowser, this, &OrvSDPSocialNetworkModule::openBrowser);
    }
}

OrvSDPSocialNetworkModule::~OrvSDPSocialNetworkModule()
{
    if (Zu::SocialNetworkAccess::instance() == this)
        Zu::SocialNetworkAccess::setInstance(nullptr);
}

void OrvSDPSocialNetworkModule::setKeyFolder(const QString &folder)
{
    if (d->keyChain)
        d->keyChain->setKeyFolder(folder);
}

void OrvSDPSocialNetworkModule::applyConfig()
{
    d->mailRuEngine.mailRuAuthorization()->setClientId(socialSetting("mailruClientId"));
    d->mailRuEngine.mailRuAuthorization()->setPrivateKey(socialSetting("mailruPrivateKey"));
    d->mailRuEngine.setApiHost(socialSetting("mailruApiHost"));
    d->mailRuEngine.mailRuAuthorization()->setOAuthHost(socialSetting("mailruOAuthHost"));
    d->mailRuEngine.mailRuAuthorization()->setAppHost(socialSetting("mailruAppHost"));
    d->twitterEngine.twitterAuthorization()->setClientId(socialSetting("twitterConsumerKey"));
    d->twitterEngine.twitterAuthorization()->setClientSecret(socialSetting("twitterConsumerSecret"));
    d->twitterEngine.setApiHost(socialSetting("twitterApiHost"));
    d->facebookEngine.facebookAuthorization()->setClientId(socialSetting("facebookClientId"));
    d->facebookEngine.facebookAuthorization()->setClientToken(socialSetting("facebookClientToken"));
    d->facebookEngine.setApiHost(socialSetting("facebookApiHost"));
    d->vkontakteEngine.vkontakteAuthorization()->setClientId(socialSetting("vkontakteClientId"));
    d->vkontakteEngine.setApiHost(socialSetting("vkontakteApiHost"));
    d->vkontakteEngine.vkontakteAuthorization()->setOAuthHost(socialSetting("vkontakteOAuthHost"));
}

// Accounts and switches -------------------------------------------------------

int OrvSDPSocialNetworkModule::activeNetworks() const
{
    return d->activeNetworks;
}

bool OrvSDPSocialNetworkModule::isNetworkActive(int network) const
{
    return (d->activeNetworks & network) != 0;
}

bool OrvSDPSocialNetworkModule::isEnabledFeedback(int network) const
{
    return (d->feedbackNetworks & network) != 0;
}

void OrvSDPSocialNetworkModule::toggleFeedback(int network)
{
    d->feedbackNetworks ^= network;
    if (d->registry) {
        d->registry->setValue(d->feedbacksRegistryKey(), d->feedbackNetworks, OrvRegistry::Persistent);
        d->registry->flush();
    }
}

void OrvSDPSocialNetworkModule::activateNetwork(int network)
{
    if (!isNetworkActive(network))
        Q_EMIT authorizationDialogRequired(network);
}

void OrvSDPSocialNetworkModule::authorize(int network, const QString &login, const QString &password)
{
    if (OrvSocialAuthorization *auth = d->login(network))
        auth->authorize(login, password);
}

void OrvSDPSocialNetworkModule::cancelAuthorization(int network)
{
    if (OrvSocialAuthorization *auth = d->login(network))
        auth->cancelAuthorization();
}

void OrvSDPSocialNetworkModule::authorizeInBrowser(int network, OrvSocialNetworkBrowserInterface *browser)
{
    OrvSocialAuthorization *auth = d->login(network);
    if (!auth)
        return;
    if (browser)
        connect(browser, SIGNAL(loadedPage(QUrl)), auth, SLOT(onPageLoaded(QUrl)), Qt::UniqueConnection);
    auth->authorizeInBrowser();
}

void OrvSDPSocialNetworkModule::deactivateNetwork(int network)
{
    OrvSocialAuthorization *auth = d->login(network);
    if (!auth || !isNetworkActive(network))
        return;
    d->activeNetworks &= ~network;
    auth->clear();
    d->serializeAuthorizationData(network);
    d->unbind3rdPartyNetwork(network);
    Q_EMIT deactivationFinished(network);
}

QString OrvSDPSocialNetworkModule::userId(int network) const
{
    OrvSocialAuthorization *auth = d->login(network);
    return auth ? auth->userId() : QString();
}

QString OrvSDPSocialNetworkModule::networkName(int network) const
{
    switch (network) {
    case Orv::TwitterNetwork: return QStringLiteral("twitter");
    case Orv::FacebookNetwork: return QStringLiteral("facebook");
    case Orv::VkontakteNetwork: return QStringLiteral("vkontakte");
    case Orv::MailRuNetwork: return QStringLiteral("mailru");
    default: return QString();
    }
}

OrvSocialEngine *OrvSDPSocialNetworkModule::engine(int network) const
{
    return d->engines.value(network);
}

// Data ------------------------------------------------------------------------

QList<OrvDataStorageItem> OrvSDPSocialNetworkModule::news(int networks)
{
    QList<OrvDataStorageItem> result;
    for (auto it = d->engines.cbegin(); it != d->engines.cend(); ++it) {
        if (d->checkSocialNetwork(networks, it.key()))
            result += it.value()->news();
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPSocialNetworkModule::contacts(int networks)
{
    QList<OrvDataStorageItem> result;
    for (auto it = d->engines.cbegin(); it != d->engines.cend(); ++it) {
        if (d->checkSocialNetwork(networks, it.key()))
            result += it.value()->friends();
    }
    return result;
}

OrvDataStorageItem OrvSDPSocialNetworkModule::myUser(int network)
{
    OrvSocialEngine *e = engine(network);
    return e ? e->user(e->authorization()->userId()) : OrvDataStorageItem();
}

OrvDataStorageItem OrvSDPSocialNetworkModule::user(int network, const QString &userId)
{
    OrvSocialEngine *e = engine(network);
    return e ? e->user(userId) : OrvDataStorageItem();
}

bool OrvSDPSocialNetworkModule::userHasFriends(int) const
{
    return d->telvoraEngine.userHasFriends();
}

QString OrvSDPSocialNetworkModule::contactName(const QString &userId)
{
    const OrvDataStorageItem record = user(Orv::TelvoraNetwork, userId);
    const QString nickName = record.value("nickName").toString();
    return nickName.isEmpty() ? record.value("name").toString() : nickName;
}

void OrvSDPSocialNetworkModule::loadPosts(int network, const QString &userId)
{
    if (OrvSocialEngine *e = engine(network))
        e->loadPosts(userId);
}

void OrvSDPSocialNetworkModule::loadComments(int network, const OrvDataStorageItem &post)
{
    if (OrvSocialEngine *e = engine(network))
        e->loadComments(post);
}

QVariant OrvSDPSocialNetworkModule::postAuthorNickname(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e ? e->postAuthorNickname(post) : QVariant();
}

QVariant OrvSDPSocialNetworkModule::postAuthorAvatar(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e ? e->postAuthorAvatar(post) : QVariant();
}

QVariant OrvSDPSocialNetworkModule::postAuthorId(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e ? e->postAuthorId(post) : QVariant();
}

QVariant OrvSDPSocialNetworkModule::postText(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e ? e->postText(post) : QVariant();
}

bool OrvSDPSocialNetworkModule::postHasText(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e && e->postHasText(post);
}

QVariant OrvSDPSocialNetworkModule::postAttachment(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e ? e->postAttachment(post) : QVariant();
}

bool OrvSDPSocialNetworkModule::postHasAttachment(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e && e->postHasAttachment(post);
}

QVariant OrvSDPSocialNetworkModule::postDate(int network, const OrvDataStorageItem &post) const
{
    OrvSocialEngine *e = engine(network);
    return e ? e->postDate(post) : QVariant();
}

OrvDataStorageItem OrvSDPSocialNetworkModule::addComment(int network, const OrvDataStorageItem &post, const QString &text)
{
    OrvSocialEngine *e = engine(network);
    if (!e)
        return OrvDataStorageItem();
    OrvDataStorageItem comment = e->addComment(post, text);
    comment.insert("social_network", network);
    return comment;
}

bool OrvSDPSocialNetworkModule::setLike(int network, OrvDataStorageItem &post, bool like)
{
    OrvSocialEngine *e = engine(network);
    return e && e->setLike(post, like);
}

OrvDataStorageItem OrvSDPSocialNetworkModule::repost(int network, const OrvDataStorageItem &post)
{
    OrvSocialEngine *e = engine(network);
    return e ? e->repost(post) : OrvDataStorageItem();
}

// Platform requests -----------------------------------------------------------

void OrvSDPSocialNetworkModule::bind3rdPartyNetwork(int network)
{
    OrvSocialAuthorization *auth = d->login(network);
    if (!auth)
        return;
    d->postCommand(OrvSDPAPI::fillRequest(
        QStringLiteral("SocialNetworks/add_external_network?profileId=%1&externalId=%2&userId=%3&userName=%4&token=%5"),
        {d->currentProfileId(), d->externalNetworkId(network), auth->userId(), QString(), auth->tokenKey()}));
}

void OrvSDPSocialNetworkModule::searchFriendsIn3rdPartyNetwork(int network)
{
    OrvSocialAuthorization *auth = d->login(network);
    if (!auth)
        return;
    d->postCommand(OrvSDPAPI::fillRequest(
        QStringLiteral("SocialNetworks/search_external_friends?profileId=%1&token=%2&socialNetworkExternalId=%3"),
        {d->currentProfileId(), auth->tokenKey(), d->externalNetworkId(network)}));
}

void OrvSDPSocialNetworkModule::setFeedbackTextSuffix(int network, const QString &suffix)
{
    d->feedbackTextSuffixes.insert(network, suffix);
}

void OrvSDPSocialNetworkModule::setFeedbackForContent(const QString &contentId, const QString &contentType, int value,
                                                      const QString &text, const QUrl &link)
{
    if (isEnabledFeedback(Orv::TelvoraNetwork))
        setFeedbackForContentOnPlatform(contentId, contentType, value, text);
    if (value > 0)
        d->postToFeedbackNetworks(text, link, true);
}

namespace {
// printf's %g: at most six significant digits.
QString orvSocialRatingText(float rating)
{
    return QString::number(double(rating), 'g', 6);
}
} // namespace

void OrvSDPSocialNetworkModule::setRatingForContent(int contentId, float rating, const QString &text, const QUrl &link)
{
    if (isEnabledFeedback(Orv::TelvoraNetwork)) {
        d->command(OrvSDPAPI::fillRequest(
            QStringLiteral("SocialNetworks/set_content_rating?profileId=%1&contentId=%2&feedback=%3&text=%4"),
            {d->currentProfileId(), QString::number(contentId), orvSocialRatingText(rating), text}));
    }
    d->postToFeedbackNetworks(text, link, false);
}

void OrvSDPSocialNetworkModule::setRatingForSeason(int seasonId, float rating, const QString &text, const QUrl &link)
{
    if (isEnabledFeedback(Orv::TelvoraNetwork)) {
        QString request = OrvSDPAPI::fillRequest(QStringLiteral("ContentBundle/rate?contentId=%1&rate=%2"),
                                                 {QString::number(seasonId), orvSocialRatingText(rating)});
        OrvSDPAPI::appendSan(request);
        d->command(request);
    }
    d->postToFeedbackNetworks(text, link, false);
}

QList<OrvDataStorageItem> OrvSDPSocialNetworkModule::findUser(const QString &mac, const QString &activationNumber,
                                                              const QString &nickName)
{
    return d->load(
        d->foundUsers,
        OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/search_internal_friends?mac=%1&activationNumber=%2&nickName=%3"),
                               {mac, activationNumber, nickName}),
        true);
}

QList<OrvDataStorageItem> OrvSDPSocialNetworkModule::frendshipRequests()
{
    return d->load(d->friendshipRequests,
                   OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/list_pending_friendship_requests?profileId=%1"),
                                          {d->currentProfileId()}),
                   false);
}

QList<OrvDataStorageItem> OrvSDPSocialNetworkModule::suggestedFriends()
{
    return d->load(
        d->suggestedFriends,
        OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/list_external_friends?profileId=%1"), {d->currentProfileId()}),
        false);
}

bool OrvSDPSocialNetworkModule::sendFriendRequest(const QString &profileId)
{
    const bool sent = d->blockingCommand(
        OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/request_friendship?profileIdFirst=%1&profileIdSecond=%2"),
                               {d->currentProfileId(), profileId}));
    if (sent)
        Q_EMIT eventOccured(OrvSocialNetworkEvent(0));
    return sent;
}

bool OrvSDPSocialNetworkModule::approveFriendRequest(const QString &requestId)
{
    return d->blockingCommand(OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/set_friendship_state?id=%1&stateId=%2"),
                                                     {requestId, QStringLiteral("1")}));
}

bool OrvSDPSocialNetworkModule::declineFriendRequest(const QString &requestId)
{
    return d->blockingCommand(OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/set_friendship_state?id=%1&stateId=%2"),
                                                     {requestId, QStringLiteral("2")}));
}

bool OrvSDPSocialNetworkModule::removeFriendship(const QString &friendshipId)
{
    return d->blockingCommand(OrvSDPAPI::fillRequest(QStringLiteral("SocialNetworks/remove_friendship?id=%1"), {friendshipId}));
}

bool OrvSDPSocialNetworkModule::shareContentToFriend(const QString &contentId, const QString &friendProfileId)
{
    return d->blockingCommand(OrvSDPAPI::fillRequest(
        QStringLiteral("SocialNetworks/recomend_content_to?profileId=%1&contentId=%2&toProfile=%3&text=%4"),
        {d->currentProfileId(), contentId, friendProfileId, QString()}));
}

void OrvSDPSocialNetworkModule::setFeedbackForContentOnPlatform(const QString &contentId, const QString &contentType, int value,
                                                                const QString &text)
{
    d->command(OrvSDPAPI::fillRequest(
        QStringLiteral("SocialNetworks/add_content_feedback?profileId=%1&contentId=%2&contentType=%3&feedback=%4&text=%5"),
        {d->currentProfileId(), contentId, contentType, QString::number(value), text}));
}

void OrvSDPSocialNetworkModule::commentForContent(const QString &contentId, const QString &contentType, const QString &text)
{
    setFeedbackForContentOnPlatform(contentId, contentType, 0, text);
}

QList<OrvDataStorageItem> OrvSDPSocialNetworkModule::addPost(int networks, const QString &text, const QUrl &link)
{
    QList<OrvDataStorageItem> result;
    for (auto it = d->engines.cbegin(); it != d->engines.cend(); ++it) {
        if (!d->checkSocialNetwork(networks, it.key()))
            continue;
        const OrvDataStorageItem post = d->addPost(it.key(), text, link);
        if (!post.isEmpty())
            result.append(post);
    }
    return result;
}

namespace {
QString orvSocialFromPoints(const QList<uint> &points, qsizetype count)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), count);
}
} // namespace

QStringList OrvSDPSocialNetworkModule::splitTwitterText(const QString &text)
{
    // Counted in code points, so a surrogate pair is never cut in two.
    const qsizetype limit = 140;
    const qsizetype cut = limit - 3;
    const QString ellipsis = QStringLiteral("...");
    const QList<uint> points = text.toUcs4();
    if (points.size() <= limit)
        return {text};
    const QString first = orvSocialFromPoints(points, cut) + ellipsis;
    const QList<uint> second = (ellipsis + orvSocialFromPoints(points.mid(cut), points.size() - cut)).toUcs4();
    if (second.size() <= limit)
        return {first, orvSocialFromPoints(second, second.size())};
    return {first, orvSocialFromPoints(second, cut) + ellipsis};
}

// Slots -----------------------------------------------------------------------

void OrvSDPSocialNetworkModule::onCurrentProfileChanged()
{
    d->feedbackNetworks = Orv::TelvoraNetwork;
    d->activeNetworks = Orv::TelvoraNetwork;
    if (d->registry)
        d->feedbackNetworks |= d->registry->value(d->feedbacksRegistryKey(), 0).toInt();
    for (auto it = d->engines.cbegin(); it != d->engines.cend(); ++it) {
        it.value()->clearCache();
        it.value()->authorization()->clear();
        d->deserializeAuthorizationData(it.key());
        if (it.value()->authorization()->isActive())
            d->activeNetworks |= it.key();
    }
    contacts(Orv::TelvoraNetwork);
}

void OrvSDPSocialNetworkModule::processCommand(const QString &command)
{
    if (!command.contains(QLatin1String(OrvSocialDeactivateCommand)))
        return;
    bool ok = false;
    const int network = QUrlQuery(QUrl(command)).queryItemValue(QStringLiteral("id")).toInt(&ok);
    if (ok)
        deactivateNetwork(network);
}

void OrvSDPSocialNetworkModule::onTokenRefreshCompleted(int errorCode)
{
    auto *auth = qobject_cast<OrvSocialAuthorization *>(sender());
    const int network = auth ? d->network(auth->parent()) : 0;
    if (!network)
        return;
    if (errorCode == OrvSocialAuthorization::TokenIsNotRefreshed) {
        d->activeNetworks &= ~network;
        auth->clear();
    }
    d->serializeAuthorizationData(network);
}

void OrvSDPSocialNetworkModule::onAuthorizationCompleted(int errorCode)
{
    auto *auth = qobject_cast<OrvSocialAuthorization *>(sender());
    const int network = auth ? d->network(auth->parent()) : 0;
    if (!network)
        return;
    if (errorCode == OrvSocialAuthorization::NoError) {
        d->serializeAuthorizationData(network);
        d->activeNetworks |= network;
        bind3rdPartyNetwork(network);
        searchFriendsIn3rdPartyNetwork(network);
    }
    Q_EMIT authorizationCompleted(network, errorCode);
}

void OrvSDPSocialNetworkModule::onDataChanged(int type, const QList<OrvDataStorageItem> &data)
{
    const int network = d->network(sender());
    QList<OrvDataStorageItem> marked = data;
    for (OrvDataStorageItem &record : marked)
        record.insert("social_network", network);
    Q_EMIT dataChanged(network, type, marked);
}

#include "moc_orvsdpsocialnetworkmodule.cpp"
