#include "cacipherreference.h"
#include "decryptclient.h"
#include "vmmcommand.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <climits>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>

struct Options
{
    QString interfaceName = QStringLiteral("lo");
    int errorLevel = 0;
    int logSize = 0;
    QByteArray socketPath;
};

// Drives the daemon program end to end, as its one client would.
class tst_CaDecryptd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void socketIsPrivate();
    void strangerRefused();
    void unusableSocketPathExits();
    void decryptBuffers_data();
    void decryptBuffers();
    void controlPackets();
    void streamReset();
    void echoAndUnknownCodes();
    void malformedRecords();
    void rangeChecks_data();
    void rangeChecks();
    void unknownSegmentRefused();
    void foreignSegmentRefused();
    void reInitConnection();
    void destroyConnectionDetaches();
    void vanishedClient();
    void clientClosesAtOnce();
    void withoutContext();
    void logRollsOver();

private:
    void startDaemon(const Options &options = Options());
    bool establishKey(DecryptClient &client, SharedSegment &segment);
    int outputCount(const QByteArray &text) const { return int(m_output.count(text)); }
    static QByteArray randomBytes(int size);

    QTemporaryDir m_dir;
    QByteArray m_socketPath;
    QString m_logPath;
    QByteArray m_clientId;
    std::unique_ptr<QProcess> m_daemon;
    QByteArray m_output;
    quint64 m_seed = 0x0123456789abcdefULL;
};

#define START_DAEMON(...)                                                                                                        \
    do {                                                                                                                         \
        startDaemon(__VA_ARGS__);                                                                                                \
        if (QTest::currentTestFailed())                                                                                          \
            return;                                                                                                              \
    } while (false)

void tst_CaDecryptd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFileInfo::exists(QStringLiteral(CADECRYPTD_PROGRAM)));
    m_socketPath = QFile::encodeName(m_dir.filePath(QStringLiteral("cadecryptd.sock")));
    m_logPath = m_dir.filePath(QStringLiteral("ca.log"));
    QFile address(QStringLiteral("/sys/class/net/lo/address"));
    QVERIFY(address.open(QIODevice::ReadOnly));
    m_clientId = address.readAll().trimmed();
    QCOMPARE(m_clientId.size(), 17);
}

void tst_CaDecryptd::init()
{
    m_output.clear();
}

void tst_CaDecryptd::cleanup()
{
    if (m_daemon) {
        m_daemon->kill();
        m_daemon->waitForFinished(10000);
        m_daemon.reset();
    }
    if (QTest::currentTestFailed())
        qInfo().noquote() << "daemon output:\n" << m_output;
}

