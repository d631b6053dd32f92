// The start chain from start() to load state 10 (the first screen) on the
// in-process platform simulator, with answers at once and 20 ms late:
// wall time and requests. The floor, in the same run: the requests of the
// chain at the same delay (to the platform and to the pre-authorization
// server; held push polls left out on both sides), all in flight at once
// through one QNetworkAccessManager with the same TLS settings.
#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationservices.h"
#include "app/orvzuuibase.h"
#include "app/programsdpparts.h"
#include "core/orvconfig.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "linux/orvwirelesscontrol.h"
#include "memoryregistry.h"
#include "operations/notificationscollection.h"
#include "platform/client/orvsdp.h"
#include "sdpsimulator.h"
#include "sdptestca.h"
#include "testnetworkstb.h"
#include "testnotificationengine.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

struct StartChainRig
{
    SdpTestCa ca;
    QTemporaryDir wifiDir;
    std::unique_ptr<SdpSimulator> platform;
    std::unique_ptr<SdpSimulator> preauth;
    // The round trips of the last chain run at each delay, with the root of
    // the server each went to.
    std::map<int, QList<std::pair<QUrl, SdpSimulator::Request>>> chainRequests;
};

StartChainRig *rig = nullptr;

struct StartChainResult
{
    double ms = 0;
    int requests = 0;
};
std::map<int, StartChainResult> chainResults;
std::map<int, StartChainResult> floorResults;

class BenchServices : public Zu::ApplicationServices
{
public:
    Zu::NotificationsCollection *collection = nullptr;
    Zu::NotificationsCollection *notificationsCollection() const override { return collection; }
};

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void loadStartChainConfig()
{
    QByteArray text = "[Connection]\n";
    text += "sdpAddress=" + rig->platform->address().toEncoded() + "\n";
    text += "sdpCacheAddress=" + rig->platform->cacheAddress().toEncoded() + "\n";
    text += "backupDHCPSettigsServer=" + rig->preauth->rootUrl().resolved(QUrl(QStringLiteral("preauth/config.xml"))).toEncoded()
            + "\n";
    text += "tlsClientCertificate=" + rig->ca.path(QStringLiteral("client.pem")).toUtf8() + "\n";
    text += "tlsCaCertificates=" + rig->ca.path(QStringLiteral("ca.pem")).toUtf8() + "\n";
    text += "tlsClientKey=" + rig->ca.path(QStringLiteral("client.key")).toUtf8() + "\n";
    QBuffer buffer(&text);
    OrvConfig::init(&buffer);
}

// One run of the chain from start() to load state 10; false when it does
// not get there.
bool runChain(int delay, StartChainResult *result)
{
    rig->platform->setAnswerDelay(delay);
    rig->preauth->setAnswerDelay(delay);
    rig->platform->clearRequests();
    rig->preauth->clearRequests();
    auto window = std::make_unique<OrvZuUIBase>();
    Zu::ApplicationController *controller = window->controller();
    QElapsedTimer timer;
    timer.start();
    controller->start();
    if (!waitFor([controller] { return controller->appLoadState() == Zu::ApplicationController::Loaded; }, 120000))
        return false;
    result->ms = double(timer.nsecsElapsed()) / 1e6;
    // Push polls are held open by the platform: not round trips.
    QList<std::pair<QUrl, SdpSimulator::Request>> &trips = rig->chainRequests[delay];
    trips.clear();
    for (SdpSimulator *server : {rig->platform.get(), rig->preauth.get()}) {
        for (const SdpSimulator::Request &request : server->requests()) {
            if (!request.path.startsWith(QLatin1String("/subscribe/")))
                trips.append({server->rootUrl(), request});
        }
    }
    result->requests = int(trips.size());
    window.reset();
    if (vesk::DataLoader *loader = OrvSDP::instance()->loader())
        loader->clear();
    return true;
}

void BM_StartChain(benchmark::State &state)
{
    const int delay = int(state.range(0));
    for (auto _ : state) {
        StartChainResult &result = chainResults[delay];
        if (!runChain(delay, &result)) {
            state.SkipWithError("the chain did not reach load state 10");
            return;
        }
        state.counters["requests"] = result.requests;
    }
}

