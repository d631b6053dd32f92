// The help manual against the platform simulator: the sections in order,
// the page built from a section's parts (order, gaps, the video and its
// fallbacks, refused addresses and pictures), the video handed to the
// application controller, and a second section chosen while the first one
// still loads.
#include "catalogue/views/orvzumanualframecontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "core/orvconfig.h"
#include "core/orvlog.h"
#include "livetvplatform.h"
#include "logcapture.h"
#include "platform/client/orvsdpaccount.h"
#include "widgets/windows/orvzumanualframe.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

const QString Separator(QChar(0x2028));
const char End[] = "конец";

class ManualShell : public Zu::ApplicationControllerInterface
{
public:
    QList<QUrl> played;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void playManualVideo(const QUrl &url) override { played << url; }
};

QByteArray part(const QByteArray &kind, int order, const QByteArray &content)
{
    return "<item><discriminator>" + kind + "</discriminator><sortOrder>" + QByteArray::number(order)
           + "</sortOrder><content>" + content + "</content></item>";
}
QByteArray text(int order, const QString &value)
{
    return part("HELPTEXT", order, "<text>" + value.toUtf8() + "</text>");
}
QByteArray logo(int order, const QString &value)
{
    return part("HELPLOGO", order, "<logo>" + value.toHtmlEscaped().toUtf8() + "</logo>");
}
QByteArray asset(const char *name, const QByteArray &transport, const QByteArray &host, const QByteArray &port,
                 const QByteArray &path)
{
    return QByteArray("<") + name + "><transport>" + transport + "</transport><vs_ip_address>" + host
           + "</vs_ip_address><vs_port>" + port + "</vs_port><ifn>" + path + "</ifn></" + name + ">";
}
QByteArray video(int order, const QByteArray &assets)
{
    return part("HELPVIDEO", order, "<video><assets>" + assets + "</assets></video>");
}
// Every page ends with this text, so that its arrival can be waited for.
QByteArray endPart()
{
    return text(99, QString::fromUtf8(End));
}

// The parts of sections a case does not set.
QByteArray otherSection()
{
    return text(1, QStringLiteral("Раздел"));
}

} // namespace

class tst_OrvZuManualFrameController : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;
    std::unique_ptr<Zu::ApplicationContext> context;
    ManualShell shell;
    QHash<QString, QByteArray> sectionParts;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<OrvZuManualFrameController> controller;

    OrvZuManualFrame *frame() const { return controller->view(); }
    QAbstractItemModel *sections() const { return frame()->model(); }
    QStringList page() const
    {
        QStringList parts;
        for (int i = 0; i < frame()->partCount(); ++i)
            parts << frame()->partKind(i) + QLatin1Char(':')
                         + (frame()->partContent(i) == Separator ? QStringLiteral("|") : frame()->partContent(i));
        return parts;
    }
    // The list opens on its first section: waits for that page too.
    bool loadSections()
    {
        controller->update();
        const bool loaded = QTest::qWaitFor(
            [this] {
                return sections()->rowCount() == 3 && page() == QStringList{QStringLiteral("text:Раздел")};
            },
            10000);
        platform->sim.clearRequests();
        return loaded;
    }
    void select(int row) { frame()->setCurrentAndSelectedIndex(sections()->index(row, 0)); }