void tst_CaDecryptd::startDaemon(const Options &options)
{
    QFile fixture(QStringLiteral(ORV_TEST_FIXTURES "/cadecryptd/cadecryptd.ini"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray config = fixture.readAll();
    config.replace("@ERRORLEVEL@", QByteArray::number(options.errorLevel));
    config.replace("@STOREPATH@", QFile::encodeName(m_dir.path()));
    config.replace("@LOGFILE@", QFile::encodeName(m_logPath));
    config.replace("@LOGSIZE@", QByteArray::number(options.logSize));
    // Also the fall-back configuration in the working folder.
    for (const QString &name : {QStringLiteral("ca.ini"), QStringLiteral("VERIMATRIX.INI")}) {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(config);
    }

    const QByteArray socketPath = options.socketPath.isEmpty() ? m_socketPath : options.socketPath;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CADECRYPTD_SOCKET"), QFile::decodeName(socketPath));
    environment.insert(QStringLiteral("CADECRYPTD_CONFIG"), m_dir.filePath(QStringLiteral("ca.ini")));
    environment.insert(QStringLiteral("CADECRYPTD_INTERFACE"), options.interfaceName);

    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProcessEnvironment(environment);
    m_daemon->setWorkingDirectory(m_dir.path());
    m_daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_daemon.get(), &QProcess::readyReadStandardOutput, this, [this] { m_output += m_daemon->readAllStandardOutput(); });
    m_daemon->start(QStringLiteral(CADECRYPTD_PROGRAM), QStringList());
    QVERIFY(m_daemon->waitForStarted(10000));
    if (options.socketPath.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(m_output.contains("debug   : waiting for client ..."), 10000);
}

QByteArray tst_CaDecryptd::randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Puts a control packet at offset 0 of the data area and hands it over.
bool tst_CaDecryptd::establishKey(DecryptClient &client, SharedSegment &segment)
{
    const QByteArray packet = CaCipherReference::controlPacket(m_seed);
    std::memcpy(segment.data(), packet.constData(), size_t(packet.size()));
    const auto reply = client.request(Vmm::IsControlPacket, 0);
    return reply && reply->params[0] == Vmm::StatusSuccess && reply->params[1] == 1;
}

void tst_CaDecryptd::socketIsPrivate()
{
    START_DAEMON();
    struct stat info;
    QCOMPARE(::stat(m_socketPath.constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    QCOMPARE(info.st_mode & 0777, mode_t(0660));
    QVERIFY(m_output.contains("debug   : int vmxInit() VM context successfull created."));
    QVERIFY(m_output.contains("debug   : COMPANY = \"Example Operator\" - OK"));
}

void tst_CaDecryptd::strangerRefused()
{
    if (::geteuid() != 0)
        QSKIP("connecting as another user needs root");
    START_DAEMON();
    // Open the file modes so that only the daemon's own check stands in the way.
    QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0711), 0);
    QCOMPARE(::chmod(m_socketPath.constData(), 0666), 0);
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, m_socketPath.constData(), sizeof address.sun_path - 1);
    const VmmCommand echo = {Vmm::Response, 77, {0, 0, 0}};

    // The child makes system calls only: 0 refused, 1 answered.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            ::_exit(4);
        if (::send(fd, &echo, sizeof echo, MSG_NOSIGNAL) != ssize_t(sizeof echo))
            ::_exit(0);
        struct pollfd watch = {fd, POLLIN, 0};
        if (::poll(&watch, 1, 10000) != 1)
            ::_exit(5);
        VmmCommand reply;
        const ssize_t received = ::recv(fd, &reply, sizeof reply, 0);
        ::_exit(received == ssize_t(sizeof reply) ? 1 : 0);
    }
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0700), 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QTRY_VERIFY(m_output.contains("warning : int VmmServer::clientWait() refused client with uid 65534 gid 65534"));

    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    QVERIFY(client.request(Vmm::Response));
}

void tst_CaDecryptd::unusableSocketPathExits()
{
    Options options;
    options.socketPath = QFile::encodeName(m_dir.filePath(QStringLiteral("no/such/dir/cadecryptd.sock")));
    START_DAEMON(options);
    QTRY_COMPARE_WITH_TIMEOUT(m_daemon->state(), QProcess::NotRunning, 10000);
    QCOMPARE(m_daemon->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_daemon->exitCode(), 1);
    m_output += m_daemon->readAllStandardOutput();
    QVERIFY(m_output.contains("cadecryptd: critical: VmmServer::VmmServer() bind( " + options.socketPath + " ):"));
}

void tst_CaDecryptd::decryptBuffers_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("1 byte") << 1;
    QTest::newRow("7 bytes") << 7;
    QTest::newRow("one packet") << 188;
    QTest::newRow("1000 bytes") << 1000;
    QTest::newRow("64 KiB") << 65536;
}