void BM_Floor(benchmark::State &state)
{
    const int delay = int(state.range(0));
    // The floor needs the chain's requests; run the chain untimed when this
    // delay's chain row has not run yet.
    StartChainResult untimed;
    if (!rig->chainRequests.count(delay) && !runChain(delay, &untimed)) {
        state.SkipWithError("the chain did not reach load state 10");
        return;
    }
    const QList<std::pair<QUrl, SdpSimulator::Request>> requests = rig->chainRequests[delay];
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({rig->ca.caCertificate()});
    tls.setLocalCertificate(rig->ca.clientCertificate());
    tls.setPrivateKey(rig->ca.clientKey());
    for (auto _ : state) {
        rig->platform->setAnswerDelay(delay);
        rig->preauth->setAnswerDelay(delay);
        QNetworkAccessManager manager;
        QElapsedTimer timer;
        timer.start();
        int pending = 0;
        QEventLoop loop;
        for (const auto &[root, request] : requests) {
            QUrl url = root;
            url.setPath(request.path);
            url.setQuery(QString::fromLatin1(request.rawQuery));
            QNetworkRequest networkRequest(url);
            networkRequest.setSslConfiguration(tls);
            QNetworkReply *reply =
                request.method == "POST" ? manager.post(networkRequest, request.body) : manager.get(networkRequest);
            ++pending;
            QObject::connect(reply, &QNetworkReply::finished, &loop, [reply, &pending, &loop] {
                reply->deleteLater();
                if (--pending == 0)
                    loop.quit();
            });
        }
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (pending > 0)
            loop.exec();
        if (pending > 0) {
            state.SkipWithError("floor requests did not finish");
            return;
        }
        StartChainResult &result = floorResults[delay];
        result.ms = double(timer.nsecsElapsed()) / 1e6;
        result.requests = int(requests.size());
        state.counters["requests"] = result.requests;
    }
}

BENCHMARK(BM_StartChain)->Arg(0)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor)->Arg(0)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartChainRig startChain;
    if (!startChain.ca.generate()) {
        std::fprintf(stderr, "no test CA: %s\n", qPrintable(startChain.ca.errorString()));
        return 1;
    }
    rig = &startChain;

    Zu::ProgramSdpParts parts;
    OrvSdpSubsystemFactory::setInstance(&parts);
    auto *context = new Zu::ApplicationContext(&app);
    setGlobalApplicationContext(context);
    TestNotificationEngine engine;
    MemoryRegistry registry;
    TestNetworkStb stb;
    stb.addInterface(QStringLiteral("eth0"), OrvStb::MediaWired, OrvStb::StateUp, QStringLiteral("10.0.0.2"),
                     QStringLiteral("255.255.255.0"), QStringLiteral("10.0.0.1"));
    BenchServices services;
    services.collection = new Zu::NotificationsCollection(OrvSDP::instance(), &app);
    Zu::ApplicationServices::setInstance(&services);
    // The Wi-Fi control looks at a folder of its own and runs nothing.
    OrvWirelessControl::Environment env;
    env.ctrlDir = startChain.wifiDir.filePath(QStringLiteral("ctrl"));
    env.globalCtrlPath = startChain.wifiDir.filePath(QStringLiteral("no-global"));
    env.sysfsNetRoot = startChain.wifiDir.filePath(QStringLiteral("sys"));
    env.clientSocketDir = startChain.wifiDir.filePath(QStringLiteral("clients"));
    env.runProgram = [](const QString &, const QStringList &) { return 0; };
    env.wirelessInterfaces = [] { return QStringList(); };
    OrvWirelessControl::setDefaultEnvironment(env);

    startChain.platform = std::make_unique<SdpSimulator>();
    startChain.preauth = std::make_unique<SdpSimulator>();
    if (!startChain.platform->listenTls(startChain.ca.serverConfiguration(true)) || !startChain.preauth->listen()) {
        std::fprintf(stderr, "the simulators cannot listen\n");
        return 1;
    }
    for (SdpSimulator *simulator : {startChain.platform.get(), startChain.preauth.get()}) {
        simulator->loadSampleData();
        simulator->loadStandaloneRoutes();
        simulator->loadStartupFiles();
        simulator->loadScenario(QStringLiteral("managed"));
    }
    loadStartChainConfig();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &[delay, chain] : chainResults) {
        const StartChainResult floor = floorResults[delay];
        std::printf("start() to load state 10, answers %d ms late: %.0f ms, %d requests; floor %.0f ms, %d requests; "
                    "%.2fx%s\n",
                    delay, chain.ms, chain.requests, floor.ms, floor.requests, floor.ms > 0 ? chain.ms / floor.ms : 0.0,
                    delay == 20 ? " (goal: within 1.3x)" : "");
    }

    OrvWirelessControl::setDefaultEnvironment(OrvWirelessControl::Environment());
    Zu::ApplicationServices::setInstance(nullptr);
    setGlobalApplicationContext(nullptr);
    OrvSdpSubsystemFactory::setInstance(nullptr);
    return 0;
}
