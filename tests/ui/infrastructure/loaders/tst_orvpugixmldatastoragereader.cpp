// The pugixml storage reader: answer codes, records, nesting, versions,
// sinks, stepped reads and bad input.
#include "infrastructure/loaders/idatastorageitemsink.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "infrastructure/loaders/orvxmlanswer.h"
#include "infrastructure/loaders/orvxmlanswer_p.h"
#include "steppeddevice.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QTest>
#include <QSignalSpy>

#include <malloc.h>

namespace {

// What pugixml holds of its tree at the most, counted through its
// allocation hooks.
size_t s_treeBytes = 0;
size_t s_treePeak = 0;

void *countedTreeAllocate(size_t size)
{
    void *pointer = malloc(size);
    if (pointer) {
        s_treeBytes += malloc_usable_size(pointer);
        s_treePeak = qMax(s_treePeak, s_treeBytes);
    }
    return pointer;
}

void countedTreeFree(void *pointer)
{
    if (pointer)
        s_treeBytes -= malloc_usable_size(pointer);
    free(pointer);
}

// The heap a parse of the answer in place holds: its bytes and its tree.
qint64 parsePeak(QByteArray xml)
{
    s_treeBytes = 0;
    s_treePeak = 0;
    pugi::set_memory_management_functions(countedTreeAllocate, countedTreeFree);
    {
        pugi::xml_document document;
        document.load_buffer_inplace(xml.data(), size_t(xml.size()),
                                     pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_embed_pcdata,
                                     pugi::encoding_utf8);
    }
    pugi::set_memory_management_functions(malloc, free);
    return qint64(xml.size()) + qint64(s_treePeak);
}

// Keeps the records in the order the reader hands them over.
class ListSink : public IDataStorageItemSink
{
public:
    ListSink() { schema->ref(); }
    ~ListSink() override
    {
        items.clear();
        OrvDataSchema::release(schema);
    }
    OrvDataStorageItem createItem() override { return OrvDataStorageItem(schema); }
    void insert(OrvDataStorageItem item) override { items.append(item); }
    OrvDataSchema *schema = new OrvMutableDataSchema;
    QList<OrvDataStorageItem> items;
};

bool readXml(OrvPugiXmlDataStorageReader &reader, const QByteArray &xml, bool stepped = false)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(&buffer, stepped, false);
}

QStringList names(const QList<OrvDataStorageItem> &items, const char *field)
{
    QStringList result;
    for (const OrvDataStorageItem &item : items)
        result << item.valueAsString(field);
    return result;
}

} // namespace

class tst_OrvPugiXmlDataStorageReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        Orv::setMaxAnswerSize(64 * 1024 * 1024);
        Orv::setMaxRecordCount(200000);
        Orv::setMaxParseBytes(56 * 1024 * 1024);
        Orv::setMaxXmlDepth(256);
    }
    void recordBudget_data();
    void recordBudget();
    void budgetCheckedBeforeTheParse_data();
    void budgetCheckedBeforeTheParse();
    void answerOutline_data();
    void answerOutline();
    void parseBudget_data();
    void parseBudget();
    void recordsAndLimit_data();
    void recordsAndLimit();
    void answerCode_data();
    void answerCode();
    void errorAnswer();
    void rootElement();
    void nestedRecordsAndVectors();
    void fieldsAndText();
    void sinkAndVersions();
    void whiteListDropsUnknownFields();
    void fieldsInVaryingOrder();
    void nestedFieldsMoveBetweenRecords();
    void steppedRead();
    void badInput_data();
    void badInput();
    void initialParseResult();
    void answerBytes_data();
    void answerBytes();
    void parseBudgetStopsTheRead_data();
    void parseBudgetStopsTheRead();
    void depthFromTheOutline_data();
    void depthFromTheOutline();
    void largeSteppedRead_data();
    void largeSteppedRead();
    void ownedDeviceReadInSteps();
};

void tst_OrvPugiXmlDataStorageReader::recordsAndLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("all") << -1 << QStringList{"a", "b", "c"};
    QTest::newRow("limit 2") << 2 << QStringList{"a", "b"};
}

void tst_OrvPugiXmlDataStorageReader::recordsAndLimit()
{
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    QSharedPointer<ListSink> sink(new ListSink);
    reader.setStorage(&storage);
    reader.setDataSink(sink);
    reader.setItemCountLimit(limit);
    QVERIFY(readXml(reader, "<answer code=\"0\"><channel><n>a</n></channel><movie><n>b</n></movie>"
                            "<channel><n>c</n></channel></answer>"));
    QCOMPARE(names(sink->items, "n"), expected);
    QCOMPARE(sink->items.first().name(), QStringLiteral("channel"));
    QCOMPARE(sink->items.at(1).name(), QStringLiteral("movie"));
    QCOMPARE(reader.sdpAnswer().code, 0);
    QVERIFY(!reader.hasError());
}

void tst_OrvPugiXmlDataStorageReader::answerCode_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("answerCode");
    QTest::addColumn<int>("records");
    QTest::newRow("zero") << QByteArray("code=\"0\"") << true << 0 << 1;
    QTest::newRow("hex zero") << QByteArray("code=\"0x0\"") << true << 0 << 1;
    QTest::newRow("padded") << QByteArray("code=\" +0 \"") << true << 0 << 1;
    QTest::newRow("missing") << QByteArray() << true << -1 << 0;
    QTest::newRow("empty") << QByteArray("code=\"\"") << true << -1 << 0;
    QTest::newRow("not a number") << QByteArray("code=\"abc\"") << true << -1 << 0;
    QTest::newRow("trailing text") << QByteArray("code=\"0k\"") << true << -1 << 0;
    QTest::newRow("error") << QByteArray("code=\"7\"") << false << 7 << 0;
    QTest::newRow("clamped") << QByteArray("code=\"99999999999\"") << false << 2147483647 << 0;
    QTest::newRow("clamped negative") << QByteArray("code=\"-99999999999\"") << false << int(-2147483647 - 1) << 0;
}