void tst_CaDecryptd::decryptBuffers()
{
    QFETCH(int, size);
    START_DAEMON();
    SharedSegment segment(CaCipherReference::PacketSize + size + 64);
    QVERIFY(segment.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));

    const auto init = client.request(Vmm::InitConnection, segment.id());
    QVERIFY(init);
    QCOMPARE(init->code, quint32(Vmm::Response));
    QCOMPARE(init->params[0], Vmm::StatusSuccess);
    QVERIFY(establishKey(client, segment));

    std::memcpy(segment.header(), "HEADER!!", 8);
    const int offset = CaCipherReference::PacketSize;
    const QByteArray trailer = randomBytes(64);
    std::memcpy(segment.data() + offset + size, trailer.constData(), 64);

    const CaCipherReference cipher(m_clientId, m_seed);
    quint64 position = 0;
    for (int round = 0; round < 2; ++round) {
        const QByteArray plain = randomBytes(size);
        std::memcpy(segment.data() + offset, plain.constData(), size_t(size));
        cipher.apply(segment.data() + offset, size, position);
        QVERIFY(std::memcmp(segment.data() + offset, plain.constData(), size_t(size)) != 0 || size < 4);

        const auto reply = client.request(Vmm::DecryptData, offset, size);
        QVERIFY(reply);
        QCOMPARE(reply->params[0], Vmm::StatusSuccess);
        QCOMPARE(reply->params[1], 0);
        QCOMPARE(reply->params[2], 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(segment.data() + offset), size), plain);
        position += quint64(size); // the second buffer continues the stream
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(segment.header()), 8), QByteArray("HEADER!!"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(segment.data() + offset + size), 64), trailer);
}

void tst_CaDecryptd::controlPackets()
{
    START_DAEMON();
    SharedSegment segment(4096);
    QVERIFY(segment.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    QCOMPARE(client.request(Vmm::InitConnection, segment.id())->params[0], Vmm::StatusSuccess);

    auto reply = client.request(Vmm::IsStreamKeyReady);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusSuccess);
    QCOMPARE(reply->params[1], 0);

    // Without a stream key the library's own error comes back.
    reply = client.request(Vmm::DecryptData, 0, 188);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusDecryptFailed);
    QCOMPARE(reply->params[1], 2);

    const QByteArray payload = randomBytes(188);
    std::memcpy(segment.data() + 188, payload.constData(), 188);
    segment.data()[188] = 0x47;
    reply = client.request(Vmm::IsControlPacket, 188);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusSuccess);
    QCOMPARE(reply->params[1], 0);

    QVERIFY(establishKey(client, segment));
    reply = client.request(Vmm::IsStreamKeyReady);
    QVERIFY(reply);
    QCOMPARE(reply->params[1], 1);
}

void tst_CaDecryptd::streamReset()
{
    START_DAEMON();
    SharedSegment segment(4096);
    QVERIFY(segment.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    QCOMPARE(client.request(Vmm::InitConnection, segment.id())->params[0], Vmm::StatusSuccess);
    QVERIFY(establishKey(client, segment));

    const CaCipherReference cipher(m_clientId, m_seed);
    const QByteArray first = randomBytes(1000);
    std::memcpy(segment.data() + 188, first.constData(), 1000);
    cipher.apply(segment.data() + 188, 1000, 0);
    QCOMPARE(client.request(Vmm::DecryptData, 188, 1000)->params[0], Vmm::StatusSuccess);

    const auto reset = client.request(Vmm::ResetVmContext);
    QVERIFY(reset);
    QCOMPARE(reset->params[0], Vmm::StatusSuccess);

    // After the reset the stream starts again at position 0.
    const QByteArray second = randomBytes(500);
    std::memcpy(segment.data() + 188, second.constData(), 500);
    cipher.apply(segment.data() + 188, 500, 0);
    QCOMPARE(client.request(Vmm::DecryptData, 188, 500)->params[0], Vmm::StatusSuccess);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(segment.data() + 188), 500), second);
}

void tst_CaDecryptd::echoAndUnknownCodes()
{
    START_DAEMON();
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));

    // Code 4 is answered but not traced.
    auto reply = client.request(Vmm::DecryptData, 0, 16);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusDecryptFailed);
    QCOMPARE(reply->params[1], -1);

    const VmmCommand echo = {0, 0xdeadbeef, {-1, 7, 99}};
    QVERIFY(client.send(echo));
    reply = client.receive();
    QVERIFY(reply);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&*reply), 20), QByteArray(reinterpret_cast<const char *>(&echo), 20));

    for (quint32 code : {7u, 8u, 0xffffffffu}) {
        reply = client.request(code, 5, 6, 7);
        QVERIFY(reply);
        QCOMPARE(reply->code, quint32(Vmm::Response));
        QCOMPARE(reply->params[0], Vmm::StatusFailed);
        QCOMPARE(reply->params[1], 0);
        QCOMPARE(reply->params[2], 0);
    }

    QTRY_VERIFY(m_output.contains("got cmd \"8\""));
    QVERIFY(m_output.contains("cadecryptd: debug   : got cmd \"Response\" 3735928559 -1 7 99"));
    QCOMPARE(outputCount("got cmd"), 2);
}

