// The roulette frame: its name for the style, the item render and the
// auto-scroll margin reaching its list, and the information panel beside
// the list.
#include "widgets/windows/movierouletteframe.h"
#include "windowkeys.h"

#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"

#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_MovieRouletteFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settersReachTheList()
    {
        OrvItemRender render;
        Zu::MovieRouletteFrame frame;
        QCOMPARE(frame.objectName(), QStringLiteral("MovieRouletteFrame"));
        QVERIFY(qobject_cast<OrvZuContentInfoFrame *>(&frame));
        frame.setItemRender(&render);
        frame.setAutoScrollMargin(0);
        QCOMPARE(frame.itemRender(), &render);
        QCOMPARE(frame.listView()->itemRender(), &render);
        QCOMPARE(frame.listView()->autoScrollMargin(), 0);
        frame.setAutoScrollMargin(24);
        QCOMPARE(frame.listView()->autoScrollMargin(), 24);
    }

    // Right and Left are the roulette's next and previous keys, not the
    // list's; other keys stay the list's.
    void rightAndLeftAreNextAndPrevious()
    {
        Zu::MovieRouletteFrame frame;
        frame.resize(800, 400);
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        frame.listView()->setFocus();
        QSignalSpy next(&frame, &Zu::MovieRouletteFrame::nextKeyPressed);
        QSignalSpy previous(&frame, &Zu::MovieRouletteFrame::previousKeyPressed);
        const auto press = [&frame](int key) { WindowKeys::press(&frame, key); };
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Left);
        press(Qt::Key_Down);
        QCOMPARE(next.size(), 2);
        QCOMPARE(previous.size(), 1);
    }

    void infoPanelLiesBesideTheList()
    {
        Zu::MovieRouletteFrame frame;
        auto *info = new QWidget;
        frame.setInfoWidget(info);
        frame.setInfoWidgetWidth(300);
        frame.resize(1200, 500);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(info->parentWidget(), &frame);
        QVERIFY(info->isVisible());
        QVERIFY(!frame.listView()->geometry().intersects(info->geometry()));
        QVERIFY(info->x() > frame.listView()->x());
    }
};

QTEST_MAIN(tst_MovieRouletteFrame)
#include "tst_movierouletteframe.moc"
