// The video playback window over the in-memory SDK's player: which panel
// each mode shows and focuses, the recommendations row while paused, the
// Up/Down/back keys between bar and row, the episode pop-up's ten seconds
// and its name beside the picture, and a chosen recommendation.
#include "playbacktestrig.h"
#include "playbackwindowstandins.h"

#include "catalogue/episodelayouts.h"
#include "core/orvtime.h"
#include "playback/orvplayermanager.h"
#include "playback/orvplayerwidgetcontroller.h"
#include "playback/orvsubtitleswidget.h"
#include "playback/orvzulocalfileplaybackinfowidget.h"
#include "playback/orvzuplayerwidget.h"
#include "playback/orvzuvideoplaybackinfowidget.h"
#include "playback/orvzuvideoplaybackwindow.h"
#include "statistics/orvstatisticscollectorimpl.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QStandardItemModel>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;
using Window = OrvZuVideoPlaybackWindow;

namespace {

struct ShelfChoice {
    int movieId = -1;
    quint32 position = 0;
    QString shelf;
    quint32 duration = 0;
    QDateTime time;
};

class ShelfRecorder : public OrvStatisticsCollectorImpl
{
public:
    explicit ShelfRecorder(QList<ShelfChoice> *choices) : m_choices(choices) { }
    void logShelfVodSelected(int movieId, quint32 position, const QString &shelf, quint32 duration, QDateTime time) override
    {
        *m_choices << ShelfChoice{movieId, position, shelf, duration, time};
    }

private:
    QList<ShelfChoice> *m_choices;
};

// The top-level window: records the keys nobody took.
class PlaybackWindowScreen : public QWidget
{
public:
    QList<int> passedKeys;

protected:
    void keyPressEvent(QKeyEvent *event) override { passedKeys << event->key(); }
};

const int kBackKey = 0x0101000C;

} // namespace

class tst_OrvZuVideoPlaybackWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<RecordingPlaybackTimerSource> timers;
    std::unique_ptr<OrvPlayerManager> manager;
    std::unique_ptr<PlaybackWindowScreen> screen;
    PlaybackStandIns::Parts parts;
    Window *window = nullptr;
    QList<ShelfChoice> shelfChoices;

    OrvZuPlayerWidget *bar() const { return window->playerWidget(); }
    PlaybackStandIns::Recommendations *row() const { return parts.recommendations; }

    void press(int key)
    {
        QWindow *handle = screen->windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(handle, QEvent::KeyPress, key,
                                                                                              Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(handle, QEvent::KeyRelease, key,
                                                                                              Qt::NoModifier);
    }
    // Where the focus is: "buttons", "bar", "row" or "other".
    QString focusName() const
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("none");
        if (focus == bar()->buttonBox() || bar()->buttonBox()->isAncestorOf(focus))
            return QStringLiteral("buttons");
        if (focus == bar())
            return QStringLiteral("bar");
        if (focus == row())
            return QStringLiteral("row");
        return QStringLiteral("other");
    }
    void playMovie()
    {
        manager->play(Orv::PlayArgs(QStringLiteral("http://vod.example/7.ts"), OrvPlayerManager::VodMovie,
                                    record({{QStringLiteral("id"), 7}})));
    }
    // The mode set and every slide run to its end.
    void settle(Window::Mode mode)
    {
        window->setMode(mode);
        QTRY_VERIFY(!bar()->property("isOpening").isValid());
    }

