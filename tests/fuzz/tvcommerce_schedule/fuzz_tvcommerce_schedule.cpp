// Fuzz target for the TV-commerce schedule. The first four bytes seed the
// random source; then each step takes an operation byte and its arguments:
// a playlist of events (types, times from far past to far future), a
// banner (time, duration from NaN to huge, rectangle, pixel addresses that
// must never be fetched), a step of the frozen clock, one of the five
// timers coming due, the TV window's state, a channel switch, a player
// state, keys on the banner and microsite, failures and microsite answers,
// and odd delay settings. After every step the banner queue must stay
// latest first and every running timer within its range. Requests go to an
// address no network handles.
#include "tvscreens/tvcommercescheduler.h"

#include "app/core/applicationcontext.h"
#include "core/orvconfig.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "network/orvnetworkaccessmanager.h"
#include "platform/client/orvsdp.h"
#include "services/tvcommerce/getshoptvmanager.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

struct ScheduleInput
{
    const uint8_t *data;
    size_t size;
    size_t offset = 0;

    bool atEnd() const { return offset >= size; }
    uint8_t byte() { return offset < size ? data[offset++] : 0; }
    template<typename T, size_t N> const T &pick(const T (&values)[N]) { return values[byte() % N]; }
};

class ScheduleHost : public Zu::TvCommerceHost
{
public:
    int state = 0;
    gstv::Banner banner;

    int tvCommerceState() const override { return state; }
    void setTvCommerceState(int next) override { state = next; }
    void setMicrositeBanner(const gstv::Banner &shown) override { banner = shown; }
    gstv::Banner micrositeBanner() const override { return banner; }
    void showMicrosite() override { }
    MicrositeWidget *micrositeWidget() const override { return nullptr; }
    MicrositeBannerWidget *micrositeBannerWidget() const override { return nullptr; }
    QString lastPlayedChannelId() const override { return QStringLiteral("1"); }
    qint64 currentBcid() const override { return 1; }
};

// Notices are dropped as they come.
class DroppingNotices : public OrvNotificationEngine
{
public:
    bool addNotification(OrvNotification *notification) override
    {
        delete notification;
        return true;
    }
};

Zu::ApplicationContext *scheduleContext()
{
    static int argc = 1;
    static char name[] = "fuzz_tvcommerce_schedule";
    static char *argv[] = {name, nullptr};
    static Zu::ApplicationContext *context = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
        OrvNotificationEngine::setInstance(new DroppingNotices);
        OrvConfig *config = OrvConfig::instance();
        const QString server = QStringLiteral("Server");
        config->insert(server, QStringLiteral("getShopTvEnabled"), QStringLiteral("true"));
        config->insert(server, QStringLiteral("getShopTvChannels"), QStringLiteral("1;2"));
        // No network handles this scheme: every request fails at once.
        config->insert(server, QStringLiteral("getShopTvApiUrl"), QStringLiteral("nowhere://service/api"));
        return new Zu::ApplicationContext;
    }();
    return context;
}

const qint64 s_times[] = {0,
                          -1,
                          -5,
                          1,
                          2,
                          30,
                          600,
                          86400 * 20,
                          86400 * 30,
                          std::numeric_limits<qint64>::max(),
                          std::numeric_limits<qint64>::min(),
                          -1700000000};
