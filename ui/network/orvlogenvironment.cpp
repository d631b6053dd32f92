#include "network/orvlogenvironment.h"

#include "core/orvlog.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <limits>

namespace Utils {

int logLevelFromText(const QByteArray &text)
{
    int level = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Saturate rather than overflow on absurd input.
        if (level > (std::numeric_limits<int>::max() - 9) / 10)
            return std::numeric_limits<int>::max();
        level = level * 10 + (c - '0');
    }
    return level;
}

int logLevelFromEnviroment()
{
    return logLevelFromText(qgetenv("ORV_DEBUG_LEVEL"));
}

void setupLogModulesFromEnviroment()
{
    if (qEnvironmentVariableIsSet("ORV_DEBUG_MODULES"))
        OrvLog::instance()->setLogModules(QString::fromLocal8Bit(qgetenv("ORV_DEBUG_MODULES")));
    else
        OrvLog::instance()->setLogModules(OrvLog::Modules());
}

} // namespace Utils
