#include "vmmserver.h"

#include "vmmcommand.h"
#include "vmxio.h"

#include <QtCore/QDebug>

#include <cerrno>
#include <cstring>

#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Only the owner and its group may reach the socket.
constexpr mode_t SocketMode = 0660;

const char *errorText()
{
    return std::strerror(errno);
}

} // namespace

VmmServer::VmmServer(const QByteArray &socketPath) : m_socketPath(socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        qCritical() << "VmmServer::VmmServer()"
                    << "socket():" << errorText();
        return;
    }

    struct sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (size_t(socketPath.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        qCritical() << "VmmServer::VmmServer()"
                    << "bind(" << socketPath.constData() << "):" << errorText();
        ::close(fd);
        return;
    }
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ::unlink(socketPath.constData());

    // Nobody can connect before listen(), so the mode is set in between.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::chmod(socketPath.constData(), SocketMode) != 0) {
        qCritical() << "VmmServer::VmmServer()"
                    << "bind(" << socketPath.constData() << "):" << errorText();
        ::close(fd);
        return;
    }
    if (::listen(fd, 0) != 0) {
        qCritical() << "VmmServer::VmmServer()"
                    << "listen():" << errorText();
        ::close(fd);
        return;
    }
    m_serverSocket = fd;
}

VmmServer::~VmmServer()
{
    if (m_clientSocket >= 0)
        ::close(m_clientSocket);
    if (m_serverSocket >= 0)
        ::close(m_serverSocket);
}

bool VmmServer::peerAllowed(uid_t uid, gid_t gid)
{
    return uid == 0 || uid == ::geteuid() || gid == ::getegid();
}

int VmmServer::clientWait()
{
    if (m_serverSocket < 0)
        return -1;
    for (;;) {
        const int fd = ::accept4(m_serverSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            qWarning() << "int VmmServer::clientWait()"
                       << "accept():" << errorText();
            return -1;
        }
        struct ucred credentials;
        socklen_t size = sizeof credentials;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
            qWarning() << "int VmmServer::clientWait()"
                       << "SO_PEERCRED:" << errorText();
            ::close(fd);
            continue;
        }
        if (!peerAllowed(credentials.uid, credentials.gid)) {
            qWarning() << "int VmmServer::clientWait()"
                       << "refused client with uid" << credentials.uid << "gid" << credentials.gid;
            ::close(fd);
            continue;
        }
        m_clientSocket = fd;
        m_peerUid = credentials.uid;
        return 0;
    }
}

int VmmServer::commandWait(VmmCommand *command)
{
    if (m_serverSocket < 0 || m_clientSocket < 0)
        return -1;
    const ssize_t received = ::recv(m_clientSocket, command, sizeof *command, 0);
    if (received < 0) {
        qWarning() << "int VmmServer::commandWait(VmmCommand*)"
                   << "recv():" << errorText();
        return -1;
    }
    if (received != Vmm::CommandSize) {
        qWarning() << "int VmmServer::commandWait(VmmCommand*)"
                   << "recv():" << received << "expected" << Vmm::CommandSize;
        return -1;
    }
    return 0;
}

int VmmServer::respond(const VmmCommand &command)
{
    if (m_serverSocket < 0 || m_clientSocket < 0)
        return -1;
    // A client gone before its reply must not take the daemon with it.
    const ssize_t sent = ::send(m_clientSocket, &command, sizeof command, MSG_NOSIGNAL);
    if (sent < 0) {
        qWarning() << "int VmmServer::respond(const VmmCommand&)"
                   << "send():" << errorText();
        return -1;
    }
    if (sent != Vmm::CommandSize) {
        qWarning() << "int VmmServer::respond(const VmmCommand&)"
                   << "send():" << sent << "expected" << Vmm::CommandSize;
        return -1;
    }
    return 0;
}

