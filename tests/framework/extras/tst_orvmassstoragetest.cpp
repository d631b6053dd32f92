#include "extras/httpconnection.h"
#include "extras/httpcontrolsettings.h"
#include "extras/orvmassstoragetest.h"
#include "extras/orvplayerhttpapiserver.h"
#include "groupcall.h"
#include "massstoragerig.h"
#include "storage/orvmassstoragemanager.h"
#include "storage/orvmassstoragemanagerimpl.h"

#include <QtCore/QPointer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace {
const QByteArray MbrOneData = "label: dos\nstart=2048, size=16384, type=b\n";

// The process's manager works in this rig, set up before anything asks.
MassStorageRig *g_rig = nullptr;

void addDisk(const MassStorageRig &rig, const QString &name)
{
    rig.addDisk(name, rig.diskImage(name, MbrOneData, 20480));
    rig.addNode(name + QLatin1Char('1'),
                rig.fsImage(name + QStringLiteral("1"), QStringLiteral("vfat"), QStringLiteral("STICK")));
}

// One HTTP client whose received bytes and closing are recorded.
class Client : public QObject
{
public:
    Client(quint16 port, const QByteArray &request, QList<Client *> *closedOrder = nullptr)
    {
        connect(&socket, &QTcpSocket::readyRead, this, [this]() {
            received += socket.readAll();
            if (onRead)
                onRead();
        });
        connect(&socket, &QTcpSocket::disconnected, this, [this, closedOrder]() {
            received += socket.readAll();
            closed = true;
            if (closedOrder)
                closedOrder->append(this);
        });
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write(request);
    }
    bool headArrived() const { return received.contains("\r\n\r\n"); }
    QByteArray body() const { return received.mid(received.indexOf("\r\n\r\n") + 4); }

    // Runs inside the server's waits: the test acts from here.
    std::function<void()> onRead;
    QTcpSocket socket;
    QByteArray received;
    bool closed = false;
};

QByteArray get(const QString &query)
{
    return "GET /orvmassstorage?" + query.toLatin1() + " HTTP/1.0\r\n\r\n";
}
} // namespace

class tst_OrvMassStorageTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_pipeDir;

