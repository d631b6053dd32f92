// The personal section's categories: which rows show when, in which order,
// their counters following the linked models and the purchased source.

#include "models/favouritecategorymodel.h"

#include "core/orvconfig.h"

#include "purchasedcontentdouble.h"

#include <QtCore/QBuffer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The ids of the rows in order, 0 for a separator.
QList<int> rowIds(const QAbstractItemModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        ids << ((model.flags(index) & Qt::ItemIsEnabled) ? index.data(32).toInt() : 0);
    }
    return ids;
}

int counter(const Zu::FavouriteCategoryModel &model, int id)
{
    return model.index(model.rowOfId(id), 0).data(33).toInt();
}

void addRows(QStandardItemModel *model, int count, bool enabled = true)
{
    for (int i = 0; i < count; ++i) {
        auto *item = new QStandardItem(QStringLiteral("row %1").arg(i));
        item->setEnabled(enabled);
        model->appendRow(item);
    }
}

} // namespace

class tst_FavouriteCategoryModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        OrvConfig::init(&empty);
    }
    void cleanup() { OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noUGC"), false); }

    void rowsShown_data()
    {
        QTest::addColumn<bool>("bills");
        QTest::addColumn<int>("uploads");
        QTest::addColumn<bool>("noUgc");
        QTest::addColumn<bool>("purchased");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QList<int>>("ids");

        const QList<int> head{-109, -108, -107, -106, 0, -105, -104, -103};
        QTest::newRow("bare") << false << 0 << false << false << false << head + QList<int>{0};
        QTest::newRow("bills") << true << 0 << false << false << false << head + QList<int>{-100, 0};
        QTest::newRow("uploads") << true << 2 << false << false << false << head + QList<int>{-100, 0, -102, 0};
        QTest::newRow("uploads but noUGC") << true << 2 << true << false << false << head + QList<int>{-100, 0};
        QTest::newRow("everything") << true << 1 << false << true << true
                                    << head + QList<int>{-100, 0, -102, 0, -1, -3, 5, 0, -101};
        QTest::newRow("manual only") << false << 0 << false << false << true << head + QList<int>{0, 0, -101};
    }
    void rowsShown()
    {
        QFETCH(bool, bills);
        QFETCH(int, uploads);
        QFETCH(bool, noUgc);
        QFETCH(bool, purchased);
        QFETCH(bool, manual);
        QFETCH(QList<int>, ids);
        OrvConfig::instance()->insert(QStringLiteral("Feature"), QStringLiteral("noUGC"), noUgc);
        PurchasedContentDouble content;
        content.rows = {PurchasedContentDouble::category(-1, QStringLiteral("Купленные"), 3),
                        PurchasedContentDouble::category(-3, QStringLiteral("Watch later"), 0),
                        PurchasedContentDouble::category(5, QStringLiteral("Подписка «Кино»"), 12, true)};
        QStandardItemModel uploadRows;
        addRows(&uploadRows, uploads);

        Zu::FavouriteCategoryModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setBillsEnabled(bills);
        model.setCategoryModel(Zu::FavouriteCategoryModel::Ugc, &uploadRows);
        model.rebuildIfNeeded();
        if (purchased)
            model.setPurchasedSource(&content);
        model.setManualAvailable(manual);
        QCOMPARE(rowIds(model), ids);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("FAVOURITE_CHANNELS"));
        if (purchased) {
            const QModelIndex subscription = model.index(model.rowOfId(5), 0);
            QCOMPARE(subscription.data().toString(), QStringLiteral("Подписка «Кино»"));
            QCOMPARE(subscription.data(33).toInt(), 12);
            QCOMPARE(subscription.data(36).toBool(), true);
            QCOMPARE(model.index(model.rowOfId(-1), 0).data(36).toBool(), false);
        }
        // Bills and the manual have no counter.
        for (int id : {-100, -101}) {
            if (model.rowOfId(id) >= 0)
                QVERIFY(!model.index(model.rowOfId(id), 0).data(33).isValid());
        }
        // Separators are neither selectable nor named.
        const int separator = ids.indexOf(0);
        QCOMPARE(model.flags(model.index(separator, 0)), Qt::NoItemFlags);
        QVERIFY(!model.index(separator, 0).data().isValid());
    }

    // Counters follow the enabled rows of the linked models; the "UGC" row
    // comes and goes with uploads only when asked to rebuild.
    void countersAndUploads()
    {
        Zu::FavouriteCategoryModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStandardItemModel channels, messages, uploads;
        addRows(&channels, 2);
        addRows(&channels, 1, false);
        model.setCategoryModel(Zu::FavouriteCategoryModel::FavouriteChannels, &channels);
        model.setCategoryModel(Zu::FavouriteCategoryModel::Messages, &messages);
        model.setCategoryModel(Zu::FavouriteCategoryModel::Ugc, &uploads);
        QCOMPARE(counter(model, -109), 2);
        QCOMPARE(counter(model, -104), 0);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        addRows(&messages, 4);
        QCOMPARE(counter(model, -104), 4);
        QVERIFY(!changed.isEmpty());
        channels.clear();
        QCOMPARE(counter(model, -109), 0);

        QCOMPARE(model.rowOfId(-102), -1);
        addRows(&uploads, 1);
        QCOMPARE(model.rowOfId(-102), -1);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.rebuildIfNeeded();
        QCOMPARE(reset.size(), 1);
        QVERIFY(model.rowOfId(-102) > 0);
        QCOMPARE(counter(model, -102), 1);
        model.rebuildIfNeeded();
        QCOMPARE(reset.size(), 1);

        model.setCategoryModel(Zu::FavouriteCategoryModel::Messages, nullptr);
        QCOMPARE(counter(model, -104), 0);
    }

    void followsThePurchasedSource()
    {
        PurchasedContentDouble content;
        Zu::FavouriteCategoryModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setPurchasedSource(&content);
        QCOMPARE(model.rowOfId(-2), -1);
        content.rows = {PurchasedContentDouble::category(-2, QStringLiteral("Rented"), 1)};
        content.announceLayout();
        QVERIFY(model.rowOfId(-2) > 0);
        content.rows[0].contentCount = 7;
        Q_EMIT content.contentCountInCategoryChanged(-2);
        QCOMPARE(counter(model, -2), 7);
        model.setPurchasedSource(nullptr);
        QCOMPARE(model.rowOfId(-2), -1);
    }
};

QTEST_GUILESS_MAIN(tst_FavouriteCategoryModel)
#include "tst_favouritecategorymodel.moc"
