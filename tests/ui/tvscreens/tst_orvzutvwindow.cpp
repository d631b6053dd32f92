// The TV window offscreen at 1280x720 over the in-memory SDK's player: which
// overlays each mode shows and focuses, the shelf sliding under the channel
// list, the channel popup's life and the children's rectangles.

#include "tvscreens/orvzutvwindow.h"

#include "../playback/playbacktestrig.h"

#include "playback/orvplayermanager.h"
#include "playback/orvplayerwidgetcontroller.h"
#include "playback/orvsubtitleswidget.h"
#include "playback/orvteletextwidget.h"
#include "playback/orvzuplayerwidget.h"
#include "services/tvcommerce/gstvrecords.h"
#include "services/tvcommerce/micrositebannerwidget.h"
#include "services/tvcommerce/micrositewidget.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvrender.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvstylemanager.h"
#include "tvscreens/widgets/epginfowidget.h"
#include "tvscreens/widgets/orvzuchannellistwindow.h"
#include "tvscreens/widgets/orvzurecommendedchannelswindow.h"
#include "tvscreens/widgets/orvzurecommendedcontentwindow.h"
#include "tvscreens/widgets/recommendedmovieswidget.h"

#include "recordinguishell.h"
#include "windowkeys.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const int TvWindowChannelUp = 0x01010006;
const int TvWindowChannelDown = 0x01010007;

} // namespace