const double s_durations[] = {0,    -1, 1e-13, 0.5, 15, 3600, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
const char *const s_pixels[] = {"",
                                "http://127.0.0.1:9/p",
                                "http://localhost/p",
                                "http://10.0.0.1/p",
                                "http://[::1]/p",
                                "http://169.254.1.1/p",
                                "file:///etc/passwd",
                                "javascript:alert(1)",
                                "qrc:/p",
                                "http://192.168.0.1/p"};
const int s_coordinates[] = {0, -1, 1, 100, 1280, -100000, 1 << 30, std::numeric_limits<int>::max()};
const qint64 s_steps[] = {0, 1, 500, 1000, 2000, 15000, 60000, 3600000, qint64(40) * 86400 * 1000};
const char *const s_delays[] = {"15", "35", "0", "-1", "abc", "99999999999", "2147483647", " 7 ", ""};

void checkQueue(const Zu::TvCommerceScheduler &scheduler)
{
    qint64 previous = std::numeric_limits<qint64>::max();
    for (const gstv::Banner &banner : scheduler.bannerQueue()) {
        if (banner.datetime > previous)
            std::abort();
        previous = banner.datetime;
    }
    for (int which = 0; which <= Zu::TvCommerceScheduler::BannerCloseTimer; ++which) {
        const QTimer *timer = scheduler.timer(Zu::TvCommerceScheduler::Timer(which));
        if (timer->isActive() && timer->interval() < 0)
            std::abort();
    }
}

void step(ScheduleInput &in, Zu::TvCommerceScheduler &scheduler, ScheduleHost &host)
{
    using S = Zu::TvCommerceScheduler;
    const qint64 now = orv_currentSecsSinceEpoch();
    auto when = [&] {
        const qint64 offset = in.pick(s_times);
        return offset == std::numeric_limits<qint64>::max() || offset == std::numeric_limits<qint64>::min() ? offset
                                                                                                             : now + offset;
    };
    switch (in.byte() % 12) {
    case 0: {
        QVector<gstv::Event> events;
        const int count = in.byte() % 6;
        for (int i = 0; i < count; ++i) {
            gstv::Event event;
            event.id = QStringLiteral("e%1").arg(i);
            event.type = in.byte() % 4;
            event.datetime = when();
            events << event;
        }
        scheduler.onGetShopPlaylistLoaded(events);
        break;
    }
    case 1: {
        gstv::Banner banner;
        banner.datetime = when();
        banner.duration = in.pick(s_durations);
        // Corners, as the records build them: a size would overflow at the extremes.
        const QPoint topLeft(in.pick(s_coordinates), in.pick(s_coordinates));
        banner.geometry = QRect(topLeft, QPoint(in.pick(s_coordinates), in.pick(s_coordinates)));
        banner.viewPixel = QString::fromLatin1(in.pick(s_pixels));
        banner.clickPixel = QString::fromLatin1(in.pick(s_pixels));
        scheduler.onBannerLoaded(banner);
        break;
    }
    case 2:
        orv_stepFrozenTime(in.pick(s_steps));
        break;
    case 3: {
        // A timer comes due: its wait passes on the clock and its slot runs.
        static void (S::*const dueSlots[])() = {&S::loadInitialGetShopPlaylist, &S::loadBanner, &S::loadNextGetShopPlaylist,
                                             &S::displayFirstBannerInQueue, &S::closeBanner};
        const int which = in.byte() % 5;
        QTimer *timer = scheduler.timer(S::Timer(which));
        if (timer->isActive()) {
            orv_stepFrozenTime(timer->interval());
            timer->stop();
            (scheduler.*dueSlots[which])();
        }
        break;
    }
    case 4: {
        static const int states[] = {0, 9, 10, 4};
        host.state = in.pick(states);
        break;
    }
    case 5:
        scheduler.processChannelSwitch();
        break;
    case 6: {
        static const int states[] = {1, 2, 3, 4, 5, 0};
        const int state = in.pick(states);
        scheduler.onPlayerStateChanged(state, in.byte() & 1);
        break;
    }
    case 7:
        switch (in.byte() % 6) {
        case 0: scheduler.closeBanner(); break;
        case 1: scheduler.leaveGetShopTv(); break;
        case 2: scheduler.bannerActivated(); break;
        case 3: scheduler.bannerDismissed(); break;
        case 4: scheduler.micrositeEntered(); break;
        default: scheduler.closeMicrosite(); break;
        }
        break;
    case 8:
        switch (in.byte() % 5) {
        case 0: scheduler.processGetShopTvFailure(QStringLiteral("failure")); break;
        case 1: scheduler.onBannerLoadingFailed(); break;
        case 2: scheduler.onClientInfoLoadingFailed(); break;
        case 3: scheduler.onMicrositeLoadingFailed(); break;
        default: scheduler.onTermsLoadingFailed(); break;
        }
        break;
    case 9: {
        gstv::Microsite microsite;
        microsite.layoutType = in.byte() % 3;
        microsite.bannerCloseType = in.byte() % 2;
        scheduler.onMicrositeLoaded(microsite);
        break;
    }
    case 10: {
        OrvConfig *config = OrvConfig::instance();
        const QString server = QStringLiteral("Server");
        config->insert(server, QStringLiteral("getShopTvMinDelay"), QString::fromLatin1(in.pick(s_delays)));
        config->insert(server, QStringLiteral("getShopTvMaxDelay"), QString::fromLatin1(in.pick(s_delays)));
        config->insert(server, QStringLiteral("getShopTvPlaylistRestartInterval"), QString::fromLatin1(in.pick(s_delays)));
        break;
    }
    default:
        scheduler.restartGetShopPlaylistLoadingTimer();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    Zu::ApplicationContext *context = scheduleContext();
    ScheduleInput in{data, size};
    quint32 seed = 0;
    for (int i = 0; i < 4; ++i)
        seed = (seed << 8) | in.byte();
    QRandomGenerator random(seed);
    orv_freezeTime(QDateTime(QDate(2030, 1, 1), QTime(12, 0), Qt::UTC));

    ScheduleHost host;
    {
        Zu::TvCommerceScheduler scheduler(&host, context, nullptr);
        scheduler.setRandomGenerator(&random);
        scheduler.activate();
        for (int steps = 0; !in.atEnd() && steps < 300; ++steps) {
            step(in, scheduler, host);
            checkQueue(scheduler);
        }
        scheduler.deactivate();
    }
    // Let the failed requests finish so nothing piles up between inputs.
    QNetworkAccessManager *network = context->sdp()->internetManager();
    for (int round = 0; round < 1000 && !network->findChildren<QNetworkReply *>().isEmpty(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
