#include "core/json.h"
#include "jsonreferencereader.h"

#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>
#include <QtTest/QTest>

using QtJson::Json;

class tst_Json : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("ok");
        QTest::newRow("null string") << QString() << QVariant() << true;
        QTest::newRow("empty") << QStringLiteral("") << QVariant() << false;
        QTest::newRow("blanks") << QStringLiteral(" \t\r\n") << QVariant() << false;
        QTest::newRow("zero") << QStringLiteral("0") << QVariant(qulonglong(0)) << true;
        QTest::newRow("five") << QStringLiteral("5") << QVariant(qulonglong(5)) << true;
        QTest::newRow("minus five") << QStringLiteral("-5") << QVariant(qlonglong(-5)) << true;
        QTest::newRow("real") << QStringLiteral("5.0") << QVariant(5.0) << true;
        QTest::newRow("exponent") << QStringLiteral("1e3") << QVariant(1000.0) << true;
        QTest::newRow("exponent plus") << QStringLiteral("1E+3") << QVariant(1000.0) << true;
        QTest::newRow("negative exponent") << QStringLiteral("-2e3") << QVariant(-2000.0) << true;
        QTest::newRow("fraction exponent") << QStringLiteral("2.5e2") << QVariant(250.0) << true;
        QTest::newRow("huge integer") << QStringLiteral("18446744073709551616") << QVariant(18446744073709551616.0) << true;
        QTest::newRow("malformed integer") << QStringLiteral("1-2") << QVariant() << false;
        QTest::newRow("two points") << QStringLiteral("[0.1.2]") << QVariant(QVariantList()) << false;
        QTest::newRow("two exponents") << QStringLiteral("{\"a\":-1e-2e3}") << QVariant(QVariantMap()) << false;
        QTest::newRow("overflow") << QStringLiteral("[1.5e+9999]") << QVariant(QVariantList()) << false;
        QTest::newRow("negative overflow") << QStringLiteral("-1e400") << QVariant() << false;
        QTest::newRow("integer beyond a double") << QString(400, QLatin1Char('9')) << QVariant() << false;
        QTest::newRow("underflow is zero") << QStringLiteral("[1e-400]") << QVariant(QVariantList{0.0}) << true;
        QTest::newRow("leading plus") << QStringLiteral("+1") << QVariant() << false;
        QTest::newRow("leading dot") << QStringLiteral(".5") << QVariant() << false;
        QTest::newRow("true then digit") << QStringLiteral("true5") << QVariant(true) << true;
        QTest::newRow("false") << QStringLiteral("false") << QVariant(false) << true;
        QTest::newRow("null") << QStringLiteral("null") << QVariant() << true;
        QTest::newRow("trailing words") << QStringLiteral("[1] and more") << QVariant(QVariantList{qulonglong(1)}) << true;
        QTest::newRow("unclosed array") << QStringLiteral("[1, 2") << QVariant(QVariantList()) << false;
        QTest::newRow("optional commas") << QStringLiteral("[1 2]") << QVariant(QVariantList{qulonglong(1), qulonglong(2)})
                                         << true;
        QTest::newRow("extra commas") << QStringLiteral("[1,,2,]") << QVariant(QVariantList{qulonglong(1), qulonglong(2)})
                                      << true;
        QTest::newRow("missing colon") << QStringLiteral("{\"a\" 1}") << QVariant(QVariantMap()) << false;
        QTest::newRow("duplicate member") << QStringLiteral("{\"a\":1,\"a\":2}") << QVariant(QVariantMap{{"a", qulonglong(2)}})
                                          << true;
        QTest::newRow("nested failure empties all") << QStringLiteral("{\"a\":[1,{\"b\":}]}") << QVariant(QVariantMap()) << false;
        QTest::newRow("unicode escape") << QStringLiteral("\"\\u0041\"") << QVariant(QStringLiteral("A")) << true;
        QTest::newRow("surrogate pair") << QStringLiteral("\"\\ud83d\\ude00\"") << QVariant(QString::fromUtf8("\xF0\x9F\x98\x80"))
                                        << true;
        QTest::newRow("unknown escape dropped") << QStringLiteral("\"a\\qb\"") << QVariant(QStringLiteral("ab")) << true;
        QTest::newRow("bad hex is nul") << QStringLiteral("\"\\uzzzz\"") << QVariant(QString(QChar(0))) << true;
        QTest::newRow("short unicode escape") << QStringLiteral("\"\\u12") << QVariant() << false;
        QTest::newRow("unterminated string") << QStringLiteral("\"abc") << QVariant() << false;
        QTest::newRow("escapes") << QStringLiteral("\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"")
                                 << QVariant(QStringLiteral("\"\\/\b\f\n\r\t")) << true;
        QTest::newRow("minus alone") << QStringLiteral("-") << QVariant() << false;
        QTest::newRow("minus infinity") << QStringLiteral("-inf.0") << QVariant() << false;
        QTest::newRow("minus in a list") << QStringLiteral("[1, -]") << QVariant(QVariantList()) << false;
        QTest::newRow("close token") << QStringLiteral("]") << QVariant() << false;
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        QFETCH(bool, ok);
        bool success = !ok;
        const QVariant result = Json::parse(text, success);
        QCOMPARE(success, ok);
        QCOMPARE(result.metaType(), expected.metaType());
        QCOMPARE(result, expected);
    }

    // The reader's fast paths (shared member names, plain numbers, runs of
    // string text) against the plain reference reader: same flag, same
    // types, same values, doubles bit for bit.
    void agreesWithReference_data()
    {
        QTest::addColumn<QString>("text");
        const char *const numbers[] = {"0",
                                       "-0",
                                       "-0.0",
                                       "00012",
                                       "18446744073709551615",
                                       "18446744073709551616",
                                       "-9223372036854775808",
                                       "-9223372036854775809",
                                       "123456789012345678",
                                       "0.1",
                                       "1.",
                                       "-.5",
                                       "1.5e",
                                       "1e+5",
                                       "1E-5",
                                       "2.5e2",
                                       "1e400",
                                       "-1e400",
                                       "1e-400",
                                       "-1e-400",
                                       "4.9406564584124654e-324",
                                       "1.7976931348623157e308",
                                       "0.30000000000000004",
                                       "1-2",
                                       "1.2.3",
                                       "--1",
                                       "-1e-2e3",
                                       "12345678901234567890.5"};
        for (const char *number : numbers)
            QTest::newRow(number) << QString::fromLatin1(number);
        QTest::newRow("escaped runs") << QStringLiteral("\"a\\nb\\u00e9c\\\\d\\qe\u0416\"");
        QTest::newRow("repeated names") << QStringLiteral("[{\"a\":1,\"b\":2},{\"b\":3,\"a\":4},{\"a\\u0062\":5}]");
        QTest::newRow("odd member quote") << QStringLiteral("{1\":2, true\":3 ,, }");
        QTest::newRow("word tokens") << QStringLiteral("[true false null nul]");
        QTest::newRow("pretty") << QStringLiteral("{\n    \"x\": [\n        1.5,\n        -2\n    ],\n    \"y\": null\n}\n");
        const QDir corpus(QStringLiteral(ORV_TEST_FIXTURES "/../fuzz/json/corpus"));
        for (const QString &name : corpus.entryList(QDir::Files)) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QTest::newRow(qPrintable(QStringLiteral("corpus ") + name)) << QString::fromUtf8(file.readAll().mid(1));
        }
    }

    void agreesWithReference()
    {
        QFETCH(QString, text);
        bool ok = false;
        bool referenceOk = !ok;
        const QVariant value = Json::parse(text, ok);
        const QVariant reference = JsonReference::parse(text, referenceOk);
        QCOMPARE(ok, referenceOk);
        QVERIFY2(JsonReference::same(value, reference), qPrintable(QString::fromUtf8(Json::serialize(value))));
    }

    void objectAndTokens()
    {
        bool ok = false;
        const QVariantMap map =
            Json::parse(QStringLiteral(" { \"name\" : \"x\", \"n\": -3, \"list\": [true, null], \"o\": {} } "), ok).toMap();
        QVERIFY(ok);
        QCOMPARE(map.value("name").toString(), QStringLiteral("x"));
        QCOMPARE(map.value("n").toLongLong(), -3);
        QCOMPARE(map.value("list").toList().size(), 2);
        QVERIFY(!map.value("list").toList().at(1).isValid());
        int index = 0;
        QCOMPARE(Json::nextToken(QStringLiteral("  nul"), index), int(Json::JsonTokenNone));
        QCOMPARE(index, 2);
        QCOMPARE(Json::lookAhead(QStringLiteral("\t:"), 0), int(Json::JsonTokenColon));
        QCOMPARE(Json::lastIndexOfNumber(QStringLiteral("12e+5x"), 0), 4);
    }

    void nestingIsCapped()
    {
        const int depth = 100000;
        const QString deep = QString(depth, QLatin1Char('[')) + QString(depth, QLatin1Char(']'));
        bool ok = true;
        const QVariant result = Json::parse(deep, ok);
        QVERIFY(!ok);
        QCOMPARE(result, QVariant(QVariantList()));

        const int fine = Json::MaxDepth;
        const QString allowed = QString(fine, QLatin1Char('[')) + QString(fine, QLatin1Char(']'));
        Json::parse(allowed, ok);
        QVERIFY(ok);
    }

    void serialize_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("invalid") << QVariant() << QByteArray("null");
        QTest::newRow("empty list") << QVariant(QVariantList()) << QByteArray("[  ]");
        QTest::newRow("empty map") << QVariant(QVariantMap()) << QByteArray("{  }");
        QTest::newRow("double integral") << QVariant(3.0) << QByteArray("3.0");
        QTest::newRow("double half") << QVariant(0.5) << QByteArray("0.5");
        QTest::newRow("double tenth") << QVariant(0.1) << QByteArray("0.10000000000000000555");
        QTest::newRow("int") << QVariant(-7) << QByteArray("-7");
        QTest::newRow("uint") << QVariant(7u) << QByteArray("7");
        QTest::newRow("ulonglong") << QVariant(qulonglong(18446744073709551615ull)) << QByteArray("18446744073709551615");
        QTest::newRow("bool") << QVariant(false) << QByteArray("false");
        QTest::newRow("escapes") << QVariant(QStringLiteral("a\t\"/\\")) << QByteArray("\"a\\t\\\"/\\\\\"");
        QTest::newRow("control characters") << QVariant(QString(QChar(1)) + QChar(0x1f)) << QByteArray("\"\\u0001\\u001f\"");
        QTest::newRow("utf8") << QVariant(QString::fromUtf8("\xd0\xb6")) << QByteArray("\"\xd0\xb6\"");
        QTest::newRow("surrogate pair") << QVariant(QString::fromUtf8("\xF0\x9F\x98\x80")) << QByteArray("\"\xF0\x9F\x98\x80\"");
        QTest::newRow("unpaired surrogates")
            << QVariant(QString(QChar(0xdc00)) + QChar(0xd83d) + QStringLiteral("x") + QChar(0xd800))
            << QByteArray("\"\\udc00\\ud83dx\\ud800\"");
        QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << QByteArray("[ \"a\", \"b\" ]");
        QTest::newRow("nan") << QVariant(qQNaN()) << QByteArray("null");
        QTest::newRow("infinity") << QVariant(qInf()) << QByteArray("null");
        QTest::newRow("minus infinity") << QVariant(-qInf()) << QByteArray("null");
        QTest::newRow("float nan") << QVariant(float(qQNaN())) << QByteArray("null");
        QTest::newRow("date") << QVariant(QDate(2020, 1, 2)) << QByteArray("\"2020-01-02\"");
        QVariantMap map{{"name", "x"}, {"n", 5}, {"list", QVariantList{true, QVariant()}}, {"d", 2.0}};
        QTest::newRow("layout") << QVariant(map)
                                << QByteArray("{ \"d\" : 2.0, \"list\" : [ true, null ], \"n\" : 5, \"name\" : \"x\" }");
    }

    void serialize()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, expected);
        bool ok = false;
        QCOMPARE(Json::serialize(value, ok), expected);
        QVERIFY(ok);
    }

    void serializeFailures()
    {
        bool ok = true;
        const QByteArray result = Json::serialize(QVariant(QVariantList{1, QVariant(QVariantHash{{"a", 1}})}), ok);
        QVERIFY(!ok);
        QVERIFY(result.isNull());
        QVERIFY(Json::serialize(QVariant(QVariantMap{{"k", QVariant::fromValue(QVariantHash())}})).isNull());
    }

    void roundTripIsValidJson()
    {
        QVariantMap inner{{"text", QString::fromUtf8("line\nbreak \x01 \xe2\x82\xac ") + QChar(0xd800)}, {"n", qulonglong(12)}};
        const QVariant value(
            QVariantMap{{"inner", inner}, {"list", QVariantList{1.5, qlonglong(-2), QString(), qQNaN(), -qInf()}}});
        const QByteArray text = Json::serialize(value);
        QJsonParseError error;
        QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        bool ok = false;
        const QVariant back = Json::parse(QString::fromUtf8(text), ok);
        QVERIFY(ok);
        // Values JSON cannot hold come back as null.
        QCOMPARE(back.toMap().value("list").toList().size(), 5);
        QVERIFY(!back.toMap().value("list").toList().at(3).isValid());
        QVERIFY(!back.toMap().value("list").toList().at(4).isValid());
        QCOMPARE(back.toMap().value("inner").toMap().value("text").toString(), inner.value("text").toString());
        QCOMPARE(back.toMap().value("list").toList().at(0).toDouble(), 1.5);
    }
};

QTEST_GUILESS_MAIN(tst_Json)
#include "tst_json.moc"
