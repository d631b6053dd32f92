#include "infrastructure/helpers/orvcontainerhelpers.h"
#include "infrastructure/helpers/orvhtmlhelpers.h"
#include "infrastructure/helpers/orvimagepath.h"
#include "infrastructure/helpers/orvunithelpers.h"
#include "infrastructure/helpers/orvversionhelpers.h"

#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

class tst_HelpersText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizes_data();
    void sizes();
    void sizesInLocale();
    void money();
    void durations_data();
    void durations();
    void htmlTags_data();
    void htmlTags();
    void htmlEntities_data();
    void htmlEntities();
    void versions_data();
    void versions();
    void integerConversions();
    void variantConversions();
    void serializeRoundTrip();
    void deserializeMalformed_data();
    void deserializeMalformed();
    void intMap();
    void imagePaths();
};

void tst_HelpersText::sizes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");

    QTest::newRow("negative") << qint64(-5) << "Bytes"
                              << "-5";
    QTest::newRow("zero") << qint64(0) << "Bytes"
                          << "0";
    QTest::newRow("1023") << qint64(1023) << "Bytes"
                          << "1023";
    QTest::newRow("1024") << qint64(1024) << "KB"
                          << "1.0";
    QTest::newRow("1536") << qint64(1536) << "KB"
                          << "1.5";
    // Just below a threshold the number shows the next power.
    QTest::newRow("1048575") << qint64(1048575) << "KB"
                             << "1024.0";
    QTest::newRow("700 MB") << qint64(700) * 1048576 << "MB"
                            << "700.0";
    QTest::newRow("1073741823") << qint64(1073741823) << "MB"
                                << "1024.0";
    QTest::newRow("4 GB") << qint64(4294967296) << "GB"
                          << "4.0";
}

void tst_HelpersText::sizes()
{
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
    QFETCH(qint64, bytes);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(dataSizeUnits(bytes), unit);
    QCOMPARE(convertIntSizeToText(bytes, false), text);
    // The unit stays on the number's line.
    QCOMPARE(convertIntSizeToText(bytes, true), text + QChar(QChar::Nbsp) + unit);
}

void tst_HelpersText::sizesInLocale()
{
    // The number follows the interface language, as the program sets it.
    const QLocale previous;
    auto restore = qScopeGuard([previous] { QLocale::setDefault(previous); });
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(convertIntSizeToText(1536, false), QStringLiteral("1,5"));
    QCOMPARE(convertIntSizeToText(qint64(1023) * 1048576 + 524288, false), QStringLiteral("1\u00a0023,5"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(convertIntSizeToText(1536, false), QStringLiteral("1.5"));
}

void tst_HelpersText::money()
{
    QCOMPARE(rublesFromCopeck(199), 1);
    QCOMPARE(rublesFromCopeck(-150), -1);
    QCOMPARE(rublesFromCopeck(0), 0);
    QCOMPARE(copeckFromRubles(12), 1200);
    QCOMPARE(copeckFromRubles(-3), -300);
}

void tst_HelpersText::durations_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0 << "0.";
    QTest::newRow("59") << 59 << "59_SEC";
    QTest::newRow("61") << 61 << "1_MINUTES 1_SEC";
    QTest::newRow("3600") << 3600 << "1_HOURS ";
    QTest::newRow("3723") << 3723 << "1_HOURS 2_MINUTES 3_SEC";
    QTest::newRow("negative") << -61 << "-1_MINUTES -1_SEC";
}

void tst_HelpersText::durations()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatDuration(seconds), text);
}

void tst_HelpersText::htmlTags_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    QTest::newRow("breaks and tags") << "a<br>b<BR>c<i>d</i>"
                                     << "a\nbcd";
    QTest::newRow("self-closing break") << "x<br/>y"
                                        << "xy";
    QTest::newRow("lone <") << "1 < 2"
                            << "1 < 2";
    QTest::newRow("unclosed tag") << "a<b"
                                  << "a<b";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("attributes") << "<a href=\"x\">link</a>"
                                << "link";
}

