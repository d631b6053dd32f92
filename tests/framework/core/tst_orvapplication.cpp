#include "core/orvapplication.h"
#include "core/orveventhook.h"
#include "core/orvkeycodes.h"
#include "core/orvsettingsresetcontroller.h"
#include "core/orvsystemstatisticswidget.h"
#include "core/orvtime.h"
#include "testdoubles.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QTranslator>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <qpa/qwindowsysteminterface.h>

// Records the key events that reach it.
class KeyWidget : public QWidget
{
public:
    struct Key
    {
        QEvent::Type type;
        int key;
        QString text;
        bool autoRepeat;
    };
    QList<Key> keys;

protected:
    void keyPressEvent(QKeyEvent *e) override { record(e); }
    void keyReleaseEvent(QKeyEvent *e) override { record(e); }

private:
    void record(QKeyEvent *e)
    {
        keys << Key{e->type(), e->key(), e->text(), e->isAutoRepeat()};
        e->accept();
    }
};

class RecordingHook : public Orv::EventHook
{
public:
    QList<int> keys;
    bool eventHook(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent *>(event)->key();
        return false;
    }
};

class IdleReceiver : public QObject
{
    Q_OBJECT
public:
    int fired = 0;
public Q_SLOTS:
    void onIdle() { ++fired; }
};

static TestFactory *g_factory = nullptr;

// A reset controller whose hold is measured on a clock the test steps.
class SteppedResetController : public OrvSettingsResetController
{
public:
    using OrvSettingsResetController::OrvSettingsResetController;
    qint64 now = 0;

protected:
    qint64 elapsedMs() const override { return now; }
};

// Counts the lines waitForNTP logs once per round it waits; every other
// message goes on to the handler that was there before.
static int s_ntpRounds = 0;
static QtMessageHandler s_ntpPreviousHandler = nullptr;
static void countNtpRounds(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("waitForNTP")) && message.contains(QLatin1String("seconds left")))
        ++s_ntpRounds;
    else if (s_ntpPreviousHandler)
        s_ntpPreviousHandler(type, context, message);
}

class tst_OrvApplication : public QObject
{
    Q_OBJECT

private:
    OrvApplication *app() { return OrvApplication::instance(); }
    TestStb *stb() { return g_factory->stb; }
    KeyWidget *m_widget = nullptr;

    // QTest has no auto-repeat form: build the event as the platform would.
    void sendKey(QEvent::Type type, int key, bool autoRepeat = false, const QString &text = QString(),
                 Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent event(type, key, mods, text, autoRepeat, 1);
        QCoreApplication::sendEvent(m_widget, &event);
    }
    void click(int key)
    {
        sendKey(QEvent::KeyPress, key);
        sendKey(QEvent::KeyRelease, key);
    }
    // The platform's path: the key goes to the window (shortcuts first),
    // which hands it on to its focus widget.
    void platformKey(QEvent::Type type, int key)
    {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(m_widget->windowHandle(), type, key,
                                                                                            Qt::NoModifier);
    }
    void platformClick(int key)
    {
        platformKey(QEvent::KeyPress, key);
        platformKey(QEvent::KeyRelease, key);
    }
    QList<int> deliveredPresses() const
    {
        QList<int> out;
        for (const auto &k : m_widget->keys) {
            if (k.type == QEvent::KeyPress)
                out << k.key;
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        g_factory->locked = false;
        stb()->power = OrvStb::Normal;
        stb()->keyMap.clear();
        if (g_factory->statistics)
            g_factory->statistics->keys.clear();
        m_widget = new KeyWidget;
        m_widget->resize(400, 300);
        m_widget->show();
        m_widget->activateWindow();
        m_widget->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(m_widget));
        m_widget->keys.clear();
    }
    void cleanup()
    {
        delete m_widget;
        m_widget = nullptr;
        app()->setServiceWidgetKeyCombo({}, 0);
    }

