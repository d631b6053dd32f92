#include "models/orvstringlistmodel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvStringListModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rowsAndRoles();
};

void tst_OrvStringListModel::rowsAndRoles()
{
    OrvStringListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setStringList({QStringLiteral("А"), QStringLiteral("Б"), QString()});
    QCOMPARE(reset.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(1, 0)), QVariant(QStringLiteral("Б")));
    QCOMPARE(model.data(model.index(2, 0)), QVariant(QString()));
    QVERIFY(!model.data(model.index(1, 0), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(3, 0)).isValid());
    model.setStringList({});
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_OrvStringListModel)
#include "tst_orvstringlistmodel.moc"
