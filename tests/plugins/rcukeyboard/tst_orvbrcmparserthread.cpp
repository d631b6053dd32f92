#include "orvbrcmparserthread.h"
#include "rcutestdoubles.h"

#include <QtCore/QTemporaryDir>
#include <QTest>

namespace {

const QString handMade = QStringLiteral(ORV_TEST_FIXTURES "/rcukeyboard/handmade.lircd.conf");

const quint32 ZuPower = 0xFE01BF00u;
const quint32 ZuOk = OrvLircConfig::reverseBits(0x00FD1234u);
const quint32 LumaPower = 0x00FD807Fu;
const quint32 TrbUp = OrvLircConfig::reverseBits(0x20CF0010u);
const quint32 TrbDown = OrvLircConfig::reverseBits(0x20CF0020u);
const quint32 PlainLeft = OrvLircConfig::reverseBits(0x00020030u); // type 0x01011002

struct Key
{
    uint code;
    bool press;
    bool repeat;
    qint64 at; // clock time of the event
    bool operator==(const Key &o) const { return code == o.code && press == o.press && repeat == o.repeat && at == o.at; }
};

char *toString(const Key &k)
{
    return qstrdup(QByteArray("{0x" + QByteArray::number(k.code, 16) + (k.press ? " press" : " release")
                              + (k.repeat ? " repeat" : "") + " at " + QByteArray::number(k.at) + "}")
                       .constData());
}

// One input thread, fed directly in this thread, on a manual clock.
struct Rig
{
    explicit Rig(int delay = 150, int rate = 100, const QString &config = handMade)
    {
        OrvBrcmParserThread::Setup setup;
        setup.configPath = config;
        setup.source.reset(new ScriptedInputSource);
        setup.clock = &clock;
        setup.rebooter = &rebooter;
        thread.reset(new OrvBrcmParserThread(delay, rate, false, nullptr, std::move(setup)));
        QObject::connect(thread.get(), &OrvBrcmParserThread::keyEvent, thread.get(), [this](uint code, bool press, bool repeat) {
            keys.append({code, press, repeat, clock.now});
        });
        QObject::connect(thread.get(), &OrvRCUParserThread::rcuKeyPressed, thread.get(), [this](const QString &rcu, int key) {
            pressed.append({rcu, key});
        });
    }

    // Hands the event over and lets the queued timer requests run.
    void feed(const OrvRcuInputEvent &event)
    {
        thread->processInputEvent(event);
        QCoreApplication::sendPostedEvents();
    }

    void advanceTo(qint64 ms)
    {
        clock.advanceTo(start + ms);
        QCoreApplication::sendPostedEvents();
    }

    Key key(uint code, bool press, bool repeat, qint64 at) const { return Key{code, press, repeat, start + at}; }

    ManualClock clock;
    RecordingRebooter rebooter;
    std::unique_ptr<OrvBrcmParserThread> thread;
    qint64 start = clock.now;
    QList<Key> keys;
    QList<QPair<QString, int>> pressed;
};

} // namespace

class tst_OrvBrcmParserThread : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void autoRepeat_data();
    void autoRepeat();
    void newPressReplacesHeldKey();
    void repeatFlagAndRelease();
    void remoteTypeCodes();
    void toggleBits();
    void exclusiveRemote();
    void unknownCode();
    void firstRemoteByNameWins();
    void holdStandbyReboots_data();
    void holdStandbyReboots();
    void runsAndStopsWithItsThread();
    void failedSourceEndsThread();
    void heldKeyEndsWithItsInput();
};

void tst_OrvBrcmParserThread::autoRepeat_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QList<qint64>>("repeats");
    QTest::newRow("defaults") << 150 << 100 << QList<qint64>{150, 250, 350};
    QTest::newRow("delay 300 rate 50") << 300 << 50 << QList<qint64>{300, 350, 400};
}

void tst_OrvBrcmParserThread::autoRepeat()
{
    QFETCH(int, delay);
    QFETCH(int, rate);
    QFETCH(QList<qint64>, repeats);

    Rig rig(delay, rate);
    rig.feed(press(ZuOk));
    rig.advanceTo(repeats.last());
    rig.feed(release());
    rig.advanceTo(repeats.last() + 10 * delay);

    QList<Key> expected{rig.key(0x01011001, true, false, 0), rig.key(Qt::Key_Return, true, false, 0)};
    for (qint64 at : repeats)
        expected.append(rig.key(Qt::Key_Return, true, true, at));
    expected.append(rig.key(Qt::Key_Return, false, false, repeats.last()));
    QCOMPARE(rig.keys, expected);
    QCOMPARE(rig.pressed, (QList<QPair<QString, int>>{{"Zu_0x00FD", int(Qt::Key_Return)}}));
}

