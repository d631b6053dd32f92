#include <dralosdk/sysinfo.h>

#include <cstdlib>

namespace DraloSdk {

std::string SysInfo::boardName()
{
    const char *name = std::getenv("DRALOSDK_BOARD_NAME");
    return (name && *name) ? std::string(name) : std::string("orv-host");
}

} // namespace DraloSdk
