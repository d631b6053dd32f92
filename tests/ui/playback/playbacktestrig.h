#ifndef PLAYBACKTESTRIG_H
#define PLAYBACKTESTRIG_H

// The playback tests' rig: the program's player over the in-memory SDK
// (the application object comes from main, built with the SDK factory),
// timers that record their intervals and fire on demand, records with the
// fields a play request reads, and video events raised the way the SDK
// raises them.

#include "core/orvapplication.h"
#include "fakemassstorage.h"
#include "infrastructure/helpers/orvdiskhelpers.h"
#include "infrastructure/helpers/orvmassstorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "player/orvplayer.h"
#include "playback/orvplaybacktimersource.h"
#include "sdk/orvdralosdkframeworkfactory.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>
#include <QtTest/QTest>

class RecordingPlaybackTimer : public OrvPlaybackTimer
{
public:
    using OrvPlaybackTimer::OrvPlaybackTimer;

    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    void setInterval(int msecs) override { m_interval = msecs; }
    int interval() const override { return m_interval; }
    void start() override
    {
        m_active = true;
        starts << m_interval;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // Fires as the real timer would at its interval; false when not running.
    bool fire()
    {
        if (!m_active)
            return false;
        if (m_singleShot)
            m_active = false;
        Q_EMIT timeout();
        return true;
    }

    // The interval at every start, oldest first.
    QList<int> starts;

private:
    bool m_singleShot = false;
    bool m_active = false;
    int m_interval = 0;
};

class RecordingPlaybackTimerSource : public OrvPlaybackTimerSource
{
public:
    OrvPlaybackTimer *createTimer(QObject *parent) override
    {
        auto *timer = new RecordingPlaybackTimer(parent);
        timers << timer;
        return timer;
    }

    QList<QPointer<RecordingPlaybackTimer>> timers;
};

// The storage the manager watches: a hard disk "sda" and a device relay
// over no host disk. Installed for the whole test program before the first
// manager is made.
class PlaybackTestStorage : public OrvStorageControllerInfo
{
public:
    PlaybackTestStorage()
    {
        Helpers::setStorageController(this);
        Helpers::setDeviceManager(devices.relay());
    }
    ~PlaybackTestStorage() override
    {
        Helpers::setStorageController(nullptr);
        Helpers::setDeviceManager(nullptr);
    }
    QString hddDeviceName() const override { return QStringLiteral("sda"); }
    int hddMountPartition() const override { return 1; }

    FakeDeviceManager devices;
};

namespace PlaybackTestRig {

// A record with the given fields; the record keeps its schema alive.
inline OrvDataStorageItem record(const QVariantMap &fields)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        item.insert(it.key().toLatin1().constData(), it.value());
    return item;
}

// The session of the last request the SDK received.
inline quint32 lastSession()
{
    const QList<DraloSdk::Player::PlayArgs> plays = DraloSdk::TestControl::plays();
    return plays.isEmpty() ? 0 : plays.last().sessionId;
}

// The SDK's play requests so far; the addresses of those after a mark.
inline int playMark()
{
    return int(DraloSdk::TestControl::plays().size());
}
inline QStringList playedSince(int mark)
{
    QStringList urls;
    const QList<DraloSdk::Player::PlayArgs> plays = DraloSdk::TestControl::plays();
    for (int i = mark; i < plays.size(); ++i)
        urls << plays.at(i).url.toString();
    return urls;
}

// An SDK player event of the last session, about the address when one is
// given, delivered as the SDK's queued signal is.
inline void sdkEvent(int code, int payload, const QString &url = QString())
{
    QVariantMap params;
    params.insert(QStringLiteral("payload"), payload);
    params.insert(QStringLiteral("sessionId"), lastSession());
    if (!url.isEmpty())
        params.insert(QStringLiteral("url"), OrvPlayer::strToUrl(url));
    DraloSdk::TestControl::emitPlayerEvent(code, params);
    QCoreApplication::sendPostedEvents(OrvPlayer::player(), QEvent::MetaCall);
}

// The SDK reports video and audio running: the player plays.
inline void sdkStarted()
{
    sdkEvent(1, 0);
    sdkEvent(2, 0);
}

// The SDK reports video and audio stopped: the next sdkStarted() starts
// the player again. Tests call it before a manager listens.
inline void sdkStopped()
{
    sdkEvent(4, 0);
    sdkEvent(5, 0);
}

// One tick of the player's position timer: the periodic playing event.
inline void playingTick()
{
    QMetaObject::invokeMethod(OrvPlayer::player(), "onPlayingTimerTick", Qt::DirectConnection);
}

// The timer of the given name among those the source made last.
inline RecordingPlaybackTimer *timer(const RecordingPlaybackTimerSource &source, const char *name)
{
    for (int i = source.timers.size() - 1; i >= 0; --i) {
        if (source.timers.at(i) && source.timers.at(i)->objectName() == QLatin1String(name))
            return source.timers.at(i);
    }
    return nullptr;
}

// A scripted SDK that plays on request, with the program's player stopped
// and no journal yet: the state every test starts from.
inline void resetSdkPlayer()
{
    DraloSdk::TestControl::reset();
    DraloSdk::TestControl::setScripted(true);
    DraloSdk::TestControl::setPlayerValue(QStringLiteral("play"), true);
    OrvPlayer::player()->stop();
    sdkStopped();
}

// A playback test program's main: the application over the SDK factory with
// its persistent settings in a folder of its own, and the test storage.
template <class Test>
int runPlaybackTest(int argc, char **argv)
{
    QTemporaryDir dir;
    qputenv("DRALOSDK_PERSISTENT_ENV", dir.filePath(QStringLiteral("env.json")).toUtf8());
    OrvApplication app(argc, argv, nullptr, false, true, new OrvDraloSdkFrameworkFactory);
    PlaybackTestStorage storage;
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace PlaybackTestRig

#endif // PLAYBACKTESTRIG_H
