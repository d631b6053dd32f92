#ifndef FIRMWARELOG_P_H
#define FIRMWARELOG_P_H

#include "core/orvlogmessage.h"

#include <QtCore/QString>

namespace Orv {
namespace Firmware {

// Log lines of the firmware check and downloads.
inline void debugLine(const QString &text)
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << text;
}

inline void warningLine(const QString &text)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Network) << text;
}

} // namespace Firmware
} // namespace Orv

#endif // FIRMWARELOG_P_H
