#include "social/networks/orvsocialutils.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>

class tst_OrvSocialUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void hmacSha1_data();
    void hmacSha1();
    void keyValueTexts();
    void addQueryItemEncodesOnce_data();
    void addQueryItemEncodesOnce();
    void captures();
    void forms_data();
    void forms();
    void inputs_data();
    void inputs();
    void formAction();
    void parseJsonKeepsLargeIds();
    void mapToDataItemFlattens();
    void mapToDataItemDropsDeepNesting();
    void dataItemListSkipsPlainValues();
    void waitEndsWhenObjectGoes();
};

void tst_OrvSocialUtils::texts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sanitize backslash and quote") << "sanitize" << "\\\"" << "\\\\\\\"";
    QTest::newRow("sanitize plain") << "sanitize" << "abc" << "abc";
    QTest::newRow("escape two units") << "escape" << "\\u0041\\u0062" << "Ab";
    QTest::newRow("escape upper hex") << "escape" << "x\\u00E9y" << QString::fromUtf8("xéy");
    QTest::newRow("escape three digits") << "escape" << "\\u004" << "\\u004";
    QTest::newRow("escape non-hex") << "escape" << "\\u00G1" << "\\u00G1";
    QTest::newRow("escape goes on after") << "escape" << "\\u005c\\u0041" << "\\A";
    QTest::newRow("encode reserved") << "encode" << "a b&c+d=e/~-._" << "a%20b%26c%2Bd%3De%2F~-._";
    QTest::newRow("encode utf8") << "encode" << QString::fromUtf8("Привет") << "%D0%9F%D1%80%D0%B8%D0%B2%D0%B5%D1%82";
    QTest::newRow("decode utf8") << "decode" << "%D0%9F%2B+" << QString::fromUtf8("П++");
}

void tst_OrvSocialUtils::texts()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QString actual;
    if (function == QLatin1String("sanitize"))
        actual = OrvSocial::sanitizeStringForJson(input);
    else if (function == QLatin1String("escape"))
        actual = OrvSocial::escapeUnicodeString(input);
    else if (function == QLatin1String("encode"))
        actual = QString::fromLatin1(OrvSocial::encode(input));
    else
        actual = OrvSocial::decode(input.toLatin1());
    QCOMPARE(actual, expected);
}

void tst_OrvSocialUtils::hmacSha1_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("digest");
    // The test cases of RFC 2202, section 3.
    QTest::newRow("1") << QByteArray(20, '\x0b') << QByteArray("Hi There")
                       << QByteArray("b617318655057264e28bc0b6fb378c8ef146be00");
    QTest::newRow("2") << QByteArray("Jefe") << QByteArray("what do ya want for nothing?")
                       << QByteArray("effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    QTest::newRow("3") << QByteArray(20, '\xaa') << QByteArray(50, '\xdd')
                       << QByteArray("125d7342b9ac11cd91a39af48aa17b4f63f175d3");
    QTest::newRow("4") << QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10111213141516171819")
                       << QByteArray(50, '\xcd') << QByteArray("4c9007f4026250c6bc8414f9bf50c86c2d7235da");
    QTest::newRow("5") << QByteArray(20, '\x0c') << QByteArray("Test With Truncation")
                       << QByteArray("4c1a03424b55e07fe7f27be1d58bb9324a9a5a04");
    QTest::newRow("6 long key") << QByteArray(80, '\xaa')
                                << QByteArray("Test Using Larger Than Block-Size Key - Hash Key First")
                                << QByteArray("aa4ae5e15272d00e95705637ce8a3b55ed402112");
    QTest::newRow("7 long key and data")
        << QByteArray(80, '\xaa')
        << QByteArray("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data")
        << QByteArray("e8e99d0f45237d786d6bbaa7965c7808bbff1a91");
}

void tst_OrvSocialUtils::hmacSha1()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, digest);
    QCOMPARE(OrvSocial::hmacSha1(key, message), QByteArray::fromHex(digest).toBase64());
}

