// The picture grade screen over the simulator: the real VOD module and asset
// cache, the grades loaded through the real gateway, the command sent to the
// simulator, Return through the window system.

#include "recordinguishell.h"
#include "vodoverlayrig.h"

#include "app/core/datamodules.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/orvsdpassetquality.h"
#include "platform/typed/sdpbackendgateway.h"
#include "resources/orvresourcepaths.h"
#include "vod/sdpvodassets.h"
#include "vodscreens/assetqualitymodel.h"
#include "vodscreens/assetqualitymodule.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvstylemanager.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <memory>

using Zu::AssetQualityModule;

namespace {
constexpr int kWaitMs = 10000;
const char kService[] = "Asset/setQuality";
} // namespace

class tst_AssetQualityModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void gradesFromThePlatform();
    void rowsKeepTheirInset_data();
    void rowsKeepTheirInset();
    void returnSendsTheHighlightedGrade_data();
    void returnSendsTheHighlightedGrade();
    void otherKeysGoOn();
    void latestInstructionWins();
    // Last: the stalled answer holds the client's queue.
    void noAnswerNoConfirmation();

private:
    void press(int key) { m_rig->press(key); }
    QStringList notices() const { return VodOverlayRig::headers(m_shell.notifications); }
    QList<SdpSimulator::Request> commands() const { return m_rig->sim.requestsFor(QLatin1String(kService)); }

    std::unique_ptr<VodOverlayRig> m_rig;
    Zu::DataModules m_dataModules;
    RecordingUiShell m_shell;
    std::unique_ptr<AssetQualityModule> m_module;
    int m_movie = -1;
    int m_expectedAsset = -1;
};

void tst_AssetQualityModule::initTestCase()
{
    m_rig = std::make_unique<VodOverlayRig>();
    QVERIFY(m_rig->startOnePackage());
    m_movie = m_rig->routes.packageMovies.value(1).value(3);
    // Two content copies and a trailer: the first content copy is graded.
    m_rig->routes.assets.insert(
        m_movie, "<asset><id>71</id><asset_type>2</asset_type><ifn>m_hd.ts</ifn><type>CONTENT</type></asset>"
                 "<asset><id>72</id><asset_type>1</asset_type><ifn>m_sd.ts</ifn><type>CONTENT</type></asset>"
                 "<asset><id>73</id><asset_type>1</asset_type><ifn>t_sd.ts</ifn><type>PREVIEW</type></asset>");
    QVERIFY(m_rig->load());
    Sdp::Vod::AssetCache *cache = m_rig->module->assetCache();
    cache->load(m_movie);
    QTRY_VERIFY_WITH_TIMEOUT(cache->hasAssets(m_movie), kWaitMs);
    m_expectedAsset = cache->assetBundleFor(m_movie)->firstContentAsset().id();

    // The grades as the program loads them.
    m_rig->sim.setAnswer(QStringLiteral("AssetQuality/list"),
                         SdpSimulator::rowsAnswer("<row><AssetQuality_ID>11</AssetQuality_ID><AssetQuality_name>Отлично</AssetQuality_name></row>"
                                                  "<row><AssetQuality_ID>12</AssetQuality_ID><AssetQuality_name>Good</AssetQuality_name></row>"
                                                  "<row><AssetQuality_ID>13</AssetQuality_ID><AssetQuality_name>Плохо</AssetQuality_name></row>"));
    Orv::AsyncTaskResult *load = m_rig->client->gateway()->loadAssetQualities(m_dataModules.assetQualities());
    QVERIFY(load);
    QTRY_VERIFY_WITH_TIMEOUT(m_dataModules.assetQualities()->size() == 3, kWaitMs);
}

void tst_AssetQualityModule::cleanupTestCase()
{
    m_rig.reset();
}

void tst_AssetQualityModule::init()
{
    m_rig->sim.clearRequests();
    m_rig->sim.setAnswer(QLatin1String(kService), SdpSimulator::okAnswer({}));
    m_rig->sim.clearFault(QLatin1String(kService));
    m_shell.notifications.clear();
    AssetQualityModule::Parts parts;
    parts.vodModule = m_rig->module.get();
    parts.dataModules = &m_dataModules;
    parts.gateway = m_rig->client->gateway();
    m_module = std::make_unique<AssetQualityModule>(parts, nullptr);
    m_module->initView(m_rig->newScreen());
    QVERIFY(m_rig->showScreen());
    m_module->activate();
    QVERIFY(m_module->passInstructions(QStringLiteral("?movieId=%1").arg(m_movie)));
    m_module->view()->show();
    m_module->selector()->setFocus();
}