void tst_CaDecryptd::malformedRecords()
{
    START_DAEMON();
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));

    // Bytes beyond the 20th are dropped.
    quint32 longPacket[6] = {0, 42, 1, 2, 3, 0xabcdef};
    QVERIFY(client.sendRaw(longPacket, sizeof longPacket));
    auto reply = client.receive();
    QVERIFY(reply);
    QCOMPARE(reply->tag, 42u);
    QCOMPARE(reply->params[2], 3);

    // A short packet gets no reply and loses the connection.
    QVERIFY(client.sendRaw(longPacket, 12));
    QVERIFY(client.waitForHangUp());
    QTRY_VERIFY(m_output.contains("warning : int VmmServer::commandWait(VmmCommand*) recv(): 12 expected 20"));

    // So does an empty one; the daemon goes on waiting.
    QTRY_COMPARE(outputCount("waiting for client ..."), 2);
    QVERIFY(client.connectTo(m_socketPath));
    QVERIFY(client.sendRaw(longPacket, 0));
    QVERIFY(client.waitForHangUp());
    QTRY_VERIFY(m_output.contains("recv(): 0 expected 20"));
    QTRY_COMPARE(outputCount("waiting for client ..."), 3);
}

void tst_CaDecryptd::rangeChecks_data()
{
    constexpr int Size = 4096;
    QTest::addColumn<quint32>("code");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("value");
    QTest::newRow("decrypt up to the end") << quint32(Vmm::DecryptData) << Size - 10 << 10 << 0 << 0;
    QTest::newRow("decrypt nothing at the end") << quint32(Vmm::DecryptData) << Size << 0 << 0 << 0;
    QTest::newRow("decrypt one byte too far") << quint32(Vmm::DecryptData) << Size - 10 << 11 << 1 << -1;
    QTest::newRow("decrypt past the end") << quint32(Vmm::DecryptData) << Size + 1 << 0 << 1 << -1;
    QTest::newRow("decrypt longer than the segment") << quint32(Vmm::DecryptData) << 100 << Size << 1 << -1;
    QTest::newRow("decrypt before the data area") << quint32(Vmm::DecryptData) << -8 << 8 << 1 << -1;
    QTest::newRow("decrypt negative length") << quint32(Vmm::DecryptData) << 0 << -1 << 1 << -1;
    QTest::newRow("decrypt sum overflows") << quint32(Vmm::DecryptData) << INT_MAX << INT_MAX << 1 << -1;
    QTest::newRow("packet at the end") << quint32(Vmm::IsControlPacket) << Size - 188 << 0 << 0 << 0;
    QTest::newRow("packet crossing the end") << quint32(Vmm::IsControlPacket) << Size - 187 << 0 << 3 << 0;
    QTest::newRow("packet before the data area") << quint32(Vmm::IsControlPacket) << -1 << 0 << 3 << 0;
    QTest::newRow("packet far away") << quint32(Vmm::IsControlPacket) << INT_MAX << 0 << 3 << 0;
}

void tst_CaDecryptd::rangeChecks()
{
    QFETCH(quint32, code);
    QFETCH(int, offset);
    QFETCH(int, length);
    QFETCH(int, status);
    QFETCH(int, value);

    START_DAEMON();
    SharedSegment segment(4096);
    QVERIFY(segment.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    QCOMPARE(client.request(Vmm::InitConnection, segment.id())->params[0], Vmm::StatusSuccess);
    QVERIFY(establishKey(client, segment));
    const QByteArray filler = randomBytes(4096 - 188);
    std::memcpy(segment.data() + 188, filler.constData(), size_t(filler.size()));
    segment.data()[4096 - 188] = 0; // not a control packet
    const QByteArray before = segment.dataBytes();

    const auto reply = client.request(code, offset, length);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], status);
    QCOMPARE(reply->params[1], value);
    if (status != Vmm::StatusSuccess) {
        QCOMPARE(segment.dataBytes(), before);
        QTRY_VERIFY(m_output.contains("request outside the shared memory"));
    }
    // The daemon is still there for the next request.
    QVERIFY(client.request(Vmm::Response));
}

