#include "infrastructure/storage/orvattacheddata.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvdatastorageitem_p.h"
#include "infrastructure/storage/orvdatastoragedebug.h"
#include "infrastructure/storage/orvgenericdataschema.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "orvlogcapture.h"

#include <QtTest/QTest>

class Attached : public OrvAttachedData
{
public:
    explicit Attached(int *deleted) : m_deleted(deleted) { }
    ~Attached() override { ++*m_deleted; }
    int *m_deleted;
};

class tst_OrvDataStorageItem : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingFieldReadsAsDefault();
    void conversions_data();
    void conversions();
    void utf8Text_data();
    void utf8Text();
    void utf8TextIsReadOnlyToItsLength();
    void insertRules();
    void newFieldTypes_data();
    void newFieldTypes();
    void sharingAndDetach();
    void attachedData();
    void itemListsAndVectors();
    void trimString();
    void setSchemaConverts();
    void migrateNested();
    void nullRecordRefusesWrites();
    void variantRoundTrip();
    void debugText();
    void squeezeKeepsValues_data();
    void squeezeKeepsValues();
    void namesBeyondInterning();
    void packedTextsAcrossSwapAndAttach();
    void textLengthsAcrossCellForms_data();
    void textLengthsAcrossCellForms();
};

static OrvGenericDataSchema *typedSchema()
{
    OrvGenericDataSchema *s = new OrvGenericDataSchema;
    s->addField("b", OrvDataSchema::Bool);
    s->addField("i", OrvDataSchema::Int);
    s->addField("u", OrvDataSchema::UInt);
    s->addField("ll", OrvDataSchema::LongLong);
    s->addField("f", OrvDataSchema::Float);
    s->addField("s", OrvDataSchema::String);
    s->addField("v", OrvDataSchema::IntVector);
    s->addField("x", OrvDataSchema::Invalid);
    return s;
}

void tst_OrvDataStorageItem::missingFieldReadsAsDefault()
{
    OrvDataStorageItem item(typedSchema());
    QVERIFY(!item.value("nope").isValid());
    QCOMPARE(item.valueAsInt("nope", 7), 7);
    QCOMPARE(item.valueAsInt("i", 7), 7);
    QVERIFY(item.valueAsString("s").isNull());
    QVERIFY(!item.contains("i"));
    QVERIFY(item.valueAsItem("nope").isSharedWith(OrvDataStorageItem::Null));
    QCOMPARE(item.listSize("v"), 0);
    QVERIFY(item.isEmpty());
}

void tst_OrvDataStorageItem::conversions_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<float>("asFloat");
    QTest::addColumn<QString>("asString");
    QTest::addColumn<bool>("asBool");

    QTest::newRow("text abc") << QByteArray("s") << QVariant("abc") << 0 << 0.0f << "abc" << true;
    QTest::newRow("text 12") << QByteArray("s") << QVariant("12") << 12 << 12.0f << "12" << true;
    QTest::newRow("text 1.5") << QByteArray("s") << QVariant("1.5") << 0 << 1.5f << "1.5" << true;
    QTest::newRow("text false") << QByteArray("s") << QVariant("false") << 0 << 0.0f << "false" << false;
    QTest::newRow("float 2.9") << QByteArray("f") << QVariant(2.9) << 2 << 2.9f << "2.9" << true;
    QTest::newRow("float -2.9") << QByteArray("f") << QVariant(-2.9f) << -2 << -2.9f << "-2.9" << true;
    QTest::newRow("bool") << QByteArray("b") << QVariant(true) << 1 << 1.0f << "1" << true;
    QTest::newRow("uint max") << QByteArray("u") << QVariant(4294967295u) << -1 << 4294967295.0f << "4294967295" << true;
    QTest::newRow("longlong cut") << QByteArray("ll") << QVariant(qlonglong(0x100000005LL)) << 5 << float(0x100000005LL)
                                  << "4294967301" << true;
    QTest::newRow("int zero") << QByteArray("i") << QVariant(0) << 0 << 0.0f << "0" << false;
}

