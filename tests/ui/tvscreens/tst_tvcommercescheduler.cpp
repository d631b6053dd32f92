// The TV-commerce schedule on the real service client against the loopback
// server, the platform client and live-TV module of the facade platform, a
// frozen application clock stepped as the schedule's timers fire, and a
// host that records what the TV window is told.

#include "facadeplatform.h"

#include "app/core/applicationcontext.h"
#include "app/core/notificationaccess.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "network/orvnetworkaccessmanager.h"
#include "orvlogcapture.h"
#include "orvtesthttpserver.h"
#include "services/tvcommerce/getshoptvmanager.h"
#include "services/tvcommerce/micrositebannerwidget.h"
#include "services/tvcommerce/micrositewidget.h"
#include "tvscreens/tvcommercescheduler.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QImage>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkReply>
#include <QtTest/QTest>

#include <cmath>
#include <limits>
#include <memory>

using Zu::TvCommerceScheduler;

namespace {

const QDateTime T0(QDate(2030, 1, 1), QTime(12, 0), Qt::UTC);
const qint64 t0 = T0.toSecsSinceEpoch();
const QString Api = QStringLiteral("/v1/zu/live");
// The channel's stream address carries the viewer's credentials and token.
const QByteArray ChannelUrl = "http://viewer:s3cret@cdn.example.net/live/3.m3u8?token=abc#start";

class RecordingHost : public Zu::TvCommerceHost
{
public:
    int state = 0;
    gstv::Banner banner;
    QStringList shownEvents;
    int micrositeShows = 0;
    MicrositeWidget *microsite = nullptr;
    MicrositeBannerWidget *bannerWidget = nullptr;
    QString channel = QStringLiteral("3");
    qint64 bcid = 3;

