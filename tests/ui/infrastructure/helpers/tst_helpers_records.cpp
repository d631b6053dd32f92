#include "infrastructure/helpers/orvapphelpers.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"

#include "fakeplatformclient.h"
#include "orvlogcapture.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvgenericdataschema.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>

namespace {

OrvGenericDataSchema *schema()
{
    static OrvGenericDataSchema *s = [] {
        auto *schema = new OrvGenericDataSchema;
        schema->ref(); // kept for the whole test program
        schema->addField("id", OrvDataSchema::Int);
        schema->addField("name", OrvDataSchema::String);
        schema->addField("num", OrvDataSchema::String);
        schema->addField("logo", OrvDataSchema::String);
        schema->addField("logo2", OrvDataSchema::String);
        return schema;
    }();
    return s;
}

OrvDataStorageItem record(int id, const QString &name, const QVariant &num = QVariant())
{
    OrvDataStorageItem item(schema());
    item.insert("id", id);
    item.insert("name", name);
    if (num.isValid())
        item.insert("num", num);
    return item;
}

QList<int> ids(const QList<OrvDataStorageItem> &items)
{
    QList<int> result;
    for (const OrvDataStorageItem &item : items)
        result << item.valueAsInt("id", -1);
    return result;
}

QList<OrvDataStorageItem> sample()
{
    return {record(1, "Alpha", "12"), record(2, "beta", "abc"), record(3, "Alpha"), record(4, "gamma", "7")};
}

} // namespace

class tst_HelpersRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void findByValue();
    void selectByRegExp();
    void selectFieldValues();
    void selectFieldValueSets();
    void sortByField();
    void sortMixedAndMissing();
    void randomAndCrop();
    void packagesLogLine();
    void accountAndChannel();
    void fullPath();
};

void tst_HelpersRecords::findByValue()
{
    const QList<OrvDataStorageItem> list = sample();
    QCOMPARE(indexOf({}, "name", "Alpha"), -1);
    QCOMPARE(indexOf(list, "name", "Alpha"), 0);
    QCOMPARE(indexOf(list, "name", "alpha"), -1);
    QCOMPARE(indexOf(list, "id", 3), 2);
    QCOMPARE(indexOf(list, "id", "3"), 2); // the record layer's equality
    QCOMPARE(indexOf(list, "missing", 1), -1);
    QCOMPARE(indexOf(list, nullptr, 1), -1);
    QVERIFY(contains(list, "id", 4));
    QVERIFY(!contains(list, "id", 5));
    QCOMPARE(ids(Helpers::selectByField(list, "name", "Alpha")), QList<int>({1, 3}));
    QVERIFY(Helpers::selectByField(list, "name", QVariant()).isEmpty());
}

void tst_HelpersRecords::selectByRegExp()
{
    const QList<OrvDataStorageItem> list = sample();
    QCOMPARE(ids(::selectByRegExp(list, "name", QRegularExpression("a$"))), QList<int>({1, 2, 3, 4}));
    QCOMPARE(ids(::selectByRegExp(list, "name", QRegularExpression("^a"))), QList<int>());
    QCOMPARE(ids(::selectByRegExp(list, "name", QRegularExpression("^a", QRegularExpression::CaseInsensitiveOption))),
             QList<int>({1, 3}));
    QCOMPARE(ids(::selectByRegExp(list, "id", QRegularExpression("[24]"))), QList<int>({2, 4}));
    // A pattern from outside that does not compile matches nothing.
    QVERIFY(::selectByRegExp(list, "name", QRegularExpression("(")).isEmpty());
}

void tst_HelpersRecords::selectFieldValues()
{
    QList<OrvDataStorageItem> list = sample();
    list.insert(1, OrvDataStorageItem(schema())); // an empty record
    // Without a type: invalid values of records lacking the field stay.
    const QList<QVariant> raw = selectFields(list, "num");
    QCOMPARE(raw.size(), 4);
    QCOMPARE(raw.at(0).toString(), QString("12"));
    QVERIFY(!raw.at(2).isValid());

    const QList<QVariant> ints = selectFields(list, "num", QMetaType::Int);
    QCOMPARE(ints, QList<QVariant>({12, 7}));
    QCOMPARE(ints.first().typeId(), int(QMetaType::Int));
    QCOMPARE(selectIntFields(list, "num"), QVector<int>({12, 0, 7}));
    QCOMPARE(selectIntFields(list, "id"), QVector<int>({1, 2, 3, 4}));

    OrvDataStorage storage(schema());
    storage.insert(sample());
    QList<QVariant> fromStorage = selectFields(storage, "num", QMetaType::Int);
    std::sort(fromStorage.begin(), fromStorage.end(), [](const QVariant &a, const QVariant &b) { return a.toInt() < b.toInt(); });
    QCOMPARE(fromStorage, QList<QVariant>({7, 12}));
}

// Missing values are skipped, each value comes once.
void tst_HelpersRecords::selectFieldValueSets()
{
    QList<OrvDataStorageItem> list = sample();
    list << record(5, "Alpha", "12") << OrvDataStorageItem(schema());
    QCOMPARE(selectFieldSet<QString>(list, "num"), (QSet<QString>{"12", "abc", "7"}));
    QCOMPARE(selectFieldSet<QString>(list, "name"), (QSet<QString>{"Alpha", "beta", "gamma"}));
    QCOMPARE(selectFieldSet<int>(list, "id"), (QSet<int>{1, 2, 3, 4, 5}));

    OrvDataStorage storage;
    OrvDataStorageItem older(&storage);
    older.insert("startDate", 100u);
    OrvDataStorageItem newer(&storage);
    newer.insert("startDate", 200u);
    QVERIFY(ProgramItemStartTimeSortMoreThan(newer, older));
    QVERIFY(!ProgramItemStartTimeSortMoreThan(older, newer));
    QVERIFY(!ProgramItemStartTimeSortMoreThan(older, older));
}

