#include "network/orvlogenvironment.h"

#include "core/orvlog.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdlib>

namespace Utils {

int logLevelFromEnviroment()
{
    if (!qEnvironmentVariableIsSet("ORV_DEBUG_LEVEL"))
        return 0;
    const QByteArray text = qgetenv("ORV_DEBUG_LEVEL");
    return int(std::strtol(text.constData(), nullptr, 10));
}

void setupLogModulesFromEnviroment()
{
    if (qEnvironmentVariableIsSet("ORV_DEBUG_MODULES"))
        OrvLog::instance()->setLogModules(QString::fromLocal8Bit(qgetenv("ORV_DEBUG_MODULES")));
    else
        OrvLog::instance()->setLogModules(OrvLog::Modules());
}

} // namespace Utils
