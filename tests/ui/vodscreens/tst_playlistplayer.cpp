// The playlist player over the program's player manager on the in-memory
// SDK: the playing movie's place in the list decides the steps.

#include "app/core/applicationcontrollerinterface.h"
#include "playback/orvplayargs.h"
#include "playback/orvplayermanager.h"
#include "playbacktestrig.h"
#include "vodscreens/playlistplayer.h"

#include <QtCore/QStringList>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

// Records the episode steps the player asks for.
class StepController : public Zu::ApplicationControllerInterface
{
public:
    QStringList steps;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void playNextEpisode() override { steps << QStringLiteral("next"); }
    void playPrevEpisode() override { steps << QStringLiteral("previous"); }
};

OrvDataStorageItem playlistMovie(int id)
{
    return record({{QStringLiteral("id"), id}, {QStringLiteral("name"), QStringLiteral("Фильм %1").arg(id)}});
}

} // namespace

class tst_PlaylistPlayer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
    }

    void cleanup()
    {
        manager.reset();
        timers.reset();
        OrvPlayer::player()->stop();
    }

    void steps_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<QStringList>("steps");
        const QList<int> three = {11, 12, 13};
        QTest::newRow("empty") << QList<int>{} << 11 << -1 << false << QStringList{};
        QTest::newRow("first") << three << 11 << 0 << true << QStringList{"next"};
        QTest::newRow("middle") << three << 12 << 1 << true << QStringList{"next", "previous"};
        QTest::newRow("last") << three << 13 << 2 << false << QStringList{"previous"};
        QTest::newRow("absent") << three << 99 << -1 << false << QStringList{};
        QTest::newRow("doubled row steps from its first place") << QList<int>{11, 12, 11} << 11 << 0 << true
                                                                << QStringList{"next"};
        QTest::newRow("only row") << QList<int>{11} << 11 << 0 << false << QStringList{};
    }
    void steps()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, playing);
        QFETCH(int, index);
        QFETCH(bool, hasNext);
        QFETCH(QStringList, steps);
        StepController controller;
        Zu::Vod::PlaylistPlayer player(&controller, manager.get());
        QVERIFY(!player.hasPlaylist());
        QList<OrvDataStorageItem> movies;
        for (int id : std::as_const(rows))
            movies << playlistMovie(id);
        player.setPlaylist(movies);
        QCOMPARE(player.hasPlaylist(), !rows.isEmpty());
        QCOMPARE(player.playlist().size(), rows.size());
        // Nothing plays yet.
        QCOMPARE(player.indexOfCurrentItem(), -1);
        QVERIFY(!player.playNext());

        manager->play(Orv::PlayArgs(QStringLiteral("rtsp://127.0.0.1/m.ts"), OrvPlayerManager::VodMovie, playlistMovie(playing)));
        sdkStarted();
        QCOMPARE(manager->currentItem().valueAsInt("id"), playing);
        QCOMPARE(player.indexOfCurrentItem(), index);
        QCOMPARE(player.hasNext(), hasNext);
        QCOMPARE(player.playNext(), steps.contains(QLatin1String("next")));
        QCOMPARE(player.playPrevious(), steps.contains(QLatin1String("previous")));
        QCOMPARE(controller.steps, steps);
        // The steps leave the list as it was.
        QCOMPARE(player.playlist().size(), rows.size());

        player.clearPlaylist();
        QVERIFY(!player.hasPlaylist());
        QVERIFY(!player.playNext());
        QVERIFY(!player.playPrevious());
        QCOMPARE(controller.steps, steps);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_PlaylistPlayer>(argc, argv);
}

#include "tst_playlistplayer.moc"