    void constructionCreatesFrameworkInOrder()
    {
        QVERIFY(orvApp);
        QCOMPARE(orvApp, app());
        QVERIFY(OrvStb::instance());
        QCOMPARE(OrvStb::instance(), static_cast<OrvStb *>(stb()));
        QCOMPARE(app()->stb(), static_cast<OrvStb *>(stb()));
        QVERIFY(OrvRegistry::instance());
        QVERIFY(OrvStatisticsFacade::instance());
        QVERIFY(OrvSystemStatistic::instance());
        QVERIFY(OrvGfx::instance());
        QVERIFY(g_factory->debugDevice);
        QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
        QCOMPARE(app()->objectName(), QStringLiteral("net.velmor.corelib.OrvApplication"));
        const QStringList expected = {QStringLiteral("stb"),
                                      QStringLiteral("gfx"),
                                      QStringLiteral("registry"),
                                      QStringLiteral("systemStatistic"),
                                      QStringLiteral("statisticsFacade"),
                                      QStringLiteral("recorder"),
                                      QStringLiteral("getSettingsResetController")};
        QCOMPARE(callLog().mid(0, expected.size()), expected);
        // Board type 5 starts with remote-control type 3.
        QCOMPARE(stb()->boardType(), 5u);
        QCOMPARE(int(stb()->lastUsedRCU()), 3);
        // Players are created on first use only.
        QVERIFY(!g_factory->player);
        QVERIFY(app()->frameworkSignature().startsWith(
            QStringLiteral("OrvFramework unix velmora_statistics 2.8.105 (n/a) n/a QT build: 4.7.3 QT runtime: ")));
    }

    // The application registers the framework's translations; a program
    // installs them with its own.
    void corelibTranslationsAreCompiledIn()
    {
        QTranslator corelib;
        QVERIFY(corelib.load(QStringLiteral(":/translations/corelib.qm")));
        QCOMPARE(corelib.translate("OrvPlayer", "Auto"), QStringLiteral("Авто"));
        QCOMPARE(corelib.translate("OrvHttp", "Request aborted"), QStringLiteral("Запрос прерван"));
        app()->addTranslator(QStringLiteral(":/translations/corelib.qm"));
        QCOMPARE(QCoreApplication::translate("OrvStb", "Unknown"), QStringLiteral("Неизвестно"));
        app()->removeAdditionalTranslations();
        QCOMPARE(QCoreApplication::translate("OrvStb", "Unknown"), QStringLiteral("Unknown"));
    }

    void timeTickCarriesApplicationTime()
    {
        QSignalSpy spy(app(), &OrvApplication::timeTick);
        app()->onTimeTick();
        QCOMPARE(spy.count(), 1);
        const QDateTime sent = spy.at(0).at(0).toDateTime();
        QVERIFY(qAbs(sent.secsTo(orv_currentDateTime())) <= 1);
    }

    void hourGlassCounters()
    {
        QSignalSpy spy(app(), &OrvApplication::hourGlassedStateChanged);
        app()->enterHourGlassState();
        app()->enterHourGlassState();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QVERIFY(app()->inHourGlassState());
        app()->leaveHourGlassState();
        QCOMPARE(spy.count(), 1);
        app()->leaveHourGlassState();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
        // A surplus leave goes to -1; the next enter brings 0 without a signal.
        app()->leaveHourGlassState();
        QVERIFY(!app()->inHourGlassState());
        app()->enterHourGlassState();
        QCOMPARE(spy.count(), 2);
        QVERIFY(!app()->inHourGlassState());

        QSignalSpy bg(app(), &OrvApplication::backgroundHourGlassStateChanged);
        app()->enterBackgroundHourGlassState();
        app()->leaveBackgroundHourGlassState();
        QCOMPARE(bg.count(), 2);
        QVERIFY(!app()->inBackgroundHourGlassState());
    }

