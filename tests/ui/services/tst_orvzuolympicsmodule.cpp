// The olympics screen offscreen with keys through the window system, over
// the olympic guide loaded from the simulator, news, diary and standings of
// a loopback server: categories and their counts, the programme card and
// the diary item, reloads by category and state, and the analytics events
// that reach the simulator.

#include "services/orvzuolympicsmodule.h"

#include "servicesrig.h"
#include "sportsrig.h"
#include "windowkeys.h"

#include "commerce/analyticslogger.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "models/orvolympicresultsmodel.h"
#include "models/zunewsmodel.h"
#include "models/zuolympicscategorymodel.h"
#include "models/zuprogramlistmodel.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const int Back = Orv::Key_Back;

const QByteArray s_standings = "<results><country><name>Норвегия</name><place>1</place><gold>16</gold><total>37</total></country>"
                               "<country><name>Germany</name><place>2</place><gold>12</gold><total>27</total></country></results>";

} // namespace

class tst_OrvZuOlympicsModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SportsRig> rig;
    std::unique_ptr<vesk::DataLoader> loader;

    struct Screen
    {
        ServicesHost host;
        OrvZuOlympicsModule module;
        Screen(Zu::GenreEpg *guide, vesk::DataLoader *loader) : module(guide, loader, nullptr)
        {
            module.setObjectName(QStringLiteral("Olympics"));
        }
        ~Screen() { delete module.view(); }
        bool open()
        {
            module.readConfig(OrvConfig::instance());
            return host.open(&module);
        }
        void press(int key) { WindowKeys::press(host.focusOrHost(), key); }
        int state() { return module.controller()->currentState(); }
        QList<int> categoryIds()
        {
            QList<int> ids;
            for (int row = 0; row < module.categoryModel()->rowCount(); ++row)
                ids << module.categoryModel()->index(row, 0).data(32).toInt();
            return ids;
        }
        // Moves the column to the category and enters it.
        void enter(int categoryId)
        {
            const int row = categoryIds().indexOf(categoryId);
            for (int i = 0; i < row; ++i)
                press(Qt::Key_Down);
            press(Qt::Key_Right);
        }
    };

    // The checkpoint events of the analytics collector so far, as
    // "event location category".
    QStringList analytics() const
    {
        QStringList events;
        for (const SdpSimulator::Request &request : rig->platform->sim.requests()) {
            if (!request.path.endsWith(QLatin1String("/collect")))
                continue;
            const QUrlQuery query(QString::fromLatin1(request.rawQuery));
            events << QStringList{query.queryItemValue(QStringLiteral("event"), QUrl::FullyDecoded),
                                  query.queryItemValue(QStringLiteral("location"), QUrl::FullyDecoded),
                                  query.queryItemValue(QStringLiteral("categoryId"), QUrl::FullyDecoded)}
                          .join(QLatin1Char(' '))
                          .trimmed();
        }
        return events;
    }

    void configure(bool withNews)
    {
        const QString news = withNews ? rig->server.url(QStringLiteral("/news.xml")).toString() : QString();
        SportsRig::configure(QStringLiteral("UI"), {{QStringLiteral("olympicRssUrl"), news},
                                                   {QStringLiteral("olympicDiaryRssUrl"), rig->server.url(QStringLiteral("/diary.xml")).toString()},
                                                   {QStringLiteral("olympicResultsUrl"), rig->server.url(QStringLiteral("/results.xml")).toString()},
                                                   {QStringLiteral("olympicResultsReloadInterval"), QStringLiteral("10")},
                                                   {QStringLiteral("olympicNewsRefreshInterval"), QStringLiteral("5")},
                                                   {QStringLiteral("olympicNewsCountLimit"), QStringLiteral("2")}});
    }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<SportsRig>();
        QVERIFY(rig->start());
        rig->server.setReply(QStringLiteral("/diary.xml"), SportsRig::feed(4));
        rig->server.setReply(QStringLiteral("/results.xml"), s_standings);
        Zu::Analytics::Logger::setSDP(rig->platform->client.get());
        loader = std::make_unique<vesk::DataLoader>(rig->platform->client.get());
    }
    void cleanupTestCase()
    {
        Zu::Analytics::Logger::setSDP(nullptr);
        loader.reset();
        rig.reset();
    }
    void init()
    {
        rig->shell.cards.clear();
        configure(true);
    }

    // The column by configuration, each category counting its content once
    // loaded; the diary keeps the item limit.
    void categories_data()
    {
        QTest::addColumn<bool>("withNews");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("with news") << true << QList<int>{0, 2, 1, 3};
        QTest::newRow("without news") << false << QList<int>{0, 2, 3};
    }
    void categories()
    {
        QFETCH(bool, withNews);
        QFETCH(QList<int>, ids);
        configure(withNews);
        Screen screen(rig->guide.get(), loader.get());
        QVERIFY(screen.open());
        QCOMPARE(screen.categoryIds(), ids);
        QCOMPARE(screen.module.window()->objectName(), QStringLiteral("OlympicsWindow"));
        Zu::OlympicsCategoryModel *categories = screen.module.categoryModel();
        QTRY_COMPARE_WITH_TIMEOUT(categories->index(ids.indexOf(2), 0).data(33).toInt(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(categories->index(ids.indexOf(3), 0).data(33).toInt(), 2, 10000);
        QCOMPARE(categories->index(0, 0).data().toString(), QStringLiteral("PROGRAMS"));
        screen.enter(0);
        QCOMPARE(categories->index(0, 0).data(33).toInt(), screen.module.programModel()->rowCount());
        QVERIFY(screen.module.programModel()->rowCount() >= 4);
        QCOMPARE(screen.module.newsModel()->url().isEmpty(), !withNews);
    }

    // OK on a programme opens its card; on a diary item the item, which
    // then is not reloaded under the reader. Each step reaches the
    // analytics collector.
    void cardsDetailsAndAnalytics()
    {
        rig->platform->sim.clearRequests();
        Screen screen(rig->guide.get(), loader.get());
        QVERIFY(screen.open());
        QTRY_VERIFY_WITH_TIMEOUT(analytics().contains(QStringLiteral("ModuleOpened Olympics")), 10000);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.state(), int(OrvZuOlympicsModule::ContentState));
        screen.press(Qt::Key_Return);
        QCOMPARE(rig->shell.cards, QStringList{"93 from Olympics"});
        QCOMPARE(screen.state(), int(OrvZuOlympicsModule::ContentState));

        screen.press(Back);
        screen.enter(3);
        QCOMPARE(screen.module.currentCategoryId().toInt(), int(OrvZuOlympicsModule::DiaryCategory));
        QTRY_COMPARE_WITH_TIMEOUT(screen.module.diaryModel()->rowCount(), 2, 10000);
        if (screen.state() != int(OrvZuOlympicsModule::ContentState))
            screen.press(Qt::Key_Right);
        QVERIFY(screen.module.diaryModel()->isAutoReloadActive());
        QVERIFY(!screen.module.newsModel()->isAutoReloadActive());
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.state(), int(OrvZuOlympicsModule::DetailsState));
        QVERIFY(!screen.module.diaryModel()->isAutoReloadActive());
        QCOMPARE(rig->shell.cards.size(), 1);
        screen.press(Back);
        QVERIFY(screen.module.diaryModel()->isAutoReloadActive());

        QTRY_VERIFY_WITH_TIMEOUT(analytics().contains(QStringLiteral("ContentCardOpened Olympics OlympicsDiary")), 10000);
        QVERIFY(analytics().contains(QStringLiteral("CategoryOpened Olympics Programs")));
        QVERIFY(analytics().contains(QStringLiteral("CategoryOpened Olympics OlympicsDiary")));
        screen.module.deactivate();
        QCOMPARE(screen.module.diaryModel()->rowCount(), 0);
        QVERIFY(!screen.module.diaryModel()->isAutoReloadActive());
    }

    // The standings reload periodically only while they are shown.
    void resultsReloadWhileShown()
    {
        Screen screen(rig->guide.get(), loader.get());
        QVERIFY(screen.open());
        QVERIFY(!screen.module.resultsModel()->isAutoReloadActive());
        screen.enter(2);
        QCOMPARE(screen.module.currentCategoryId().toInt(), int(OrvZuOlympicsModule::ResultsCategory));
        QVERIFY(screen.module.resultsModel()->isAutoReloadActive());
        QTRY_COMPARE_WITH_TIMEOUT(screen.module.resultsModel()->rowCount(), 2, 10000);
        if (screen.state() != int(OrvZuOlympicsModule::ContentState))
            screen.press(Qt::Key_Right);
        QCOMPARE(screen.state(), int(OrvZuOlympicsModule::ContentState));
        screen.press(Back);
        QCOMPARE(screen.state(), int(OrvZuOlympicsModule::CategoryState));
        screen.press(Qt::Key_Up);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.module.currentCategoryId().toInt(), int(OrvZuOlympicsModule::ProgramsCategory));
        QVERIFY(!screen.module.resultsModel()->isAutoReloadActive());
    }

    void selectProgram()
    {
        Screen screen(rig->guide.get(), loader.get());
        QVERIFY(screen.open());
        QVERIFY(screen.module.passInstructions(QStringLiteral("selectProgram?programId=91")));
        QCOMPARE(screen.state(), int(OrvZuOlympicsModule::ContentState));
        QCOMPARE(screen.module.programModel()->itemForIndex(screen.module.window()->currentContentIndex()).valueAsInt("id"), 91);
        QVERIFY(!screen.module.passInstructions(QStringLiteral("selectProgram?programId=90")));
        QCOMPARE(screen.state(), int(OrvZuOlympicsModule::CategoryState));
    }
};

QTEST_MAIN(tst_OrvZuOlympicsModule)

#include "tst_orvzuolympicsmodule.moc"