void tst_OrvBrcmParserThread::newPressReplacesHeldKey()
{
    Rig rig;
    rig.feed(press(ZuOk));
    rig.advanceTo(100);
    rig.feed(press(ZuPower)); // restarts the delay, no release of the first key
    rig.advanceTo(260);
    QCOMPARE(rig.keys.mid(1), (QList<Key>{rig.key(Qt::Key_Return, true, false, 0), rig.key(Qt::Key_Standby, true, false, 100),
                                          rig.key(Qt::Key_Standby, true, true, 250)}));
}

void tst_OrvBrcmParserThread::repeatFlagAndRelease()
{
    Rig rig;
    rig.feed(press(ZuOk, OrvRcuInputEvent::Repeat));
    QVERIFY(rig.keys.isEmpty());
    QVERIFY(rig.pressed.isEmpty());

    rig.feed(release());
    rig.advanceTo(1000);
    QCOMPARE(rig.keys, QList<Key>{rig.key(Qt::Key_unknown, false, false, 0)});
}

void tst_OrvBrcmParserThread::remoteTypeCodes()
{
    Rig rig;
    rig.feed(press(PlainLeft | 0x8000u)); // same type as at start: no type code
    rig.feed(press(ZuOk));
    rig.feed(press(ZuPower));
    rig.feed(press(LumaPower));
    rig.feed(press(ZuOk));
    QList<uint> codes;
    for (const Key &k : std::as_const(rig.keys)) {
        if (k.press)
            codes.append(k.code);
    }
    QCOMPARE(codes, (QList<uint>{Qt::Key_Left, 0x01011001, Qt::Key_Return, Qt::Key_Standby, 0x01011008, Qt::Key_Standby,
                                 0x01011001, Qt::Key_Return}));
}

void tst_OrvBrcmParserThread::toggleBits()
{
    QVERIFY((TrbUp & 0x800u) == 0);
    Rig rig;
    rig.feed(press(TrbUp)); // toggle bits 0 right after start: taken for a repeat
    rig.feed(press(TrbUp | 0x800u));
    rig.feed(press(TrbDown | 0x800u)); // same toggle bits: a further frame
    rig.feed(press(TrbDown));
    QList<uint> codes;
    for (const Key &k : std::as_const(rig.keys))
        codes.append(k.code);
    QCOMPARE(codes, (QList<uint>{0x01011000, Qt::Key_Up, Qt::Key_Down}));
    QCOMPARE(rig.pressed.size(), 4); // every new press is reported
}

void tst_OrvBrcmParserThread::exclusiveRemote()
{
    Rig rig;
    QVERIFY(rig.thread->exclusiveRCU().isNull());

    QTest::ignoreMessage(QtDebugMsg, "exclusive RCU mode is set for \"Zu_0x00FD\"");
    rig.thread->setExclusiveRCU(QStringLiteral("Zu_0x00FD"));
    QTest::ignoreMessage(QtDebugMsg, "virtual void OrvBrcmParserThread::run() ignoring RCU \"Trb-RCU\" in exclusive mode");
    rig.feed(press(TrbUp | 0x800u));
    QVERIFY(rig.keys.isEmpty());
    QCOMPARE(rig.pressed.last(), (QPair<QString, int>{"Trb-RCU", int(Qt::Key_Up)}));
    rig.feed(press(ZuOk));
    QCOMPARE(rig.keys.last().code, uint(Qt::Key_Return));

    QTest::ignoreMessage(QtDebugMsg, "exclusive RCU mode is set for \"\"");
    rig.thread->setExclusiveRCU(QStringLiteral(""));
    rig.feed(press(TrbDown | 0x800u));
    QCOMPARE(rig.keys.last().code, uint(Qt::Key_Down));

    QTest::ignoreMessage(QtDebugMsg, "exclusive RCU mode is disabled");
    rig.thread->setExclusiveRCU(QString());
    QVERIFY(rig.thread->exclusiveRCU().isNull());
}

void tst_OrvBrcmParserThread::unknownCode()
{
    Rig rig;
    QTest::ignoreMessage(QtWarningMsg, "virtual void OrvBrcmParserThread::run() Unknown key code \"deadbeef\"");
    rig.feed(press(0xDEADBEEFu));
    QVERIFY(rig.keys.isEmpty());
    QCOMPARE(rig.pressed, (QList<QPair<QString, int>>{{QString(), 0}}));
}

void tst_OrvBrcmParserThread::firstRemoteByNameWins()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lircd.conf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("begin remote\nname Bravo\npre_data 0x1\nbegin codes\nup 0x5\nend codes\nend remote\n"
               "begin remote\nname Alpha\npre_data 0x1\nbegin codes\ndown 0x5\nend codes\nend remote\n");
    file.close();

    Rig rig(150, 100, path);
    rig.feed(press(OrvLircConfig::reverseBits(0x00010005u)));
    QCOMPARE(rig.pressed, (QList<QPair<QString, int>>{{"Alpha", int(Qt::Key_Down)}}));
}

