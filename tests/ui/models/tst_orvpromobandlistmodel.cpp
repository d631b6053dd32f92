// The promo band: the mixer's movies with the places' banners at their
// rows, the action strings, and the rotation the model runs while active.

#include "models/orvpromobandlistmodel.h"
#include "vod/orvmovierecommendationsmixer.h"

#include "core/orvtime.h"
#include "vodbannerdouble.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

using Model = OrvPromoBandListModel;

QList<OrvDataStorageItem> movies(int first, int count)
{
    QList<OrvDataStorageItem> rows;
    for (int id = first; id < first + count; ++id) {
        OrvDataStorageItem row;
        row.insert("id", QString::number(id));
        row.insert("name", QStringLiteral("Фильм %1").arg(id));
        row.insert("logo2", QStringLiteral("big%1.jpg").arg(id));
        rows << row;
    }
    return rows;
}

QStringList column(const Model &model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row).data(role).toString();
    return texts;
}

} // namespace

class tst_OrvPromoBandListModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Orv::MovieRecommendationsMixer> mixer;
    std::unique_ptr<VodBannerDouble> banners;
    std::unique_ptr<Model> model;

    // The home screen's band: three places, interface id 1.
    void build()
    {
        model = std::make_unique<Model>(mixer.get());
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
        model->setBannerSource(banners.get());
        model->setInterfaceId(1);
        model->setMovieImagePrefix(QStringLiteral("http://img/m/"));
        model->setBannerImagePrefix(QStringLiteral("http://img/b/"));
        model->insertBanner(0, QStringLiteral("PromoBandLeft"));
        model->insertBanner(1, QStringLiteral("PromoBandCenter"));
        model->insertBanner(2, QStringLiteral("PromoBandRight"));
    }