    int tvCommerceState() const override { return state; }
    void setTvCommerceState(int next) override { state = next; }
    void setMicrositeBanner(const gstv::Banner &shown) override
    {
        banner = shown;
        shownEvents << shown.eventId;
    }
    gstv::Banner micrositeBanner() const override { return banner; }
    void showMicrosite() override { ++micrositeShows; }
    MicrositeWidget *micrositeWidget() const override { return microsite; }
    MicrositeBannerWidget *micrositeBannerWidget() const override { return bannerWidget; }
    QString lastPlayedChannelId() const override { return channel; }
    qint64 currentBcid() const override { return bcid; }
};

// The notification on screen, as the shell tells it.
class ShownNotification : public Zu::NotificationAccess
{
public:
    QString shown;
    ShownNotification() { setInstance(this); }
    ~ShownNotification() override { setInstance(nullptr); }
    void addNotification(const QString &, const QString &) override { }
    void removeNotification(const QString &) override { }
    QString shownNotificationId() const override { return shown; }
    void onNotificationShowDialogKeyPressed(bool *) override { }
    bool isDialogVisible() const override { return !shown.isEmpty(); }
    void switchDialogToExtMode() override { }
    bool fallbackToNotification() override { return false; }
    void notifyAboutNewEpisodesInWatchedSerialsIfNeeded() override { }
};

OrvTestHttpServer::Reply json(const QByteArray &body, int status = 200)
{
    OrvTestHttpServer::Reply reply;
    reply.status = status;
    reply.reason = status == 200 ? QByteArray("OK") : QByteArray("Error");
    reply.body = body;
    reply.contentType = "application/json";
    return reply;
}

QByteArray eventJson(const char *id, const char *type, qint64 when)
{
    return QStringLiteral(R"({"id":"%1","type":"%2","datetime":%3})")
        .arg(QLatin1String(id), QLatin1String(type))
        .arg(when)
        .toUtf8();
}

QByteArray playlist(const QList<QByteArray> &events)
{
    QByteArray body = "{\"events\":[";
    for (int i = 0; i < events.size(); ++i)
        body += (i ? "," : "") + events.at(i);
    return body + "]}";
}

gstv::Event makeEvent(const QString &id, int type, qint64 when)
{
    gstv::Event e;
    e.id = id;
    e.type = type;
    e.datetime = when;
    return e;
}

gstv::Banner makeBanner(qint64 when, double duration = 0)
{
    gstv::Banner b;
    b.datetime = when;
    b.duration = duration;
    b.geometry = QRect(100, 520, 400, 100);
    return b;
}

QByteArray png()
{
    QImage image(QSize(64, 36), QImage::Format_RGB32);
    image.fill(QColor(30, 60, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void setServer(const char *key, const QString &value)
{
    OrvConfig::instance()->insert(QStringLiteral("Server"), QLatin1String(key), value);
}

} // namespace

class tst_TvCommerceScheduler : public QObject
{
    Q_OBJECT

    std::unique_ptr<FacadePlatform> platform;
    std::unique_ptr<Zu::ApplicationContext> context;
    std::unique_ptr<ShownNotification> shownNotification;
    std::unique_ptr<QWidget> window;
    OrvTestHttpServer server;
    RecordingHost host;
    QRandomGenerator random{7};
    std::unique_ptr<TvCommerceScheduler> scheduler;
    int firstRequest = 0;

    QNetworkAccessManager *internet() const { return platform->client->internetManager(); }

    // The requests for the path since the case began.
    QList<OrvTestHttpServer::Request> requestsTo(const QString &path) const
    {
        QList<OrvTestHttpServer::Request> found;
        const QList<OrvTestHttpServer::Request> all = server.requests();
        for (int i = firstRequest; i < all.size(); ++i) {
            if (all.at(i).path == Api + QLatin1Char('/') + path)
                found << all.at(i);
        }
        return found;
    }
    static QString queryValue(const OrvTestHttpServer::Request &request, const QString &name)
    {
        return QUrlQuery(QString::fromLatin1(request.rawQuery)).queryItemValue(name, QUrl::FullyDecoded);
    }
    // The messages of the log or error records posted, sorted: separate
    // requests may arrive in any order.
    QStringList posted(const QString &path) const
    {
        QStringList messages;
        for (const OrvTestHttpServer::Request &request : requestsTo(path)) {
            const QJsonArray events = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("log_events")).toArray();
            for (const QJsonValue &value : events)
                messages << value.toObject().value(QStringLiteral("message")).toString();
        }
        messages.sort();
        return messages;
    }

    // Every request answered and its reply gone.
    bool settle() const
    {
        return QTest::qWaitFor([this] { return internet()->findChildren<QNetworkReply *>().isEmpty(); }, 15000);
    }

    // The timer's wait passes on the application clock and it fires.
    bool fire(TvCommerceScheduler::Timer which)
    {
        QTimer *timer = scheduler->timer(which);
        if (!timer->isActive())
            return false;
        const int interval = timer->interval();
        orv_stepFrozenTime(interval);
        timer->start(0);
        const bool fired = QTest::qWaitFor([timer] { return !timer->isActive(); }, 5000);
        if (!timer->isActive())
            timer->setInterval(interval);
        return fired;
    }

    // The schedule of channel 3 after its first playlist, served as given.
    bool startWithPlaylist(const QByteArray &body)
    {
        server.setReply(Api + QStringLiteral("/playlist"), json(body));
        const int before = int(requestsTo(QStringLiteral("playlist")).size());
        scheduler->processChannelSwitch();
        if (!fire(TvCommerceScheduler::InitialPlaylistTimer))
            return false;
        return QTest::qWaitFor([&] { return requestsTo(QStringLiteral("playlist")).size() > before; }, 15000) && settle();
    }

    // The banner of an event as the service gives it once its time came,
    // without the request.
    void queueBanner(const QString &eventId, qint64 when, double duration = 0)
    {
        scheduler->onGetShopPlaylistLoaded({makeEvent(eventId, gstv::Event::BannerEvent, orv_currentSecsSinceEpoch() + 1)});
        scheduler->timer(TvCommerceScheduler::BannerLoadTimer)->stop();
        scheduler->onBannerLoaded(makeBanner(when, duration));
    }

    // A banner of the next second on screen with the event id.
    void showBanner(const QString &eventId, double duration)
    {
        queueBanner(eventId, orv_currentSecsSinceEpoch() + 1, duration);
        QVERIFY(fire(TvCommerceScheduler::BannerDisplayTimer));
        QCOMPARE(host.state, 9);
        QCOMPARE(host.banner.eventId, eventId);
    }

private Q_SLOTS:
    void initTestCase()
    {
        orv_freezeTime(T0);
        platform = std::make_unique<FacadePlatform>();
        QVERIFY(platform->start());
        // Channel 3 plays from an address with credentials and a token.
        platform->routes.channelUrls.insert(3, ChannelUrl);
        platform->tv.reset();
        platform->tv.reset(new OrvSDPBTVModule(platform->client.get(), nullptr));
        platform->tv->setFeature(OrvSDPBTVModule::ChannelSubjectsFeature | OrvSDPBTVModule::ProgramCategoriesFeature, false);
        platform->tv->setEnabled(true);
        QVERIFY(runInitialLoad(*platform->tv));
        QCOMPARE(platform->tv->channelUrlForId(OrvId(3)), QString::fromLatin1(ChannelUrl));
        QVERIFY(server.listen());
        setServer("getShopTvApiUrl", server.url(Api).toString());
        setServer("getShopTvApiKey", QStringLiteral("test-key"));
        setServer("getShopTvChannels", QStringLiteral("5;3;;"));
        context = std::make_unique<Zu::ApplicationContext>();
        shownNotification = std::make_unique<ShownNotification>();
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        host.microsite = new MicrositeWidget(window.get());
        host.bannerWidget = new MicrositeBannerWidget(window.get());
    }

    void cleanupTestCase()
    {
        window.reset();
        shownNotification.reset();
        context.reset();
        platform.reset();
        orv_unfreezeTime();
    }

    void init()
    {
        orv_freezeTime(T0);
        setServer("getShopTvEnabled", QStringLiteral("true"));
        setServer("getShopTvMinDelay", QStringLiteral("15"));
        setServer("getShopTvMaxDelay", QStringLiteral("35"));
        setServer("getShopTvPlaylistRestartInterval", QStringLiteral("3600"));
        platform->profile()->setGetShopInTvPlayerEnabled(true);
        platform->client->account().subLocationId = 701;
        host.state = 0;
        host.banner = gstv::Banner();
        host.shownEvents.clear();
        host.micrositeShows = 0;
        host.channel = QStringLiteral("3");
        shownNotification->shown.clear();
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        server.clearReplies();
        server.setDefaultReply(json("{}"));
        scheduler = std::make_unique<TvCommerceScheduler>(&host, context.get(), nullptr);
        scheduler->setRandomGenerator(&random);
        scheduler->client()->setRequestTimeoutForTesting(10000);
        scheduler->activate();
        firstRequest = server.requestCount();
    }

    void cleanup()
    {
        QVERIFY(settle());
        scheduler.reset();
        // Requests of the next case are counted from here.
        server.clearReplies();
        QVERIFY(settle());
    }

    void requestsOnlyForListedChannels_data()
    {
        QTest::addColumn<bool>("serviceOn");
        QTest::addColumn<bool>("userOn");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<bool>("requested");
        QTest::newRow("listed") << true << true << "3" << true;
        QTest::newRow("not listed") << true << true << "4" << false;
        QTest::newRow("longer id") << true << true << "33" << false;
        QTest::newRow("service off") << false << true << "3" << false;
        QTest::newRow("viewer's setting off") << true << false << "3" << false;
    }

    void requestsOnlyForListedChannels()
    {
        QFETCH(bool, serviceOn);
        QFETCH(bool, userOn);
        QFETCH(QString, channel);
        QFETCH(bool, requested);
        setServer("getShopTvEnabled", serviceOn ? QStringLiteral("true") : QStringLiteral("false"));
        platform->profile()->setGetShopInTvPlayerEnabled(userOn);
        host.channel = channel;
        const int before = server.requestCount();

        scheduler->processChannelSwitch();
        QTimer *initial = scheduler->timer(TvCommerceScheduler::InitialPlaylistTimer);
        QCOMPARE(initial->isActive(), requested);
        if (!requested) {
            QVERIFY(settle());
            QCOMPARE(server.requestCount(), before);
            return;
        }
        QVERIFY(initial->interval() >= 15000 && initial->interval() <= 35000);
        server.setReply(Api + QStringLiteral("/playlist"), json(playlist({})));
        QVERIFY(fire(TvCommerceScheduler::InitialPlaylistTimer));
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(QStringLiteral("playlist")).size(), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(QStringLiteral("client/device")).size(), 1, 15000);
    }

    // What the playlist request tells the service: the channel's bcid, the
    // sub-location or else the location, and the stream address without
    // credentials, token and fragment. Device data go once.
    void playlistRequestValues_data()
    {
        QTest::addColumn<uint>("subLocation");
        QTest::addColumn<QString>("location");
        QTest::newRow("sub-location") << 701u << "701";
        QTest::newRow("location") << 0u << "77";
    }

    void playlistRequestValues()
    {
        QFETCH(uint, subLocation);
        QFETCH(QString, location);
        platform->client->account().subLocationId = subLocation;
        platform->client->account().locationId = QStringLiteral("77");
        for (int round = 0; round < 2; ++round)
            QVERIFY(startWithPlaylist(playlist({})));
        const QList<OrvTestHttpServer::Request> requests = requestsTo(QStringLiteral("playlist"));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(queryValue(requests.first(), QStringLiteral("channel_id")), QStringLiteral("3"));
        QCOMPARE(queryValue(requests.first(), QStringLiteral("location")), location);
        QCOMPARE(queryValue(requests.first(), QStringLiteral("mcast")), QStringLiteral("http://cdn.example.net/live/3.m3u8"));
        QVERIFY(!requests.first().rawQuery.contains("s3cret"));
        QCOMPARE(requestsTo(QStringLiteral("client/device")).size(), 1);
    }

    void initialDelay_data()
    {
        QTest::addColumn<QString>("minDelay");
        QTest::addColumn<QString>("maxDelay");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("configured") << "2" << "4" << 2 << 4;
        QTest::newRow("fixed") << "9" << "9" << 9 << 9;
        QTest::newRow("inverted") << "40" << "20" << 15 << 35;
        QTest::newRow("negative min") << "-1" << "10" << 15 << 35;
        QTest::newRow("negative max") << "1" << "-10" << 15 << 35;
        QTest::newRow("not a number") << "soon" << "20" << 15 << 35;
        QTest::newRow("beyond int") << "0" << "99999999999" << 15 << 35;
    }

    void initialDelay()
    {
        QFETCH(QString, minDelay);
        QFETCH(QString, maxDelay);
        QFETCH(int, low);
        QFETCH(int, high);
        setServer("getShopTvMinDelay", minDelay);
        setServer("getShopTvMaxDelay", maxDelay);
        QSet<int> seen;
        for (int i = 0; i < 200; ++i) {
            const int delay = scheduler->initialGetShopPlaylistRequestDelay();
            QVERIFY2(delay >= low && delay <= high, qPrintable(QString::number(delay)));
            seen.insert(delay);
        }
        // Every value of a small range comes up.
        if (high - low < 5)
            QCOMPARE(seen.size(), high - low + 1);
    }

    // A playlist from the service, stepped through: past and unknown events
    // skipped, a banner loaded at its time, shown for its duration and
    // closed, its view pixel to the loopback never requested, then the
    // playlist update.
    void playlistToBannerOnScreen()
    {
        QVERIFY(startWithPlaylist(playlist({eventJson("old", "banner", t0 - 5), eventJson("odd", "poll", t0 + 50),
                                            eventJson("b1", "banner", t0 + 100), eventJson("p1", "playlist_update", t0 + 200)})));
        QCOMPARE(scheduler->currentEventId(), QStringLiteral("b1"));
        QCOMPARE(scheduler->playlist().size(), 1);
        const qint64 afterDelay = orv_currentSecsSinceEpoch();
        QCOMPARE(qint64(scheduler->timer(TvCommerceScheduler::BannerLoadTimer)->interval()), (t0 + 100 - afterDelay) * 1000);

        const QByteArray pixel = server.url(QStringLiteral("/pix/view")).toEncoded();
        server.setReply(Api + QStringLiteral("/banner"),
                        json(QStringLiteral(R"({"datetime":%1,"duration":15.9,"left":100,"top":520,"width":400,)"
                                            R"("height":100,"pixels":{"view":"%2","click":"%2"}})")
                                 .arg(t0 + 100)
                                 .arg(QString::fromLatin1(pixel))
                                 .toUtf8()));
        QVERIFY(fire(TvCommerceScheduler::BannerLoadTimer));
        // Due now: shown as soon as it is in.
        QTRY_COMPARE_WITH_TIMEOUT(host.shownEvents, QStringList{QStringLiteral("b1")}, 15000);
        QCOMPARE(host.state, 9);
        QVERIFY(scheduler->bannerQueue().empty());
        QCOMPARE(queryValue(requestsTo(QStringLiteral("banner")).first(), QStringLiteral("event_id")), QStringLiteral("b1"));
        QCOMPARE(scheduler->currentEventId(), QStringLiteral("p1"));
        QVERIFY(scheduler->timer(TvCommerceScheduler::NextPlaylistTimer)->isActive());
        QCOMPARE(scheduler->timer(TvCommerceScheduler::BannerCloseTimer)->interval(), 15900);
        QVERIFY(fire(TvCommerceScheduler::BannerCloseTimer));
        QCOMPARE(host.state, 0);
        QVERIFY(settle());
        QCOMPARE(posted(QStringLiteral("client/log")), (QStringList{"banner closed", "banner displayed"}));
        QCOMPARE(queryValue(requestsTo(QStringLiteral("client/log")).first(), QStringLiteral("event_id")), QStringLiteral("b1"));
        QVERIFY(!server.requestedPaths().contains(QStringLiteral("/pix/view")));

        server.setReply(Api + QStringLiteral("/playlist"), json(playlist({})));
        QVERIFY(fire(TvCommerceScheduler::NextPlaylistTimer));
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo(QStringLiteral("playlist")).size(), 2, 15000);
        QCOMPARE(queryValue(requestsTo(QStringLiteral("playlist")).last(), QStringLiteral("event_id")), QStringLiteral("p1"));
        QCOMPARE(requestsTo(QStringLiteral("client/device")).size(), 1);
    }

