#include "toolkit/orvanimationlock.h"
#include "toolkit/orvmoveanimation.h"
#include "toolkit/orvmoveanimation_p.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

class TestMoveAnimation : public OrvMoveAnimation
{
public:
    using OrvMoveAnimation::OrvMoveAnimation;
    OrvMoveAnimationPrivate *priv() { return d.get(); }
    QList<QPoint> positions() const
    {
        QList<QPoint> out;
        for (const auto &picture : d->images)
            out << picture.position;
        return out;
    }
};

} // namespace

class tst_OrvMoveAnimation : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;

private Q_SLOTS:
    void init()
    {
        window = new QWidget;
        // The window straddles the right edge of the screen.
        const QRect screen = QGuiApplication::primaryScreen()->virtualGeometry();
        window->setGeometry(screen.right() + 1 - 200, screen.top() + 100, 400, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanup()
    {
        delete window;
        window = nullptr;
    }

    void picturesPerWidget()
    {
        QWidget *inside = new QWidget(window);
        inside->setGeometry(0, 0, 100, 50);
        inside->show();
        QWidget *straddling = new QWidget(window);
        straddling->setGeometry(100, 100, 200, 50);
        straddling->show();
        QWidget *hidden = new QWidget(window);
        hidden->setGeometry(0, 200, 50, 50);
        hidden->hide();
        OrvAnimationLock lock;
        TestMoveAnimation animation(&lock, window);
        animation.setGeometry(window->rect());
        animation.setDuration(60000);
        animation.addWidget(inside, QPoint(0, 0), QPoint(0, 100));
        animation.addWidget(straddling, QPoint(100, 100), QPoint(0, 100));
        animation.addWidget(hidden, QPoint(0, 200), QPoint(50, 200));
        animation.start();
        QVERIFY(lock.isLocked());
        QVERIFY(animation.inAnimation());
        QVERIFY(animation.isVisible());
        QVERIFY(inside->isHidden());
        QVERIFY(straddling->isHidden());
        // The straddling widget: the part on screen and the rest, moving
        // together.
        const auto &images = animation.priv()->images;
        QCOMPARE(int(images.size()), 4);
        QCOMPARE(images[1].image->size(), QSize(100, 50));
        QCOMPARE(images[2].image->size(), QSize(100, 50));
        QCOMPARE(animation.positions(), (QList<QPoint>{{0, 0}, {100, 100}, {200, 100}, {0, 200}}));
        animation.priv()->timeLine.setCurrentTime(30000);
        QCOMPARE(animation.positions(), (QList<QPoint>{{0, 50}, {50, 100}, {150, 100}, {25, 200}}));

        QSignalSpy finished(&animation, &OrvMoveAnimation::finished);
        animation.priv()->timeLine.setCurrentTime(60000);
        QVERIFY(!animation.inAnimation());
        QCOMPARE(finished.count(), 0); // one update interval later
        QVERIFY(finished.wait(5000));
        QVERIFY(!lock.isLocked());
        QVERIFY(animation.isHidden());
        QVERIFY(animation.priv()->images.empty());
        QVERIFY(inside->isHidden());
        QVERIFY(straddling->isHidden());
    }

    void backwardStartsAtTo()
    {
        QWidget *widget = new QWidget(window);
        widget->setGeometry(0, 0, 40, 40);
        widget->show();
        TestMoveAnimation animation(window);
        animation.setGeometry(window->rect());
        animation.setDuration(60000);
        animation.setDirection(OrvMoveAnimation::Backward);
        animation.addWidget(widget, QPoint(0, 0), QPoint(100, 0));
        animation.start();
        QCOMPARE(animation.positions().first().x(), 100);
        // A backward time line runs from its duration down to 0.
        animation.priv()->timeLine.setCurrentTime(15000);
        QCOMPARE(animation.positions().first().x(), 15);
        animation.priv()->timeLine.setCurrentTime(0);
        QCOMPARE(animation.positions().first(), QPoint(0, 0));
        QSignalSpy finished(&animation, &OrvMoveAnimation::finished);
        QVERIFY(finished.wait(5000));
    }

    void widgetDestroyedEndsTheRun()
    {
        QWidget *widget = new QWidget(window);
        widget->show();
        TestMoveAnimation animation(window);
        animation.setDuration(60000);
        animation.addWidget(widget, QPoint(0, 0), QPoint(100, 0));
        QSignalSpy finished(&animation, &OrvMoveAnimation::finished);
        animation.start();
        delete widget;
        animation.priv()->timeLine.setCurrentTime(1000);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!animation.inAnimation());
    }
};

QTEST_MAIN(tst_OrvMoveAnimation)
#include "tst_orvmoveanimation.moc"
