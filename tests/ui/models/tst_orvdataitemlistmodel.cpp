#include "models/orvdataitemlistmodel.h"
#include "models/orvmodeldataitem.h"

#include "modeltestrecords.h"
#include "orvlogcapture.h"

#include <QtCore/QPersistentModelIndex>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace ModelTestRecords;

namespace {

const int GroupRole = Qt::UserRole + 1;

class RecordModel : public OrvDataItemListModel
{
public:
    RecordModel() { setIdRole(Qt::UserRole); }

    QList<OrvDataStorageItem> source;
    int requeries = 0;

    using OrvDataItemListModel::insertSeparators;
    using OrvDataItemListModel::needsRequery;

protected:
    QByteArray fieldName(int role) const override
    {
        switch (role) {
        case Qt::DisplayRole: return "name";
        case Qt::UserRole: return "id";
        case GroupRole: return "group";
        default: return QByteArray();
        }
    }
    QList<OrvDataStorageItem> requeryItems() override
    {
        ++requeries;
        return source;
    }
};

// "s:A" for a separator of group A, "3" for the record with id 3.
QStringList rows(const RecordModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        out.append(model.isSeparator(index) ? QStringLiteral("s:") + index.data(GroupRole).toString()
                                            : index.data(Qt::UserRole).toString());
    }
    return out;
}

QList<OrvDataStorageItem> grouped(const QStringList &groups)
{
    QList<OrvDataStorageItem> out;
    for (int i = 0; i < groups.size(); ++i)
        out.append(record(i + 1, groups.at(i)));
    return out;
}

} // namespace

class tst_OrvDataItemListModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void separators_data();
    void separators();
    void separatorIsACopy();
    void fixedItems_data();
    void fixedItems();
    void activation();
    void correctPersistentIndexes();
    void correctWithoutPersistentIndexesLogsNothing();
    void removeRows_data();
    void removeRows();
    void insertRows();
    void allDataChangedOnEmptyListSendsNothing();
    void dataSourceNotImplemented();
};

void tst_OrvDataItemListModel::separators_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("one record") << QStringList{"A"} << QStringList{"1"};
    QTest::newRow("one group") << QStringList{"A", "A"} << QStringList{"s:A", "1", "2"};
    QTest::newRow("two groups") << QStringList{"A", "A", "B"} << QStringList{"s:A", "1", "2", "s:B", "3"};
    QTest::newRow("alternating") << QStringList{"A", "B", "A"} << QStringList{"s:A", "1", "s:B", "2", "s:A", "3"};
}

void tst_OrvDataItemListModel::separators()
{
    QFETCH(QStringList, groups);
    QFETCH(QStringList, expected);

    RecordModel model;
    QAbstractItemModelTester tester(&model);
    model.setSeparatorRole(GroupRole);
    model.setItemsAndReset(grouped(groups));
    QCOMPARE(rows(model), expected);
}

void tst_OrvDataItemListModel::separatorIsACopy()
{
    RecordModel model;
    model.setSeparatorRole(GroupRole);
    const QList<OrvDataStorageItem> source = grouped({"A", "B"});
    model.setItemsAndReset(source);

    const QModelIndex separator = model.index(2, 0);
    QVERIFY(model.isSeparator(separator));
    QCOMPARE(separator.data(Qt::UserRole).toInt(), -1);
    QCOMPARE(separator.data(Qt::DisplayRole), model.index(3, 0).data(Qt::DisplayRole));
    QCOMPARE(separator.data(GroupRole).toString(), QStringLiteral("B"));
    QCOMPARE(model.flags(separator), Qt::NoItemFlags);
    QCOMPARE(model.flags(model.index(3, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    // The data module's own records keep their name and id.
    QCOMPARE(source.at(1).name(), source.at(0).name());
    QVERIFY(source.at(1).name() != QLatin1String("separator"));
    QCOMPARE(source.at(1).valueAsInt("id"), 2);
}

void tst_OrvDataItemListModel::fixedItems_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("keys 0 and 3") << QList<int>{0, 3} << 5 << QStringList{"100", "1", "2", "103", "3", "4", "5"};
    QTest::newRow("at the end") << QList<int>{2} << 2 << QStringList{"1", "2", "102"};
    QTest::newRow("past the end appends") << QList<int>{9} << 2 << QStringList{"1", "2", "109"};
    QTest::newRow("empty list") << QList<int>{0, 1} << 0 << QStringList{"100", "101"};
}

void tst_OrvDataItemListModel::fixedItems()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, records);
    QFETCH(QStringList, expected);

    RecordModel model;
    QAbstractItemModelTester tester(&model);
    for (int key : keys)
        model.insertFixedItem(key, new OrvModelDataItem(record(100 + key)));
    QVERIFY(model.fixedItemsChanged());

    QList<int> ids;
    for (int i = 1; i <= records; ++i)
        ids.append(i);
    model.setItemsAndReset(ModelTestRecords::records(ids));
    QVERIFY(!model.fixedItemsChanged());
    QCOMPARE(rows(model), expected);
    QCOMPARE(model.isFixedItem(model.index(0, 0)), keys.contains(0));

    // Replacing and deleting take the model's own objects away.
    model.insertFixedItem(keys.first(), new OrvModelDataItem(record(200)));
    QCOMPARE(model.fixedItemCount(), keys.size());
    model.deleteFixedItem(keys.first());
    model.deleteFixedItem(1000);
    QCOMPARE(model.fixedItemCount(), keys.size() - 1);
    QVERIFY(model.fixedItemsChanged());
}

