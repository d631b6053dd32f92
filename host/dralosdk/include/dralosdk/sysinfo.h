#ifndef DRALOSDK_SYSINFO_H
#define DRALOSDK_SYSINFO_H

#include <string>

namespace DraloSdk {

// Facts about the board the SDK runs on.
// Host layer: the board name comes from the environment variable
// "DRALOSDK_BOARD_NAME" ("orv-host" when unset), read on every call.
class SysInfo
{
public:
    static std::string boardName();
};

} // namespace DraloSdk

#endif // DRALOSDK_SYSINFO_H
