#ifndef ORVRCCBUNDLECHECK_H
#define ORVRCCBUNDLECHECK_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Checks a compiled resource bundle ("rcc -binary") before it is handed to
// QResource::registerResource, which trusts every offset in it: the header,
// and every tree node, name and data block of the tree lie within the
// bytes, and the tree has no loops.
namespace OrvRccBundleCheck {

// Bundles above this size are refused.
constexpr qint64 MaxBundleSize = 32 * 1024 * 1024;

// True when the bytes can be registered; otherwise false with the reason.
bool isValid(const QByteArray &data, QString *reason = nullptr);

} // namespace OrvRccBundleCheck

#endif // ORVRCCBUNDLECHECK_H
