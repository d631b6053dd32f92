// The movie roulette as the program builds it: the menu, the mood list's
// instructions and the roulette from the program's module table on the main
// window, over the simulator's catalogue; keys through the window system.

#include "vodscreenrig.h"

#include "core/orvkeycodes.h"
#include "app/modules/orvzumenumodule.h"
#include "models/vodmodel.h"
#include "widgets/orvzumenuwindow.h"
#include "vodscreens/movieroulettemodule.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtTest/QTest>

#include <memory>

using Zu::MovieRouletteModule;

namespace {
constexpr int kWaitMs = 10000;
} // namespace

class tst_MovieRouletteModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<VodScreenRig>();
        SdpVodRoutes::Shape shape;
        shape.packages = 1;
        QVERIFY(rig->start(shape));
    }
    void cleanupTestCase() { rig.reset(); }
    void init()
    {
        QVERIFY(rig->buildScreens({QStringLiteral("MovieRouletteMenu"), QStringLiteral("MovieRoulette")}));
        QVERIFY(roulette());
    }
    void cleanup() { rig->window.reset(); }

    // From the menu: new candidates, the first current, "RANDOM_MOVIE".
    void openedFromTheMenu()
    {
        QVERIFY(rig->modules()->activateModule(QStringLiteral("MovieRouletteMenu")));
        auto *menu = qobject_cast<OrvZuMenuModule *>(rig->modules()->module(QStringLiteral("MovieRouletteMenu")));
        QVERIFY(menu);
        QTRY_VERIFY(menu->menuWindow()->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(menu->menuWindow()->currentIndex().row(), 0);
        rig->press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(rig->modules()->activeModuleName(), QStringLiteral("MovieRoulette"), kWaitMs);
        QCOMPARE(header(), MovieRouletteModule::tr("RANDOM_MOVIE"));
        QVERIFY(roulette()->vodModel()->rowCount() > 2);
        QCOMPARE(current().row(), 0);
    }

    // Right and Left wrap around the candidates.
    void nextAndPreviousWrap()
    {
        open(QStringLiteral("OpenByGenres?genreIds=1,2,3,4"));
        const int count = roulette()->vodModel()->rowCount();
        QVERIFY(count > 2);
        rig->press(Qt::Key_Left);
        QCOMPARE(current().row(), count - 1);
        rig->press(Qt::Key_Right);
        QCOMPARE(current().row(), 0);
        for (int i = 0; i < count; ++i)
            rig->press(Qt::Key_Right);
        QCOMPARE(current().row(), 0);
        QVERIFY(rig->modules()->activeModuleName() == QLatin1String("MovieRoulette"));
    }

    void moodInstructions_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("rows"); // episodes, genre1, none or any
        QTest::newRow("serials") << "OpenOnlyEpisodes" << "episodes";
        QTest::newRow("genre 1") << "OpenByGenres?genreIds=1" << "genre1";
        QTest::newRow("bad genres") << "OpenByGenres?genreIds=,,x,-1,99999999999" << "none";
        QTest::newRow("no genres") << "OpenByGenres?genreIds=" << "none";
        QTest::newRow("empty, after a filtered one") << QStringLiteral("") << "any";
    }
    void moodInstructions()
    {
        QFETCH(QString, instruction);
        QFETCH(QString, rows);
        if (instruction.isEmpty()) {
            open(QStringLiteral("OpenByGenres?genreIds="));
            QCOMPARE(roulette()->vodModel()->rowCount(), 0);
            rig->modules()->switchTo(QStringLiteral("MovieRouletteMenu"));
        }
        open(instruction);
        QCOMPARE(header(), MovieRouletteModule::tr("MOOD_MOVIE"));
        Zu::VodModel *model = roulette()->vodModel();
        if (rows == QLatin1String("none")) {
            QCOMPARE(model->rowCount(), 0);
            QVERIFY(!current().isValid());
            return;
        }
        QVERIFY(model->rowCount() > 0);
        QCOMPARE(current().row(), 0);
        bool anyEpisode = false;
        for (int row = 0; row < model->rowCount(); ++row) {
            const OrvDataStorageItem movie = model->itemForIndex(model->index(row, 0));
            const bool episode = movie.contains("bundles");
            anyEpisode = anyEpisode || episode;
            if (rows == QLatin1String("episodes"))
                QVERIFY(episode);
            if (rows == QLatin1String("genre1")) {
                QVERIFY(!episode);
                QVERIFY(OrvSdpMovieHelper::genreIds(movie).contains(1));
            }
        }
        if (rows == QLatin1String("any"))
            QVERIFY(anyEpisode);
    }

    // OK opens the card; back returns to the same candidate; back again
    // leaves.
    void backFromTheCardKeepsTheCandidate()
    {
        open(QStringLiteral("OpenByGenres?genreIds=1,2,3,4"));
        rig->press(Qt::Key_Right);
        const int row = current().row();
        rig->press(Qt::Key_Return);
        QCOMPARE(roulette()->controller()->currentState(), int(MovieRouletteModule::DetailsState));
        rig->press(Orv::Key_Back);
        QCOMPARE(roulette()->controller()->currentState(), int(MovieRouletteModule::ContentState));
        QCOMPARE(current().row(), row);
        rig->press(Orv::Key_Back);
        QTRY_VERIFY_WITH_TIMEOUT(rig->modules()->activeModuleName() != QLatin1String("MovieRoulette"), kWaitMs);
    }

private:
    MovieRouletteModule *roulette() const
    {
        return qobject_cast<MovieRouletteModule *>(rig->modules()->module(QStringLiteral("MovieRoulette")));
    }
    QModelIndex current() const { return roulette()->window()->currentContentIndex(); }
    QString header() const { return roulette()->window()->headerWidget()->headerText(); }
    // As the mood list opens it.
    void open(const QString &instruction)
    {
        rig->modules()->switchTo(QStringLiteral("MovieRoulette"), instruction);
        QTRY_COMPARE_WITH_TIMEOUT(rig->modules()->activeModuleName(), QStringLiteral("MovieRoulette"), kWaitMs);
    }

    std::unique_ptr<VodScreenRig> rig;
};

QTEST_MAIN(tst_MovieRouletteModule)

#include "tst_movieroulettemodule.moc"