void tst_OrvPugiXmlDataStorageReader::answerCode()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, result);
    QFETCH(int, answerCode);
    QFETCH(int, records);
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    reader.setStorage(&storage);
    QCOMPARE(readXml(reader, "<answer " + code + "><item><id>1</id></item></answer>"), result);
    QCOMPARE(reader.sdpAnswer().code, answerCode);
    QCOMPARE(storage.count(), records);
    QVERIFY(!reader.hasError());
}

void tst_OrvPugiXmlDataStorageReader::errorAnswer()
{
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    OrvDataStorageItem kept(&storage);
    kept.insert("id", 1);
    storage.insert(kept);
    reader.setStorage(&storage);
    reader.setAutoClean(true);
    QVERIFY(!readXml(reader, "<answer code=\"12\"><error><deep><message>first \xc3\xa9</message></deep></error>"
                             "<message>second</message><params><account>42</account><empty/></params>"
                             "<item><id>2</id></item></answer>"));
    QCOMPARE(reader.sdpAnswer().code, 12);
    QCOMPARE(reader.sdpAnswer().message, QString::fromUtf8("first \xc3\xa9"));
    QCOMPARE(reader.sdpAnswer().params.value(QStringLiteral("account")).toString(), QStringLiteral("42"));
    QVERIFY(reader.sdpAnswer().params.contains(QStringLiteral("empty")));
    QCOMPARE(storage.count(), 1); // neither cleared nor read
}

void tst_OrvPugiXmlDataStorageReader::rootElement()
{
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    QSharedPointer<ListSink> sink(new ListSink);
    reader.setStorage(&storage);
    reader.setDataSink(sink);
    reader.setRootElement(QStringLiteral("list"));
    QVERIFY(readXml(reader, "<answer code=\"0\"><head><list><i><n>a</n></i><i><n>b</n></i></list></head>"
                            "<list><i><n>c</n></i></list></answer>"));
    QCOMPARE(names(sink->items, "n"), (QStringList{"a", "b"}));
    sink->items.clear();
    reader.setRootElement(QStringLiteral("nowhere"));
    QVERIFY(readXml(reader, "<answer code=\"0\"><i><n>a</n></i></answer>"));
    QVERIFY(sink->items.isEmpty());
}

void tst_OrvPugiXmlDataStorageReader::nestedRecordsAndVectors()
{
    OrvPugiXmlDataStorageReader reader;
    OrvWhiteListDataSchema *schema =
        new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("items/id : int"), QStringLiteral("items/name"),
                                    QStringLiteral("packages/id : intvector")});
    OrvDataStorage storage(schema);
    reader.setStorage(&storage);
    QVERIFY(readXml(reader, "<answer code=\"0\"><channel><id>5</id><items><id>1</id><name>A</name><id>2</id>"
                            "<name>B</name></items><packages><id>1</id><id>x</id><id>3</id><id/></packages>"
                            "</channel></answer>"));
    QCOMPARE(storage.count(), 1);
    const OrvDataStorageItem record = storage.findFirst();
    QCOMPARE(record.valueAsInt("id"), 5);
    const QList<OrvDataStorageItem> nested = record.valueAsItemsList("items");
    QCOMPARE(nested.size(), 2);
    QCOMPARE(nested.at(0).valueAsInt("id"), 1);
    QCOMPARE(nested.at(0).valueAsString("name"), QStringLiteral("A"));
    QCOMPARE(nested.at(1).valueAsInt("id"), 2);
    QCOMPARE(nested.at(1).valueAsString("name"), QStringLiteral("B"));
    QCOMPARE(record.valueAsIntVector("packages"), (QList<int>{1, 0, 3, 0}));
}

void tst_OrvPugiXmlDataStorageReader::fieldsAndText()
{
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    reader.setStorage(&storage);
    reader.setEnableAttributes(true);
    reader.setAdditionalData(
        {{QStringLiteral("source"), QStringLiteral("added")}, {QStringLiteral("title"), QStringLiteral("wins")}});
    QVERIFY(readXml(reader, "<answer code=\"0\"><item kind=\"live\" version=\"9\"><title>doc</title><empty/>"
                            "<blank>   </blank></item><note>plain text</note></answer>"));
    QCOMPARE(storage.count(), 2);
    const QList<OrvDataStorageItem> all = storage.selectData();
    OrvDataStorageItem record;
    OrvDataStorageItem note;
    for (const OrvDataStorageItem &each : all)
        (each.name() == QLatin1String("item") ? record : note) = each;
    QCOMPARE(record.valueAsString("kind"), QStringLiteral("live"));
    QVERIFY(!record.contains("version"));
    QCOMPARE(record.valueAsString("title"), QStringLiteral("wins"));
    QCOMPARE(record.valueAsString("source"), QStringLiteral("added"));
    QVERIFY(!record.contains("empty"));
    QVERIFY(!record.contains("blank"));
    QCOMPARE(note.embeddedText(), QStringLiteral("plain text"));
    QCOMPARE(storage.lastDataVersion(), QStringLiteral("9"));
}