void tst_CaDecryptd::unknownSegmentRefused()
{
    START_DAEMON();
    int staleId = -1;
    {
        SharedSegment gone(64);
        QVERIFY(gone.isValid());
        staleId = gone.id();
    }
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    auto reply = client.request(Vmm::InitConnection, staleId);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusFailed);
    QTRY_VERIFY(m_output.contains("got shm id " + QByteArray::number(staleId)));

    reply = client.request(Vmm::DecryptData, 0, 16);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusDecryptFailed);
    QCOMPARE(reply->params[1], -1);
    reply = client.request(Vmm::IsControlPacket, 0);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusFailed);
}

void tst_CaDecryptd::foreignSegmentRefused()
{
    if (::geteuid() != 0)
        QSKIP("giving a segment to another user needs root");
    START_DAEMON();
    SharedSegment segment(4096);
    QVERIFY(segment.isValid());
    struct shmid_ds description;
    QCOMPARE(::shmctl(segment.id(), IPC_STAT, &description), 0);
    description.shm_perm.uid = 65534;
    description.shm_perm.mode = 0666;
    QCOMPARE(::shmctl(segment.id(), IPC_SET, &description), 0);
    std::memset(segment.data(), 0x5a, 4096);

    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    auto reply = client.request(Vmm::InitConnection, segment.id());
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusFailed);
    QTRY_VERIFY(m_output.contains("shm owned by uid 65534 not by the client uid 0"));
    QCOMPARE(segment.attachments(), 1);

    reply = client.request(Vmm::DecryptData, 0, 16);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusDecryptFailed);
    QCOMPARE(segment.dataBytes(), QByteArray(4096, '\x5a'));
}

void tst_CaDecryptd::reInitConnection()
{
    START_DAEMON();
    SharedSegment first(1024);
    SharedSegment second(1024);
    QVERIFY(first.isValid() && second.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));

    QCOMPARE(client.request(Vmm::InitConnection, first.id())->params[0], Vmm::StatusSuccess);
    QCOMPARE(first.attachments(), 2);
    QCOMPARE(client.request(Vmm::InitConnection, first.id())->params[0], Vmm::StatusSuccess);
    QTRY_VERIFY(m_output.contains("warning : int VmmServer::attachClientBuffer(const VmmCommand&) shm already attached"));
    QCOMPARE(first.attachments(), 2);

    // A new id replaces the old mapping.
    QCOMPARE(client.request(Vmm::InitConnection, second.id())->params[0], Vmm::StatusSuccess);
    QCOMPARE(first.attachments(), 1);
    QCOMPARE(second.attachments(), 2);
}

