// Reminders set from the guide in the running program, against the
// simulator's demo operator (scripts/run.sh, the tour plug-in pressing the
// remote's keys). The program's clock starts two minutes before a
// programme of "Столица" begins, so a reminder set on it falls due while
// the test waits for the stop that shows it.
#include "tourprocess.h"

#include <QtTest/QTest>

namespace {

// The demo operator's guide is the same for the same day: on 18 December
// 2026 "Доброе утро" starts at 18:10 on channel 2, right after the film
// that is on.
const char s_moment[] = "2026-12-18T18:08:00";

// From the home screen to that programme's card and its reminder button.
const char s_toTheReminder[] =
    "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
    "right ok\tEPG\t10000\tguide\tfocus=Guide_CategoryPanel_List; focus.text=Все каналы\n"
    "right\tEPG\t10000\tchannels\tfocus=OrvZuEpgModule_ChannelView_OrvListView\n"
    "right\tEPG\t10000\tprogrammes\tfocus=OrvListView; focus.text=Художественный фильм [6+]\n"
    "down\tEPG\t10000\tnext\tfocus=OrvListView; focus.text=Доброе утро [6+]\n"
    "ok\tEPG\t10000\tcard\tfocus=OrvZuEPGDetailsWindow_MainButtonBox; focus.text=Переключить на канал\n"
    "down right\tEPG\t10000\tbell\tfocus=OrvZuDetailsWindow_DetailButtonBox; focus.text=Напомнить\n"
    "ok\tEPG\t10000\tset\tfocus=OrvZuMessageDialog_ButtonBox; focus.text=ОК\n"
    "ok\tEPG\t10000\tsetOk\tfocus=OrvZuDetailsWindow_DetailButtonBox; focus.text=Не напоминать\n";

} // namespace

class tst_TvGuideProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reminder_data()
    {
        QTest::addColumn<QByteArray>("steps"); // after the reminder is set

        QTest::newRow("due: shown, offers the channel, which then plays")
            << QByteArray("-\tEPG\t240000\tdue\tNotificationToolTip.visible=true\n"
                          "up\tEPG\t10000\toffer\tfocus=OrvZuMessageDialog_ButtonBox; focus.text=Смотреть\n"
                          "ok\tTV\t20000\tswitched\tfocus=OrvZuTvWindow; PlayerManager.lastChannelId=2; "
                          "PlayerManager.state=2\n");
        QTest::newRow("listed under the reminders; removed from its card, the emptied list gives the focus back")
            << QByteArray("favorites\tFavourite\t10000\tfavourites\tfocus=Favourites_CategoryPanel_List\n"
                          "down down\tFavourite\t10000\treminders\tfocus.text=Напоминания\n"
                          "right\tFavourite\t10000\tlisted\tfocus=OrvListView; focus.text~Доброе утро\n"
                          "ok\tFavourite\t10000\tlisted-card\tfocus=OrvZuEPGDetailsWindow_MainButtonBox\n"
                          "down right\tFavourite\t10000\tlisted-bell\tfocus.text=Не напоминать\n"
                          "ok\tFavourite\t10000\tremoved\tfocus=Favourites_CategoryPanel_List; focus.text=Напоминания\n");
    }

    void reminder()
    {
        QFETCH(QByteArray, steps);
        QProcessEnvironment moment;
        moment.insert(QStringLiteral("ORV_DEBUG_DATETIME"), QString::fromLatin1(s_moment));
        TourProcess run(s_toTheReminder + steps, moment);
        QVERIFY2(run.start(), run.output().constData());
        QVERIFY2(run.waitForFinished(600000), run.steps().constData());
        const QByteArray failure = run.firstFailure();
        QVERIFY2(failure.isEmpty(), failure.constData());
        QVERIFY2(run.finishedCleanly(), run.output().constData());
    }
};

QTEST_GUILESS_MAIN(tst_TvGuideProcess)
#include "tst_tvguideprocess.moc"