private Q_SLOTS:
    void initTestCase()
    {
        g_rig = new MassStorageRig;
        QVERIFY(g_rig->isValid() && g_rig->isSafe());
        g_rig->emulateMounts();
        addDisk(*g_rig, QStringLiteral("sdb"));
        addDisk(*g_rig, QStringLiteral("sdc"));
        QVERIFY(OrvMassStorageManagerImpl::setInstanceEnvironment(g_rig->env));
        HttpControlSettings::setPipeName(m_pipeDir.filePath(QStringLiteral("testing.fifo")));
        HttpControlSettings::setPrintenvProgram(QStringLiteral("/nonexistent/fw_printenv"));
        OrvPlayerHttpApiServer::http_enabled(true);
        QCOMPARE(OrvMassStorageManagerImpl::instance()->avalableDevices(), (QStringList{"sdb", "sdc"}));
    }

    void arguments_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("flag 3") << "command=getFlag&flag=3" << 400 << QByteArray("The parameter is incorrect: flag");
        QTest::newRow("flag text") << "command=getFlag&flag=x" << 400 << QByteArray("The parameter is incorrect: flag");
        QTest::newRow("flag 2") << "command=getFlag&flag=2" << 200 << QByteArray("flag=0\r\n");
        QTest::newRow("fs NTFS, unknown device") << "command=createPartiton&device=sdx&partType=0&name=n&fsType=NTFS&"
                                                    "start=0&end=10&unit=1"
                                                 << 200 << QByteArray("err=-4\r\n");
        QTest::newRow("fs unknown") << "command=createPartiton&device=sdx&partType=0&name=n&fsType=zfs&start=0&end=10&unit=1"
                                    << 400 << QByteArray("The parameter is incorrect: zfs");
        QTest::newRow("fs number out of range") << "command=formatPartition&device=sdb&partitionIndex=1&fsType=8" << 400
                                                << QByteArray("The parameter is incorrect: 8");
        QTest::newRow("unit 3") << "command=partitionRawSize&device=sdb&partitionIndex=1&unit=3" << 400
                                << QByteArray("The parameter is incorrect: unit");
        QTest::newRow("label -1") << "command=createDiskLabel&device=sdx&labelType=-1" << 200 << QByteArray("err=-9\r\n");
        QTest::newRow("label 0") << "command=createDiskLabel&device=sdx&labelType=0" << 200 << QByteArray("err=-9\r\n");
        QTest::newRow("label 8") << "command=createDiskLabel&device=sdb&labelType=8" << 400
                                 << QByteArray("The parameter is incorrect: labelType");
        QTest::newRow("devices") << "command=availableDevices" << 200 << QByteArray("device=sdb,sdc\r\n");
        QTest::newRow("no device") << "command=partitionsCount" << 400 << QByteArray("Parameter is not specified: device");
        QTest::newRow("count") << "command=partitionsCount&device=sdb" << 200 << QByteArray("size=1\r\n");
        QTest::newRow("unmounted") << "command=partitionMountPoint&device=sdb&partitionIndex=9" << 200 << QByteArray("name=\r\n");
        QTest::newRow("text")
            << "command=filesystemToString&fsType=fat32" << 200
            << ("name=" + OrvMassStorageManager::filesystemToString(OrvMassStorageManagerBase::FileSystemFat32).toLatin1()
                + "\r\n");
        // An unmounted partition: nothing is written, least of all in "/".
        QTest::newRow("wrtest unmounted") << "command=wrtest&device=sdb&partitionIndex=9" << 200 << QByteArray("err=-19\r\n");
    }
    void arguments()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        OrvMassStorageTest group(nullptr);
        const GroupReply reply = callGroup(group, QStringLiteral("/orvmassstorage?") + query);
        QVERIFY(reply.handled);
        QCOMPARE(reply.status, status);
        QCOMPARE(reply.body, body);
    }

    void unknownCommand()
    {
        OrvMassStorageTest group(nullptr);
        QVERIFY(!callGroup(group, QStringLiteral("/orvmassstorage")).handled);
        QVERIFY(!callGroup(group, QStringLiteral("/orvmassstorage?command=format")).handled);
    }

    void noDevices()
    {
        MassStorageRig empty;
        QVERIFY(empty.isSafe());
        OrvMassStorageManagerImpl manager(empty.env);
        OrvMassStorageTest group(nullptr, &manager);
        const GroupReply reply = callGroup(group, QStringLiteral("/orvmassstorage?command=availableDevices"));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, QByteArray());
    }

    // An outcome in before the wait: no head, no waiting.
    void earlyOutcome()
    {
        struct Waiter : OrvMassStorageTest::Op
        {
            int heads = 0;
            void onDelayedOp() override { ++heads; }
        } waiter;
        waiter.onComplete(5, 0, true);
        waiter.onComplete(6, 3, false);
        QCOMPARE(waiter.waitOp(5), 0);
        QCOMPARE(waiter.waitOp(6), -1);
        QCOMPARE(waiter.waitOp(-7), -7);
        QCOMPARE(waiter.heads, 0);
    }

    // The command waits in a nested loop of this thread: the test reacts
    // through signals delivered inside it.
    void headBeforeResult()
    {
        OrvPlayerHttpApiServer server(0);
        const QString fifo = g_rig->blockOn(QStringLiteral("hdparm"));
        bool openAtHead = false;
        Client client(server.serverPort(), get(QStringLiteral("command=forceStandBy&device=sdb")));
        client.onRead = [&]() {
            if (!client.headArrived() || openAtHead)
                return;
            openAtHead = !client.closed;
            MassStorageRig::release(fifo);
        };
        QTRY_VERIFY(client.closed);
        QVERIFY(openAtHead);
        QVERIFY(client.received.startsWith("HTTP/1.0 200 OK\r\n"));
        QVERIFY(!client.received.contains("Content-Length"));
        QVERIFY2(client.body().endsWith("err=0\r\n"), client.received.constData());
        QFile::remove(fifo);
    }

    // The later request's wait runs inside the earlier one's: the earlier
    // command replies only after the later one, though its outcome came first.
    // The order is taken where the server closes each connection.
    void nestedWaitsEndInReverse()
    {
        OrvPlayerHttpApiServer server(0);
        const QString hdparm = g_rig->blockOn(QStringLiteral("hdparm"));
        const QString parted = g_rig->blockOn(QStringLiteral("parted"));
        QStringList closingOrder;
        const auto watchClosing = [&](const QString &name, QTcpSocket *serverSide) {
            connect(serverSide, &QAbstractSocket::stateChanged, this, [&closingOrder, name](QAbstractSocket::SocketState state) {
                if (state != QAbstractSocket::ConnectedState && !closingOrder.contains(name))
                    closingOrder << name;
            });
        };
        QTcpSocket *outerServerSide = nullptr;
        Client outer(server.serverPort(), get(QStringLiteral("command=forceStandBy&device=sdb")));
        std::unique_ptr<Client> inner;
        bool hdparmReleased = false;
        outer.onRead = [&]() {
            if (inner || !outer.headArrived())
                return;
            outerServerSide = server.findChild<HttpConnection *>()->findChild<QTcpSocket *>();
            watchClosing(QStringLiteral("outer"), outerServerSide);
            inner.reset(new Client(server.serverPort(), get(QStringLiteral("command=createDiskLabel&device=sdc&labelType=3"))));
            inner->onRead = [&]() {
                if (hdparmReleased || !inner->headArrived())
                    return;
                for (HttpConnection *connection : server.findChildren<HttpConnection *>()) {
                    QTcpSocket *socket = connection->findChild<QTcpSocket *>();
                    if (socket != outerServerSide)
                        watchClosing(QStringLiteral("inner"), socket);
                }
                // Inner waits now: the outer request's outcome comes first.
                hdparmReleased = true;
                MassStorageRig::release(hdparm);
            };
        };
        bool outerDone = false;
        connect(OrvMassStorageManagerImpl::instance(), &OrvMassStorageManagerImpl::requestCompleted, this, [&]() {
            if (outerDone || !hdparmReleased)
                return;
            outerDone = true;
            QVERIFY(closingOrder.isEmpty());
            MassStorageRig::release(parted);
        });
        QTRY_VERIFY_WITH_TIMEOUT(outer.closed && inner && inner->closed, 30000);
        disconnect(OrvMassStorageManagerImpl::instance(), nullptr, this, nullptr);
        QCOMPARE(closingOrder, (QStringList{QStringLiteral("inner"), QStringLiteral("outer")}));
        QVERIFY2(outer.body().endsWith("err=0\r\n"), outer.received.constData());
        QVERIFY2(inner->body().endsWith("err=0\r\n"), inner->received.constData());
        QFile::remove(hdparm);
        QFile::remove(parted);
    }

    void disconnectDuringWait()
    {
        OrvPlayerHttpApiServer server(0);
        const QString fifo = g_rig->blockOn(QStringLiteral("hdparm"));
        QPointer<HttpConnection> connection;
        bool processingAtClose = false;
        auto *client = new Client(server.serverPort(), get(QStringLiteral("command=forceStandBy&device=sdb")));
        client->onRead = [&]() {
            if (connection || !client->headArrived())
                return;
            connection = server.findChild<HttpConnection *>();
            QTcpSocket *serverSide = connection->findChild<QTcpSocket *>();
            connect(serverSide, &QTcpSocket::disconnected, this, [&]() {
                processingAtClose = connection && connection->isProcessing();
                MassStorageRig::release(fifo);
            });
            client->socket.abort();
        };
        QTRY_VERIFY(processingAtClose);
        QTRY_VERIFY(!connection);
        delete client;
        QFile::remove(fifo);
    }

    void mountWithDefault()
    {
        OrvMassStorageTest group(nullptr);
        const QString expected = OrvMassStorageManagerImpl::instance()->defaultMountPoint(QStringLiteral("sdb"), 1);
        QVERIFY(!expected.isEmpty());
        // Unmounted first, if an earlier case has not done it.
        callGroup(group, QStringLiteral("/orvmassstorage?command=umountPartition&device=sdb&partitionIndex=1&lazy=0"));
        QVERIFY(OrvMassStorageManagerImpl::instance()->partitionMountPoint(QStringLiteral("sdb"), 1).isEmpty());
        const GroupReply reply =
            callGroup(group, QStringLiteral("/orvmassstorage?command=mountPartition&device=sdb&partitionIndex=1"));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.body, "err=0&mountPoint=" + expected.toLatin1() + "\r\n");
    }

    // Whole MiB, at least one: with a file size limit of 1.5 MiB, 1500
    // passes and 3000 runs into the limit.
    void wrtestSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("none") << "" << QByteArray("err=0\r\n");
        QTest::newRow("bad") << "&size=x" << QByteArray("err=0\r\n");
        QTest::newRow("1500") << "&size=1500" << QByteArray("err=0\r\n");
        QTest::newRow("3000") << "&size=3000" << QByteArray("err=-34\r\n");
    }
    void wrtestSizes()
    {
        QFETCH(QString, size);
        QFETCH(QByteArray, body);
        // Mounted when the manager started (the rig's mount emulation).
        const QString mountPoint = OrvMassStorageManagerImpl::instance()->partitionMountPoint(QStringLiteral("sdb"), 1);
        QVERIFY(QFileInfo(mountPoint).isDir());

        struct rlimit old;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit limited = old;
        limited.rlim_cur = 1536 * 1024;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        OrvMassStorageTest group(nullptr);
        const GroupReply reply =
            callGroup(group, QStringLiteral("/orvmassstorage?command=wrtest&device=sdb&partitionIndex=1") + size);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(reply.body, body);
        QVERIFY(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_OrvMassStorageTest)
#include "tst_orvmassstoragetest.moc"