void tst_OrvDataItemListModel::activation()
{
    RecordModel model;
    QAbstractItemModelTester tester(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.source = records({1, 2});

    model.invalidate();
    QCOMPARE(model.requeries, 0);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(model.needsRequery());

    model.activate();
    QCOMPARE(model.requeries, 1);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.needsRequery());

    model.activate();
    QCOMPARE(model.requeries, 1);

    model.source = records({1, 2, 3});
    model.invalidate();
    QCOMPARE(model.requeries, 2);
    QCOMPARE(model.rowCount(), 3);

    model.setActive(false);
    QVERIFY(!model.isActive());
    model.invalidate();
    QCOMPARE(model.requeries, 2);
    model.setActive(true);
    QCOMPARE(model.requeries, 3);
}

void tst_OrvDataItemListModel::correctPersistentIndexes()
{
    RecordModel model;
    model.setItemsAndReset(records({1, 2, 3, 4}));
    QAbstractItemModelTester tester(&model);
    QPersistentModelIndex current(model.index(2, 0));
    QPersistentModelIndex gone(model.index(1, 0));
    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);

    OrvLogCapture log(OrvLog::Info);
    model.setItemsAndCorrectPersistentIndexes(records({4, 3, 1}), Qt::UserRole, "id");
    QCOMPARE(about.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(current.row(), 1);
    QCOMPARE(current.data(Qt::UserRole).toInt(), 3);
    QVERIFY(!gone.isValid());
    QVERIFY(log.lines().join('\n').contains(QLatin1String("setItems corrected")));
}

void tst_OrvDataItemListModel::correctWithoutPersistentIndexesLogsNothing()
{
    RecordModel model;
    model.setItemsAndReset(records({1, 2}));
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    OrvLogCapture log(OrvLog::Info);
    model.setItemsAndCorrectPersistentIndexes(records({2, 1}), Qt::UserRole, "id");
    QCOMPARE(changed.count(), 1);
    QVERIFY(!log.lines().join('\n').contains(QLatin1String("setItems corrected")));
}

void tst_OrvDataItemListModel::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("count 0") << 0 << 0 << false << QStringList{"1", "2", "3", "4"};
    QTest::newRow("row -1") << -1 << 1 << false << QStringList{"1", "2", "3", "4"};
    QTest::newRow("past the end") << 3 << 2 << false << QStringList{"1", "2", "3", "4"};
    QTest::newRow("middle") << 1 << 2 << true << QStringList{"1", "4"};
    QTest::newRow("last") << 3 << 1 << true << QStringList{"1", "2", "3"};
}

void tst_OrvDataItemListModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QStringList, expected);

    RecordModel model;
    model.setItemsAndReset(records({1, 2, 3, 4}));
    QAbstractItemModelTester tester(&model);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QCOMPARE(model.removeRows(row, count), result);
    QCOMPARE(rows(model), expected);
    QCOMPARE(removed.count(), result ? 1 : 0);
}

void tst_OrvDataItemListModel::insertRows()
{
    RecordModel model;
    QAbstractItemModelTester tester(&model);
    QVERIFY(!model.insertRows(0, QList<OrvDataStorageItem>()));
    QVERIFY(!model.insertRows(1, records({1})));
    QVERIFY(model.insertRows(0, records({1, 2})));
    model.insertRow(1, record(5));
    QVERIFY(model.insertRows(3, 1));
    QCOMPARE(rows(model), (QStringList{"1", "5", "2", ""}));
    QVERIFY(model.itemFromIndex(model.index(7, 0)).isEmpty());
}

void tst_OrvDataItemListModel::allDataChangedOnEmptyListSendsNothing()
{
    RecordModel model;
    QAbstractItemModelTester tester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.emitAllDataChanged();
    QCOMPARE(changed.count(), 0);

    model.setItemsAndReset(records({1, 2, 3}));
    model.emitAllDataChanged();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
}

void tst_OrvDataItemListModel::dataSourceNotImplemented()
{
    RecordModel model;
    OrvLogCapture log(OrvLog::Warning);
    model.setConnectedToDataSource(true);
    QVERIFY(model.isConnectedToDataSource());
    model.setConnectedToDataSource(true);
    model.setConnectedToDataSource(false);
    QVERIFY(!model.isConnectedToDataSource());
    const QString text = log.lines().join('\n');
    QCOMPARE(text.count(QLatin1String("Data source not implemented")), 2);
    QVERIFY(text.contains(QLatin1String("disconnectFromDataSource")));
}

QTEST_GUILESS_MAIN(tst_OrvDataItemListModel)
#include "tst_orvdataitemlistmodel.moc"
