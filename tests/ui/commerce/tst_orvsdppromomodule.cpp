#include "commerce/orvpromobundleobject.h"
#include "commerce/orvsdppromomodule.h"
#include "commerce/sdppromobannerfilter.h"
#include "commerce/sdppromoschedule.h"
#include "promoplatform.h"

#include <QtTest/QSignalSpy>
#include <QTest>

namespace {

class RefuseAllPromoFilter : public Sdp::Promo::IBannerFilter
{
public:
    explicit RefuseAllPromoFilter(bool *deleted) : m_deleted(deleted) { }
    ~RefuseAllPromoFilter() override { *m_deleted = true; }
    bool accepts(const OrvDataStorageItem &) const override { return false; }

private:
    bool *m_deleted;
};

} // namespace

class tst_OrvSDPPromoModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<PromoPlatform> p;

    QList<SdpSimulator::Request> promoRequests() const
    {
        return p->sim.requestsFor(QStringLiteral("Promo/get"));
    }

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<PromoPlatform>();
        QVERIFY(p->start());
    }
    void cleanup() { p.reset(); }

    void loadsSchedulesThenBanners()
    {
        p->schedules = {{1, "VodStart", 0, 0, 1700000000, 1900000000, "0", {7, 5}},
                        {2, "main", 3600, 0, 1700000000, 1900000000, "30", {5, 9}},
                        {3, "main", 0, 0, 1700000000, 1900000000, "30", {}}};
        p->banners = {{5, "", "", "", ""}, {7, "VideoMovie", "930", "", ""}};
        p->content.movies = {930};
        QSignalSpy updated(p->module.get(), &OrvSDPPromoModule::dataUpdated);
        p->sim.clearRequests();
        p->module->load();
        // Nothing blocks: the answers come later.
        QVERIFY(p->module->isLoading());
        QVERIFY(updated.isEmpty());
        QVERIFY(p->module->shedulesForInterfaceId(QString()).isEmpty());
        QVERIFY(updated.wait(10000));
        QCOMPARE(updated.count(), 1);
        QVERIFY(!p->module->isLoading());

        QList<SdpSimulator::Request> requests;
        for (const SdpSimulator::Request &request : p->sim.requests()) {
            if (request.service.startsWith(QLatin1String("Promo")))
                requests << request;
        }
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).service, QStringLiteral("PromoSchedule/list_for_interface"));
        QCOMPARE(requests.at(0).item(QStringLiteral("poId")), QStringLiteral("12"));
        QCOMPARE(requests.at(0).item(QStringLiteral("locationId")), QStringLiteral("77"));
        QCOMPARE(requests.at(0).item(QStringLiteral("stbType")), p->stb.modelName());
        QCOMPARE(requests.at(1).service, QStringLiteral("Promo/get"));
        QCOMPARE(requests.at(1).item(QStringLiteral("ID")), QStringLiteral("5,7,9"));

        QCOMPARE(p->module->shedulesForInterfaceId(QString()).size(), 3);
        const QList<OrvDataStorageItem> main = p->module->shedulesForInterfaceId(QStringLiteral("main"));
        QCOMPARE(main.size(), 2);
        // In the answer's order.
        QCOMPARE(main.first().valueAsInt("id"), 2);
        QCOMPARE(Orv::SdpPromoSchedule(main.first()).bannerIds(), (QVector<int>{5, 9}));
        QVERIFY(p->module->shedulesForInterfaceId(QStringLiteral("nowhere")).isEmpty());
        QCOMPARE(p->module->promoItemForId(7).valueAsInt("c_id"), 930);
        QVERIFY(p->module->promoItemForId(9).isEmpty());
    }

    void loadWithoutSchedulesOrAnswers()
    {
        QVERIFY(p->loadPromotions());
        QCOMPARE(promoRequests().size(), 1);
        QCOMPARE(QString::fromLatin1(promoRequests().first().rawQuery), QStringLiteral("ID="));

        // A failed schedule request: the banners are still asked, and the
        // storages keep what the failed answer left.
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {5}}};
        p->sim.setFault(QStringLiteral("PromoSchedule/list_for_interface"), SdpSimulator::HttpError);
        p->sim.clearRequests();
        QVERIFY(p->loadPromotions());
        QCOMPARE(promoRequests().size(), 1);

        // A second load while one runs replaces it: one signal, new data;
        // a later load adds exactly one more.
        p->sim.clearFault(QStringLiteral("PromoSchedule/list_for_interface"));
        p->banners = {{5, "", "", "", ""}};
        QSignalSpy updated(p->module.get(), &OrvSDPPromoModule::dataUpdated);
        p->module->load();
        p->module->load();
        QVERIFY(updated.wait(10000));
        QVERIFY(!p->module->promoItemForId(5).isEmpty());
        p->module->load();
        QTRY_VERIFY_WITH_TIMEOUT(!p->module->isLoading(), 10000);
        QCOMPARE(updated.count(), 2);
    }

    void excludedChannelPackage()
    {
        // Package 31 is exclusive with the account's package 1.
        p->routes.exclusive.insert(31, {1});
        p->routes.services[1].fields.insert(QStringLiteral("notRecomExclusive"), QStringLiteral("1"));
        QVERIFY(p->load());
        p->services()->loadMatrix();
        QVERIFY(p->services()->serviceExclusiveToActiveServices(31));
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {1, 2}}};
        p->banners = {{1, "ChannelPackage", "31", "", ""}, {2, "ChannelPackage", "32", "", ""}};
        QVERIFY(p->loadPromotions());
        QVERIFY(p->module->promoItemForId(1).isEmpty());
        QVERIFY(!p->module->promoItemForId(2).isEmpty());
    }

    void packageSubscriptionChanges()
    {
        p->schedules = {{1, "main", 0, 0, 1700000000, 1900000000, "30", {1}}};
        p->banners = {{1, "ChannelPackage", "31", "", ""}};
        QVERIFY(p->loadPromotions());
        QSignalSpy updated(p->module.get(), &OrvSDPPromoModule::dataUpdated);
        p->module->packageSubscriptionChanged(OrvSDPServiceControllerEvent(0, 32));
        p->module->packageSubscriptionChanged(OrvSDPServiceControllerEvent(6, 31));
        QCOMPARE(updated.count(), 0);
        p->module->packageSubscriptionChanged(OrvSDPServiceControllerEvent(0, 31));
        QCOMPARE(updated.count(), 1);
        // The controller's own events reach the module.
        p->services()->sendEvent(OrvSDPServiceControllerEvent(0, 31));
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 2, 10000);
    }

    void popupBannerAndReadMarks()
    {
        p->schedules = {{1, "VodStart", 0, 0, 1700000000, 1900000000, "0", {4}}};
        p->banners = {{4, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
        const OrvSdpBanner banner = p->module->popupBanner();
        QCOMPARE(banner.id(), 4);
        QCOMPARE(banner.interfaceText(), QStringLiteral("interfaceId=VodStart"));
        QCOMPARE(p->module->findChildren<OrvPromoBundleObject *>().size(), 1);
        QCOMPARE(p->module->popupBanner(QStringLiteral("VodStart")).id(), 4);
        QCOMPARE(p->module->findChildren<OrvPromoBundleObject *>().size(), 1);
        QVERIFY(p->module->popupBanner(QStringLiteral("other")).isEmpty());
        QVERIFY(!p->module->hasUnreadPopupBanner(QStringLiteral("other")));
        QVERIFY(p->module->hasUnreadPopupBanner());
        p->module->markBannerAsRead(4);
        QVERIFY(!p->module->isBannerUnread(banner));
        QVERIFY(!p->module->hasUnreadPopupBanner());
        // A popup place never rotates, whatever its duration.
        QCOMPARE(p->module->findChild<OrvPromoBundleObject *>()->currentSchedule().valueAsInt("duration"), 0);
    }

    void tutorialBanner_data()
    {
        QTest::addColumn<QList<PromoScheduleRow>>("schedules");
        QTest::addColumn<int>("expected");
        const PromoScheduleRow first{1, "startTutorial", 0, 0, 1700000000, 1900000000, "0", {10, 11}};
        PromoScheduleRow past = first;
        past.endDate = 1700000001;
        PromoScheduleRow seriesFirst = first;
        seriesFirst.banners = {11, 10};
        QTest::newRow("first banner of first schedule") << QList<PromoScheduleRow>{first} << 10;
        QTest::newRow("first schedule out of range")
            << QList<PromoScheduleRow>{past, PromoScheduleRow{2, "startTutorial", 0, 0, 1700000000, 1900000000, "0", {10}}}
            << -1;
        QTest::newRow("first banner no movie") << QList<PromoScheduleRow>{seriesFirst} << -1;
        QTest::newRow("no banners") << QList<PromoScheduleRow>{
            PromoScheduleRow{1, "startTutorial", 0, 0, 1700000000, 1900000000, "0", {}}} << -1;
        QTest::newRow("no schedule") << QList<PromoScheduleRow>{} << -1;
    }

    void tutorialBanner()
    {
        QFETCH(QList<PromoScheduleRow>, schedules);
        QFETCH(int, expected);
        p->schedules = schedules;
        p->banners = {{10, "VideoMovie", "930", "", ""}, {11, "Series", "5", "", ""}};
        QVERIFY(p->loadPromotions());
        const OrvSdpBanner banner = p->module->bannerToTutorialMovie();
        QCOMPARE(banner.id(), expected);
        if (expected != -1)
            QCOMPARE(banner.interfaceText(), QStringLiteral("interfaceId=startTutorial"));
    }

    void filterIsOwned()
    {
        bool deleted = false;
        p->module->setPromoFilter(new RefuseAllPromoFilter(&deleted));
        QVERIFY(p->module->promoFilter());
        p->module.reset();
        QVERIFY(deleted);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSDPPromoModule)
#include "tst_orvsdppromomodule.moc"