void tst_OrvDataStorageItem::conversions()
{
    QFETCH(QByteArray, field);
    QFETCH(QVariant, stored);
    QFETCH(int, asInt);
    QFETCH(float, asFloat);
    QFETCH(QString, asString);
    QFETCH(bool, asBool);
    OrvDataStorageItem item(typedSchema());
    item.insert(field.constData(), stored);
    QVERIFY(item.contains(field.constData()));
    QCOMPARE(item.valueAsInt(field.constData(), 7), asInt);
    QCOMPARE(item.valueAsFloat(field.constData(), 7), asFloat);
    QCOMPARE(item.valueAsString(field.constData()), asString);
    QCOMPARE(item.valueAsByteArray(field.constData()), asString.toUtf8());
    QCOMPARE(item.valueAsBool(field.constData(), !asBool), asBool);
    if (field == "f")
        QCOMPARE(item.value("f").userType(), int(QMetaType::Float));
}

void tst_OrvDataStorageItem::utf8Text_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariant>("expected"); // invalid: no value

    QTest::newRow("uint above int range") << QByteArray("u") << QByteArray("2147483648") << QVariant();
    QTest::newRow("uint negative") << QByteArray("u") << QByteArray("-1") << QVariant();
    QTest::newRow("uint int max") << QByteArray("u") << QByteArray("2147483647") << QVariant(2147483647u);
    QTest::newRow("int trailing junk") << QByteArray("i") << QByteArray(" 42abc") << QVariant(42);
    QTest::newRow("int no digits") << QByteArray("i") << QByteArray("abc") << QVariant();
    QTest::newRow("int sign only") << QByteArray("i") << QByteArray(" -") << QVariant();
    QTest::newRow("int plus and white space") << QByteArray("i") << QByteArray("\t\n\v\f\r +7 8") << QVariant(7);
    QTest::newRow("int min") << QByteArray("i") << QByteArray("-2147483648") << QVariant(int(-2147483647 - 1));
    QTest::newRow("int below min") << QByteArray("i") << QByteArray("-2147483649") << QVariant();
    QTest::newRow("int above max") << QByteArray("i") << QByteArray("2147483648") << QVariant();
    QTest::newRow("int beyond 64 bits") << QByteArray("i") << QByteArray("123456789012345678901234567890") << QVariant();
    QTest::newRow("int leading zeros") << QByteArray("i") << QByteArray("-000000000000000000000012") << QVariant(-12);
    QTest::newRow("uint minus zero") << QByteArray("u") << QByteArray("-0") << QVariant(0u);
    QTest::newRow("bool false") << QByteArray("b") << QByteArray("false") << QVariant(false);
    QTest::newRow("bool False") << QByteArray("b") << QByteArray("False") << QVariant(false);
    QTest::newRow("bool f") << QByteArray("b") << QByteArray("f") << QVariant(false);
    QTest::newRow("bool 0") << QByteArray("b") << QByteArray("0") << QVariant(false);
    QTest::newRow("bool empty") << QByteArray("b") << QByteArray("") << QVariant(false);
    QTest::newRow("bool yes") << QByteArray("b") << QByteArray("yes") << QVariant(true);
    QTest::newRow("bool true") << QByteArray("b") << QByteArray("true") << QVariant(true);
    QTest::newRow("longlong") << QByteArray("ll") << QByteArray("12345678901") << QVariant(qlonglong(12345678901LL));
    QTest::newRow("float") << QByteArray("f") << QByteArray("0.5") << QVariant(0.5f);
    QTest::newRow("string") << QByteArray("s") << QByteArray("Привет") << QVariant(QString::fromUtf8("Привет"));
    QTest::newRow("intvector") << QByteArray("v") << QByteArray("1") << QVariant();
}

void tst_OrvDataStorageItem::utf8Text()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);
    QFETCH(QVariant, expected);
    OrvDataStorageItem item(typedSchema());
    item.insertUtf8StringNoSqueeze(field.constData(), text.constData(), int(text.size()));
    QCOMPARE(item.contains(field.constData()), expected.isValid());
    if (expected.isValid())
        QCOMPARE(item.value(field.constData()), expected);
}

