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

    void textKeepsOffTheOutline_data()
    {
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<int>("padding");
        QTest::newRow("HD") << 3 << 14;
        QTest::newRow("SD") << 2 << 10;
        QTest::newRow("no padding") << 3 << 0;
    }

    // The texts stand the styled padding inside the outline's line, also a
    // long text that wraps.
    void textKeepsOffTheOutline()
    {
        QFETCH(int, borderWidth);
        QFETCH(int, padding);
        QWidget window;
        auto *button = new PurchaseOptionButton(&window);
        QVERIFY(button->setProperty("borderWidth", borderWidth));
        QVERIFY(button->setProperty("textPadding", padding));
        QCOMPARE(button->textPadding(), padding);
        button->setText(QStringLiteral("Для выбора нужного варианта перемещайтесь с помощью кнопок вверх и вниз"));
        button->setPrice(QStringLiteral("99 руб."));
        button->setGeometry(0, 0, 400, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect inside = button->outlineRect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
        const QRect room = inside.adjusted(padding - borderWidth / 2, padding - borderWidth / 2,
                                           borderWidth / 2 - padding, borderWidth / 2 - padding);
        for (const QLabel *label : button->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            QVERIFY2(room.contains(label->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6,%7 %8x%9")
                                    .arg(label->text())
                                    .arg(label->x())
                                    .arg(label->y())
                                    .arg(label->width())
                                    .arg(label->height())
                                    .arg(room.x())
                                    .arg(room.y())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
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
