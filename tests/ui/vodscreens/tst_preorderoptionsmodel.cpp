// The preorder price lists as list rows: name with dates and price, icon
// and description by role; the price list behind an index.

#include "vodscreens/preorderoptionsmodel.h"
#include "vodscreentexts.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Zu::Vod::Presentation::PreorderOptionsModel;
using namespace VodScreenTexts;

class tst_PreorderOptionsModel : public QObject
{
    Q_OBJECT
    Language m_language;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_language.use(QStringLiteral("en"))); }

    void rows()
    {
        PreorderOptionsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setOptions({priceList(1, 9900, "VODPACKAGE", 172800, 86400), priceList(2, 29900, "ESTVODPACKAGE", 0, 0),
                          priceList(2, 29900, "ESTVODPACKAGE", 0, 0)});
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.rowCount(model.index(0)), 0);
        // Before the start time is known the rows carry no dates.
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Buy 48 hours (99 rub.)"));
        model.setStartTime(QDateTime(QDate(2026, 12, 31), QTime(23, 0), Qt::UTC));
        QCOMPARE(model.index(0).data().toString(), QStringLiteral("Buy 48 hours from 31.12.2026 to 01.01.2027 (99 rub.)"));
        QCOMPARE(model.index(1).data(Qt::DisplayRole).toString(), QStringLiteral("Buy to collection from 31.12.2026 (299 rub.)"));
        QCOMPARE(model.index(1).data(Qt::DecorationRole).toString(), QStringLiteral(":/style/pix/usagerules/icon_buy.png"));
        QCOMPARE(model.index(0).data(Qt::UserRole).toString(), QStringLiteral("Buy video"));
        QVERIFY(!model.index(0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(model.optionForIndex(model.index(2)).id(), 2);
        QVERIFY(!model.optionForIndex(QModelIndex()).isValid());
        QVERIFY(!model.optionForIndex(model.index(5)).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_PreorderOptionsModel)
#include "tst_preorderoptionsmodel.moc"