void tst_OrvDataStorageItem::utf8TextIsReadOnlyToItsLength()
{
    // The text is not NUL-terminated: only its first two bytes may be read.
    const char bytes[4] = {'1', '2', '3', '4'};
    OrvDataStorageItem item(typedSchema());
    item.insertUtf8StringNoSqueeze("i", bytes, 2);
    QCOMPARE(item.valueAsInt("i"), 12);
    // Malformed UTF-8 is kept as bytes and decodes without reading further.
    const char broken[3] = {'a', char(0xE0), char(0x80)};
    item.insertUtf8StringNoSqueeze("s", broken, 3);
    QCOMPARE(item.listSize("s"), 3);
    QCOMPARE(item.valueAsString("s").at(0), QLatin1Char('a'));
    item.trimString("s", 2);
    QCOMPARE(item.listSize("s"), 3);
}

void tst_OrvDataStorageItem::insertRules()
{
    OrvDataStorageItem item(typedSchema());
    item.insert("s", QString("x"));
    item.insert("s", QVariant());
    QCOMPARE(item.valueAsString("s"), QString("x"));
    item.insert("s", QString());
    QVERIFY(!item.contains("s"));
    QVERIFY(!item.isEmpty());
    item.insert("i", QString("12x"));
    QVERIFY(!item.contains("i"));
    item.insert("x", 5);
    QVERIFY(!item.contains("x"));
    item.insert("unknown", 5); // a generic schema takes no new fields
    QVERIFY(!item.contains("unknown"));
    item.insert("i", 5);
    item.remove("i");
    QVERIFY(!item.contains("i"));
}

void tst_OrvDataStorageItem::newFieldTypes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("type");
    QTest::newRow("bool") << QVariant(true) << int(OrvDataSchema::Bool);
    QTest::newRow("int") << QVariant(1) << int(OrvDataSchema::Int);
    QTest::newRow("uint") << QVariant(1u) << int(OrvDataSchema::UInt);
    QTest::newRow("longlong") << QVariant(qlonglong(1)) << int(OrvDataSchema::LongLong);
    QTest::newRow("ulonglong") << QVariant(qulonglong(1)) << int(OrvDataSchema::ULongLong);
    QTest::newRow("double") << QVariant(1.5) << int(OrvDataSchema::Float);
    QTest::newRow("string") << QVariant("a") << int(OrvDataSchema::String);
    QTest::newRow("item") << QVariant::fromValue(OrvDataStorageItem()) << int(OrvDataSchema::Items);
    QTest::newRow("bytes") << QVariant(QByteArray("a")) << int(OrvDataSchema::Invalid);
    QTest::newRow("empty list") << QVariant(QVariantList()) << int(OrvDataSchema::Invalid);
}

void tst_OrvDataStorageItem::newFieldTypes()
{
    QFETCH(QVariant, value);
    QFETCH(int, type);
    OrvDataStorageItem item;
    item.insert("f", value);
    QCOMPARE(int(item.schema()->fieldType(item.schema()->fieldIndex("f"))), type);
    QCOMPARE(item.contains("f"), type != OrvDataSchema::Invalid);
}

void tst_OrvDataStorageItem::sharingAndDetach()
{
    OrvDataStorageItem a;
    a.insert("n", 1);
    OrvDataStorageItem b = a;
    b.insert("n", 2);
    QCOMPARE(a.valueAsInt("n"), 2);
    b.detach();
    b.insert("n", 3);
    QCOMPARE(a.valueAsInt("n"), 2);
    QCOMPARE(b.valueAsInt("n"), 3);

    OrvDataStorageItem c;
    c.insert("m", QString("long text over eight bytes"));
    a.deepSwap(c);
    QCOMPARE(a.valueAsString("m"), QString("long text over eight bytes"));
    QCOMPARE(c.valueAsInt("n"), 2);
}

