#ifndef DRALOSDK_TSDURATION_P_H
#define DRALOSDK_TSDURATION_P_H

#include <QtCore/QString>

namespace DraloSdk {
namespace Host {

// Seconds between the first and the last programme clock reference of an
// MPEG transport stream file, taken from the PID that carries the first one;
// negative when the file is not a transport stream or has no two references.
double transportStreamDuration(const QString &path);

} // namespace Host
} // namespace DraloSdk

#endif // DRALOSDK_TSDURATION_P_H
