#ifndef TESTDOUBLES_H
#define TESTDOUBLES_H

// Test doubles of the subsystems the framework core reaches through seams.

#include "core/orvframeworkfactory.h"
#include "core/orvgfx.h"
#include "core/orvplayercontrol.h"
#include "core/orvregistry.h"
#include "core/orvsettingsresetcontroller.h"
#include "core/orvstatisticsfacade.h"
#include "core/orvstb.h"
#include "teststbbase.h"
#include "core/orvsystemstatistic.h"

#include <QtCore/QDateTime>
#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtGui/QKeyEvent>

// Shared journal of calls, so that tests can check their order.
inline QStringList &callLog()
{
    static QStringList log;
    return log;
}

class TestStb : public TestStbBase
{
public:
    explicit TestStb(QObject *parent = nullptr) : TestStbBase(parent) { }
    ~TestStb() override { delete m_controller; }

    int resetCount = 0;
    int delayedInitCount = 0;
    QList<QRect> grabRequests;
    QList<QImage::Format> grabFormats;
    OrvSettingsResetController *m_controller = nullptr;

    // Lets a test hand in a controller with short windows.
    void setController(OrvSettingsResetController *controller)
    {
        delete m_controller;
        m_controller = controller;
    }

    Error setPowerState(PowerState s) override
    {
        callLog() << QStringLiteral("setPowerState %1").arg(int(s));
        return TestStbBase::setPowerState(s);
    }
    void resetSettings() override { ++resetCount; }
    void delayedInitialization() override { ++delayedInitCount; }
    QImage *internalGrabScreen(const QRect &rect, QImage::Format format) override
    {
        grabRequests << rect;
        grabFormats << format;
        return new QImage(rect.size(), format);
    }
    OrvSettingsResetController *getSettingsResetController() override
    {
        callLog() << QStringLiteral("getSettingsResetController");
        return m_controller ? m_controller : OrvStb::getSettingsResetController();
    }
};

class TestPlayer : public OrvPlayerControl
{
public:
    explicit TestPlayer(const QString &name) : m_name(name) { }
    ~TestPlayer() override { callLog() << QStringLiteral("delete %1").arg(m_name); }
    void stop() override
    {
        callLog() << QStringLiteral("stop %1").arg(m_name);
        ++stops;
    }
    bool eventHook(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            hookedKeys << static_cast<QKeyEvent *>(event)->key();
        else
            hookedTypes << event->type();
        return false;
    }
    void setMainWidget(QWidget *widget) override { mainWidget = widget; }

    QString m_name;
    int stops = 0;
    QList<int> hookedKeys;
    QList<QEvent::Type> hookedTypes;
    QWidget *mainWidget = nullptr;
};

class TestStatistics : public OrvStatisticsFacade
{
public:
    ~TestStatistics() override { callLog() << QStringLiteral("delete statistics"); }
    void logKeypress(int key, const QDateTime &time) override
    {
        keys << key;
        keyTimes << time;
    }
    void logPowerStateChangeReason(int reason, const QDateTime &) override
    {
        callLog() << QStringLiteral("reason %1").arg(reason);
        reasons << reason;
    }
    void logStbEnterStandby(int state, const QDateTime &) override { standbyStates << state; }

    QList<int> keys;
    QList<QDateTime> keyTimes;
    QList<int> reasons;
    QList<int> standbyStates;
};

class TestFactory : public OrvFrameworkFactory
{
public:
    QString boardName;
    bool locked = false;
    bool debugDevice = false;
    TestStb *stb = nullptr;
    TestPlayer *player = nullptr;
    TestPlayer *pip = nullptr;
    TestStatistics *statistics = nullptr;

    OrvStb *createStb(bool debug, QObject *parent) override
    {
        callLog() << QStringLiteral("stb");
        debugDevice = debug;
        stb = new TestStb(parent);
        stb->board = boardName;
        return stb;
    }
    OrvGfx *createGfx() override
    {
        callLog() << QStringLiteral("gfx");
        return new OrvGfx;
    }
    OrvRegistry *createRegistry() override
    {
        callLog() << QStringLiteral("registry");
        return new OrvRegistry;
    }
    OrvSystemStatistic *createSystemStatistic(QObject *parent) override
    {
        callLog() << QStringLiteral("systemStatistic");
        return new OrvSystemStatistic(nullptr, parent);
    }
    OrvStatisticsFacade *createStatisticsFacade() override
    {
        callLog() << QStringLiteral("statisticsFacade");
        statistics = new TestStatistics;
        return statistics;
    }
    QObject *createRecorder(QObject *parent) override
    {
        callLog() << QStringLiteral("recorder");
        return new QObject(parent);
    }
    OrvPlayerControl *createPlayer() override
    {
        callLog() << QStringLiteral("create player");
        player = new TestPlayer(QStringLiteral("player"));
        return player;
    }
    OrvPlayerControl *createPipPlayer() override
    {
        callLog() << QStringLiteral("create pip");
        pip = new TestPlayer(QStringLiteral("pip"));
        return pip;
    }
    bool isKeyboardLocked() const override { return locked; }
};

#endif // TESTDOUBLES_H
