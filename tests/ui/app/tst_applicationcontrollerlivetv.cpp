// Live TV in the shell: the real controller with the TV screen in its
// module controller, the channel switch controller, the player facade and
// the player manager over the in-memory SDK, on the simulator's line-up.
// Channel keys reach the shell through the window system.

#include "shellplayerrig.h"

#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "core/orvapplication.h"
#include "core/orvtime.h"
#include "models/orvbtvmodulesource.h"
#include "models/zuprogramlistmodel.h"
#include "player/orvvideoinfo.h"
#include "toolkit/orvrenderwidget.h"
#include "tvscreens/orvzutvwindow.h"
#include "tvscreens/orvzutvwindowmodule.h"
#include "widgets/orvzuchannelswitchcontroller.h"

#include "windowkeys.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;

namespace {

const int LiveTvChannelNext = 0x01010006;
const int LiveTvChannelPrev = 0x01010007;

// Channel 4 shows a programme of its own from 09:30 to 10:15 (the clock
// stands at 10:00); every other channel its generated six-hour shows.
const QTime LiveTvNow(10, 0);
const int LiveTvOwnProgramme = 4404;

} // namespace

class tst_ApplicationControllerLiveTv : public QObject, private ShellPlayerRig
{
    Q_OBJECT

    std::unique_ptr<OrvZuChannelSwitchController> switcher;
    std::unique_ptr<OrvZuUIBase> window;
    std::unique_ptr<OrvZuTvWindowModule> tv;

    Zu::ApplicationController *controller() { return window->controller(); }
    OrvApplicationModuleController *screens() { return controller()->moduleController(); }

    static QDate today() { return orv_currentDateTime().date(); }

    // The programme of the channel that plays at 10:00.
    static int programmeNow(int channel)
    {
        return channel == 4 ? LiveTvOwnProgramme : SdpTvRoutes::programId(channel, today(), 1);
    }

    // What the TV screen shows: its channel, the programme list's channel,
    // the programme that plays and the progress through it.
    void verifyScreenShows(int channel)
    {
        const QString id = QString::number(channel);
        QCOMPARE(manager->lastChannelId(), id);
        QCOMPARE(tv->window()->currentChannelIndex().data(10005).toString(), id);
        QCOMPARE(tv->programListModel()->channelId(), id);
        QTRY_COMPARE_WITH_TIMEOUT(manager->currentItem().valueAsInt("id"), programmeNow(channel), 10000);
        const float length = channel == 4 ? 45 * 60 : 6 * 3600;
        const float elapsed = channel == 4 ? 30 * 60 : 4 * 3600;
        QCOMPARE(manager->duration(), length);
        QCOMPARE(manager->position(), elapsed);
        QTRY_VERIFY_WITH_TIMEOUT(tv->window()->channelPopup()->isVisible(), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        resetSdkPlayer();
        orv_freezeTime(QDateTime(QDate(2026, 3, 1), LiveTvNow));
        platform = std::make_unique<FacadePlatform>();
        const qint64 own = QDateTime(QDate(2026, 3, 1), QTime(9, 30)).toSecsSinceEpoch();
        platform->routes.epgOverride[4] =
            "<item><id>" + QByteArray::number(LiveTvOwnProgramme) + "</id><s_id>" + QByteArray::number(LiveTvOwnProgramme)
            + "</s_id><c_id>4</c_id><name>Новости</name><genre>1</genre><sdate>" + QByteArray::number(own) + "</sdate><fdate>"
            + QByteArray::number(own + 2700) + "</fdate><al>1</al><category>c1</category></item>";
        QVERIFY(platform->start());
        // As the program wires it: the models and the channel keys read the
        // broadcast-TV module.
        OrvBtvModelSource::setInstance(new OrvBtvModuleSource(platform->tv.get(), platform->tv.get()));
        publishContext(this);
        OrvZuChannelSwitchController::setDelayScaleForTest(0.001);
    }

    void cleanupTestCase()
    {
        OrvZuChannelSwitchController::setDelayScaleForTest(1);
        withdrawContext();
        orv_unfreezeTime();
    }

    void init()
    {
        OrvPinCheck::resetForTest();
        platform->prompt.entries.clear();
        installPlayer();
        // The composition root's order: the channel keys' controller before
        // the shell that connects to it.
        switcher = std::make_unique<OrvZuChannelSwitchController>();
        window = std::make_unique<OrvZuUIBase>();
        window->resize(1280, 720);
        tv = std::make_unique<OrvZuTvWindowModule>(context);
        tv->initView(window.get());
        tv->window()->setGeometry(window->rect());
        screens()->addModule(tv.get(), QStringLiteral("TV"));
        auto *d = Zu::ApplicationControllerPrivate::get(controller());
        d->appState = Zu::ApplicationController::Running;
        d->initialScreenShown = true;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        controller()->playChannelById(1);
        sdkStarted();
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("TV"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tv->window()));
        verifyScreenShows(1);
    }

