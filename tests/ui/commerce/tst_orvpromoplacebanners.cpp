// The banners of promotion places: a fixed list of places, or every place
// as it is asked for (the VOD lists' top banners), over the promotions of
// the simulator.
#include "commerce/orvpromobundleobject.h"
#include "commerce/orvpromoplacebanners.h"
#include "core/orvtime.h"
#include "promoplatform.h"

#include <QTest>

class tst_OrvPromoPlaceBanners : public QObject
{
    Q_OBJECT

    std::unique_ptr<PromoPlatform> p;

private Q_SLOTS:
    void init()
    {
        p = std::make_unique<PromoPlatform>();
        QVERIFY(p->start());
        orv_freezeTime(QDateTime(QDate(2026, 3, 2), QTime(12, 0)));
        p->schedules = {{1, "VideoTOPBaner.ext-drama", 0, 0, 1700000000, 1900000000, "30", {5}},
                        {2, "PromoBandLeft", 0, 0, 1700000000, 1900000000, "30", {6}}};
        p->banners = {{5, "", "", "", ""}, {6, "", "", "", ""}};
        QVERIFY(p->loadPromotions());
    }

    void cleanup() { p.reset(); }

    void placesServed_data()
    {
        QTest::addColumn<bool>("everyPlace");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("banner");
        QTest::newRow("listed place") << false << "PromoBandLeft" << 6;
        QTest::newRow("place not listed") << false << "VideoTOPBaner.ext-drama" << -1;
        QTest::newRow("every place: a category's") << true << "VideoTOPBaner.ext-drama" << 5;
        QTest::newRow("every place: the band's") << true << "PromoBandLeft" << 6;
        QTest::newRow("every place: one without promotions") << true << "VideoTOPBaner.ext-comedy" << -1;
        QTest::newRow("every place: none named") << true << "" << -1;
    }
    void placesServed()
    {
        QFETCH(bool, everyPlace);
        QFETCH(QString, place);
        QFETCH(int, banner);
        std::unique_ptr<OrvPromoPlaceBanners> banners =
            everyPlace ? std::make_unique<OrvPromoPlaceBanners>(p->module.get())
                       : std::make_unique<OrvPromoPlaceBanners>(p->module.get(), QStringList{QStringLiteral("PromoBandLeft")});
        banners->start();
        const Zu::VodBannerAccess *access = banners.get();
        QCOMPARE(access->topBanner(place).id(), banner);
        QCOMPARE(access->topBanner(place).isValid(), banner >= 0);
        // Asked again, the place keeps its one rotation.
        QCOMPARE(access->topBanner(place).id(), banner);
        const QList<OrvPromoBundleObject *> bundles = banners->findChildren<OrvPromoBundleObject *>();
        QCOMPARE(bundles.size(), everyPlace ? (place.isEmpty() ? 0 : 1) : 1);
        // A place made after start() rotates like the others.
        for (const OrvPromoBundleObject *bundle : bundles)
            QVERIFY(bundle->isEnabled());
    }

    void withoutPromotionsNothingIsServed()
    {
        OrvPromoPlaceBanners banners(nullptr);
        banners.start();
        QVERIFY(!banners.topBanner(QStringLiteral("VideoTOPBaner.ext-drama")).isValid());
        QVERIFY(banners.findChildren<OrvPromoBundleObject *>().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvPromoPlaceBanners)
#include "tst_orvpromoplacebanners.moc"