void tst_OrvPugiXmlDataStorageReader::sinkAndVersions()
{
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    QSharedPointer<ListSink> sink(new ListSink);
    reader.setStorage(&storage);
    reader.setDataSink(sink);
    QVERIFY(readXml(reader, "<answer code=\"0\" version=\"3\" packageId=\"p1\"><i packageId=\"p2\" version=\"4\"/>"
                            "<i><id>1</id></i></answer>"));
    QCOMPARE(storage.count(), 0);
    QCOMPARE(sink->items.size(), 2);
    QCOMPARE(storage.packageVersion(QStringLiteral("p1")), QStringLiteral("3"));
    QCOMPARE(storage.packageVersion(QStringLiteral("p2")), QStringLiteral("4"));
    QCOMPARE(storage.lastDataVersion(), QStringLiteral("4"));

    // An empty version is never stored.
    QVERIFY(readXml(reader, "<answer code=\"0\" version=\"\"><i packageId=\"p2\" version=\"\"/></answer>"));
    QCOMPARE(storage.lastDataVersion(), QStringLiteral("4"));
    QCOMPARE(storage.packageVersion(QStringLiteral("p2")), QStringLiteral("4"));
}

void tst_OrvPugiXmlDataStorageReader::whiteListDropsUnknownFields()
{
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("name")}));
    reader.setStorage(&storage);
    QVERIFY(readXml(reader, "<answer code=\"0\"><i><id>1</id><name>kept</name><secret>dropped</secret>"
                            "<nested><x>1</x></nested></i></answer>"));
    const OrvDataStorageItem record = storage.findFirst();
    QCOMPARE(record.valueAsInt("id"), 1);
    QCOMPARE(record.valueAsString("name"), QStringLiteral("kept"));
    QVERIFY(!record.contains("secret"));
    QVERIFY(!record.contains("nested"));
}

// Records need not repeat their fields in one order, and a sink may hand out
// records over different schemas.
class AlternatingSink : public IDataStorageItemSink
{
public:
    AlternatingSink()
    {
        first->ref();
        second->ref();
    }
    ~AlternatingSink() override
    {
        items.clear();
        OrvDataSchema::release(first);
        OrvDataSchema::release(second);
    }
    OrvDataStorageItem createItem() override { return OrvDataStorageItem(items.size() % 2 ? second : first); }
    void insert(OrvDataStorageItem item) override { items.append(item); }
    OrvDataSchema *first = new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("name")});
    OrvDataSchema *second = new OrvWhiteListDataSchema({QStringLiteral("name"), QStringLiteral("id : int")});
    QList<OrvDataStorageItem> items;
};

void tst_OrvPugiXmlDataStorageReader::fieldsInVaryingOrder()
{
    const QByteArray xml = "<answer code=\"0\"><i><id>1</id><name>A</name></i><i><name>B</name><id>2</id></i>"
                           "<i><x>9</x><id>3</id></i><i><id>4</id><x>8</x><name>D</name></i></answer>";
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    storage.setPrimaryKey("id");
    reader.setStorage(&storage);
    QVERIFY(readXml(reader, xml));
    storage.updateIndexes();
    QCOMPARE(storage.count(), 4);
    QCOMPARE(storage.data(2).valueAsString("name"), QStringLiteral("B"));
    QCOMPARE(storage.data(3).valueAsString("x"), QStringLiteral("9"));
    QVERIFY(!storage.data(3).contains("name"));
    QCOMPARE(storage.data(4).valueAsString("x"), QStringLiteral("8"));
    QCOMPARE(storage.data(4).valueAsString("name"), QStringLiteral("D"));

    OrvDataStorage typed(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("name")}));
    typed.setPrimaryKey("id");
    reader.setStorage(&typed);
    QVERIFY(readXml(reader, xml));
    QCOMPARE(typed.count(), 4);
    QCOMPARE(typed.data(2).value("id"), QVariant(2));
    QCOMPARE(typed.data(2).valueAsString("name"), QStringLiteral("B"));
    QVERIFY(!typed.data(3).contains("x"));
    QCOMPARE(typed.data(4).valueAsString("name"), QStringLiteral("D"));

    QSharedPointer<AlternatingSink> sink(new AlternatingSink);
    reader.setDataSink(sink);
    QVERIFY(readXml(reader, xml));
    QCOMPARE(sink->items.size(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(sink->items.at(i).value("id"), QVariant(i + 1));
    QCOMPARE(names(sink->items, "name"), (QStringList{"A", "B", "", "D"}));
}

// A position of the records may hold a vector in one record, nested records
// or a text in the next; the fields after it and the record's own text after
// its children must still land where they belong.
void tst_OrvPugiXmlDataStorageReader::nestedFieldsMoveBetweenRecords()
{
    const QByteArray xml = "<answer code=\"0\">"
                           "<c><id>1</id><packages><id>1</id><id>2</id></packages><name>A</name></c>"
                           "<c><id>2</id><items><id>7</id><name>x</name></items><name>B</name></c>"
                           "<c><id>3</id><name>C</name><packages><id>5</id></packages></c>"
                           "<c><id>4</id><packages><id>9</id></packages>tail<name>D</name></c>"
                           "<c><id>5</id><name><!--note-->E</name><packages><!--none--></packages></c>"
                           "</answer>";
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage typed(
        new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("packages/id : intvector"),
                                    QStringLiteral("items/id : int"), QStringLiteral("items/name"), QStringLiteral("name")}));
    typed.setPrimaryKey("id");
    reader.setStorage(&typed);
    QVERIFY(readXml(reader, xml));
    QCOMPARE(typed.count(), 5);
    QCOMPARE(typed.data(1).valueAsIntVector("packages"), (QList<int>{1, 2}));
    QCOMPARE(typed.data(1).valueAsString("name"), QStringLiteral("A"));
    QVERIFY(!typed.data(2).contains("packages"));
    QCOMPARE(typed.data(2).valueAsItemsList("items").size(), 1);
    QCOMPARE(typed.data(2).valueAsItemsList("items").at(0).valueAsString("name"), QStringLiteral("x"));
    QCOMPARE(typed.data(2).valueAsString("name"), QStringLiteral("B"));
    QCOMPARE(typed.data(3).valueAsString("name"), QStringLiteral("C"));
    QCOMPARE(typed.data(3).valueAsIntVector("packages"), (QList<int>{5}));
    QCOMPARE(typed.data(4).valueAsIntVector("packages"), (QList<int>{9}));
    QCOMPARE(typed.data(4).valueAsString("name"), QStringLiteral("D"));
    QCOMPARE(typed.data(5).valueAsString("name"), QStringLiteral("E"));
    QVERIFY(!typed.data(5).contains("packages"));

    OrvDataStorage open;
    open.setPrimaryKey("id");
    reader.setStorage(&open);
    QVERIFY(readXml(reader, xml));
    QCOMPARE(open.count(), 5);
    QCOMPARE(open.data(1).valueAsItemsList("packages").size(), 2);
    QCOMPARE(open.data(1).valueAsString("name"), QStringLiteral("A"));
    QCOMPARE(open.data(2).valueAsItemsList("items").at(0).valueAsInt("id"), 7);
    QCOMPARE(open.data(3).valueAsString("name"), QStringLiteral("C"));
    QCOMPARE(open.data(3).valueAsItemsList("packages").at(0).valueAsInt("id"), 5);
    QCOMPARE(open.data(4).embeddedText(), QStringLiteral("tail"));
    QCOMPARE(open.data(4).valueAsString("name"), QStringLiteral("D"));
    QCOMPARE(open.data(5).valueAsString("name"), QStringLiteral("E"));
    QVERIFY(open.data(5).embeddedText().isEmpty());
}

