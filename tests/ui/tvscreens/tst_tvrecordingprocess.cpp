// A network recording in the running program, against the simulator's demo
// operator (scripts/run.sh, the tour plug-in pressing the remote's keys):
// the programme on air on a channel that records but has no catch-up is
// ordered from the guide, the operator finishes it (the console's
// "recording done"), and once the programme has ended it plays from the
// recordings' list on the recording servers' address.
#include "tourprocess.h"

#include <QtTest/QTest>

namespace {

// On 18 December 2026 channel 58 (a regional one: recordings, no
// catch-up) shows "Вечерний Ургант" until 18:05; the program's clock starts
// two minutes before its end.
const char s_moment[] = "2026-12-18T18:03:00";

const char s_route[] =
    "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
    "ok\tTV\t10000\ttv\tfocus=OrvZuTvWindow; PlayerManager.state=2; PlayerManager.lastChannelId=2\n"
    "5 8\tTV\t10000\tzap\tPlayerManager.lastChannelId=58; PlayerManager.state=2\n"
    "menu\tMainWindow\t10000\thome-again\tfocus=MainMenu\n"
    "right ok\tEPG\t10000\tguide\tfocus=Guide_CategoryPanel_List; focus.text=Все каналы\n"
    "right\tEPG\t10000\tchannels\tfocus=OrvZuEpgModule_ChannelView_OrvListView; focus.row=57\n"
    "right\tEPG\t10000\ton-air\tfocus=OrvListView; focus.text=Вечерний Ургант [6+]\n"
    "ok\tEPG\t10000\tcard\tfocus=OrvZuEPGDetailsWindow_MainButtonBox; focus.text=Переключить на канал\n"
    "down right\tEPG\t10000\trecord\tfocus=OrvZuDetailsWindow_DetailButtonBox; focus.text=Записать\n"
    "ok\tEPG\t10000\tordered\tfocus=OrvZuDetailsWindow_DetailButtonBox; request~RecordedProgram/create\n"
    // Done, the operator tells the box, which reads its recordings again;
    // the programme ends meanwhile.
    "wait:65000 wait:65000\tEPG\t140000\tdone\trequest~RecordedProgram/list_by_acc\n"
    "favorites\tFavourite\t10000\tfavourites\tfocus=Favourites_CategoryPanel_List; focus.text=Избранные каналы\n"
    "down down down\tFavourite\t10000\trecordings\tfocus=Favourites_CategoryPanel_List; focus.text=Записи; "
    "RecordsFrame/OrvListView.count=1\n"
    "right\tFavourite\t10000\tlisted\tfocus=OrvListView; focus.row=0; focus.text=Вечерний Ургант\n"
    "ok\tFavourite\t10000\trecording-card\tfocus=OrvZuEPGDetailsWindow_MainButtonBox; focus.text=Смотреть\n"
    "ok\tTV\t20000\tplays\tfocus=OrvZuTvWindow; PlayerManager.state=2; "
    "PlayerManager.currentUrl~/demo/recordings/npvr-58.ts?utcstart=; request~/demo/recordings/npvr-58.ts\n";

// The "ordered" step: the operator finishes the recording once it is made.
const int s_orderedStep = 10;

} // namespace

class tst_TvRecordingProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doneRecordingPlaysFromTheRecordingServers()
    {
        QProcessEnvironment moment;
        moment.insert(QStringLiteral("ORV_DEBUG_DATETIME"), QString::fromLatin1(s_moment));
        TourProcess run(s_route, moment);
        QVERIFY2(run.start(), run.output().constData());
        // The simulator's first recording has id 1.
        QVERIFY2(run.commandWhenReached(s_orderedStep, "recording done 1", 300000), run.steps().constData());
        QVERIFY2(run.waitForFinished(600000), run.steps().constData());
        const QByteArray failure = run.firstFailure();
        QVERIFY2(failure.isEmpty(), failure.constData());
        QVERIFY2(run.finishedCleanly(), run.output().constData());
        // The servers sent the done recording on to its stream.
        const QByteArray served = run.simulatorLog();
        QVERIFY2(served.contains("recording 1 done"), served.right(2000).constData());
        QVERIFY2(served.contains("/demo/recordings/npvr-58.ts 302"), served.right(2000).constData());
    }
};

QTEST_GUILESS_MAIN(tst_TvRecordingProcess)
#include "tst_tvrecordingprocess.moc"
