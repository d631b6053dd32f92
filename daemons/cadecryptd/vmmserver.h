#ifndef VMMSERVER_H
#define VMMSERVER_H

#include <QtCore/QByteArray>

#include <sys/types.h>

struct VmmCommand;

// Daemon side of the decryption socket: one client at a time, its requests
// read as 20-byte packets, its data decrypted in its own shared memory.
class VmmServer
{
public:
    explicit VmmServer(const QByteArray &socketPath);
    ~VmmServer();

    bool isListening() const { return m_serverSocket >= 0; }
    bool hasClient() const { return m_clientSocket >= 0; }

    int clientWait();
    int commandWait(VmmCommand *command);
    int respond(const VmmCommand &command);
    int attachClientBuffer(const VmmCommand &command);
    void disconnectClient();
    void detachClientBuffer();

    // Carries out one request; false when it gets no reply.
    bool handleCommand(const VmmCommand &request, VmmCommand *reply);

private:
    Q_DISABLE_COPY(VmmServer)

    static bool peerAllowed(uid_t uid, gid_t gid);
    // Start of [offset, offset + length) in the data area, or null when the
    // range is not wholly inside it.
    quint8 *dataRange(qint32 offset, qint32 length) const;

    int m_serverSocket = -1;
    int m_clientSocket = -1;
    int m_shmId = 0;
    void *m_shmAddress = nullptr;
    quint8 *m_clientBuffer = nullptr;
    qint64 m_clientBufferSize = 0;
    uid_t m_peerUid = uid_t(-1);
    QByteArray m_socketPath;
};

#endif // VMMSERVER_H