    void cleanup()
    {
        // A channel key holds the remote for a moment; the controller that
        // gives it back goes with the window.
        QTRY_VERIFY_WITH_TIMEOUT(!orvApp->isRCUSuspended(), 10000);
        window.reset();
        tv.reset();
        switcher.reset();
        removePlayer();
    }

    // A zap inside the TV screen, by channel keys and by number: the SDK
    // plays the channel and the screen follows it (channel list, programme
    // list, programme, progress and popup). Channel 2 is above the profile's
    // level and asks for the PIN; 3 is not listed; 5 and 6 are not
    // subscribed.
    void zapInsideTv_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("channel");
        QTest::newRow("channel up") << 1 << "up" << 2;
        QTest::newRow("channel down") << 4 << "down" << 2;
        QTest::newRow("number") << 1 << "4" << 4;
        QTest::newRow("two digits") << 4 << "01" << 1;
    }
    void zapInsideTv()
    {
        QFETCH(int, from);
        QFETCH(QString, keys);
        QFETCH(int, channel);
        if (from != 1) {
            controller()->playChannelById(from);
            sdkStarted();
            verifyScreenShows(from);
        }
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        const int mark = playMark();
        tv->window()->hideChannelPopup();
        if (keys == QLatin1String("up"))
            WindowKeys::press(tv->window(), LiveTvChannelNext);
        else if (keys == QLatin1String("down"))
            WindowKeys::press(tv->window(), LiveTvChannelPrev);
        else
            WindowKeys::type(tv->window(), keys);
        QTRY_COMPARE_WITH_TIMEOUT(playedSince(mark), QStringList{channelUrl(channel)}, 10000);
        sdkStarted();
        QCOMPARE(screens()->activeModuleName(), QStringLiteral("TV"));
        verifyScreenShows(channel);
    }

    // The device asks for stream keys (event 9) and never answers: the
    // hourglass holds the remote control. A zap from elsewhere (a push
    // command, a card's action) lets go of it, and the remote's keys work
    // again.
    void zapEndsTheKeyWait()
    {
        OrvVideoInfo encrypted;
        encrypted.videoEvent = OrvPlayer::VideoCasStreamEncrypted;
        encrypted.url = OrvPlayer::strToUrl(channelUrl(1));
        Q_EMIT OrvPlayer::player()->gotExtendedVideoEvent(encrypted);
        QVERIFY(orvApp->inHourGlassState());
        QVERIFY(orvApp->isRCUSuspended());
        int mark = playMark();
        WindowKeys::press(tv->window(), LiveTvChannelNext);
        QCoreApplication::processEvents();
        QVERIFY(playedSince(mark).isEmpty());

        controller()->playChannelById(4);
        sdkStarted();
        QVERIFY(!orvApp->inHourGlassState());
        QTRY_VERIFY_WITH_TIMEOUT(!orvApp->isRCUSuspended(), 10000);
        verifyScreenShows(4);
        platform->prompt.entries = {FacadePlatform::kidsPin()};
        mark = playMark();
        WindowKeys::press(tv->window(), LiveTvChannelPrev);
        QTRY_COMPARE_WITH_TIMEOUT(playedSince(mark), QStringList{channelUrl(2)}, 10000);
        sdkStarted();
        verifyScreenShows(2);
    }
};

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_ApplicationControllerLiveTv>(argc, argv);
}

#include "tst_applicationcontrollerlivetv.moc"
