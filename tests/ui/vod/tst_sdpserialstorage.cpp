// The serial storage: requests, text search, genre pairs, hidden serials
// and the serial sorts.

#include "vod/sdpserialstorage.h"
#include "vodplatform.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>

namespace {

OrvDataStorageItem serial(Sdp::SerialStorage &storage, int id, const QString &name, const QList<int> &genres, bool hidden = false,
                          float rating = 0, uint newest = 0)
{
    OrvDataStorageItem item(storage.dataStorage());
    item.insert("id", id);
    item.insert("name", name);
    item.insertNoSqueeze("genres", genres);
    item.insert("hideSer", hidden);
    item.insert("kinopR", rating);
    item.insert("newestEpisodeSdate", newest);
    item.insert("actors", QStringLiteral("Актёр %1").arg(id));
    return item;
}

QList<int> idsOf(const QList<OrvDataStorageItem> &rows)
{
    QList<int> ids;
    for (const OrvDataStorageItem &item : rows)
        ids << item.valueAsInt("id");
    return ids;
}

} // namespace

class tst_SdpSerialStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queries();
    void sorts_data();
    void sorts();
    void requests();
    void searchKeepsTheIdOrder();
};

void tst_SdpSerialStorage::queries()
{
    Sdp::SerialStorage serials(nullptr);
    serials.createSchema();
    serials.createIndexes();
    serials.addSerial(serial(serials, 1, QStringLiteral("Мир 2"), {5, 6}));
    serials.addSerial(serial(serials, 2, QStringLiteral("Айсберг"), {5}, true));
    serials.addSerial(serial(serials, 3, QStringLiteral("Мир"), {}));
    QCOMPARE(idsOf(serials.allVisibleSerials()), (QList<int>{3, 1}));
    QCOMPARE(serials.serialById(3).firstGenreId(), -1);
    QCOMPARE(serials.serialIdsForGenres().values(5), QList<int>{1});
    QCOMPARE(serials.serialIdsForGenres().size(), 2);

    auto filter = QSharedPointer<Orv::RegExpFilter>::create(
        QRegularExpression(QStringLiteral("мир|актёр"), QRegularExpression::CaseInsensitiveOption
                                                            | QRegularExpression::UseUnicodePropertiesOption),
        QStringList{QStringLiteral("name"), QStringLiteral("actors")});
    QList<int> found = idsOf(serials.serialsByRegExp(filter));
    std::sort(found.begin(), found.end());
    QCOMPARE(found, (QList<int>{1, 2, 3}));
    // Each serial counts once, under the first field that matched.
    QCOMPARE(filter->hits.value(QStringLiteral("name")), 2);
    QCOMPARE(filter->hits.value(QStringLiteral("actors")), 1);
    QVERIFY(serials.serialsByRegExp(QSharedPointer<Orv::RegExpFilter>::create()).isEmpty());
    QCOMPARE(Sdp::Serial::namesOfSerials(serials.serialsByIds({3, 9, 2})),
             (QStringList{QStringLiteral("Мир"), QStringLiteral("Айсберг")}));

    serials.setNewsTimeForSerials({{1, 77u}});
    QCOMPARE(serials.serialHasNewsUntil(1), 77u);
    QCOMPARE(serials.serialHasNewsUntil(2), 0u);
}

void tst_SdpSerialStorage::sorts_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("expected");
    // 1 "b" 2.0 t30; 2 "a" 9.0 t10; 3 "C" 5.0 t20
    QTest::newRow("1 by name") << 1 << QList<int>{3, 2, 1};
    QTest::newRow("3 by rating") << 3 << QList<int>{2, 3, 1};
    QTest::newRow("4 by newest episode") << 4 << QList<int>{1, 3, 2};
    QTest::newRow("2 keeps") << 2 << QList<int>{1, 2, 3};
    QTest::newRow("0 keeps") << 0 << QList<int>{1, 2, 3};
}

void tst_SdpSerialStorage::sorts()
{
    QFETCH(int, order);
    QFETCH(QList<int>, expected);
    Sdp::SerialStorage serials(nullptr);
    serials.createSchema();
    QList<Sdp::Serial> list{Sdp::Serial(serial(serials, 1, QStringLiteral("b"), {}, false, 2.0f, 30)),
                            Sdp::Serial(serial(serials, 2, QStringLiteral("a"), {}, false, 9.0f, 10)),
                            Sdp::Serial(serial(serials, 3, QStringLiteral("C"), {}, false, 5.0f, 20))};
    Sdp::Vod::SerialSorting::sortSerials(&list, order);
    QCOMPARE(Sdp::Serial::idsOfSerials(list), expected);
}

void tst_SdpSerialStorage::requests()
{
    VodPlatform platform;
    QVERIFY(platform.start());
    platform.routes.generate(8, SdpVodRoutes::Shape(), VodPlatform::nowSeconds());
    Sdp::SerialStorage serials(platform.client.get());
    serials.createSchema();
    serials.createIndexes();
    QVERIFY(!serials.loadSerialsForPackages({}, &platform.loader));
    QVERIFY(!serials.loadSerialsByIds({}, &platform.loader));
    QVERIFY(serials.loadSerialsByIds({4, 2}, &platform.loader));
    QVERIFY(platform.runLoader());
    const QList<SdpSimulator::Request> requests = platform.sim.requestsFor(QStringLiteral("SeriesPackage/list_series"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().item(QStringLiteral("ID")), QStringLiteral("4,2"));
    QCOMPARE(requests.first().item(QStringLiteral("locationId")), QStringLiteral("77"));
    QCOMPARE(serials.size(), 2);
    QVERIFY(serials.serialById(4).isValid());
    QCOMPARE(serials.serialById(4).seasonIds(), platform.routes.serials.value(4).vectors.value("bundles"));
}

// A search lists the same serials in the same order in every run, however
// the storage's hash walks sparse ids.
void tst_SdpSerialStorage::searchKeepsTheIdOrder()
{
    Sdp::SerialStorage serials(nullptr);
    serials.createSchema();
    QList<int> ids;
    for (int i = 0; i < 60; ++i)
        ids << (i * 7919) % 100003 + 1;
    for (int k = ids.size() - 1; k >= 0; --k)
        serials.addSerial(serial(serials, ids.at(k), QStringLiteral("Мир %1").arg(k), {}));
    auto filter = QSharedPointer<Orv::RegExpFilter>::create(
        QRegularExpression(QStringLiteral("мир"), QRegularExpression::CaseInsensitiveOption), QStringList{QStringLiteral("name")});
    std::sort(ids.begin(), ids.end());
    QCOMPARE(idsOf(serials.serialsByRegExp(filter)), ids);
}

QTEST_GUILESS_MAIN(tst_SdpSerialStorage)
#include "tst_sdpserialstorage.moc"