void tst_OrvDataStorageItem::attachedData()
{
    int deleted = 0;
    {
        OrvMutableDataSchema *schema = new OrvMutableDataSchema;
        Attached *attached = new Attached(&deleted);
        OrvDataStorageItem a(attached, schema);
        OrvDataStorageItem b = a;
        b.detach();
        QVERIFY(!b.attachedData());
        QCOMPARE(a.attachedData(), attached);
    }
    QCOMPARE(deleted, 1);
}

void tst_OrvDataStorageItem::itemListsAndVectors()
{
    OrvDataStorageItem parent;
    OrvDataStorageItem child;
    child.insert("id", 7);
    parent.insert("kids", QVariant::fromValue(child));
    OrvDataSchema *nested = parent.schemaForKey("kids");
    QCOMPARE(nested, child.schema());
    OrvDataStorageItem second;
    second.insert("id", 8);
    second.insert("extra", QString("e"));
    parent.appendItemNoSqueeze("kids", second);
    QCOMPARE(parent.listSize("kids"), 2);
    QVERIFY(parent.listContains("kids", "id", QVariant("8")));
    QVERIFY(!parent.listContains("kids", "id", 9));
    QCOMPARE(parent.valueAsItemsList("kids").at(1).schema(), nested);
    QCOMPARE(parent.valueAsItem("kids").valueAsInt("id"), 7);
    QCOMPARE(parent.value("kids").toList().size(), 2);

    parent.insertNoSqueeze("vec", QList<int>{3, 1, 2});
    QCOMPARE(parent.listSize("vec"), 3);
    QVERIFY(parent.intVectorContains("vec", 1));
    QCOMPARE(parent.valueAsIntVector("vec"), (QList<int>{3, 1, 2}));
    int size = -1;
    const qint32 *ints = parent.intVectorData("vec", &size);
    QCOMPARE(size, 3);
    QCOMPARE((QList<int>{ints[0], ints[1], ints[2]}), (QList<int>{3, 1, 2}));
    QVERIFY(!parent.intVectorData("kids", &size)); // not an int vector
    QCOMPARE(size, 0);
    QVERIFY(!parent.value("vec").isValid());
    parent.insertNoSqueeze("vec", QList<int>());
    QVERIFY(!parent.contains("vec"));
    size = -1;
    QVERIFY(!parent.intVectorData("vec", &size));
    QCOMPARE(size, 0);
    QVERIFY(!parent.intVectorData("absent", &size));
    parent.insertNoSqueeze("kids", QList<int>{1}); // wrong type: unchanged
    QCOMPARE(parent.listSize("kids"), 2);
}

void tst_OrvDataStorageItem::trimString()
{
    OrvDataStorageItem item;
    item.insert("t", QString::fromUtf8("ПриветA"));
    item.trimString("t", 3);
    QCOMPARE(item.valueAsString("t"), QString::fromUtf8("При"));
    QCOMPARE(item.listSize("t"), 6);
    item.trimString("t", 0);
    QVERIFY(!item.contains("t"));
}

void tst_OrvDataStorageItem::setSchemaConverts()
{
    OrvGenericDataSchema *from = new OrvGenericDataSchema;
    from->addField("a", OrvDataSchema::Int);
    from->addField("b", OrvDataSchema::String);
    from->addField("gone", OrvDataSchema::Int);
    OrvGenericDataSchema *to = new OrvGenericDataSchema;
    to->addField("b", OrvDataSchema::Int);
    to->addField("a", OrvDataSchema::String);
    OrvDataStorageItem item(from);
    item.insert("a", 42);
    item.insert("b", QString("not a number"));
    item.insert("gone", 1);
    OrvDataStorageItem other = item;
    item.setSchema(to);
    QCOMPARE(item.valueAsString("a"), QString("42"));
    QVERIFY(!item.contains("b"));
    QVERIFY(!item.contains("gone"));
    QCOMPARE(other.valueAsInt("a"), 42); // the other handle keeps the old data
}