void tst_OrvPugiXmlDataStorageReader::steppedRead()
{
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    reader.setStorage(&storage);
    QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);

    // Nothing to read: ready comes before read returns.
    QVERIFY(readXml(reader, "<answer code=\"0\"/>", true));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.takeFirst().at(0).toBool(), false);

    // A failed answer also ends at once, with an error.
    QVERIFY(!readXml(reader, "<answer code=\"3\"/>", true));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.takeFirst().at(0).toBool(), true);

    // Records arrive one per timer event.
    QVERIFY(readXml(reader, "<answer code=\"0\"><i><id>1</id></i><i><id>2</id></i><i><id>3</id></i></answer>", true));
    QCOMPARE(storage.count(), 0);
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(ready.takeFirst().at(0).toBool(), false);
    QCOMPARE(storage.count(), 3);

    // Abort stops the read without a signal and resets the answer.
    storage.clear();
    QVERIFY(readXml(reader, "<answer code=\"0\"><i><id>1</id></i><i><id>2</id></i></answer>", true));
    reader.abort();
    QCOMPARE(reader.sdpAnswer().code, -1);
    QTest::qWait(20);
    QCOMPARE(ready.count(), 0);
    QCOMPARE(storage.count(), 0);
}

void tst_OrvPugiXmlDataStorageReader::badInput_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    QTest::newRow("truncated") << QByteArray("<answer code=\"0\"><i><id>1</id></i><i><id>") << QString();
    QTest::newRow("malformed") << QByteArray("<answer code=\"0\"><i></j></answer>") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("utf-16") << QByteArray("\xff\xfe<\0a\0/\0>\0", 10) << QString();
    QByteArray deep = "<answer code=\"0\"><i>";
    for (int i = 0; i < 300; ++i)
        deep += "<d>";
    QTest::newRow("deep") << deep + "</answer>" << QString();
    QByteArray nested = "<answer code=\"0\"><i>";
    for (int i = 0; i < 300; ++i)
        nested += "<d>";
    for (int i = 0; i < 300; ++i)
        nested += "</d>";
    QTest::newRow("nested too deeply") << nested + "</i></answer>" << QStringLiteral("nested deeper");
    QTest::newRow("huge") << "<answer code=\"0\"><i><id>" + QByteArray(5000, '1') + "</id></i></answer>"
                          << QStringLiteral("larger than the limit");
}

void tst_OrvPugiXmlDataStorageReader::badInput()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    Orv::setMaxAnswerSize(4096);
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    OrvDataStorageItem kept(&storage);
    kept.insert("id", 99);
    storage.insert(kept);
    reader.setStorage(&storage);
    reader.setAutoClean(true);
    QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);
    QVERIFY(!readXml(reader, xml, true));
    QVERIFY(reader.hasError());
    QVERIFY(!reader.errorString().isEmpty());
    if (!error.isEmpty())
        QVERIFY2(reader.errorString().contains(error), qPrintable(reader.errorString()));
    QCOMPARE(reader.sdpAnswer().code, -1);
    QCOMPARE(storage.count(), 1);
    QCOMPARE(storage.findFirst().valueAsInt("id"), 99);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), true);
}

