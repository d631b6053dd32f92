#include "infrastructure/storage/orvdataschema.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "infrastructure/storage/orvnulldataschema.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "orvlogcapture.h"
#include "infrastructure/storage/whitelistlexer.h"

#include <QtTest/QTest>

class tst_OrvDataSchema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void genericLookup();
    void nestedSchemas();
    void mergeSchemas();
    void nullSchemaRefusesWrites();
    void whiteListExample();
    void whiteListDescriptions_data();
    void whiteListDescriptions();
    void whiteListErrors_data();
    void whiteListErrors();
    void whiteListPrefixOverPlainFieldIsRefused();
};

void tst_OrvDataSchema::genericLookup()
{
    OrvGenericDataSchema schema;
    QCOMPARE(schema.fieldIndex(""), -1);
    QCOMPARE(schema.addField("id", OrvDataSchema::Int), 0);
    QCOMPARE(schema.addField("id", OrvDataSchema::String), 1);
    QCOMPARE(schema.fieldIndex("id"), 1);
    QCOMPARE(schema.fieldIndex("Id"), -1);
    QCOMPARE(schema.fieldNames(), (QList<QByteArray>{"id", "id"}));
    schema.addAlias(0, "x");
    QCOMPARE(schema.fieldIndex("x"), 0);
    schema.addAlias(1, "x");
    QCOMPARE(schema.fieldIndex("x"), 1);
    QVERIFY(!schema.fieldNames().contains("x"));
    QCOMPARE(schema.addNewField("y", OrvDataSchema::Int), -1);
    QCOMPARE(schema.fieldNumber(), 2);
}

void tst_OrvDataSchema::nestedSchemas()
{
    OrvWhiteListDataSchema white(QStringList{"vec : intvector", "plain"});
    bool flag = false;
    QVERIFY(!white.getOrCreateNestedItemSchema("unknown", &flag));
    QCOMPARE(white.fieldNumber(), 2);
    QVERIFY(!white.getOrCreateNestedItemSchema("vec", &flag));
    QVERIFY(flag);
    flag = false;
    QVERIFY(!white.getOrCreateNestedItemSchema("plain", &flag));
    QVERIFY(!flag);

    OrvMutableDataSchema *schema = new OrvMutableDataSchema;
    schema->ref();
    OrvDataSchema *nested = schema->getOrCreateNestedItemSchema("list", &flag);
    QVERIFY(nested);
    QCOMPARE(schema->fieldType(schema->fieldIndex("list")), OrvDataSchema::Items);
    QCOMPARE(schema->getOrCreateNestedItemSchema("list", &flag), nested);
    QCOMPARE(schema->nestedItemSchema(QList<QByteArray>{"list"}), nested);
    QCOMPARE(schema->nestedItemIndexes(), QList<int>{0});
    QCOMPARE(nested->refCount(), 1);
    OrvDataSchema::release(schema);
}

void tst_OrvDataSchema::mergeSchemas()
{
    OrvGenericDataSchema from;
    from.addField("a", OrvDataSchema::Int);
    from.addField("b", OrvDataSchema::String);
    from.addField("c", OrvDataSchema::Bool);
    OrvMutableDataSchema to;
    to.addField("b", OrvDataSchema::Int);
    OrvDataSchema::mergeSchemas(&from, &to);
    QCOMPARE(to.fieldNames(), (QList<QByteArray>{"b", "a", "c"}));
    QCOMPARE(to.fieldType(0), OrvDataSchema::Int);
    OrvGenericDataSchema fixed;
    OrvDataSchema::mergeSchemas(&from, &fixed);
    QCOMPARE(fixed.fieldNumber(), 0);
}

void tst_OrvDataSchema::nullSchemaRefusesWrites()
{
    OrvLogCapture log(OrvLog::Warning);
    OrvNullDataSchema schema;
    QCOMPARE(schema.addNewField("a", OrvDataSchema::Int), -1);
    QCOMPARE(log.count("Attempt to insert field into null item"), 1);
}

