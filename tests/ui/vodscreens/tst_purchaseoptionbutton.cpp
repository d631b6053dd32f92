// The heading button: where its outline runs for even and odd border
// widths, and how a price splits into amount and unit.

#include "vodscreens/purchaseoptionbutton.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using Zu::Vod::Presentation::PurchaseOptionButton;

class tst_PurchaseOptionButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outline_data()
    {
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<QMargins>("contentsMargins");
        QTest::addColumn<QRect>("outline");
        // 200x60 at the origin: the last column is 199, the last row 59.
        QTest::newRow("width 0") << 0 << QMargins() << QRect(0, 0, 200, 60);
        QTest::newRow("width 3") << 3 << QMargins() << QRect(1, 1, 198, 58);
        QTest::newRow("width 4, margins") << 4 << QMargins(10, 5, 10, 5) << QRect(12, 7, 176, 46);
    }

    void outline()
    {
        QFETCH(int, borderWidth);
        QFETCH(QMargins, contentsMargins);
        QFETCH(QRect, outline);
        PurchaseOptionButton button;
        button.setContentsMargins(contentsMargins);
        button.resize(200, 60);
        button.setBorderWidth(borderWidth);
        button.setBorderCornerRadius(8);
        QCOMPARE(button.outlineRect(), outline);
        // The style sets both by name.
        QVERIFY(button.setProperty("borderWidth", borderWidth + 1));
        QCOMPARE(button.borderWidth(), borderWidth + 1);
        QVERIFY(button.setProperty("borderCornerRadius", 12));
        QCOMPARE(button.borderCornerRadius(), 12);
    }

    void price_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("unit");
        QTest::newRow("amount and unit") << "99 руб." << "99" << "руб.";
        QTest::newRow("no blank") << "99" << "99" << "";
        QTest::newRow("third part dropped") << "500 bonus points" << "500" << "bonus";
        QTest::newRow("empty") << "" << "" << "";
    }

    void price()
    {
        QFETCH(QString, price);
        QFETCH(QString, amount);
        QFETCH(QString, unit);
        PurchaseOptionButton button;
        button.setText(QStringLiteral("To select the option"));
        button.setPrice(price);
        auto *amountLabel = button.findChild<QLabel *>(QStringLiteral("PurchaseOptionButton_PriceLabel"));
        QVERIFY(amountLabel);
        QCOMPARE(amountLabel->text(), amount);
        QStringList others;
        for (QLabel *label : button.findChildren<QLabel *>()) {
            if (label != amountLabel)
                others << label->text();
        }
        QCOMPARE(others, (QStringList{"To select the option", unit}));
    }
};

QTEST_MAIN(tst_PurchaseOptionButton)
#include "tst_purchaseoptionbutton.moc"
