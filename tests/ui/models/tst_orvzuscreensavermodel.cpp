// The screen saver's grid: what each cell shows and does, and the rotation
// period on a stepped uptime clock.

#include "models/orvzuscreensavermodel.h"
#include "vod/orvmovierecommendationsmixer.h"

#include "btvsourcedouble.h"
#include "vodbannerdouble.h"
#include "fakeuptimeclock.h"
#include "shellaccessdoubles.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

namespace {

using Model = OrvZuScreenSaverModel;

OrvSdpBanner banner(int id, const QString &discr, int linked, const QString &name)
{
    return VodBannerDouble::banner(id, discr, linked, name, QStringLiteral("ScreenshotLeft"));
}

QList<OrvDataStorageItem> movies(int first, int count)
{
    QList<OrvDataStorageItem> rows;
    for (int id = first; id < first + count; ++id) {
        OrvDataStorageItem row;
        row.insert("id", id);
        row.insert("name", QStringLiteral("Фильм %1").arg(id));
        row.insert("logo", QStringLiteral("m%1.jpg").arg(id));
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

class tst_OrvZuScreenSaverModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeUptimeClock> clock;
    std::unique_ptr<BtvSourceDouble> tv;
    std::unique_ptr<TestPlayerManagerAccess> player;
    std::unique_ptr<Orv::MovieRecommendationsMixer> mixer;
    std::unique_ptr<VodBannerDouble> banners;
    std::unique_ptr<Model> model;

    // Channels 1..count, each with one programme running now; logos on
    // the odd ones only.
    void addChannels(int count)
    {
        const qint64 now = orv_currentSecsSinceEpoch();
        QList<OrvDataStorageItem> channels;
        for (int id = 1; id <= count; ++id) {
            // Without the double's schema: it has no second logo form.
            OrvDataStorageItem channel;
            channel.insert("bcid", id);
            channel.insert("bcname", QStringLiteral("Канал %1").arg(id));
            if (id % 2)
                channel.insert("logo2", QStringLiteral("c%1.png").arg(id));
            channels << channel;
            OrvDataStorageItem program = BtvSourceDouble::program(id * 10, id, now - 60, now + 600, QStringLiteral("P%1").arg(id));
            program.insert("clogo", QStringLiteral("p%1.jpg").arg(id));
            tv->currentPrograms.insert(OrvId(qint64(id)), program);
        }
        tv->channelList = channels;
        tv->channelsByGenre.insert(QStringLiteral("subject:ALL_CATEGORY"), channels);
    }

    void build()
    {
        model.reset(new Model(mixer.get()));
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
        model->setVisualRowCount(3);
        model->setVisualColumnCount(3);
        model->insertBanner(1, 0, QStringLiteral("ScreenshotLeft"));
        model->insertBanner(1, 2, QStringLiteral("ScreenshotRight"));
        model->setBannerSource(banners.get());
        model->setProgramImagePrefix(QStringLiteral("http://img/p/"));
        model->setMovieImagePrefix(QStringLiteral("http://img/m/"));
        model->setBannerImagePrefix(QStringLiteral("http://img/b/"));
        model->setChannelLogoPrefix(QStringLiteral("http://img/c/"));
    }

private Q_SLOTS:
    void init()
    {
        clock.reset(new FakeUptimeClock(5000));
        tv.reset(new BtvSourceDouble);
        player.reset(new TestPlayerManagerAccess);
        mixer.reset(new Orv::MovieRecommendationsMixer(nullptr));
        mixer->setShuffleEnabled(false);
        mixer->setPromotedPageSize(4);
        mixer->setRecommendedPageSize(0);
        banners.reset(new VodBannerDouble);
        build();
    }
    void cleanup()
    {
        model.reset();
        banners.reset();
        mixer.reset();
        player.reset();
        tv.reset();
        clock.reset();
    }

    // The grid row by row: programmes and movies take turns, banners at
    // the sides of the middle row, the last channel's programme in the
    // centre.
    void cells()
    {
        addChannels(4);
        mixer->setPromoted(movies(500, 3));
        player->lastChannel = 2;
        banners->banners.insert(QStringLiteral("ScreenshotLeft"), banner(7, QStringLiteral("VideoMovie"), 0, QStringLiteral("Left")));
        banners->banners.insert(QStringLiteral("ScreenshotRight"), banner(8, QStringLiteral("ChannelPackage"), 42, QStringLiteral("Right")));
        model->activate();

        QCOMPARE(model->rowCount(), 9);
        QCOMPARE(model->currentProgramIndex(), model->index(4));
        QCOMPARE(column(*model, Qt::DisplayRole),
                 (QStringList{"P1", "Фильм 500", "P3", "Left", "P2", "Right", "P4", "Фильм 501", "P1"}));
        QCOMPARE(column(*model, Model::PictureRole),
                 (QStringList{"http://img/p/p1.jpg", "http://img/m/m500.jpg", "http://img/p/p3.jpg",
                              "http://img/b/banner7.jpg", "http://img/p/p2.jpg", "http://img/b/banner8.jpg", "http://img/p/p4.jpg",
                              "http://img/m/m501.jpg", "http://img/p/p1.jpg"}));
        QCOMPARE(column(*model, Model::ChannelLogoRole),
                 (QStringList{"http://img/c/c1.png", "", "http://img/c/c3.png", "", "", "", "", "", "http://img/c/c1.png"}));
        const QStringList actions = column(*model, Model::ActionRole);
        QCOMPARE(actions.mid(0, 5), (QStringList{"playChannel?id=1", "linkTo?movieId=500", "playChannel?id=3", "",
                                                 "playChannel?id=2"}));
        // The left banner points at a movie the box does not know: no action.
        QVERIFY(actions.at(5).startsWith(QStringLiteral("linkTo?discr=ChannelPackage&serviceId=42&analyticLink=")));
        QCOMPARE(model->cellKind(3), Model::BannerCell);
        QCOMPARE(model->cellKind(5), Model::BannerCell);
        QCOMPARE(model->cellKind(1), Model::MovieCell);
    }

    // Each turn moves the programme and movie cells on; the centre stays.
    void rotationMovesContent()
    {
        addChannels(6);
        mixer->setPromoted(movies(500, 4));
        player->lastChannel = 6;
        model->activate();
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        const QStringList first = column(*model, Qt::DisplayRole);
        QCOMPARE(first, (QStringList{"P1", "Фильм 500", "P2", "", "P6", "", "P3", "Фильм 501", "P4"}));
        model->rotate();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(column(*model, Qt::DisplayRole),
                 (QStringList{"P5", "Фильм 502", "P1", "", "P6", "", "P2", "Фильм 503", "P3"}));
        model->rotate();
        QCOMPARE(column(*model, Qt::DisplayRole).at(1), QStringLiteral("Фильм 500"));
    }

    // Without guide, mixer or last channel every cell is empty and says
    // nothing; a stopped banner keeps its picture through the turns.
    void emptySourcesAndStoppedBanners()
    {
        model.reset(new Model(nullptr));
        new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
        model->activate();
        for (int row = 0; row < model->rowCount(); ++row) {
            QCOMPARE(model->cellKind(row), Model::EmptyCell);
            QVERIFY(!model->index(row).data(Model::ActionRole).isValid());
        }

        build();
        banners->banners.insert(QStringLiteral("ScreenshotRight"), banner(8, QStringLiteral("ChannelPackage"), 42, QStringLiteral("Right")));
        model->activate();
        model->stopBanners();
        banners->banners.insert(QStringLiteral("ScreenshotRight"), banner(9, QStringLiteral("ChannelPackage"), 43, QStringLiteral("Next")));
        model->rotate();
        QCOMPARE(model->index(5).data().toString(), QStringLiteral("Right"));
        model->activate();
        QCOMPARE(model->index(5).data().toString(), QStringLiteral("Next"));
        // Banners are refused on the centre and outside the grid.
        model->insertBanner(1, 1, QStringLiteral("X"));
        model->insertBanner(3, 0, QStringLiteral("X"));
        model->insertBanner(-1, 2, QStringLiteral("X"));
        QCOMPARE(model->rowCount(), 9);
    }

    // The period over idle seconds: minimum up to the threshold, a straight
    // line over the deceleration interval, then the maximum. Settings out
    // of range are clamped.
    void rotationPeriod_data()
    {
        QTest::addColumn<int>("minMs");
        QTest::addColumn<int>("maxMs");
        QTest::addColumn<int>("thresholdSecs");
        QTest::addColumn<int>("intervalSecs");
        QTest::addColumn<QList<int>>("idleSecs");
        QTest::addColumn<QList<int>>("periods");

        QTest::newRow("defaults") << 60000 << 300000 << 1200 << 600
                                  << QList<int>{0, 1200, 1350, 1500, 1800, 100000}
                                  << QList<int>{60000, 60000, 120000, 180000, 300000, 300000};
        QTest::newRow("no deceleration interval") << 10000 << 20000 << 5 << 0 << QList<int>{5, 6}
                                                  << QList<int>{10000, 20000};
        QTest::newRow("negative values") << -5 << -7 << -1 << -3 << QList<int>{0, 1}
                                         << QList<int>{1000, 1000};
        QTest::newRow("minimum above maximum") << 90000 << 30000 << 0 << 10 << QList<int>{0, 5, 20}
                                               << QList<int>{90000, 90000, 90000};
        QTest::newRow("longest deceleration") << 1000 << std::numeric_limits<int>::max() << 0
                                              << std::numeric_limits<int>::max()
                                              << QList<int>{0, std::numeric_limits<int>::max() / 2 + 1, 2000000000}
                                              << QList<int>{1000, 1073742323, 2000000068};
        QTest::newRow("huge values") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
                                     << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
                                     << QList<int>{0, std::numeric_limits<int>::max()}
                                     << QList<int>{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    }
    void rotationPeriod()
    {
        QFETCH(int, minMs);
        QFETCH(int, maxMs);
        QFETCH(int, thresholdSecs);
        QFETCH(int, intervalSecs);
        QFETCH(QList<int>, idleSecs);
        QFETCH(QList<int>, periods);

        model->setRotationMinPeriod(minMs);
        model->setRotationMaxPeriod(maxMs);
        model->setIdleIntervalToDecelerate(thresholdSecs);
        model->setDecelerationInterval(intervalSecs);
        model->resetIdleTime();
        const qint64 start = clock->now;
        for (int i = 0; i < idleSecs.size(); ++i) {
            clock->now = start + qint64(idleSecs.at(i)) * 1000;
            QCOMPARE(model->rotationPeriod(), periods.at(i));
        }
        // A key brings it back to the minimum.
        model->resetIdleTime();
        QCOMPARE(model->rotationPeriod(), periods.first());
    }

    // Active, the next turn waits one period; stopped, none comes.
    void rotationTimer()
    {
        model->setRotationMinPeriod(60000);
        model->setRotationMaxPeriod(300000);
        model->activate();
        QVERIFY(model->isActive());
        QCOMPARE(model->scheduledRotationPeriod(), 60000);
        clock->advance(qint64(1500) * 1000);
        model->rotate();
        QCOMPARE(model->scheduledRotationPeriod(), 180000);
        model->deactivate();
        QVERIFY(!model->isActive());
        QCOMPARE(model->scheduledRotationPeriod(), 0);
        model->rotate();
        QCOMPARE(model->scheduledRotationPeriod(), 0);
    }
};

QTEST_MAIN(tst_OrvZuScreenSaverModel)
#include "tst_orvzuscreensavermodel.moc"