void tst_HelpersText::htmlTags()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(decodeHtmlTags(input), output);
}

void tst_HelpersText::htmlEntities_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    QTest::newRow("all four") << "&lt;b&gt; &quot;x&quot; &amp; y"
                              << "<b> \"x\" & y";
    QTest::newRow("amp last") << "&amp;quot;"
                              << "&quot;";
    QTest::newRow("amp lt") << "&amp;lt;"
                            << "&lt;";
    QTest::newRow("capitals stay") << "&LT;&Amp;"
                                   << "&LT;&Amp;";
    QTest::newRow("numeric stays") << "&#60;&nbsp;"
                                   << "&#60;&nbsp;";
    QTest::newRow("truncated") << "&lt"
                               << "&lt";
}

void tst_HelpersText::htmlEntities()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(decodeSpecialHtmlEntities(input), output);
}

void tst_HelpersText::versions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("result");

    QTest::newRow("1.10 > 1.9") << "1.10"
                                << "1.9" << 1;
    QTest::newRow("2 < 10") << "2"
                            << "10" << -1;
    QTest::newRow("equal") << "3.4.5"
                           << "3.4.5" << 0;
    // Missing parts read as 0 over the longer version.
    QTest::newRow("1.2 < 1.2.5") << "1.2"
                                 << "1.2.5" << -1;
    QTest::newRow("1.2.5 > 1.2") << "1.2.5"
                                 << "1.2" << 1;
    QTest::newRow("1.2 < 1.2.0.7") << "1.2"
                                   << "1.2.0.7" << -1;
    QTest::newRow("1.2 = 1.2.0") << "1.2"
                                 << "1.2.0" << 0;
    QTest::newRow("empty < 0.5") << ""
                                 << "0.5" << -1;
    QTest::newRow("empty < 1") << ""
                               << "1" << -1;
    QTest::newRow("empty = 0") << ""
                               << "0" << 0;
    // Malformed parts read as 0.
    QTest::newRow("letters") << "2.x.1"
                             << "2.0.1" << 0;
    QTest::newRow("double dot") << "1..2"
                                << "1.0.2" << 0;
    QTest::newRow("overflowing part") << "99999999999"
                                      << "0" << 0;
    QTest::newRow("garbage") << "abc"
                             << "" << 0;
    QTest::newRow("negative part") << "1.-1"
                                   << "1.0" << -1;
}

void tst_HelpersText::versions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, result);
    QCOMPARE(Helpers::compareVersions(a, b), result);
    QCOMPARE(Helpers::compareVersions(b, a), -result);
    QCOMPARE(versionLessThan(a, b), result == -1);
}

void tst_HelpersText::integerConversions()
{
    QCOMPARE(toInt(QVariant(), 7), 7);
    QCOMPARE(toInt(QVariant("abc"), 7), 7);
    QCOMPARE(toInt(QVariant("12"), 7), 12);
    QCOMPARE(toInt(QVariant(3), 7), 3);

    QCOMPARE(toIntList(QList<QVariant>({1, "2", "x", QVariant(), 4.0})), QList<int>({1, 2, 4}));
    QCOMPARE(toIntList(QStringList({"1", "", "-3", "0x10", "7 "})), QList<int>({1, -3, 7}));
    QCOMPARE(toVariantList(QStringList({"5", "five"})), QList<QVariant>{QVariant(5)});
    QCOMPARE(toVariantList(QList<int>({1, 2})), QList<QVariant>({1, 2}));
    QCOMPARE(toStringList(QList<int>({1, -2})), QStringList({"1", "-2"}));
    QCOMPARE(toStringVector(QVector<int>({3})), QVector<QString>({"3"}));

    QSet<int> set{1};
    insertIntoSet(QVector<int>({2, 3, 2}), &set);
    QCOMPARE(set, QSet<int>({1, 2, 3}));
    insertIntoSet(QVector<int>({4}), nullptr);
}

