// The playback bar over the in-memory SDK's player: its time texts, the
// button rows and their enabling, keys, the timeline's parts, the
// visibility rule for reports and what open() fetches.
#include "playbacktestrig.h"

#include "app/core/vodplaybackaccess.h"
#include "fakeplatformclient.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerwidget.h"
#include "playback/playbackwidgetfactory.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/radiobuttonbox.h"

#include <dralosdk/player.h>
#include <dralosdk/testcontrol.h>

#include <QtCore/QScopeGuard>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>
#include <memory>

using namespace PlaybackTestRig;

namespace {
using SB = OrvZuStandardButtons;

class RewindingService : public Zu::VodPlaybackAccess
{
public:
    bool canRewind = false;
    void play(const OrvDataStorageItem &, const Orv::PurchaseOption &) override { }
    void startPreview(const OrvDataStorageItem &, const Orv::PurchaseOption &, const OrvCallback &) override { }
    bool canRewindPlayingAsset() const override { return canRewind; }
};

// The platform client of one test: an account in the given state.
struct PlayerWidgetAccount
{
    explicit PlayerWidgetAccount(bool active)
    {
        client.state = active ? OrvPlatformClient::Active : OrvPlatformClient::NotAuthorized;
    }
    ~PlayerWidgetAccount() { OrvPlatformClient::setInstance(nullptr); }
    FakePlatformClient client;
};

QList<int> playerWidgetButtons(const OrvButtonBox *box)
{
    QList<int> ids;
    for (int i = 0; i < box->buttonCount(); ++i) {
        for (int id = 0; id < SB::ButtonCount; ++id) {
            if (box->indexOfButton(id) == i)
                ids << id;
        }
    }
    return ids;
}
} // namespace

class tst_OrvZuPlayerWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<QWidget> window;
    QWidget *screen = nullptr; // the playback screen, a sub-window as in the program
    OrvZuPlayerWidget *bar = nullptr;

    void playMovie()
    {
        manager->play(Orv::PlayArgs(QStringLiteral("http://vod.example/7.ts"), OrvPlayerManager::VodMovie,
                                    record({{QStringLiteral("id"), 7}})));
        QVERIFY(manager->isVodOrTrailer());
    }