void tst_OrvDataSchema::whiteListExample()
{
    OrvWhiteListDataSchema schema(QStringList{"id : int", "name", "links/link/linkedId : int", "links/link/linkedDiscriminator",
                                              "packages/id : intvector", "scheduleId [s_id] : int"});
    QCOMPARE(schema.fieldNames(), (QList<QByteArray>{"id", "name", "links", "packages/id", "scheduleId"}));
    QCOMPARE(schema.fieldType(0), OrvDataSchema::Int);
    QCOMPARE(schema.fieldType(1), OrvDataSchema::String);
    QCOMPARE(schema.fieldType(2), OrvDataSchema::Items);
    QCOMPARE(schema.fieldType(3), OrvDataSchema::IntVector);
    QCOMPARE(schema.fieldIndex("packages"), 3);
    QCOMPARE(schema.fieldIndex("s_id"), 4);
    OrvDataSchema *link = schema.nestedItemSchema(QList<QByteArray>{"links", "link"});
    QVERIFY(link);
    QCOMPARE(link->fieldNames(), (QList<QByteArray>{"linkedId", "linkedDiscriminator"}));
    QCOMPARE(link->fieldType(0), OrvDataSchema::Int);
    QVERIFY(!schema.isMutable());
}

void tst_OrvDataSchema::whiteListDescriptions_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("type");

    QTest::newRow("blanks around colon") << QByteArray(" id  :\tint ") << QByteArray("id") << int(OrvDataSchema::Int);
    QTest::newRow("no blanks") << QByteArray("id:int") << QByteArray("id") << int(OrvDataSchema::Int);
    QTest::newRow("plain name") << QByteArray("  title ") << QByteArray("title") << int(OrvDataSchema::String);
    QTest::newRow("unknown type") << QByteArray("title : string") << QByteArray("title") << int(OrvDataSchema::Invalid);
    QTest::newRow("escaped blank") << QByteArray("my\\ field") << QByteArray("my field") << int(OrvDataSchema::String);
    QTest::newRow("NUL ends text") << QByteArray("age : uint\0junk", 15) << QByteArray("age") << int(OrvDataSchema::UInt);
    QTest::newRow("single int vector") << QByteArray("ids : intvector") << QByteArray("ids") << int(OrvDataSchema::IntVector);
}

void tst_OrvDataSchema::whiteListDescriptions()
{
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, field);
    QFETCH(int, type);
    OrvWhiteListDataSchema schema(QStringList{QString::fromUtf8(description)});
    QCOMPARE(schema.fieldNames(), QList<QByteArray>{field});
    QCOMPARE(int(schema.fieldType(0)), type);
}

void tst_OrvDataSchema::whiteListErrors_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("offset");

    QTest::newRow("wildcard with type") << "a/* : int"
                                        << "FieldTypeSeparator" << 4;
    QTest::newRow("second alias") << "a [b] [c]"
                                  << "AliasName" << 6;
    QTest::newRow("colon without type") << "a :"
                                        << "Eof" << 3;
    QTest::newRow("second name") << "a : int b"
                                 << "SimpleLiteral" << 8;
    QTest::newRow("empty") << ""
                           << "Eof" << 0;
    QTest::newRow("star first") << "*"
                                << "InvalidToken" << 0;
    QTest::newRow("alias first") << "[x]"
                                 << "AliasName" << 0;
    QTest::newRow("slash first") << "/a"
                                 << "InvalidToken" << 0;
    QTest::newRow("alias with blanks") << "a [ b ]"
                                       << "InvalidToken" << 2;
    QTest::newRow("star after path") << "a/b*"
                                     << "InvalidToken" << 3;
}

void tst_OrvDataSchema::whiteListErrors()
{
    QFETCH(QString, description);
    QFETCH(QString, token);
    QFETCH(int, offset);
    OrvLogCapture log(OrvLog::Warning);
    OrvWhiteListDataSchema schema(QStringList{description, "kept : int"});
    QCOMPARE(schema.fieldNames(), QList<QByteArray>{"kept"});
    QCOMPARE(log.lines().size(), 1);
    const QString line = log.lines().first();
    QVERIFY2(line.contains("Parsing error: Unexpected token: " + token), qPrintable(line));
    QVERIFY2(line.endsWith("\n" + QString(offset, QLatin1Char(' ')) + "^ near here"), qPrintable(line));
}

void tst_OrvDataSchema::whiteListPrefixOverPlainFieldIsRefused()
{
    OrvLogCapture log(OrvLog::Warning);
    OrvWhiteListDataSchema schema(QStringList{"a", "a/b : int", "list/*", "list/x : int"});
    QCOMPARE(schema.fieldNames(), (QList<QByteArray>{"a", "list"}));
    QCOMPARE(log.count("Parsing error"), 1);
    OrvDataSchema *list = schema.nestedItemSchema("list");
    QVERIFY(list && list->isMutable());
    QCOMPARE(list->fieldIndex("x"), 0);
}

QTEST_GUILESS_MAIN(tst_OrvDataSchema)
#include "tst_orvdataschema.moc"
