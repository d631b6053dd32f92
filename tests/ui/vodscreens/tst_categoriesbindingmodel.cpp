// The category column over the catalogue's categories on the simulator's
// catalogue: its roles, the current row kept on its category across
// rebuilds, rows asked after a rebuild shrank the list, and the counter.
#include "categorizedcataloguerig.h"

#include "vod/orvtopmoviesorter.h"
#include "vod/sdpbookmarkedmovies.h"
#include "vodscreens/categoriesbindingmodel.h"
#include "vodscreens/categorizedmoviesmodel.h"

#include <QtCore/QItemSelectionModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Zu::Vod::Presentation::CategoriesBindingModel;
using Zu::Vod::Presentation::CategorizedMoviesModel;

namespace {

QList<OrvFixedCategory> movieScreenCategories()
{
    return {OrvFixedCategory::Builder().name(QStringLiteral("Все")).id(OrvSDPVodModule::AllCategoryID).externalId(QStringLiteral("ALL_MOVIES")).build(),
            OrvFixedCategory::Builder().name(QStringLiteral("Отложенные")).id(OrvSDPVodModule::HoldCategoryID).hideIfEmpty().build(),
            OrvFixedCategory::Builder().name(QStringLiteral("Топ 10")).id(OrvSDPVodModule::TopCategoryID).hideIfEmpty().build()};
}

} // namespace

