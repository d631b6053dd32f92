// The default row of movie lists that may begin with a banner, through a
// real list view resetting its current index.

#include "tvscreens/widgets/movielistcontroller.h"

#include "toolkit/orvlistview.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

class tst_MovieListController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultRowSkipsBannersAndDisabledRows_data()
    {
        QTest::addColumn<QString>("rows"); // b banner, d disabled, m movie, D disabled banner
        QTest::addColumn<int>("expected");
        QTest::newRow("banner first") << "bmm" << 1;
        QTest::newRow("movie first") << "mbm" << 0;
        QTest::newRow("banner then disabled movie") << "bdm" << 2;
        QTest::newRow("two banners") << "bbm" << 2;
        QTest::newRow("only banners") << "bDb" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void defaultRowSkipsBannersAndDisabledRows()
    {
        QFETCH(QString, rows);
        QFETCH(int, expected);
        QStandardItemModel model;
        for (const QChar kind : rows) {
            auto *item = new QStandardItem(kind == QLatin1Char('m') || kind == QLatin1Char('d') ? QStringLiteral("Фильм")
                                                                                               : QStringLiteral("Banner"));
            item->setData(kind == QLatin1Char('b') || kind == QLatin1Char('D'), Zu::MovieListController::BannerRole);
            item->setEnabled(kind != QLatin1Char('d') && kind != QLatin1Char('D'));
            model.appendRow(item);
        }
        OrvListView view;
        auto *controller = new Zu::MovieListController;
        view.setController(controller);
        QCOMPARE(controller->parent(), &view);
        view.setModel(&model);
        QCOMPARE(controller->defaultCurrentIndex().row(), expected);
        controller->resetCurrentIndex();
        QCOMPARE(view.currentIndex().row(), expected);
    }

    void noViewNoRow()
    {
        Zu::MovieListController controller;
        QVERIFY(!controller.defaultCurrentIndex().isValid());
    }
};

QTEST_MAIN(tst_MovieListController)
#include "tst_movielistcontroller.moc"