void tst_OrvDataStorageItem::migrateNested()
{
    OrvDataStorageItem a;
    OrvDataStorageItem sub;
    sub.insert("id", 1);
    a.insert("list", QVariant::fromValue(sub));
    OrvMutableDataSchema *target = new OrvMutableDataSchema;
    target->ref();
    a.migrate(target);
    QCOMPARE(a.schema(), target);
    QCOMPARE(target->fieldNames(), QList<QByteArray>{"list"});
    QVERIFY(target->nestedItemSchema("list"));
    QCOMPARE(a.valueAsItem("list").schema(), target->nestedItemSchema("list"));
    QCOMPARE(a.valueAsItem("list").valueAsInt("id"), 1);
    OrvDataSchema::release(target);
}

void tst_OrvDataStorageItem::nullRecordRefusesWrites()
{
    OrvLogCapture log(OrvLog::Warning);
    OrvDataStorageItem null = OrvDataStorageItem::Null;
    null.insert("a", 1);
    null.insertUtf8StringNoSqueeze("a", "1", 1);
    QVERIFY(!null.contains("a"));
    QCOMPARE(log.count("Attempt to insert field into null item"), 2);
}

void tst_OrvDataStorageItem::variantRoundTrip()
{
    OrvDataStorageItem item;
    item.insert("a", 1);
    const QVariant v = QVariant::fromValue(item);
    QCOMPARE(QMetaType::fromName("OrvDataStorageItem").id(), qMetaTypeId<OrvDataStorageItem>());
    QVERIFY(qvariant_cast<OrvDataStorageItem>(v).isSharedWith(item));
    const OrvDataStorageItem fresh = qvariant_cast<OrvDataStorageItem>(QVariant(5));
    QVERIFY(fresh.schema()->isMutable());
}

void tst_OrvDataStorageItem::debugText()
{
    OrvDataStorageItem item;
    item.setName("channel");
    item.insertNoSqueeze("ids", QList<int>{3, 1});
    item.insert("n", 5);
    OrvDataStorageItem sub;
    sub.setName("kid");
    sub.insert("x", QString("y"));
    item.insert("one", QVariant::fromValue(sub));
    const QString text = orvDataStorageItemText(item);
    const QString expected = QStringLiteral("OrvDataStorageItem: (name=\"channel\")\n"
                                            "   ids --> \"3,1\" [intvector]\n"
                                            "   n --> \"5\" [int]\n"
                                            "   one:\n"
                                            "OrvDataStorageItem: (name=\"kid\")\n"
                                            "       x --> \"y\" [string]\n"
                                            "\n\n");
    QCOMPARE(text, expected);
    const QString list = orvDataStorageItemListText(QList<OrvDataStorageItem>{sub});
    QCOMPARE(list, QStringLiteral("\n\n1:\nOrvDataStorageItem: (name=\"kid\")\n   x --> \"y\" [string]\nTotal: 1 items.\n\n"));
}

void tst_OrvDataStorageItem::squeezeKeepsValues_data()
{
    // Fields beyond the schema the record was made with move its cells out
    // of its block; squeeze brings them and long texts back into one.
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("textLength");
    QTest::addColumn<bool>("shared");
    QTest::newRow("short texts") << 4 << 3 << false;
    QTest::newRow("long texts") << 4 << 40 << false;
    QTest::newRow("many fields") << 70 << 12 << false;
    QTest::newRow("shared, not moved") << 10 << 20 << true;
}

