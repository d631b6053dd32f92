#ifndef SOCIALSCREENRIG_H
#define SOCIALSCREENRIG_H

// The social networks of one profile as the screen sees them: the
// platform simulator for the operator's own network (16), the loopback
// provider for VKontakte (4), Twitter (1) and Mail.Ru (8), logged in from
// credentials found in the registry; Facebook (2) stays logged out. Posts
// and names are Russian and Latin, the clock is frozen.

#include "social/networks/orvsdpsocialnetworkmodule.h"

#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "memoryregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platformdoubles.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "socialprovider.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include <memory>

class SocialScreenRig
{
public:
    static constexpr qint64 Now = 1900000000;

    struct Post
    {
        int network;
        QString id;
        QString authorId;
        QString text;
        qint64 secondsAgo;
        bool liked = false;
    };

    // The posts served, newest of each network first.
    static QList<Post> samplePosts()
    {
        return {
            {Orv::VkontakteNetwork, QStringLiteral("501"), QStringLiteral("66"),
             QString::fromUtf8("Смотрели вчера финал? &quot;Спартак&quot; &amp; «Зенит» — это было невероятно!"), 600},
            {Orv::VkontakteNetwork, QStringLiteral("502"), QStringLiteral("67"),
             QString::fromUtf8("Long weekend in the mountains: Krasnaya Polyana, Rosa Khutor and a lot of snow. "
                               "Photos and the whole story are coming soon, stay tuned for the details."),
             7200, true},
            {Orv::TelvoraNetwork, QStringLiteral("301"), QStringLiteral("1"),
             QString::fromUtf8("Новые каналы в пакете «Базовый»: смотрите бесплатно до конца месяца"), 300},
            {Orv::TwitterNetwork, QStringLiteral("777"), QStringLiteral("42"),
             QString::fromUtf8("Утро начинается с кофе и новостей #доброеутро"), 1800},
            {Orv::MailRuNetwork, QStringLiteral("t1"), QStringLiteral("9"), QString::fromUtf8("Привет из Почты!"), 3600},
        };
    }

    explicit SocialScreenRig(SdpSimulator *simulator = nullptr)
        : m_ownSim(simulator ? nullptr : new SdpSimulator)
        , sim(simulator ? simulator : m_ownSim.get())
    {
    }
    ~SocialScreenRig()
    {
        networks.reset();
        sdp.reset();
        orv_unfreezeTime();
    }

    // False with the reason when the loopback servers cannot start. The
    // clock is frozen at Now unless told otherwise.
    bool start(QString *error, bool freezeClock = true)
    {
        if (freezeClock)
            orv_freezeTime(QDateTime::fromSecsSinceEpoch(Now, Qt::UTC));
        if (!provider.start()) {
            *error = provider.errorString();
            return false;
        }
        if (m_ownSim && !sim->listen()) {
            *error = QStringLiteral("no simulator");
            return false;
        }
        servePosts(samplePosts());
        sdp.reset(new OrvSDP(&factory));
        OrvSDPConnectionSettings settings;
        settings.setAddress(sim->address());
        settings.setCacheAddress(sim->cacheAddress());
        sdp->setupConnection(settings);
        profile.profileId = OrvId(7);
        factory.profiles->profile = &profile;

        const QByteArray host = provider.authority().toUtf8();
        config.setData("[SocialNetwork]\nvkontakteClientId = app7\nvkontakteApiHost = " + host
                       + "\ntwitterConsumerKey = ck\ntwitterConsumerSecret = cs\ntwitterApiHost = " + host
                       + "\nmailruClientId = app1\nmailruPrivateKey = pk\nmailruApiHost = " + host + "\n");
        config.open(QIODevice::ReadOnly);
        OrvConfig::init(&config);
        // Found in the clear: the module moves them into its key chain.
        registry.persistent.insert(QStringLiteral("social.token.vkontakte.7"), QStringLiteral("66&TOK&&0"));
        registry.persistent.insert(QStringLiteral("social.token.twitter.7"), QStringLiteral("42&AT&AS&0"));
        registry.persistent.insert(QStringLiteral("social.token.mailru.7"), QStringLiteral("555&sess&r&0"));
        networks.reset(new OrvSDPSocialNetworkModule(sdp.get(), &registry));
        networks->setKeyFolder(keys.path());
        networks->applyConfig();
        networks->onCurrentProfileChanged();
        return networks->isNetworkActive(Orv::VkontakteNetwork) && networks->isNetworkActive(Orv::TwitterNetwork)
            && networks->isNetworkActive(Orv::MailRuNetwork) && !networks->isNetworkActive(Orv::FacebookNetwork);
    }

    static QDateTime at(qint64 secondsAgo) { return QDateTime::fromSecsSinceEpoch(Now - secondsAgo, Qt::UTC); }

