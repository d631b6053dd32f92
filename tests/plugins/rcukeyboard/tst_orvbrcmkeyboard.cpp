#include "keyrecorder.h"
#include "orvbrcmkeyboard.h"
#include "rcutestdoubles.h"

#include <dralosdk/ledcontrol.h>
#include <dralosdk/power.h>

#include <QtWidgets/QApplication>
#include <QTest>

namespace {

const QString handMade = QStringLiteral(ORV_TEST_FIXTURES "/rcukeyboard/handmade.lircd.conf");
const quint32 ZuOk = OrvLircConfig::reverseBits(0x00FD1234u);

unsigned long blinks()
{
    return DraloSdk::LedControl::instance()->blinkCount(DraloSdk::LedControl::FrontLed);
}

} // namespace

class tst_OrvBrcmKeyboard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void specification_data();
    void specification();
    void invokableByName();
    void keysReachFocusedWidget();
    void ledFeedback_data();
    void ledFeedback();
};

void tst_OrvBrcmKeyboard::specification_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("evdev");
    QTest::addColumn<QString>("lircd");
    QTest::newRow("all") << "delay=300ms:rate=50ms:debug" << 300 << 50 << true << QString() << QString();
    QTest::newRow("empty") << "" << 150 << 100 << false << QString() << QString();
    QTest::newRow("capital D does not match") << "repeatDelay=300ms" << 150 << 100 << false << QString() << QString();
    QTest::newRow("inside a word") << "repeatdelay=300ms" << 300 << 100 << false << QString() << QString();
    QTest::newRow("without unit") << "delay=300:rate=7" << 150 << 100 << false << QString() << QString();
    QTest::newRow("too large reads 0") << "delay=99999999999ms" << 0 << 100 << false << QString() << QString();
    QTest::newRow("first match") << "rate=10ms:rate=20ms" << 150 << 10 << false << QString() << QString();
    QTest::newRow("paths") << "evdev=/dev/input/event3:lircd=/tmp/l.conf:debugging" << 150 << 100 << true << "/dev/input/event3"
                           << "/tmp/l.conf";
    QTest::newRow("garbage") << "::=ms\xff delay=-5ms" << 150 << 100 << false << QString() << QString();
}

void tst_OrvBrcmKeyboard::specification()
{
    QFETCH(QString, spec);
    QFETCH(int, delay);
    QFETCH(int, rate);
    QFETCH(bool, debug);
    QFETCH(QString, evdev);
    QFETCH(QString, lircd);
    QCOMPARE(OrvRCUKeyboard::parseRepeatDelay(spec), delay);
    QCOMPARE(OrvRCUKeyboard::parseRepeatRate(spec), rate);
    QCOMPARE(OrvRCUKeyboard::parseDebugFlag(spec), debug);
    QCOMPARE(OrvBrcmKeyboard::parseEvdevPath(spec), evdev);
    QCOMPARE(OrvBrcmKeyboard::parseConfigPath(spec), lircd);
}

void tst_OrvBrcmKeyboard::invokableByName()
{
    OrvRCUKeyboard plain;
    QString result = QStringLiteral("x");
    QVERIFY(QMetaObject::invokeMethod(&plain, "exclusiveRCU", Q_RETURN_ARG(QString, result)));
    QVERIFY(result.isNull());
    QVERIFY(QMetaObject::invokeMethod(&plain, "setExclusiveRCU", Q_ARG(QString, QStringLiteral("Zu_0x00FD"))));
    QVERIFY(QMetaObject::invokeMethod(&plain, "exclusiveRCU", Q_RETURN_ARG(QString, result)));
    QVERIFY(result.isNull());

    OrvBrcmParserThread::Setup setup;
    setup.source.reset(new ScriptedInputSource);
    OrvBrcmKeyboard handler(QString("lircd=") + handMade, std::move(setup));
    QObject *object = &handler; // as the program sees it
    result = QStringLiteral("x");
    QVERIFY(QMetaObject::invokeMethod(object, "exclusiveRCU", Q_RETURN_ARG(QString, result)));
    QVERIFY(result.isNull());
    QVERIFY(QMetaObject::invokeMethod(object, "setExclusiveRCU", Q_ARG(QString, QStringLiteral("Zu_0x00FD"))));
    QVERIFY(QMetaObject::invokeMethod(object, "exclusiveRCU", Q_RETURN_ARG(QString, result)));
    QCOMPARE(result, QStringLiteral("Zu_0x00FD"));
    QCOMPARE(handler.parserThread()->exclusiveRCU(), QStringLiteral("Zu_0x00FD"));
    QVERIFY(QObject::connect(object, SIGNAL(rcuKeyPressed(QString, int)), &plain, SLOT(deleteLater())));
}

