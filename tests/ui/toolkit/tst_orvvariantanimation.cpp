#include "fakeuptimeclock.h"
#include "toolkit/orvanimationaccelerator.h"
#include "toolkit/orvvariantanimation.h"

#include <QtCore/QRect>
#include <QSignalSpy>
#include <QTest>

class tst_OrvVariantAnimation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void interpolation_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<qreal>("t");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("point quarter") << QVariant(QPoint(0, 0)) << QVariant(QPoint(10, 20)) << 0.25 << QVariant(QPoint(3, 5));
        QTest::newRow("point backwards") << QVariant(QPoint(10, 20)) << QVariant(QPoint(0, 0)) << 0.25 << QVariant(QPoint(7, 15));
        QTest::newRow("rect corners") << QVariant(QRect(0, 0, 10, 10)) << QVariant(QRect(100, 40, 20, 30)) << 0.5
                                      << QVariant(QRect(QPoint(50, 20), QPoint(64, 39)));
        QTest::newRow("double") << QVariant(1.0) << QVariant(3.0) << 0.25 << QVariant(1.5);
        QTest::newRow("point to rect") << QVariant(QPoint(0, 0)) << QVariant(QRect(0, 0, 4, 4)) << 0.5 << QVariant();
        QTest::newRow("ints") << QVariant(1) << QVariant(5) << 0.5 << QVariant();
        QTest::newRow("invalid") << QVariant() << QVariant() << 0.5 << QVariant();
    }
    void interpolation()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(qreal, t);
        QFETCH(QVariant, expected);
        QCOMPARE(OrvVariantAnimation::interpolate(a, b, t), expected);
    }

    void slaveFollowsTheMasterAndIsStoppedByIt()
    {
        OrvVariantAnimation master;
        OrvVariantAnimation slave;
        master.setEasingCurve(QEasingCurve::Linear);
        master.setDuration(1000);
        master.setStartValue(QPoint(0, 0));
        master.setEndValue(QPoint(100, 0));
        slave.setStartValue(QRect(0, 0, 10, 10));
        slave.setEndValue(QRect(0, 100, 10, 10));
        slave.setDuration(100000);
        slave.start();
        QCOMPARE(slave.state(), QTimeLine::Running);
        master.setSlaveAnimation(&slave);
        QSignalSpy masterValues(&master, &OrvVariantAnimation::valueChanged);
        QSignalSpy slaveValues(&slave, &OrvVariantAnimation::valueChanged);
        QSignalSpy slaveFinished(&slave, &OrvVariantAnimation::finished);
        master.start();
        QCOMPARE(slave.state(), QTimeLine::NotRunning);
        master.setCurrentTime(500);
        QCOMPARE(masterValues.last().first(), QVariant(QPoint(50, 0)));
        QCOMPARE(slaveValues.last().first(), QVariant(QRect(0, 50, 10, 10)));
        QSignalSpy masterFinished(&master, &OrvVariantAnimation::finished);
        master.setCurrentTime(1000);
        QCOMPARE(masterFinished.count(), 1);
        QCOMPARE(slaveValues.last().first(), QVariant(QRect(0, 100, 10, 10)));
        QCOMPARE(slave.state(), QTimeLine::NotRunning);
        QCOMPARE(slaveFinished.count(), 0);

        // A slave that goes away leaves the master alone.
        {
            OrvVariantAnimation shortLived;
            master.setSlaveAnimation(&shortLived);
        }
        master.setCurrentTime(100);
        QCOMPARE(master.slaveAnimation(), nullptr);
    }

    void acceleratorShortensQuickRepeats()
    {
        FakeUptimeClock clock;
        Orv::AnimationAccelerator accelerator;
        OrvVariantAnimation animation;
        accelerator.correctAnimation(&animation, 300, 10);
        QCOMPARE(animation.duration(), 300);
        QCOMPARE(animation.easingCurve().type(), QEasingCurve::InOutSine);

        QList<int> durations;
        for (int i = 0; i < 5; ++i) {
            clock.advance(100);
            accelerator.correctAnimation(&animation, 300, 10);
            QCOMPARE(animation.easingCurve().type(), QEasingCurve::Linear);
            durations << animation.duration();
        }
        // Quarter sine from 300 towards 10 over 2.5 s, cut toward zero.
        QCOMPARE(durations, (QList<int>{281, 263, 245, 227, 210}));

        // A gap of duration + 99 ms still continues the run, down to the
        // minimum from 2.5 s on.
        for (int i = 0; i < 6; ++i) {
            clock.advance(399);
            accelerator.correctAnimation(&animation, 300, 10);
            QCOMPARE(animation.easingCurve().type(), QEasingCurve::Linear);
        }
        QCOMPARE(animation.duration(), 10);

        // A longer pause starts a new run.
        clock.advance(400);
        accelerator.correctAnimation(&animation, 300, 10);
        QCOMPARE(animation.duration(), 300);
        QCOMPARE(animation.easingCurve().type(), QEasingCurve::InOutSine);
    }
};

QTEST_GUILESS_MAIN(tst_OrvVariantAnimation)
#include "tst_orvvariantanimation.moc"
