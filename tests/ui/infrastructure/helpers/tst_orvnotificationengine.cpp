// The notification record and the engine's queue, driven tick by tick on a
// frozen application clock.

#include "core/orvtime.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const qint64 NotificationTestT0 = 1700000000;

void setNotificationClock(qint64 offset)
{
    orv_freezeTime(QDateTime::fromSecsSinceEpoch(NotificationTestT0 + offset));
}

// Records the slots the engine invokes by name.
class ActionReceiver : public QObject
{
    Q_OBJECT
public:
    QStringList calls;

public Q_SLOTS:
    void plain() { calls << QStringLiteral("plain"); }
    void withCommand(const QString &command) { calls << QStringLiteral("command:") + command; }
    void withData(const QVariant &data) { calls << QStringLiteral("data:") + data.toString(); }
    void rejected() { calls << QStringLiteral("rejected"); }
};

} // namespace

class tst_OrvNotificationEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setNotificationClock(0); }

    void newRecordDefaults();
    void repeatPeriodAndCount();
    void actionTests();
    void ticks_data();
    void ticks();
    void refusals();
    void removeById();
    void submitRunsTheAction_data();
    void submitRunsTheAction();
    void submitDropsTheRecordOnce();
};

void tst_OrvNotificationEngine::newRecordDefaults()
{
    const OrvNotificationPtr n(new OrvNotification(QStringLiteral("h"), QStringLiteral("t")));
    QCOMPARE(n->priority(), OrvNotification::Normal);
    QCOMPARE(n->startTime(), orv_currentDateTime());
    QVERIFY(!n->endTime().isValid());
    QCOMPARE(n->showInterval(), -1);
    QCOMPARE(int(n->textAlignment()), 0x21);
    QVERIFY(n->rejectWithoutActionEnabled());
    QVERIFY(n->needDefaultConfirmButton());
    n->setAllowButtonIfNoActions(false);
    QVERIFY(!n->needDefaultConfirmButton());

    // Shared, not copied: a change through one pointer is seen by the other.
    const OrvNotificationPtr other = n;
    other->setText(QStringLiteral("new"));
    QCOMPARE(n->text(), QStringLiteral("new"));
}

void tst_OrvNotificationEngine::repeatPeriodAndCount()
{
    OrvNotification n;
    n.setRepeatPeriodAndCount(20, 3);
    QCOMPARE(n.repeatPeriod(), 20);
    QCOMPARE(n.endTime(), orv_currentDateTime().addSecs(60));
    n.setStartTime(60);
    QCOMPARE(n.startTime(), orv_currentDateTime().addSecs(60));
}

void tst_OrvNotificationEngine::actionTests()
{
    OrvNotification n;
    auto *receiver = new ActionReceiver;
    n.addAction(QStringLiteral("a"), QStringLiteral("cmd"));
    n.addActionWithData(QStringLiteral("b"), receiver, "withData", 5);
    n.addAction(QStringLiteral("c"), QStringLiteral("go"), receiver, "withCommand");
    QVERIFY(!n.defaultAction().isValid());
    QVERIFY(!n.defaultAction().hasSlot());
    QVERIFY(!n.actions().at(1).isValid()); // data actions carry no command
    QVERIFY(n.actions().at(1).hasSlot());
    QCOMPARE(n.action(QStringLiteral("go")).text, QStringLiteral("c"));
    delete receiver;
    QVERIFY(!n.actions().at(2).hasSlot());
}

// Each record: "id:priority:start:repeat:end" (seconds from t0; end -1 is
// none). The engine is ticked at every second 0..ticks; the activations
// come out as "second:id".
void tst_OrvNotificationEngine::ticks_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("enableAt");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("higher priority first") << QStringList{"low:2:0:0:-1", "high:3:0:0:-1"} << 0 << 3
                                           << QStringList{"0:high", "1:low"};
    QTest::newRow("equal priority: queue order") << QStringList{"a:2:0:0:-1", "b:2:0:0:-1"} << 0 << 3
                                                 << QStringList{"0:a", "1:b"};
    QTest::newRow("earlier start wins") << QStringList{"late:2:1:0:-1", "early:2:0:0:-1"} << 0 << 3
                                        << QStringList{"0:early", "1:late"};
    QTest::newRow("start ahead, high priority waits") << QStringList{"ahead:4:60:0:-1"} << 0 << 61
                                                      << QStringList{"60:ahead"};
    QTest::newRow("priority 4 queued while off") << QStringList{"top:4:0:0:-1"} << 5 << 6
                                                 << QStringList{"5:top"};
    QTest::newRow("repeat 20 s three times") << QStringList{"again:2:0:20:60"} << 0 << 70
                                             << QStringList{"0:again", "20:again", "40:again", "60:again"};
    QTest::newRow("expired before switched on") << QStringList{"gone:2:0:0:1"} << 2 << 4 << QStringList{};
    QTest::newRow("off") << QStringList{"a:2:0:0:-1"} << 100 << 10 << QStringList{};
}

void tst_OrvNotificationEngine::ticks()
{
    QFETCH(QStringList, records);
    QFETCH(int, enableAt);
    QFETCH(int, ticks);
    QFETCH(QStringList, expected);

    OrvNotificationEngine engine;
    QStringList seen;
    int second = 0;
    connect(&engine, &OrvNotificationEngine::activated, this,
            [&](const OrvNotificationPtr &n) { seen << QString::number(second) + QLatin1Char(':') + n->id(); });
    for (const QString &row : records) {
        const QStringList f = row.split(QLatin1Char(':'));
        OrvNotificationPtr n(new OrvNotification);
        n->setId(f.at(0));
        n->setPriority(OrvNotification::Priority(f.at(1).toInt()));
        n->setStartTime(f.at(2).toInt());
        n->setRepeatPeriod(f.at(3).toInt());
        if (f.at(4).toInt() >= 0)
            n->setEndTime(f.at(4).toInt());
        QVERIFY(engine.addNotification(n));
    }
    for (second = 0; second <= ticks; ++second) {
        setNotificationClock(second);
        if (second == enableAt)
            engine.enableNotifications();
        engine.tick();
    }
    QCOMPARE(seen, expected);
}

