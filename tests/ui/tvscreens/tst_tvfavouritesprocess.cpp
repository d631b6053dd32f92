// Favourite channels moved in the running program and found in their new
// order after a restart: the program runs twice against one simulator and
// its demo operator (scripts/run.sh, the tour plug-in pressing the remote's
// keys), as a box restarted against one platform.
#include "tourprocess.h"
#include "toursimulator.h"

#include <QtTest/QTest>

namespace {

// The demo's favourites are channels 1, 2, 4, 12 and 30; channel 2 plays
// after the start. Moved one down, it comes after channel 4.
const char s_move[] = "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
                      "ok\tTV\t20000\ttv\tfocus=OrvZuTvWindow; PlayerManager.state=2; PlayerManager.lastChannelId=2; "
                      "OrvZuTvWindow_OrvRenderWidget.visible=false\n"
                      "ok\tTV\t10000\tlist\tfocus=ChannelListView; focus.row=1\n"
                      "right right\tTV\t10000\tmove-button\tfocus=ZuListEditor_ButtonBox; focus.text=Переместить\n"
                      "ok\tTV\t10000\tmoving\tfocus=ZuListEditor; ChannelListView.row=1\n"
                      "down\tTV\t10000\tmoved\tfocus=ZuListEditor; ChannelListView.row=2\n"
                      "ok\tTV\t10000\tplaced\tfocus=ZuListEditor_ButtonBox; focus.text=Переместить; request~Profile/update_new\n"
                      "left left\tTV\t10000\tback-to-list\tfocus=ChannelListView; focus.row=2\n"
                      "up ok\tTV\t10000\tabove-plays\tfocus=OrvZuTvWindow; PlayerManager.lastChannelId=4\n";

// After the restart channel 2 plays again; the list opens on it, below
// channel 4.
const char s_afterRestart[] = "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
                              "ok\tTV\t20000\ttv\tfocus=OrvZuTvWindow; PlayerManager.state=2; PlayerManager.lastChannelId=2; "
                              "OrvZuTvWindow_OrvRenderWidget.visible=false\n"
                              "ok\tTV\t10000\tlist\tfocus=ChannelListView; focus.row=2\n"
                              "up ok\tTV\t10000\tabove-plays\tfocus=OrvZuTvWindow; PlayerManager.lastChannelId=4\n";

void walk(TourProcess &run)
{
    QVERIFY2(run.start(), run.output().constData());
    QVERIFY2(run.waitForFinished(300000), run.steps().constData());
    const QByteArray failure = run.firstFailure();
    QVERIFY2(failure.isEmpty(), failure.constData());
    QVERIFY2(run.finishedCleanly(), run.output().constData());
}

} // namespace

class tst_TvFavouritesProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movedFavouriteKeepsItsPlaceAfterRestart()
    {
        TourSimulator simulator;
        QVERIFY2(simulator.start(), simulator.output().constData());
        {
            TourProcess first(s_move, simulator.environment());
            walk(first);
            if (QTest::currentTestFailed())
                return;
        }
        TourProcess second(s_afterRestart, simulator.environment());
        walk(second);
    }
};

QTEST_GUILESS_MAIN(tst_TvFavouritesProcess)
#include "tst_tvfavouritesprocess.moc"