void tst_OrvBrcmParserThread::holdStandbyReboots_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QList<quint32>>("presses"); // fed at 0 ms, one after another
    QTest::addColumn<qint64>("releaseAt");       // -1: held
    QTest::addColumn<QList<qint64>>("reboots");  // clock times of reboots up to 5300 ms (6100 for delay 6000)

    QTest::newRow("held: reboot at the repeat at 5050 and again")
        << 150 << QList<quint32>{ZuPower} << qint64(-1) << QList<qint64>{5050, 5150, 5250};
    QTest::newRow("released at 4900") << 150 << QList<quint32>{ZuPower} << qint64(4900) << QList<qint64>{};
    QTest::newRow("another key after standby") << 150 << QList<quint32>{ZuPower, ZuOk} << qint64(-1) << QList<qint64>{};
    QTest::newRow("delay 6000: the first repeat reboots") << 6000 << QList<quint32>{ZuPower} << qint64(-1) << QList<qint64>{6000};
}

void tst_OrvBrcmParserThread::holdStandbyReboots()
{
    QFETCH(int, delay);
    QFETCH(QList<quint32>, presses);
    QFETCH(qint64, releaseAt);
    QFETCH(QList<qint64>, reboots);

    Rig rig(delay, 100);
    for (quint32 code : presses)
        rig.feed(press(code));
    const qint64 end = delay == 6000 ? 6050 : 5300;
    QList<qint64> seen;
    for (qint64 t = 0; t <= end; t += 50) {
        if (t == releaseAt)
            rig.feed(release());
        const int before = rig.rebooter.reboots;
        rig.advanceTo(t);
        if (rig.rebooter.reboots != before)
            seen.append(t);
    }
    QCOMPARE(seen, reboots);
}

void tst_OrvBrcmParserThread::runsAndStopsWithItsThread()
{
    auto *source = new ScriptedInputSource;
    OrvBrcmParserThread::Setup setup;
    setup.configPath = handMade;
    setup.source.reset(source);
    RecordingRebooter rebooter;
    setup.rebooter = &rebooter;
    OrvBrcmParserThread thread(150, 100, false, nullptr, std::move(setup));

    QObject receiver;
    QList<uint> codes;
    QStringList remotes;
    connect(
        &thread, &OrvBrcmParserThread::keyEvent, &receiver, [&](uint code, bool press, bool) { codes.append(press ? code : 0); },
        Qt::QueuedConnection);
    connect(
        &thread, &OrvRCUParserThread::rcuKeyPressed, &receiver, [&](const QString &rcu, int) { remotes.append(rcu); },
        Qt::QueuedConnection);
    thread.start();
    source->push(press(LumaPower));
    source->push(release());
    QTRY_COMPARE(codes, (QList<uint>{0x01011008, Qt::Key_Standby, 0}));
    QCOMPARE(remotes, QStringList{"lumacore"});

    thread.stop();
    QVERIFY(thread.isFinished());
    QVERIFY(source->closed);
}

void tst_OrvBrcmParserThread::failedSourceEndsThread()
{
    auto *source = new ScriptedInputSource;
    source->failOpen = true;
    OrvBrcmParserThread::Setup setup;
    setup.configPath = handMade;
    setup.source.reset(source);
    OrvBrcmParserThread thread(150, 100, false, nullptr, std::move(setup));
    QTest::ignoreMessage(QtWarningMsg, "virtual void OrvBrcmParserThread::run() CreateInputEventBuffer() failed. "
                                       "No RCU support !!! \"scripted failure\"");
    thread.start();
    QVERIFY(thread.wait(5000));
}

// A key held when the input loop ends gets its release and stops repeating.
void tst_OrvBrcmParserThread::heldKeyEndsWithItsInput()
{
    auto *source = new ScriptedInputSource;
    ManualClock clock;
    RecordingRebooter rebooter;
    OrvBrcmParserThread::Setup setup;
    setup.configPath = handMade;
    setup.source.reset(source);
    setup.clock = &clock;
    setup.rebooter = &rebooter;
    OrvBrcmParserThread thread(150, 100, false, nullptr, std::move(setup));
    QObject receiver;
    QList<Key> keys;
    connect(
        &thread, &OrvBrcmParserThread::keyEvent, &receiver,
        [&](uint code, bool press, bool repeat) {
            keys.append({code, press, repeat, clock.now});
        },
        Qt::QueuedConnection);
    const qint64 start = clock.now;
    thread.start();
    source->push(press(ZuOk));
    QTRY_COMPARE(keys.size(), 2);
    thread.stop();
    QCoreApplication::processEvents();
    clock.advanceTo(start + 1000);
    QCoreApplication::processEvents();
    QCOMPARE(keys,
             (QList<Key>{
                 {0x01011001, true, false, start}, {Qt::Key_Return, true, false, start}, {Qt::Key_Return, false, false, start}}));
}

QTEST_GUILESS_MAIN(tst_OrvBrcmParserThread)
#include "tst_orvbrcmparserthread.moc"
