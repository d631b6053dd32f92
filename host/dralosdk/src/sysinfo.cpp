#include <dralosdk/sysinfo.h>

#include "hoststate_p.h"

#include <cstdlib>

namespace DraloSdk {

using namespace Host;

std::string SysInfo::boardName()
{
    {
        QMutexLocker lock(&mutex());
        if (!state().board.isEmpty())
            return state().board.toStdString();
    }
    const char *name = std::getenv("DRALOSDK_BOARD_NAME");
    return (name && *name) ? std::string(name) : std::string("orv-host");
}

QString SysInfo::serialNumber()
{
    QMutexLocker lock(&mutex());
    return state().serial;
}

QString SysInfo::modelName()
{
    QMutexLocker lock(&mutex());
    return state().model;
}

QString SysInfo::currentFirmwareVersion()
{
    QMutexLocker lock(&mutex());
    return state().firmware;
}

QString SysInfo::sdkVersion()
{
    return QStringLiteral("host-1.0");
}

QString SysInfo::features()
{
    return QStringLiteral("host in-memory");
}

int SysInfo::supportedOutputs()
{
    QMutexLocker lock(&mutex());
    return state().supportedOutputs;
}

QList<int> SysInfo::supportedAudioCodecs()
{
    QMutexLocker lock(&mutex());
    return state().audioCodecs;
}

QList<int> SysInfo::supportedVideoCodecs()
{
    QMutexLocker lock(&mutex());
    return state().videoCodecs;
}

} // namespace DraloSdk

#include "playerstate_p.h"

namespace DraloSdk {

QStringList SysInfo::supportedMimeTypes()
{
    QMutexLocker lock(&Host::mutex());
    return Host::playerState().mimeTypes;
}

bool SysInfo::isMimeTypeSupported(const QString &type)
{
    QMutexLocker lock(&Host::mutex());
    return Host::playerState().mimeTypes.contains(type);
}

} // namespace DraloSdk