void tst_OrvNotificationEngine::refusals()
{
    OrvNotificationEngine engine;
    const OrvNotificationPtr n(new OrvNotification);
    QVERIFY(engine.addNotification(n));
    QVERIFY(!engine.addNotification(n)); // the very same record
    QCOMPARE(engine.notifications().size(), 1);

    const OrvNotificationPtr noStart(new OrvNotification);
    noStart->setStartTime(QDateTime());
    QVERIFY(!engine.addNotification(noStart));

    const OrvNotificationPtr endsFirst(new OrvNotification);
    endsFirst->setEndTime(-1);
    QVERIFY(!engine.addNotification(endsFirst));

    QCOMPARE(engine.notifications().size(), 1);
}

void tst_OrvNotificationEngine::removeById()
{
    OrvNotificationEngine engine;
    engine.enableNotifications();
    QSignalSpy removed(&engine, &OrvNotificationEngine::removed);
    QSignalSpy expired(&engine, &OrvNotificationEngine::activeNotificationExpired);

    engine.remove(QStringLiteral("absent"));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.first().first().toString(), QStringLiteral("absent"));

    for (int i = 0; i < 2; ++i) {
        OrvNotificationPtr n(new OrvNotification);
        n->setId(QStringLiteral("twin"));
        n->setType(QStringLiteral("kind"));
        n->setRepeatPeriod(20);
        QVERIFY(engine.addNotification(n));
    }
    QCOMPARE(engine.notificationIds(QStringLiteral("kind")), (QStringList{"twin", "twin"}));
    engine.tick();
    QVERIFY(engine.activeNotification());
    engine.remove(QStringLiteral("twin"));
    QVERIFY(engine.notifications().isEmpty());
    QVERIFY(!engine.activeNotification());
    QCOMPARE(expired.size(), 1);
    QCOMPARE(removed.size(), 2);
}

void tst_OrvNotificationEngine::submitRunsTheAction_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("submitted");

    QTest::newRow("slot with data") << 0 << QStringList{"data:7"} << QString();
    QTest::newRow("slot with command") << 1 << QStringList{"command:go"} << QString();
    QTest::newRow("slot without argument") << 2 << QStringList{"plain"} << QString();
    QTest::newRow("reject role") << 3 << QStringList{"rejected"} << QString();
    QTest::newRow("command") << 4 << QStringList{} << QStringLiteral("type|go");
    QTest::newRow("dead receiver reports the command") << 5 << QStringList{} << QStringLiteral("type|go");
    QTest::newRow("empty action") << 6 << QStringList{} << QStringLiteral("type|");
}

void tst_OrvNotificationEngine::submitRunsTheAction()
{
    QFETCH(int, kind);
    QFETCH(QStringList, calls);
    QFETCH(QString, submitted);

    OrvNotificationEngine engine;
    OrvNotificationEngine::setInstance(&engine);
    ActionReceiver receiver;
    auto *dead = new ActionReceiver;
    QStringList reported;
    connect(&engine, &OrvNotificationEngine::submited, this,
            [&](const QString &type, const QString &command) { reported << type + QLatin1Char('|') + command; });

    const OrvNotificationPtr n(new OrvNotification);
    n->setType(QStringLiteral("type"));
    n->setRejectCallback(&receiver, "rejected");
    n->addActionWithData(QStringLiteral("0"), &receiver, "withData", 7);
    n->addAction(QStringLiteral("1"), QStringLiteral("go"), &receiver, "withCommand");
    n->addAction(QStringLiteral("2"), &receiver, "plain");
    n->addAction(QStringLiteral("3"), OrvNotification::RejectRole);
    n->addAction(QStringLiteral("4"), QStringLiteral("go"));
    n->addAction(QStringLiteral("5"), QStringLiteral("go"), dead, "withCommand");
    delete dead;
    QVERIFY(engine.addNotification(n));

    const OrvNotification::Action action = kind < n->actions().size() ? n->actions().at(kind)
                                                                        : OrvNotification::Action();
    n->submit(action);
    QCOMPARE(receiver.calls, calls);
    QCOMPARE(reported, submitted.isEmpty() ? QStringList() : QStringList{submitted});
    QVERIFY(engine.notifications().isEmpty());
    OrvNotificationEngine::setInstance(nullptr);
}

void tst_OrvNotificationEngine::submitDropsTheRecordOnce()
{
    OrvNotificationEngine engine;
    engine.enableNotifications();
    QSignalSpy expired(&engine, &OrvNotificationEngine::activeNotificationExpired);
    QSignalSpy activated(&engine, &OrvNotificationEngine::activated);
    const OrvNotificationPtr n(new OrvNotification(QStringLiteral("h"), QStringLiteral("t"), OrvNotification::Highest));
    QVERIFY(engine.addNotification(n));
    QCOMPARE(activated.size(), 1); // priority 4 is ticked at once
    engine.submit(n, OrvNotification::Action());
    QCOMPARE(expired.size(), 1);
    engine.submit(n, OrvNotification::Action()); // already gone: no second expiry
    QCOMPARE(expired.size(), 1);
}

QTEST_GUILESS_MAIN(tst_OrvNotificationEngine)
#include "tst_orvnotificationengine.moc"