int VmmServer::attachClientBuffer(const VmmCommand &command)
{
    const int id = command.params[0];
    qDebug() << "int VmmServer::attachClientBuffer(const VmmCommand&)"
             << "got shm id" << id << "current" << m_shmId;

    if (m_shmAddress) {
        if (m_shmId == id) {
            qWarning() << "int VmmServer::attachClientBuffer(const VmmCommand&)"
                       << "shm already attached";
            return Vmm::StatusSuccess;
        }
        detachClientBuffer();
    }

    m_shmId = id;
    void *address = ::shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void *>(-1)) {
        qWarning() << "int VmmServer::attachClientBuffer(const VmmCommand&)"
                   << "";
        return Vmm::StatusFailed;
    }

    // Checked once attached: the segment cannot go away or change its id now.
    struct shmid_ds description;
    if (::shmctl(id, IPC_STAT, &description) != 0) {
        qWarning() << "int VmmServer::attachClientBuffer(const VmmCommand&)"
                   << "shmctl():" << errorText();
        ::shmdt(address);
        return Vmm::StatusFailed;
    }
    if (description.shm_perm.uid != m_peerUid) {
        qWarning() << "int VmmServer::attachClientBuffer(const VmmCommand&)"
                   << "shm owned by uid" << description.shm_perm.uid << "not by the client uid" << m_peerUid;
        ::shmdt(address);
        return Vmm::StatusFailed;
    }
    if (description.shm_segsz < size_t(Vmm::ShmHeaderSize)) {
        qWarning() << "int VmmServer::attachClientBuffer(const VmmCommand&)"
                   << "shm too small:" << qulonglong(description.shm_segsz);
        ::shmdt(address);
        return Vmm::StatusFailed;
    }

    m_shmAddress = address;
    qDebug() << "int VmmServer::attachClientBuffer(const VmmCommand&)"
             << "attached to" << m_shmAddress;
    m_clientBuffer = static_cast<quint8 *>(address) + Vmm::ShmHeaderSize;
    m_clientBufferSize = qint64(description.shm_segsz) - Vmm::ShmHeaderSize;
    return Vmm::StatusSuccess;
}

void VmmServer::disconnectClient()
{
    // The next client must name its own segment; released before the
    // hang-up so the client sees it gone.
    detachClientBuffer();
    if (m_clientSocket >= 0)
        ::close(m_clientSocket);
    m_clientSocket = -1;
    m_peerUid = uid_t(-1);
}

void VmmServer::detachClientBuffer()
{
    if (m_shmAddress)
        ::shmdt(m_shmAddress);
    m_shmId = 0;
    m_shmAddress = nullptr;
    m_clientBuffer = nullptr;
    m_clientBufferSize = 0;
}

quint8 *VmmServer::dataRange(qint32 offset, qint32 length) const
{
    if (!m_clientBuffer)
        return nullptr;
    if (offset < 0 || length < 0 || qint64(offset) + length > m_clientBufferSize) {
        qWarning() << "quint8* VmmServer::dataRange(qint32, qint32) const"
                   << "request outside the shared memory: offset" << offset << "length" << length << "size" << m_clientBufferSize;
        return nullptr;
    }
    return m_clientBuffer + offset;
}

bool VmmServer::handleCommand(const VmmCommand &request, VmmCommand *reply)
{
    reply->code = Vmm::Response;
    reply->tag = request.tag;
    reply->params[0] = reply->params[1] = reply->params[2] = 0;

    switch (request.code) {
    case Vmm::Response: *reply = request; return true;
    case Vmm::InitConnection:
        reply->params[0] = attachClientBuffer(request);
        vmxNewSession();
        return true;
    case Vmm::DestroyConnection: disconnectClient(); return false;
    case Vmm::ResetVmContext: vmxNewSession(); return true;
    case Vmm::DecryptData: {
        const int result = vmxDecrypt(dataRange(request.params[0], request.params[1]), request.params[1]);
        if (result != 0) {
            reply->params[0] = Vmm::StatusDecryptFailed;
            reply->params[1] = result;
        }
        return true;
    }
    case Vmm::IsControlPacket:
    case Vmm::IsStreamKeyReady: {
        const int result = request.code == Vmm::IsControlPacket
                               ? vmxIsControlPacket(dataRange(request.params[0], Vmm::PacketSize))
                               : vmxIsStreamKeyReady();
        if (result == -1)
            reply->params[0] = Vmm::StatusFailed;
        else
            reply->params[1] = result;
        return true;
    }
    default: reply->params[0] = Vmm::StatusFailed; return true;
    }
}