void tst_OrvDataStorageItem::squeezeKeepsValues()
{
    QFETCH(int, fields);
    QFETCH(int, textLength);
    QFETCH(bool, shared);
    OrvDataStorageItem item;
    const auto text = [textLength](int i) { return QString(textLength, QChar(u'a' + i % 26)) + QString::number(i); };
    for (int i = 0; i < fields; ++i) {
        const QByteArray name = "f" + QByteArray::number(i);
        if (i % 2)
            item.insert(name.constData(), i);
        else
            item.insert(name.constData(), text(i));
    }
    item.insertNoSqueeze("v", QList<int>{1, 2, 3});
    item.setName(QStringLiteral("row"));
    OrvDataStorageItem other = shared ? item : OrvDataStorageItem::Null;
    item.squeeze();
    QCOMPARE(item.isSharedWith(other), shared);
    const auto check = [&](const OrvDataStorageItem &record) {
        for (int i = 0; i < fields; ++i) {
            const QByteArray name = "f" + QByteArray::number(i);
            if (i % 2)
                QCOMPARE(record.valueAsInt(name.constData()), i);
            else
                QCOMPARE(record.valueAsString(name.constData()), text(i));
        }
        QCOMPARE(record.valueAsIntVector("v"), (QList<int>{1, 2, 3}));
        QCOMPARE(record.name(), QStringLiteral("row"));
    };
    check(item);
    OrvDataStorageItem copy = item;
    copy.detach();
    item.insert("f0", QStringLiteral("replaced by a text of some length"));
    QCOMPARE(item.valueAsString("f0"), QStringLiteral("replaced by a text of some length"));
    item.insert("f0", text(0));
    check(copy);
    check(item);
    item.remove("f0");
    QVERIFY(!item.contains("f0"));
}

void tst_OrvDataStorageItem::namesBeyondInterning()
{
    // More distinct names than the shared name table holds.
    QList<OrvDataStorageItem> items;
    for (int i = 0; i < 400; ++i) {
        OrvDataStorageItem item;
        item.insert("id", i);
        item.setName(QStringLiteral("name %1").arg(i));
        items.append(item);
    }
    for (int i = 0; i < 400; ++i) {
        items[i].squeeze();
        QCOMPARE(items.at(i).name(), QStringLiteral("name %1").arg(i));
    }
    items[399].setName(QString());
    QVERIFY(items.at(399).name().isNull());
    items[398].setName(QStringLiteral("name 1"));
    QCOMPARE(items.at(398).name(), QStringLiteral("name 1"));
    OrvDataStorageItem empty;
    empty.setName(QStringLiteral(""));
    QVERIFY(!empty.name().isNull());
    QVERIFY(empty.name().isEmpty());
}

void tst_OrvDataStorageItem::packedTextsAcrossSwapAndAttach()
{
    int deleted = 0;
    {
        Attached *attached = new Attached(&deleted);
        OrvDataStorageItem a(attached, nullptr);
        a.insert("t", QStringLiteral("a text packed into the block of a"));
        a.setName(QStringLiteral("first"));
        a.squeeze();
        QCOMPARE(a.attachedData(), attached);
        {
            OrvDataStorageItem b;
            b.insert("t", QStringLiteral("a text packed into the block of b"));
            b.squeeze();
            a.deepSwap(b);
            QCOMPARE(b.valueAsString("t"), QStringLiteral("a text packed into the block of a"));
            QCOMPARE(b.name(), QStringLiteral("first"));
        }
        // b's block is gone: a's text must not have stayed in it.
        QCOMPARE(a.valueAsString("t"), QStringLiteral("a text packed into the block of b"));
        QVERIFY(a.name().isNull());
        QCOMPARE(a.attachedData(), attached);
        QCOMPARE(deleted, 0);
    }
    QCOMPARE(deleted, 1);
}

void tst_OrvDataStorageItem::textLengthsAcrossCellForms_data()
{
    // Texts of up to eight bytes live in the cell; longer ones carry a
    // one-byte length below 255 bytes and a five-byte one from there on.
    QTest::addColumn<QByteArray>("text");
    const QByteArray cyrillic = QString::fromUtf8("Ж").toUtf8();
    const auto ascii = [](int n) {
        QByteArray bytes(n, 'a');
        for (int i = 0; i < n; ++i)
            bytes[i] = char('a' + i % 26);
        return bytes;
    };
    QTest::newRow("1") << ascii(1);
    QTest::newRow("8") << ascii(8);
    QTest::newRow("9") << ascii(9);
    QTest::newRow("254") << ascii(254);
    QTest::newRow("255") << ascii(255);
    QTest::newRow("256") << ascii(256);
    QTest::newRow("70000") << ascii(70000);
    QTest::newRow("non-ASCII 8") << cyrillic.repeated(4);
    QTest::newRow("non-ASCII 9") << cyrillic.repeated(4) + "x";
    QTest::newRow("non-ASCII 255") << cyrillic.repeated(127) + "x";
}