void tst_OrvPugiXmlDataStorageReader::recordBudget_data()
{
    QTest::addColumn<bool>("autoClean");
    QTest::addColumn<bool>("stepped");
    QTest::addColumn<int>("budget");
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("accepted");
    // One record is in the storage, the answer brings three. The budget is
    // per answer; the storage's cap counts what it keeps.
    QTest::newRow("fits, cleaned") << true << false << 3 << -1 << true;
    QTest::newRow("over, cleaned") << true << false << 2 << -1 << false;
    QTest::newRow("over, stepped") << true << true << 2 << -1 << false;
    QTest::newRow("kept records do not count") << false << false << 3 << -1 << true;
    QTest::newRow("fits, kept, stepped") << false << true << 3 << -1 << true;
    QTest::newRow("cap counts kept records") << false << false << 3 << 3 << false;
    QTest::newRow("cap counts kept, stepped") << false << true << 3 << 3 << false;
    QTest::newRow("cap, cleaned") << true << false << 3 << 3 << true;
    QTest::newRow("cap fits kept") << false << true << 3 << 4 << true;
}

void tst_OrvPugiXmlDataStorageReader::recordBudget()
{
    QFETCH(bool, autoClean);
    QFETCH(bool, stepped);
    QFETCH(int, budget);
    QFETCH(int, cap);
    QFETCH(bool, accepted);
    Orv::setMaxRecordCount(budget);
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage;
    OrvDataStorageItem kept(&storage);
    kept.insert("id", 99);
    storage.insert(kept);
    reader.setStorage(&storage);
    reader.setAutoClean(autoClean);
    reader.setStorageRecordCap(cap);
    QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);
    const bool ok = readXml(reader, "<answer code=\"0\"><i><id>1</id></i><i><id>2</id></i><i><id>3</id></i></answer>", stepped);
    if (stepped)
        QTRY_COMPARE(ready.count(), 1);
    if (accepted) {
        QVERIFY(ok);
        QVERIFY(!reader.storageCapReached());
        QCOMPARE(storage.count(), autoClean ? 3 : 4);
        return;
    }
    QVERIFY(!ok);
    QVERIFY(reader.hasError());
    const QString expected =
        cap >= 0 ? QStringLiteral("more than the storage's cap of %1").arg(cap) : QStringLiteral("budget of %1").arg(budget);
    QVERIFY2(reader.errorString().contains(expected), qPrintable(reader.errorString()));
    QCOMPARE(reader.storageCapReached(), cap >= 0);
    QCOMPARE(reader.sdpAnswer().code, 0);
    // Refused before the storage was touched.
    QCOMPARE(storage.count(), 1);
    QCOMPARE(storage.findFirst().valueAsInt("id"), 99);
    if (stepped)
        QCOMPARE(ready.at(0).at(0).toBool(), true);
}

// An answer over the budget is refused from its bytes: a fault after its
// records, which only the parse would find, is never reached. An error
// answer is not counted and keeps its code.
void tst_OrvPugiXmlDataStorageReader::budgetCheckedBeforeTheParse_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("stepped");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("code");
    QByteArray records;
    QByteArray few;
    // Large enough to be parsed on a pool thread when stepped.
    for (int i = 0; i < 30000; ++i) {
        records += "<p><id>" + QByteArray::number(i) + "</id><title>Title with a length of its own</title></p>";
        if (i == 499)
            few = records;
    }
    const QByteArray broken = "<answer code=\"0\"><epg>" + records + "</epg><bad></answer>";
    for (bool stepped : {false, true}) {
        const char *mode = stepped ? "stepped" : "at once";
        QTest::addRow("over the budget, %s", mode)
            << broken << stepped << QStringLiteral("epg")
            << QStringLiteral("Answer brings 30000 records, more than the budget of 20000") << 0;
        QTest::addRow("error answer, %s", mode)
            << "<answer code=\"7\"><message>no</message>" + records + "</answer>" << stepped << QString() << QString() << 7;
        QTest::addRow("under the budget, %s", mode)
            << "<answer code=\"0\"><epg>" + few + "</epg></answer>" << stepped << QStringLiteral("epg") << QString() << 0;
    }
}

void tst_OrvPugiXmlDataStorageReader::budgetCheckedBeforeTheParse()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, stepped);
    QFETCH(QString, root);
    QFETCH(QString, error);
    QFETCH(int, code);
    Orv::setMaxRecordCount(20000);
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("title")}));
    reader.setStorage(&storage);
    reader.setRootElement(root);
    QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);
    const bool ok = readXml(reader, xml, stepped);
    if (stepped)
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    else
        QCOMPARE(ok, code == 0 && error.isEmpty());
    QCOMPARE(reader.sdpAnswer().code, code);
    QCOMPARE(reader.hasError(), !error.isEmpty());
    if (!error.isEmpty())
        QCOMPARE(reader.errorString(), error);
    QCOMPARE(storage.count(), code == 0 && error.isEmpty() ? 500 : 0);
}

void tst_OrvPugiXmlDataStorageReader::answerOutline_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("rootFound");
    QTest::addColumn<int>("records");
    QTest::newRow("top element") << QByteArray("<a code='0'><i/><i>x</i><j a=\"1\"><k/></j></a>") << QByteArray()
                                 << QByteArray("0") << true << 3;
    QTest::newRow("named root, first one") << QByteArray("<?xml version=\"1.0\"?><a code=\" 5 \"><r><i/><i/></r><r><i/></r></a>")
                                           << QByteArray("r") << QByteArray(" 5 ") << true << 2;
    QTest::newRow("markup that is not an element")
        << QByteArray("\xEF\xBB\xBF<!DOCTYPE a [<!ENTITY e \">\">]><a x=\"code\" code=\"0\"><!-- <i> --><i t=\"a>b/\"/>"
                      "<![CDATA[<i></i>]]><i><?pi <i>?></i></a>")
        << QByteArray() << QByteArray("0") << true << 2;
    QTest::newRow("no such root") << QByteArray("<a code=\"0\"><i/></a>") << QByteArray("epg") << QByteArray("0") << false << 0;
    QTest::newRow("empty root") << QByteArray("<a code=\"0\"><epg/></a>") << QByteArray("epg") << QByteArray("0") << true << 0;
    QTest::newRow("no code") << QByteArray("<a><i/></a>") << QByteArray() << QByteArray() << true << 1;
    QTest::newRow("truncated") << QByteArray("<a code=\"0\"><i/><i") << QByteArray() << QByteArray("0") << true << 1;
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << false << 0;
}

