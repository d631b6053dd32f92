// The sports categories: role 33 follows each linked content model, the
// category row is signalled when its content changes, and categories
// without a model answer as standard items.

#include "models/zuolympicscategorymodel.h"

#include "models/orvstandarditem.h"

#include <QtCore/QStringListModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

class tst_ZuOlympicsCategoryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsAndSignals()
    {
        Zu::OlympicsCategoryModel categories;
        QAbstractItemModelTester tester(&categories);
        OrvStandardItem results(QStringLiteral("RESULTS"), 2);
        results.insert(33, QStringLiteral("own"));
        categories.setItems({OrvStandardItem(QStringLiteral("PROGRAMS"), 0), results, OrvStandardItem(QStringLiteral("DIARY"), 3)});
        auto programmes = std::make_unique<QStringListModel>(QStringList{"a", "b", "c"});
        QStringListModel diary;
        QSignalSpy changed(&categories, &QAbstractItemModel::dataChanged);
        categories.setCategoryModel(0, programmes.get());
        categories.setCategoryModel(3, &diary);
        QCOMPARE(categories.index(0, 0).data(33), QVariant(3));
        QCOMPARE(categories.index(1, 0).data(33), QVariant(QStringLiteral("own")));
        QCOMPARE(categories.index(2, 0).data(33), QVariant(0));
        QCOMPARE(categories.index(0, 0).data(), QVariant(QStringLiteral("PROGRAMS")));
        QCOMPARE(categories.indexForCategory(3).row(), 2);
        QVERIFY(!categories.indexForCategory(7).isValid());

        changed.clear();
        diary.setStringList({"x", "y"});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 2);
        QCOMPARE(categories.index(2, 0).data(33), QVariant(2));
        changed.clear();
        programmes->removeRows(0, 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(categories.index(0, 0).data(33), QVariant(2));

        // A category whose model goes away, or is unlinked, answers as a
        // standard item again.
        programmes.reset();
        QVERIFY(!categories.index(0, 0).data(33).isValid());
        categories.setCategoryModel(3, nullptr);
        QVERIFY(!categories.categoryModel(3));
        QVERIFY(!categories.index(2, 0).data(33).isValid());
        changed.clear();
        diary.setStringList({});
        QCOMPARE(changed.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ZuOlympicsCategoryModel)

#include "tst_zuolympicscategorymodel.moc"
