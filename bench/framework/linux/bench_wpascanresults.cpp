// scanResults asks "BSS 0", "BSS 1", ... one round trip each, blocking the
// GUI thread meanwhile. Measured beside as many bare PING round trips over
// the same kind of socket, which is the floor of any such list.
#include "linux/qwpasupplicantcontrol.h"
#include "linux/wpa_ctrl.h"
#include "linux/wpa_ctrl_p.h"

#include "wpascriptedpeer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QByteArray bssEntry(int id)
{
    const QByteArray hex = QByteArray::number(id, 16).rightJustified(2, '0');
    return "id=" + QByteArray::number(id) + "\nbssid=00:11:22:33:44:" + hex + "\nfreq=2412\nlevel=-"
           + QByteArray::number(40 + id % 50) + "\nflags=[WPA2-PSK-CCMP][ESS]\nssid=Network " + QByteArray::number(id) + "\n";
}

// A peer answering a scan list of the given size on "<dir>/wlan0".
struct Rig
{
    explicit Rig(int entries)
    {
        QDir(dir.path()).mkpath(QStringLiteral("ctrl"));
        WpaCtrlSettings::setSocketFolder(QFile::encodeName(dir.filePath(QStringLiteral("clients"))).constData());
        peer = std::make_unique<WpaScriptedPeer>(QFile::encodeName(dir.filePath(QStringLiteral("ctrl/wlan0"))),
                                                 [entries](const QByteArray &command) -> QByteArrayList {
                                                     if (command == "PING")
                                                         return {"PONG\n"};
                                                     if (command == "INTERFACES")
                                                         return {"wlan0\n"};
                                                     if (command.startsWith("BSS ")) {
                                                         const int id = command.mid(4).toInt();
                                                         return {id < entries ? bssEntry(id) : QByteArray()};
                                                     }
                                                     return {"OK\n"};
                                                 });
    }
    QTemporaryDir dir;
    std::unique_ptr<WpaScriptedPeer> peer;
};

void BM_ScanResults(benchmark::State &state)
{
    const int entries = int(state.range(0));
    Rig rig(entries);
    QWpaSupplicantControl control(rig.dir.filePath(QStringLiteral("ctrl")), rig.dir.filePath(QStringLiteral("none")), nullptr);
    for (auto _ : state) {
        const QList<BssInfo> list = control.scanResults();
        if (list.size() != entries)
            state.SkipWithError("short list");
        benchmark::DoNotOptimize(list);
    }
    state.counters["entries"] = entries;
}

// The same number of round trips (entries plus the empty one that ends the
// list), each a PING, without parsing.
void BM_PingFloor(benchmark::State &state)
{
    const int entries = int(state.range(0));
    Rig rig(entries);
    const QByteArray path = QFile::encodeName(rig.dir.filePath(QStringLiteral("ctrl/wlan0")));
    wpa_ctrl *ctrl = wpa_ctrl_open(path.constData());
    if (!ctrl) {
        state.SkipWithError("no connection");
        return;
    }
    char reply[4096];
    for (auto _ : state) {
        for (int i = 0; i <= entries; ++i) {
            size_t length = sizeof(reply);
            if (wpa_ctrl_request(ctrl, "PING", 4, reply, &length, nullptr) != 0)
                state.SkipWithError("no reply");
        }
    }
    wpa_ctrl_close(ctrl);
    state.counters["entries"] = entries;
}

} // namespace

BENCHMARK(BM_ScanResults)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PingFloor)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