void tst_OrvPugiXmlDataStorageReader::answerOutline()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, root);
    QFETCH(QByteArray, code);
    QFETCH(bool, rootFound);
    QFETCH(int, records);
    const Orv::AnswerOutline outline = Orv::outlineAnswer(xml.constData(), xml.size(), root);
    QCOMPARE(outline.hasCode, !code.isNull());
    QCOMPARE(outline.code, code);
    QCOMPARE(outline.rootFound, rootFound);
    QCOMPARE(outline.records, qint64(records));
}

// The parse budget is counted from the bytes, never below what the parse
// really holds, whatever the answer is made of, and refuses an answer over
// it before the storage loses anything.
void tst_OrvPugiXmlDataStorageReader::parseBudget_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("stepped");
    const auto repeat = [](const QByteArray &record) {
        QByteArray result;
        // Over a megabyte for the first shape: a stepped read parses that
        // on a pool thread.
        for (int i = 0; i < 20000; ++i)
            result += record;
        return result;
    };
    const QByteArray fields = repeat("<p><id>7</id><title>A title &amp; more</title><x>unknown</x></p>\n");
    const QByteArray empty = repeat("<p><a/><b/><c></c><d/><e/></p>");
    const QByteArray attributes = repeat("<p a=\"1\" b='x=y' c = \"3\"><id k=\"v\">1</id></p>");
    const QByteArray mixed = repeat("<p>x<b>y</b>z<i/>w<![CDATA[c]]>v<id>1</id> </p>");
    const QByteArray markup = repeat("<p><!-- <i/> --><?pi <i/>?><id>1</id></p>");
    for (bool stepped : {false, true}) {
        const char *mode = stepped ? "stepped" : "at once";
        QTest::addRow("leaf fields, %s", mode) << fields << stepped;
        QTest::addRow("empty elements, %s", mode) << empty << stepped;
        QTest::addRow("attributes, %s", mode) << attributes << stepped;
        QTest::addRow("mixed text and CDATA, %s", mode) << mixed << stepped;
        QTest::addRow("comments and instructions, %s", mode) << markup << stepped;
    }
}

void tst_OrvPugiXmlDataStorageReader::parseBudget()
{
    QFETCH(QByteArray, records);
    QFETCH(bool, stepped);
    const QByteArray xml = "<?xml version=\"1.0\"?><answer code=\"0\"><epg version=\"2\">" + records + "</epg></answer>";
    const qint64 cost = Orv::parseCost(Orv::outlineAnswer(xml.constData(), xml.size(), "epg"), xml.size());
    const qint64 peak = parsePeak(xml);
    QVERIFY2(cost >= peak && cost <= peak + peak / 4, qPrintable(QStringLiteral("cost %1, peak %2").arg(cost).arg(peak)));

    OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("title")}));
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(&storage);
    reader.setRootElement(QStringLiteral("epg"));
    reader.setAutoClean(true);
    QVERIFY(readXml(reader, "<answer code=\"0\"><epg><p><id>100000</id></p></epg></answer>"));
    for (const qint64 budget : {cost - 1, cost}) {
        Orv::setMaxParseBytes(budget);
        QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);
        readXml(reader, xml, stepped);
        if (stepped)
            QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
        const bool refused = budget < cost;
        QCOMPARE(reader.hasError(), refused);
        QCOMPARE(reader.sdpAnswer().code, 0);
        if (refused) {
            QCOMPARE(reader.errorString(),
                     QStringLiteral("Answer would take %1 bytes to parse, more than the budget of %2").arg(cost).arg(budget));
            QCOMPARE(storage.count(), 1);
            QCOMPARE(storage.lastDataVersion(), QString());
        } else {
            QCOMPARE(storage.count(), 20000);
            QCOMPARE(storage.lastDataVersion(), QStringLiteral("2"));
        }
    }
}

void tst_OrvPugiXmlDataStorageReader::initialParseResult()
{
    OrvPugiXmlDataStorageReader reader;
    QVERIFY(reader.hasError());
    QCOMPARE(reader.errorString(), QStringLiteral("Internal error occurred"));
}

void tst_OrvPugiXmlDataStorageReader::answerBytes_data()
{
    QTest::addColumn<bool>("sequential");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    const int limit = 600000;
    for (bool sequential : {false, true}) {
        const char *kind = sequential ? "sequential" : "sized";
        QTest::addRow("%s, empty", kind) << sequential << 0 << true;
        QTest::addRow("%s, small", kind) << sequential << 100 << true;
        QTest::addRow("%s, several chunks", kind) << sequential << 500000 << true;
        QTest::addRow("%s, at the limit", kind) << sequential << limit << true;
        QTest::addRow("%s, over the limit", kind) << sequential << limit + 1 << false;
    }
}

