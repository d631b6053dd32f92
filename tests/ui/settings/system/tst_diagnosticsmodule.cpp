#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "settings/system/diagnosticsmodule.h"
#include "settings/system/diagnosticswidnow.h"
#include "toolkit/orvtextbrowser.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include "memoryregistry.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "testplayerbase.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>

using Errors = QList<OrvPlayer::RequestError>;

namespace {

const QString s_format = QStringLiteral("hh:mm:ss dd.MM.yy");

OrvPlayer::RequestError requestError(qint64 msecs, const QString &url, const QString &description)
{
    OrvPlayer::RequestError error;
    error.timestamp = quint64(msecs);
    error.url = QUrl(url);
    error.description = description;
    return error;
}

} // namespace

// The screen over the real client and the simulator, a scripted player and
// device, with application time frozen.
class tst_DiagnosticsModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<MemoryRegistry> registry;
    std::unique_ptr<PlatformTestStb> stb;
    std::unique_ptr<TestSubsystemFactory> factory;
    std::unique_ptr<SdpSimulator> sim;
    std::unique_ptr<OrvSDP> client;
    std::unique_ptr<TestPlayerBase> player;
    std::unique_ptr<QWidget> top;
    std::unique_ptr<Zu::DiagnosticsModule> module;
    const QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26));

    QList<SdpSimulator::Request> traces() const { return sim->requestsFor(QStringLiteral("TerminalTrace/postData")); }

    void open()
    {
        module->activate();
        module->view()->show();
    }

