#include "models/orvdatastorageitemmodel.h"

#include "modeltestrecords.h"

#include <QtCore/QPersistentModelIndex>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace ModelTestRecords;

namespace {

// Edits its own list between the key snapshots, as the real models do.
class KeyedModel : public OrvDataStorageItemModel
{
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_items.size())
            return QVariant();
        return role == Qt::UserRole ? m_items.at(index.row()).value("id") : QVariant();
    }
    void replace(const QList<OrvDataStorageItem> &items)
    {
        beginUpdateData(QStringLiteral("id"), &m_items);
        m_items = items;
        endUpdateData();
    }

private:
    QList<OrvDataStorageItem> m_items;
};

QList<int> rowsOf(const QList<QPersistentModelIndex> &indexes)
{
    QList<int> rows;
    for (const QPersistentModelIndex &index : indexes)
        rows.append(index.isValid() ? index.row() : -1);
    return rows;
}

} // namespace

class tst_OrvAbstractListModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstFillResets();
    void persistentIndexesFollowKeys_data();
    void persistentIndexesFollowKeys();
    void invalidKeysDoNotMatch();
};

void tst_OrvAbstractListModel::firstFillResets()
{
    KeyedModel model;
    QAbstractItemModelTester tester(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);

    model.replace(records({1, 2, 3}));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout.count(), 0);
    QCOMPARE(model.rowCount(), 3);

    model.replace(records({3, 1}));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(layout.count(), 1);
}

void tst_OrvAbstractListModel::persistentIndexesFollowKeys_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("unchanged") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << QList<int>{0, 2} << QList<int>{0, 2};
    QTest::newRow("rotated") << QList<int>{1, 2, 3} << QList<int>{3, 1, 2} << QList<int>{0, 2} << QList<int>{1, 0};
    QTest::newRow("key gone") << QList<int>{1, 2, 3} << QList<int>{1, 3} << QList<int>{1, 2} << QList<int>{-1, 1};
    QTest::newRow("duplicate takes last row") << QList<int>{1, 2} << QList<int>{2, 1, 1} << QList<int>{0} << QList<int>{2};
    QTest::newRow("all gone") << QList<int>{1, 2} << QList<int>{7, 8, 9} << QList<int>{0, 1} << QList<int>{-1, -1};
    QTest::newRow("insert before") << QList<int>{5, 6} << QList<int>{4, 5, 6} << QList<int>{0, 1} << QList<int>{1, 2};
}

void tst_OrvAbstractListModel::persistentIndexesFollowKeys()
{
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    QFETCH(QList<int>, held);
    QFETCH(QList<int>, expected);

    KeyedModel model;
    model.replace(records(before));
    QAbstractItemModelTester tester(&model);
    QList<QPersistentModelIndex> indexes;
    for (int row : held)
        indexes.append(QPersistentModelIndex(model.index(row, 0)));

    model.replace(records(after));
    QCOMPARE(rowsOf(indexes), expected);
    for (int i = 0; i < indexes.size(); ++i) {
        if (indexes.at(i).isValid())
            QCOMPARE(indexes.at(i).data(Qt::UserRole).toInt(), before.at(held.at(i)));
    }
}

void tst_OrvAbstractListModel::invalidKeysDoNotMatch()
{
    // Rows without the key field have invalid keys: an index on one stays
    // only while its row keeps an invalid key too.
    KeyedModel model;
    OrvDataStorageItem keyless(schema());
    model.replace({keyless, record(1)});
    QPersistentModelIndex onKeyless(model.index(0, 0));
    QPersistentModelIndex onOne(model.index(1, 0));

    model.replace({record(1), keyless});
    QVERIFY(!onKeyless.isValid());
    QCOMPARE(onOne.row(), 0);
}

QTEST_GUILESS_MAIN(tst_OrvAbstractListModel)
#include "tst_orvabstractlistmodel.moc"