void tst_OrvSocialUtils::keyValueTexts()
{
    const QString eq = QStringLiteral("=");
    const QString amp = QStringLiteral("&");
    const QVariantMap parsed = OrvSocial::stringToVariantMap(QStringLiteral("a=1&b&c=2=3&&a=4"), eq, amp);
    QCOMPARE(parsed, (QVariantMap{{QStringLiteral("a"), QStringLiteral("4")}, {QStringLiteral("c"), QStringLiteral("2")}}));
    QCOMPARE(OrvSocial::variantMapToString({{QStringLiteral("b"), 2}, {QStringLiteral("a"), 1}}, eq, amp),
             QStringLiteral("a=1&b=2"));
    const OrvSocial::QueryItems items{{QStringLiteral("z"), QStringLiteral("1")}, {QStringLiteral("a"), QString()}};
    QCOMPARE(OrvSocial::queryItemsToString(items, eq, amp), QStringLiteral("z=1&a="));
    QCOMPARE(OrvSocial::queryItemsToString(items, eq, QString()), QStringLiteral("z=1a="));
}

void tst_OrvSocialUtils::addQueryItemEncodesOnce_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("plus") << "1+1=2";
    QTest::newRow("ampersand and hash") << "a&b#c";
    QTest::newRow("percent escape look-alike") << "100%25 %zz";
    QTest::newRow("cyrillic and blank") << QString::fromUtf8("Мир да");
    QTest::newRow("empty") << QString();
}

void tst_OrvSocialUtils::addQueryItemEncodesOnce()
{
    QFETCH(QString, value);
    QUrl url(QStringLiteral("https://example.invalid/path?first=%2B"));
    OrvSocial::addQueryItem(url, QStringLiteral("q"), value);
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    QVERIFY2(query.startsWith("first=%2B&q="), query.constData());
    QCOMPARE(OrvSocial::decode(query.mid(query.indexOf("q=") + 2)), value);
    QVERIFY(!query.mid(query.indexOf("q=") + 2).contains('+'));
}

void tst_OrvSocialUtils::captures()
{
    const QRegularExpression expression(QStringLiteral("id=(\\d+)"));
    const QString text = QStringLiteral("id=1 id=22 id=333");
    QCOMPARE(OrvSocial::firstCap(text, expression), QStringLiteral("1"));
    QCOMPARE(OrvSocial::lastCap(text, expression), QStringLiteral("333"));
    QCOMPARE(OrvSocial::firstCap(QStringLiteral("none"), expression), QString());
    QCOMPARE(OrvSocial::lastCap(QStringLiteral("none"), expression), QString());
}

void tst_OrvSocialUtils::forms_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("formId");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    const QString two = QStringLiteral("<p><form id=\"a\">A&amp;1</form><form id=\"b\"\n>B</form></p>");
    QTest::newRow("first and last") << two << QString() << "<form id=\"a\">A&1</form>" << "<form id=\"b\"\n>B</form>";
    QTest::newRow("by id") << two << "b" << "<form id=\"b\"\n>B</form>" << "<form id=\"b\"\n>B</form>";
    QTest::newRow("id outside the tag") << QStringLiteral("<form>id=\"a\"</form>") << "a" << QString() << QString();
    QTest::newRow("unclosed") << QStringLiteral("<form id=\"a\">never closed") << "a" << QString() << QString();
    QTest::newRow("no form") << QStringLiteral("<html></html>") << QString() << QString() << QString();
    QTest::newRow("nested ends at first close") << QStringLiteral("<form><form>x</form></form>") << QString()
                                                << "<form><form>x</form>" << "<form>x</form>";
}

void tst_OrvSocialUtils::forms()
{
    QFETCH(QString, page);
    QFETCH(QString, formId);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QCOMPARE(OrvSocial::htmlForm(page, formId), first);
    QCOMPARE(OrvSocial::lastHtmlForm(page, formId), last);
}