    void ignoredDebugPrefixes()
    {
        QFile file(QStringLiteral("debug.ignored"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("core\n# comment\n\n   \n" + QByteArray(300, 'x') + "\n");
        file.close();
        app()->readIgnoredDebugPrefixes();
        file.remove();
        QVERIFY(app()->isIgnoredDebugPrefix(QStringLiteral("core")));
        QVERIFY(app()->isIgnoredDebugPrefix(QStringLiteral("core.player")));
        QVERIFY(!app()->isIgnoredDebugPrefix(QStringLiteral("corex")));
        QVERIFY(!app()->isIgnoredDebugPrefix(QStringLiteral("# comment")));
        QVERIFY(!app()->isIgnoredDebugPrefix(QString()));
        QVERIFY(!app()->isIgnoredDebugPrefix(QString(300, QLatin1Char('x'))));
    }

    // The rounds are counted by the line each one logs, not timed: a loaded
    // machine may hold the call up for any time.
    void waitForNtp()
    {
        s_ntpPreviousHandler = qInstallMessageHandler(countNtpRounds);
        s_ntpRounds = 0;
        orv_setTestDateTime(QDateTime(QDate(2020, 5, 1), QTime(12, 0)));
        const bool synced = app()->waitForNTP(60000);
        const int syncedRounds = s_ntpRounds;
        orv_setTestDateTime(QDateTime(QDate(1970, 1, 2), QTime(0, 0)));
        s_ntpRounds = 0;
        const bool underASecond = app()->waitForNTP(999);
        const int underASecondRounds = s_ntpRounds;
        s_ntpRounds = 0;
        QElapsedTimer clock;
        clock.start();
        const bool oneSecond = app()->waitForNTP(1000);
        const qint64 oneSecondMs = clock.elapsed();
        const int oneSecondRounds = s_ntpRounds;
        qInstallMessageHandler(s_ntpPreviousHandler);
        orv_setTestDateTime(QDateTime::currentDateTime());

        QVERIFY(synced);
        QCOMPARE(syncedRounds, 0);
        QVERIFY(!underASecond);
        QCOMPARE(underASecondRounds, 0);
        QVERIFY(!oneSecond);
        QCOMPARE(oneSecondRounds, 1);
        QVERIFY(oneSecondMs >= 1000); // the round sleeps its second
    }

    void translatorsFailCleanly()
    {
        QTest::ignoreMessage(QtWarningMsg, "void OrvApplication::setTranslator(QString)  failed. ");
        app()->setTranslator(QStringLiteral("/nonexistent/none.qm"));
        QTest::ignoreMessage(QtWarningMsg, "void OrvApplication::addTranslator(QString)  failed. ");
        app()->addTranslator(QStringLiteral("/nonexistent/none.qm"));
        app()->removeAdditionalTranslations();
        app()->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(app()->locale().language(), QLocale::Russian);
    }

    // ---- the key pipeline, with real key events -----------------------

    void keysAreTranslatedAndDelivered()
    {
        stb()->keyMap.insert(Qt::Key_F2, Qt::Key_Menu);
        RecordingHook hook;
        app()->installEventHook(&hook);
        QTest::keyClick(m_widget, Qt::Key_F2);
        sendKey(QEvent::KeyPress, Qt::Key_Q, false, QStringLiteral("q"), Qt::ShiftModifier);
        sendKey(QEvent::KeyRelease, Qt::Key_Q, false, QStringLiteral("q"), Qt::ShiftModifier);
        app()->removeEventHook(&hook);
        QCOMPARE(deliveredPresses(), (QList<int>{Qt::Key_Menu, Qt::Key_Q}));
        // Text comes from the device's keyboard layout.
        QCOMPARE(m_widget->keys.at(2).text, QStringLiteral("Q"));
        stb()->setKeyboardLayout(QStringLiteral("RU"));
        QTest::keyClick(m_widget, Qt::Key_Q);
        QCOMPARE(m_widget->keys.last().text, QString(QChar(0x0439)));
        stb()->setKeyboardLayout(QStringLiteral("EN"));
        QCOMPARE(hook.keys, (QList<int>{Qt::Key_Menu, Qt::Key_Q}));
        QVERIFY(g_factory->player);
        QVERIFY(g_factory->player->hookedKeys.contains(Qt::Key_Menu));
        // Every non-repeated press is counted once, releases are not.
        QCOMPARE(g_factory->statistics->keys, (QList<int>{Qt::Key_Menu, Qt::Key_Q, Qt::Key_Q}));
    }

    // Each key is translated, counted and shown to the hooks once, though
    // the window and then its focus widget receive it.
    void platformKeysPassThePipelineOnce()
    {
        stb()->keyMap.insert(Qt::Key_F2, Qt::Key_Menu);
        stb()->keyMap.insert(Qt::Key_Menu, Orv::Key_Back); // a second pass would make Menu Back
        RecordingHook hook;
        app()->installEventHook(&hook);
        if (g_factory->player)
            g_factory->player->hookedKeys.clear();
        platformClick(Qt::Key_F2);
        app()->removeEventHook(&hook);
        QCOMPARE(deliveredPresses(), QList<int>{Qt::Key_Menu});
        QCOMPARE(m_widget->keys.size(), 2);
        QCOMPARE(m_widget->keys.at(1).type, QEvent::KeyRelease);
        QCOMPARE(m_widget->keys.at(1).key, int(Qt::Key_Menu));
        QCOMPARE(hook.keys, QList<int>{Qt::Key_Menu});
        QCOMPARE(g_factory->statistics->keys, QList<int>{Qt::Key_Menu});
        QCOMPARE(g_factory->player->hookedKeys, (QList<int>{Qt::Key_Menu, Qt::Key_Menu}));
    }

    void platformKeysStepTheServiceCombinationOnce()
    {
        // Presses alone: one press of Up is one step, not two.
        app()->setServiceWidgetKeyCombo({Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}, 2000);
        platformKey(QEvent::KeyPress, Qt::Key_Up);
        platformKey(QEvent::KeyPress, Qt::Key_Down);
        QCoreApplication::processEvents();
        QVERIFY(!m_widget->findChild<OrvSystemStatisticsWidget *>());
        platformKey(QEvent::KeyPress, Qt::Key_Up);
        platformKey(QEvent::KeyPress, Qt::Key_Up);
        platformKey(QEvent::KeyPress, Qt::Key_Down);
        QTRY_VERIFY(m_widget->findChild<OrvSystemStatisticsWidget *>());
    }

    void platformKeyPassingSuspensionIsDelivered()
    {
        stb()->keyMap.insert(Qt::Key_F2, Qt::Key_Menu);
        app()->suspendRCU(QList<int>{Qt::Key_F2});
        platformClick(Qt::Key_C);
        platformClick(Qt::Key_F2);
        app()->resumeRCU();
        QTRY_VERIFY(!app()->isRCUSuspended());
        QCOMPARE(deliveredPresses(), QList<int>{Qt::Key_Menu});
    }

    // Shortcuts are matched before the key is delivered; the lock and the
    // suspension hold for them too.
    void shortcutsHonourLockAndSuspension_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<QList<int>>("passing");
        QTest::addColumn<int>("activations");
        QTest::newRow("free") << false << false << QList<int>() << 1;
        QTest::newRow("locked") << true << false << QList<int>() << 0;
        QTest::newRow("suspended") << false << true << QList<int>() << 0;
        QTest::newRow("suspended, other key passes") << false << true << QList<int>{Qt::Key_C} << 0;
        QTest::newRow("suspended, key passes") << false << true << QList<int>{Qt::Key_B} << 1;
    }
    void shortcutsHonourLockAndSuspension()
    {
        QFETCH(bool, locked);
        QFETCH(bool, suspended);
        QFETCH(QList<int>, passing);
        QFETCH(int, activations);
        QShortcut shortcut(QKeySequence(Qt::Key_B), m_widget);
        QSignalSpy activated(&shortcut, &QShortcut::activated);
        g_factory->locked = locked;
        if (suspended)
            app()->suspendRCU(passing);
        platformClick(Qt::Key_B);
        QTest::keyClick(m_widget, Qt::Key_B);
        g_factory->locked = false;
        app()->resumeRCU();
        QTRY_VERIFY(!app()->isRCUSuspended());
        QCOMPARE(activated.count(), 2 * activations);
        // A held-back key reaches no widget either.
        if (!activations)
            QVERIFY(deliveredPresses().isEmpty());
    }

    void unknownTranslationIsNotDeliveredButIsActivity()
    {
        stb()->keyMap.insert(Qt::Key_A, Qt::Key_unknown);
        const int id = app()->addIdleTimer(30, nullptr, nullptr);
        QTRY_VERIFY(app()->idleTimerExpired(id));
        QTest::keyClick(m_widget, Qt::Key_A);
        QVERIFY(m_widget->keys.isEmpty());
        QVERIFY(!app()->idleTimerExpired(id));
        QVERIFY(app()->isUserActivityDetected());
        app()->removeIdleTimer(id);
    }

    void rcuAnnouncementsAreConsumed_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("type");
        QTest::newRow("first") << 0x01011000 << 2;
        QTest::newRow("second") << 0x01011001 << 4;
        QTest::newRow("other") << 0x01011008 << 0;
        QTest::newRow("last of range") << 0x01011FFF << 0;
    }
    void rcuAnnouncementsAreConsumed()
    {
        QFETCH(int, code);
        QFETCH(int, type);
        stb()->setLastUsedRCU(OrvStb::RcuType3);
        click(code);
        QVERIFY(m_widget->keys.isEmpty());
        QCOMPARE(int(stb()->lastUsedRCU()), type);
        QVERIFY(!g_factory->statistics->keys.contains(code));
    }