private Q_SLOTS:
    void init()
    {
        registry.reset(new MemoryRegistry);
        orv_freezeTime(now);
        stb.reset(new PlatformTestStb);
        stb->model = QStringLiteral("Модель <b>X</b>");
        factory.reset(new TestSubsystemFactory);
        sim.reset(new SdpSimulator);
        QVERIFY(sim->listen());
        sim->loadStandaloneRoutes();
        client.reset(new OrvSDP(factory.get()));
        connectToSimulator(client.get(), *sim);
        client->account().serviceAccountNumber = QStringLiteral("100200300");
        client->account().locationId = QStringLiteral("77");
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        OrvSDPAPI::setMyDeviceUID(stb->mac);
        player.reset(new TestPlayerBase(true));
        top.reset(new QWidget);
        top->resize(1280, 720);
        module.reset(new Zu::DiagnosticsModule);
        module->initView(top.get());
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
    }
    void cleanup()
    {
        module.reset();
        top.reset();
        player.reset();
        client.reset();
        sim.reset();
        factory.reset();
        stb.reset();
        OrvSDPAPI::setSan(QString());
        OrvSDPAPI::setMyDeviceUID(QString());
        orv_unfreezeTime();
        registry.reset();
    }

    // What is shown and what is sent, from the player's statistics and
    // request errors.
    void diagnosis_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("chunkSpeed");
        QTest::addColumn<QString>("playlist");
        QTest::addColumn<Errors>("errors");
        QTest::addColumn<QString>("shownSpeed");

        QTest::newRow("nothing playing") << false << 0 << QString() << Errors() << QStringLiteral("0_KBIT/S");
        QTest::newRow("2999 bits per second") << true << 2999 << QStringLiteral("http://10.0.0.1/live/ch1.m3u8") << Errors()
                                              << QStringLiteral("2_KBIT/S");
        QTest::newRow("three errors, the last counts")
            << true << 4500000 << QStringLiteral("http://10.0.0.1/live/ch1.m3u8")
            << Errors{requestError(1700000000000, QStringLiteral("http://10.0.0.1/a.ts"), QStringLiteral("first")),
                      requestError(1700000100000, QStringLiteral("http://10.0.0.1/b.ts"), QStringLiteral("second")),
                      requestError(1700000222999, QStringLiteral("http://10.0.0.1/c.ts?x=1&y=2"), QStringLiteral("404 <b>Not</b> found"))}
            << QStringLiteral("4500_KBIT/S");
        QTest::newRow("query of the stream address")
            << true << 1000 << QStringLiteral("http://10.0.0.1/ch.m3u8?token=a&b=c=d+e%26f#frag") << Errors()
            << QStringLiteral("1_KBIT/S");
    }
    void diagnosis()
    {
        QFETCH(bool, playing);
        QFETCH(int, chunkSpeed);
        QFETCH(QString, playlist);
        QFETCH(Errors, errors);
        QFETCH(QString, shownSpeed);

        OrvPlayer::StreamStatistics &hls = player->streamStatistics;
        player->statisticsAvailable = playing;
        hls.hls.playlistUrl = QUrl(playlist);
        hls.hls.playlistIp = playing ? QStringLiteral("10.0.0.1") : QString();
        hls.hls.childPlaylistUrl = playing ? QUrl(QStringLiteral("http://10.0.0.1/live/ch1_720.m3u8")) : QUrl();
        hls.hls.childPlaylistIp = playing ? QStringLiteral("10.0.0.2") : QString();
        hls.hls.chunkUrl = playing ? QUrl(QStringLiteral("http://10.0.0.3/seg/1.ts")) : QUrl();
        hls.hls.chunkIp = playing ? QStringLiteral("10.0.0.3") : QString();
        hls.hls.chunkSpeed = chunkSpeed;
        player->errors = errors;

        open();
        QString expected = QStringLiteral("TIME_%1_MAC_%2_SAN_100200300_STB_NAME_%3_APP_VERSION_%4_LOCATION_77")
                               .arg(now.toString(s_format), stb->mac, stb->model, stb->firmware);
        expected += QStringLiteral("\n\nPL_%1_%2_CHILD_PL_%3_%4_CHUNK_%5_%6_%7")
                        .arg(hls.hls.playlistIp, hls.hls.playlistUrl.toString(), hls.hls.childPlaylistIp,
                             hls.hls.childPlaylistUrl.toString(), hls.hls.chunkIp, hls.hls.chunkUrl.toString(), shownSpeed);
        if (!errors.isEmpty()) {
            const OrvPlayer::RequestError &last = errors.last();
            expected += QStringLiteral("\n\nTIME_%1_URL_%2_DESCRIPTION_%3")
                            .arg(QDateTime::fromSecsSinceEpoch(qint64(last.timestamp / 1000)).toString(s_format),
                                 last.url.toString(), last.description);
        }
        // The browser keeps line breaks as line separators.
        QCOMPARE(module->window()->text().replace(QChar(0x2028), QLatin1Char('\n')), expected);

        QTRY_COMPARE_WITH_TIMEOUT(traces().size(), 1, 10000);
        const SdpSimulator::Request sent = traces().first();
        const auto encoded = [](const QUrl &url) { return url.isEmpty() ? QString() : QString::fromUtf8(url.toEncoded()); };
        const QList<QPair<QString, QString>> items = sent.query.queryItems(QUrl::FullyDecoded);
        const QList<QPair<QString, QString>> wanted = {
            {QStringLiteral("timestamp"), QString::number(now.toSecsSinceEpoch())},
            {QStringLiteral("uid"), stb->mac},
            {QStringLiteral("serviceAccountNumber"), QStringLiteral("100200300")},
            {QStringLiteral("stbType"), stb->model},
            {QStringLiteral("appVersion"), stb->firmware},
            {QStringLiteral("locationId"), QStringLiteral("77")},
            {QStringLiteral("playlistIp"), hls.hls.playlistIp},
            {QStringLiteral("playlistUrl"), encoded(hls.hls.playlistUrl)},
            {QStringLiteral("childPlaylistIp"), hls.hls.childPlaylistIp},
            {QStringLiteral("childPlaylistUrl"), encoded(hls.hls.childPlaylistUrl)},
            {QStringLiteral("chunkIp"), hls.hls.chunkIp},
            {QStringLiteral("chunkUrl"), encoded(hls.hls.chunkUrl)},
            {QStringLiteral("chunkSpeed"), QString::number(chunkSpeed)},
            {QStringLiteral("errorTimestamp"), errors.isEmpty() ? QStringLiteral("0") : QString::number(errors.last().timestamp / 1000)},
            {QStringLiteral("errorUrl"), errors.isEmpty() ? QString() : encoded(errors.last().url)},
            {QStringLiteral("errorDescription"), errors.isEmpty() ? QString() : errors.last().description},
        };
        QCOMPARE(items, wanted);
        // The stream address arrives whole, its own query included.
        QCOMPARE(QUrl(sent.item(QStringLiteral("playlistUrl"))), hls.hls.playlistUrl);
    }

    // Each opening diagnoses again and sends its own report.
    void everyOpeningReports()
    {
        open();
        QTRY_COMPARE_WITH_TIMEOUT(traces().size(), 1, 10000);
        module->deactivate();
        orv_stepFrozenTime(61000);
        player->statisticsAvailable = true;
        player->streamStatistics.hls.chunkSpeed = 8000;
        open();
        QTRY_COMPARE_WITH_TIMEOUT(traces().size(), 2, 10000);
        QCOMPARE(traces().at(1).item(QStringLiteral("timestamp")), QString::number(now.toSecsSinceEpoch() + 61));
        QCOMPARE(traces().at(1).item(QStringLiteral("chunkSpeed")), QStringLiteral("8000"));
        QVERIFY(module->window()->text().contains(QStringLiteral("8_KBIT/S")));
    }

    // The header over the text, the gap from the style, the window centred.
    void windowLayout()
    {
        Zu::DiagnosticsWidnow *window = module->window();
        QCOMPARE(module->view(), window);
        QCOMPARE(int(window->windowType()), int(Qt::SubWindow));
        window->setContentsMargins(20, 16, 20, 16);
        window->setContentsSpacing(9);
        window->headerWidget()->setContentsMargins(8, 8, 8, 8);
        open();
        const QRect contents = window->contentsRect();
        const QRect header = window->headerWidget()->geometry();
        const QRect text = window->textBrowser()->geometry();
        QCOMPARE(header.topLeft(), contents.topLeft());
        QCOMPARE(header.width(), contents.width());
        QCOMPARE(header.height(), window->headerWidget()->sizeHint().height());
        QCOMPARE(text.top(), header.bottom() + 9 + 1);
        // The text lines up with the header's words.
        QCOMPARE(text.left(), contents.left() + 8);
        QCOMPARE(text.right(), contents.right());
        QCOMPARE(text.bottom(), contents.bottom());
        QCOMPARE(window->headerWidget()->headerText(), QStringLiteral("SYSTEM_SETTINGS"));
        QCOMPARE(window->headerWidget()->subHeaderText(), QStringLiteral("DIAGNOSTICS"));
        QVERIFY(top->rect().contains(window->geometry()));
        QVERIFY(qAbs(window->geometry().center().x() - top->rect().center().x()) <= 1);
        QCOMPARE(window->focusProxy(), window->textBrowser());
    }
};

QTEST_MAIN(tst_DiagnosticsModule)
#include "tst_diagnosticsmodule.moc"
