#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvdatastoragequery.h"
#include "infrastructure/storage/orvgenericdataschema.h"
#include "infrastructure/storage/orvvariantcompare.h"
#include "infrastructure/storage/orvvariantset.h"
#include "infrastructure/storage/storagequerylexicalparser.h"
#include "infrastructure/storage/storagequeryparser.h"
#include "orvlogcapture.h"

#include <QtTest/QTest>

class tst_OrvDataStorageQuery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tokens_data();
    void tokens();
    void parse_data();
    void parse();
    void sortOrders_data();
    void sortOrders();
    void badConditionLogsOncePerParse();
    void matching_data();
    void matching();
    void emptyTextArgumentBindsInvalid();
    void nestedAndVectorFields();
    void prepareAndBind();
    void cacheEvictsLeastRecentlyUsed();
    void valueOrders();
    void valueSetHashesTexts();
};

void tst_OrvDataStorageQuery::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    QTest::newRow("no blanks") << "series/id==%1" << QStringList{"series/id", "==", "%1"};
    QTest::newRow("operators") << "a<=b >=c!=d<e" << QStringList{"a", "<=", "b", ">=", "c", "!=", "d", "<", "e"};
    QTest::newRow("quoted") << "title = \"two words\"" << QStringList{"title", "=", "two words"};
    QTest::newRow("unterminated quote") << "title = \"two words" << QStringList{"title", "="};
    QTest::newRow("decimal point") << "x = 1.5" << QStringList{"x", "=", "1", "5"};
    QTest::newRow("minus and bars") << "x = -3|4" << QStringList{"x", "=", "-3|4"};
}

void tst_OrvDataStorageQuery::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QCOMPARE(StorageQuery::LexicalParser(text).tokensList(), tokens);
}

void tst_OrvDataStorageQuery::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<int>>("kinds");

    QTest::newRow("and, in") << "emergency = %1 AND accessLevel_ID IN %2 AND status = %3"
                             << QStringList{"emergency", "accessLevel_ID", "status"} << QList<int>{1, 7, 1};
    QTest::newRow("lower case words") << "a in %1 and b not_in %2 and c is_null and d not_null" << QStringList{"a", "b", "c", "d"}
                                      << QList<int>{7, 8, 1, 6};
    QTest::newRow("comparisons") << "a<1 AND b<=2 AND c>3 AND d>=4 AND e!=5 AND f==6" << QStringList{"a", "b", "c", "d", "e", "f"}
                                 << QList<int>{2, 3, 4, 5, 6, 1};
    QTest::newRow("unknown operator") << "a LIKE b" << QStringList{"a"} << QList<int>{0};
    QTest::newRow("no conditions") << "ORDER BY x" << QStringList{} << QList<int>{};
    QTest::newRow("quoted and") << "t = \"x and y\"" << QStringList{"t", ""} << QList<int>{0, 0};
}

void tst_OrvDataStorageQuery::parse()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(QList<int>, kinds);
    OrvLogCapture log(OrvLog::Warning);
    OrvDataStorageQuery query;
    query.prepare(text);
    QCOMPARE(query.conditions().size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(QString::fromUtf8(query.conditions().at(i).fieldName), fields.at(i));
        QCOMPARE(query.conditions().at(i).kind, kinds.at(i));
    }
    QCOMPARE(query.toString(), text);
}

void tst_OrvDataStorageQuery::sortOrders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<int>>("directions");
    QTest::newRow("none") << "a = 1" << QStringList{""} << QList<int>{0};
    QTest::newRow("two") << "a = 1 ORDER BY x, y DESC" << QStringList{"x", "y"} << QList<int>{0, 1};
    QTest::newRow("direction first") << "order by desc x" << QStringList{"x"} << QList<int>{1};
    QTest::newRow("two blanks") << "a = 1 ORDER  BY x asc" << QStringList{"x"} << QList<int>{0};
}

void tst_OrvDataStorageQuery::sortOrders()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(QList<int>, directions);
    OrvDataStorageQuery query;
    query.prepare(text);
    QCOMPARE(query.sortOrders().size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(QString::fromUtf8(query.sortOrders().at(i).fieldName), fields.at(i));
        QCOMPARE(query.sortOrders().at(i).direction, directions.at(i));
    }
}

void tst_OrvDataStorageQuery::badConditionLogsOncePerParse()
{
    OrvLogCapture log(OrvLog::Warning);
    const QString text = QStringLiteral("price = 1.5 AND x = 1");
    OrvDataStorageQuery::fromString(text, {});
    OrvDataStorageQuery q = OrvDataStorageQuery::fromString(text, {});
    QCOMPARE(log.count("Cannot parse condition"), 1);
    QVERIFY(q.hasUnknownCondition());
    OrvDataStorageItem item;
    item.insert("x", 1);
    QVERIFY(!q.matchItem(item));
}