void tst_OrvBrcmKeyboard::keysReachFocusedWidget()
{
    KeyRecorder recorder;
    recorder.show();
    recorder.activateWindow();
    recorder.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&recorder));

    auto *source = new ScriptedInputSource;
    OrvBrcmParserThread::Setup setup;
    setup.source.reset(source);
    OrvBrcmKeyboard handler(QString("delay=60000ms:lircd=") + handMade, std::move(setup));
    QList<QPair<QString, int>> pressed;
    connect(&handler, &OrvRCUKeyboard::rcuKeyPressed, this, [&](const QString &rcu, int key) { pressed.append({rcu, key}); });

    source->push(press(ZuOk));
    source->push(release());
    source->push(press(0x12345678u)); // no remote has it: reported, but no key
    QTRY_COMPARE(pressed.size(), 2);
    QTRY_COMPARE(
        recorder.entries,
        (QList<KeyRecorder::Entry>{{0x01011001, true, false}, {Qt::Key_Return, true, false}, {Qt::Key_Return, false, false}}));
    QCOMPARE(pressed, (QList<QPair<QString, int>>{{"Zu_0x00FD", int(Qt::Key_Return)}, {QString(), 0}}));
}

void tst_OrvBrcmKeyboard::ledFeedback_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QList<int>>("times");    // ms of each key event
    QTest::addColumn<QList<int>>("kinds");    // 0 press, 1 auto-repeat, 2 release
    QTest::addColumn<QList<int>>("blinking"); // indexes of the events that blink

    // A held key with the default timing.
    QTest::newRow("held key") << 0 << QList<int>{0, 150, 250, 350, 450, 550, 650, 660} << QList<int>{0, 1, 1, 1, 1, 1, 1, 2}
                              << QList<int>{0, 3, 6};
    QTest::newRow("presses always blink") << 0 << QList<int>{0, 100} << QList<int>{0, 0} << QList<int>{0, 1};
    QTest::newRow("late release blinks") << 0 << QList<int>{0, 251} << QList<int>{0, 2} << QList<int>{0, 1};
    QTest::newRow("first release blinks") << 0 << QList<int>{0} << QList<int>{2} << QList<int>{0};
    QTest::newRow("standby: no blink") << 1 << QList<int>{0, 500} << QList<int>{0, 1} << QList<int>{};
}

void tst_OrvBrcmKeyboard::ledFeedback()
{
    QFETCH(int, profile);
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, blinking);

    ManualClock clock;
    OrvBrcmParserThread::Setup setup;
    setup.source.reset(new ScriptedInputSource);
    setup.clock = &clock;
    OrvBrcmKeyboard handler(QString("lircd=") + handMade, std::move(setup));

    DraloSdk::Power::instance()->setPowerProfile(profile);
    const qint64 start = clock.now;
    QList<int> seen;
    for (int i = 0; i < times.size(); ++i) {
        clock.advanceTo(start + times.at(i));
        const unsigned long before = blinks();
        handler.onKeyEvent(Qt::Key_Up, kinds.at(i) != 2, kinds.at(i) == 1);
        if (blinks() != before)
            seen.append(i);
    }
    DraloSdk::Power::instance()->setPowerProfile(0);
    QCOMPARE(seen, blinking);
}

QTEST_MAIN(tst_OrvBrcmKeyboard)
#include "tst_orvbrcmkeyboard.moc"