void tst_AssetQualityModule::cleanup()
{
    m_module.reset();
    m_rig->screen.reset();
}

void tst_AssetQualityModule::gradesFromThePlatform()
{
    Zu::AssetQualityModel *model = m_module->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const Orv::SdpAssetQuality *grade = m_dataModules.assetQualities()->at(row);
        QCOMPARE(model->index(row, 0).data().toString(), grade->AssetQuality_name);
        QCOMPARE(model->index(row, 0).data(Zu::AssetQualityModel::IdRole).toInt(), grade->AssetQuality_ID);
    }
    QCOMPARE(m_module->selector()->objectName(), QStringLiteral("AssetQualityModule_ZuSelectorWidget"));
    QCOMPARE(m_module->selector()->currentIndex().row(), 0);
    // The question heads the grades; no text is left below them.
    ZuSelectorWidget *selector = m_module->selector();
    QVERIFY(!selector->headerText().isEmpty());
    QVERIFY(selector->infoText().isEmpty());
    const QLabel *header = selector->findChild<QLabel *>(QStringLiteral("ZuSelectorWidget_Header"));
    QVERIFY(header);
    QCOMPARE(header->text(), selector->headerText());
    QCOMPARE(selector->listView()->geometry().top(), header->geometry().bottom() + 1);
    // A reload that brings nothing new keeps the rows.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    model->reload();
    QCOMPARE(resets.size(), 0);
}

// Each grade stands clear of its highlight bar, and laying the list out
// again keeps the rows' heights: they never grow from their last size.
void tst_AssetQualityModule::rowsKeepTheirInset_data()
{
    QTest::addColumn<bool>("hd");
    QTest::addColumn<QSize>("size");
    QTest::newRow("HD") << true << QSize(1280, 720);
    QTest::newRow("SD") << false << QSize(720, 576);
}

void tst_AssetQualityModule::rowsKeepTheirInset()
{
    QFETCH(bool, hd);
    QFETCH(QSize, size);
    m_rig->screen->resize(size);
    OrvStyleManager style;
    style.addObjectRoot(m_rig->screen.get());
    QVERIFY2(style.loadStyle(OrvResourcePaths::coreStylePrefix(hd) + QStringLiteral("data/style.xml")),
             qPrintable(style.errorString()));
    QVERIFY(m_module->passInstructions(QStringLiteral("?movieId=%1").arg(m_movie)));
    ZuSelectorWidget *selector = m_module->selector();
    OrvListView *list = selector->listView();
    auto *render = qobject_cast<OrvItemRender *>(list->itemRender());
    QVERIFY(render);
    const int rows = m_module->model()->rowCount();
    QVERIFY(rows > 0);
    auto heights = [&] {
        QList<int> result;
        for (int row = 0; row < rows; ++row)
            result << list->visualRect(m_module->model()->index(row, 0)).height();
        return result;
    };
    const QList<int> first = heights();
    selector->fitToContents(safeContentsRect(selector->parentWidget()));
    list->doItemsLayout();
    selector->fitToContents(safeContentsRect(selector->parentWidget()));
    list->doItemsLayout();
    QCOMPARE(heights(), first);
    for (int row = 0; row < rows; ++row) {
        OrvRenderOption option;
        option.initFrom(list);
        option.index = m_module->model()->index(row, 0);
        option.rect = list->visualRect(option.index);
        render->relayout(option);
        OrvRenderItem *name = render->item(QStringLiteral("name"));
        QVERIFY(name);
        const QRect text = name->boundingRect(option);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(row)));
        // Room above and below the text inside the bar, and to its left.
        QVERIFY2(text.top() - option.rect.top() >= 4, qPrintable(QString::number(row)));
        QVERIFY2(option.rect.bottom() - text.bottom() >= 4, qPrintable(QString::number(row)));
        QVERIFY2(text.left() - option.rect.left() >= 8, qPrintable(QString::number(row)));
        // Painting lays the row out again at its own height: it stays put.
        render->relayout(option);
        QCOMPARE(name->boundingRect(option), text);
        QCOMPARE(render->sizeHint(option, option.index).height(), option.rect.height());
    }
}

