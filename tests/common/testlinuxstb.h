#ifndef TESTLINUXSTB_H
#define TESTLINUXSTB_H

// The generic Linux device with the operations it leaves to the device
// classes answered by plain fields, so tests can make one.

#include "linux/orvlinuxstb.h"
#include "testdeviceoperations.h"

#include <QtCore/QObject>
#include <QtCore/QTimer>

class TestLinuxStb : public TestDeviceOperations<OrvLinuxStb>
{
public:
    explicit TestLinuxStb(QObject *parent = nullptr) : TestDeviceOperations<OrvLinuxStb>(parent) { }
    TestLinuxStb(const Environment &environment, QObject *parent = nullptr)
        : TestDeviceOperations<OrvLinuxStb>(environment, parent)
    { }

    // Tests poll by hand; the device's own timer would add polls of its own.
    void stopPolling()
    {
        if (auto *timer = findChild<QTimer *>(QStringLiteral("networkPollTimer")))
            timer->stop();
    }
};

#endif // TESTLINUXSTB_H
