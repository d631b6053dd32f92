// Feeds arbitrary packets to the decryption daemon's socket server, through
// a real socket, with the daemon's range checks between them and a real
// shared-memory segment.
#include "vmmcommand.h"
#include "vmmserver.h"
#include "vmxio.h"

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int DataSize = 4096;

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

class Harness
{
public:
    Harness()
    {
        qInstallMessageHandler(quiet);
        char pattern[] = "/tmp/cadecryptd-fuzz-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        m_dir = pattern;

        const QByteArray config = m_dir + "/ca.ini";
        FILE *file = std::fopen(config.constData(), "w");
        if (!file)
            std::abort();
        std::fprintf(file, "[VERIMATRIX]\nSTOREPATH=%s\n[CACLIENT]\nLOGFILE=\n", m_dir.constData());
        std::fclose(file);
        qputenv("CADECRYPTD_CONFIG", config);
        qputenv("CADECRYPTD_INTERFACE", "lo");
        vmxInit();

        m_socketPath = m_dir + "/cadecryptd.sock";
        m_server = new VmmServer(m_socketPath);
        if (!m_server->isListening())
            std::abort();

        m_shmId = ::shmget(IPC_PRIVATE, DataSize + Vmm::ShmHeaderSize, IPC_CREAT | 0600);
        void *address = m_shmId >= 0 ? ::shmat(m_shmId, nullptr, 0) : reinterpret_cast<void *>(-1);
        if (address == reinterpret_cast<void *>(-1))
            std::abort();
        m_segment = static_cast<quint8 *>(address);
    }

    ~Harness()
    {
        disconnect();
        delete m_server;
        ::shmdt(m_segment);
        ::shmctl(m_shmId, IPC_RMID, nullptr);
        ::unlink(m_socketPath.constData());
        ::unlink((m_dir + "/ca.ini").constData());
        ::rmdir(m_dir.constData());
    }

    void run(const uint8_t *data, size_t size)
    {
        // A control packet at offset 0, so a stream key is one request away.
        std::memset(m_segment, 0, DataSize + Vmm::ShmHeaderSize);
        quint8 *packet = m_segment + Vmm::ShmHeaderSize;
        packet[0] = 0x47;
        std::memcpy(packet + 4, "CACTRL01", 8);

        connect();
        for (size_t at = 0; at < size; at += Vmm::CommandSize) {
            const size_t length = qMin(size - at, size_t(Vmm::CommandSize));
            VmmCommand chunk = {};
            std::memcpy(&chunk, data + at, length);
            // Only our own segment or none: never one of another process.
            if (length == size_t(Vmm::CommandSize) && chunk.code == Vmm::InitConnection)
                chunk.params[0] = (chunk.params[0] & 1) ? -1 : m_shmId;
            step(&chunk, length);
        }
        disconnect();
    }

private:
    void connect()
    {
        if (m_client >= 0)
            return;
        m_client = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_socketPath.constData(), sizeof address.sun_path - 1);
        if (m_client < 0 || ::connect(m_client, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || m_server->clientWait() != 0)
            std::abort();
    }

    void disconnect()
    {
        m_server->disconnectClient();
        if (m_client >= 0)
            ::close(m_client);
        m_client = -1;
    }

    void step(const VmmCommand *chunk, size_t length)
    {
        connect();
        if (::send(m_client, chunk, length, MSG_NOSIGNAL) != ssize_t(length))
            std::abort();
        VmmCommand request;
        VmmCommand reply;
        if (m_server->commandWait(&request) != 0) {
            disconnect();
            return;
        }
        if (m_server->handleCommand(request, &reply))
            m_server->respond(reply);
        else
            disconnect();
        VmmCommand answer;
        while (m_client >= 0 && ::recv(m_client, &answer, sizeof answer, MSG_DONTWAIT) > 0) {
        }
    }

    QByteArray m_dir;
    QByteArray m_socketPath;
    VmmServer *m_server = nullptr;
    int m_client = -1;
    int m_shmId = -1;
    quint8 *m_segment = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness harness;
    harness.run(data, size);
    return 0;
}
