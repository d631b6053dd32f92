#include "app/orvzuuiversion.h"

namespace OrvZuUIVersion {

const char *version()
{
    return ORV_APP_VERSION;
}

const char *gitBranch()
{
    return ORV_APP_GIT_BRANCH;
}

const char *gitTag()
{
    return ORV_APP_GIT_TAG;
}

QString fullVersion()
{
    return QStringLiteral("%1-%2").arg(QLatin1String(version()), QLatin1String(gitBranch()));
}

} // namespace OrvZuUIVersion
