// The search categories answer the search model's counts of their kinds and
// repaint them with every new result set.

#include "models/orvstandarditem.h"
#include "models/orvzusearchcategorymodel.h"
#include "models/orvzusearchmodel.h"
#include "toolkit/orvuihelpers.h"

#include "btvsourcedouble.h"
#include "vodsourcedouble.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

class tst_OrvZuSearchCategoryModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countsFollowTheResults()
    {
        VodSourceDouble movies;
        BtvSourceDouble programs;
        movies.allMovies = {VodSourceDouble::record("movie", 1, QStringLiteral("Москва слезам не верит"))};
        programs.guides.insert(QStringLiteral("3"), {BtvSourceDouble::program(31, 3, 0, 60, QStringLiteral("Москва. Кремль")),
                                                     BtvSourceDouble::program(32, 3, 60, 120, QStringLiteral("Московский дозор"))});
        OrvZuSearchModel search;
        OrvZuSearchCategoryModel categories;
        QAbstractItemModelTester tester(&categories, QAbstractItemModelTester::FailureReportingMode::QtTest);
        categories.addItem(OrvStandardItem(QStringLiteral("CATEGORY_ALL"), 15));
        categories.addItem(OrvStandardItem(QStringLiteral("CATEGORY_PROGRAMS"), 8));
        categories.addItem(OrvStandardItem(QStringLiteral("CATEGORY_MOVIES"), 1));
        categories.addItem(OrvStandardItem(QStringLiteral("NO_KINDS")));
        QVERIFY(!categories.index(0, 0).data(OrvZuSearchCategoryModel::CountRole).isValid());

        categories.setSearchModel(&search);
        QSignalSpy changed(&categories, &QAbstractItemModel::dataChanged);
        search.search(prepareSearchPattern(QStringLiteral("моск")));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 3);
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{OrvZuSearchCategoryModel::CountRole});
        QList<QVariant> counts;
        for (int row = 0; row < categories.rowCount(); ++row)
            counts << categories.index(row, 0).data(OrvZuSearchCategoryModel::CountRole);
        QCOMPARE(counts, (QList<QVariant>{3, 2, 1, QVariant()}));
        QCOMPARE(categories.index(1, 0).data(Qt::DisplayRole).toString(), QStringLiteral("CATEGORY_PROGRAMS"));

        search.clear();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(categories.index(0, 0).data(OrvZuSearchCategoryModel::CountRole).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_OrvZuSearchCategoryModel)
#include "tst_orvzusearchcategorymodel.moc"