private Q_SLOTS:
    void init()
    {
        orv_freezeTime(QDateTime(QDate(2026, 3, 2), QTime(20, 0), Qt::UTC));
        mixer = std::make_unique<Orv::MovieRecommendationsMixer>(nullptr);
        mixer->setShuffleEnabled(false);
        mixer->setPromotedPageSize(2);
        mixer->setRecommendedPageSize(1);
        mixer->setPromoted(movies(100, 6));
        mixer->setRecommendedForUser(movies(200, 2));
        banners = std::make_unique<VodBannerDouble>();
        build();
    }

    void cleanup()
    {
        model.reset();
        banners.reset();
        mixer.reset();
        orv_setFastTimeMultiplyer(1);
        orv_unfreezeTime();
    }

    void bannersTakeTheirRows_data()
    {
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QStringList>("names");
        const QStringList mix{"Фильм 100", "Фильм 101", "Фильм 200"};
        QTest::newRow("no banners") << QStringList() << mix;
        QTest::newRow("all three") << QStringList{"PromoBandLeft", "PromoBandCenter", "PromoBandRight"}
                                   << QStringList{"Left", "Center", "Right"} + mix;
        // A place without a banner gives its row to what follows.
        QTest::newRow("no centre") << QStringList{"PromoBandLeft", "PromoBandRight"} << QStringList{"Left", "Right"} + mix;
        QTest::newRow("right only") << QStringList{"PromoBandRight"} << QStringList{"Right"} + mix;
        // The hotel places are other places.
        QTest::newRow("hotel places") << QStringList{"PromoBandCenterHotel"} << mix;
    }

    void bannersTakeTheirRows()
    {
        QFETCH(QStringList, places);
        QFETCH(QStringList, names);
        for (const QString &place : places) {
            const QString name = QString(place).remove(QStringLiteral("PromoBand"));
            banners->banners.insert(place, VodBannerDouble::banner(int(banners->banners.size()) + 1,
                                                                   QStringLiteral("BroadcastChannel"), 5, name, place));
        }
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        model->activate();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(column(*model, Qt::DisplayRole), names);
    }

    void rolesOfMoviesAndBanners()
    {
        banners->banners.insert(QStringLiteral("PromoBandCenter"),
                                VodBannerDouble::banner(7, QStringLiteral("BroadcastChannel"), 5, QStringLiteral("Матч"),
                                                        QStringLiteral("PromoBandCenter")));
        // A banner that links nowhere opens nothing.
        banners->banners.insert(QStringLiteral("PromoBandRight"),
                                VodBannerDouble::banner(8, QStringLiteral("Nothing"), 0, QStringLiteral("Просто так"),
                                                        QStringLiteral("PromoBandRight")));
        model->activate();
        QCOMPARE(column(*model, Qt::DisplayRole), (QStringList{"Матч", "Просто так", "Фильм 100", "Фильм 101", "Фильм 200"}));
        QCOMPARE(column(*model, Model::PictureRole),
                 (QStringList{"http://img/b/banner7.jpg", "http://img/b/banner8.jpg", "http://img/m/big100.jpg",
                              "http://img/m/big101.jpg", "http://img/m/big200.jpg"}));
        const QStringList actions = column(*model, Model::ActionRole);
        QVERIFY2(actions.at(0).startsWith(QStringLiteral("playChannel?id=5&analyticLink=")), qPrintable(actions.at(0)));
        QCOMPARE(actions.mid(1), (QStringList{"", "linkTo?movieId=100&linkSource=1", "linkTo?movieId=101&linkSource=1",
                                              "linkTo?movieId=200&linkSource=1"}));
        // The full-screen TV strip's model names its own interface.
        model->setInterfaceId(2);
        QCOMPARE(model->index(2).data(Model::ActionRole).toString(), QStringLiteral("linkTo?movieId=100&linkSource=2"));
    }

    void rotatesWhileActive()
    {
        banners->banners.insert(QStringLiteral("PromoBandLeft"),
                                VodBannerDouble::banner(3, QStringLiteral("BroadcastChannel"), 9, QStringLiteral("Left"),
                                                        QStringLiteral("PromoBandLeft")));
        // The mixer's timers run on application time: a multiplier of 100
        // makes its 5 s period 50 ms.
        orv_setFastTimeMultiplyer(100);
        mixer->setPeriodicRotationInterval(5000);
        QVERIFY(!mixer->isPeriodicRotationActive());
        model->activate();
        QVERIFY(mixer->isPeriodicRotationActive());
        QCOMPARE(column(*model, Qt::DisplayRole), (QStringList{"Left", "Фильм 100", "Фильм 101", "Фильм 200"}));

        // Each turn of the mixer is a new page behind the same banner.
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QTRY_VERIFY_WITH_TIMEOUT(resets.count() >= 1, 10000);
        QCOMPARE(model->index(0).data().toString(), QStringLiteral("Left"));
        QVERIFY(model->index(1).data().toString() != QStringLiteral("Фильм 100"));

        // A banner that changed place is read at the next turn.
        banners->banners.remove(QStringLiteral("PromoBandLeft"));
        const int before = int(resets.count());
        QTRY_VERIFY_WITH_TIMEOUT(resets.count() > before, 10000);
        QVERIFY(model->index(0).data().toString().startsWith(QStringLiteral("Фильм")));

        // Deactivated, the band stands still and so does the mixer.
        model->deactivate();
        QVERIFY(!mixer->isPeriodicRotationActive());
        const QStringList still = column(*model, Qt::DisplayRole);
        mixer->rotatePages();
        QCOMPARE(column(*model, Qt::DisplayRole), still);
    }

    // The home band and the full-screen TV strip share the mixer: the one
    // that goes away does not stop the other's rotation, in either order.
    void sharedMixerRotatesWhileOneBandShows()
    {
        auto other = std::make_unique<Model>(mixer.get());
        model->activate();
        other->activate();
        model->deactivate();
        QVERIFY(mixer->isPeriodicRotationActive());
        model->activate();
        other->deactivate();
        QVERIFY(mixer->isPeriodicRotationActive());
        // A band destroyed while active lets go too.
        other->activate();
        other.reset();
        QVERIFY(mixer->isPeriodicRotationActive());
        model->deactivate();
        QVERIFY(!mixer->isPeriodicRotationActive());
        // Activating twice counts once.
        model->activate();
        model->activate();
        model->deactivate();
        QVERIFY(!mixer->isPeriodicRotationActive());
    }

    void userMoveRestartsThePeriod()
    {
        mixer->setRotationOnShowEnabled(true);
        mixer->setRotationOnShowDelay(60000);
        // Inactive, a move changes nothing.
        model->skipRotationOnShowAndRestartPeriodic();
        QVERIFY(!mixer->isRotationOnShowPending());
        model->activate();
        QVERIFY(mixer->isRotationOnShowPending());
        model->skipRotationOnShowAndRestartPeriodic();
        QVERIFY(!mixer->isRotationOnShowPending());
        QVERIFY(mixer->isPeriodicRotationActive());
    }

    void emptyMixAndNoMixer()
    {
        mixer->setPromoted({});
        mixer->setRecommendedForUser({});
        banners->banners.insert(QStringLiteral("PromoBandRight"),
                                VodBannerDouble::banner(4, QStringLiteral("BroadcastChannel"), 1, QStringLiteral("Right"),
                                                        QStringLiteral("PromoBandRight")));
        model->activate();
        QCOMPARE(column(*model, Qt::DisplayRole), QStringList{"Right"});

        Model bare(nullptr);
        QAbstractItemModelTester tester(&bare, QAbstractItemModelTester::FailureReportingMode::QtTest);
        bare.insertBanner(-4, QStringLiteral("PromoBandRight"));
        bare.setBannerSource(banners.get());
        bare.activate();
        QCOMPARE(column(bare, Qt::DisplayRole), QStringList{"Right"});
        bare.skipRotationOnShowAndRestartPeriodic();
        bare.deactivate();
    }
};

QTEST_GUILESS_MAIN(tst_OrvPromoBandListModel)
#include "tst_orvpromobandlistmodel.moc"
