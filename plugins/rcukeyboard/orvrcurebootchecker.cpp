#include "orvrcurebootchecker.h"
#include "orvrcuclock.h"
#include "orvrcurebooter.h"

#include <QtCore/QDebug>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

struct OrvRCURebootChecker::Private
{
    Private(OrvRcuRebooter *rebooter, const OrvRcuClock *clock) : rebooter(rebooter), clock(clock) { }

    OrvRcuRebooter *rebooter;
    const OrvRcuClock *clock;
    QMutex mutex;
    bool holdValid = false; // holdStart is set
    qint64 holdStart = 0;
};

OrvRCURebootChecker::OrvRCURebootChecker(OrvRcuRebooter *rebooter, const OrvRcuClock *clock)
    : d(new Private(rebooter ? rebooter : OrvRcuRebooter::system(), clock ? clock : OrvRcuClock::system()))
{ }

OrvRCURebootChecker::~OrvRCURebootChecker() = default;

void OrvRCURebootChecker::keyPressed(int key, bool autoRepeat)
{
    {
        QMutexLocker locker(&d->mutex);
        if (!autoRepeat) {
            d->holdValid = (key == Qt::Key_Standby);
            d->holdStart = d->clock->nowMs();
            return;
        }
        if (key != Qt::Key_Standby || !d->holdValid)
            return;
        if (d->clock->nowMs() - d->holdStart <= HoldTimeMs)
            return;
    }
    // The hold state stays, so a further repeat tries again if the device is still up.
    qWarning() << "void OrvRCURebootChecker::keyPressed(int, bool)"
               << "rebooting STB ...";
    d->rebooter->reboot();
}
