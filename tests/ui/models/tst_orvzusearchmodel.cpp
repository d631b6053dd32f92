// The search results over a movie and a programme source: word starts in
// Cyrillic, е/ё, the fields searched, kinds and counts, the locale's order,
// and what reaches the results from the sources.

#include "models/orvprogramlistmodel.h"
#include "models/orvvodlistmodel.h"
#include "models/orvzusearchmodel.h"
#include "toolkit/orvuihelpers.h"

#include "btvsourcedouble.h"
#include "vodsourcedouble.h"

#include <QtCore/QLocale>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

OrvDataStorageItem movie(int id, const QString &name, const QString &director = QString(), const QString &actors = QString())
{
    OrvDataStorageItem item = VodSourceDouble::record("movie", id, name);
    item.insert("director", director);
    item.insert("actors", actors);
    item.insert("year", 1979);
    item.insert("country", QStringLiteral("СССР"));
    return item;
}

QStringList names(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(OrvZuSearchModel::NameRole).toString();
    return out;
}

} // namespace

class tst_OrvZuSearchModel : public QObject
{
    Q_OBJECT
private:
    VodSourceDouble *movies = nullptr;
    BtvSourceDouble *programs = nullptr;

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void init()
    {
        movies = new VodSourceDouble;
        programs = new BtvSourceDouble;
        movies->allMovies = {movie(1, QStringLiteral("Москва слезам не верит"), QStringLiteral("Владимир Меньшов")),
                             movie(2, QStringLiteral("Ёжик в тумане")),
                             movie(3, QStringLiteral("Елки-палки")),
                             movie(4, QStringLiteral("Moscow on the Hudson"), QString(), QStringLiteral("Robin Williams")),
                             movie(5, QStringLiteral("Подмосковные вечера"))};
        programs->guides.insert(QStringLiteral("7"), {BtvSourceDouble::program(71, 7, 100, 200, QStringLiteral("Новости. Москва")),
                                                      BtvSourceDouble::program(72, 7, 200, 300, QStringLiteral("ёлка")),
                                                      BtvSourceDouble::program(73, 7, 300, 400, QStringLiteral("Ель"))});
    }

    void cleanup()
    {
        delete movies;
        delete programs;
    }

