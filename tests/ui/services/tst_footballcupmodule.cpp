// The football cup screen offscreen with keys through the window system,
// over the football guide loaded from the simulator and the news of a
// loopback server: categories by configuration, start rows, the programme
// card, "selectProgram" and the news that does not reload under a reader.

#include "services/footballcupmodule.h"

#include "servicesrig.h"
#include "sportsrig.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvstandarditemmodel.h"
#include "models/zunewsmodel.h"
#include "models/zuprogramlistmodel.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

const int Back = Orv::Key_Back;

} // namespace

class tst_FootballCupModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SportsRig> rig;

    struct Screen
    {
        ServicesHost host;
        Zu::FootballCupModule module;
        explicit Screen(Zu::GenreEpg *guide) : module(guide, nullptr) { module.setObjectName(QStringLiteral("FootballCup")); }
        ~Screen() { delete module.view(); }
        bool open()
        {
            module.readConfig(OrvConfig::instance());
            return host.open(&module);
        }
        void press(int key) { WindowKeys::press(host.focusOrHost(), key); }
        int state() { return module.controller()->currentState(); }
        int currentProgramme()
        {
            const QModelIndex index = module.window()->currentContentIndex();
            return module.programModel()->itemForIndex(index).valueAsInt("id", -1);
        }
        // The programme the information beside the list tells about.
        int panelProgramme()
        {
            auto *frame = qobject_cast<OrvZuContentInfoFrame *>(module.window()->view(0));
            OrvRenderWidget *panel = frame ? frame->infoRenderWidget() : nullptr;
            const QModelIndex index = panel ? panel->contentIndex() : QModelIndex();
            return module.programModel()->itemForIndex(index).valueAsInt("id", -1);
        }
        // The programmes listed, without section rows.
        QList<int> programmes()
        {
            QList<int> ids;
            for (int row = 0; row < module.programModel()->rowCount(); ++row) {
                const int id = module.programModel()->itemForIndex(module.programModel()->index(row, 0)).valueAsInt("id", -1);
                if (id != -1)
                    ids << id;
            }
            return ids;
        }
        QStringList categories()
        {
            QStringList texts;
            for (int row = 0; row < module.categoryModel()->rowCount(); ++row)
                texts << module.categoryModel()->index(row, 0).data().toString();
            return texts;
        }
    };

    void setRss(const QString &url)
    {
        SportsRig::configure(QStringLiteral("FootballCup"),
                             {{QStringLiteral("rssUrl"), url}, {QStringLiteral("newsRefreshInterval"), QStringLiteral("5")}});
    }

