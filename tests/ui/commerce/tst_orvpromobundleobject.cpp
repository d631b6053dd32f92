#include "commerce/orvpromobundleobject.h"
#include "commerce/orvsdppromomodule.h"
#include "commerce/sdppromobannerfilter.h"
#include "core/orvtime.h"
#include "platform/typed/sdpservice.h"
#include "promoplatform.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QTest>

#include <algorithm>
#include <limits>

namespace {

QDateTime promoClock(int day, const QTime &time)
{
    return QDateTime(QDate(2026, 3, day), time);
}

// Refuses the channel banners of the channels it names.
class ChannelPromoFilter : public Sdp::Promo::IBannerFilter
{
public:
    explicit ChannelPromoFilter(QSet<int> refused) : m_refused(std::move(refused)) { }
    bool accepts(const OrvDataStorageItem &banner) const override { return !m_refused.contains(banner.valueAsInt("c_id")); }

private:
    QSet<int> m_refused;
};

QList<int> sortedPromoList(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

class tst_OrvPromoBundleObject : public QObject
{
    Q_OBJECT

    std::unique_ptr<PromoPlatform> p;

    std::unique_ptr<OrvPromoBundleObject> bundle(const QString &interfaceId, bool start)
    {
        auto made = std::make_unique<OrvPromoBundleObject>(p->module.get(), nullptr);
        made->setInterfaceId(interfaceId);
        if (start)
            made->start();
        return made;
    }

    QTimer *timer(OrvPromoBundleObject *object, const char *name) const
    {
        return object->findChild<QTimer *>(QLatin1String(name));
    }

    // A service of the generated matrix that the account could take now.
    int availableService() const
    {
        for (const OrvDataStorageItem &record : p->services()->services(QString())) {
            const Orv::SdpService service(record);
            if (!p->services()->isActive(record) && service.isAvailForSubscription())
                return service.id();
        }
        return -1;
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<PromoPlatform>();
        QVERIFY(p->start());
        orv_freezeTime(promoClock(2, QTime(12, 0)));
    }

    void cleanup()
    {
        orv_setFastTimeMultiplyer(0);
        p.reset();
    }

    void windows_data()
    {
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("runs");
        QTest::newRow("01:00-midnight, noon") << qint64(3600) << qint64(0) << promoClock(2, QTime(12, 0)) << true;
        QTest::newRow("01:00-midnight, 00:30") << qint64(3600) << qint64(0) << promoClock(2, QTime(0, 30)) << false;
        QTest::newRow("01:00-midnight, at start") << qint64(3600) << qint64(0) << promoClock(2, QTime(1, 0)) << false;
        QTest::newRow("01:00-midnight, after start") << qint64(3600) << qint64(0) << promoClock(2, QTime(1, 0, 1)) << true;
        QTest::newRow("01:00-midnight, last second") << qint64(3600) << qint64(0) << promoClock(2, QTime(23, 59, 59)) << true;
        QTest::newRow("01:00-midnight, at midnight") << qint64(3600) << qint64(0) << promoClock(3, QTime(0, 0)) << false;
        QTest::newRow("22:00-02:00, 23:00") << qint64(79200) << qint64(7200) << promoClock(2, QTime(23, 0)) << false;
        QTest::newRow("22:00-02:00, 01:00") << qint64(79200) << qint64(7200) << promoClock(2, QTime(1, 0)) << false;
        QTest::newRow("10:00-14:00, at end") << qint64(36000) << qint64(50400) << promoClock(2, QTime(14, 0)) << false;
        QTest::newRow("wrapping 25:00-14:00") << qint64(90000) << qint64(50400) << promoClock(2, QTime(12, 0)) << true;
        QTest::newRow("whole range") << qint64(0) << qint64(0) << promoClock(2, QTime(12, 0)) << true;
    }

    void windows()
    {
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QDateTime, now);
        QFETCH(bool, runs);
        p->schedules = {{1, "main", from, to, 1700000000, 1900000000, "30", {5}}};
        p->banners = {{5, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
        orv_freezeTime(now);
        const auto object = bundle(QStringLiteral("main"), true);
        QCOMPARE(object->currentPromoIndex(), runs ? 0 : -1);
        QCOMPARE(object->currentBanner().id(), runs ? 5 : -1);
    }

    void dateRange()
    {
        const qint64 today = promoClock(2, QTime(0, 0)).toSecsSinceEpoch();
        // Ended yesterday; starts tomorrow; today only (both ends count);
        // a whole-range window ending at this very second.
        p->schedules = {{1, "past", 3600, 0, today - 86400 * 3, today - 1, "30", {5}},
                        {2, "future", 3600, 0, today + 86400, today + 86400 * 3, "30", {5}},
                        {3, "today", 3600, 0, today + 7200, today + 7200, "30", {5}},
                        {4, "ends now", 0, 0, today, promoClock(2, QTime(12, 0)).toSecsSinceEpoch(), "30", {5}}};
        p->banners = {{5, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
        QVERIFY(!bundle(QStringLiteral("past"), true)->containsPromos());
        QVERIFY(!bundle(QStringLiteral("future"), true)->containsPromos());
        QVERIFY(bundle(QStringLiteral("today"), true)->containsPromos());
        QVERIFY(!bundle(QStringLiteral("ends now"), true)->containsPromos());
    }

    void weightsAsMultiset()
    {
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {1, 2, 3, 4, 5}}};
        p->banners = {{1, "", "", "3", ""}, {2, "", "", "0", ""}, {3, "", "", "-1", ""}, {4, "", "", "", ""},
                      {5, "", "", "2147483647", ""}};
        QVERIFY(p->loadPromotions());
        const auto object = bundle(QStringLiteral("main"), false);
        const QList<int> expected = QList<int>{1, 1, 1, 2, 4} + QList<int>(OrvPromoBundleObject::MaxBannerWeight, 5);
        QCOMPARE(sortedPromoList(object->rotationList()), expected);
        // The same clock gives the same order; the order is shuffled.
        QCOMPARE(bundle(QStringLiteral("main"), false)->rotationList(), object->rotationList());
        QVERIFY(object->rotationList() != expected);
    }

    void hideRules_data()
    {
        QTest::addColumn<QString>("discr");
        QTest::addColumn<QString>("objectId");
        QTest::addColumn<bool>("shown");
        QTest::newRow("active service") << "ChannelPackage" << "1" << false;
        QTest::newRow("unknown service") << "ChannelPackage" << "999" << false;
        QTest::newRow("available service") << "ChannelPackage" << "available" << true;
        QTest::newRow("known channel") << "BroadcastChannel" << "5" << true;
        QTest::newRow("unknown channel") << "BroadcastChannel" << "6" << false;
        QTest::newRow("channel refused by filter") << "BroadcastChannel" << "7" << false;
        QTest::newRow("known form") << "Form" << "8" << true;
        QTest::newRow("unknown form") << "Form" << "9" << false;
        QTest::newRow("known movie") << "VideoMovie" << "930" << true;
        QTest::newRow("unknown movie") << "VideoMovie" << "931" << false;
        QTest::newRow("no c_id, never filtered") << "BroadcastChannel" << "" << true;
        QTest::newRow("no discriminator") << "" << "7" << true;
        QTest::newRow("genre") << "GenreDictionary" << "7" << false;
    }

    void hideRules()
    {
        QFETCH(QString, discr);
        QFETCH(QString, objectId);
        QFETCH(bool, shown);
        if (objectId == QLatin1String("available")) {
            const int id = availableService();
            QVERIFY(id != -1);
            objectId = QString::number(id);
        }
        p->content.channels = {5, 7};
        p->content.forms = {8};
        p->content.movies = {930};
        // Refuses channel 7 and, for the genre row, everything it is asked.
        p->module->setPromoFilter(new ChannelPromoFilter({7}));
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {11}}};
        p->banners = {{11, discr, objectId, "", ""}};
        QVERIFY(p->loadPromotions());
        const auto object = bundle(QStringLiteral("main"), true);
        QCOMPARE(object->containsPromos(), shown);
        QCOMPARE(object->currentBanner().isValid(), shown);
    }

    void everythingHidden()
    {
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {1, 2, 3}}};
        p->banners = {{1, "ChannelPackage", "1", "", ""}, {2, "VideoMovie", "931", "", ""}};
        QVERIFY(p->loadPromotions());
        auto object = std::make_unique<OrvPromoBundleObject>(p->module.get(), nullptr);
        QSignalSpy changed(object.get(), &OrvPromoBundleObject::currentPromoChanged);
        object->setInterfaceId(QStringLiteral("main"));
        object->start();
        QVERIFY(!object->containsPromos());
        QVERIFY(object->currentBanner().isEmpty());
        QVERIFY(!timer(object.get(), "rotationTimer")->isActive());
        QVERIFY(!timer(object.get(), "updateTimer")->isActive());
        QCOMPARE(changed.count(), 0);
    }

    void durationRepair_data()
    {
        QTest::addColumn<QString>("interfaceId");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("used");
        QTest::newRow("zero") << "main" << "0" << 60;
        QTest::newRow("negative") << "main" << "-5" << 60;
        QTest::newRow("missing") << "main" << "" << 60;
        QTest::newRow("kept") << "main" << "45" << 45;
        QTest::newRow("popup keeps zero") << "VodStart" << "0" << 0;
        QTest::newRow("tutorial keeps zero") << "startTutorial" << "0" << 0;
    }

    void durationRepair()
    {
        QFETCH(QString, interfaceId);
        QFETCH(QString, duration);
        QFETCH(int, used);
        p->schedules = {{1, interfaceId, 0, 0, 1700000000, 1900000000, duration, {1, 2}}};
        p->banners = {{1, "", "", "", ""}, {2, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
        const auto object = bundle(interfaceId, true);
        QCOMPARE(object->currentSchedule().valueAsInt("duration"), used);
        QTimer *rotation = timer(object.get(), "rotationTimer");
        QCOMPARE(rotation->isActive(), true);
        QCOMPARE(rotation->interval(), used * 1000);
    }

    void singleBannerWaitsForWindowEnd()
    {
        p->schedules = {{1, "main", 3600, 0, 1700000000, 1900000000, "30", {5}},
                        {2, "main", 0, 0, 1700000000, 1900000000, "30", {6}}};
        p->banners = {{5, "", "", "", ""}, {6, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
        orv_freezeTime(promoClock(2, QTime(23, 0)));
        const auto stopped = bundle(QStringLiteral("main"), false);
        QCOMPARE(stopped->currentBanner().id(), 5);
        QVERIFY(!timer(stopped.get(), "updateTimer")->isActive());

        const auto object = bundle(QStringLiteral("main"), true);
        QTimer *update = timer(object.get(), "updateTimer");
        QVERIFY(update->isActive());
        QCOMPARE(update->interval(), 3600 * 1000);
        QVERIFY(!timer(object.get(), "rotationTimer")->isActive());
        // At the window's end the schedule is chosen again.
        QSignalSpy changed(object.get(), &OrvPromoBundleObject::currentPromoChanged);
        orv_freezeTime(promoClock(3, QTime(0, 0)));
        object->updateCurrentSchedule();
        QCOMPARE(object->currentBanner().id(), 6);
        QCOMPARE(changed.count(), 1);
    }

    void waitsBeyondTimerRange()
    {
        const qint64 now = promoClock(2, QTime(12, 0)).toSecsSinceEpoch();
        const qint64 longest = std::numeric_limits<int>::max();
        // One banner for 40 days; two banners of 3000000 seconds each.
        p->schedules = {{1, "single", 0, 0, now - 10, now + 40 * 86400, "30", {5}},
                        {2, "slow", 0, 0, 1700000000, 1900000000, "3000000", {5, 6}}};
        p->banners = {{5, "", "", "", ""}, {6, "", "", "", ""}};
        QVERIFY(p->loadPromotions());

        const auto single = bundle(QStringLiteral("single"), true);
        QTimer *update = timer(single.get(), "updateTimer");
        QCOMPARE(qint64(update->interval()), longest);
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(now + longest / 1000 + 1));
        single->updateCurrentSchedule();
        QCOMPARE(single->currentBanner().id(), 5);
        QCOMPARE(qint64(update->interval()), (40 * 86400 - longest / 1000 - 1) * 1000);

        orv_freezeTime(QDateTime::fromSecsSinceEpoch(now));
        const auto slow = bundle(QStringLiteral("slow"), true);
        QTimer *rotation = timer(slow.get(), "rotationTimer");
        QCOMPARE(qint64(rotation->interval()), longest);
        const int first = slow->currentPromoIndex();
        // Woken early: the same banner, and a wait for the rest.
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(now + longest / 1000));
        slow->invalidateCurrentItem();
        QCOMPARE(slow->currentPromoIndex(), first);
        QVERIFY(rotation->isActive());
        QCOMPARE(qint64(rotation->interval()), (3000000 - longest / 1000) * 1000);
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(now + 3000000));
        slow->invalidateCurrentItem();
        QCOMPARE(slow->currentPromoIndex(), 1);
        QCOMPARE(qint64(rotation->interval()), longest);
    }

    void rotatesOnFastTime()
    {
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {5, 6, 7}}};
        p->banners = {{5, "", "", "", ""}, {6, "", "", "", ""}, {7, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
        orv_setFastTimeMultiplyer(1000);
        auto object = std::make_unique<OrvPromoBundleObject>(p->module.get(), nullptr);
        object->setInterfaceId(QStringLiteral("main"));
        QList<int> shown;
        connect(object.get(), &OrvPromoBundleObject::currentPromoChanged, object.get(),
                [&shown, &object] { shown << object->currentBanner().id(); });
        object->start();
        QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 4, 10000);
        // The index walks the list and starts over: any three changes in a
        // row show all three banners.
        QCOMPARE(QSet<int>(shown.cbegin(), shown.cbegin() + 3).size(), 3);
        QCOMPARE(shown.at(3), shown.at(0));
        // Stopped: the pending rotation does nothing.
        object->stop();
        const int index = object->currentPromoIndex();
        QTRY_VERIFY_WITH_TIMEOUT(!timer(object.get(), "rotationTimer")->isActive(), 10000);
        QCOMPARE(object->currentPromoIndex(), index);
    }

    void followsModuleUpdates()
    {
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {5}}};
        p->banners = {{5, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
        const auto object = bundle(QStringLiteral("main"), true);
        QCOMPARE(object->currentBanner().id(), 5);
        QSignalSpy changed(object.get(), &OrvPromoBundleObject::currentPromoChanged);
        p->schedules.clear();
        QVERIFY(p->loadPromotions());
        QCOMPARE(object->currentPromoIndex(), -1);
        QCOMPARE(changed.count(), 1);
        object->update();
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_OrvPromoBundleObject)
#include "tst_orvpromobundleobject.moc"