void tst_OrvSocialUtils::inputs_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("encodeValues");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("hidden with blank, encoded")
        << QStringLiteral("<input type=\"hidden\" name=\"city\" value=\"a b\">") << true
        << QVariantMap{{QStringLiteral("city"), QStringLiteral("a%20b")}};
    QTest::newRow("hidden with blank, plain")
        << QStringLiteral("<input type=\"hidden\" name=\"city\" value=\"a b\">") << false
        << QVariantMap{{QStringLiteral("city"), QStringLiteral("a b")}};
    QTest::newRow("select, button, unnamed input")
        << QStringLiteral("<select class=\"x\" name=\"lang\">\n<option value=\"en\">E</option>"
                          "<option selected value=\"ru\">R</option></select>"
                          "<button name=\"go\" value=\"1\">Go</button><input type=\"text\" value=\"x\">"
                          "<input name=\"empty\">")
        << false
        << QVariantMap{{QStringLiteral("lang"), QStringLiteral("ru")},
                       {QStringLiteral("go"), QStringLiteral("1")},
                       {QStringLiteral("empty"), QString()}};
    QTest::newRow("select without selection")
        << QStringLiteral("<select name=\"s\"><option value=\"1\">1</option></select>") << false
        << QVariantMap{{QStringLiteral("s"), QString()}};
    QTest::newRow("input wins over select")
        << QStringLiteral("<select name=\"s\"><option selected value=\"1\"></option></select><input name=\"s\" value=\"2\">")
        << false << QVariantMap{{QStringLiteral("s"), QStringLiteral("2")}};
    QTest::newRow("unclosed select, later input")
        << QStringLiteral("<select name=\"s\"><option selected value=\"1\"><input name=\"i\" value=\"v\">") << false
        << QVariantMap{{QStringLiteral("i"), QStringLiteral("v")}};
    QTest::newRow("nameless select skipped")
        << QStringLiteral("<select><option selected value=\"1\"></option></select>"
                          "<select name=\"t\"><option selected value=\"2\"></option></select>")
        << false << QVariantMap{{QStringLiteral("t"), QStringLiteral("2")}};
}

void tst_OrvSocialUtils::inputs()
{
    QFETCH(QString, form);
    QFETCH(bool, encodeValues);
    QFETCH(QVariantMap, expected);
    QCOMPARE(OrvSocial::htmlInputs(form, encodeValues), expected);
}

void tst_OrvSocialUtils::formAction()
{
    const QString form = OrvSocial::htmlForm(
        QStringLiteral("<form method=\"post\" action=\"https://h.invalid/login?a=1&amp;b=%2B\"></form>"), QString());
    const QUrl action = OrvSocial::htmlFormActionUrl(form);
    QCOMPARE(action.host(), QStringLiteral("h.invalid"));
    QCOMPARE(action.query(QUrl::FullyEncoded), QStringLiteral("a=1&b=%2B"));
    QVERIFY(OrvSocial::htmlFormActionUrl(QStringLiteral("<form>")).isEmpty());
}

void tst_OrvSocialUtils::parseJsonKeepsLargeIds()
{
    const QVariantMap answer =
        OrvSocial::parseJson(QStringLiteral("{\"id\": 1234567890123456789, \"id_str\": \"1234567890123456789\"}")).toMap();
    QCOMPARE(answer.value(QStringLiteral("id")).toString(), QStringLiteral("1234567890123456789"));
    QCOMPARE(answer.value(QStringLiteral("id")).toULongLong(), 1234567890123456789ULL);
    OrvDataStorageItem record;
    OrvSocial::mapToDataItem(record, answer, {}, QString());
    QCOMPARE(record.valueAsString("id"), QStringLiteral("1234567890123456789"));
}

