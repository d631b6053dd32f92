// The player widget controller over the in-memory SDK's player: the settings
// panel's keys through the window system, its categories, its place on
// the screen under the program's look, sending the
// profile once per closing after a choice, the hint pictures and the
// subtitles widget's visibility.
#include "playbacktestrig.h"
#include "programstyles.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayersettingsmodel.h"
#include "playback/orvplayersettingswidget.h"
#include "playback/orvplayerwidgetcontroller.h"
#include "playback/orvsubtitleswidget.h"
#include "servicedoubles.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlistview.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzustandardbuttons.h"

#include <dralosdk/testcontrol.h>

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {
const int controllerTestBackKey = 0x0101000C;

DraloSdk::TracksInfoMap controllerTestTracks(const QList<int> &pids, int codec)
{
    DraloSdk::TracksInfoMap map;
    for (int pid : pids) {
        DraloSdk::TrackInfo track;
        track.pid = quint16(pid);
        track.language = QStringLiteral("rus");
        track.codecType = codec;
        map.insert(track.pid, track);
    }
    return map;
}

QList<int> controllerTestCategories(const OrvPlayerSettingsModel *model)
{
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data(Qt::UserRole).toInt();
    return ids;
}
} // namespace

class tst_OrvPlayerWidgetController : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<QWidget> window;
    TestUserProfile profile;
    TestProfiles profiles;
    OrvPlayerWidgetController *controller = nullptr;

    void setTracks(int audio, int subtitles)
    {
        QList<int> audioPids;
        QList<int> subtitlePids;
        for (int i = 0; i < audio; ++i)
            audioPids << 101 + i;
        for (int i = 0; i < subtitles; ++i)
            subtitlePids << 401 + i;
        DraloSdk::TestControl::setTracks(controllerTestTracks(audioPids, 0x1004), controllerTestTracks(subtitlePids, 0x3000), {});
    }
    // A remote-control key as the window system delivers it.
    void press(int key)
    {
        QWindow *handle = window->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(handle, QEvent::KeyPress, key,
                                                                                              Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(handle, QEvent::KeyRelease, key,
                                                                                              Qt::NoModifier);
    }
    int shownPage() const
    {
        QWidget *view = controller->settingsWidget()->currentView();
        if (!controller->settingsWidget()->isVisible() || !view || !view->isVisible())
            return -1;
        return view == controller->categoryView() ? 0 : 1;
    }

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("audioTrackID"), 101);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("subtitlesTrackID"), -1);
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        profile.flushes = 0;
        profiles.profile = &profile;
        OrvPlayerWidgetController::Sources sources;
        sources.manager = manager.get();
        sources.profiles = &profiles;
        controller = new OrvPlayerWidgetController(window.get(), sources);
        controller->settingsWidget()->setGeometry(340, 100, 600, 500);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup()
    {
        window.reset();
        manager.reset();
        timers.reset();
    }

    void keysBeforeTheFirstShow()
    {
        setTracks(2, 1);
        controller->reload();
        QCOMPARE(controller->panelState(), -1);
        QTest::keyClick(controller->categoryView(), Qt::Key_Right);
        QTest::keyClick(controller->categoryView(), Qt::Key_Return);
        QCOMPARE(controller->panelState(), -1);
        QVERIFY(!controller->isSettingsShowing());
    }

    void panelKeys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("page"); // -1: panel hidden
        QTest::newRow("shown") << QList<int>{} << 0 << 0;
        QTest::newRow("right opens a category") << QList<int>{Qt::Key_Right} << 1 << 1;
        QTest::newRow("ok opens a category") << QList<int>{Qt::Key_Return} << 1 << 1;
        QTest::newRow("home closes") << QList<int>{Qt::Key_Home} << 2 << -1;
        QTest::newRow("back closes") << QList<int>{controllerTestBackKey} << 2 << -1;
        QTest::newRow("left returns") << QList<int>{Qt::Key_Right, Qt::Key_Left} << 0 << 0;
        QTest::newRow("home returns") << QList<int>{Qt::Key_Right, Qt::Key_Home} << 0 << 0;
        QTest::newRow("back returns") << QList<int>{Qt::Key_Right, controllerTestBackKey} << 0 << 0;
        QTest::newRow("home twice closes") << QList<int>{Qt::Key_Right, Qt::Key_Home, Qt::Key_Home} << 2 << -1;
        QTest::newRow("ok applies and stays") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Return} << 1 << 1;
        QTest::newRow("left in the categories") << QList<int>{Qt::Key_Left} << 0 << 0;
        QTest::newRow("down moves the list") << QList<int>{Qt::Key_Down, Qt::Key_Right} << 1 << 1;
    }
    void panelKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, page);
        setTracks(2, 1);
        controller->reload();
        controller->showSettings();
        QCOMPARE(controller->panelState(), 0);
        QCOMPARE(shownPage(), 0);
        QVERIFY(controller->categoryView()->hasFocus());
        for (int key : keys)
            press(key);
        QCOMPARE(controller->panelState(), state);
        QCOMPARE(shownPage(), page);
        QCOMPARE(controller->isSettingsShowing(), page >= 0);
    }

    // A choice restarts playback, which reloads the lists: the cursor stays
    // on the chosen row, the chosen row carries the mark.
    void choiceKeepsTheCursorThroughTheReload()
    {
        setTracks(3, 1);
        controller->reload();
        controller->showSettings();
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(controller->itemView()->currentIndex().row(), 1);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("audioTrackID"), 102);
        controller->reload();
        QCOMPARE(shownPage(), 1);
        QCOMPARE(controller->itemView()->currentIndex().row(), 1);
        QVERIFY(controller->itemView()->currentIndex().data(Qt::EditRole).toBool());
        QCOMPARE(controller->categoryView()->currentIndex().row(), 0);
    }

    // The header names the category; Down reaches the second one.
    void headerAndSecondCategory()
    {
        setTracks(2, 1);
        controller->reload();
        controller->showSettings();
        const QString title = controller->settingsWidget()->headerText();
        QVERIFY(!title.isEmpty());
        QCOMPARE(title, title.toUpper());
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        QCOMPARE(controller->itemModel()->currentCategory(), int(OrvPlayerSettingsModel::SubtitlesCategory));
        QCOMPARE(controller->settingsWidget()->headerText(),
                 title + QStringLiteral(" / ") + controller->categoryView()->currentIndex().data().toString());
        press(Qt::Key_Left);
        QCOMPARE(controller->settingsWidget()->headerText(), title);
    }

    void emptyCategoryReturns()
    {
        setTracks(2, 1);
        controller->reload();
        OrvDataStorageItem stereo = record({{QStringLiteral("playerSettings_name"), QStringLiteral("STEREO_MODES")},
                                            {QStringLiteral("playerSettings_id"), 2}});
        controller->categoryModel()->setFixedItemsAndReset({stereo});
        controller->showSettings();
        press(Qt::Key_Right);
        QCOMPARE(controller->panelState(), 0);
        QCOMPARE(shownPage(), 0);
        QVERIFY(controller->categoryView()->hasFocus());
    }

    void categories_data()
    {
        QTest::addColumn<int>("audio");
        QTest::addColumn<int>("subtitles");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("both") << 2 << 1 << QList<int>{0, 1};
        QTest::newRow("one sound track, no subtitles") << 1 << 0 << QList<int>{};
        QTest::newRow("subtitles only") << 1 << 2 << QList<int>{1};
        QTest::newRow("sound tracks only") << 3 << 0 << QList<int>{0};
    }
    void categories()
    {
        QFETCH(int, audio);
        QFETCH(int, subtitles);
        QFETCH(QList<int>, ids);
        setTracks(audio, subtitles);
        QSignalSpy available(controller, &OrvPlayerWidgetController::settingsAvailable);
        controller->reload();
        QCOMPARE(controllerTestCategories(controller->categoryModel()), ids);
        QCOMPARE(available.size(), 1);
        QCOMPARE(available.at(0).at(0).toBool(), !ids.isEmpty());
    }

    void panelFitsTheScreen_data()
    {
        QTest::addColumn<bool>("highDefinition");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("hd") << true << QSize(1280, 720);
        QTest::newRow("sd") << false << QSize(720, 576);
    }
    // Opened over a screen that never placed it, the panel stands in the
    // middle of the safe area at its styled size, and both its pages show
    // every row whole between the header and the close button.
    void panelFitsTheScreen()
    {
        QFETCH(bool, highDefinition);
        QFETCH(QSize, screen);
        ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
        QVERIFY(look.loaded);
        QWidget page;
        auto *video = new QWidget(&page);
        OrvPlayerWidgetController::Sources sources;
        sources.manager = manager.get();
        sources.profiles = &profiles;
        auto *own = new OrvPlayerWidgetController(video, sources);
        QVERIFY(look.apply(&page, screen));
        video->setGeometry(page.rect());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        setTracks(4, 1);
        own->reload();
        own->showSettings();
        OrvPlayerSettingsWidget *panel = own->settingsWidget();
        const QRect safe = safeAreaRect(screen);
        const QRect placed = panel->geometry();
        QVERIFY2(safe.contains(placed), qPrintable(QStringLiteral("panel at %1,%2 %3x%4")
                                                       .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
        QVERIFY(qAbs(placed.center().x() - safe.center().x()) <= 1);
        QVERIFY(qAbs(placed.center().y() - safe.center().y()) <= 1);
        for (int page = 0; page < 2; ++page) {
            if (page == 1)
                QTest::keyClick(own->categoryView(), Qt::Key_Right);
            auto *view = qobject_cast<OrvListView *>(panel->currentView());
            QVERIFY(view && view->isVisible());
            QVERIFY(view->geometry().top() > 0);
            QVERIFY(view->geometry().bottom() < panel->buttonBox()->geometry().top());
            QAbstractItemModel *rows = view->model();
            QVERIFY(rows->rowCount() >= (page == 0 ? 2 : 4));
            for (int row = 0; row < rows->rowCount(); ++row) {
                const QRect shown = view->visualRect(rows->index(row, 0));
                QVERIFY2(view->contentsRect().contains(shown),
                         qPrintable(QStringLiteral("page %1 row %2 at %3..%4").arg(page).arg(row).arg(shown.top()).arg(shown.bottom())));
            }
        }
    }

    // A choice is sent once, when the panel closes; no choice sends nothing.
    void profileSentOncePerClosing()
    {
        setTracks(2, 1);
        controller->reload();
        controller->showSettings();
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QCOMPARE(profile.flushes, 0);
        press(Qt::Key_Return);
        press(Qt::Key_Left);
        press(Qt::Key_Home);
        QCOMPARE(controller->panelState(), 2);
        QCOMPARE(profile.flushes, 1);
        controller->showSettings();
        press(controllerTestBackKey);
        QCOMPARE(profile.flushes, 1);
        // The CLOSE button closes as well; without a current profile a
        // choice sends nothing.
        profiles.profile = nullptr;
        controller->showSettings();
        press(Qt::Key_Right);
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        controller->settingsWidget()->buttonBox()->pressButton(OrvZuStandardButtons::CLOSE);
        QCOMPARE(controller->panelState(), 2);
        QVERIFY(!controller->isSettingsShowing());
        QCOMPARE(profile.flushes, 1);
    }

    void hintNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("name");
        QTest::newRow("playing") << int(OrvPlayerManager::Playing) << 1 << "player_play.png";
        QTest::newRow("paused") << int(OrvPlayerManager::Paused) << 0 << "player_paused.png";
        QTest::newRow("left x2") << int(OrvPlayerManager::RewindingBackward) << -2 << "player_rewind_left_8.png";
        QTest::newRow("left x8") << int(OrvPlayerManager::RewindingBackward) << -8 << "player_rewind_left_8.png";
        QTest::newRow("right x9") << int(OrvPlayerManager::RewindingForward) << 9 << "player_rewind_right_16.png";
        QTest::newRow("right x32") << int(OrvPlayerManager::RewindingForward) << 32 << "player_rewind_right_32.png";
        QTest::newRow("left x64") << int(OrvPlayerManager::RewindingBackward) << -64 << "player_rewind_left_-1.png";
        QTest::newRow("right x1") << int(OrvPlayerManager::RewindingForward) << 1 << "player_rewind_right_-1.png";
        QTest::newRow("stopped") << int(OrvPlayerManager::Stopped) << 0 << "player_stop.png";
        QTest::newRow("inactive") << int(OrvPlayerManager::Inactive) << 0 << "";
        QTest::newRow("starting") << int(OrvPlayerManager::Starting) << 0 << "";
    }
    void hintNames()
    {
        QFETCH(int, state);
        QFETCH(int, speed);
        QFETCH(QString, name);
        QCOMPARE(OrvPlayerWidgetController::hintImageName(state, speed), name);
    }

    void hintShowsOnlyWhenEnabled()
    {
        OrvZuIconHint *hint = controller->hint();
        QCOMPARE(hint->objectName(), QStringLiteral("PlayerCentralHint"));
        QCOMPARE(controller->hideDelay(), 2000);
        controller->onPlayerStateChanged(OrvPlayerManager::Playing);
        QCOMPARE(controller->lastHintImage(), QString());
        QVERIFY(!hint->isVisible());
        controller->setEnabledHint(true);
        controller->setImagePrefix(QStringLiteral(":/style/pix/"));
        controller->onPlayerStateChanged(OrvPlayerManager::Paused);
        QCOMPARE(controller->lastHintImage(), QStringLiteral("player_paused.png"));
        QVERIFY(hint->isVisible());
        // Step rewinding keeps the hint up until it ends.
        controller->onSetPositionRewindStarted(OrvPlayerManager::Backward);
        QCOMPARE(controller->lastHintImage(), QStringLiteral("player_rewind_left.png"));
        QVERIFY(!hint->isAutoHideEnabled());
        controller->onSetPositionRewindFinished();
        QVERIFY(!hint->isVisible());
        QVERIFY(hint->isAutoHideEnabled());
    }

    void subtitlesFollowTheTrack()
    {
        auto *subtitles = new OrvSubtitlesWidget(window.get());
        controller->setSubtitlesWidget(subtitles);
        setTracks(1, 1);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("subtitlesTrackID"), 401);
        controller->onPlayerStateChanged(OrvPlayerManager::Playing);
        QVERIFY(subtitles->isVisible());
        controller->onPlayerStateChanged(OrvPlayerManager::Stopped);
        QVERIFY(!subtitles->isVisible());
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("subtitlesTrackID"), -1);
        controller->onPlayerStateChanged(OrvPlayerManager::Paused);
        QVERIFY(!subtitles->isVisible());
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvPlayerWidgetController>(argc, argv);
}
#include "tst_orvplayerwidgetcontroller.moc"