class tst_OrvZuTvWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<RecordingUiShell> shell;
    std::unique_ptr<QWidget> top;
    OrvZuTvWindow *window = nullptr;

    // The overlays a mode may show, by name.
    QMap<QString, QWidget *> overlays() const
    {
        return {{QStringLiteral("info"), window->programInfoWidget()},
                {QStringLiteral("list"), window->channelListWindow()},
                {QStringLiteral("shelf"), window->recommendedMoviesWidget()},
                {QStringLiteral("channels"), window->recommendedChannelsWindow()},
                {QStringLiteral("content"), window->recommendedContentWindow()},
                {QStringLiteral("player"), window->playerWidget()},
                {QStringLiteral("banner"), window->micrositeBannerWidget()},
                {QStringLiteral("microsite"), window->micrositeWidget()}};
    }

    // As the styles' event asks for it.
    void relayout()
    {
        QEvent event{QEvent::Type(OrvStyleManager::RelayoutEvent)};
        QCoreApplication::sendEvent(window, &event);
    }

    QStringList shownOverlays() const
    {
        QStringList shown;
        const QMap<QString, QWidget *> all = overlays();
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            if (it.value()->isVisible())
                shown << it.key();
        }
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
    }

    void cleanupTestCase()
    {
        manager.reset();
        timers.reset();
    }

    void init()
    {
        shell = std::make_unique<RecordingUiShell>();
        shell->effects = false;
        top = std::make_unique<QWidget>();
        top->resize(1280, 720);
        window = new OrvZuTvWindow(top.get(), manager.get());
        window->setGeometry(0, 0, 1280, 720);
        top->show();
        top->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(top.get()));
        window->show();
        QCOMPARE(window->mode(), OrvZuTvWindow::Mode_FullScreen);
    }

    void cleanup()
    {
        top.reset();
        window = nullptr;
        shell.reset();
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("hint");

        QTest::newRow("0 full screen") << 0 << QStringList() << "window" << false;
        QTest::newRow("1 programme info") << 1 << QStringList{"info"} << "info" << false;
        QTest::newRow("2 channel list") << 2 << QStringList{"list", "shelf"} << "list" << false;
        QTest::newRow("3 recommended channels") << 3 << QStringList{"channels"} << "channels" << false;
        QTest::newRow("4 recommended content") << 4 << QStringList{"content"} << "content" << false;
        QTest::newRow("5 player full") << 5 << QStringList{"player"} << "player" << true;
        QTest::newRow("6 player small") << 6 << QStringList{"player"} << "player" << true;
        QTest::newRow("7 barker panel") << 7 << QStringList() << "barker" << false;
        QTest::newRow("8 banner") << 8 << QStringList{"banner"} << "banner" << false;
        QTest::newRow("9 microsite") << 9 << QStringList{"microsite"} << "microsite" << false;
    }

    // Each mode shows exactly its overlays, focuses its widget and keeps the
    // subtitles; going back to 0 hides them again.
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QString, focus);
        QFETCH(bool, hint);

        window->setBarkerPanelVisible(true);
        window->setMode(OrvZuTvWindow::Mode(mode));
        QCOMPARE(window->mode(), OrvZuTvWindow::Mode(mode));
        QCOMPARE(shownOverlays(), shown);
        QVERIFY(window->subtitlesWidget()->isVisible());
        QCOMPARE(window->playerController()->isEnabledHint(), hint);

        QMap<QString, QWidget *> focusWidgets = overlays();
        focusWidgets.insert(QStringLiteral("window"), window);
        focusWidgets.insert(QStringLiteral("barker"), window->barkerPanel());
        QWidget *expected = focusWidgets.value(focus);
        QVERIFY(expected);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused == expected || expected->isAncestorOf(focused),
                 qPrintable(focused ? focused->objectName() : QStringLiteral("(none)")));
        if (mode == 5)
            QCOMPARE(window->playerWidget()->mode(), OrvZuPlayerWidget::Mode_Normal);
        if (mode == 6)
            QCOMPARE(window->playerWidget()->mode(), OrvZuPlayerWidget::Mode_NoButtons);

        window->setMode(OrvZuTvWindow::Mode_FullScreen);
        QCOMPARE(shownOverlays(), QStringList());
        QVERIFY(window->subtitlesWidget()->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(window));
    }

    void recommendationTileFocused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("slides");
        QTest::newRow("3 recommended channels, sliding") << 3 << true;
        QTest::newRow("3 recommended channels") << 3 << false;
        QTest::newRow("4 recommended content, sliding") << 4 << true;
        QTest::newRow("4 recommended content") << 4 << false;
    }

    // A recommendation window opened from the picture has its strip focused
    // once shown, so the current tile is drawn in focus at the strip's
    // middle, and the arrows move it.
    void recommendationTileFocused()
    {
        QFETCH(int, mode);
        QFETCH(bool, slides);
        shell->effects = slides;
        QStandardItemModel model(5, 1);
        OrvCenteredItemView *strip = nullptr;
        QWidget *overlay = nullptr;
        if (mode == 3) {
            window->setRecommendedChannelsModel(&model);
            overlay = window->recommendedChannelsWindow();
            strip = window->recommendedChannelsWindow()->strip();
        } else {
            window->setRecommendedContentModel(&model);
            overlay = window->recommendedContentWindow();
            strip = window->recommendedContentWindow()->strip();
        }
        strip->setAnimationEnabled(false);
        // The tile's sizes as the HD style gives them.
        OrvRender *tiles = strip->itemRender();
        tiles->setProperty("imageMargins", QVariant::fromValue(OrvMargins(8, 8, 8, 48)));
        tiles->setProperty("imageSize", QSize(240, 135));
        tiles->reInit();
        QEvent styled{QEvent::Type(OrvAbstractItemView::StylesAppliedEvent)};
        QCoreApplication::sendEvent(overlay, &styled);
        strip->setCurrentIndex(model.index(2, 0));
        window->setMode(OrvZuTvWindow::Mode(mode));
        QTRY_VERIFY_WITH_TIMEOUT(overlay->isVisible() && !overlay->property("isOpening").toBool(), 10000);
        QVERIFY(strip->isVisible());
        QVERIFY(strip->hasFocus());
        QCOMPARE(strip->currentIndex(), model.index(2, 0));
        const QRect tile = strip->visualRect(strip->currentIndex());
        QVERIFY(!tile.isEmpty());
        QVERIFY2(strip->rect().contains(tile), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(tile.x()).arg(tile.y())
                                                             .arg(tile.width()).arg(tile.height())));

        WindowKeys::press(window, Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(strip->currentIndex(), model.index(3, 0), 10000);
        QVERIFY(strip->hasFocus());
        window->setMode(OrvZuTvWindow::Mode_FullScreen);
        QTRY_VERIFY_WITH_TIMEOUT(!overlay->isVisible(), 10000);
    }

    // Mode 2 shows the whole shelf and starts the hider (3 s by default);
    // the hider slides it to 40 %, channel down brings it back and stops a
    // pending hider, channel up minimises it again. The list's bottom edge
    // follows the shelf.
    void shelfSlides_data()
    {
        QTest::addColumn<bool>("animated");
        QTest::newRow("animated") << true;
        QTest::newRow("jumps") << false;
    }

    void shelfSlides()
    {
        QFETCH(bool, animated);
        RecommendedMoviesWidget *shelf = window->recommendedMoviesWidget();
        shelf->setMinimumHeight(200);
        relayout();
        window->setAnimationEnabled(animated);
        window->setMode(OrvZuTvWindow::Mode_ChannelList);
        QCOMPARE(window->showedPart(), 1.0f);
        QVERIFY(window->shelfHiderTimer()->isActive());
        QCOMPARE(window->shelfHiderTimer()->interval(), 3000);
        QCOMPARE(window->channelListWindow()->geometry(), QRect(0, 0, 1280, 520));
        QCOMPARE(shelf->geometry(), QRect(0, 520, 1280, 200));

        window->shelfHiderTimer()->setInterval(1);
        window->shelfHiderTimer()->start();
        QTRY_VERIFY_WITH_TIMEOUT(window->isRecommendationMinimized(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->shelfAnimation()->state(), QAbstractAnimation::Stopped, 10000);
        QCOMPARE(window->channelListWindow()->geometry(), QRect(0, 0, 1280, 640));
        QCOMPARE(shelf->geometry(), QRect(0, 640, 1280, 200));

        window->shelfHiderTimer()->setInterval(60000);
        window->shelfHiderTimer()->start();
        WindowKeys::press(window, TvWindowChannelDown);
        QVERIFY(!window->shelfHiderTimer()->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(window->showedPart(), 1.0f, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->shelfAnimation()->state(), QAbstractAnimation::Stopped, 10000);
        QVERIFY(shelf->hasFocus() || shelf->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(window->channelListWindow()->height(), 520);

        WindowKeys::press(window, TvWindowChannelUp);
        QTRY_VERIFY_WITH_TIMEOUT(window->isRecommendationMinimized(), 10000);
        QVERIFY(window->channelListWindow()->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == window->channelListWindow());

        // Entering mode 2 again shows the whole shelf.
        QTRY_COMPARE_WITH_TIMEOUT(window->shelfAnimation()->state(), QAbstractAnimation::Stopped, 10000);
        window->setMode(OrvZuTvWindow::Mode_FullScreen);
        window->setMode(OrvZuTvWindow::Mode_ChannelList);
        QCOMPARE(window->showedPart(), 1.0f);
    }

    // Channel keys pressed while the shelf moves are left to the window's
    // parent.
    void channelKeysPassWhileAnimating()
    {
        window->recommendedMoviesWidget()->setMinimumHeight(200);
        relayout();
        window->shelfAnimation()->setDuration(60000);
        window->setMode(OrvZuTvWindow::Mode_ChannelList);
        window->onHiderTriggered();
        QCOMPARE(window->shelfAnimation()->state(), QAbstractAnimation::Running);
        QEvent::Type seen = QEvent::None;
        struct Recorder : QObject
        {
            QEvent::Type *seen;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == TvWindowChannelDown)
                    *seen = event->type();
                return false;
            }
        } recorder;
        recorder.seen = &seen;
        window->installEventFilter(&recorder);
        WindowKeys::press(window, TvWindowChannelDown);
        QCOMPARE(seen, QEvent::KeyPress);
        QVERIFY(window->shelfHiderTimer()->isActive() || window->shelfAnimation()->state() == QAbstractAnimation::Running);
        window->shelfAnimation()->stop();
    }

    // The popup shows for 5 s after the last show, never while the
    // information panel is open, and modes 1, 3 and 4 hide it at once.
    void channelPopup_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("1 hides") << 1 << true;
        QTest::newRow("2 keeps") << 2 << false;
        QTest::newRow("3 hides") << 3 << true;
        QTest::newRow("4 hides") << 4 << true;
        QTest::newRow("5 keeps") << 5 << false;
    }

    void channelPopup()
    {
        QFETCH(int, mode);
        QFETCH(bool, hidden);
        OrvRenderWidget *popup = window->channelPopup();
        QCOMPARE(popup->objectName(), QStringLiteral("OrvZuTvWindow_OrvRenderWidget"));
        window->showChannelPopup(QModelIndex());
        QVERIFY(popup->isVisible());
        QVERIFY(window->channelPopupTimer()->isActive());
        QCOMPARE(window->channelPopupTimer()->interval(), 5000);
        // A band across the top of the safe area, with room for two lines.
        QCOMPARE(popup->geometry().topLeft(), QPoint(64, 36));
        QCOMPARE(popup->width(), 1152);
        QVERIFY(popup->height() >= 2 * popup->fontMetrics().lineSpacing());

        window->setMode(OrvZuTvWindow::Mode(mode));
        QCOMPARE(popup->isVisible(), !hidden);
        if (mode == 1) {
            window->showChannelPopup(QModelIndex());
            QVERIFY(!popup->isVisible());
            return;
        }
        window->channelPopupTimer()->setInterval(1);
        window->showChannelPopup(QModelIndex());
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 10000);
    }

    // Shown again while up, the popup stays its full time after the last
    // showing: the running timer is not restarted, the hide is put off.
    void channelPopupShownAgain()
    {
        OrvRenderWidget *popup = window->channelPopup();
        window->channelPopupTimer()->setInterval(300);
        window->showChannelPopup(QModelIndex());
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= 200, 10000);
        window->showChannelPopup(QModelIndex());
        clock.restart();
        QVERIFY(popup->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isVisible(), 10000);
        QVERIFY2(clock.elapsed() >= 290, qPrintable(QString::number(clock.elapsed())));
    }

    // The children's places at 1280x720 and a banner's own rectangle.
    void rectangles()
    {
        window->resize(1280, 719);
        window->resize(1280, 720);
        QCOMPARE(window->recommendedContentWindow()->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(window->recommendedChannelsWindow()->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(window->programInfoWidget()->height(), window->programInfoWidget()->sizeHint().height());
        QCOMPARE(window->programInfoWidget()->geometry().top(), 0);
        QCOMPARE(window->programInfoWidget()->width(), 1280);
        QCOMPARE(window->subtitlesWidget()->geometry().bottom(), 719);
        QCOMPARE(window->subtitlesWidget()->width(), 1280);
        QCOMPARE(window->teletextWidget()->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(window->micrositeWidget()->geometry(), QRect(0, 0, 1280, 720));
        // The panel stands on the safe area's bottom edge.
        QCOMPARE(window->barkerPanel()->geometry().bottom(), 683);
        QVERIFY(qAbs(window->barkerPanel()->geometry().center().x() - 640) <= 1);

        window->setMode(OrvZuTvWindow::Mode_PlayerFull);
        QCOMPARE(window->playerWidget()->geometry().bottom(), 719);
        QCOMPARE(window->playerWidget()->size(), window->playerWidget()->sizeHint());

        gstv::Banner banner;
        banner.caption = QStringLiteral("Скидка 30 % на кофеварку — только сегодня");
        banner.geometry = QRect(900, 80, 320, 180);
        banner.eventId = QStringLiteral("ev-7");
        window->setMicrositeBanner(banner);
        window->setMode(OrvZuTvWindow::Mode_TvCommerceBanner);
        QCOMPARE(window->micrositeBannerWidget()->geometry(), QRect(900, 80, 320, 180));
        QCOMPARE(window->micrositeBanner().eventId, QStringLiteral("ev-7"));
    }
};

int main(int argc, char **argv)
{
    return PlaybackTestRig::runPlaybackTest<tst_OrvZuTvWindow>(argc, argv);
}

#include "tst_orvzutvwindow.moc"