void tst_OrvSocialUtils::mapToDataItemFlattens()
{
    const QVariantMap object = OrvSocial::parseJson(QStringLiteral(
        "{\"id\": 5, \"from\": {\"id\": 7, \"name\": \"A\"}, \"tags\": [1, 2],"
        " \"likes\": {\"data\": [{\"id\": 9}, 3, {\"id\": 10, \"from\": {\"name\": \"B\"}}]}}")).toMap();
    OrvDataStorageItem record;
    OrvSocial::mapToDataItem(record, object, {{QStringLiteral("from_name"), QStringLiteral("author")}}, QString());
    QCOMPARE(record.valueAsInt("id"), 5);
    QCOMPARE(record.valueAsInt("from_id"), 7);
    QCOMPARE(record.valueAsString("author"), QStringLiteral("A"));
    QVERIFY(!record.contains("from_name"));
    QVERIFY(!record.contains("tags"));
    const QList<OrvDataStorageItem> likes = record.valueAsItemsList("likes_data");
    QCOMPARE(likes.size(), 2);
    QCOMPARE(likes.at(1).valueAsInt("id"), 10);
    QCOMPARE(likes.at(1).valueAsString("author"), QStringLiteral("B"));
}

void tst_OrvSocialUtils::mapToDataItemDropsDeepNesting()
{
    // 40 objects deep: the first 32 levels are kept, the rest dropped.
    QString json = QStringLiteral("{\"v\": 0");
    for (int level = 1; level < 40; ++level)
        json += QStringLiteral(", \"n\": {\"v\": %1").arg(level);
    json += QString(40, QLatin1Char('}'));
    OrvDataStorageItem record;
    OrvSocial::mapToDataItem(record, OrvSocial::parseJson(json).toMap(), {}, QString());
    QString deepest = QStringLiteral("v");
    for (int level = 1; level < OrvSocial::MaxRecordDepth; ++level)
        deepest = QStringLiteral("n_") + deepest;
    QCOMPARE(record.valueAsInt(deepest.toUtf8().constData()), OrvSocial::MaxRecordDepth - 1);
    QVERIFY(!record.contains((QStringLiteral("n_") + deepest).toUtf8().constData()));

    // The same through arrays of records.
    QString arrays = QStringLiteral("{\"v\": 0");
    for (int level = 1; level < 40; ++level)
        arrays += QStringLiteral(", \"n\": [{\"v\": %1").arg(level);
    for (int level = 1; level < 40; ++level)
        arrays += QStringLiteral("}]");
    arrays += QLatin1Char('}');
    OrvDataStorageItem nested;
    OrvSocial::mapToDataItem(nested, OrvSocial::parseJson(arrays).toMap(), {}, QString());
    int depth = 1;
    OrvDataStorageItem walk = nested;
    while (walk.contains("n")) {
        walk = walk.valueAsItemsList("n").value(0);
        ++depth;
    }
    QCOMPARE(depth, OrvSocial::MaxRecordDepth);
}

void tst_OrvSocialUtils::dataItemListSkipsPlainValues()
{
    const QVariantList array = OrvSocial::parseJson(QStringLiteral("[{\"id\": 1}, 2, {\"id\": 3, \"x\": 1}]")).toList();
    const QList<OrvDataStorageItem> records =
        OrvSocial::dataItemList(array, {}, {{QStringLiteral("x"), QStringLiteral("extra")}});
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).valueAsInt("id"), 1);
    QCOMPARE(records.at(1).valueAsString("x"), QStringLiteral("extra"));
    const QVariantList wrapped = OrvSocial::dataItemToVariantList(records);
    QCOMPARE(wrapped.size(), 2);
    QCOMPARE(wrapped.at(1).value<OrvDataStorageItem>().valueAsInt("id"), 3);
}

void tst_OrvSocialUtils::waitEndsWhenObjectGoes()
{
    QTimer *timer = new QTimer;
    timer->setSingleShot(true);
    QTimer::singleShot(0, timer, [timer]() { delete timer; });
    // A signal that never comes: the object's end ends the wait.
    QCOMPARE(OrvSocial::wait(timer, SIGNAL(timeout())), 0);
    QCOMPARE(OrvSocial::wait(nullptr, SIGNAL(timeout())), -1);
}

QTEST_GUILESS_MAIN(tst_OrvSocialUtils)
#include "tst_orvsocialutils.moc"
