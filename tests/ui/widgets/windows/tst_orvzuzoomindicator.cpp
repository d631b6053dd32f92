#include "widgets/windows/orvzuzoomindicator.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>
#include <QTest>

class tst_OrvZuZoomIndicator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textAndArrow()
    {
        QWidget top;
        auto *indicator = new OrvZuZoomIndicator(&top);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QVERIFY(!indicator->arrowLabel()->isVisible());
        // Text from outside stays text.
        indicator->setText(QStringLiteral("<b>x2</b>"));
        QCOMPARE(indicator->textLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(indicator->text(), QStringLiteral("<b>x2</b>"));
        QPixmap arrow(16, 16);
        arrow.fill(Qt::white);
        indicator->setArrowIcon(arrow);
        QVERIFY(indicator->hasArrowIcon());
        QVERIFY(indicator->arrowLabel()->isVisible());
        indicator->setArrowIcon(QPixmap());
        QVERIFY(!indicator->hasArrowIcon());
        QVERIFY(!indicator->arrowLabel()->isVisible());
    }
};

QTEST_MAIN(tst_OrvZuZoomIndicator)
#include "tst_orvzuzoomindicator.moc"
