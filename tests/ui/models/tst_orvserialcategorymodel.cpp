#include "models/orvserialcategorymodel.h"

#include "infrastructure/loaders/veskdomaineventbus.h"
#include "platform/client/orvsdpmoduleevent.h"

#include "vodsourcedouble.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
OrvDataStorageItem genre(int id, const QString &name)
{
    OrvDataStorageItem item;
    item.insert("ContentBundleGenre_ID", id);
    item.insert("ContentBundleGenre_name", name);
    item.insert("ContentBundleGenre_externalId", QStringLiteral("ext-%1").arg(id));
    return item;
}

QStringList namesOf(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << QStringLiteral("%1:%2")
                     .arg(model.data(model.index(row, 0), 0).toString())
                     .arg(model.data(model.index(row, 0), 33).toInt());
    return names;
}
} // namespace

class tst_OrvSerialCategoryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAndCounters()
    {
        vesk::DomainEventBus &bus = *vesk::DomainEventBus::instance();
        VodSourceDouble vod;
        vod.genres = {genre(1, "Drama"), genre(2, "Empty"), genre(3, "Comedy")};
        vod.serialsPerGenre.insert(1, 10);
        vod.serialsPerGenre.insert(1, 11);
        vod.serialsPerGenre.insert(3, 12);
        vod.expected = {VodSourceDouble::record("season", 1)};
        vod.byCategory.insert("NEW", {VodSourceDouble::record("film", 1), VodSourceDouble::record("film", 2)});
        OrvSerialCategoryModel model;
        QAbstractItemModelTester tester(&model);
        model.setFixedCategories(
            {OrvFixedCategory::Builder().name("Expected").id(OrvSerialCategoryModel::ExpectedSeasonsCategoryId).build(),
             OrvFixedCategory::Builder().name("New").id("NEW").build(),
             OrvFixedCategory::Builder().name("Hidden").id("NONE").hideIfEmpty().build()});
        QCOMPARE(namesOf(model), (QStringList{"Expected:1", "New:2", "Drama:2", "Comedy:1"}));
        QCOMPARE(model.data(model.index(2, 0), 35).toString(), QStringLiteral("ext-1"));
        QCOMPARE(model.rowCountByCategoryId("3"), 1);

        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        model.setCounter("3", 7);
        QCOMPARE(model.data(model.index(3, 0), 33).toInt(), 7);
        model.setCounter("99", 7);
        QCOMPARE(changes.count(), 1);

        // A rebuild keeps the current row on its genre.
        QPersistentModelIndex comedy(model.index(3, 0));
        vod.serialsPerGenre.insert(2, 13);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        Q_EMIT vod.dataUpdated(QStringLiteral("ORV_ALL_CATEGORY_ID"));
        QCOMPARE(namesOf(model), (QStringList{"Expected:1", "New:2", "Drama:2", "Empty:1", "Comedy:1"}));
        QCOMPARE(comedy.row(), 4);
        QCOMPARE(resets.count(), 0);

        // Only the all-content id, a fixed category or the preorder event rebuild.
        vod.serialsPerGenre.clear();
        Q_EMIT vod.dataUpdated(QStringLiteral("1"));
        QCOMPARE(model.rowCount(), 5);
        OrvSDPModuleEvent other(OrvSDPModuleEvent::VodModuleEvent, 3);
        bus.deliverEvent(&other);
        QCOMPARE(model.rowCount(), 5);
        OrvSDPModuleEvent preordered(OrvSDPModuleEvent::VodModuleEvent, 12);
        bus.deliverEvent(&preordered);
        QCOMPARE(namesOf(model), (QStringList{"Expected:1", "New:2"}));

        vod.ready = false;
        Q_EMIT vod.dataUpdated(QStringLiteral("NEW"));
        QCOMPARE(namesOf(model), (QStringList{"Expected:1", "New:2"}));
    }
};

QTEST_MAIN(tst_OrvSerialCategoryModel)
#include "tst_orvserialcategorymodel.moc"