void tst_CaDecryptd::destroyConnectionDetaches()
{
    START_DAEMON();
    SharedSegment segment(1024);
    QVERIFY(segment.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    QCOMPARE(client.request(Vmm::InitConnection, segment.id())->params[0], Vmm::StatusSuccess);
    QVERIFY(establishKey(client, segment));
    QCOMPARE(segment.attachments(), 2);

    QVERIFY(client.send(VmmCommand{Vmm::DestroyConnection, 9, {0, 0, 0}}));
    QVERIFY(client.waitForHangUp()); // no reply, just the hang-up
    QTRY_COMPARE(segment.attachments(), 1);

    // The next client starts without a data area until it names its own.
    QVERIFY(client.connectTo(m_socketPath));
    auto reply = client.request(Vmm::DecryptData, 0, 16);
    QVERIFY(reply);
    QCOMPARE(reply->params[0], Vmm::StatusDecryptFailed);
    QCOMPARE(reply->params[1], -1);
    QCOMPARE(client.request(Vmm::InitConnection, segment.id())->params[0], Vmm::StatusSuccess);
    QVERIFY(!m_output.contains("shm already attached"));
}

void tst_CaDecryptd::vanishedClient()
{
    START_DAEMON();
    DecryptClient first;
    QVERIFY(first.connectTo(m_socketPath));
    QVERIFY(first.request(Vmm::Response));

    // Queued behind the first client: asks, then vanishes before it is served.
    DecryptClient vanishing;
    QVERIFY(vanishing.connectTo(m_socketPath));
    QVERIFY(vanishing.send(VmmCommand{Vmm::Response, 1, {0, 0, 0}}));
    vanishing.close();

    QVERIFY(first.send(VmmCommand{Vmm::DestroyConnection, 2, {0, 0, 0}}));
    QTRY_VERIFY(m_output.contains("warning : int VmmServer::respond(const VmmCommand&) send():"));
    QTRY_COMPARE(outputCount("waiting for client ..."), 3);
    QCOMPARE(m_daemon->state(), QProcess::Running);

    DecryptClient next;
    QVERIFY(next.connectTo(m_socketPath));
    QVERIFY(next.request(Vmm::Response));
}

void tst_CaDecryptd::clientClosesAtOnce()
{
    START_DAEMON();
    {
        DecryptClient client;
        QVERIFY(client.connectTo(m_socketPath));
    }
    QTRY_VERIFY(m_output.contains("warning : int VmmServer::commandWait(VmmCommand*) recv(): 0 expected 20"));
    QTRY_COMPARE(outputCount("waiting for client ..."), 2);
    QCOMPARE(outputCount("got client"), 1);
}

void tst_CaDecryptd::withoutContext()
{
    Options options;
    options.interfaceName = QStringLiteral("nosuch0");
    START_DAEMON(options);
    QVERIFY(m_output.contains("warning : int vmxInit() failed to create VM context"));

    SharedSegment segment(1024);
    QVERIFY(segment.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    QCOMPARE(client.request(Vmm::InitConnection, segment.id())->params[0], Vmm::StatusSuccess);

    auto reply = client.request(Vmm::DecryptData, 0, 16);
    QCOMPARE(reply->params[0], Vmm::StatusDecryptFailed);
    QCOMPARE(reply->params[1], -1);
    QCOMPARE(client.request(Vmm::IsControlPacket, 0)->params[0], Vmm::StatusFailed);
    QCOMPARE(client.request(Vmm::IsStreamKeyReady)->params[0], Vmm::StatusFailed);
    QCOMPARE(client.request(Vmm::ResetVmContext)->params[0], Vmm::StatusSuccess);
    QTRY_COMPARE(outputCount("warning : int vmxNewSession() verimatrix not initialized"), 2);
}

void tst_CaDecryptd::logRollsOver()
{
    Options options;
    options.errorLevel = 3;
    options.logSize = 2048;
    START_DAEMON(options);
    QVERIFY(m_output.contains("Verimatrix log rollover size is 2048 bytes"));
    QVERIFY(m_output.contains("Verimatrix log path is \"" + QFile::encodeName(m_logPath) + "\""));

    SharedSegment segment(1024);
    QVERIFY(segment.isValid());
    DecryptClient client;
    QVERIFY(client.connectTo(m_socketPath));
    QCOMPARE(client.request(Vmm::InitConnection, segment.id())->params[0], Vmm::StatusSuccess);
    QVERIFY(establishKey(client, segment));

    // Each decrypt leaves a trace line in the library's log.
    for (int i = 0; i < 60; ++i)
        QCOMPARE(client.request(Vmm::DecryptData, 188, 16)->params[0], Vmm::StatusSuccess);
    QTRY_VERIFY(m_output.contains("rotations: 1 bytes:"));
    QFile log(m_logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray content = log.readAll();
    QVERIFY(content.size() <= 2048);
    QVERIFY(content.startsWith("caclient: decrypt 16 bytes at stream position "));
}

QTEST_GUILESS_MAIN(tst_CaDecryptd)
#include "tst_cadecryptd.moc"
