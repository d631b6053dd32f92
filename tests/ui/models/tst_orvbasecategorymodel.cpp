#include "models/orvbasecategorymodel.h"

#include "infrastructure/storage/orvmutabledataschema.h"

#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

OrvDataStorageItem genre(const QString &id, const QString &name)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("g_id", id);
    item.insert("g_name", name);
    return item;
}

// Genres and counts set by the test.
class CategoryModel : public OrvBaseCategoryModel
{
public:
    QList<OrvDataStorageItem> genres;
    QHash<QString, int> counts;

    QList<OrvDataStorageItem> categories() const override { return genres; }
    int rowCountByCategoryId(const QString &id) const override { return counts.value(id); }

protected:
    QByteArray fieldName(int role) const override
    {
        switch (role) {
        case NameRole: return "g_name";
        case IdRole: return "g_id";
        case ExternalIdRole: return "g_ext";
        default: return QByteArray();
        }
    }
};

QStringList rows(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        out.append(index.data(32).toString() + QLatin1Char(':') + index.data(33).toString());
    }
    return out;
}

} // namespace

class tst_OrvBaseCategoryModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fixedAndGenres_data();
    void fixedAndGenres();
    void rebuildKeepsCurrentCategory();
    void fixedCategoryRecords();
};

void tst_OrvBaseCategoryModel::fixedAndGenres_data()
{
    QTest::addColumn<bool>("hideAllIfEmpty");
    QTest::addColumn<int>("allCount");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("hidden while empty") << true << 0 << QStringList{"fav:0", "g1:2"};
    QTest::newRow("hide flag, not empty") << true << 4 << QStringList{"all:4", "fav:0", "g1:2"};
    QTest::newRow("shown while empty") << false << 0 << QStringList{"all:0", "fav:0", "g1:2"};
}

void tst_OrvBaseCategoryModel::fixedAndGenres()
{
    QFETCH(bool, hideAllIfEmpty);
    QFETCH(int, allCount);
    QFETCH(QStringList, expected);

    CategoryModel model;
    QAbstractItemModelTester tester(&model);
    model.genres = {genre("g1", "Drama"), genre("g2", "Empty")};
    model.counts = {{"all", allCount}, {"g1", 2}};
    OrvFixedCategory::Builder all;
    all.name(QStringLiteral("ALL")).id(QStringLiteral("all"));
    if (hideAllIfEmpty)
        all.hideIfEmpty();
    model.setFixedCategories(QList<OrvFixedCategory>{
        all.build(), OrvFixedCategory::Builder().name(QStringLiteral("FAV")).id(QStringLiteral("fav")).build()});
    QCOMPARE(rows(model), expected);
}

void tst_OrvBaseCategoryModel::rebuildKeepsCurrentCategory()
{
    CategoryModel model;
    QAbstractItemModelTester tester(&model);
    model.genres = {genre("g1", "A"), genre("g2", "B"), genre("g3", "C")};
    model.counts = {{"g1", 1}, {"g2", 1}, {"g3", 1}};
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.updateData();
    QCOMPARE(reset.count(), 1);
    QPersistentModelIndex current(model.index(2, 0));

    model.counts.insert("g1", 0);
    model.updateData();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(current.row(), 1);
    QCOMPARE(current.data(32).toString(), QStringLiteral("g3"));
    QCOMPARE(rows(model), (QStringList{"g2:1", "g3:1"}));

    model.counts.clear();
    model.updateData();
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void tst_OrvBaseCategoryModel::fixedCategoryRecords()
{
    CategoryModel model;
    OrvDataStorageItem own = genre("mine", "Mine");
    own.insert("extra", 5);
    model.setFixedCategories(QList<OrvDataStorageItem>{own});
    QVERIFY(model.containsFixedCategory(QStringLiteral("mine")));
    QVERIFY(model.fixedCategory(QStringLiteral("mine")).isSharedWith(own));
    QVERIFY(model.fixedCategory(QStringLiteral("other")).isEmpty());

    model.setFixedCategories(QList<OrvFixedCategory>{
        OrvFixedCategory::Builder().id(QStringLiteral("built")).externalId(QStringLiteral("x1")).build()});
    const OrvDataStorageItem built = model.fixedCategory(QStringLiteral("built"));
    QCOMPARE(built.valueAsString("g_ext"), QStringLiteral("x1"));
    QVERIFY(!built.contains("g_name"));
    QCOMPARE(model.index(0, 0).data(35).toString(), QStringLiteral("x1"));

    model.addFixedCategory(genre("second", "S"));
    QCOMPARE(rows(model), (QStringList{"built:0", "second:0"}));
    model.clearFixedCategory();
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_OrvBaseCategoryModel)
#include "tst_orvbasecategorymodel.moc"
