#ifndef VMXIO_H
#define VMXIO_H

#include <QtCore/QtGlobal>

// The daemon's one conditional-access context, null until vmxInit made it.
extern void *verimatrixContext;

// Waits for a valid clock, creates and configures the context: 0 when it
// exists afterwards, 1 when it could not be created.
int vmxInit();
// Decrypts in place: 0 when every byte was decoded, the library's error,
// or -1 without context, with null data or after a partial decode.
int vmxDecrypt(quint8 *data, int length);
// Resets the stream state: 0, -1 without context, or the library's error.
int vmxNewSession();
// The library's answers, or -1 without context (or packet).
int vmxIsControlPacket(quint8 *packet);
int vmxIsStreamKeyReady();

#endif // VMXIO_H
