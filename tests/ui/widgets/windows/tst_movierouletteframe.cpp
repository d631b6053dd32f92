// The roulette frame: its name for the style, the item render and the
// auto-scroll margin reaching its list, and the information panel beside
// the list.
#include "widgets/windows/movierouletteframe.h"

#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"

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