void tst_OrvDataStorageItem::textLengthsAcrossCellForms()
{
    QFETCH(QByteArray, text);
    const QString expected = QString::fromUtf8(text);
    const int length = int(text.size());
    OrvMutableDataSchema *schema = new OrvMutableDataSchema;
    const int idField = schema->addNewField("id", OrvDataSchema::LongLong);
    const int textField = schema->addNewField("t", OrvDataSchema::String);
    const auto check = [&](const OrvDataStorageItem &record, const char *step) {
        const QByteArray where = QByteArray(step) + " (" + QTest::currentDataTag() + ")";
        QVERIFY2(record.value("t").userType() == QMetaType::QString, where.constData());
        QVERIFY2(record.valueAsString("t") == expected, where.constData());
        QVERIFY2(record.valueAsByteArray("t") == text, where.constData());
        QVERIFY2(record.listSize("t") == length, where.constData());
        QVERIFY2(record.value("id") == QVariant(qlonglong(1) << 40), where.constData());
    };

    // Packed into the block the way loads store them.
    OrvDataStorageItemData *data =
        OrvDataStorageItemData::create(schema, schema->fieldNumber(), OrvDataStorageItemData::packedBytes(length), true);
    OrvDataStorageItem packed = OrvDataStorageItemData::handle(data);
    char *arena = data->textArea();
    const QByteArray id = QByteArray::number(qlonglong(1) << 40);
    data->storeUtf8(idField, OrvDataSchema::LongLong, id.constData(), int(id.size()), &arena);
    data->storeUtf8(textField, OrvDataSchema::String, text.constData(), length, &arena);
    QCOMPARE(arena - data->textArea(), qptrdiff(OrvDataStorageItemData::packedBytes(length)));
    check(packed, "packed");

    // Written one by one, then squeezed into one block.
    OrvDataStorageItem loose(schema);
    loose.insert("id", qlonglong(1) << 40);
    loose.insertUtf8StringNoSqueeze("t", text.constData(), length);
    check(loose, "loose");
    loose.squeeze();
    check(loose, "squeezed");

    // A copy shares the block until it detaches.
    OrvDataStorageItem copy = packed;
    QVERIFY(copy.isSharedWith(packed));
    copy.detach();
    check(copy, "detached");

    // Growing past the block moves the cells; the packed text stays valid.
    packed.insert("late", QStringLiteral("added after packing"));
    check(packed, "grown");
    packed.squeeze();
    check(packed, "grown, squeezed");
    QCOMPARE(packed.valueAsString("late"), QStringLiteral("added after packing"));

    // Shorter, longer and removed values in place of the packed one.
    packed.insert("t", QStringLiteral("ok"));
    QCOMPARE(packed.valueAsString("t"), QStringLiteral("ok"));
    packed.insert("t", expected + expected);
    QCOMPARE(packed.valueAsString("t"), expected + expected);
    packed.remove("t");
    QVERIFY(!packed.contains("t"));
    packed.insertUtf8StringNoSqueeze("t", text.constData(), length);
    check(packed, "written again");

    // Swapped records keep their texts after the other block goes.
    {
        OrvDataStorageItem other(schema);
        other.insert("t", QStringLiteral("the other record's text"));
        other.squeeze();
        copy.deepSwap(other);
        check(other, "swapped");
    }
    QCOMPARE(copy.valueAsString("t"), QStringLiteral("the other record's text"));
    check(loose, "unchanged by the others");
}

QTEST_GUILESS_MAIN(tst_OrvDataStorageItem)
#include "tst_orvdatastorageitem.moc"
