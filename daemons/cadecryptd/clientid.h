#ifndef CLIENTID_H
#define CLIENTID_H

#include <QtCore/QtGlobal>

class QString;

// Hardware address of the named interface as "xx:xx:xx:xx:xx:xx", or an
// empty text when it cannot be read.
QString macAddress(const QString &interfaceName);
// The interface whose address identifies the device.
QString networkInterfaceName();

// Exported for the conditional-access library, which binds them by their
// C++ names. The id stays valid until FreeClientUniqueID.
Q_DECL_EXPORT int GetClientUniqueID(const unsigned char **id, int *length);
Q_DECL_EXPORT int FreeClientUniqueID(const unsigned char *id);

#endif // CLIENTID_H