    // Serves the posts on their networks (and the authors' names); a
    // network without posts answers an empty feed.
    void servePosts(const QList<Post> &posts)
    {
        QJsonArray vk;
        QJsonArray tweets;
        QJsonArray mail;
        QList<QHash<QString, QString>> own;
        for (const Post &post : posts) {
            switch (post.network) {
            case Orv::VkontakteNetwork:
                vk.append(QJsonObject{{"post_id", post.id.toLongLong()},
                                      {"source_id", post.authorId.toLongLong()},
                                      {"text", post.text},
                                      {"date", Now - post.secondsAgo},
                                      {"likes", QJsonObject{{"user_likes", post.liked ? 1 : 0}, {"count", 3}}}});
                break;
            case Orv::TwitterNetwork:
                tweets.append(QJsonObject{
                    {"id", post.id.toLongLong()},
                    {"text", post.text},
                    {"created_at", QLocale::c().toString(at(post.secondsAgo), QStringLiteral("ddd MMM dd HH:mm:ss +0000 yyyy"))},
                    {"user", QJsonObject{{"id", post.authorId.toLongLong()}, {"name", QStringLiteral("Anna")},
                                         {"screen_name", QStringLiteral("anna")}}}});
                break;
            case Orv::MailRuNetwork:
                mail.append(QJsonObject{{"thread_id", post.id},
                                        {"user_text", post.text},
                                        {"time", Now - post.secondsAgo},
                                        {"author", QJsonObject{{"nick", QString::fromUtf8("Ольга")}, {"uid", post.authorId}}}});
                break;
            case Orv::TelvoraNetwork:
                own.append({{"id", post.id},
                            {"textMessage", post.text},
                            {"dateAdded", at(post.secondsAgo).toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"))},
                            {"fromNick", QString::fromUtf8("Телвора")},
                            {"fromId", post.authorId}});
                break;
            }
        }
        provider.setJson(QStringLiteral("/method/newsfeed.get"),
                         QJsonDocument(QJsonObject{{"response", QJsonObject{{"items", vk}}}}).toJson());
        provider.setJson(QStringLiteral("/1.1/statuses/home_timeline.json"), QJsonDocument(tweets).toJson());
        const QByteArray stream = QJsonDocument(mail).toJson();
        provider.setHandler(QStringLiteral("/platform/api"), [stream](const SdpSimulator::Request &request) {
            const QString method = request.item(QStringLiteral("method"));
            if (method == QLatin1String("stream.get"))
                return SocialProvider::jsonResponse(stream);
            if (method == QLatin1String("users.getInfo"))
                return SocialProvider::jsonResponse(QString::fromUtf8(R"([{"uid": "9", "nick": "Ольга Смирнова"}])").toUtf8());
            return SocialProvider::jsonResponse("[]");
        });
        provider.setJson(QStringLiteral("/method/users.get"), QString::fromUtf8(R"({"response": [
            {"uid": 66, "first_name": "Анна", "last_name": "Петрова-Водкина", "photo_max": ""},
            {"uid": 67, "first_name": "Konstantin", "last_name": "Konstantinopolsky", "photo_max": ""}]})").toUtf8());
        provider.setJson(QStringLiteral("/method/wall.getComments"), QString::fromUtf8(R"({"response": [2,
            {"cid": 91, "uid": 67, "text": "Согласен, матч года!", "date": 1899999900, "likes": {"user_likes": 0}},
            {"cid": 92, "uid": 66, "text": "", "date": 1899999950}]})").toUtf8());
        provider.setJson(QStringLiteral("/method/wall.post"), R"({"response": {"post_id": 45}})");
        provider.setJson(QStringLiteral("/method/wall.getById"), QString::fromUtf8(R"({"response": [
            {"id": 45, "from_id": 66, "text": "Всем привет", "date": 1900000000}]})").toUtf8());
        provider.setJson(QStringLiteral("/method/wall.addComment"), R"({"response": {"cid": 93}})");
        provider.setJson(QStringLiteral("/method/likes.add"), R"({"response": {"likes": 4}})");
        provider.setJson(QStringLiteral("/method/likes.delete"), R"({"response": {"likes": 3}})");
        sim->setAnswer(QStringLiteral("SocialNetworks/get_newsfeed"), SdpSimulator::okAnswer(own));
    }

    SocialProvider provider;
private:
    std::unique_ptr<SdpSimulator> m_ownSim;
public:
    SdpSimulator *sim;
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    TestUserProfile profile;
    MemoryRegistry registry;
    QTemporaryDir keys;
    QBuffer config;
    std::unique_ptr<OrvSDP> sdp;
    std::unique_ptr<OrvSDPSocialNetworkModule> networks;
};

#endif // SOCIALSCREENRIG_H