// Return grades the movie's first content copy with the highlighted grade;
// the confirmation waits for the platform's answer.
void tst_AssetQualityModule::returnSendsTheHighlightedGrade_data()
{
    QTest::addColumn<QString>("instruction"); // %1 the movie with assets
    QTest::addColumn<QString>("answer");      // ok, refused or none
    QTest::addColumn<int>("commands");
    QTest::addColumn<QString>("notice");      // the header, "" for none

    QTest::newRow("accepted") << "?movieId=%1" << "ok" << 1 << "RATING_ACCEPTED";
    QTest::newRow("refused") << "?movieId=%1" << "refused" << 1 << "RATING_NOT_SENT";
    QTest::newRow("movie without cached assets") << "?movieId=1001" << "ok" << 0 << "RATING_NOT_SENT";
    QTest::newRow("no movie id") << "?movieId=" << "ok" << 0 << "RATING_NOT_SENT";
    QTest::newRow("id not a number") << "?movieId=x%1" << "ok" << 0 << "RATING_NOT_SENT";
    QTest::newRow("huge id") << "?movieId=99999999999" << "ok" << 0 << "RATING_NOT_SENT";
}

void tst_AssetQualityModule::returnSendsTheHighlightedGrade()
{
    QFETCH(QString, instruction);
    QFETCH(QString, answer);
    QFETCH(int, commands);
    QFETCH(QString, notice);

    if (answer == QLatin1String("refused"))
        m_rig->sim.setAnswer(QLatin1String(kService), SdpSimulator::errorAnswer(1, QStringLiteral("refused")));
    else if (answer == QLatin1String("none"))
        m_rig->sim.setFault(QLatin1String(kService), SdpSimulator::HandledThenStall);
    QVERIFY(m_module->passInstructions(instruction.contains(QLatin1String("%1")) ? instruction.arg(m_movie) : instruction));
    m_module->selector()->setCurrentIndex(m_module->model()->index(1, 0));
    QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
    press(Qt::Key_Return);
    QCOMPARE(exits.size(), 1);
    // Nothing is confirmed before the answer.
    QVERIFY(!notices().contains(AssetQualityModule::tr("RATING_ACCEPTED")));
    QTRY_COMPARE_WITH_TIMEOUT(int(this->commands().size()), commands, kWaitMs);
    if (commands) {
        const SdpSimulator::Request sent = this->commands().first();
        QCOMPARE(sent.item(QStringLiteral("assetId")).toInt(), m_expectedAsset);
        QCOMPARE(sent.item(QStringLiteral("assetQualityId")).toInt(),
                 m_dataModules.assetQualities()->at(1)->AssetQuality_ID);
    }
    if (notice.isEmpty()) {
        QVERIFY(notices().isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(notices(), QStringList{AssetQualityModule::tr(qPrintable(notice))}, kWaitMs);
    }
}

void tst_AssetQualityModule::otherKeysGoOn()
{
    QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
    press(Qt::Key_Down);
    QCOMPARE(m_module->selector()->currentIndex().row(), 1);
    press(Qt::Key_Up);
    QCOMPARE(m_module->selector()->currentIndex().row(), 0);
    QCOMPARE(exits.size(), 0);
    QVERIFY(commands().isEmpty());
}

void tst_AssetQualityModule::latestInstructionWins()
{
    QVERIFY(m_module->passInstructions(QStringLiteral("?movieId=1001")));
    QVERIFY(m_module->passInstructions(QStringLiteral("?movieId=%1").arg(m_movie)));
    QCOMPARE(m_module->movieId(), m_movie);
    press(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(int(commands().size()), 1, kWaitMs);
    QCOMPARE(commands().first().item(QStringLiteral("assetId")).toInt(), m_expectedAsset);
    // The answer comes within this test, not into the next one's notices.
    QTRY_COMPARE_WITH_TIMEOUT(notices(), QStringList{AssetQualityModule::tr("RATING_ACCEPTED")}, kWaitMs);
}

void tst_AssetQualityModule::noAnswerNoConfirmation()
{
    m_rig->sim.setFault(QLatin1String(kService), SdpSimulator::HandledThenStall);
    QSignalSpy exits(m_module.get(), &OrvApplicationModule::exit);
    press(Qt::Key_Return);
    QCOMPARE(exits.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(commands().size()), 1, kWaitMs);
    QVERIFY(notices().isEmpty());
}

QTEST_MAIN(tst_AssetQualityModule)

#include "tst_assetqualitymodule.moc"
