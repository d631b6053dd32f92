/*
 * Host conditional-access client library.
 *
 * Stands in on the build host for the device's conditional-access client:
 * the same C entry points, a simple reversible stream cipher in place of the
 * real descrambler.
 *
 * The hosting program must export eight callbacks; the library looks them up
 * by name when a context is created and refuses to create one without them:
 *   int GetClientUniqueID(const unsigned char **id, int *length)   (C++ name)
 *   int FreeClientUniqueID(const unsigned char *id)                (C++ name)
 *   int OpenLog(const char *fileName), int CloseLog(void), int IsOpen(void),
 *   void SetLogRolloverSize(int), void LogMessage(const char *, const char *),
 *   void ExtraInitLog(void)                                         (C names)
 *
 * Configuration read from the INI file given to VMCreateContext (section
 * [CACLIENT]): LOGFILE, the log name handed to OpenLog (default
 * "caclient.log", empty for no log), and LOGSIZE, the size handed to
 * SetLogRolloverSize (default 0).
 *
 * Stream cipher:
 *   device key  D = FNV-1a 64 of the client unique id bytes
 *   control packet: CACLIENT_PACKET_SIZE bytes, byte 0 is 0x47, bytes 4..11
 *   hold CACLIENT_CONTROL_MARKER, bytes 12..19 a 64-bit seed S (little-endian)
 *   stream key  K = D ^ S; table T = 4096 bytes, the successive outputs of
 *   splitmix64 seeded with K, each written little-endian
 *   byte at stream position p is XORed with T[p % 4096] ^ (uint8)(p / 4096)
 * The stream position counts the bytes decrypted since context creation or
 * the last VMResetStream. Decrypting needs a stream key, that is a control
 * packet seen by VMIsControlPacket.
 */
#ifndef CACLIENT_H
#define CACLIENT_H

#ifdef __cplusplus
extern "C" {
#endif

#define CACLIENT_PACKET_SIZE 188
#define CACLIENT_CONTROL_MARKER "CACTRL01"
#define CACLIENT_CONTROL_MARKER_OFFSET 4
#define CACLIENT_CONTROL_SEED_OFFSET 12
#define CACLIENT_KEY_TABLE_SIZE 4096

/* Results of the calls that return a status. */
enum {
    VM_OK = 0,
    VM_ERROR_INVALID_ARGUMENT = 1,
    VM_ERROR_NO_STREAM_KEY = 2
};

void *VMCreateContext(const char *iniFile, int mode);
int VMSetIniFileStatus(void *context, int status);
int VMSetCompany(void *context, const char *company);
int VMSetServer(void *context, const char *address);
int VMSetPreferredVKS(void *context, const char *address);
int VMSetPort(void *context, int port);
int VMSetErrorLevel(void *context, int level);
int VMSetConnectionRetries(void *context, int retries);
int VMSetCertStorePath(void *context, const char *path);
int VMSetMinKeyRetryInterval(void *context, int seconds);
void VMLogVersion(void *context);

/* Decrypts in place; *decoded receives the number of bytes decrypted. */
int VMDecryptStreamData(void *context, unsigned char *data, int length, int *decoded);
/* Restarts the stream position at 0; the stream key is kept. */
int VMResetStream(void *context);
/* 1 for a control packet (its seed becomes the stream key), 0 for any other
 * packet, -1 for a null context or packet. Reads CACLIENT_PACKET_SIZE bytes. */
int VMIsControlPacket(void *context, unsigned char *packet);
/* 1 when a stream key is set, 0 when not, -1 for a null context. */
int VMIsStreamKeyReady(void *context);

#ifdef __cplusplus
}
#endif

#endif
