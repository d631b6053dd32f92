#include "orvbrcmkeyboard.h"
#include "orvevdevinputsource.h"
#include "orvrcuclock.h"

#include <dralosdk/ledcontrol.h>
#include <dralosdk/power.h>

#include <QtCore/QStringList>

namespace {

QString optionValue(const QString &specification, QLatin1String name)
{
    const QStringList options = specification.split(QLatin1Char(':'));
    for (const QString &option : options) {
        if (option.startsWith(name))
            return option.mid(name.size());
    }
    return QString();
}

} // namespace

struct OrvBrcmKeyboard::Private
{
    OrvBrcmParserThread *parserThread = nullptr;
    OrvRcuClock *clock = nullptr;
    bool blinkValid = false; // blinkStart is set
    qint64 blinkStart = 0;
};

OrvBrcmKeyboard::OrvBrcmKeyboard(const QString &specification, QObject *parent)
    : OrvBrcmKeyboard(specification, OrvBrcmParserThread::Setup(), parent)
{ }

OrvBrcmKeyboard::OrvBrcmKeyboard(const QString &specification, OrvBrcmParserThread::Setup setup, QObject *parent)
    : OrvRCUKeyboard(parent)
    , d(new Private)
{
    const int repeatDelay = parseRepeatDelay(specification);
    const int repeatRate = parseRepeatRate(specification);
    const bool debug = parseDebugFlag(specification);

    d->clock = setup.clock ? setup.clock : OrvRcuClock::system();
    if (setup.configPath.isEmpty())
        setup.configPath = parseConfigPath(specification);
    if (!setup.source) {
        const QString evdev = parseEvdevPath(specification);
        if (!evdev.isEmpty())
            setup.source.reset(new OrvEvdevInputSource(evdev));
    }

    d->parserThread = new OrvBrcmParserThread(repeatDelay, repeatRate, debug, this, std::move(setup));
    connect(d->parserThread, &OrvRCUParserThread::rcuKeyPressed, this, &OrvRCUKeyboard::rcuKeyPressed, Qt::QueuedConnection);
    connect(d->parserThread, &OrvBrcmParserThread::keyEvent, this, &OrvBrcmKeyboard::onKeyEvent, Qt::QueuedConnection);
    d->parserThread->start(QThread::InheritPriority);
}

OrvBrcmKeyboard::~OrvBrcmKeyboard()
{
    d->parserThread->stop();
    delete d->parserThread;
}

void OrvBrcmKeyboard::setExclusiveRCU(const QString &exclusive)
{
    d->parserThread->setExclusiveRCU(exclusive);
}

QString OrvBrcmKeyboard::exclusiveRCU() const
{
    return d->parserThread->exclusiveRCU();
}

OrvBrcmParserThread *OrvBrcmKeyboard::parserThread() const
{
    return d->parserThread;
}

QString OrvBrcmKeyboard::parseEvdevPath(const QString &specification)
{
    return optionValue(specification, QLatin1String("evdev="));
}

QString OrvBrcmKeyboard::parseConfigPath(const QString &specification)
{
    return optionValue(specification, QLatin1String("lircd="));
}

void OrvBrcmKeyboard::onKeyEvent(uint keycode, bool isPress, bool autoRepeat)
{
    const qint64 now = d->clock->nowMs();
    const bool recentBlink = d->blinkValid && now - d->blinkStart <= BlinkIntervalMs;
    if ((isPress && !autoRepeat) || !recentBlink) {
        if (DraloSdk::Power::instance()->currentPowerProfile() == 0)
            DraloSdk::LedControl::instance()->blink(DraloSdk::LedControl::FrontLed);
        d->blinkValid = true;
        d->blinkStart = now;
    }
    OrvRCUKeyboard::onKeyEvent(keycode, isPress, autoRepeat);
}

#include "moc_orvbrcmkeyboard.cpp"