void tst_OrvPugiXmlDataStorageReader::answerBytes()
{
    QFETCH(bool, sequential);
    QFETCH(int, size);
    QFETCH(bool, accepted);
    Orv::setMaxAnswerSize(600000);
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    QBuffer sized;
    sized.setData(bytes);
    SteppedDevice stream;
    // Half arrives before the read, as a reply's data does.
    stream.append(bytes.left(size / 2));
    stream.append(bytes.mid(size / 2));
    stream.finish();
    QIODevice *device = sequential ? static_cast<QIODevice *>(&stream) : &sized;
    QVERIFY(device->open(QIODevice::ReadOnly));
    QByteArray buffer;
    QString error;
    QCOMPARE(Orv::readAnswer(device, &buffer, &error), accepted);
    QVERIFY(!device->isOpen());
    if (accepted) {
        QVERIFY(buffer == bytes);
        QVERIFY(error.isEmpty());
    } else {
        QVERIFY(buffer.isEmpty());
        QVERIFY(error.contains(QStringLiteral("larger than the limit")));
    }
}

void tst_OrvPugiXmlDataStorageReader::parseBudgetStopsTheRead_data()
{
    QTest::addColumn<bool>("sizeKnown");
    QTest::addColumn<bool>("stepped");
    QTest::addColumn<bool>("withStorage");
    for (bool stepped : {false, true}) {
        const char *mode = stepped ? "stepped" : "at once";
        QTest::addRow("size known, %s", mode) << true << stepped << true;
        QTest::addRow("size unknown, %s", mode) << false << stepped << true;
    }
    // Nothing would be stored: only the answer limit holds.
    QTest::addRow("no storage") << false << false << false;
}

// An answer over the parse budget is refused as soon as its size or the
// bytes read pass the budget, not after it was read whole.
void tst_OrvPugiXmlDataStorageReader::parseBudgetStopsTheRead()
{
    QFETCH(bool, sizeKnown);
    QFETCH(bool, stepped);
    QFETCH(bool, withStorage);
    const qint64 budget = 2 * 1024 * 1024;
    Orv::setMaxParseBytes(budget);
    QByteArray records;
    for (int i = 0; records.size() < 3 * budget; ++i)
        records += "<i><id>" + QByteArray::number(i) + "</id></i>";
    const QByteArray xml = "<answer code=\"0\"><list>" + records + "</list></answer>";

    OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int")}));
    OrvPugiXmlDataStorageReader reader;
    reader.setRootElement(QStringLiteral("list"));
    reader.setAutoClean(true);
    reader.setStorage(&storage);
    QVERIFY(readXml(reader, "<answer code=\"0\"><list><i><id>1</id></i></list></answer>"));
    if (!withStorage)
        reader.setStorage(nullptr);

    // The reader owns the device, as the loaders hand it over; what it
    // handed out is taken when the reader closes it.
    SteppedDevice *device = new SteppedDevice;
    device->hideAvailable = !sizeKnown;
    device->append(xml);
    device->finish();
    QVERIFY(device->open(QIODevice::ReadOnly));
    qint64 handedOut = -1;
    connect(device, &QIODevice::aboutToClose, this, [&handedOut, device]() { handedOut = device->handedOut; });
    QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);
    reader.read(device, stepped, true);
    if (stepped)
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    if (!withStorage) {
        QVERIFY(!reader.hasError());
        QCOMPARE(handedOut, qint64(xml.size()));
        return;
    }
    QVERIFY(reader.hasError());
    QCOMPARE(reader.errorString(), QStringLiteral("Answer larger than the parse budget of %1 bytes").arg(budget));
    QVERIFY2(handedOut >= 0 && handedOut <= (sizeKnown ? 0 : budget + 1), qPrintable(QString::number(handedOut)));
    QCOMPARE(storage.count(), 1);
}

void tst_OrvPugiXmlDataStorageReader::depthFromTheOutline_data()
{
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<bool>("tooDeep");
    QTest::addColumn<bool>("provenShallow");
    // The limit is 4 levels: the answer is 1, the root 2, a record 3.
    QTest::newRow("shallow") << QByteArray("<i/><i></i>") << false << true;
    QTest::newRow("text at the limit") << QByteArray("<i><x>1</x></i>") << false << false;
    QTest::newRow("element past the limit") << QByteArray("<i><x><y/></x></i>") << true << false;
    QTest::newRow("text beside an element") << QByteArray("<i>t<x/></i>") << false << false;
    QTest::newRow("text past the limit") << QByteArray("<i><x>t<y/></x></i>") << true << false;
    QTest::newRow("character data past the limit") << QByteArray("<i><x><![CDATA[c]]></x></i>") << true << false;
    QTest::newRow("elements in a comment") << QByteArray("<i/><!-- <i><x><y><z/></y></x></i> -->") << false << true;
    QTest::newRow("elements in an instruction") << QByteArray("<i/><?pi <i><x><y/></x></i>?>") << false << true;
}