class tst_CategoriesBindingModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CategorizedCatalogueRig> m_catalogue;
    std::unique_ptr<CategorizedMoviesModel> m_source;
    std::unique_ptr<CategoriesBindingModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    Zu::Vod::VodCatalog *catalog() const { return m_catalogue->catalog.get(); }
    OrvDataStorageItem movie(int id) const { return m_catalogue->rig.module->movie(OrvId(id)); }

    QModelIndex rowOf(const QString &id) const
    {
        const QModelIndexList found = m_model->match(m_model->index(0, 0), CategoriesBindingModel::IdRole, id, 1, Qt::MatchExactly);
        return found.value(0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_catalogue = std::make_unique<CategorizedCatalogueRig>();
        QVERIFY(m_catalogue->start());
    }
    void cleanupTestCase() { m_catalogue.reset(); }

    void init()
    {
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(5, 600000));
        m_source = std::make_unique<CategorizedMoviesModel>(catalog(), m_catalogue->rig.factory.engine,
                                                            CategorizedCatalogueRig::ordinaryFilter());
        m_source->topMovieSorter()->setFilter(CategorizedCatalogueRig::ordinaryFilter());
        m_source->topMovieSorter()->rotate();
        m_model = std::make_unique<CategoriesBindingModel>(m_source.get());
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get());
        m_source->setFixedCategories(movieScreenCategories(), {});
    }

    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        m_source.reset();
        catalog()->bookmarks()->clear();
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration());
    }

    void roles_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("genre name") << "51" << 0 << QVariant(QStringLiteral("Детское"));
        QTest::newRow("genre id") << "51" << 32 << QVariant(QStringLiteral("51"));
        QTest::newRow("genre count") << "51" << 33 << QVariant(1);
        QTest::newRow("genre external id") << "51" << 35 << QVariant(QStringLiteral("KIDS"));
        QTest::newRow("fixed name") << OrvSDPVodModule::AllCategoryID << 0 << QVariant(QStringLiteral("Все"));
        QTest::newRow("fixed external id") << OrvSDPVodModule::AllCategoryID << 35 << QVariant(QStringLiteral("ALL_MOVIES"));
        QTest::newRow("no external id") << OrvSDPVodModule::TopCategoryID << 35 << QVariant(QString());
        QTest::newRow("role 34") << "51" << 34 << QVariant();
        QTest::newRow("decoration") << "51" << 1 << QVariant();
        QTest::newRow("role 36") << "51" << 36 << QVariant();
    }
    void roles()
    {
        QFETCH(QString, id);
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QCOMPARE(m_model->rowCount(), m_source->categoriesCount());
        const QModelIndex row = rowOf(id);
        QVERIFY(row.isValid());
        QCOMPARE(row.row(), m_source->indexOfCategory(id));
        QCOMPARE(row.data(role), value);
        QCOMPARE(m_model->rowCount(row), 0);
    }

    // A rebuild keeps the current row on its category wherever it moves;
    // a category that goes takes the current row with it.
    void currentRowKept_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("bookmarkFirst");
        QTest::addColumn<int>("shift");  // rows the current one moves; -99: gone
        QTest::newRow("genre, bookmark added") << "3" << false << 1;
        QTest::newRow("genre, bookmark removed") << "3" << true << -1;
        QTest::newRow("all, bookmark added") << OrvSDPVodModule::AllCategoryID << false << 0;
        QTest::newRow("bookmarks removed") << OrvSDPVodModule::HoldCategoryID << true << -99;
    }
    void currentRowKept()
    {
        QFETCH(QString, current);
        QFETCH(bool, bookmarkFirst);
        QFETCH(int, shift);
        if (bookmarkFirst)
            QVERIFY(catalog()->bookmarks()->add(movie(1004)));
        QItemSelectionModel selection(m_model.get());
        const QModelIndex start = rowOf(current);
        QVERIFY(start.isValid());
        selection.setCurrentIndex(start, QItemSelectionModel::ClearAndSelect);
        QSignalSpy layouts(m_model.get(), &QAbstractItemModel::layoutChanged);
        if (bookmarkFirst)
            catalog()->bookmarks()->clear();
        else
            QVERIFY(catalog()->bookmarks()->add(movie(1004)));
        QCOMPARE(layouts.count(), 1);
        if (shift == -99) {
            QVERIFY(!selection.currentIndex().isValid());
            QVERIFY(!rowOf(current).isValid());
            return;
        }
        QCOMPARE(selection.currentIndex().row(), start.row() + shift);
        QCOMPARE(selection.currentIndex().data(CategoriesBindingModel::IdRole).toString(), current);
        QVERIFY(selection.isSelected(selection.currentIndex()));
    }

    // A view may still ask a row of the list before the rebuild.
    void staleRowAnswersNothing()
    {
        QVERIFY(catalog()->bookmarks()->add(movie(1004)));
        const int before = m_model->rowCount();
        const QModelIndex last = m_model->index(before - 1, 0);
        QVERIFY(last.data(CategoriesBindingModel::IdRole).isValid());
        catalog()->bookmarks()->clear();
        QCOMPARE(m_model->rowCount(), before - 1);
        for (int role : {0, 32, 33, 35})
            QVERIFY2(!m_model->data(last, role).isValid(), qPrintable(QString::number(role)));
        // The source's accessors answer nothing outside its rows.
        for (int row : {-1, before - 1, before + 1000}) {
            QCOMPARE(m_source->categoryId(row), QString());
            QCOMPARE(m_source->categoryName(row), QString());
            QCOMPARE(m_source->categoryExternalId(row), QString());
            QCOMPARE(m_source->itemsCount(row), 0);
        }
    }

    // A top ten that grows in place updates its count alone.
    void counterUpdated()
    {
        const QModelIndex top = rowOf(OrvSDPVodModule::TopCategoryID);
        QCOMPARE(top.data(CategoriesBindingModel::CountRole).toInt(), 5);
        QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy layouts(m_model.get(), &QAbstractItemModel::layoutChanged);
        Orv::TopMovieSorter::setConfiguration(Sdp::Vod::TopRatedMoviesConfiguration(7, 600000));
        m_source->topMovieSorter()->rotate();
        QCOMPARE(layouts.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex(), top);
        QCOMPARE(changed.first().at(1).toModelIndex(), top);
        QCOMPARE(top.data(CategoriesBindingModel::CountRole).toInt(), 7);
    }
};

QTEST_MAIN(tst_CategoriesBindingModel)
#include "tst_categoriesbindingmodel.moc"
