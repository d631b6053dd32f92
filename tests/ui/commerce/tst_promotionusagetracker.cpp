#include "commerce/eventchaintrackerfsm.h"
#include "commerce/promotionusagetracker.h"

#include <QtTest/QSignalSpy>
#include <QTest>

#include <functional>

using Sdp::Analytics::PromotionLink;
using Zu::Analytics::EventChainTrackerFsm;
using Zu::Analytics::PromotionUsageTracker;

namespace {

PromotionLink movieLink(int movieId)
{
    return PromotionLink(PromotionLink::BannerSource, 17, Sdp::LinkedMovie, movieId);
}

PromotionLink serviceLink(int serviceId)
{
    return PromotionLink(PromotionLink::MessageSource, 12, Sdp::LinkedService, serviceId);
}

using TrackerStep = std::function<void(PromotionUsageTracker &)>;

} // namespace

Q_DECLARE_METATYPE(TrackerStep)

class tst_PromotionUsageTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialState()
    {
        EventChainTrackerFsm fsm;
        QCOMPARE(fsm.currentState(), 0);
        QVERIFY(!fsm.clickedLink().isValid());
        QCOMPARE(EventChainTrackerFsm::stateToString(0), QStringLiteral("InitialState"));
        QCOMPARE(EventChainTrackerFsm::stateToString(1), QStringLiteral("MovieOpenedFromPromotion"));
        QCOMPARE(EventChainTrackerFsm::stateToString(2), QStringLiteral("ServiceOpenedFromPromotion"));
        QCOMPARE(EventChainTrackerFsm::stateToString(3), QString());
    }

    void chains_data()
    {
        QTest::addColumn<QList<TrackerStep>>("steps");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("objectKept");
        QTest::addColumn<QList<PromotionLink>>("reported");

        const auto link = [](const PromotionLink &value) {
            return TrackerStep([value](PromotionUsageTracker &t) { t.onPromotionLinkOpened(value); });
        };
        const auto movieCard = [](int id) { return TrackerStep([id](PromotionUsageTracker &t) { t.onMovieCardOpened(id); }); };
        const auto bought = [](int id) { return TrackerStep([id](PromotionUsageTracker &t) { t.onVodPurchased(id); }); };
        const auto serviceCard = [](int id) {
            return TrackerStep([id](PromotionUsageTracker &t) { t.onServiceCardOpened(id); });
        };
        const auto subscribed = [](int id) {
            return TrackerStep([id](PromotionUsageTracker &t) { t.onServiceSubscribed(id); });
        };
        const TrackerStep movieClosed([](PromotionUsageTracker &t) { t.onMovieCardCanceled(); });
        const TrackerStep serviceClosed([](PromotionUsageTracker &t) { t.onServiceCardCanceled(); });
        using Links = QList<PromotionLink>;

        QTest::newRow("movie link") << QList<TrackerStep>{link(movieLink(930))} << 1 << 930 << Links();
        QTest::newRow("linked movie bought") << QList<TrackerStep>{link(movieLink(930)), movieCard(930), bought(930)} << 0
                                             << -1 << Links{movieLink(930)};
        QTest::newRow("other movie bought") << QList<TrackerStep>{link(movieLink(930)), bought(12)} << 0 << -1 << Links();
        QTest::newRow("other card, then bought")
            << QList<TrackerStep>{link(movieLink(930)), movieCard(12), bought(930)} << 0 << -1 << Links();
        QTest::newRow("movie card closed") << QList<TrackerStep>{link(movieLink(930)), movieClosed} << 0 << -1 << Links();
        QTest::newRow("service card closed in movie chain")
            << QList<TrackerStep>{link(movieLink(930)), serviceClosed} << 1 << 930 << Links();
        QTest::newRow("service link") << QList<TrackerStep>{link(serviceLink(40))} << 2 << 40 << Links();
        QTest::newRow("linked service subscribed")
            << QList<TrackerStep>{link(serviceLink(40)), serviceCard(40), subscribed(40)} << 0 << -1 << Links{serviceLink(40)};
        QTest::newRow("other service subscribed") << QList<TrackerStep>{link(serviceLink(40)), subscribed(41)} << 0 << -1
                                                  << Links();
        QTest::newRow("other service card") << QList<TrackerStep>{link(serviceLink(40)), serviceCard(41)} << 0 << -1 << Links();
        QTest::newRow("service card closed") << QList<TrackerStep>{link(serviceLink(40)), serviceClosed} << 0 << -1 << Links();
        QTest::newRow("movie bought in service chain")
            << QList<TrackerStep>{link(serviceLink(40)), bought(40)} << 2 << 40 << Links();
        const PromotionLink channel(PromotionLink::BannerSource, 3, Sdp::LinkedChannel, 5);
        QTest::newRow("channel link kept in state 0")
            << QList<TrackerStep>{link(channel), bought(5), subscribed(5)} << 0 << 5 << Links();
        QTest::newRow("no chain") << QList<TrackerStep>{bought(930), subscribed(40), movieCard(1), serviceCard(2)} << 0 << -1
                                  << Links();
        QTest::newRow("second link restarts")
            << QList<TrackerStep>{link(movieLink(930)), link(movieLink(931)), bought(930)} << 0 << -1 << Links();
        QTest::newRow("second link bought")
            << QList<TrackerStep>{link(movieLink(930)), link(serviceLink(40)), subscribed(40)} << 0 << -1
            << Links{serviceLink(40)};
    }

    void chains()
    {
        QFETCH(QList<TrackerStep>, steps);
        QFETCH(int, state);
        QFETCH(int, objectKept);
        QFETCH(QList<PromotionLink>, reported);
        PromotionUsageTracker tracker;
        QSignalSpy purchases(tracker.stateMachine(), &EventChainTrackerFsm::objectOpenedByLinkPurchased);
        for (const TrackerStep &step : steps)
            step(tracker);
        QCOMPARE(tracker.stateMachine()->currentState(), state);
        QCOMPARE(tracker.stateMachine()->clickedLink().objectId(), objectKept);
        QList<PromotionLink> got;
        for (const QList<QVariant> &args : purchases)
            got << args.first().value<PromotionLink>();
        QCOMPARE(got, reported);
    }
};

QTEST_GUILESS_MAIN(tst_PromotionUsageTracker)
#include "tst_promotionusagetracker.moc"