void tst_HelpersRecords::sortByField()
{
    const QList<OrvDataStorageItem> list = sample();
    QCOMPARE(ids(Helpers::sortAscByField(list, "id")), QList<int>({1, 2, 3, 4}));
    QCOMPARE(ids(Helpers::sortAscByField(list, "name")).mid(2), QList<int>({2, 4}));
    // Records without the field come first.
    const QList<int> byNum = ids(Helpers::sortAscByField(list, "num"));
    QCOMPARE(byNum.first(), 3);
    QCOMPARE(ids(list), QList<int>({1, 2, 3, 4})); // argument untouched
    QVERIFY(Helpers::StorageItemSort("id")(record(1, "a"), record(2, "b")));
    QVERIFY(!Helpers::StorageItemSort("id")(record(2, "a"), record(1, "b")));
}

void tst_HelpersRecords::sortMixedAndMissing()
{
    // Many records lacking the field and texts mixed with numbers: the order
    // is not a strict weak one, the sort must still stay within the list.
    QList<OrvDataStorageItem> list;
    for (int i = 0; i < 200; ++i) {
        OrvDataStorageItem item(schema());
        item.insert("id", i);
        if (i % 3 == 1)
            item.insert("num", QString::number(200 - i));
        else if (i % 3 == 2)
            item.insert("num", QStringLiteral("x%1").arg(i));
        list << item;
    }
    const QList<OrvDataStorageItem> sorted = Helpers::sortAscByField(list, "num");
    QCOMPARE(sorted.size(), 200);
    for (int i = 0; i < 67; ++i)
        QVERIFY(!sorted.at(i).value("num").isValid());
}

void tst_HelpersRecords::randomAndCrop()
{
    std::srand(7);
    const QList<OrvDataStorageItem> list = sample();
    QList<int> all = ids(selectRandomItems(list, 10));
    std::sort(all.begin(), all.end());
    QCOMPARE(all, QList<int>({1, 2, 3, 4}));
    QCOMPARE(selectRandomItems(list, 2).size(), 2);
    QCOMPARE(selectRandomItems(list, -1).size(), 0);
    QCOMPARE(selectRandomItems({}, 3).size(), 0);

    QList<OrvDataStorageItem> cropped = list;
    crop(&cropped, 4);
    QCOMPARE(ids(cropped), QList<int>({1, 2, 3, 4}));
    crop(&cropped, 2);
    QCOMPARE(ids(cropped), QList<int>({1, 2}));
    crop(&cropped, 0);
    QVERIFY(cropped.isEmpty());
    cropped = list;
    crop(&cropped, -3);
    QVERIFY(cropped.isEmpty());
    crop(nullptr, 1);
}

void tst_HelpersRecords::packagesLogLine()
{
    OrvLogCapture log;
    printPackagesInfo(QStringLiteral("тариф"), {record(5, "Base"), record(9, "Kino")});
    QVERIFY(log.contains(QStringLiteral("[CORE] >> Info: Found тариф packages: Base (5), Kino (9), ")));
}

void tst_HelpersRecords::accountAndChannel()
{
    QCOMPARE(serviceAccountNumber(), QString());
    QVERIFY(!isAccountActive());
    {
        FakePlatformClient client;
        client.number = "77001";
        QCOMPARE(serviceAccountNumber(), QString("77001"));
        QVERIFY(!isAccountActive());
        client.state = OrvPlatformClient::Active;
        QVERIFY(isAccountActive());
        client.state = OrvPlatformClient::Blocked;
        QVERIFY(!isAccountActive());
    }
    QVERIFY(!OrvPlatformClient::instance());

    OrvDataStorageItem channel(schema());
    channel.insert("logo", "a.png");
    QCOMPARE(channelLogo2(channel), QString("a.png"));
    channel.insert("logo2", "b.png");
    QCOMPARE(channelLogo2(channel), QString("b.png"));
    QCOMPARE(channelLogo2(OrvDataStorageItem::Null), QString());
    QCOMPARE(genreNameListToString({"Drama", "News"}), QString("Drama, News"));
    QCOMPARE(genreNameListToString({}), QString());

    QTimer sender;
    QVERIFY(uniqueConnect(&sender, SIGNAL(timeout()), &sender, SLOT(stop())));
    QVERIFY(!uniqueConnect(&sender, SIGNAL(timeout()), &sender, SLOT(stop())));
    QVERIFY(!uniqueConnect(nullptr, SIGNAL(timeout()), &sender, SLOT(stop())));
}

void tst_HelpersRecords::fullPath()
{
    QVERIFY(!Helpers::fullPathForUrl("http://host/", "").isValid());
    QCOMPARE(Helpers::fullPathForUrl("http://host/", "a.png"), QVariant(QString("http://host/a.png")));
    QCOMPARE(Helpers::fullPathForUrl("", "a.png"), QVariant(QString("a.png")));
}

QTEST_GUILESS_MAIN(tst_HelpersRecords)
#include "tst_helpers_records.moc"
