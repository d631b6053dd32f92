// Profiles created, changed and deleted under "Настройки" → "Профили" in
// the running program, against the simulator's demo operator (scripts/run.sh,
// the tour plug-in pressing the remote's keys); the simulator's own records
// (its console's "profiles") say what the platform kept.
#include "tourprocess.h"

#include <QtTest/QTest>

namespace {

// From the home screen to a new profile, made with its defaults ("USER")
// and the family's PIN.
const char s_created[] = "-\tMainWindow\t120000\thome\tfocus=MainMenu; focus.text=Телевидение\n"
                         "settings\tSettings\t10000\tsettings\tfocus=OrvZuMenuWindow_List; focus.text=Мои настройки\n"
                         "right right ok\tSettings\t10000\tprofiles\tfocus=SettingsListView; focus.text=Сменить профиль\n"
                         "down down\tSettings\t10000\tcreate\tfocus=SettingsListView; focus.text=Создать профиль\n"
                         "ok\tSettings\t10000\tnew\tfocus=SettingsListView; focus.text=Имя\n"
                         "back\tSettings\t10000\tnew-pin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n"
                         "0 0 0 0 ok\tSettings\t10000\tcreated\tfocus=SettingsListView; focus.text=Создать профиль; "
                         "request~/Profile/insert_new 200\n";

// Its films bought without the PIN, saved with the family's PIN.
const char s_edited[] =
    "up\tSettings\t10000\tedit\tfocus=SettingsListView; focus.text=Изменить профиль\n"
    "ok\tSettings\t10000\tedit-list\tfocus=SettingsListView; focus.text=Семья\n"
    "down down\tSettings\t10000\tedit-new\tfocus=SettingsListView; focus.text=USER\n"
    "ok\tSettings\t10000\teditor\tfocus=SettingsListView; focus.text=Имя\n"
    "down down down\tSettings\t10000\teditor-vod\tfocus=SettingsListView; focus.text=Покупка фильмов\n"
    "ok back\tSettings\t10000\tedit-pin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n"
    "0 0 0 0 ok\tSettings\t10000\tedited\tfocus=SettingsListView; focus.text=USER; request~/Profile/update_new 200\n";

// Deleted after the PIN and the question; the list keeps the other two.
const char s_deleted[] =
    "back down down\tSettings\t10000\tdelete\tfocus=SettingsListView; focus.text=Удалить профиль\n"
    "ok\tSettings\t10000\tdelete-list\tfocus=SettingsListView; focus.text=Семья\n"
    "down down\tSettings\t10000\tdelete-new\tfocus=SettingsListView; focus.text=USER\n"
    "ok\tSettings\t10000\tdelete-pin\tfocus=OrvZuPinDialog_LineEdit; focus.text=\n"
    "0 0 0 0 ok\tSettings\t10000\tdelete-confirm\tfocus=OrvZuMessageDialog_ButtonBox; focus.text=Согласен\n"
    "ok\tSettings\t10000\tdeleted\tfocus=SettingsListView; focus.text=Дети; request~/Profile/delete_new 200\n"
    "back up up up\tSettings\t10000\tchange\tfocus=SettingsListView; focus.text=Сменить профиль\n"
    "ok down\tSettings\t10000\tchange-list\tfocus=SettingsListView; focus.text=Дети; SettingsListView.count=2\n";

// The last step waits for the records, asked for once the step before it
// has passed.
const char s_records[] = "wait:500\t-\t60000\trecords\trequest~profile 1 \n";

// The "profiles" reply in the log: its lines, from the first on.
QByteArray profilesReply(const QByteArray &served)
{
    const int start = served.indexOf("\nprofile 1 ") + 1;
    QByteArray reply;
    for (const QByteArray &line : served.mid(start > 0 ? start : served.size()).split('\n')) {
        if (!line.startsWith("profile "))
            break;
        reply += line + '\n';
    }
    return reply;
}

const QByteArray s_family = "profile 1 isMaster=1 isCurrent=1 pinEnable=0 purchaseVodAllow=1 subscribeAllow=1 maxAllow=4 Семья\n";
const QByteArray s_children = "profile 2 isMaster=0 isCurrent=0 pinEnable=1 purchaseVodAllow= subscribeAllow=0 maxAllow=2 Дети\n";

} // namespace

class tst_ProfilesProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keptByThePlatform_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QByteArray>("profiles"); // the simulator's records after the walk

        QTest::newRow("created and changed")
            << QByteArray(s_created) + s_edited
            << s_family + s_children
                   + "profile 3 isMaster=0 isCurrent=0 pinEnable=0 purchaseVodAllow=2 subscribeAllow= maxAllow= USER\n";
        QTest::newRow("created, changed and deleted") << QByteArray(s_created) + s_edited + s_deleted << s_family + s_children;
    }

    void keptByThePlatform()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, profiles);

        TourProcess run(steps + s_records);
        QVERIFY2(run.start(), run.output().constData());
        const int records = run.stepCount();
        QVERIFY2(QTest::qWaitFor([&run, records] { return run.reached(records - 1) || !run.isRunning(); }, 300000),
                 run.steps().constData());
        QVERIFY(run.command("profiles"));
        QVERIFY2(run.waitForFinished(120000), run.output().constData());
        const QByteArray failure = run.firstFailure();
        QVERIFY2(failure.isEmpty(), failure.constData());
        QVERIFY2(run.finishedCleanly(), run.output().constData());
        const QByteArray reply = profilesReply(run.simulatorLog());
        QVERIFY2(reply == profiles, reply.constData());
    }
};

QTEST_GUILESS_MAIN(tst_ProfilesProcess)
#include "tst_profilesprocess.moc"
