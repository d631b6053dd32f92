#include "app/applicationcontroller.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "applicationservicesdouble.h"
#include "app/orvzuuibase.h"
#include "vod/orvsdpmoviehelper.h"
#include "core/orvconfig.h"
#include "core/orvregistry.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "orvlogcapture.h"
#include "testplayerbase.h"
#include "teststbbase.h"
#include "toolkit/orvcirclehourglass.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvuishell.h"
#include "widgets/orvzuclockwidget.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/orvzutooltip.h"
#include "models/orvchannelmodel.h"
#include "models/zuprogramlistmodel.h"


#include <QTest>
#include <QtGui/QPixmap>
#include <QtWidgets/QProgressBar>

#include <memory>

namespace {

// A screen whose view is a plain widget on the window.
class PlainScreen : public OrvApplicationModule
{
protected:
    void onInitView(QWidget *parent) override { setView(new QWidget(parent)); }
};

// The window's widgets, bottom first.
QList<QWidget *> stacking(const QWidget &window)
{
    QList<QWidget *> widgets;
    for (QObject *child : window.children()) {
        if (auto *widget = qobject_cast<QWidget *>(child))
            widgets << widget;
    }
    return widgets;
}

class SubtitlesPlayer : public TestPlayerBase
{
public:
    int shows = 0;
    void subtitlesShow() override { ++shows; }
};

} // namespace

// The main window's furniture: the delayed hourglass on a frozen
// application clock, the blackout stack, the screen margin and the volume bar.
class tst_OrvZuUIBase : public QObject
{
    Q_OBJECT
private:
    TestStbBase *stb = nullptr;
    std::unique_ptr<OrvRegistry> registry;
    Zu::ApplicationContext *context = nullptr;

    enum HourglassState {
        Idle,
        ShowPending,
        Shown,
        HidePending,
        Other
    };

    static HourglassState stateOf(const OrvZuUIBase &window)
    {
        const bool visible = !window.hourglass()->isHidden();
        const bool ids = !window.busyIds().isEmpty();
        if (!visible && !window.isShowDelayRunning() && !window.isHideDelayRunning() && !ids)
            return Idle;
        if (!visible && window.isShowDelayRunning() && !window.isHideDelayRunning() && ids)
            return ShowPending;
        if (visible && !window.isShowDelayRunning() && !window.isHideDelayRunning() && ids)
            return Shown;
        if (visible && !window.isShowDelayRunning() && window.isHideDelayRunning() && !ids)
            return HidePending;
        return Other;
    }

private Q_SLOTS:
    void initTestCase()
    {
        stb = new TestStbBase(this);
        stb->resolution = OrvStb::HD720;
        registry.reset(new OrvRegistry);
        registry->setValue(QStringLiteral("screenMargin"), 20);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        orv_unfreezeTime();
    }

    // The toolkit's notifications reach the installed engine as records.
    void notificationsGoToTheEngine()
    {
        orv_freezeTime(QDateTime(QDate(2024, 3, 5), QTime(17, 0)));
        OrvZuUIBase window;
        OrvUiNotification gift;
        gift.header = QStringLiteral("Gift");
        gift.text = QStringLiteral("A movie");
        gift.priority = 3;
        gift.endSeconds = 300;
        gift.repeatPeriod = 20;
        QVERIFY(!window.addNotification(gift)); // no engine: nothing queued
        OrvNotificationEngine engine;
        OrvNotificationEngine::setInstance(&engine);
        QVERIFY(window.addNotification(gift));
        OrvNotificationEngine::setInstance(nullptr);
        QCOMPARE(engine.notifications().size(), 1);
        const OrvNotificationPtr queued = engine.notifications().first();
        QCOMPARE(queued->header(), QStringLiteral("Gift"));
        QCOMPARE(queued->text(), QStringLiteral("A movie"));
        QCOMPARE(queued->priority(), OrvNotification::High);
        QCOMPARE(queued->repeatPeriod(), 20);
        QCOMPARE(queued->endTime(), orv_currentDateTime().addSecs(300));
    }