// The tree walk that checks the depth is spared only where the pass before
// the parse proves it would find nothing: the verdict stays the walk's.
void tst_OrvPugiXmlDataStorageReader::depthFromTheOutline()
{
    QFETCH(QByteArray, records);
    QFETCH(bool, tooDeep);
    QFETCH(bool, provenShallow);
    Orv::setMaxXmlDepth(4);
    for (const QByteArray &type : {QByteArray(), QByteArray("<!DOCTYPE answer [<!ELEMENT answer ANY>]>")}) {
        const QByteArray xml = type + "<answer code=\"0\"><list>" + records + "</list></answer>";
        QByteArray copy = xml;
        pugi::xml_document document;
        QVERIFY(document.load_buffer_inplace(copy.data(), size_t(copy.size()),
                                             pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_embed_pcdata,
                                             pugi::encoding_utf8));
        QCOMPARE(Orv::xmlDepthExceeds(document, 4), tooDeep);
        const Orv::AnswerOutline outline = Orv::outlineAnswer(xml.constData(), xml.size(), "list");
        // A document type is never trusted.
        QCOMPARE(Orv::withinDepth(outline, 4), provenShallow && type.isEmpty());

        OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("x")}));
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(&storage);
        reader.setRootElement(QStringLiteral("list"));
        QCOMPARE(readXml(reader, xml), !tooDeep);
        QCOMPARE(reader.hasError(), tooDeep);
        if (tooDeep)
            QCOMPARE(reader.errorString(), QStringLiteral("XML nested deeper than 4 levels"));
    }
}

void tst_OrvPugiXmlDataStorageReader::largeSteppedRead_data()
{
    // Answers of a few MB, parsed off the calling thread.
    QByteArray records;
    for (int i = 0; i < 40000; ++i)
        records += "<i><id>" + QByteArray::number(i) + "</id><title>A title long enough to leave the cell</title></i>";
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("error");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    QTest::newRow("records") << "<answer code=\"0\">" + records + "</answer>" << false << 40000 << 0;
    QTest::newRow("failed code") << "<answer code=\"3\">" + records + "</answer>" << true << 1 << 3;
    QTest::newRow("malformed") << "<answer code=\"0\">" + records + "<i></j></answer>" << true << 1 << -1;
    QByteArray deep = "<answer code=\"0\">" + records + "<i>";
    for (int i = 0; i < 300; ++i)
        deep += "<d>";
    for (int i = 0; i < 300; ++i)
        deep += "</d>";
    QTest::newRow("nested too deeply") << deep + "</i></answer>" << true << 1 << -1;
}

void tst_OrvPugiXmlDataStorageReader::largeSteppedRead()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, error);
    QFETCH(int, count);
    QFETCH(int, code);
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("title")}));
    storage.setPrimaryKey("id");
    OrvDataStorageItem kept(&storage);
    kept.insert("id", -1);
    storage.insert(kept);
    reader.setStorage(&storage);
    reader.setAutoClean(true);
    QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);
    // The outcome comes with ready(), not from read().
    QVERIFY(readXml(reader, xml, true));
    QCOMPARE(ready.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    QCOMPARE(ready.at(0).at(0).toBool(), error);
    QCOMPARE(reader.hasError(), error && code == -1);
    QCOMPARE(reader.sdpAnswer().code, code);
    QCOMPARE(storage.count(), count);
    if (!error) {
        const OrvDataStorageItem last = storage.findFirst("id = %1", 39999);
        QCOMPARE(last.valueAsString("title"), QStringLiteral("A title long enough to leave the cell"));
    }

    // An abort while the parse runs ends the read without a signal.
    ready.clear();
    QVERIFY(readXml(reader, xml, true));
    reader.abort();
    QVERIFY(readXml(reader, "<answer code=\"0\"/>", true));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), false);
}

// A large answer in a device the reader owns is copied out over several
// turns of the event loop: read() returns before the device is read.
void tst_OrvPugiXmlDataStorageReader::ownedDeviceReadInSteps()
{
    QByteArray xml = "<answer code=\"0\">";
    for (int i = 0; i < 40000; ++i)
        xml += "<i><id>" + QByteArray::number(i) + "</id><title>A title long enough to leave the cell</title></i>";
    xml += "</answer>";
    const auto deviceFor = [](const QByteArray &bytes) {
        QBuffer *device = new QBuffer;
        device->setData(bytes);
        device->open(QIODevice::ReadOnly);
        return QPointer<QBuffer>(device);
    };
    OrvPugiXmlDataStorageReader reader;
    OrvDataStorage storage(new OrvWhiteListDataSchema({QStringLiteral("id : int"), QStringLiteral("title")}));
    storage.setPrimaryKey("id");
    reader.setStorage(&storage);
    reader.setAutoClean(true);
    QSignalSpy ready(&reader, &OrvAbstractDataStorageReader::ready);

    QPointer<QBuffer> device = deviceFor(xml);
    QVERIFY(reader.read(device, true, true));
    QVERIFY(device && device->bytesAvailable() == xml.size());
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    QCOMPARE(ready.at(0).at(0).toBool(), false);
    QCOMPARE(storage.count(), 40000);
    QTRY_VERIFY(device.isNull());

    // An abort while the device is read deletes it and signals nothing.
    ready.clear();
    device = deviceFor(xml);
    QVERIFY(reader.read(device, true, true));
    QCoreApplication::processEvents();
    reader.abort();
    QTRY_VERIFY(device.isNull());
    QVERIFY(readXml(reader, "<answer code=\"0\"/>", true));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).toBool(), false);

    // A device destroyed under the read fails it and keeps the records.
    ready.clear();
    OrvDataStorageItem kept(&storage);
    kept.insert("id", -1);
    storage.insert(kept);
    device = deviceFor(xml);
    QVERIFY(reader.read(device, true, true));
    delete device;
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    QCOMPARE(ready.at(0).at(0).toBool(), true);
    QVERIFY(reader.hasError());
    QVERIFY(reader.errorString().contains(QStringLiteral("destroyed")));
    QCOMPARE(storage.count(), 1);
}

QTEST_GUILESS_MAIN(tst_OrvPugiXmlDataStorageReader)
#include "tst_orvpugixmldatastoragereader.moc"