    // Times from the service in 64 bits: a wait beyond the timer's range is
    // skipped, not wrapped into one that fires at once.
    void eventTimes_data()
    {
        QTest::addColumn<qint64>("when");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("20 days ahead") << t0 + 20 * 86400 << qint64(20) * 86400 * 1000;
        QTest::newRow("30 days ahead") << t0 + 30 * 86400 << qint64(-1);
        QTest::newRow("largest time") << std::numeric_limits<qint64>::max() << qint64(-1);
        QTest::newRow("smallest time") << std::numeric_limits<qint64>::min() << qint64(-1);
        QTest::newRow("zero") << qint64(0) << qint64(-1);
        QTest::newRow("now") << t0 << qint64(-1);
    }

    void eventTimes()
    {
        QFETCH(qint64, when);
        QFETCH(qint64, interval);
        scheduler->onGetShopPlaylistLoaded({makeEvent(QStringLiteral("e"), gstv::Event::BannerEvent, when)});
        QTimer *load = scheduler->timer(TvCommerceScheduler::BannerLoadTimer);
        QCOMPARE(load->isActive(), interval >= 0);
        if (interval >= 0)
            QCOMPARE(qint64(load->interval()), interval);
        QVERIFY(scheduler->playlist().isEmpty());
    }

    // Latest first; equal times in the order loaded. Late banners dropped.
    void bannerQueueOrder()
    {
        const QList<QPair<QString, qint64>> loaded = {
            {"a", t0 + 10}, {"b", t0 + 20}, {"c", t0 + 10}, {"late", t0 - 2}, {"d", t0 - 1}};
        for (const auto &entry : loaded)
            queueBanner(entry.first, entry.second);
        QStringList queued;
        for (const gstv::Banner &banner : scheduler->bannerQueue())
            queued << banner.eventId;
        QCOMPARE(queued, (QStringList{"b", "a", "c", "d"}));
        while (!scheduler->bannerQueue().empty())
            scheduler->displayFirstBannerInQueue();
        QCOMPARE(host.shownEvents, (QStringList{"b", "a", "c", "d"}));
    }

