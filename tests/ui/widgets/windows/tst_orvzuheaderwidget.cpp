#include "widgets/windows/orvzuheaderwidget.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
#include <QTest>

class tst_OrvZuHeaderWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void subHeaderModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        // Rows 1 and 3 are disabled: counting skips them.
        QTest::newRow("none") << 0 << 2 << QString();
        QTest::newRow("role") << 1 << 2 << QStringLiteral("Прогноз: Карусель");
        QTest::newRow("counter first") << 2 << 0 << QStringLiteral("Прогноз: 1 of 3");
        QTest::newRow("counter after disabled") << 2 << 4 << QStringLiteral("Прогноз: 3 of 3");
        QTest::newRow("counter on disabled row") << 2 << 3 << QString();
    }
    void subHeaderModes()
    {
        QFETCH(int, mode);
        QFETCH(int, row);
        QFETCH(QString, expected);
        QStandardItemModel model;
        const char *names[] = {"Первый", "Off", "Карусель", "Off", "Discovery"};
        for (int i = 0; i < 5; ++i) {
            auto *item = new QStandardItem(QString::fromUtf8(names[i]));
            item->setData(QString::fromUtf8(names[i]), Qt::UserRole + 3);
            item->setEnabled(i != 1 && i != 3);
            model.appendRow(item);
        }
        OrvZuHeaderWidget header;
        header.setSubHeaderText(QStringLiteral("old"));
        header.setSubheaderPrefix(QStringLiteral("Прогноз: "));
        header.setSubHeaderTextRole(Qt::UserRole + 3);
        QCOMPARE(header.subHeaderTextMode(), OrvZuHeaderWidget::RoleSubHeader);
        header.setSubHeaderTextMode(OrvZuHeaderWidget::SubHeaderMode(mode));
        header.setCurrentIndex(model.index(row, 0));
        QCOMPARE(header.subHeaderText(), expected);
        QCOMPARE(header.subHeaderTextRole(), Qt::UserRole + 3);
    }

    void modeZeroClearsAndDirectTextStays()
    {
        OrvZuHeaderWidget header;
        header.setHeaderText(QStringLiteral("<b>Фильмы</b>"));
        header.setSubHeaderText(QStringLiteral("Все"));
        QCOMPARE(header.subHeaderText(), QStringLiteral("Все"));
        header.setSubHeaderTextMode(OrvZuHeaderWidget::NoSubHeader);
        QVERIFY(header.subHeaderText().isEmpty());
        QCOMPARE(header.headerText(), QStringLiteral("<b>Фильмы</b>"));
        // Both lines and the margins take part in the height the owner's layout gets.
        const int twoLines = header.sizeHint().height();
        header.setSubHeaderText(QString());
        header.setHeaderText(QString());
        QVERIFY(twoLines > 0);
        header.setHeaderText(QStringLiteral("Фильмы"));
        header.setSubHeaderText(QStringLiteral("Все"));
        header.setContentsMargins(0, 10, 0, 6);
        QCOMPARE(header.sizeHint().height(), twoLines + 16);
    }

    // A title wider than the header ends in an ellipsis inside it and shows
    // whole again when the header is wide enough; the text stays whole.
    void longTitleIsElided()
    {
        const QString title = QStringLiteral("Кино без границ: большая подписка на фильмы и сериалы");
        OrvZuHeaderWidget header;
        header.setHeaderText(title);
        header.resize(200, 60);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        const auto *label = header.findChild<QLabel *>(QStringLiteral("OrvZuHeaderWidget_Header"));
        QVERIFY(label);
        QTRY_VERIFY(label->text().endsWith(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        QCOMPARE(header.headerText(), title);
        // The hint asks room for the whole title, not the elided one shown.
        QVERIFY(header.sizeHint().width() >= label->fontMetrics().horizontalAdvance(title));
        header.resize(label->fontMetrics().horizontalAdvance(title) + 40, 60);
        QTRY_COMPARE(label->text(), title);
    }
};

QTEST_MAIN(tst_OrvZuHeaderWidget)
#include "tst_orvzuheaderwidget.moc"
