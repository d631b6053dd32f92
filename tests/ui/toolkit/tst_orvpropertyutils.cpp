#include "toolkit/orvmargins.h"
#include "toolkit/orvpropertyutils.h"

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtTest/QTest>

class tst_OrvPropertyUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readers_data();
    void readers();
    void nullObjectReadsDefaults();
    void gradient();
    void contentsRectShrinksInclusiveEdges();
};

void tst_OrvPropertyUtils::readers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<QSize>("asSize");
    QTest::addColumn<QPoint>("asPoint");
    QTest::addColumn<QString>("asString");
    QTest::addColumn<QColor>("asColor");
    QTest::addColumn<OrvMargins>("asMargins");

    QTest::newRow("missing") << QVariant() << 0 << QSize() << QPoint() << QString() << QColor() << OrvMargins();
    QTest::newRow("int") << QVariant(12) << 12 << QSize() << QPoint() << QStringLiteral("12") << QColor() << OrvMargins();
    QTest::newRow("numeric string") << QVariant(QStringLiteral("7")) << 7 << QSize() << QPoint() << QStringLiteral("7")
                                    << QColor() << OrvMargins();
    QTest::newRow("word") << QVariant(QStringLiteral("wide")) << 0 << QSize() << QPoint() << QStringLiteral("wide")
                          << QColor() << OrvMargins();
    QTest::newRow("colour name") << QVariant(QStringLiteral("red")) << 0 << QSize() << QPoint() << QStringLiteral("red")
                                 << QColor(Qt::red) << OrvMargins();
    QTest::newRow("colour") << QVariant(QColor(1, 2, 3)) << 0 << QSize() << QPoint() << QStringLiteral("#010203")
                            << QColor(1, 2, 3) << OrvMargins();
    QTest::newRow("size") << QVariant(QSize(30, 20)) << 0 << QSize(30, 20) << QPoint() << QString() << QColor()
                          << OrvMargins();
    QTest::newRow("point") << QVariant(QPoint(4, 5)) << 0 << QSize() << QPoint(4, 5) << QString() << QColor()
                           << OrvMargins();
    QTest::newRow("margins") << QVariant::fromValue(OrvMargins(1, 2, 3, 4)) << 0 << QSize() << QPoint() << QString()
                             << QColor() << OrvMargins(1, 2, 3, 4);
}

void tst_OrvPropertyUtils::readers()
{
    QFETCH(QVariant, value);
    QFETCH(int, asInt);
    QFETCH(QSize, asSize);
    QFETCH(QPoint, asPoint);
    QFETCH(QString, asString);
    QFETCH(QColor, asColor);
    QFETCH(OrvMargins, asMargins);
    QObject object;
    object.setProperty("p", value);
    QCOMPARE(propertyAsInt(&object, "p"), asInt);
    QCOMPARE(propertyAsSize(&object, "p"), asSize);
    QCOMPARE(propertyAsPoint(&object, "p"), asPoint);
    QCOMPARE(propertyAsString(&object, "p"), asString);
    QCOMPARE(propertyAsColor(&object, "p"), asColor);
    QCOMPARE(propertyAsMargins(&object, "p"), asMargins);
}

void tst_OrvPropertyUtils::nullObjectReadsDefaults()
{
    QCOMPARE(propertyAsInt(nullptr, "p"), 0);
    QVERIFY(!propertyAsSize(nullptr, "p").isValid());
    QCOMPARE(propertyAsPoint(nullptr, "p"), QPoint());
    QVERIFY(propertyAsString(nullptr, "p").isEmpty());
    QVERIFY(!propertyAsColor(nullptr, "p").isValid());
    QCOMPARE(propertyAsMargins(nullptr, nullptr), OrvMargins());
}

void tst_OrvPropertyUtils::gradient()
{
    QObject object;
    object.setProperty("top", QColor(Qt::white));
    object.setProperty("bottom", QStringLiteral("#000000"));
    const QLinearGradient gradient = readGradient(&object, "top", "bottom");
    QCOMPARE(gradient.coordinateMode(), QGradient::ObjectBoundingMode);
    QCOMPARE(gradient.start(), QPointF(0, 0));
    QCOMPARE(gradient.finalStop(), QPointF(0, 1));
    const QGradientStops stops = gradient.stops();
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0), QGradientStop(0, QColor(Qt::white)));
    QCOMPARE(stops.at(1), QGradientStop(1, QColor(Qt::black)));
}

void tst_OrvPropertyUtils::contentsRectShrinksInclusiveEdges()
{
    QCOMPARE(contentsRect(QRect(0, 0, 100, 50), OrvMargins(1, 2, 3, 4)), QRect(QPoint(1, 2), QPoint(96, 45)));
    QCOMPARE(contentsRect(QRect(10, 10, 20, 20), OrvMargins()), QRect(10, 10, 20, 20));
}

QTEST_GUILESS_MAIN(tst_OrvPropertyUtils)
#include "tst_orvpropertyutils.moc"