    // The toolkit's key hints show in the window's tool tip, over the modules.
    void keyHintsShowInTheWindowsToolTip()
    {
        OrvZuUIBase window;
        QCOMPARE(OrvUiShell::instance(), static_cast<OrvUiShell *>(&window));
        OrvZuToolTip *tip = window.keyHintToolTip()->toolTip();
        QCOMPARE(tip->parentWidget(), &window);
        window.show();
        OrvUiShell::instance()->showKeyHintToolTip({qMakePair(int(Qt::Key_Return), QStringLiteral("OK"))}, true);
        QVERIFY(tip->isVisible());
        QVERIFY(tip->isAutoHideEnabled());
        QCOMPARE(tip->rowTexts(0), (QStringList{":/style/pix/standardbuttons/Ok.png", "OK"}));
        QCOMPARE(lowestWidgetOfTopmost(&window), tip);
        OrvUiShell::instance()->showKeyHintToolTip({}, false);
        QVERIFY(!tip->isVisible());
    }

    void hourglassStates_data()
    {
        // Steps: "+id" register, "-id" release, "t<ms>" advance the clock and
        // fire the due timer, each followed by the expected state.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("states");
        QTest::newRow("released within the delay never shows") << "+1 t300 -1"
                                                               << "show,show,idle";
        QTest::newRow("held 600 ms hides 500 ms after release") << "+1 t500 t100 -1 t500"
                                                                << "show,shown,shown,hide,idle";
        QTest::newRow("held 2 s hides at once") << "+1 t500 t1500 -1"
                                                << "show,shown,shown,idle";
        QTest::newRow("two ids: the second release starts hiding") << "+1 +2 t500 t1000 -1 -2"
                                                                   << "show,show,shown,shown,shown,idle";
        QTest::newRow("same id twice is kept once") << "+1 +1 t500 t1000 -1"
                                                    << "show,show,shown,shown,idle";
        QTest::newRow("a new id cancels a pending hide") << "+1 t500 -1 +2"
                                                         << "show,shown,hide,shown";
        QTest::newRow("unknown release changes nothing") << "-7"
                                                         << "idle";
    }