private Q_SLOTS:
    void initTestCase()
    {
        rig = std::make_unique<SportsRig>();
        QVERIFY(rig->start());
    }
    void cleanupTestCase() { rig.reset(); }
    void init()
    {
        rig->shell.cards.clear();
        setRss(QString());
    }

    void categoriesByConfiguration_data()
    {
        QTest::addColumn<bool>("withNews");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("no news address") << false << QStringList{"ALL_EPG", "PASSED_EPG"};
        QTest::newRow("news address") << true << QStringList{"ALL_EPG", "PASSED_EPG", "NEWS"};
    }
    void categoriesByConfiguration()
    {
        QFETCH(bool, withNews);
        QFETCH(QStringList, texts);
        setRss(withNews ? rig->server.url(QStringLiteral("/news.xml")).toString() : QString());
        Screen screen(rig->guide.get());
        QVERIFY(screen.open());
        QCOMPARE(screen.categories(), texts);
        QCOMPARE(screen.module.newsModel()->reloadInterval(), 5 * 60 * 1000);
    }

    // The first opening starts at the programme on air; the passed
    // programmes start at the last; OK opens the card of the row.
    void startRowsAndCard()
    {
        Screen screen(rig->guide.get());
        QVERIFY(screen.open());
        QCOMPARE(screen.state(), int(Zu::FootballCupModule::CategoryState));
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.state(), int(Zu::FootballCupModule::ContentState));
        QCOMPARE(screen.programmes(), (QList<int>{91, 92, 93, 94}));
        QCOMPARE(screen.currentProgramme(), 93);
        QCOMPARE(screen.panelProgramme(), 93);
        screen.press(Qt::Key_Return);
        QCOMPARE(rig->shell.cards, QStringList{"93 from FootballCup"});

        screen.press(Back);
        screen.press(Qt::Key_Down);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.module.currentCategoryId().toInt(), int(Zu::FootballCupModule::PassedProgramsCategory));
        QCOMPARE(screen.programmes(), (QList<int>{91, 92}));
        QCOMPARE(screen.currentProgramme(), 92);
        QCOMPARE(screen.panelProgramme(), 92);

        // Leaving from the content keeps the position for the next opening.
        screen.press(Qt::Key_Up);
        QCOMPARE(screen.panelProgramme(), 91);
        screen.module.deactivate();
        screen.module.activate();
        QCOMPARE(screen.currentProgramme(), 91);
        // Leaving from the column starts over at the start row.
        screen.press(Back);
        screen.press(Back);
        QCOMPARE(screen.state(), int(Zu::FootballCupModule::NotEnteredState));
        screen.module.deactivate();
        screen.module.activate();
        QCOMPARE(screen.currentProgramme(), 92);
    }

    void selectProgram_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("state");
        QTest::newRow("programme to come") << "selectProgram?programId=94" << true << int(Zu::FootballCupModule::ContentState);
        QTest::newRow("passed programme") << "selectProgram?programId=91" << true << int(Zu::FootballCupModule::ContentState);
        QTest::newRow("not in the guide") << "selectProgram?programId=999" << false << int(Zu::FootballCupModule::CategoryState);
        QTest::newRow("negative id") << "selectProgram?programId=-94" << false << int(Zu::FootballCupModule::CategoryState);
        QTest::newRow("huge id") << "selectProgram?programId=99999999999999" << false << int(Zu::FootballCupModule::CategoryState);
        QTest::newRow("not a number") << "selectProgram?programId=x" << false << int(Zu::FootballCupModule::CategoryState);
        QTest::newRow("another instruction") << "openGenre?id=94" << false << int(Zu::FootballCupModule::ContentState);
    }
    void selectProgram()
    {
        QFETCH(QString, instruction);
        QFETCH(bool, found);
        QFETCH(int, state);
        Screen screen(rig->guide.get());
        QVERIFY(screen.open());
        screen.press(Qt::Key_Down);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.state(), int(Zu::FootballCupModule::ContentState));
        QCOMPARE(screen.module.passInstructions(instruction), found);
        QCOMPARE(screen.state(), state);
        if (!instruction.startsWith(QLatin1String("selectProgram")))
            return;
        QCOMPARE(screen.module.currentCategoryId().toInt(), int(Zu::FootballCupModule::AllProgramsCategory));
        if (found)
            QCOMPARE(QString::number(screen.currentProgramme()), instruction.section(QLatin1Char('='), 1));
    }

    // OK on a news item opens it; while it is open the list does not
    // reload, and it does again once it is closed.
    void newsNotReloadedWhileOpen()
    {
        setRss(rig->server.url(QStringLiteral("/news.xml")).toString());
        Screen screen(rig->guide.get());
        QVERIFY(screen.open());
        screen.press(Qt::Key_Down);
        screen.press(Qt::Key_Down);
        QSignalSpy loaded(screen.module.newsModel(), &Zu::NewsModel::loadingFinished);
        screen.press(Qt::Key_Right);
        QCOMPARE(screen.module.currentCategoryId().toInt(), int(Zu::FootballCupModule::NewsCategory));
        QVERIFY(loaded.wait(10000) || !loaded.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(screen.module.newsModel()->rowCount(), 3, 10000);
        if (screen.state() != int(Zu::FootballCupModule::ContentState))
            screen.press(Qt::Key_Right);
        QCOMPARE(screen.state(), int(Zu::FootballCupModule::ContentState));
        QVERIFY(screen.module.newsModel()->isAutoReloadActive());
        screen.press(Qt::Key_Return);
        QCOMPARE(screen.state(), int(Zu::FootballCupModule::DetailsState));
        QVERIFY(!screen.module.newsModel()->isAutoReloadActive());
        QVERIFY(rig->shell.cards.isEmpty());
        screen.press(Back);
        QCOMPARE(screen.state(), int(Zu::FootballCupModule::ContentState));
        QVERIFY(screen.module.newsModel()->isAutoReloadActive());
        screen.module.deactivate();
        QCOMPARE(screen.module.newsModel()->rowCount(), 0);
        QVERIFY(!screen.module.newsModel()->isAutoReloadActive());
    }
};

QTEST_MAIN(tst_FootballCupModule)

#include "tst_footballcupmodule.moc"