private Q_SLOTS:
    void init()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        screen = new QWidget(window.get(), Qt::SubWindow);
        screen->setGeometry(window->rect());
        bar = createPlayer(screen, manager.get());
        bar->setContentsMargins(40, 10, 40, 10);
        bar->setTimeSpacing(20);
        bar->setTimelineHeight(12);
        bar->setTimelineTopIndent(6);
        bar->setTimelineRadius(6);
        bar->setHeightHintNormalMode(160);
        bar->setHeightHintNoButtonMode(60);
        bar->setHeightHintNormalTooltipMode(140);
        bar->setHeightHintNoButtonTooltipMode(50);
        bar->setPauseLiveColor(Qt::red);
        bar->setGeometry(0, 560, 1280, 160);
        window->show();
    }
    void cleanup()
    {
        window.reset();
        manager.reset();
        timers.reset();
    }

    void timeTexts_data()
    {
        QTest::addColumn<bool>("begin");
        QTest::addColumn<float>("position");
        QTest::addColumn<float>("duration");
        QTest::addColumn<float>("pauseLive");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("behind");
        QTest::newRow("movie") << false << 3725.5f << 7200.f << -1.f << "1:02:05" << "2:00:00" << "";
        QTest::newRow("duration 0") << false << 100.f << 0.f << -1.f << "0:00:00" << "0:00:00" << "";
        QTest::newRow("no begin: no behind-live text") << false << 100.f << 7200.f << 3725.5f << "0:01:40" << "2:00:00" << "";
        QTest::newRow("behind live") << true << 100.f << 3600.f << 3725.5f << "20:00" << "21:00" << "01:00:25";
        QTest::newRow("at the live edge") << true << 3725.5f << 7200.f << 3725.5f << "20:00" << "22:00" << "";
        QTest::newRow("less than a second behind") << true << 100.2f << 7200.f << 100.9f << "20:00" << "22:00" << "";
        QTest::newRow("no pause-live buffer") << true << 100.f << 7200.f << -1.f << "20:00" << "22:00" << "";
        QTest::newRow("negative position") << false << -50.f << 7200.f << -1.f << "0:00:00" << "2:00:00" << "";
    }
    void timeTexts()
    {
        QFETCH(bool, begin);
        QFETCH(float, position);
        QFETCH(float, duration);
        QFETCH(float, pauseLive);
        QFETCH(QString, current);
        QFETCH(QString, end);
        QFETCH(QString, behind);
        bar->newBeginTime(begin ? QDateTime(QDate(2026, 12, 15), QTime(20, 0)) : QDateTime());
        bar->mediaProgressEvent(position, duration, pauseLive);
        QCOMPARE(bar->currentTime(), current);
        QCOMPARE(bar->property("endTime").toString(), end);
        QCOMPARE(bar->shiftTimeToLive(), behind);
        QCOMPARE(bar->recordText(), behind.isEmpty() ? QString() : QStringLiteral("Record: (- %1)").arg(behind));
        QImage target(bar->size(), QImage::Format_ARGB32);
        bar->render(&target);
    }

    void buttonRows_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("nextPrevious");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("current");
        const QList<int> playing{SB::STOP, SB::BACKWARD_REWIND, SB::PAUSE, SB::FORWARD_REWIND, SB::SETTINGS};
        const QList<int> paused{SB::STOP, SB::BACKWARD_REWIND, SB::PLAY, SB::FORWARD_REWIND, SB::SETTINGS};
        QTest::newRow("playing") << int(OrvPlayerManager::Playing) << false << playing << int(SB::PAUSE);
        QTest::newRow("paused") << int(OrvPlayerManager::Paused) << false << paused << int(SB::PLAY);
        QTest::newRow("rewinding backward") << int(OrvPlayerManager::RewindingBackward) << false << paused
                                            << int(SB::BACKWARD_REWIND);
        QTest::newRow("rewinding forward") << int(OrvPlayerManager::RewindingForward) << false << paused
                                           << int(SB::FORWARD_REWIND);
        QTest::newRow("stopped") << int(OrvPlayerManager::Stopped) << false << paused << int(SB::PLAY);
        QTest::newRow("inactive") << int(OrvPlayerManager::Inactive) << false << paused << int(SB::PLAY);
        QTest::newRow("playing with next and previous")
            << int(OrvPlayerManager::Playing) << true
            << QList<int>{SB::STOP, SB::PREVIOUS_MEDIA, SB::BACKWARD_REWIND, SB::PAUSE, SB::FORWARD_REWIND, SB::NEXT_MEDIA, SB::SETTINGS}
            << int(SB::PAUSE);
    }
    void buttonRows()
    {
        PlayerWidgetAccount account(true);
        QFETCH(int, state);
        QFETCH(bool, nextPrevious);
        QFETCH(QList<int>, buttons);
        QFETCH(int, current);
        bar->setNextPreviousButtonsVisible(nextPrevious);
        bar->mediaProgressEvent(50, 100, 80, 10);
        bar->mediaStateChangeEvent(state);
        QCOMPARE(playerWidgetButtons(bar->buttonBox()), buttons);
        QCOMPARE(bar->buttonBox()->currentButton(), current);
        // A stop forgets the progress; other states keep it.
        const bool stop = state == OrvPlayerManager::Stopped || state == OrvPlayerManager::Inactive;
        QCOMPARE(bar->currentTime(), stop ? QStringLiteral("0:00:00") : QStringLiteral("0:00:50"));
        QCOMPARE(bar->pauseLiveMarkerRect().isNull(), stop);
        // A state outside the bar's list leaves the row as it is.
        bar->mediaStateChangeEvent(OrvPlayerManager::NoData);
        QCOMPARE(playerWidgetButtons(bar->buttonBox()), buttons);
        const QPoint offset = bar->buttonBox()->geometry().center() - bar->contentsRect().center();
        QVERIFY(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1);
    }

    void recordTextBesideTheButtons_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<int>("buttonWidth");
        QTest::newRow("1280") << 1280 << 64 << 24 << 60;
        QTest::newRow("720") << 720 << 36 << 22 << 50;
    }
    // The behind-live text shares the buttons' row: the buttons leave it
    // room on the right instead of being drawn over it.
    void recordTextBesideTheButtons()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        QFETCH(int, fontPixels);
        QFETCH(int, buttonWidth);
        PlayerWidgetAccount account(true);
        bar->buttonBox()->setButtonWidth(buttonWidth);
        bar->buttonBox()->setButtonHeight(45);
        bar->buttonBox()->setButtonSpacing(8);
        QFont font = bar->font();
        font.setPixelSize(fontPixels);
        bar->setFont(font);
        bar->setGeometry(0, 0, width, 160);
        bar->setContentsMargins(margin, 10, margin, 10);
        bar->setMode(OrvZuPlayerWidget::Mode_Normal);
        bar->newBeginTime(QDateTime(QDate(2026, 12, 15), QTime(20, 0)));
        bar->mediaStateChangeEvent(OrvPlayerManager::Paused);
        bar->mediaProgressEvent(600, 3600, 2100, 0);
        const QString record = bar->recordText();
        QVERIFY(!record.isEmpty());
        const int recordLeft = bar->contentsRect().right() + 1 - QFontMetrics(bar->font()).horizontalAdvance(record);
        const QRect buttons = bar->buttonBox()->geometry();
        QVERIFY(buttons.width() >= 5 * buttonWidth);
        QVERIFY2(buttons.right() < recordLeft,
                 qPrintable(QStringLiteral("buttons to %1, text from %2").arg(buttons.right()).arg(recordLeft)));
        QVERIFY(buttons.left() >= bar->contentsRect().left());
        // Back at the live edge the row centres its buttons again.
        bar->mediaProgressEvent(2100, 3600, 2100, 0);
        QVERIFY(bar->recordText().isEmpty());
        QVERIFY(qAbs(bar->buttonBox()->geometry().center().x() - bar->contentsRect().center().x()) <= 1);
    }

    void rewindEnabling_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("accountActive");
        QTest::addColumn<int>("service"); // -1 none, else its answer
        QTest::addColumn<bool>("movie");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("active account") << 0 << true << -1 << false << true;
        QTest::newRow("active account, no-rewind mode") << 1 << true << 1 << true << false;
        QTest::newRow("inactive, no service") << 0 << false << -1 << true << false;
        QTest::newRow("inactive, service allows a movie") << 0 << false << 1 << true << true;
        QTest::newRow("inactive, service forbids") << 0 << false << 0 << true << false;
        QTest::newRow("inactive, service, not a movie") << 0 << false << 1 << false << false;
        QTest::newRow("no buttons mode, active") << 2 << true << -1 << false << true;
    }
    void rewindEnabling()
    {
        QFETCH(int, mode);
        QFETCH(bool, accountActive);
        QFETCH(int, service);
        QFETCH(bool, movie);
        QFETCH(bool, enabled);
        PlayerWidgetAccount account(accountActive);
        RewindingService rewinding;
        rewinding.canRewind = service == 1;
        if (service >= 0)
            bar->setPlaybackService(&rewinding);
        if (movie)
            playMovie();
        bar->setMode(OrvZuPlayerWidget::Mode(mode));
        bar->mediaStateChangeEvent(OrvPlayerManager::Playing);
        QCOMPARE(bar->buttonBox()->isButtonEnabled(SB::BACKWARD_REWIND), enabled);
        QCOMPARE(bar->buttonBox()->isButtonEnabled(SB::FORWARD_REWIND), enabled);
        QCOMPARE(bar->buttonBox()->isVisible(), mode != 2);
        bar->setSettingsEnabled(true);
        QVERIFY(bar->buttonBox()->isButtonEnabled(SB::SETTINGS));
        bar->setSettingsEnabled(false);
        QVERIFY(!bar->buttonBox()->isButtonEnabled(SB::SETTINGS));
        bar->setPlaybackService(nullptr);
    }

    void sizeHints_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("toolTip");
        QTest::addColumn<int>("height");
        QTest::newRow("normal") << 0 << false << 160;
        QTest::newRow("no rewind, tool-tip") << 1 << true << 140;
        QTest::newRow("no buttons") << 2 << false << 60;
        QTest::newRow("no buttons, tool-tip") << 2 << true << 50;
    }
    void sizeHints()
    {
        QFETCH(int, mode);
        QFETCH(bool, toolTip);
        QFETCH(int, height);
        screen->setContentsMargins(10, 0, 30, 0);
        bar->setMode(OrvZuPlayerWidget::Mode(mode));
        bar->setToolTipMode(toolTip);
        QCOMPARE(bar->sizeHint(), QSize(1240, height));
        OrvZuPlayerWidget alone(nullptr, manager.get());
        QCOMPARE(alone.sizeHint(), alone.QWidget::sizeHint());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("current");
        QTest::newRow("media_play while paused") << int(Qt::Key_MediaPlay) << int(OrvPlayerManager::Paused) << int(SB::PLAY);
        QTest::newRow("media_pause while playing") << int(Qt::Key_Pause) << int(OrvPlayerManager::Playing) << int(SB::PAUSE);
        QTest::newRow("media_play_pause while playing") << 0x01010000 << int(OrvPlayerManager::Playing) << int(SB::PAUSE);
        QTest::newRow("media_play_pause while paused") << 0x01010000 << int(OrvPlayerManager::Paused) << int(SB::PLAY);
        QTest::newRow("media_stop") << int(Qt::Key_MediaStop) << int(OrvPlayerManager::Playing) << int(SB::STOP);
        QTest::newRow("media_fastbackward") << int(Qt::Key_Back) << int(OrvPlayerManager::Playing) << int(SB::BACKWARD_REWIND);
        QTest::newRow("media_fastforward") << int(Qt::Key_Forward) << int(OrvPlayerManager::Playing) << int(SB::FORWARD_REWIND);
        QTest::newRow("settings") << 0x01010002 << int(OrvPlayerManager::Playing) << int(SB::SETTINGS);
        QTest::newRow("other key") << int(Qt::Key_5) << int(OrvPlayerManager::Playing) << int(SB::PAUSE);
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, state);
        QFETCH(int, current);
        PlayerWidgetAccount account(true);
        bar->setSettingsEnabled(true);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        bar->open();
        bar->mediaStateChangeEvent(state);
        QVERIFY(bar->hasButtonsFocus());
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
        QCOMPARE(bar->buttonBox()->currentButton(), current);
    }

    // Right moves to the asset types when there are some, Left back.
    void focusChain()
    {
        Zu::RadioButtonBox *assets = bar->assetTypeButtonBox();
        addStandardButton(assets, SB::PLAY, 1);
        bar->setMode(OrvZuPlayerWidget::Mode_Normal);
        QVERIFY(!assets->isVisible());
        addStandardButton(assets, SB::STOP, 2);
        bar->setMode(OrvZuPlayerWidget::Mode_Normal);
        QVERIFY(assets->isVisible());
        // Right of the transport buttons, never over them.
        QCOMPARE(assets->geometry().right(), bar->contentsRect().right());
        QVERIFY(assets->x() > bar->buttonBox()->geometry().right());
        bar->setMode(OrvZuPlayerWidget::Mode_NoButtons);
        QVERIFY(!assets->isVisible());
        bar->setMode(OrvZuPlayerWidget::Mode_Normal);
        PlayerWidgetAccount account(true);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        bar->open();
        bar->mediaStateChangeEvent(OrvPlayerManager::Playing);
        QVERIFY(bar->hasButtonsFocus());
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(window->windowHandle(), Qt::Key_Right);
        QTRY_VERIFY(assets->hasFocus());
        QSignalSpy selected(bar, &OrvZuPlayerWidget::selectedAssetTypeButtonChanged);
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QCOMPARE(selected.size(), 1);
    }

    // Where the row is tight, the qualities keep the transport buttons'
    // own gap from them rather than closing up.
    void assetTypesKeepTheButtonsGap()
    {
        Zu::RadioButtonBox *assets = bar->assetTypeButtonBox();
        addStandardButton(assets, SB::PLAY, 1);
        addStandardButton(assets, SB::STOP, 2);
        OrvButtonBox *buttons = bar->buttonBox();
        buttons->setSpacing(16);
        bar->setMode(OrvZuPlayerWidget::Mode_Normal);
        QVERIFY(assets->isVisible());
        const int gap = buttons->spacing();
        const int assetsWidth = assets->sizeHint().width();
        // Centred, the transport buttons would end half a gap from the qualities.
        const QMargins margins = bar->contentsMargins();
        bar->resize(buttons->width() + 2 * assetsWidth + gap + margins.left() + margins.right(), bar->height());
        QCoreApplication::sendPostedEvents();
        const int firstQuality = assets->x() + assets->buttonRect(0).left();
        QVERIFY2(firstQuality - buttons->geometry().right() - 1 >= gap,
                 qPrintable(QStringLiteral("buttons end at %1, qualities begin at %2")
                                .arg(buttons->geometry().right())
                                .arg(firstQuality)));
        QCOMPARE(assets->geometry().right(), bar->contentsRect().right());
        QVERIFY(buttons->x() >= bar->contentsRect().left());
    }

    void timelineParts_data()
    {
        QTest::addColumn<float>("position");
        QTest::addColumn<float>("duration");
        QTest::addColumn<float>("pauseLive");
        QTest::addColumn<float>("begin");
        QTest::addColumn<double>("playedFrom"); // shares of the width; from > to: empty
        QTest::addColumn<double>("playedTo");
        QTest::addColumn<double>("marker"); // share; -1: none
        QTest::newRow("half played") << 50.f << 100.f << -1.f << 0.f << 0.0 << 0.5 << -1.0;
        QTest::newRow("from the available begin") << 50.f << 100.f << 80.f << 10.f << 0.1 << 0.5 << 0.8;
        QTest::newRow("marker at the end") << 100.f << 100.f << 100.f << 0.f << 0.0 << 1.0 << 1.0;
        QTest::newRow("marker past the end: none") << 10.f << 100.f << 101.f << 0.f << 0.0 << 0.1 << -1.0;
        QTest::newRow("duration 0, marker at 0") << 10.f << 0.f << 0.f << 0.f << 1.0 << 0.0 << 0.0;
        QTest::newRow("duration 0, no marker") << 10.f << 0.f << 5.f << 0.f << 1.0 << 0.0 << -1.0;
        QTest::newRow("position beyond the end") << 500.f << 100.f << -1.f << 0.f << 0.0 << 1.0 << -1.0;
        QTest::newRow("negative position") << -500.f << 100.f << -1.f << 0.f << 0.0 << 0.0 << -1.0;
    }
    void timelineParts()
    {
        QFETCH(float, position);
        QFETCH(float, duration);
        QFETCH(float, pauseLive);
        QFETCH(float, begin);
        QFETCH(double, playedFrom);
        QFETCH(double, playedTo);
        QFETCH(double, marker);
        bar->mediaProgressEvent(position, duration, pauseLive, begin);
        QImage target(bar->size(), QImage::Format_ARGB32);
        bar->render(&target);
        // The timeline runs between the two times as they were drawn.
        const QRect timeline = bar->timelineRect();
        QCOMPARE(timeline.left(), bar->currentTimeRect().right() + 20);
        QCOMPARE(timeline.right(), bar->totalTimeRect().left() - 20);
        QCOMPARE(timeline.top(), bar->contentsRect().top() + 6);
        QCOMPARE(timeline.height(), 12);
        QVERIFY(timeline.width() > 800);
        const int width = timeline.width();
        const QRect part = bar->playedPartRect();
        if (playedFrom >= playedTo) {
            QVERIFY(!part.isValid());
        } else {
            QCOMPARE(part, QRect(QPoint(timeline.left() + int(width * playedFrom), timeline.top()),
                                 QPoint(timeline.left() + int(width * playedTo) - 1, timeline.bottom())));
        }
        const QRect pauseLiveMarker = bar->pauseLiveMarkerRect();
        if (marker < 0)
            QVERIFY(pauseLiveMarker.isNull());
        else
            QCOMPARE(pauseLiveMarker, QRect(timeline.left() + int(width * marker), timeline.top(), 6, 12));
    }

    // Reports of any size paint without harm.
    void garbageReports()
    {
        bar->newBeginTime(QDateTime(QDate(2026, 12, 15), QTime(20, 0)));
        const float values[] = {-1e30f, -1.f, 0.f, 1e9f, 1e30f, std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN()};
        QImage target(bar->size(), QImage::Format_ARGB32);
        for (float a : values) {
            for (float b : values) {
                bar->mediaProgressEvent(a, b, b, a);
                bar->render(&target);
                QVERIFY(bar->shiftTimeToLive().size() < 40);
            }
        }
    }

    // Reports to a hidden bar change nothing; open() fetches them.
    // A rewind at the device's speeds shows its speed beside the buttons;
    // playing and pause show none.
    void rewindSpeed_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("text");
        QTest::newRow("forward once") << false << 1 << QStringLiteral("×2");
        QTest::newRow("backward once") << true << 1 << QStringLiteral("×2");
        QTest::newRow("backward twice") << true << 2 << QStringLiteral("×4");
    }

    void rewindSpeed()
    {
        QFETCH(bool, backward);
        QFETCH(int, presses);
        QFETCH(QString, text);
        DraloSdk::TestControl::setScripted(false);
        DraloSdk::TestControl::freezeClock();
        const auto restore = qScopeGuard([] {
            OrvPlayer::player()->stop();
            DraloSdk::TestControl::unfreezeClock();
            DraloSdk::TestControl::setScripted(true);
        });
        const auto deliver = [] { QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall); };
        DraloSdk::Player::instance()->setDurationHint(3600);
        manager->play(Orv::PlayArgs(QStringLiteral("udp://239.0.0.9:1234"), OrvPlayerManager::VodMovie,
                                    record({{QStringLiteral("id"), 7}}), 600));
        QCoreApplication::processEvents();
        DraloSdk::TestControl::advanceClock(300);
        QTRY_COMPARE(manager->state(), int(OrvPlayerManager::Playing));
        QCOMPARE(bar->rewindSpeed(), QString());
        for (int i = 0; i < presses; ++i) {
            if (backward)
                manager->backward(OrvPlayerManager::SpeedRewind);
            else
                manager->forward(OrvPlayerManager::SpeedRewind);
            deliver();
        }
        QCOMPARE(bar->rewindSpeed(), text);
        QCOMPARE(bar->property("rewindSpeed").toString(), text);
        manager->pause();
        deliver();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Paused));
        QCOMPARE(bar->rewindSpeed(), QString());
    }

    void hiddenBarAndOpen()
    {
        bar->hide();
        bar->mediaProgressEvent(50, 100, -1, 0);
        bar->mediaStateChangeEvent(OrvPlayerManager::Playing);
        QCOMPARE(bar->currentTime(), QStringLiteral("0:00:00"));
        QCOMPARE(bar->buttonBox()->buttonCount(), 0);
        // Opening counts as visible.
        bar->setProperty("isOpening", true);
        bar->mediaProgressEvent(50, 100, -1, 0);
        QCOMPARE(bar->currentTime(), QStringLiteral("0:00:50"));
        bar->setProperty("isOpening", false);

        playMovie();
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("position"), 125.0);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("duration"), 3600.0);
        DraloSdk::TestControl::setPlayerValue(QStringLiteral("durationOk"), true);
        sdkStarted();
        playingTick();
        QCOMPARE(manager->state(), int(OrvPlayerManager::Playing));
        bar->show();
        bar->open();
        QCOMPARE(bar->endTime(), QStringLiteral("1:00:00"));
        QCOMPARE(bar->currentTime(), QStringLiteral("0:02:05"));
        QCOMPARE(bar->buttonBox()->currentButton(), int(SB::PAUSE));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvZuPlayerWidget>(argc, argv);
}
#include "tst_orvzuplayerwidget.moc"
