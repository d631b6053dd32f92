#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/datamodules.h"
#include "widgets/orvzuchannelswitchcontroller.h"

#include "../models/btvsourcedouble.h"
#include "shellaccessdoubles.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QTest>

namespace {

class PlayingController : public Zu::ApplicationControllerInterface
{
public:
    Zu::DataModules modules;
    QList<int> played;
    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return &modules; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    int playChannelByNumber(int number) override
    {
        played << number;
        return number;
    }
};

} // namespace

class tst_OrvZuChannelSwitchController : public QObject
{
    Q_OBJECT

    Zu::ApplicationContext *context = nullptr;
    PlayingController controller;

private Q_SLOTS:
    void initTestCase()
    {
        context = new Zu::ApplicationContext(this);
        context->setAppController(&controller);
        setGlobalApplicationContext(context);
        OrvZuChannelSwitchController::setDelayScaleForTest(0.01);
    }
    void cleanupTestCase()
    {
        context->setAppController(nullptr);
        setGlobalApplicationContext(nullptr);
    }
    void init() { controller.played.clear(); }

    void installsItself()
    {
        {
            OrvZuChannelSwitchController switcher;
            QCOMPARE(Zu::ChannelInputAccess::instance(), static_cast<Zu::ChannelInputAccess *>(&switcher));
        }
        QVERIFY(!Zu::ChannelInputAccess::instance());
    }

    void numberEntry_data()
    {
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<bool>("finishEarly");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("played");
        QTest::newRow("one digit, time-out") << QList<int>{7} << false << QStringList{"7"} << 7;
        QTest::newRow("two digits, time-out") << QList<int>{1, 2} << false << QStringList{"1", "12"} << 12;
        QTest::newRow("three digits end at once") << QList<int>{1, 0, 5} << false << QStringList{"1", "10", "105"} << 105;
        QTest::newRow("early end") << QList<int>{4, 2} << true << QStringList{"4", "42"} << 42;
        QTest::newRow("leading zero") << QList<int>{0, 9} << true << QStringList{"0", "09"} << 9;
        QTest::newRow("bad digits ignored") << QList<int>{-1, 3, 10} << true << QStringList{"3"} << 3;
    }
    void numberEntry()
    {
        QFETCH(QList<int>, digits);
        QFETCH(bool, finishEarly);
        QFETCH(QStringList, changes);
        QFETCH(int, played);
        OrvZuChannelSwitchController switcher;
        QLabel label;
        switcher.setDisplayLabel(&label);
        QSignalSpy changed(&switcher, &OrvZuChannelSwitchController::channelNumberChanged);
        QSignalSpy finished(&switcher, &OrvZuChannelSwitchController::channelInputFinished);
        for (int digit : digits)
            switcher.inputChannelDigit(digit);
        QStringList seen;
        for (const QList<QVariant> &args : changed)
            seen << args.first().toString();
        QCOMPARE(seen, changes);
        const QString number = changes.last();
        if (number.size() < OrvZuChannelSwitchController::MaxDigits) {
            QVERIFY(switcher.waitingForInput());
            QCOMPARE(label.text(), number);
            QVERIFY(!label.isHidden());
        }
        if (finishEarly)
            switcher.finishChannelInput();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toString(), number);
        QVERIFY(!switcher.waitingForInput());
        QVERIFY(label.isHidden());
        QCOMPARE(controller.played, QList<int>{played});
        // A second end plays nothing more.
        switcher.finishChannelInput();
        QCOMPARE(controller.played.size(), 1);
    }

    void upDownWrapThroughVisibleChannels_data()
    {
        QTest::addColumn<int>("lastId");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("playedId");
        // Channels by number: 1 (id 30), 5 (id 10), 12 (id 20).
        QTest::newRow("up from the first") << 30 << true << 10;
        QTest::newRow("up wraps") << 20 << true << 30;
        QTest::newRow("down wraps") << 30 << false << 20;
        QTest::newRow("down") << 20 << false << 10;
        QTest::newRow("nothing played: up takes the first") << 0 << true << 30;
        QTest::newRow("nothing played: down takes the last") << 0 << false << 20;
    }
    void upDownWrapThroughVisibleChannels()
    {
        QFETCH(int, lastId);
        QFETCH(bool, up);
        QFETCH(int, playedId);
        BtvSourceDouble source;
        source.channelsByGenre.insert(QStringLiteral("subject:ALL_CATEGORY"),
                                      {BtvSourceDouble::channel(10, "Пятый", 5), BtvSourceDouble::channel(20, "Twelve", 12),
                                       BtvSourceDouble::channel(30, "Первый", 1)});
        TestPlayerManagerAccess player;
        player.lastChannel = lastId;
        OrvZuChannelSwitchController switcher;
        QSignalSpy play(&switcher, &OrvZuChannelSwitchController::playChannel);
        up ? switcher.onChannelUp() : switcher.onChannelDown();
        QCOMPARE(play.size(), 1);
        QCOMPARE(play.first().first().value<OrvDataStorageItem>().value("bcid").toInt(), playedId);
        // hasChannel asks by number, hasVisibleChannel by id.
        QVERIFY(switcher.hasChannel(12));
        QVERIFY(!switcher.hasChannel(2));
        QVERIFY(switcher.hasVisibleChannel(30));
        QVERIFY(!switcher.hasVisibleChannel(1));
    }

    void noChannelsNoSwitch()
    {
        OrvZuChannelSwitchController switcher;
        QSignalSpy play(&switcher, &OrvZuChannelSwitchController::playChannel);
        switcher.onChannelUp();
        QCOMPARE(play.size(), 0);
        QVERIFY(!switcher.hasChannel(1));
    }
};

QTEST_MAIN(tst_OrvZuChannelSwitchController)
#include "tst_orvzuchannelswitchcontroller.moc"
