#include "catalogue/orvwidgetcontroller.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <QtTest/QTest>

class tst_OrvWidgetController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void viewsByName();
    void diesWithItsWidget();
};

void tst_OrvWidgetController::viewsByName()
{
    QWidget window;
    QWidget first(&window);
    QWidget second(&window);
    auto *controller = new OrvWidgetController(&window);
    QCOMPARE(controller->widget(), &window);
    QCOMPARE(controller->parent(), &window);
    QVERIFY(!controller->view(QStringLiteral("message")));

    controller->setView(&first, QStringLiteral("message"));
    controller->setView(&second, QStringLiteral("question"));
    QCOMPARE(controller->view(QStringLiteral("message")), &first);
    QCOMPARE(controller->view(QStringLiteral("question")), &second);
    controller->setView(&second, QStringLiteral("message"));
    QCOMPARE(controller->view(QStringLiteral("message")), &second);
    QVERIFY(!controller->view(QStringLiteral("Message")));

    // A view deleted elsewhere is no longer handed out.
    auto *transient = new QWidget(&window);
    controller->setView(transient, QStringLiteral("transient"));
    delete transient;
    QVERIFY(!controller->view(QStringLiteral("transient")));
}

void tst_OrvWidgetController::diesWithItsWidget()
{
    auto *window = new QWidget;
    QPointer<OrvWidgetController> controller = new OrvWidgetController(window);
    delete window;
    QVERIFY(controller.isNull());
}

QTEST_MAIN(tst_OrvWidgetController)
#include "tst_orvwidgetcontroller.moc"