static OrvDataStorageItem sampleRecord()
{
    OrvGenericDataSchema *schema = new OrvGenericDataSchema;
    schema->addField("i", OrvDataSchema::Int);
    schema->addField("s", OrvDataSchema::String);
    schema->addField("b", OrvDataSchema::Bool);
    schema->addField("u", OrvDataSchema::UInt);
    schema->addField("f", OrvDataSchema::Float);
    schema->addField("none", OrvDataSchema::Int);
    OrvDataStorageItem item(schema);
    item.insert("i", 5);
    item.insert("s", QString("abc"));
    item.insert("b", true);
    item.insert("u", 4000000000u);
    item.insert("f", 2.5);
    return item;
}

void tst_OrvDataStorageQuery::matching_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("matches");

    QTest::newRow("int = text") << "i = 5" << QVariantList{} << true;
    QTest::newRow("int = %1 text") << "i = %1" << QVariantList{"5"} << true;
    QTest::newRow("int = %1 double") << "i = %1" << QVariantList{5.0} << true;
    QTest::newRow("int != %1") << "i != %1" << QVariantList{6} << true;
    QTest::newRow("bool = true text") << "b = true" << QVariantList{} << true;
    QTest::newRow("text = abc") << "s = abc" << QVariantList{} << true;
    QTest::newRow("text < abd") << "s < %1" << QVariantList{"abd"} << true;
    QTest::newRow("int < text 10") << "i < 10" << QVariantList{} << true;
    QTest::newRow("uint > int") << "u > %1" << QVariantList{4000000001u} << false;
    QTest::newRow("uint >= uint") << "u >= %1" << QVariantList{4000000000u} << true;
    QTest::newRow("float equal") << "f = %1" << QVariantList{2.5f} << true;
    QTest::newRow("float order by int") << "f <= %1" << QVariantList{3} << true;
    QTest::newRow("is_null") << "none IS_NULL" << QVariantList{} << true;
    QTest::newRow("not_null") << "i NOT_NULL" << QVariantList{} << true;
    QTest::newRow("missing field is null") << "other IS_NULL" << QVariantList{} << true;
    QTest::newRow("in list") << "i IN %1" << (QVariantList() << QVariant(QVariantList{1, "5"})) << true;
    QTest::newRow("in texts") << "s IN %1" << QVariantList{QVariant(QStringList{"x", "abc"})} << true;
    QTest::newRow("not_in") << "i NOT_IN %1" << (QVariantList() << QVariant(QVariantList{1, 2})) << true;
    QTest::newRow("in literal without args") << "i IN 5" << QVariantList{} << false;
    QTest::newRow("not_in literal without args") << "i NOT_IN 5" << QVariantList{} << true;
    QTest::newRow("in literal with args") << "i IN 5 AND s = %1" << QVariantList{"abc"} << true;
    QTest::newRow("placeholder field") << "%1 = %2" << QVariantList{"s", "abc"} << true;
    QTest::newRow("placeholder beyond args") << "i = %3" << QVariantList{1} << false;
    QTest::newRow("stops at first failing") << "i = 6 AND s = abc" << QVariantList{} << false;
}

void tst_OrvDataStorageQuery::matching()
{
    QFETCH(QString, text);
    QFETCH(QVariantList, args);
    QFETCH(bool, matches);
    const OrvDataStorageQuery query = OrvDataStorageQuery::fromString(text, args);
    QCOMPARE(query.matchItem(sampleRecord()), matches);
}

void tst_OrvDataStorageQuery::emptyTextArgumentBindsInvalid()
{
    const OrvDataStorageQuery query = OrvDataStorageQuery::fromString("none = %1", {QString("")});
    QVERIFY(!query.conditions().first().value.isValid());
    QVERIFY(query.matchItem(sampleRecord()));
    const OrvDataStorageQuery other = OrvDataStorageQuery::fromString("i = %1", {QString("")});
    QVERIFY(!other.matchItem(sampleRecord()));
}

void tst_OrvDataStorageQuery::nestedAndVectorFields()
{
    OrvDataStorageItem record;
    OrvDataStorageItem p1;
    p1.insert("id", 1);
    OrvDataStorageItem p2;
    p2.insert("id", 2);
    QList<OrvDataStorageItem> packages{p1, p2};
    record.insertNoSqueeze("packages", packages);
    record.insertNoSqueeze("genres", QList<int>{4, 2});
    const QVariantList both = QVariantList() << QVariant(QVariantList{2, 9});
    QVERIFY(OrvDataStorageQuery::fromString("packages/id IN %1", both).matchItem(record));
    QVERIFY(OrvDataStorageQuery::fromString("packages/id NOT_IN %1", both).matchItem(record));
    QVERIFY(!OrvDataStorageQuery::fromString("packages/id IN %1", QVariantList() << QVariant(QVariantList{7})).matchItem(record));
    QVERIFY(!OrvDataStorageQuery::fromString("missing/id IN %1", both).matchItem(record));
    QVERIFY(OrvDataStorageQuery::fromString("genres = %1", {2}).matchItem(record));
    QVERIFY(OrvDataStorageQuery::fromString("genres IN %1", QVariantList() << QVariant(QVariantList{9, 4})).matchItem(record));
    OrvLogCapture log(OrvLog::Warning);
    QVERIFY(!OrvDataStorageQuery::fromString("genres > %1", {1}).matchItem(record));
    QCOMPARE(log.count("Unsupported query condition"), 1);
}

