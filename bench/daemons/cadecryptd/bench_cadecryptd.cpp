// Round trip of a decrypt request to the daemon program, against a bare
// sequenced-packet ping-pong of the same 20-byte records in the same run.
// Compare BM_DecryptRoundTrip/N with BM_SeqpacketPingPong/N. BM_CipherOnly/N
// is the library's decrypt of N bytes in this process: the round trip minus
// it is what the daemon itself adds to the ping-pong.
#include "caclient.h"
#include "vmmcommand.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int MaximumSize = 1 << 20;

bool exchange(int fd, VmmCommand *command)
{
    return ::send(fd, command, sizeof *command, MSG_NOSIGNAL) == ssize_t(sizeof *command)
           && ::recv(fd, command, sizeof *command, 0) == ssize_t(sizeof *command);
}

class Daemon
{
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        const QByteArray config = "[VERIMATRIX]\nSTOREPATH=" + QFile::encodeName(m_dir.path()) + "\n[CACLIENT]\nLOGFILE=\n";
        QFile file(m_dir.filePath(QStringLiteral("ca.ini")));
        if (!file.open(QIODevice::WriteOnly) || file.write(config) != config.size())
            return false;
        file.close();

        const QString socketPath = m_dir.filePath(QStringLiteral("cadecryptd.sock"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CADECRYPTD_SOCKET"), socketPath);
        environment.insert(QStringLiteral("CADECRYPTD_CONFIG"), file.fileName());
        environment.insert(QStringLiteral("CADECRYPTD_INTERFACE"), QStringLiteral("lo"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(m_dir.path());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(CADECRYPTD_PROGRAM), QStringList());
        if (!m_process.waitForStarted(10000))
            return false;

        m_fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        struct sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path - 1);
        // The daemon makes its socket once it is ready; give it ten seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }

        m_shmId = ::shmget(IPC_PRIVATE, MaximumSize + Vmm::ShmHeaderSize, IPC_CREAT | 0600);
        void *segment = m_shmId >= 0 ? ::shmat(m_shmId, nullptr, 0) : reinterpret_cast<void *>(-1);
        if (segment == reinterpret_cast<void *>(-1))
            return false;
        m_data = static_cast<quint8 *>(segment) + Vmm::ShmHeaderSize;

        VmmCommand init = {Vmm::InitConnection, 1, {m_shmId, 0, 0}};
        if (!exchange(m_fd, &init) || init.params[0] != Vmm::StatusSuccess)
            return false;
        m_data[0] = 0x47;
        std::memcpy(m_data + 4, "CACTRL01", 8);
        VmmCommand control = {Vmm::IsControlPacket, 2, {0, 0, 0}};
        return exchange(m_fd, &control) && control.params[1] == 1;
    }

    ~Daemon()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_data)
            ::shmdt(m_data - Vmm::ShmHeaderSize);
        if (m_shmId >= 0)
            ::shmctl(m_shmId, IPC_RMID, nullptr);
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    int socket() const { return m_fd; }
    quint8 *data() const { return m_data; }
    QString configFile() const { return m_dir.filePath(QStringLiteral("ca.ini")); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_fd = -1;
    int m_shmId = -1;
    quint8 *m_data = nullptr;
};

std::unique_ptr<Daemon> theDaemon;

void BM_DecryptRoundTrip(benchmark::State &state)
{
    const int size = int(state.range(0));
    std::memset(theDaemon->data(), 0x5a, size_t(size));
    VmmCommand command;
    quint32 tag = 0;
    for (auto _ : state) {
        command = {Vmm::DecryptData, ++tag, {0, size, 0}};
        if (!exchange(theDaemon->socket(), &command) || command.params[0] != Vmm::StatusSuccess) {
            state.SkipWithError("decrypt request failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_SeqpacketPingPong(benchmark::State &state)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        state.SkipWithError("socketpair failed");
        return;
    }
    // The echo runs in its own process, as the daemon does.
    const pid_t echo = ::fork();
    if (echo == 0) {
        ::close(pair[0]);
        VmmCommand command;
        while (::recv(pair[1], &command, sizeof command, 0) == ssize_t(sizeof command))
            ::send(pair[1], &command, sizeof command, MSG_NOSIGNAL);
        ::_exit(0);
    }
    ::close(pair[1]);
    if (echo < 0) {
        ::close(pair[0]);
        state.SkipWithError("fork failed");
        return;
    }
    VmmCommand command = {Vmm::DecryptData, 0, {0, int(state.range(0)), 0}};
    for (auto _ : state) {
        ++command.tag;
        if (!exchange(pair[0], &command)) {
            state.SkipWithError("ping-pong failed");
            break;
        }
    }
    ::close(pair[0]);
    ::waitpid(echo, nullptr, 0);
    // What the round trip would reach if decrypting cost nothing.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_CipherOnly(benchmark::State &state)
{
    // The same library and key set-up as the daemon, without the daemon.
    qputenv("CADECRYPTD_INTERFACE", "lo");
    void *context = VMCreateContext(QFile::encodeName(theDaemon->configFile()).constData(), 1);
    QByteArray control(CACLIENT_PACKET_SIZE, '\0');
    control[0] = char(0x47);
    std::memcpy(control.data() + CACLIENT_CONTROL_MARKER_OFFSET, CACLIENT_CONTROL_MARKER, 8);
    if (!context || VMIsControlPacket(context, reinterpret_cast<unsigned char *>(control.data())) != 1) {
        state.SkipWithError("no conditional-access context");
        return;
    }
    QByteArray data(int(state.range(0)), char(0x5a));
    int decoded = 0;
    for (auto _ : state) {
        if (VMDecryptStreamData(context, reinterpret_cast<unsigned char *>(data.data()), data.size(), &decoded) != VM_OK) {
            state.SkipWithError("decrypt failed");
            break;
        }
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CipherOnly)->UseRealTime()->Arg(188)->Arg(4096)->Arg(65536)->Arg(MaximumSize);
BENCHMARK(BM_DecryptRoundTrip)->UseRealTime()->Arg(188)->Arg(4096)->Arg(65536)->Arg(MaximumSize);
BENCHMARK(BM_SeqpacketPingPong)->UseRealTime()->Arg(188)->Arg(4096)->Arg(65536)->Arg(MaximumSize);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    theDaemon = std::make_unique<Daemon>();
    if (!theDaemon->start()) {
        std::fprintf(stderr, "the daemon did not start\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theDaemon.reset();
    return 0;
}
