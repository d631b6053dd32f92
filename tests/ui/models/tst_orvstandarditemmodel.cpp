#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QTranslator>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

class MenuTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) == "OrvStandardItemModel" && QByteArray(sourceText) == "MENU_TV")
            return QStringLiteral("Телевидение");
        return QString();
    }
};

QStringList texts(const OrvStandardItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.index(row, 0).data().toString());
    return out;
}

void fill(OrvStandardItemModel *model, int count)
{
    QList<OrvStandardItem> items;
    for (int i = 0; i < count; ++i)
        items.append(OrvStandardItem(QString::number(i), i));
    model->setItems(items);
}

} // namespace

class tst_OrvStandardItemModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void displayTextIsTranslated();
    void itemValuesAndFlags();
    void setData();
    void removeRows_data();
    void removeRows();
    void insertAndUpdate();
    void correctPersistentIndexes();
};

void tst_OrvStandardItemModel::displayTextIsTranslated()
{
    MenuTranslator translator;
    QCoreApplication::installTranslator(&translator);
    OrvStandardItemModel model;
    model.addItem(OrvStandardItem(QStringLiteral("MENU_TV")));
    model.addItem(OrvStandardItem(QStringLiteral("MENU_UNKNOWN"), 7));
    QAbstractItemModelTester tester(&model);

    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Телевидение"));
    QVERIFY(!model.index(0, 0).data(32).isValid());
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("MENU_UNKNOWN"));
    QCOMPARE(model.index(1, 0).data(32).toInt(), 7);
    QCoreApplication::removeTranslator(&translator);
}

void tst_OrvStandardItemModel::itemValuesAndFlags()
{
    OrvStandardItem item(QStringLiteral("a"));
    item.insert(40, QStringLiteral("x"));
    OrvStandardItem copy = item;
    copy.insert(40, QStringLiteral("y"));
    copy.setFlags(Qt::ItemIsEnabled);
    QCOMPARE(item.value(40).toString(), QStringLiteral("x"));
    QCOMPARE(item.flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!item.value(41).isValid());

    OrvStandardItemModel model;
    model.addItem(item);
    model.addItem(item, Qt::NoItemFlags);
    QAbstractItemModelTester tester(&model);
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(1, 0)), Qt::NoItemFlags);
    OrvStandardItemModel other;
    other.addItem(item);
    QCOMPARE(model.flags(other.index(0, 0)), Qt::NoItemFlags);
    QVERIFY(!model.itemFromIndex(QModelIndex()));
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    // The model keeps a copy of its own.
    model.itemFromIndex(model.index(0, 0))->insert(40, QStringLiteral("z"));
    QCOMPARE(item.value(40).toString(), QStringLiteral("x"));
}

void tst_OrvStandardItemModel::setData()
{
    OrvStandardItemModel model;
    fill(&model, 2);
    QAbstractItemModelTester tester(&model);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy field(&model, &OrvStandardItemModel::dataFieldChanged);

    QVERIFY(model.setData(model.index(1, 0), 1, 32));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(field.count(), 0);

    QVERIFY(model.setData(model.index(1, 0), true, 40));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.count(), 1);
    QCOMPARE(field.at(0).at(1).toInt(), 40);
    QCOMPARE(model.index(1, 0).data(40).toBool(), true);

    QVERIFY(!model.setData(QModelIndex(), 1, 40));
}

void tst_OrvStandardItemModel::removeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("announced");

    const QStringList all{"0", "1", "2", "3", "4"};
    QTest::newRow("clipped at the end") << 3 << 10 << true << QStringList{"0", "1", "2"} << QList<int>{3, 4};
    QTest::newRow("row at the end") << 5 << 1 << false << all << QList<int>();
    QTest::newRow("negative row") << -1 << 1 << false << all << QList<int>();
    QTest::newRow("count 0") << 2 << 0 << true << all << QList<int>();
    QTest::newRow("one") << 0 << 1 << true << QStringList{"1", "2", "3", "4"} << QList<int>{0, 0};
}

void tst_OrvStandardItemModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, announced);

    OrvStandardItemModel model;
    fill(&model, 5);
    QAbstractItemModelTester tester(&model);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QCOMPARE(model.removeRows(row, count), result);
    QCOMPARE(texts(model), expected);
    if (announced.isEmpty()) {
        QCOMPARE(removed.count(), 0);
    } else {
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), announced.at(0));
        QCOMPARE(removed.at(0).at(2).toInt(), announced.at(1));
    }
}

void tst_OrvStandardItemModel::insertAndUpdate()
{
    OrvStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    model.addItemWithSignal(OrvStandardItem(QStringLiteral("b")));
    model.insertItemWithSignal(0, OrvStandardItem(QStringLiteral("a")));
    QCOMPARE(texts(model), (QStringList{"a", "b"}));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.updateItemWithSignal(-1, OrvStandardItem(QStringLiteral("x")));
    model.updateItemWithSignal(2, OrvStandardItem(QStringLiteral("x")));
    QCOMPARE(changed.count(), 0);
    model.updateItemWithSignal(1, OrvStandardItem(QStringLiteral("c")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(texts(model), (QStringList{"a", "c"}));

    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void tst_OrvStandardItemModel::correctPersistentIndexes()
{
    OrvStandardItemModel model;
    fill(&model, 4);
    QAbstractItemModelTester tester(&model);
    QPersistentModelIndex current(model.index(2, 0));
    QPersistentModelIndex gone(model.index(0, 0));

    model.setItemsAndCorrectPersistentIndexes({OrvStandardItem(QStringLiteral("3"), 3), OrvStandardItem(QStringLiteral("2"), 2)},
                                              32);
    QCOMPARE(current.row(), 1);
    QCOMPARE(current.data().toString(), QStringLiteral("2"));
    QVERIFY(!gone.isValid());
}

QTEST_GUILESS_MAIN(tst_OrvStandardItemModel)
#include "tst_orvstandarditemmodel.moc"