private Q_SLOTS:
    void initTestCase()
    {
        OrvSlideEffect::setDefaultEffectDuration(1);
        OrvStatisticsCollector::instance()->addStatisticCollectorImpl(new ShelfRecorder(&shelfChoices));
    }

    void init()
    {
        resetSdkPlayer();
        timers = std::make_unique<RecordingPlaybackTimerSource>();
        manager = std::make_unique<OrvPlayerManager>(timers.get());
        screen = std::make_unique<PlaybackWindowScreen>();
        screen->resize(1280, 720);
        Window::Sources sources;
        sources.manager = manager.get();
        sources.timers = timers.get();
        sources.parts = &parts;
        window = new Window(nullptr, screen.get(), sources);
        window->setGeometry(screen->rect());
        window->setPlaybackInfoHeight(240);
        bar()->setHeightHintNormalMode(150);
        bar()->setHeightHintNoButtonMode(90);
        window->show();
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        shelfChoices.clear();
    }
    void cleanup()
    {
        screen.reset();
        manager.reset();
        timers.reset();
        orv_unfreezeTime();
    }

    void startsEmpty()
    {
        QVERIFY(row()->hintLabelsVisible == false);
        QCOMPARE(row()->retranslations, 1);
        QCOMPARE(window->subtitlesWidget()->objectName(), QStringLiteral("VodSubtitlesWidget"));
        QCOMPARE(window->episodePopup()->objectName(), QStringLiteral("EpisodePopup"));
        for (QWidget *child : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<OrvSlideEffect *>(child))
                continue;
            QVERIFY2(child->isHidden(), qPrintable(child->objectName() + QLatin1Char(' ') + child->metaObject()->className()));
        }
    }

    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shown"); // the one panel shown
        QTest::addColumn<int>("playerMode");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("hint");
        // Each row starts from mode 3 (the bar without buttons).
        QTest::newRow("0 none") << 0 << "" << 2 << "window" << false;
        QTest::newRow("1 bar") << 1 << "bar" << 0 << "buttons" << true;
        QTest::newRow("2 bar, no rewind") << 2 << "bar" << 1 << "buttons" << true;
        QTest::newRow("3 bar, no buttons") << 3 << "bar" << 2 << "bar" << true;
        QTest::newRow("4 movie panel") << 4 << "vod" << 2 << "vod" << false;
        QTest::newRow("5 episodes") << 5 << "episodes" << 2 << "episodes" << false;
        QTest::newRow("6 file panel") << 6 << "file" << 2 << "file" << false;
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, shown);
        QFETCH(int, playerMode);
        QFETCH(QString, focus);
        QFETCH(bool, hint);
        window->setMode(Window::Mode_PlayerNoButtons);
        window->setMode(Window::Mode(mode));
        QCOMPARE(window->mode(), Window::Mode(mode));
        const QList<QPair<QString, QWidget *>> panels = {
            {QStringLiteral("bar"), bar()},
            {QStringLiteral("vod"), window->vodInfoWidget()},
            {QStringLiteral("episodes"), parts.episodeInfo},
            {QStringLiteral("file"), window->localFileInfoWidget()},
        };
        for (const auto &panel : panels)
            QVERIFY2(isOpenedOrOpening(panel.second) == (panel.first == shown), qPrintable(panel.first));
        QVERIFY(!window->subtitlesWidget()->isHidden());
        QVERIFY(parts.radioLogo->isHidden());
        QCOMPARE(int(bar()->mode()), playerMode);
        QCOMPARE(window->playerController()->isEnabledHint(), hint);
        QWidget *focused = focus == QLatin1String("window")     ? static_cast<QWidget *>(window)
                           : focus == QLatin1String("buttons")  ? static_cast<QWidget *>(bar()->buttonBox())
                           : focus == QLatin1String("bar")      ? static_cast<QWidget *>(bar())
                           : focus == QLatin1String("vod")      ? static_cast<QWidget *>(window->vodInfoWidget())
                           : focus == QLatin1String("episodes") ? static_cast<QWidget *>(parts.episodeInfo)
                                                                : static_cast<QWidget *>(window->localFileInfoWidget());
        QVERIFY(hasFocusInSubWindow(focused));
        if (!shown.isEmpty()) {
            // Laid out: panels across the top, the bar at the bottom.
            const QWidget *panel = shown == QLatin1String("bar") ? bar() : focused;
            QTRY_VERIFY(panel->isVisible());
            if (shown == QLatin1String("bar")) {
                QCOMPARE(panel->geometry().bottom(), window->height() - 1);
                QCOMPARE(panel->height(), window->currentPlayerHeight());
            } else {
                QCOMPARE(panel->geometry(), QRect(0, 0, window->width(), 240));
            }
        }
    }

    void radioLogoFollowsTheMedia()
    {
        manager->play(Orv::PlayArgs(QStringLiteral("http://radio.example/1.mp3"), OrvPlayerManager::Radio, record({})));
        QVERIFY(manager->isRadio());
        window->setRadioStationLogo(QStringLiteral("http://radio.example/logo.png"));
        window->setMode(Window::Mode_PlayerNoButtons);
        QVERIFY(!parts.radioLogo->isHidden());
        QCOMPARE(parts.radioLogo->url, QStringLiteral("http://radio.example/logo.png"));
        QCOMPARE(parts.radioLogo->geometry(), window->rect());
        playMovie();
        window->setMode(Window::Mode_Player);
        QVERIFY(parts.radioLogo->isHidden());
    }

    void pauseRow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("shown");
        QTest::newRow("paused under the bar") << 1 << int(OrvPlayerManager::Paused) << true;
        QTest::newRow("paused under the bar without buttons") << 3 << int(OrvPlayerManager::Paused) << true;
        QTest::newRow("paused under the movie panel") << 4 << int(OrvPlayerManager::Paused) << false;
        QTest::newRow("playing") << 1 << int(OrvPlayerManager::Playing) << false;
        QTest::newRow("rewinding") << 1 << int(OrvPlayerManager::RewindingForward) << false;
    }
    void pauseRow()
    {
        QFETCH(int, mode);
        QFETCH(int, state);
        QFETCH(bool, shown);
        window->setMode(Window::Mode(mode));
        Q_EMIT manager->stateChanged(state);
        QCOMPARE(!row()->isHidden(), shown);
        if (shown) {
            // Above the bar, across the window.
            QCOMPARE(row()->geometry(),
                     QRect(0, window->height() - window->currentPlayerHeight() - 240, window->width(), 240));
            Q_EMIT manager->stateChanged(OrvPlayerManager::Playing);
            QVERIFY(row()->isHidden());
        }
    }

    void keys_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("paused");    // the row shown
        QTest::addColumn<bool>("rowFocused"); // the row focused first
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<bool>("rowShown");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("announced");
        QTest::newRow("up: bar to row") << 1 << true << false << int(Qt::Key_Up) << false << true << "row" << 1;
        QTest::newRow("up without buttons: bar to row") << 3 << true << false << int(Qt::Key_Up) << false << true << "row" << 1;
        QTest::newRow("up on the row hides it") << 1 << true << true << int(Qt::Key_Up) << false << false << "buttons" << 0;
        QTest::newRow("up on the row, no buttons") << 3 << true << true << int(Qt::Key_Up) << false << false << "bar" << 0;
        QTest::newRow("up without row") << 1 << false << false << int(Qt::Key_Up) << true << false << "buttons" << 0;
        QTest::newRow("down on the row") << 1 << true << true << int(Qt::Key_Down) << false << true << "buttons" << 0;
        QTest::newRow("down on the bar") << 1 << true << false << int(Qt::Key_Down) << true << true << "buttons" << 0;
        QTest::newRow("back, row shown") << 1 << true << false << kBackKey << false << false << "buttons" << 0;
        QTest::newRow("back, row focused") << 1 << true << true << kBackKey << false << false << "buttons" << 0;
        QTest::newRow("back, nothing shown") << 1 << false << false << kBackKey << true << false << "buttons" << 0;
        QTest::newRow("other key on the row") << 1 << true << true << int(Qt::Key_Left) << true << true << "row" << 0;
    }
    void keys()
    {
        QFETCH(int, mode);
        QFETCH(bool, paused);
        QFETCH(bool, rowFocused);
        QFETCH(int, key);
        QFETCH(bool, passed);
        QFETCH(bool, rowShown);
        QFETCH(QString, focus);
        QFETCH(int, announced);
        settle(Window::Mode(mode));
        QTRY_VERIFY(bar()->isVisible());
        QTRY_COMPARE(focusName(), mode == 1 ? QStringLiteral("buttons") : QStringLiteral("bar"));
        if (paused)
            Q_EMIT manager->stateChanged(OrvPlayerManager::Paused);
        if (rowFocused) {
            press(Qt::Key_Up);
            QCOMPARE(focusName(), QStringLiteral("row"));
        }
        row()->selectionAnnouncements = 0;
        screen->passedKeys.clear();
        press(key);
        QCOMPARE(screen->passedKeys.contains(key), passed);
        QCOMPARE(!row()->isHidden(), rowShown);
        QCOMPARE(focusName(), focus);
        QCOMPARE(row()->selectionAnnouncements, announced);
    }

    void upTwiceReturnsToTheBar()
    {
        settle(Window::Mode_Player);
        QTRY_COMPARE(focusName(), QStringLiteral("buttons"));
        Q_EMIT manager->stateChanged(OrvPlayerManager::Paused);
        press(Qt::Key_Up);
        QCOMPARE(focusName(), QStringLiteral("row"));
        press(Qt::Key_Up);
        QVERIFY(row()->isHidden());
        QCOMPARE(focusName(), QStringLiteral("buttons"));
        QVERIFY(screen->passedKeys.isEmpty());
    }

    void episodePopup()
    {
        QStandardItemModel episodes;
        episodes.appendRow(new QStandardItem(QStringLiteral("Серия 2. The Long Night")));
        window->showEpisodePopup(episodes.index(0, 0));
        RecordingPlaybackTimer *timer = PlaybackTestRig::timer(*timers, "episodePopupTimer");
        QVERIFY(timer);
        QCOMPARE(timer->starts, QList<int>{10000});
        QVERIFY(isOpenedOrOpening(window->episodePopup()));
        QVERIFY(timer->fire());
        QVERIFY(!isOpenedOrOpening(window->episodePopup()));
        QTRY_VERIFY(window->episodePopup()->isHidden());

        // Mode 5 hides it at once, and its time-out no longer matters.
        window->showEpisodePopup(episodes.index(0, 0));
        QTRY_VERIFY(window->episodePopup()->isVisible());
        window->setMode(Window::Mode_EpisodeInfo);
        QVERIFY(window->episodePopup()->isHidden());
        QVERIFY(!isOpening(window->episodePopup()));
        QVERIFY(!timer->isActive());
    }

    // A portrait poster in the pop-up's landscape box: once it is drawn,
    // the name follows it rather than the empty right of the box.
    void episodePopupNameFollowsThePicture()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QImage poster(QSize(60, 108), QImage::Format_RGB32);
        poster.fill(Qt::darkCyan);
        const QString path = folder.filePath(QStringLiteral("poster.png"));
        QVERIFY(poster.save(path));
        QStandardItemModel episodes;
        auto *episode = new QStandardItem(QStringLiteral("Серия 2"));
        episode->setData(QStringLiteral("file://") + path, 33);
        episodes.appendRow(episode);

        OrvRenderWidget *popup = window->episodePopup();
        OrvItemRender *render = popup->render();
        QVERIFY(render);
        render->setProperty("imageSize", QSize(192, 108));
        render->setProperty("nameSpacing", 16);
        initGeometryOfEpisodePopupRender(render);
        popup->resize(popup->width(), 120);
        window->showEpisodePopup(episodes.index(0, 0));
        QTRY_VERIFY(popup->isVisible());
        OrvRenderItem *name = render->item(QStringLiteral("name"));
        QTRY_COMPARE(name->rect().left(), 60 + 16);
    }

    void episodePanel()
    {
        QStandardItemModel episodes;
        episodes.appendRow(new QStandardItem(QStringLiteral("1")));
        episodes.appendRow(new QStandardItem(QStringLiteral("2")));
        QSignalSpy current(window, &Window::currentEpisodeChanged);
        QSignalSpy buttons(window, &Window::buttonPressed);
        window->setEpisodeModel(&episodes);
        window->setEpisodeCurrentIndex(episodes.index(1, 0));
        QCOMPARE(parts.episodeInfo->model.data(), &episodes);
        QCOMPARE(current.size(), 1);
        QCOMPARE(current.at(0).at(0).toModelIndex().row(), 1);
        Q_EMIT parts.episodeInfo->buttonPressed(4, QStringLiteral("season"));
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.at(0).at(1).toString(), QStringLiteral("season"));
    }

    void recommendationChosen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("with a link") << "vod://movie/501";
        QTest::newRow("without a link") << "";
    }
    void recommendationChosen()
    {
        QFETCH(QString, link);
        const QDateTime now(QDate(2026, 12, 15), QTime(21, 5), Qt::UTC);
        orv_freezeTime(now);
        row()->entries = {{QStringLiteral("Первый"), QStringLiteral("vod://movie/500"), 500, QStringLiteral("12"), 5400},
                          {QStringLiteral("Second"), link, 501, QStringLiteral("12"), 6300}};
        window->setMode(Window::Mode_Player);
        Q_EMIT manager->stateChanged(OrvPlayerManager::Paused);
        QSignalSpy actions(window, &Window::requestAction);
        row()->choose(1);
        if (link.isEmpty()) {
            QVERIFY(actions.isEmpty());
            QVERIFY(shelfChoices.isEmpty());
            QVERIFY(!row()->isHidden());
            return;
        }
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), link);
        QVERIFY(row()->isHidden());
        QCOMPARE(shelfChoices.size(), 1);
        QCOMPARE(shelfChoices.at(0).movieId, 501);
        QCOMPARE(shelfChoices.at(0).position, 1u);
        QCOMPARE(shelfChoices.at(0).shelf, QStringLiteral("SUPER_PREMIER_12"));
        QCOMPARE(shelfChoices.at(0).duration, 6300u);
        QCOMPARE(shelfChoices.at(0).time, now);
    }

    void withoutParts()
    {
        Window::Sources sources;
        sources.manager = manager.get();
        sources.timers = timers.get();
        Zu::PlaybackWindowParts::setInstance(nullptr);
        Window bare(nullptr, screen.get(), sources);
        QVERIFY(!bare.recommendedMoviesWidget());
        QVERIFY(!bare.episodeInfoWidget());
        QVERIFY(!bare.radioLogo());
        bare.setMode(Window::Mode_EpisodeInfo);
        bare.setMode(Window::Mode_Player);
        Q_EMIT manager->stateChanged(OrvPlayerManager::Paused);
        bare.onRecommendedMovieSelected();
        QVERIFY(isOpenedOrOpening(bare.playerWidget()));
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_OrvZuVideoPlaybackWindow>(argc, argv);
}

#include "tst_orvzuvideoplaybackwindow.moc"
