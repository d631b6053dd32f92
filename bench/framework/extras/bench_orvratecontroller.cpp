// Pacing accuracy of the rate controller on loopback: peers send as fast as
// they can, the throttled sockets are read as soon as data is let through,
// and after a 1 s warm-up the bytes of 3 s are counted. "ratio" is achieved
// over limit (goal 0.95 to 1.05); the unthrottled run gives the loopback
// floor in MB/s. The peer, in the same run at the same limits: pv -L
// pacing a pipe, counted the same way.

#include "extras/orvratecontroller.h"
#include "extras/orvthrottledtcpsocket.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Rig
{
    QTcpServer server;
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    std::vector<std::unique_ptr<QTcpSocket>> readers;
    qint64 received = 0;
    const QByteArray chunk = QByteArray(256 * 1024, 'p');

    template<typename Socket> bool connectOne()
    {
        auto reader = std::make_unique<Socket>();
        reader->connectToHost(QStringLiteral("127.0.0.1"), server.serverPort());
        if (!server.waitForNewConnection(10000) || !reader->waitForConnected(10000))
            return false;
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        peer->setParent(nullptr);
        QTcpSocket *raw = peer.get();
        auto feed = [this, raw] {
            while (raw->bytesToWrite() < 2 * chunk.size())
                raw->write(chunk);
        };
        QObject::connect(raw, &QTcpSocket::bytesWritten, raw, feed);
        feed();
        QTcpSocket *r = reader.get();
        QObject::connect(r, &QTcpSocket::readyRead, r, [this, r] { received += r->readAll().size(); });
        peers.push_back(std::move(peer));
        readers.push_back(std::move(reader));
        return true;
    }
};

void BM_Throttled(benchmark::State &state)
{
    const qint64 limit = state.range(0);
    const int sockets = int(state.range(1));
    for (auto _ : state) {
        Rig rig;
        rig.server.listen(QHostAddress::LocalHost);
        OrvRateController controller;
        controller.setDownloadLimit(limit);
        for (int i = 0; i < sockets; ++i) {
            if (!rig.connectOne<OrvThrottledTcpSocket>()) {
                state.SkipWithError("connect failed");
                return;
            }
            controller.addSocket(static_cast<OrvThrottledTcpSocket *>(rig.readers.back().get()));
        }
        runFor(1000);
        const qint64 before = rig.received;
        QElapsedTimer timer;
        timer.start();
        runFor(3000);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["ratio"] = double(rig.received - before) / seconds / double(limit);
        state.counters["limit_KiB/s"] = double(limit) / 1024.0;
    }
}

void BM_Unthrottled(benchmark::State &state)
{
    for (auto _ : state) {
        Rig rig;
        rig.server.listen(QHostAddress::LocalHost);
        if (!rig.connectOne<QTcpSocket>()) {
            state.SkipWithError("connect failed");
            return;
        }
        runFor(200);
        const qint64 before = rig.received;
        QElapsedTimer timer;
        timer.start();
        runFor(1000);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["MB/s"] = double(rig.received - before) / seconds / 1e6;
    }
}

// pv -L at the same limit, reading /dev/zero, its output read as it comes.
void BM_PvPeer(benchmark::State &state)
{
    const qint64 limit = state.range(0);
    const QString pv = QStandardPaths::findExecutable(QStringLiteral("pv"));
    if (pv.isEmpty()) {
        state.SkipWithError("pv is not installed");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        qint64 received = 0;
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                         [&process, &received] { received += process.readAllStandardOutput().size(); });
        process.setStandardInputFile(QStringLiteral("/dev/zero"));
        process.start(pv, {QStringLiteral("-q"), QStringLiteral("-L"), QString::number(limit)});
        if (!process.waitForStarted(10000)) {
            state.SkipWithError("pv did not start");
            return;
        }
        runFor(1000);
        const qint64 before = received;
        QElapsedTimer timer;
        timer.start();
        runFor(3000);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["ratio"] = double(received - before) / seconds / double(limit);
        state.counters["limit_KiB/s"] = double(limit) / 1024.0;
        process.kill();
        process.waitForFinished(10000);
    }
}

} // namespace

BENCHMARK(BM_Unthrottled)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Throttled)
    ->ArgsProduct({{64 * 1024, 1024 * 1024, 10 * 1024 * 1024}, {1, 8}})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PvPeer)
    ->Arg(64 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(10 * 1024 * 1024)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
