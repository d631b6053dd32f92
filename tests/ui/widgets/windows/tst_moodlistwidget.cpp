#include "windowkeys.h"
#include "catalogue/episodelayouts.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/moodlistwidget.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QTest>

class tst_MoodListWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void okActivatesTheCurrentMood_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("activatedRow");
        QTest::newRow("first mood") << 4 << 0 << 0;
        QTest::newRow("third mood") << 4 << 2 << 2;
        QTest::newRow("past the last") << 4 << 9 << 3;
        QTest::newRow("no moods") << 0 << 1 << -1;
    }
    void okActivatesTheCurrentMood()
    {
        QFETCH(int, rows);
        QFETCH(int, downs);
        QFETCH(int, activatedRow);
        QWidget top;
        top.resize(800, 600);
        auto *moods = new Zu::MoodListWidget(&top);
        QStandardItemModel model;
        for (int i = 0; i < rows; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Настроение %1").arg(i)));
        moods->setModel(&model);
        moods->resize(moods->sizeHint());
        QSignalSpy activated(moods, &Zu::MoodListWidget::activated);
        top.show();
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        moods->setFocus();
        QTRY_VERIFY(moods->listView()->hasFocus());
        for (int i = 0; i < downs; ++i)
            WindowKeys::press(moods, Qt::Key_Down);
        WindowKeys::press(moods, Qt::Key_Return);
        if (activatedRow < 0) {
            QCOMPARE(activated.count(), 0);
            QVERIFY(!moods->currentIndex().isValid());
        } else {
            QCOMPARE(activated.count(), 1);
            QCOMPARE(activated.first().first().toModelIndex().row(), activatedRow);
            QCOMPARE(moods->currentIndex().row(), activatedRow);
        }
    }

    void headerIsPlainTextAboveTheList()
    {
        Zu::MoodListWidget moods;
        QStandardItemModel model;
        for (int i = 0; i < 6; ++i)
            model.appendRow(new QStandardItem(QStringLiteral("Весёлое")));
        moods.setModel(&model);
        const QString header = QStringLiteral("<b>Я ХОЧУ</b>");
        moods.setHeaderText(header);
        QCOMPARE(moods.headerText(), header);
        auto *label = moods.findChild<QLabel *>(QStringLiteral("MoodListWidget_Header"));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        moods.resize(moods.sizeHint());
        moods.show();
        QVERIFY(QTest::qWaitForWindowExposed(&moods));
        QVERIFY(label->geometry().bottom() < moods.listView()->geometry().top());
        QVERIFY(moods.rect().contains(moods.listView()->geometry()));
        // Every mood fits into the hinted size.
        const QModelIndex last = model.index(5, 0);
        QTRY_VERIFY(!moods.listView()->visualRect(last).isEmpty());
        QVERIFY(moods.listView()->rect().contains(moods.listView()->visualRect(last)));
    }

    // A long mood keeps its whole name at the hinted size, whatever room the
    // list keeps round its rows.
    void hintedWidthHoldsTheLongestMood_data()
    {
        QTest::addColumn<int>("spacing");
        QTest::newRow("no room round the rows") << 0;
        QTest::newRow("rows 12 px inside the list") << 12;
    }
    void hintedWidthHoldsTheLongestMood()
    {
        QFETCH(int, spacing);
        QWidget top;
        top.resize(1280, 720);
        auto *moods = new Zu::MoodListWidget(&top);
        moods->listView()->setSpacing(spacing);
        QStandardItemModel model;
        const QString longest = QStringLiteral("Весёлое, для всей семьи и друзей");
        for (const QString &name : {QStringLiteral("Спокойное"), longest, QStringLiteral("Захватывающее")})
            model.appendRow(new QStandardItem(name));
        moods->setModel(&model);
        moods->resize(moods->sizeHint());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        OrvListView *list = moods->listView();
        const QModelIndex row = model.index(1, 0);
        QTRY_VERIFY(!list->visualRect(row).isEmpty());
        const QFontMetrics metrics(list->font());
        // The name stands clear of the bar's ends, where its render puts it.
        const int ends = 2 * qMax(moodListTextPadding(), metrics.averageCharWidth());
        QVERIFY(list->visualRect(row).width() >= metrics.horizontalAdvance(longest) + ends);
    }

    // A mood too long for the screen: the list takes the safe area's whole
    // width, no more, before the name is cut short.
    void tooLongAMoodTakesTheSafeAreaWidth_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("safeWidth");
        QTest::newRow("wide screen") << QSize(1280, 720) << 1152;
        QTest::newRow("small screen") << QSize(720, 576) << 648;
    }
    void tooLongAMoodTakesTheSafeAreaWidth()
    {
        QFETCH(QSize, screen);
        QFETCH(int, safeWidth);
        QWidget top;
        top.resize(screen);
        auto *moods = new Zu::MoodListWidget(&top);
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("Спокойное")));
        model.appendRow(new QStandardItem(QStringLiteral("Неспешное и вдумчивое, для долгого зимнего вечера ").repeated(6)));
        moods->setModel(&model);
        QCOMPARE(moods->sizeHint().width(), safeWidth);
    }

    void sizeHintGrowsWithTheMoods()
    {
        Zu::MoodListWidget moods;
        QStandardItemModel model;
        moods.setModel(&model);
        const int empty = moods.sizeHint().height();
        model.appendRow(new QStandardItem(QStringLiteral("Romantic")));
        model.appendRow(new QStandardItem(QStringLiteral("Страшное")));
        QVERIFY(moods.sizeHint().height() > empty);
    }
};

QTEST_MAIN(tst_MoodListWidget)
#include "tst_moodlistwidget.moc"