void tst_HelpersText::variantConversions()
{
    const QList<QVariant> strings = toVariantList(QVector<int>({1, 22}), QMetaType::QString);
    QCOMPARE(strings, QList<QVariant>({QString("1"), QString("22")}));
    QCOMPARE(strings.first().typeId(), int(QMetaType::QString));
    // A type that an int does not convert to leaves the numbers out.
    QVERIFY(toVariantList(QVector<int>({1}), QMetaType::QRect).isEmpty());
    QVERIFY(toVariantList(QVector<int>({1}), QMetaType::UnknownType).isEmpty());
    const QVariant packed = intoVariant(QVector<int>({4}), QMetaType::Double);
    QCOMPARE(packed.typeId(), int(QMetaType::QVariantList));
    QCOMPARE(packed.toList().first().typeId(), int(QMetaType::Double));
    QCOMPARE(intoVariant(QSet<int>({9}), QMetaType::Int).toList(), QList<QVariant>{QVariant(9)});
}

void tst_HelpersText::serializeRoundTrip()
{
    QCOMPARE(serialize(QSet<int>(), ','), QString());
    QCOMPARE(serialize(QSet<int>({5}), ';'), QString("5;"));
    const QSet<int> original{1, -2, 300, 4};
    const QString text = serialize(original, ',');
    QVERIFY(text.endsWith(','));
    QSet<int> restored;
    deserialize(&restored, text, ',');
    QCOMPARE(restored, original);
}

void tst_HelpersText::deserializeMalformed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("added");

    QTest::newRow("empty parts and letters") << ",,5,x,7" << QList<int>({5, 7});
    QTest::newRow("empty") << "" << QList<int>();
    QTest::newRow("overflow") << "99999999999,3" << QList<int>({3});
    QTest::newRow("other separator") << "1;2" << QList<int>();
    QTest::newRow("spaces and signs") << " 8 ,+9,-1" << QList<int>({8, 9, -1});
}

void tst_HelpersText::deserializeMalformed()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, added);
    QSet<int> set{100};
    deserialize(&set, text, ',');
    QSet<int> expected{100};
    for (int n : added)
        expected.insert(n);
    QCOMPARE(set, expected);
    deserialize(nullptr, text, ',');
}

void tst_HelpersText::intMap()
{
    QMap<QString, QString> source;
    source.insert("1", "10");
    source.insert("x", "20");
    source.insert("3", "y");
    source.insert("01", "11"); // also key 1, later in the map's order
    QMap<int, int> expected;
    expected.insert(1, 10);
    QCOMPARE(toIntMap(source), expected);
}

void tst_HelpersText::imagePaths()
{
    QVERIFY(OrvImagePath::isImageFromInternet("http://a/b.png"));
    QVERIFY(OrvImagePath::isImageFromInternet("https://a/b.png"));
    QVERIFY(!OrvImagePath::isImageFromInternet("HTTP://a/b.png"));
    QVERIFY(OrvImagePath::isImageFromResources(":/img/a.png"));
    QVERIFY(!OrvImagePath::isImageFromResources("/img/a.png"));
    QVERIFY(OrvImagePath::isImageFromFile("file:///tmp/a.png"));
    QVERIFY(!OrvImagePath::isImageFromFile("/tmp/file://a.png"));

    QString twice("file:///a/file://b");
    QCOMPARE(OrvImagePath::removeFilePrefix(twice), QString("/a/b"));
    QCOMPARE(twice, QString("/a/b"));
    QCOMPARE(OrvImagePath::addFilePrefix("file:///x"), QString("file://file:///x"));
    QCOMPARE(OrvImagePath::addFilePrefix("/x"), QString("file:///x"));
}

QTEST_GUILESS_MAIN(tst_HelpersText)
#include "tst_helpers_text.moc"
