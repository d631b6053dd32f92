#ifndef DRALOSDK_DRALOSDK_H
#define DRALOSDK_DRALOSDK_H

#include <QtCore/QString>

namespace DraloSdk {

// Sets up the decoder and the graphics plane; the argument is the number of
// graphics lines (720). Host layer: only recorded. Every other call of the
// SDK answers before init() as well.
void init(int gfxResolution);
void cleanup();

// The persistent environment: text values that survive restarts. Host layer:
// kept in memory, loaded from the file named by DRALOSDK_PERSISTENT_ENV on
// first use and written back there, atomically, by flush_persistent_env().
// Without that variable nothing is stored. A missing key gives a null text
// and ok false.
QString get_persistent_env(const QString &key, bool *ok = nullptr);
// A null value deletes the key.
bool set_persistent_env(const QString &key, const QString &value);
bool flush_persistent_env();

} // namespace DraloSdk

#endif // DRALOSDK_DRALOSDK_H
