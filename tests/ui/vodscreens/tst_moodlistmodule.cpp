// The roulette's mood list over the simulator's moods: the rows, the
// instruction each row opens the roulette with, keys through the window
// system, and the moods reloaded only when outdated.

#include "vodoverlayrig.h"

#include "core/orvtime.h"
#include "platform/typed/sdpvodmood.h"
#include "toolkit/orvlistview.h"
#include "vod/sdproulettemoods.h"
#include "vodscreens/moodlistmodel.h"
#include "vodscreens/moodlistmodule.h"
#include "widgets/windows/moodlistwidget.h"

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using Zu::MoodListModule;

namespace {
constexpr int kWaitMs = 10000;
const char kMoods[] = "VodMoods/list_stb";
} // namespace

class tst_MoodListModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rowsFollowTheMoods();
    void choosingARow_data();
    void choosingARow();
    void reloadedOnlyWhenOutdated();

private:
    void press(int key) { m_rig->press(key); }
    int moodRequests() const { return int(m_rig->sim.requestsFor(QLatin1String(kMoods)).size()); }

    std::unique_ptr<VodOverlayRig> m_rig;
    std::unique_ptr<Sdp::Vod::RouletteMoods> m_moods;
    std::unique_ptr<MoodListModule> m_module;
    QStringList m_switches;
};

void tst_MoodListModule::initTestCase()
{
    m_rig = std::make_unique<VodOverlayRig>();
    QVERIFY(m_rig->startOnePackage(false));
    m_rig->sim.setAnswer(QLatin1String(kMoods),
                         SdpSimulator::rowsAnswer("<mood><id>1</id><name>Спокойное</name><genres><id>3</id><id>7</id></genres></mood>"
                                                  "<mood><id>2</id><name>Without genres</name></mood>"));
    m_moods = std::make_unique<Sdp::Vod::RouletteMoods>(m_rig->client->gateway());
}

void tst_MoodListModule::cleanupTestCase()
{
    m_moods.reset();
    m_rig.reset();
}

void tst_MoodListModule::init()
{
    m_switches.clear();
    m_module = std::make_unique<MoodListModule>(
        m_moods.get(), [this](const QString &name, const QString &instructions) { m_switches << name + QLatin1Char(' ') + instructions; },
        nullptr);
    m_module->initView(m_rig->newScreen());
    QVERIFY(m_rig->showScreen());
    m_module->activate();
    QTRY_COMPARE_WITH_TIMEOUT(m_module->model()->rowCount(), 3, kWaitMs);
    m_module->widget()->listView()->setFocus();
}

void tst_MoodListModule::cleanup()
{
    m_module.reset();
    m_rig->screen.reset();
}

void tst_MoodListModule::rowsFollowTheMoods()
{
    Zu::MoodListModel *model = m_module->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Спокойное"));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Without genres"));
    QVERIFY(model->isSerialItem(model->index(2, 0)));
    QVERIFY(!model->isSerialItem(model->index(1, 0)));
    QVERIFY(!model->itemFromIndex(model->index(2, 0)));
    QVERIFY(!model->itemFromIndex(QModelIndex()));
    // The moods came after the list opened: it grew to hold them.
    QCOMPARE(m_module->widget()->size(), m_module->widget()->sizeHint());
    QCOMPARE(model->itemFromIndex(model->index(0, 0))->genres, (QVector<int>{3, 7}));
    // Without moods the serial row stands alone.
    Zu::MoodListModel empty(nullptr);
    QCOMPARE(empty.rowCount(), 1);
    QVERIFY(empty.isSerialItem(empty.index(0, 0)));
}

void tst_MoodListModule::choosingARow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("opened");
    QTest::newRow("mood with genres") << 0 << "MovieRoulette OpenByGenres?genreIds=3,7";
    QTest::newRow("mood without genres") << 1 << "MovieRoulette OpenByGenres?genreIds=";
    QTest::newRow("serials") << 2 << "MovieRoulette OpenOnlyEpisodes";
}

void tst_MoodListModule::choosingARow()
{
    QFETCH(int, row);
    QFETCH(QString, opened);
    for (int i = 0; i < row; ++i)
        press(Qt::Key_Down);
    QCOMPARE(m_module->widget()->currentIndex().row(), row);
    press(Qt::Key_Return);
    QCOMPARE(m_switches, QStringList{opened});
    // A row that is no longer there opens the roulette's reset filter.
    m_switches.clear();
    m_module->onItemActivated(QModelIndex());
    QCOMPARE(m_switches, QStringList{QStringLiteral("MovieRoulette ")});
}

// One load a day: a second opening the same day asks nothing.
void tst_MoodListModule::reloadedOnlyWhenOutdated()
{
    const int before = moodRequests();
    QVERIFY(!m_moods->isOutdated());
    m_module->deactivate();
    m_module->activate();
    QCOMPARE(moodRequests(), before);
    orv_freezeTime(orv_currentDateTime().addDays(1));
    QVERIFY(m_moods->isOutdated());
    m_module->deactivate();
    m_module->activate();
    QTRY_COMPARE_WITH_TIMEOUT(moodRequests(), before + 1, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_module->model()->rowCount(), 3, kWaitMs);
    orv_freezeTime(VodModuleRig::now());
}

QTEST_MAIN(tst_MoodListModule)

#include "tst_moodlistmodule.moc"