    // Typed text as the search screen prepares it.
    void matches_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("Cyrillic word start, any case")
            << "моСК" << QStringList{"Москва слезам не верит", "Новости. Москва"};
        QTest::newRow("inside a word finds nothing") << "оскв" << QStringList();
        QTest::newRow("е finds ё") << "ежик" << QStringList{"Ёжик в тумане"};
        QTest::newRow("ё finds only ё") << "ёл" << QStringList{"ёлка"};
        QTest::newRow("е finds both") << "ел" << QStringList{"ёлка", "Ель", "Елки-палки"};
        QTest::newRow("director") << "меньш" << QStringList{"Москва слезам не верит"};
        QTest::newRow("actors, Latin") << "robin" << QStringList{"Moscow on the Hudson"};
        QTest::newRow("leading blanks dropped") << "   моск" << QStringList{"Москва слезам не верит", "Новости. Москва"};
        QTest::newRow("trailing blank kept") << "москва " << QStringList{"Москва слезам не верит"};
        QTest::newRow("expression characters are literal") << "(.*" << QStringList();
        QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x')) << QStringList();
    }

    void matches()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        OrvZuSearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.search(prepareSearchPattern(typed));
        QStringList listed = names(model);
        listed.sort();
        found.sort();
        QCOMPARE(listed, found);
        QCOMPARE(model.searchResultCount(OrvZuSearchModel::AllKinds), found.size());
    }

    // Kinds and their counts; results sorted as Russian sorts, not by code.
    void kindsCountsAndOrder()
    {
        OrvZuSearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.search(prepareSearchPattern(QStringLiteral("ел")));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(names(model), (QStringList{"ёлка", "Елки-палки", "Ель"}));
        QCOMPARE(model.searchResultCount(OrvZuSearchModel::MovieKind), 1);
        QCOMPARE(model.searchResultCount(OrvZuSearchModel::ProgramKind), 2);
        QCOMPARE(model.searchResultCount(OrvZuSearchModel::AllKinds), 3);

        model.filter(OrvZuSearchModel::ProgramKind);
        QCOMPARE(names(model), (QStringList{"ёлка", "Ель"}));
        const QModelIndex program = model.index(0, 0);
        QCOMPARE(program.data(OrvZuSearchModel::KindRole).toInt(), int(OrvZuSearchModel::ProgramKind));
        QCOMPARE(program.data(32).toInt(), 72);
        // The counts do not follow the kinds shown.
        QCOMPARE(model.searchResultCount(OrvZuSearchModel::MovieKind), 1);

        model.filter(OrvZuSearchModel::MovieKind);
        const QModelIndex found = model.index(0, 0);
        QCOMPARE(found.data(OrvZuSearchModel::KindRole).toInt(), int(OrvZuSearchModel::MovieKind));
        QCOMPARE(found.data(32).toInt(), 3);
        QCOMPARE(found.data(OrvZuSearchModel::DescriptionRole).toString(), QStringLiteral("1979, СССР"));
        QCOMPARE(found.data(OrvZuSearchModel::PictureRole), model.movieModel()->index(0, 0).data(1));

        // A new search keeps the kinds chosen.
        model.search(prepareSearchPattern(QStringLiteral("моск")));
        QCOMPARE(names(model), (QStringList{"Москва слезам не верит"}));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.searchResultCount(OrvZuSearchModel::AllKinds), 0);
    }

    // Names met by later searches sort in among those ranked before, and a
    // change of locale orders everything again.
    void orderAcrossSearchesAndLocales()
    {
        OrvZuSearchModel model;
        model.search(prepareSearchPattern(QStringLiteral("ел")));
        QCOMPARE(names(model), (QStringList{"ёлка", "Елки-палки", "Ель"}));
        movies->allMovies << movie(6, QStringLiteral("Ёлочка"));
        programs->guides[QStringLiteral("7")] << BtvSourceDouble::program(74, 7, 400, 500, QStringLiteral("Елена"));
        model.search(prepareSearchPattern(QStringLiteral("ел")));
        QCOMPARE(names(model), (QStringList{"Елена", "ёлка", "Елки-палки", "Ёлочка", "Ель"}));
        model.filter(OrvZuSearchModel::MovieKind);
        QCOMPARE(names(model), (QStringList{"Елки-палки", "Ёлочка"}));
        model.filter(OrvZuSearchModel::AllKinds);

        const QString both = QStringLiteral("\\b(moscow|москва)");
        model.search(both);
        QCOMPARE(names(model), (QStringList{"Москва слезам не верит", "Новости. Москва", "Moscow on the Hudson"}));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        model.search(both);
        const QStringList english = names(model);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(english, (QStringList{"Moscow on the Hudson", "Москва слезам не верит", "Новости. Москва"}));
    }

    // A catalogue update while results are shown selects them again, and a
    // field change of a listed movie reaches the results' row.
    void sourceChanges()
    {
        OrvZuSearchModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.search(prepareSearchPattern(QStringLiteral("моск")));
        QCOMPARE(model.rowCount(), 2);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        movies->allMovies << movie(6, QStringLiteral("Москва-Кассиопея"));
        Q_EMIT movies->dataUpdated(QString::fromLatin1(OrvVodModelSource::AllCategoryID));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 3);

        QSignalSpy changed(&model, &OrvZuSearchModel::dataFieldChanged);
        const QModelIndex source = model.movieModel()->index(1, 0);
        Q_EMIT model.movieModel()->dataFieldChanged(source, 41);
        QCOMPARE(changed.count(), 1);
        const QModelIndex row = changed.first().at(0).toModelIndex();
        QCOMPARE(model.sourceIndex(row), source);
        QCOMPARE(changed.first().at(1).toInt(), 41);
    }
};

QTEST_GUILESS_MAIN(tst_OrvZuSearchModel)
#include "tst_orvzusearchmodel.moc"
