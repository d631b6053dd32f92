#ifndef DECRYPTCLIENT_H
#define DECRYPTCLIENT_H

#include "vmmcommand.h"

#include <QtCore/QByteArray>

#include <climits>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A reply, or none; reading a missing one gives values no reply has, so a
// test fails on its comparison instead of crashing.
struct Reply : std::optional<VmmCommand>
{
    using std::optional<VmmCommand>::optional;
    const VmmCommand *operator->() const
    {
        static const VmmCommand none = {UINT_MAX, 0, {INT_MIN, INT_MIN, INT_MIN}};
        return has_value() ? &value() : &none;
    }
};

// The daemon's client side: a sequenced-packet socket and 20-byte records.
class DecryptClient
{
public:
    DecryptClient() = default;
    ~DecryptClient() { close(); }
    DecryptClient(const DecryptClient &) = delete;
    DecryptClient &operator=(const DecryptClient &) = delete;

    bool connectTo(const QByteArray &path)
    {
        close();
        m_fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        struct sockaddr_un address;
        std::memset(&address, 0, sizeof address);
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            close();
            return false;
        }
        return true;
    }

    bool sendRaw(const void *data, size_t size) { return ::send(m_fd, data, size, MSG_NOSIGNAL) == ssize_t(size); }

    bool send(const VmmCommand &command) { return sendRaw(&command, sizeof command); }

    // One reply, or nothing when none came within the time or the daemon hung up.
    Reply receive(int timeoutMs = 10000)
    {
        struct pollfd watch = {m_fd, POLLIN, 0};
        if (::poll(&watch, 1, timeoutMs) != 1)
            return std::nullopt;
        VmmCommand reply;
        if (::recv(m_fd, &reply, sizeof reply, 0) != ssize_t(sizeof reply))
            return std::nullopt;
        return reply;
    }

    Reply request(quint32 code, qint32 p0 = 0, qint32 p1 = 0, qint32 p2 = 0)
    {
        const VmmCommand command = {code, ++m_tag, {p0, p1, p2}};
        if (!send(command))
            return std::nullopt;
        Reply reply = receive();
        if (reply && reply->tag != command.tag)
            return std::nullopt;
        return reply;
    }

    // True once the daemon has closed its end (no reply in between).
    bool waitForHangUp(int timeoutMs = 10000)
    {
        struct pollfd watch = {m_fd, POLLIN, 0};
        if (::poll(&watch, 1, timeoutMs) != 1)
            return false;
        char byte;
        return ::recv(m_fd, &byte, 1, 0) == 0;
    }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    quint32 m_tag = 0x1000;
};

// A System V segment as the client creates it: 8 header bytes, then data.
class SharedSegment
{
public:
    explicit SharedSegment(int dataSize) : m_dataSize(dataSize)
    {
        m_id = ::shmget(IPC_PRIVATE, size_t(dataSize) + Vmm::ShmHeaderSize, IPC_CREAT | 0600);
        if (m_id >= 0) {
            void *address = ::shmat(m_id, nullptr, 0);
            m_address = address == reinterpret_cast<void *>(-1) ? nullptr : static_cast<quint8 *>(address);
        }
    }
    ~SharedSegment()
    {
        if (m_address)
            ::shmdt(m_address);
        if (m_id >= 0)
            ::shmctl(m_id, IPC_RMID, nullptr);
    }
    SharedSegment(const SharedSegment &) = delete;
    SharedSegment &operator=(const SharedSegment &) = delete;

    bool isValid() const { return m_address != nullptr; }
    int id() const { return m_id; }
    quint8 *header() const { return m_address; }
    quint8 *data() const { return m_address + Vmm::ShmHeaderSize; }
    int dataSize() const { return m_dataSize; }
    QByteArray dataBytes() const { return QByteArray(reinterpret_cast<const char *>(data()), m_dataSize); }
    int attachments() const
    {
        struct shmid_ds description;
        return ::shmctl(m_id, IPC_STAT, &description) == 0 ? int(description.shm_nattch) : -1;
    }

private:
    int m_id = -1;
    quint8 *m_address = nullptr;
    int m_dataSize = 0;
};

#endif // DECRYPTCLIENT_H
