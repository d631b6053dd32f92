#include "models/orvugclistmodel.h"
#include "models/orvugcmodelsource.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include "platformdoubles.h"
#include "ugcsourcedouble.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
OrvDataStorageItem file(int id, const QVariant &quota, const QVariantHash &asset = {})
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("name", QStringLiteral("file %1").arg(id));
    item.insert("quota", quota);
    item.insert("sDate", 1700000000u);
    item.insert("status", 1);
    if (!asset.isEmpty()) {
        OrvDataStorageItem content;
        for (auto it = asset.cbegin(); it != asset.cend(); ++it)
            content.insert(it.key().toUtf8().constData(), it.value());
        OrvDataStorageItem entry;
        entry.insert("content_asset", QVariant::fromValue(content));
        item.insert("assets", QVariant::fromValue(entry));
    }
    return item;
}
} // namespace

class tst_OrvUGCListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rolesByState()
    {
        PlatformTestStb stb;
        TestSubsystemFactory factory;
        OrvSDP client(&factory);
        client.account().allQuota = 9000;
        client.account().usedQuota = 100;
        UgcSourceDouble source;
        source.files = {file(1, 1536), file(2, QStringLiteral("x")), file(3, Q_INT64_C(4398046511104))};
        source.states = {{1, 1}, {3, 2}};
        source.progress = {{1, 42}};
        source.types = {{3, 1}};
        OrvUGCListModel model;
        StructureView view(&model);
        QAbstractItemModelTester tester(&view);
        Q_EMIT source.dataUpdated();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.rowCount(model.index(0)), 0);
        const QModelIndex uploading = model.index(0), unknown = model.index(1), local = model.index(2);
        QCOMPARE(model.data(uploading, 2).toString(), QStringLiteral("1 MB"));
        QCOMPARE(model.data(unknown, 2).toString(), QStringLiteral("0 MB"));        // not a number
        QCOMPARE(model.data(local, 2).toString(), QStringLiteral("4294967296 MB")); // no wrap
        QCOMPARE(model.data(uploading, 10).toBool(), true);
        QCOMPARE(model.data(uploading, 11).toDouble(), 0.42);
        QCOMPARE(model.data(uploading, 15).toString(), QStringLiteral("UPLOADING"));
        QCOMPARE(model.data(unknown, 15).toString(), QStringLiteral("DOWNLOAD_ERROR"));
        QCOMPARE(model.data(unknown, 10).toBool(), false);
        QVERIFY(!model.data(unknown, 11).isValid());
        QCOMPARE(model.data(unknown, 16).toLongLong(), Q_INT64_C(9000));
        QCOMPARE(model.data(unknown, 17).toLongLong(), Q_INT64_C(100));
        QCOMPARE(model.data(local, 16).toLongLong(), Q_INT64_C(5000));
        QCOMPARE(model.data(local, 18).toBool(), true);
        QCOMPARE(model.data(local, 3).toDateTime(), QDateTime::fromSecsSinceEpoch(1700000000));
        QVERIFY(!model.data(uploading, 3).isValid());
        QCOMPARE(model.data(local, 14).toBool(), false);
        QVERIFY(model.data(unknown, 5).toString().isEmpty()); // no assets
        QVERIFY(!model.data(unknown, 8).isValid());
        QVERIFY(!model.data(uploading, 6).isValid());
        QVERIFY(!model.data(uploading, 19).isValid());
        QVERIFY(!model.data(model.index(3, 0), 0).isValid());
    }

    void accessUrl_data()
    {
        QTest::addColumn<QString>("transport");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default rtsp") << "" << 0 << "rtsp://10.0.0.5:554/u/1.ts";
        QTest::newRow("http") << "HTTP" << 0 << "http://10.0.0.5:554/u/1.ts";
        QTest::newRow("https") << "https" << 0 << "https://10.0.0.5:554/u/1.ts";
        QTest::newRow("file scheme refused") << "file" << 0 << "";
        QTest::newRow("other scheme refused") << "javascript" << 0 << "";
        QTest::newRow("local file") << "" << 1 << "file:///media/usb/1.ts";
    }
    void accessUrl()
    {
        QFETCH(QString, transport);
        QFETCH(int, type);
        QFETCH(QString, expected);
        UgcSourceDouble source;
        OrvDataStorageItem item = file(1, 1,
                                       {{"name", "1.ts"},
                                        {"transport", transport},
                                        {"vs_ip_address", "10.0.0.5"},
                                        {"vs_port", 554},
                                        {"ifn", "/u/1.ts"},
                                        {"asset_type", 2}});
        item.insert("ifn", QStringLiteral("/media/usb/1.ts"));
        source.files = {item};
        source.types = {{1, type}};
        OrvUGCListModel model;
        Q_EMIT source.dataUpdated();
        QCOMPARE(model.data(model.index(0), 7).toString(), expected);
        QCOMPARE(model.data(model.index(0), 5).toString(), QStringLiteral("1.ts"));
        QCOMPARE(model.data(model.index(0), 8).toInt(), 2);
    }

    void changeEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("resets");
        QTest::newRow("progress") << 0 << QVariant(12) << 1 << 11 << 0;
        QTest::newRow("exact id, not a prefix") << 0 << QVariant(1) << 0 << 11 << 0;
        QTest::newRow("unknown id") << 0 << QVariant(9) << -1 << -1 << 0;
        QTest::newRow("no id") << 1 << QVariant() << -1 << -1 << 0;
        QTest::newRow("state") << 5 << QVariant(123) << 2 << 9 << 0;
        QTest::newRow("stopped") << 6 << QVariant(12) << 1 << 9 << 0;
        QTest::newRow("list changed") << 2 << QVariant(12) << -1 << -1 << 1;
        QTest::newRow("deleted") << 3 << QVariant(12) << -1 << -1 << 1;
        QTest::newRow("other type") << 7 << QVariant(12) << -1 << -1 << 0;
    }
    void changeEvents()
    {
        QFETCH(int, type);
        QFETCH(QVariant, id);
        QFETCH(int, row);
        QFETCH(int, role);
        QFETCH(int, resets);
        UgcSourceDouble source;
        source.files = {file(1, 1), file(12, 1), file(123, 1)};
        OrvUGCListModel model;
        StructureView view(&model);
        QAbstractItemModelTester tester(&view);
        Q_EMIT source.dataUpdated();
        QSignalSpy fields(&model, &OrvUGCListModel::dataFieldChanged);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        source.emitEvent(type, id);
        QCOMPARE(reset.count(), resets);
        QCOMPARE(fields.count(), row >= 0 ? 1 : 0);
        QCOMPARE(changes.count(), row >= 0 ? 1 : 0);
        if (row >= 0) {
            QCOMPARE(fields.at(0).at(0).value<QModelIndex>().row(), row);
            QCOMPARE(fields.at(0).at(1).toInt(), role);
        }
    }
};

QTEST_MAIN(tst_OrvUGCListModel)
#include "tst_orvugclistmodel.moc"