    void lockedKeyboardDropsEverything()
    {
        const int id = app()->addIdleTimer(30, nullptr, nullptr);
        QTRY_VERIFY(app()->idleTimerExpired(id));
        g_factory->locked = true;
        app()->suspendRCU();
        app()->resumeRCU(); // the marker is consumed by the lock
        QCoreApplication::processEvents();
        QVERIFY(app()->isRCUSuspended());
        QTest::keyClick(m_widget, Qt::Key_B);
        QVERIFY(m_widget->keys.isEmpty());
        QVERIFY(app()->idleTimerExpired(id));
        g_factory->locked = false;
        app()->resumeRCU();
        QTRY_VERIFY(!app()->isRCUSuspended());
        app()->removeIdleTimer(id);
    }

    void suspensionPassesOnlyListedKeysAndResumesInOrder()
    {
        app()->suspendRCU(QList<int>{Qt::Key_Standby});
        QVERIFY(app()->isRCUSuspended());
        click(Qt::Key_C);
        click(Qt::Key_Standby);
        QCOMPARE(deliveredPresses(), QList<int>{Qt::Key_Standby});
        m_widget->keys.clear();

        // A key queued before the resume marker is still dropped.
        QCoreApplication::postEvent(m_widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier));
        app()->resumeRCU();
        QCoreApplication::postEvent(m_widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_E, Qt::NoModifier));
        QTRY_VERIFY(!app()->isRCUSuspended());
        QTRY_COMPARE(deliveredPresses(), QList<int>{Qt::Key_E});
    }

    void autoRepeatsOfSomeKeysAreDropped()
    {
        sendKey(QEvent::KeyPress, Qt::Key_Return);
        sendKey(QEvent::KeyPress, Qt::Key_Return, true);
        sendKey(QEvent::KeyPress, Qt::Key_5, true);
        sendKey(QEvent::KeyPress, Orv::Key_Back, true);
        sendKey(QEvent::KeyPress, Qt::Key_Up);
        sendKey(QEvent::KeyPress, Qt::Key_Up, true);
        QCOMPARE(deliveredPresses(), (QList<int>{Qt::Key_Return, Qt::Key_Up, Qt::Key_Up}));
        // Repeats are not counted as presses.
        QCOMPARE(g_factory->statistics->keys, (QList<int>{Qt::Key_Return, Qt::Key_Up}));
    }

    void settingsResetControllerSeesEveryKey()
    {
        auto *controller = new SteppedResetController({QStringLiteral("favorites")}, 0, 10000, 60);
        stb()->setController(controller);
        QSignalSpy stopped(controller, &OrvSettingsResetController::stopWaitResetKey);
        const int before = stb()->resetCount;
        controller->now = 100;
        sendKey(QEvent::KeyPress, Qt::Key_Favorites);
        controller->now = 159;
        sendKey(QEvent::KeyPress, Qt::Key_Favorites, true); // too early
        QCOMPARE(stb()->resetCount, before);
        controller->now = 160;
        sendKey(QEvent::KeyPress, Qt::Key_Favorites, true);
        QCOMPARE(stb()->resetCount, before + 1);
        QCOMPARE(stopped.count(), 1);
        // The window has closed: nothing more happens.
        sendKey(QEvent::KeyPress, Qt::Key_Favorites, true);
        QCOMPARE(stb()->resetCount, before + 1);
        stb()->setController(nullptr);
    }

    void serviceCombinationTogglesStatisticsWidget()
    {
        app()->setServiceWidgetKeyCombo({Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}, 2000);
        QTest::keyClick(m_widget, Qt::Key_Up);
        QTest::keyClick(m_widget, Qt::Key_Up);
        QTest::keyClick(m_widget, Qt::Key_Down);
        OrvSystemStatisticsWidget *overlay = nullptr;
        QTRY_VERIFY((overlay = m_widget->findChild<OrvSystemStatisticsWidget *>(QStringLiteral("StatisticsWidget"))));
        QTRY_VERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), QRect(32, 32, 320, 240));
        // Entered again: the same widget is hidden.
        QTest::keyClick(m_widget, Qt::Key_Up);
        QTest::keyClick(m_widget, Qt::Key_Up);
        QTest::keyClick(m_widget, Qt::Key_Down);
        QTRY_VERIFY(!overlay->isVisible());
        QCOMPARE(m_widget->findChildren<OrvSystemStatisticsWidget *>().size(), 1);
    }

    void serviceCombinationTimesOut()
    {
        app()->setServiceWidgetKeyCombo({Qt::Key_Up, Qt::Key_Down}, 40);
        QTest::keyClick(m_widget, Qt::Key_Up);
        QElapsedTimer pause;
        pause.start();
        QTRY_VERIFY(pause.elapsed() > 60);
        QTest::keyClick(m_widget, Qt::Key_Down);
        QCoreApplication::processEvents();
        QVERIFY(!m_widget->findChild<OrvSystemStatisticsWidget *>());
        // A wrong key in the middle restarts too.
        app()->setServiceWidgetKeyCombo({Qt::Key_Up, Qt::Key_Down}, 2000);
        QTest::keyClick(m_widget, Qt::Key_Up);
        QTest::keyClick(m_widget, Qt::Key_Left);
        QTest::keyClick(m_widget, Qt::Key_Down);
        QCoreApplication::processEvents();
        QVERIFY(!m_widget->findChild<OrvSystemStatisticsWidget *>());
    }

    void idleTimers()
    {
        IdleReceiver receiver;
        const int first = app()->addIdleTimer(40, &receiver, SLOT(onIdle()));
        const int second = app()->addIdleTimer(100000, &receiver, SLOT(onIdle()));
        QCOMPARE(second, first + 1);
        QTRY_COMPARE(receiver.fired, 1);
        QVERIFY(app()->idleTimerExpired(first));
        QVERIFY(!app()->idleTimerExpired(second));
        QTest::keyClick(m_widget, Qt::Key_Left);
        QVERIFY(!app()->idleTimerExpired(first));
        QTRY_COMPARE(receiver.fired, 2);

        // In standby key presses restart nothing.
        stb()->power = OrvStb::Standby;
        QTest::keyClick(m_widget, Qt::Key_Left);
        QVERIFY(app()->idleTimerExpired(first));
        stb()->power = OrvStb::Normal;

        app()->updateIdleTimer(first, 100000);
        QVERIFY(!app()->idleTimerExpired(first));
        app()->removeIdleTimer(first);
        app()->removeIdleTimer(first); // unknown now: ignored
        app()->updateIdleTimer(first, 10);
        QVERIFY(!app()->idleTimerExpired(first));
        app()->removeIdleTimer(second);
        QVERIFY(app()->elapsedFromLastUserActivity() < 5);
    }

    void generalEventsRespectThreads()
    {
        QThread worker;
        QObject remote;
        remote.moveToThread(&worker);
        QEvent event(QEvent::User);
        QVERIFY(!app()->notify(&remote, &event));
        QVERIFY(!app()->notify(nullptr, &event));
    }

    void doubleClickIsShownToPlayer()
    {
        QTest::mouseDClick(m_widget, Qt::LeftButton);
        QVERIFY(g_factory->player->hookedTypes.contains(QEvent::MouseButtonDblClick));
    }

    void standbyStopsPlayersBeforePowerChange()
    {
        QSignalSpy prepare(stb(), &OrvStb::prepareToStandBy);
        connect(stb(), &OrvStb::prepareToStandBy, this, [] { callLog() << QStringLiteral("prepareToStandBy"); });
        callLog().clear();
        stb()->standby(OrvStb::ReasonInactivity);
        QCOMPARE(prepare.count(), 1);
        const QStringList expected = {QStringLiteral("prepareToStandBy"), QStringLiteral("stop player"),
                                      QStringLiteral("create pip"),       QStringLiteral("stop pip"),
                                      QStringLiteral("reason 3"),         QStringLiteral("setPowerState 3")};
        QCOMPARE(callLog(), expected);
        callLog().clear();
        stb()->wakeup(OrvStb::ReasonUser);
        QCOMPARE(callLog(), (QStringList{QStringLiteral("reason 1"), QStringLiteral("setPowerState 5")}));
        callLog().clear();
        // The base setWakeTime refuses: sleep changes nothing.
        stb()->sleep(OrvStb::ReasonUser, QDateTime::currentDateTime().addSecs(60));
        QVERIFY(callLog().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    callLog().clear();
    g_factory = new TestFactory;
    g_factory->boardName = QStringLiteral("orv-b200s");
    int result = 0;
    {
        OrvApplication app(argc, argv, nullptr, true, true, g_factory);
        tst_OrvApplication test;
        result = QTest::qExec(&test, argc, argv);
        callLog().clear();
    }
    // Players are stopped, then everything is deleted, the device last.
    const QStringList tail = callLog();
    const QStringList expected = {QStringLiteral("stop pip"), QStringLiteral("stop player"), QStringLiteral("delete player"),
                                  QStringLiteral("delete pip"), QStringLiteral("delete statistics")};
    if (tail != expected) {
        fprintf(stderr, "FAIL: destruction order %s\n", qPrintable(tail.join(QLatin1Char(','))));
        return 1;
    }
    if (orvApp || OrvStb::instance() || OrvStatisticsFacade::instance()) {
        fprintf(stderr, "FAIL: singletons survive the application\n");
        return 1;
    }
    return result;
}

#include "tst_orvapplication.moc"