    void hourglassStates()
    {
        QFETCH(QString, steps);
        QFETCH(QString, states);
        orv_freezeTime(QDateTime(QDate(2024, 3, 5), QTime(17, 0)));
        OrvZuUIBase window;
        QStringList seen;
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            const int value = step.mid(1).toInt();
            if (step.startsWith(QLatin1Char('+'))) {
                window.startShowingHourglass(value);
            } else if (step.startsWith(QLatin1Char('-'))) {
                window.startHidingHourglass(value);
            } else {
                orv_stepFrozenTime(value);
                // The delay timers are due once the clock passed them.
                if (value >= OrvZuUIBase::HourglassDelayMs && window.isShowDelayRunning())
                    QTRY_VERIFY(!window.isShowDelayRunning());
                if (value >= OrvZuUIBase::HourglassDelayMs && window.isHideDelayRunning())
                    QTRY_VERIFY(!window.isHideDelayRunning());
            }
            static const char *names[] = {"idle", "show", "shown", "hide", "other"};
            seen << QLatin1String(names[stateOf(window)]);
        }
        QCOMPARE(seen.join(QLatin1Char(',')), states);
        orv_unfreezeTime();
    }

    void blackoutStack()
    {
        OrvZuUIBase window;
        auto *a = new QWidget(&window);
        auto *b = new QWidget(&window);
        window.showBlackoutUnder(a);
        window.showBlackoutUnder(b);
        window.showBlackoutUnder(b);
        QCOMPARE(window.blackoutStack(), QList<QWidget *>({a, b}));
        QVERIFY(!window.blackout()->isHidden());
        window.hideBlackout(b);
        // Directly under A again.
        const QObjectList children = window.children();
        QCOMPARE(children.indexOf(window.blackout()) + 1, children.indexOf(a));
        window.hideBlackout(b);
        QCOMPARE(window.blackoutStack(), QList<QWidget *>({a}));
        window.hideBlackout(a);
        QVERIFY(window.blackout()->isHidden());
        // The toolkit reaches the same blackout through its shell.
        showBlackoutUnder(a);
        QCOMPARE(window.blackoutStack(), QList<QWidget *>({a}));
        hideBlackout(a);
        QVERIFY(window.blackoutStack().isEmpty());
    }

    // A screen raised while a notice (a topmost widget, or the presenter's
    // dialog: a window of its own made before the screens) has the
    // blackout goes under the blackout, dimmed; over an ordinary screen's
    // blackout it comes on top.
    void blackoutStaysOverScreensRaisedUnderANotice_data()
    {
        QTest::addColumn<bool>("topmost");
        QTest::addColumn<bool>("ownWindow");
        QTest::newRow("notice") << true << false;
        QTest::newRow("notice window") << true << true;
        QTest::newRow("screen") << false << false;
    }
    void blackoutStaysOverScreensRaisedUnderANotice()
    {
        QFETCH(bool, topmost);
        QFETCH(bool, ownWindow);
        OrvZuUIBase window;
        auto *holder = new QWidget(&window, ownWindow ? Qt::Dialog : Qt::Widget);
        if (topmost)
            markWidgetAsTopmost(holder);
        OrvApplicationModuleController screens(nullptr);
        PlainScreen raised;
        raised.initView(&window);
        raised.view()->show();
        holder->show();
        window.showBlackoutUnder(holder);
        screens.raiseModuleView(&raised);
        const QList<QWidget *> order = stacking(window);
        if (!ownWindow)
            QCOMPARE(order.indexOf(window.blackout()) + 1, order.indexOf(holder));
        QCOMPARE(order.indexOf(raised.view()) < order.indexOf(window.blackout()), topmost);

        // With the notice gone the blackout is an ordinary widget again.
        window.hideBlackout(holder);
        holder->hide();
        QVERIFY(window.blackout()->isHidden());
        QCOMPARE(isWidgetTopmost(window.blackout()), false);
    }

    void screenMarginLaysOutExpandingChildren()
    {
        OrvZuUIBase window;
        QCOMPARE(window.size(), QSize(1280, 720));
        auto *child = new QWidget(&window);
        child->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *corner = new QWidget(&window);
        corner->resize(40, 30);
        corner->setProperty("custom_alignment", int(Qt::AlignRight | Qt::AlignBottom));
        window.resize(1280, 720);
        // The style manager's "styled" event lays the window out again.
        QEvent styled{QEvent::Type(1001)};
        QCoreApplication::sendEvent(&window, &styled);
        QCOMPARE(child->geometry(), QRect(QPoint(20, 20), QPoint(1259, 699)));
        QCOMPARE(corner->geometry(), QRect(QPoint(1220, 670), QSize(40, 30)));
        QCOMPARE(window.blackout()->geometry(), QRect(0, 0, 1280, 720));
        QCOMPARE(window.hourglass()->property("topmost").toBool(), true);
    }

    void volumeAndMute_data()
    {
        QTest::addColumn<qreal>("level");
        QTest::addColumn<int>("value");
        QTest::newRow("half") << qreal(0.5) << 50;
        QTest::newRow("12.5 rounds up") << qreal(0.125) << 13;
        QTest::newRow("silent") << qreal(0) << 0;
    }

    void volumeAndMute()
    {
        QFETCH(qreal, level);
        QFETCH(int, value);
        OrvZuUIBase window;
        window.showVolumeLevel(level); // before initStyle: ignored
        window.initStyle();
        window.showVolumeLevel(level);
        QCOMPARE(window.volumeLevelBar()->value(), value);
        QVERIFY(!window.volumeLevelBar()->isHidden());
        window.showMuteIndicator(true);
        QVERIFY(window.muteIndicator()->property("imagePath").toString().endsWith(QLatin1String("volume_off.png")));
        QVERIFY(window.muteIndicator()->isHintEnabled());
        window.showMuteIndicator(false);
        QVERIFY(window.muteIndicator()->property("imagePath").toString().endsWith(QLatin1String("volume_on.png")));
        QCOMPARE(window.muteIndicator()->hideDelay(), 2000);
    }

    void backgroundHourglassAndBackground()
    {
        OrvZuUIBase window;
        window.setBackgroundHourglassVisible(true);
        QVERIFY(!window.backgroundHourglass()->isHidden());
        QCOMPARE(window.backgroundHourglass()->objectName(), QStringLiteral("BackgroundHourglass"));
        window.setBackgroundHourglassVisible(false);
        QVERIFY(window.backgroundHourglass()->isHidden());
        QCOMPARE(window.backgroundRole(), QPalette::Base);
        window.setBackgroundVisible(false);
        QCOMPARE(window.backgroundRole(), QPalette::AlternateBase);
        // The window registered its controller with the context.
        QCOMPARE(context->appWindow(), static_cast<QWidget *>(&window));
    }

    void subtitlesShownOnTheMainPlayer()
    {
        SubtitlesPlayer player;
        QCOMPARE(OrvPlayer::player(), static_cast<OrvPlayer *>(&player));
        OrvZuUIBase window;
        QCOMPARE(player.shows, 1);
    }

    void initStyleSetsTimingsIconAndDialogs()
    {
        TestApplicationServices services;
        OrvSlideEffect::setDefaultEffectDuration(100);
        {
            OrvZuUIBase window;
            window.initStyle();
            QCOMPARE(OrvSlideEffect::defaultEffectDuration(), 300);
            QCOMPARE(services.dialogParents, QList<QWidget *>({&window}));
            QCOMPARE(window.commonIcons().size(), 1);
            QCOMPARE(OrvZuClockWidget::defaultIcon(), window.commonIcons().first());
            // A second run keeps the one icon.
            window.initStyle();
            QCOMPARE(window.commonIcons().size(), 1);
        }
        // The icon goes with its window: later clocks draw none.
        QCOMPARE(OrvZuClockWidget::defaultIcon(), static_cast<QPixmap *>(nullptr));
    }

    void initStyleWithoutDialogsSaysSo()
    {
        OrvLogCapture log(OrvLog::Info);
        OrvZuUIBase window;
        window.initStyle();
        QVERIFY(log.contains(QStringLiteral("no shared dialogs to create")));
        QCOMPARE(window.commonIcons().size(), 1);
    }

    void imagePrefixes_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("channel model") << "OrvChannelModel" << QByteArray("imagePath");
        QTest::newRow("programme list model") << "Zu::ProgramListModel" << QByteArray("channelLogoPrefix");
    }

    void imagePrefixes()
    {
        QFETCH(QString, className);
        QFETCH(QByteArray, property);
        const QString server = QStringLiteral("Server");
        OrvConfig::instance()->insert(server, QStringLiteral("hdImagePrefixBase"), QStringLiteral("http://img/hd/"));
        OrvConfig::instance()->insert(server, QStringLiteral("sdImagePrefixBase"), QStringLiteral("http://img/sd/"));
        OrvConfig::instance()->insert(server, QStringLiteral("programsLogoPrefix"), QStringLiteral("programs/"));
        OrvConfig::instance()->insert(server, QStringLiteral("channelsLogoPrefix"), QStringLiteral("channels/"));
        OrvConfig::instance()->insert(server, QStringLiteral("bannerImagePrefix"), QStringLiteral("http://banners/"));
        OrvConfig::instance()->insert(server, QStringLiteral("movieImagePrefix"), QStringLiteral("movies/"));
        OrvConfig::instance()->insert(server, QStringLiteral("movieLargeImagePrefix"), QStringLiteral("posters/"));

        OrvZuUIBase window;
        QObject *model = className == QLatin1String("OrvChannelModel") ? static_cast<QObject *>(new OrvChannelModel(&window))
                                                                       : new Zu::ProgramListModel(&window);
        auto *grandChild = new QWidget(&window);
        QObject *deeper = className == QLatin1String("OrvChannelModel") ? static_cast<QObject *>(new OrvChannelModel(grandChild))
                                                                        : new Zu::ProgramListModel(grandChild);
        window.initStyle();
        // 720p: the high-definition base.
        QCOMPARE(model->property(property).toString(), QStringLiteral("http://img/hd/channels/"));
        QCOMPARE(deeper->property(property).toString(), QStringLiteral("http://img/hd/channels/"));
        QCOMPARE(OrvImagePath::channelImagePath, QStringLiteral("http://img/hd/channels/"));
        QCOMPARE(OrvImagePath::programPosterPath, QStringLiteral("http://img/hd/programs/"));
        QCOMPARE(OrvImagePath::bannerImagePath, QStringLiteral("http://banners/"));
        QCOMPARE(OrvSdpMovieHelper::defaultImagePath(), QStringLiteral("http://img/hd/movies/"));
        QCOMPARE(OrvSdpMovieHelper::defaultLargeImagePath(), QStringLiteral("http://img/hd/posters/"));
    }
};

QTEST_MAIN(tst_OrvZuUIBase)
#include "tst_orvzuuibase.moc"
