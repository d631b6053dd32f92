#include "orvbrcmparserthread.h"
#include "orvdirectfbinputsource.h"
#include "orvrcuclock.h"
#include "orvrcuinputsource.h"
#include "orvrcukeytables.h"
#include "orvrcurebootchecker.h"
#include "orvrcutimer.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QDebug>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace {
const char runSignature[] = "virtual void OrvBrcmParserThread::run()";
}

struct OrvBrcmParserThread::Private
{
    Private(OrvRcuRebooter *rebooter, OrvRcuClock *clock) : rebootChecker(rebooter, clock) { }

    QString configPath;
    std::unique_ptr<OrvRcuInputSource> source;
    RCUMap remotes; // written before the thread starts, read-only afterwards
    OrvRCURebootChecker rebootChecker;
    OrvRcuTimer *repeatTimer = nullptr;
    QAtomicInt stopRequested;

    // Input thread only.
    quint32 lastToggleBits = 0;
    int lastRcuType = OrvRcuKeyTables::DefaultRemoteType;

    // The held key, shared by the input thread and the timer's thread.
    QMutex keyMutex;
    int currentKey = Qt::Key_unknown;
    bool repeatArmed = false; // the timer belongs to currentKey's press
};

OrvBrcmParserThread::OrvBrcmParserThread(int repeatDelay, int repeatRate, bool debug, QObject *parent, Setup setup)
    : OrvRCUParserThread(repeatDelay, repeatRate, debug, parent)
    , d(new Private(setup.rebooter, setup.clock))
{
    OrvRcuClock *clock = setup.clock ? setup.clock : OrvRcuClock::system();
    d->configPath = setup.configPath.isEmpty() ? QString::fromLatin1(OrvLircConfig::DefaultPath) : setup.configPath;
    d->source = std::move(setup.source);
    if (!d->source)
        d->source.reset(new OrvDirectFbInputSource);

    loadConfiguration();

    d->repeatTimer = clock->createTimer();
    connect(d->repeatTimer, &OrvRcuTimer::timeout, this, &OrvBrcmParserThread::onTimer);
    // Queued, not blocking: the timer's thread may be waiting for this thread to
    // end, and posted events keep their order anyway.
    connect(this, &OrvBrcmParserThread::startRepeatTimer, this, &OrvBrcmParserThread::onStartRepeatTimer, Qt::QueuedConnection);
    connect(this, &OrvBrcmParserThread::stopRepeatTimer, this, &OrvBrcmParserThread::onStopRepeatTimer, Qt::QueuedConnection);
}

OrvBrcmParserThread::~OrvBrcmParserThread()
{
    stop();
    delete d->repeatTimer;
}

void OrvBrcmParserThread::stop()
{
    d->stopRequested.storeRelease(1);
    // A wake-up may come before the loop waits; repeat it until the loop is gone.
    while (isRunning()) {
        d->source->wakeUp();
        wait(QDeadlineTimer(50));
    }
}

RCUMap OrvBrcmParserThread::remotes() const
{
    return d->remotes;
}

void OrvBrcmParserThread::loadConfiguration()
{
    d->remotes = OrvLircConfig::load(d->configPath);
}

void OrvBrcmParserThread::run()
{
    QString error;
    if (d->stopRequested.loadAcquire())
        return;
    if (!d->source->open(&error)) {
        qWarning() << runSignature << "CreateInputEventBuffer() failed. No RCU support !!!" << error;
        return;
    }
    d->lastRcuType = OrvRcuKeyTables::DefaultRemoteType;
    while (!d->stopRequested.loadAcquire()) {
        OrvRcuInputEvent event;
        const OrvRcuInputSource::WaitResult result = d->source->waitForEvent(&event);
        if (result == OrvRcuInputSource::GotEvent) {
            processInputEvent(event);
        } else if (result == OrvRcuInputSource::Failed) {
            qWarning() << runSignature << "reading the input failed. No RCU support !!!";
            break;
        }
    }
    d->source->close();
    // No release can come any more for a key held now: without one it would
    // repeat for ever.
    releaseKey(true);
}

void OrvBrcmParserThread::releaseKey(bool onlyHeld)
{
    QMutexLocker locker(&d->keyMutex);
    const int key = d->currentKey;
    if (onlyHeld && key == Qt::Key_unknown)
        return;
    d->currentKey = Qt::Key_unknown;
    d->repeatArmed = false;
    Q_EMIT stopRepeatTimer();
    Q_EMIT keyEvent(uint(key), false, false);
}

void OrvBrcmParserThread::processInputEvent(const OrvRcuInputEvent &event)
{
    if (event.type == OrvRcuInputEvent::KeyRelease) {
        releaseKey(false);
        return;
    }
    if (event.type != OrvRcuInputEvent::KeyPress || (event.flags & OrvRcuInputEvent::Repeat))
        return;

    const RCUEntry *remote = nullptr;
    const KeyMapEntry *entry = nullptr;
    for (auto it = d->remotes.cbegin(); it != d->remotes.cend(); ++it) {
        const auto found = it->keys.constFind(event.keyCode & ~it->toggleBitMask);
        if (found != it->keys.cend()) {
            remote = &it.value();
            entry = &found.value();
            break;
        }
    }
    Q_EMIT rcuKeyPressed(remote ? remote->name : QString(), entry ? entry->qtKey : 0);
    if (!remote) {
        qWarning() << runSignature << "Unknown key code" << QString::number(event.keyCode, 16);
        return;
    }

    const QString exclusive = exclusiveRCU();
    if (!exclusive.isEmpty() && exclusive != remote->name) {
        qDebug() << runSignature << "ignoring RCU" << remote->name << "in exclusive mode";
        return;
    }
    if (entry->qtKey == Qt::Key_unknown)
        return;
    if (remote->toggleBitMask != 0) {
        const quint32 bits = event.keyCode & remote->toggleBitMask;
        if (bits == d->lastToggleBits)
            return; // a further frame of the same press
        d->lastToggleBits = bits;
    }

    {
        QMutexLocker locker(&d->keyMutex);
        if (remote->rcuType != d->lastRcuType)
            Q_EMIT keyEvent(uint(remote->rcuType), true, false);
        d->currentKey = entry->qtKey;
        d->repeatArmed = false;
        Q_EMIT keyEvent(uint(entry->qtKey), true, false);
        Q_EMIT startRepeatTimer(repeatDelay());
    }
    d->rebootChecker.keyPressed(entry->qtKey, false);
    d->lastRcuType = remote->rcuType;
}

void OrvBrcmParserThread::onTimer()
{
    int key;
    {
        QMutexLocker locker(&d->keyMutex);
        key = d->currentKey;
        if (key == Qt::Key_unknown || !d->repeatArmed)
            return;
        Q_EMIT keyEvent(uint(key), true, true);
    }
    d->rebootChecker.keyPressed(key, true);
    d->repeatTimer->start(repeatRate());
}

void OrvBrcmParserThread::onStartRepeatTimer(int interval)
{
    {
        QMutexLocker locker(&d->keyMutex);
        d->repeatArmed = d->currentKey != Qt::Key_unknown;
    }
    d->repeatTimer->start(interval);
}

void OrvBrcmParserThread::onStopRepeatTimer()
{
    {
        QMutexLocker locker(&d->keyMutex);
        d->repeatArmed = false;
    }
    d->repeatTimer->stop();
}

#include "moc_orvbrcmparserthread.cpp"
