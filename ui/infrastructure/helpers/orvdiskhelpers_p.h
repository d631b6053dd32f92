#ifndef ORVDISKHELPERS_P_H
#define ORVDISKHELPERS_P_H

#include <QtCore/QtGlobal>

#include <functional>

namespace Helpers {
namespace DiskState {

// Forgets the scan and the cached sizes.
void reset();
// The elapsed-time source of the size refreshes, in milliseconds.
void setElapsedClock(std::function<qint64()> clock);

} // namespace DiskState
} // namespace Helpers

#endif // ORVDISKHELPERS_P_H