void tst_OrvDataStorageQuery::prepareAndBind()
{
    OrvDataStorageQuery query;
    query.prepare("i = %1 AND s IN %2 AND f > %1");
    query.bindValue(1, QVariant(5));
    query.bindValue(2, QSet<int>{7});
    QCOMPARE(query.conditions().at(0).value, QVariant(5));
    QCOMPARE(query.conditions().at(2).value, QVariant(5));
    QCOMPARE(query.conditions().at(1).valueSet.size(), 1);
    query.bindValue(9, QVariant(1)); // no such placeholder: nothing happens
    OrvDataStorageQuery copy = query;
    copy.bindValue(1, QVariant(6));
    QCOMPARE(query.conditions().at(0).value, QVariant(5));
}

void tst_OrvDataStorageQuery::cacheEvictsLeastRecentlyUsed()
{
    StorageQueryParser *parser = StorageQueryParser::instance();
    const QString first = QStringLiteral("evict = 0");
    parser->parse(first);
    for (int i = 1; i < 100; ++i)
        parser->parse(QStringLiteral("evict = %1").arg(i));
    QVERIFY(parser->isCached(first));
    parser->parse(first); // now the most recently used
    parser->parse(QStringLiteral("evict = 100"));
    QVERIFY(parser->isCached(first));
    QVERIFY(!parser->isCached(QStringLiteral("evict = 1")));
    QCOMPARE(parser->cachedCount(), 100);
}

void tst_OrvDataStorageQuery::valueOrders()
{
    // Record-value order.
    QVERIFY(QVariant() < QVariant());
    QVERIFY(!(QVariant(1) < QVariant()));
    QVERIFY(QVariant("10") < QVariant("9"));
    QVERIFY(QVariant(2u) < QVariant(4000000000u));
    QVERIFY(!(QVariant(2.2f) < QVariant(2.4f)));
    QVERIFY(QVariant(false) < QVariant(true));
    QVERIFY(QVariant(qlonglong(0x100000001LL)) < QVariant(2));
    // Node order.
    QVERIFY(!qVariantLessThan(QVariant(), QVariant()));
    QVERIFY(qVariantLessThan(QVariant(), QVariant(0)));
    QVERIFY(qVariantLessThan(QVariant(2.2f), QVariant(2.4f)));
    QVERIFY(!qVariantLessThan(QVariant("10"), QVariant(10)) && !qVariantLessThan(QVariant(10), QVariant("10")));
    // Equality converts the right value to the left one's type.
    QVERIFY(Orv::variantEquals(QVariant(5), QVariant("5")));
    QVERIFY(Orv::variantEquals(QVariant(true), QVariant("true")));
    QVERIFY(!Orv::variantEquals(QVariant(5), QVariant("5x")));
    QVERIFY(Orv::variantEquals(QVariant(), QVariant()));
    QVERIFY(!Orv::variantEquals(QVariant(0), QVariant()));
}

void tst_OrvDataStorageQuery::valueSetHashesTexts()
{
    QList<QVariant> values;
    for (int i = 0; i < 2000; ++i)
        values.append(QStringLiteral("title %1").arg(i));
    const OrvVariantSet set(values);
    QCOMPARE(set.size(), 2000);
    QVERIFY(set.contains(QStringLiteral("title 1999")));
    QVERIFY(!set.contains(QStringLiteral("title 2000")));
    // Distinct texts do not share one hash value.
    QSet<size_t> hashes;
    for (const QVariant &v : values)
        hashes.insert(Orv::variantHash(v));
    QVERIFY(hashes.size() > 1990);
    // Equal values across types hash alike.
    QCOMPARE(Orv::variantHash(QVariant(5)), Orv::variantHash(QVariant("5")));
    QCOMPARE(Orv::variantHash(QVariant(5.0)), Orv::variantHash(QVariant(qlonglong(5))));
    const OrvVariantSet mixed(QList<QVariant>{QVariant("5"), QVariant("yes")});
    QVERIFY(mixed.contains(QVariant(5)));
    QVERIFY(mixed.contains(QVariant(true)));
    QVERIFY(!mixed.contains(QVariant(false)));
}

QTEST_GUILESS_MAIN(tst_OrvDataStorageQuery)
#include "tst_orvdatastoragequery.moc"