private Q_SLOTS:
    void initTestCase()
    {
        QByteArray config = "[Server]\n";
        QBuffer buffer(&config);
        OrvConfig::init(&buffer);
        OrvLog::instance()->setLogLevel(OrvLog::Debug);
        OrvLog::instance()->setLogModules(OrvLog::Modules(0xff));
        platform = std::make_unique<LiveTvPlatform>();
        QVERIFY(platform->start());
        QCOMPARE(platform->client->account().helpId, QStringLiteral("h1"));
        platform->sim.setHandler(QStringLiteral("Help/list_title"), [](const SdpSimulator::Request &request) {
            SdpSimulator::Response response;
            if (request.item(QStringLiteral("helpId")) != QLatin1String("h1")) {
                response.body = SdpSimulator::rowsAnswer(QByteArray());
                return response;
            }
            response.body = SdpSimulator::rowsAnswer(
                QStringLiteral("<item><id>3</id><name>Видео по запросу</name><sortOrder>30</sortOrder></item>"
                               "<item><id>1</id><name>Getting started</name><sortOrder>10</sortOrder></item>"
                               "<item><id>2</id><name>Родительский контроль и PIN-коды</name><sortOrder>20</sortOrder></item>")
                    .toUtf8());
            return response;
        });
        platform->sim.setHandler(QStringLiteral("HelpTitle/list_content"), [this](const SdpSimulator::Request &request) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(sectionParts.value(request.item(QStringLiteral("helpTitleId")), otherSection()));
            return response;
        });
        context = std::make_unique<Zu::ApplicationContext>();
        context->setAppController(&shell);
        setGlobalApplicationContext(context.get());
    }
    void init()
    {
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("manualImagePrefix"), QString());
        platform->sim.setAnswerDelay(0);
        platform->sim.clearRequests();
        shell.played.clear();
        sectionParts.clear();
        window = std::make_unique<QWidget>();
        window->resize(1280, 720);
        controller = std::make_unique<OrvZuManualFrameController>();
        controller->initView(window.get());
        frame()->setGeometry(window->rect());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        controller.reset();
        window.reset();
    }
    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        context->setAppController(nullptr);
        context.reset();
        platform.reset();
    }

    void sectionsLoadOnceInOrder()
    {
        QAbstractItemModelTester tester(sections(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(controller->manualIsEmpty());
        QSignalSpy changed(controller.get(), &OrvZuManualFrameController::manualChanged);
        QVERIFY(loadSections());
        QVERIFY(changed.size() >= 1);
        QVERIFY(!controller->manualIsEmpty());
        QCOMPARE(controller->currentSectionName(), QStringLiteral("Getting started"));
        QStringList names;
        QList<int> ids;
        for (int row = 0; row < sections()->rowCount(); ++row) {
            names << sections()->index(row, 0).data().toString();
            ids << sections()->index(row, 0).data(32).toInt();
        }
        QCOMPARE(names, (QStringList{"Getting started", "Родительский контроль и PIN-коды", "Видео по запросу"}));
        QCOMPARE(ids, (QList<int>{1, 2, 3}));
        controller->update();
        QCoreApplication::processEvents();
        QCOMPARE(platform->requests("Help/list_title"), 0);

        QSignalSpy named(controller.get(), &OrvZuManualFrameController::currentSectionChanged);
        select(1);
        QCOMPARE(named.last().first().toString(), QStringLiteral("Родительский контроль и PIN-коды"));
        QCOMPARE(controller->currentSectionName(), QStringLiteral("Родительский контроль и PIN-коды"));
    }

    void accountWithoutManual()
    {
        const QString helpId = platform->client->account().helpId;
        platform->client->account().helpId.clear();
        controller->update();
        platform->client->account().helpId = helpId;
        QCoreApplication::processEvents();
        QCOMPARE(platform->requests("Help/list_title"), 0);
        QVERIFY(controller->manualIsEmpty());
    }

    void pageOfASection_data()
    {
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("played");
        const QByteArray rtsp = asset("content_asset", "rtsp", "10.0.0.5", "554", "/manual/intro.ts");
        QTest::newRow("order and gaps") << (text(4, "Четвёртый") + video(3, rtsp) + logo(1, "first.png") + text(2, "Second")
                                            + endPart())
                                        << QString()
                                        << QStringList{"image:first.png", "text:|", "text:Second", "text:|", "text:Четвёртый",
                                                       "text:|", "text:конец"}
                                        << "rtsp://10.0.0.5:554/manual/intro.ts";
        QTest::newRow("first video without assets") << (video(1, QByteArray()) + video(2, rtsp) + endPart()) << QString()
                                                    << QStringList{"text:конец"} << "rtsp://10.0.0.5:554/manual/intro.ts";
        QTest::newRow("preview asset") << (video(1, asset("preview_asset", "HTTP", "vod.example", "8080", "trailer.mp4"))
                                           + endPart())
                                       << QString() << QStringList{"text:конец"}
                                       << "http://vod.example:8080/trailer.mp4";
        QTest::newRow("content asset wins")
            << (video(1, asset("preview_asset", "http", "vod.example", "80", "p.mp4") + rtsp) + endPart()) << QString()
            << QStringList{"text:конец"} << "rtsp://10.0.0.5:554/manual/intro.ts";
        QTest::newRow("unknown kind") << (text(1, "A") + part("HELPQUIZ", 2, "<text>quiz</text>") + text(3, "B") + endPart())
                                      << QString() << QStringList{"text:A", "text:|", "text:B", "text:|", "text:конец"}
                                      << QString();
        QTest::newRow("no parts") << QByteArray() << QString() << QStringList{} << QString();
        QTest::newRow("pictures without a prefix")
            << (logo(1, "http://img.example/a.png") + logo(2, "file:///etc/passwd") + logo(3, "../../x.png")
                + logo(4, "https://img.example/b.png") + logo(5, "ftp://img.example/c.png") + endPart())
            << QString()
            << QStringList{"image:http://img.example/a.png", "text:|", "image:https://img.example/b.png", "text:|",
                           "text:конец"}
            << QString();
        QTest::newRow("pictures with a prefix") << (logo(1, "a.png") + endPart()) << QStringLiteral("http://cdn.example/manual/")
                                                << QStringList{"image:http://cdn.example/manual/a.png", "text:|", "text:конец"}
                                                << QString();
        QTest::newRow("prefixed names encoded, escapes refused")
            << (logo(1, "фото 1.png") + logo(2, "sub/b.png") + logo(3, "../x.png") + logo(4, "a.png?x=1")
                + logo(5, "http://evil.example/c.png") + endPart())
            << QStringLiteral("https://cdn.example/manual/")
            << QStringList{"image:https://cdn.example/manual/%D1%84%D0%BE%D1%82%D0%BE%201.png", "text:|",
                           "image:https://cdn.example/manual/sub/b.png", "text:|", "text:конец"}
            << QString();
        QTest::newRow("prefix not a web address") << (logo(1, "a.png") + endPart()) << QStringLiteral("javascript:x/")
                                                  << QStringList{"text:конец"} << QString();
        // Addresses that cannot be played: the video control stays off.
        QTest::newRow("port not a number") << (video(1, asset("content_asset", "rtsp", "10.0.0.5", "abc", "/v.ts")) + endPart())
                                           << QString() << QStringList{"text:конец"} << QString();
        QTest::newRow("port out of range") << (video(1, asset("content_asset", "rtsp", "10.0.0.5", "70000", "/v.ts"))
                                               + endPart())
                                           << QString() << QStringList{"text:конец"} << QString();
        QTest::newRow("empty host") << (video(1, asset("content_asset", "rtsp", "", "554", "/v.ts")) + endPart()) << QString()
                                    << QStringList{"text:конец"} << QString();
        QTest::newRow("host with a user") << (video(1, asset("content_asset", "rtsp", "me:pw@10.0.0.5", "554", "/v.ts"))
                                              + endPart())
                                          << QString() << QStringList{"text:конец"} << QString();
        QTest::newRow("file transport") << (video(1, asset("content_asset", "file", "localhost", "1", "/etc/passwd"))
                                            + endPart())
                                        << QString() << QStringList{"text:конец"} << QString();
    }
    void pageOfASection()
    {
        QFETCH(QByteArray, parts);
        QFETCH(QString, prefix);
        QFETCH(QStringList, expected);
        QFETCH(QString, played);
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("manualImagePrefix"), prefix);
        sectionParts.insert(QStringLiteral("2"), parts);
        QVERIFY(loadSections());
        select(1);
        QTRY_COMPARE_WITH_TIMEOUT(page(), expected, 10000);
        QCOMPARE(frame()->isVideoAvailable(), !played.isEmpty());
        const QList<SdpSimulator::Request> requests = platform->sim.requestsFor(QStringLiteral("HelpTitle/list_content"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().item(QStringLiteral("helpTitleId")), QStringLiteral("2"));
        QCOMPARE(requests.first().item(QStringLiteral("locationId")), QStringLiteral("77"));

        Q_EMIT frame()->buttonPressed(49);
        QVERIFY(shell.played.isEmpty());
        Q_EMIT frame()->buttonPressed(OrvZuManualFrameController::PlayVideoButton);
        QCOMPARE(shell.played, played.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(played)});
    }

    // Parts arrive for the first section after the second was chosen: the
    // second's parts are loaded when that load ends, and the page never
    // shows the first's parts under the second's name.
    void secondChoiceWhileTheFirstLoads()
    {
        sectionParts.insert(QStringLiteral("2"), text(1, "Второй раздел") + endPart());
        sectionParts.insert(QStringLiteral("3"), text(1, "Third section") + endPart());
        QVERIFY(loadSections());
        platform->sim.setAnswerDelay(300);
        QSignalSpy named(controller.get(), &OrvZuManualFrameController::currentSectionChanged);
        QStringList pages;
        select(1);
        select(2);
        QCOMPARE(named.size(), 2);
        QCOMPARE(named.last().first().toString(), QStringLiteral("Видео по запросу"));
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QString first = frame()->partCount() > 0 ? frame()->partContent(0) : QString();
                if (!first.isEmpty() && first != QStringLiteral("Раздел") && !pages.contains(first))
                    pages << first;
                return pages.contains(QStringLiteral("Third section"));
            },
            10000));
        QVERIFY2(pages == QStringList{"Third section"}, qPrintable(pages.join(QLatin1Char('|'))));
        QStringList asked;
        for (const auto &request : platform->sim.requestsFor(QStringLiteral("HelpTitle/list_content")))
            asked << request.item(QStringLiteral("helpTitleId"));
        QCOMPARE(asked, (QStringList{"2", "3"}));
        QCOMPARE(controller->currentSectionName(), QStringLiteral("Видео по запросу"));
    }
};

QTEST_MAIN(tst_OrvZuManualFrameController)
#include "tst_orvzumanualframecontroller.moc"