    // The close timer of a banner: a duration that is no positive finite
    // number keeps it until closed, a long one is capped, and a banner that
    // replaces another never inherits its close timer.
    void bannerDuration_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("interval");
        QTest::newRow("seconds") << 2.5 << 2500;
        QTest::newRow("zero") << 0.0 << 0;
        QTest::newRow("tiny") << 1e-13 << 0;
        QTest::newRow("negative") << -5.0 << 0;
        QTest::newRow("nan") << std::nan("") << 0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0;
        QTest::newRow("huge") << 1e300 << std::numeric_limits<int>::max();
    }

    void bannerDuration()
    {
        QFETCH(double, duration);
        QFETCH(int, interval);
        showBanner(QStringLiteral("first"), 10);
        QCOMPARE(scheduler->timer(TvCommerceScheduler::BannerCloseTimer)->interval(), 10000);
        showBanner(QStringLiteral("second"), duration);
        QTimer *close = scheduler->timer(TvCommerceScheduler::BannerCloseTimer);
        QCOMPARE(close->isActive(), interval > 0);
        QCOMPARE(close->interval(), interval);
    }

    // A banner due while the microsite is open is dropped; the next one is
    // tried when its time comes.
    void bannerDroppedUnderAnotherOverlay()
    {
        queueBanner(QStringLiteral("x"), t0 + 5);
        queueBanner(QStringLiteral("y"), t0);
        host.state = 10;
        scheduler->displayFirstBannerInQueue();
        QCOMPARE(host.state, 10);
        QVERIFY(host.shownEvents.isEmpty());
        QTimer *display = scheduler->timer(TvCommerceScheduler::BannerDisplayTimer);
        QVERIFY(display->isActive());
        QCOMPARE(display->interval(), 0);
        host.state = 0;
        QVERIFY(fire(TvCommerceScheduler::BannerDisplayTimer));
        QCOMPARE(host.shownEvents, QStringList{QStringLiteral("y")});
    }

    // Ok on the banner, the client's saved phones and the microsite from
    // the service; closing it goes back to the banner or to TV.
    void micrositeFlow_data()
    {
        QTest::addColumn<QString>("closeType");
        QTest::addColumn<bool>("expired");
        QTest::addColumn<int>("stateAfter");
        QTest::newRow("banner still due") << "ad_end" << false << 9;
        QTest::newRow("banner's time over") << "ad_end" << true << 0;
        QTest::newRow("closes with the microsite") << "microsite_close" << false << 0;
    }

    void micrositeFlow()
    {
        QFETCH(QString, closeType);
        QFETCH(bool, expired);
        QFETCH(int, stateAfter);
        QFile file(QStringLiteral(ORV_TEST_FIXTURES "/tvcommerce/microsite.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray site = file.readAll().replace("@SERVER@", server.url(QStringLiteral("")).toEncoded());
        site.replace("\"layout\"", "\"banner_close_type\": \"" + closeType.toLatin1() + "\", \"layout\"");
        server.setReply(Api + QStringLiteral("/microsite"), json(site));
        OrvTestHttpServer::Reply picture;
        picture.body = png();
        picture.contentType = "image/png";
        server.setReply(QStringLiteral("/pix/info.png"), picture);
        server.setReply(Api + QStringLiteral("/client/info"),
                        json(R"({"phones":[{"id":"p1","phone":"7900***4567","verified":true},{"id":"p2","phone":"7911***0000"}]})"));

        showBanner(QStringLiteral("m1"), 30);
        scheduler->bannerActivated();
        host.state = 10;
        scheduler->micrositeEntered();
        QTRY_COMPARE_WITH_TIMEOUT(host.micrositeShows, 1, 15000);
        QCOMPARE(queryValue(requestsTo(QStringLiteral("client/info")).first(), QStringLiteral("event_id")), QStringLiteral("m1"));
        QCOMPARE(queryValue(requestsTo(QStringLiteral("microsite")).first(), QStringLiteral("event_id")), QStringLiteral("m1"));
        QCOMPARE(host.microsite->micrositeData().bannerCloseType,
                 closeType == QLatin1String("microsite_close") ? int(gstv::Microsite::CloseWithMicrosite)
                                                               : int(gstv::Microsite::CloseAtAdEnd));
        if (expired)
            QVERIFY(fire(TvCommerceScheduler::BannerCloseTimer));
        QCOMPARE(host.state, 10);

        Q_EMIT host.microsite->closeRequested();
        QCOMPARE(host.state, stateAfter);
        QVERIFY(settle());
        const QStringList logged = posted(QStringLiteral("client/log"));
        for (const char *message : {"banner displayed", "banner activated", "microsite closed"})
            QVERIFY2(logged.contains(QLatin1String(message)), message);
        QVERIFY(posted(QStringLiteral("client/error")).isEmpty());
        host.microsite->clear();
        host.microsite->autoCloseTimer()->stop();
    }

    // Every failure returns to full-screen TV, is reported to the service
    // and goes on with the next event; some show the notice, once at a time.
    void failures_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("notice");
        QTest::newRow("banner") << "banner" << "banner loading failed" << false;
        QTest::newRow("client info") << "client/info" << "client info loading failed" << true;
        QTest::newRow("microsite") << "microsite" << "microsite loading failed" << true;
        QTest::newRow("microsite invalid") << "microsite {}" << "invalid microsite layout type" << true;
        QTest::newRow("microsite widget") << "widget" << "screen missing" << true;
        QTest::newRow("banner widget") << "banner widget" << "image failed" << false;
    }

    void failures()
    {
        QFETCH(QString, cause);
        QFETCH(QString, error);
        QFETCH(bool, notice);
        server.setReply(Api + QStringLiteral("/banner"), json("oops", 500));
        server.setReply(Api + QStringLiteral("/client/info"),
                        cause == QLatin1String("client/info") ? json("oops", 500) : json(R"({"phones":[]})"));
        server.setReply(Api + QStringLiteral("/microsite"), cause == QLatin1String("microsite {}") ? json("{}") : json("", 404));

        showBanner(QStringLiteral("f1"), 0);
        // The next banner waits for its time and keeps its place.
        scheduler->onGetShopPlaylistLoaded({makeEvent("n1", gstv::Event::BannerEvent, t0 + 300),
                                            makeEvent("n2", gstv::Event::BannerEvent, t0 + 400)});
        if (cause == QLatin1String("banner")) {
            QVERIFY(fire(TvCommerceScheduler::BannerLoadTimer));
        } else if (cause == QLatin1String("widget")) {
            host.state = 10;
            Q_EMIT host.microsite->criticalErrorOccured(error);
        } else if (cause == QLatin1String("banner widget")) {
            Q_EMIT host.bannerWidget->criticalErrorOccured(error);
        } else {
            host.state = 10;
            scheduler->micrositeEntered();
        }
        QTRY_COMPARE_WITH_TIMEOUT(posted(QStringLiteral("client/error")), QStringList{error}, 15000);
        QCOMPARE(host.state, 0);
        QCOMPARE(host.micrositeShows, 0);
        QCOMPARE(platform->queue.find(QStringLiteral("GetShopNotification")) != nullptr, notice);
        QCOMPARE(scheduler->currentEventId(), cause == QLatin1String("banner") ? QStringLiteral("n2") : QStringLiteral("n1"));

        // Shown already: not queued again.
        qDeleteAll(platform->queue.queue);
        platform->queue.queue.clear();
        shownNotification->shown = QStringLiteral("GetShopNotification");
        scheduler->showGetShopErrorMessage();
        QVERIFY(platform->queue.queue.isEmpty());
        shownNotification->shown.clear();
        scheduler->showGetShopErrorMessage();
        const OrvNotification *queued = platform->queue.find(QStringLiteral("GetShopNotification"));
        QVERIFY(queued);
        QCOMPARE(queued->priority(), OrvNotification::Highest);
    }

    // A failed or unsorted playlist is asked for again after the restart
    // interval; one that is no number of seconds keeps an hour.
    void playlistRetry_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("restart");
        QTest::addColumn<int>("interval");
        const QByteArray unsorted = playlist({eventJson("a", "banner", t0 + 100), eventJson("b", "banner", t0 + 50)});
        QTest::newRow("failed") << QByteArray("not json") << "60" << 60000;
        QTest::newRow("unsorted") << unsorted << "60" << 60000;
        QTest::newRow("negative interval") << unsorted << "-5" << 3600000;
        QTest::newRow("interval not a number") << unsorted << "often" << 3600000;
    }

    void playlistRetry()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, restart);
        QFETCH(int, interval);
        setServer("getShopTvPlaylistRestartInterval", restart);
        QVERIFY(startWithPlaylist(answer));
        QTimer *initial = scheduler->timer(TvCommerceScheduler::InitialPlaylistTimer);
        QTRY_VERIFY_WITH_TIMEOUT(initial->isActive(), 15000);
        QCOMPARE(initial->interval(), interval);
        QVERIFY(!scheduler->timer(TvCommerceScheduler::BannerLoadTimer)->isActive());
        if (answer.startsWith('{')) {
            QVERIFY(settle());
            QCOMPARE(posted(QStringLiteral("client/error")),
                     QStringList{QStringLiteral("playlist is not sorted by time! It will not be processed")});
        }
    }

    // Pausing live TV ends the schedule; live playback asks again at once.
    void pauseAndResume()
    {
        scheduler->onGetShopPlaylistLoaded({makeEvent("a", gstv::Event::BannerEvent, t0 + 100),
                                            makeEvent("b", gstv::Event::BannerEvent, t0 + 200)});
        scheduler->onBannerLoaded(makeBanner(t0 + 50));
        QVERIFY(!scheduler->bannerQueue().empty());
        scheduler->onPlayerStateChanged(3, true);
        QVERIFY(scheduler->restartPending());
        QVERIFY(scheduler->playlist().isEmpty());
        QVERIFY(scheduler->bannerQueue().empty());
        for (int which = 0; which <= TvCommerceScheduler::BannerCloseTimer; ++which)
            QVERIFY(!scheduler->timer(TvCommerceScheduler::Timer(which))->isActive());
        scheduler->onPlayerStateChanged(2, false);
        QVERIFY(!scheduler->timer(TvCommerceScheduler::InitialPlaylistTimer)->isActive());
        scheduler->onPlayerStateChanged(2, true);
        QVERIFY(!scheduler->restartPending());
        QTimer *initial = scheduler->timer(TvCommerceScheduler::InitialPlaylistTimer);
        QVERIFY(initial->isActive());
        QCOMPARE(initial->interval(), 0);
    }

    void standbyEndsBannerAndMicrosite_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("after");
        QTest::newRow("banner") << 9 << 0;
        QTest::newRow("microsite") << 10 << 0;
        QTest::newRow("tv") << 0 << 0;
        QTest::newRow("other overlay") << 4 << 4;
    }

    void standbyEndsBannerAndMicrosite()
    {
        QFETCH(int, state);
        QFETCH(int, after);
        host.state = state;
        Q_EMIT platform->stb.standByDone();
        QCOMPARE(host.state, after);
    }

    // The phone goes to the service but only its last two digits to the log.
    void phoneMaskedInLog()
    {
        OrvLogCapture log;
        showBanner(QStringLiteral("c1"), 0);
        Q_EMIT host.microsite->newCodeRequested(QStringLiteral("+7 (900) 123-45-67"));
        QVERIFY(settle());
        QCOMPARE(queryValue(requestsTo(QStringLiteral("client/code")).first(), QStringLiteral("phone")),
                 QStringLiteral("+7 (900) 123-45-67"));
        const QString logged = log.lines().filter(QStringLiteral("requested new code by phone")).join(QLatin1Char('\n'));
        QVERIFY2(logged.contains(QStringLiteral("+* (***) ***-**-67")), qPrintable(logged));
        QVERIFY(!log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("123-45")));
    }

    // Activating twice answers once; deactivated, answers are ignored.
    void connectionsFollowActivation()
    {
        scheduler->activate();
        scheduler->onGetShopPlaylistLoaded({makeEvent("a", gstv::Event::BannerEvent, t0 + 100)});
        scheduler->timer(TvCommerceScheduler::BannerLoadTimer)->stop();
        Q_EMIT scheduler->client()->bannerLoaded(makeBanner(t0 + 50));
        QCOMPARE(int(scheduler->bannerQueue().size()), 1);
        scheduler->deactivate();
        QVERIFY(scheduler->bannerQueue().empty());
        Q_EMIT scheduler->client()->bannerLoaded(makeBanner(t0 + 50));
        QVERIFY(scheduler->bannerQueue().empty());
    }
};

QTEST_MAIN(tst_TvCommerceScheduler)

#include "tst_tvcommercescheduler.moc"
