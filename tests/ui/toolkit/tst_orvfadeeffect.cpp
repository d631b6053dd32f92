#include "core/orvapplication.h"
#include "toolkit/orvanimationmanager.h"
#include "toolkit/orvfadeeffect.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const int Long = 60000;
}

class tst_OrvFadeEffect : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;

    void waitInputResumed() { QTRY_VERIFY(!OrvApplication::instance()->isRCUSuspended()); }

private Q_SLOTS:
    void init()
    {
        window = new QWidget;
        window->resize(400, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
        waitInputResumed();
    }

    void fadeEndsInTheOppositeVisibility_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("visible fades out") << true;
        QTest::newRow("hidden fades in") << false;
    }
    void fadeEndsInTheOppositeVisibility()
    {
        QFETCH(bool, visible);
        QWidget *widget = new QWidget(window);
        widget->setGeometry(10, 20, 100, 50);
        widget->setVisible(visible);
        OrvFadeEffect effect(window);
        QSignalSpy finished(&effect, qOverload<QWidget *>(&OrvFadeEffect::finished));
        effect.start(widget, 60);
        QCOMPARE(effect.mode(), visible ? OrvFadeEffect::FadeOut : OrvFadeEffect::FadeIn);
        QCOMPARE(effect.geometry(), QRect(10, 20, 100, 50));
        QVERIFY(effect.isRunning());
        QVERIFY(widget->isHidden());
        QVERIFY(OrvApplication::instance()->isRCUSuspended());
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().value<QWidget *>(), widget);
        QCOMPARE(widget->isHidden(), visible);
        QVERIFY(effect.isHidden());
        QCOMPARE(effect.widget(), nullptr);
        waitInputResumed();
    }

    void finishEndsAtOnceAndSlaveComesBack()
    {
        QWidget *widget = new QWidget(window);
        widget->setGeometry(50, 50, 200, 100);
        widget->hide();
        QWidget *home = new QWidget(window);
        home->setGeometry(0, 200, 400, 100);
        QWidget *slave = new QWidget(home);
        slave->setGeometry(5, 6, 20, 20);
        OrvFadeEffect effect(window);
        QSignalSpy plain(&effect, qOverload<>(&OrvFadeEffect::finished));
        QSignalSpy withWidget(&effect, qOverload<QWidget *>(&OrvFadeEffect::finished));
        effect.setSlaveWidget(slave);
        effect.start(widget, Long);
        QCOMPARE(slave->parentWidget(), widget);
        QCOMPARE(slave->mapToGlobal(QPoint(0, 0)), home->mapToGlobal(QPoint(5, 6)));
        effect.finish();
        QCOMPARE(plain.count(), 1);
        QCOMPARE(withWidget.count(), 1);
        QVERIFY(widget->isVisible());
        QCOMPARE(slave->parentWidget(), home);
        QCOMPARE(slave->pos(), QPoint(5, 6));
        QVERIFY(!slave->isHidden());
        waitInputResumed();

        // The next run has no slave: fading out leaves it where it is.
        effect.start(widget, Long);
        QCOMPARE(slave->parentWidget(), home);
        effect.finish();
        QVERIFY(widget->isHidden());
        QVERIFY(!slave->isHidden());
        effect.finish(); // idle: nothing
        QCOMPARE(plain.count(), 2);
    }

    void secondFadeFinishesTheFirst()
    {
        QWidget *a = new QWidget(window);
        a->show();
        QWidget *b = new QWidget(window);
        b->hide();
        OrvFadeEffect effect(window);
        QSignalSpy finished(&effect, qOverload<QWidget *>(&OrvFadeEffect::finished));
        effect.start(a, Long);
        effect.start(b, Long);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().value<QWidget *>(), a);
        QVERIFY(a->isHidden());
        QCOMPARE(effect.widget(), b);
        effect.finish();
        QVERIFY(b->isVisible());
    }

    void widgetDestroyedMidFade()
    {
        QWidget *widget = new QWidget(window);
        OrvFadeEffect effect(window);
        QSignalSpy finished(&effect, qOverload<>(&OrvFadeEffect::finished));
        effect.start(widget, 200);
        delete widget;
        QVERIFY(finished.wait(5000));
        QVERIFY(!effect.isRunning());
        QVERIFY(effect.isHidden());
    }

    void managerSharesOneEffect()
    {
        OrvAnimationManager manager;
        manager.setParentWindow(window);
        QCOMPARE(manager.fadeEffect()->parentWidget(), window);
        QWidget *widget = new QWidget(window);
        widget->show();
        manager.startFadeEffect(widget);
        QCOMPARE(manager.fadeEffect()->duration(), 300);
        QCOMPARE(manager.fadeEffect()->widget(), widget);
        manager.fadeEffect()->finish();
        QVERIFY(widget->isHidden());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_OrvFadeEffect test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvfadeeffect.moc"
