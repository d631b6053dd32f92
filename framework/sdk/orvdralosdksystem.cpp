#include "sdk/orvdralosdksystem.h"

#include "core/orvlogmessage.h"

#include <QtCore/QThread>

#ifdef ORV_DEVICE_SYSTEM_CALLS
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/reboot.h>
#include <unistd.h>
#endif

namespace {
OrvDraloSdkSystem *s_installed = nullptr;
}

OrvDraloSdkSystem::~OrvDraloSdkSystem()
{
    if (s_installed == this)
        s_installed = nullptr;
}

void OrvDraloSdkSystem::syncAndReboot()
{
    m_calls.append(QStringLiteral("syncAndReboot"));
#ifdef ORV_DEVICE_SYSTEM_CALLS
    ::sync();
    ::reboot(RB_AUTOBOOT);
#else
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "host build: the machine is not restarted";
#endif
}

bool OrvDraloSdkSystem::setClock(qint64 secondsSinceEpoch, QString *errorText)
{
    m_calls.append(QStringLiteral("setClock(%1)").arg(secondsSinceEpoch));
#ifdef ORV_DEVICE_SYSTEM_CALLS
    struct timespec ts = {};
    ts.tv_sec = time_t(secondsSinceEpoch);
    if (::clock_settime(CLOCK_REALTIME, &ts) != 0) {
        if (errorText)
            *errorText = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
#else
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "host build: the system clock is not set";
    if (errorText)
        *errorText = QStringLiteral("not permitted on a host build");
    return false;
#endif
}

void OrvDraloSdkSystem::waitBeforeStandby()
{
    m_calls.append(QStringLiteral("waitBeforeStandby"));
#ifdef ORV_DEVICE_SYSTEM_CALLS
    QThread::sleep(1);
#endif
}

OrvDraloSdkSystem *OrvDraloSdkSystem::instance()
{
    static OrvDraloSdkSystem fallback;
    return s_installed ? s_installed : &fallback;
}

void OrvDraloSdkSystem::setInstance(OrvDraloSdkSystem *system)
{
    s_installed = system;
}
