#include "core/orvstylemap.h"
#include "core/orvstylereader.h"
#include "core/orvstylewriter.h"

#include <QtCore/QBuffer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

static const QString s_fixture = QStringLiteral(ORV_TEST_FIXTURES "/core/styles.xml");

class tst_OrvStyle : public QObject
{
    Q_OBJECT

    static bool readText(const QByteArray &text, QMap<QString, OrvStyle> &map)
    {
        QBuffer buffer;
        buffer.setData(text);
        buffer.open(QIODevice::ReadOnly);
        return OrvStyleReader().readStyleMap(&buffer, map);
    }

private Q_SLOTS:
    void readsInheritanceByCopy()
    {
        OrvStyleMap map;
        QVERIFY(map.read(s_fixture));
        const QMap<QString, OrvStyle> &styles = *map.map();
        QCOMPARE(styles.size(), 4);
        const OrvStyle base = styles.value(QStringLiteral("base"));
        QCOMPARE(base.type(), QStringLiteral("widget"));
        QCOMPARE(base.rgbProperty(QStringLiteral("color"), 7u), 16711680u);
        QCOMPARE(base.rgbProperty(QStringLiteral("absent"), 7u), 7u);
        // Nested: inherits what its parent had when it opened, not "late".
        const OrvStyle nested = styles.value(QStringLiteral("nested"));
        QCOMPARE(nested.intProperty(QStringLiteral("margin"), 0), 4);
        QVERIFY(nested.contains(QStringLiteral("color")));
        QVERIFY(!nested.contains(QStringLiteral("late")));
        // A child's own value replaces the inherited one whole.
        const OrvStyle child = styles.value(QStringLiteral("child"));
        QCOMPARE(child.stringProperty(QStringLiteral("font"), QString()), QStringLiteral("size: 12"));
        QVERIFY(child.contains(QStringLiteral("late")));
        QVERIFY(!child.parent());
        QVERIFY(!styles.value(QStringLiteral("base2")).boolProperty(QStringLiteral("flag"), true));
        QVERIFY(!map.read(QStringLiteral("/nonexistent.xml")));
    }

    void refusals()
    {
        QMap<QString, OrvStyle> map;
        QVERIFY(!readText("<styles><style name=\"a\"/><style name=\"b\" parent=\"zz\"/></styles>", map));
        QVERIFY(map.contains(QStringLiteral("a")));
        map.clear();
        QVERIFY(!readText("<styles><style name=\"b\" parent=\"\"/></styles>", map));
        QVERIFY(!readText("<styles><property name=\"x\" value=\"1\"/></styles>", map));
        map.clear();
        // Malformed XML: what came before stays, the file is refused.
        QVERIFY(!readText("<styles><style name=\"ok\"/><style name=\"x\" <<</styles>", map));
        QVERIFY(map.contains(QStringLiteral("ok")));
        QVERIFY(!readText(QByteArray("\x00\x01\xff", 3), map));
        map.clear();
        QVERIFY(
            readText("<styles><style name=\"s\"/><style name=\"s\"><property name=\"p\" value=\"2\"/></style></styles>", map));
        QCOMPARE(map.size(), 1);
        QCOMPARE(map.value(QStringLiteral("s")).intProperty(QStringLiteral("p"), 0), 2);
    }

    void mergeDeclarations()
    {
        OrvStyle a(QStringLiteral("a"));
        a.setProperty(QStringLiteral("font"), QStringLiteral("a: 1; b: 2"));
        a.setProperty(QStringLiteral("plain"), QStringLiteral("x"));
        OrvStyle b(QStringLiteral("b"));
        b.setProperty(QStringLiteral("font"), QStringLiteral("b: 3"));
        b.setProperty(QStringLiteral("plain"), QStringLiteral("y"));
        a.merge(&b);
        const QString font = a.stringProperty(QStringLiteral("font"), QString());
        QVERIFY(font == QStringLiteral("a: 1;b: 3;") || font == QStringLiteral("b: 3;a: 1;"));
        QCOMPARE(a.stringProperty(QStringLiteral("plain"), QString()), QStringLiteral("y"));
        OrvStyle one(QStringLiteral("one"));
        one.setProperty(QStringLiteral("k"), QStringLiteral("a: 1"));
        OrvStyle two(QStringLiteral("two"));
        two.setProperty(QStringLiteral("k"), QStringLiteral("a: 2"));
        one.merge(&two);
        QCOMPARE(one.stringProperty(QStringLiteral("k"), QString()), QStringLiteral("a:2"));
        QCOMPARE(one.removeProperty(QStringLiteral("k")), 1);
        one.setProperty(QStringLiteral("c"), 65);
        QCOMPARE(one.charProperty(QStringLiteral("c"), 0), uchar('A'));
        one.setProperty(QStringLiteral("s"), QStringLiteral("A"));
        QCOMPARE(one.charProperty(QStringLiteral("s"), 9), uchar(0));
        QVERIFY(one.boolProperty(QStringLiteral("s"), false));
    }

    void writeFlat()
    {
        QMap<QString, OrvStyle> map;
        OrvStyle style(QStringLiteral("s"), QStringLiteral("t"));
        style.setProperty(QStringLiteral("b"), 2);
        style.setProperty(QStringLiteral("a"), QStringLiteral("1"));
        map.insert(style.name(), style);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(OrvStyleWriter().writeStyleMap(&buffer, map));
        const QByteArray xml = buffer.data();
        QVERIFY(xml.startsWith("<?xml version=\"1.0\""));
        QVERIFY(xml.contains("<style name=\"s\" type=\"t\">"));
        QVERIFY(xml.indexOf("name=\"a\" value=\"1\"") < xml.indexOf("name=\"b\" value=\"2\""));

        // Ancestors come first; a loop of parent links ends.
        QMap<QString, OrvStyle> family;
        family.insert(QStringLiteral("a_child"), OrvStyle(QStringLiteral("a_child")));
        family.insert(QStringLiteral("z_parent"), OrvStyle(QStringLiteral("z_parent")));
        family[QStringLiteral("a_child")].setParent(&family[QStringLiteral("z_parent")]);
        family[QStringLiteral("z_parent")].setParent(&family[QStringLiteral("a_child")]);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(OrvStyleWriter().writeStyleMap(&out, family));
        QCOMPARE(out.data().count("<style "), 2);

        // Round trip through a file.
        QTemporaryDir dir;
        OrvStyleMap read;
        QVERIFY(read.read(s_fixture));
        QVERIFY(read.write(dir.filePath(QStringLiteral("out.xml"))));
        OrvStyleMap again;
        QVERIFY(again.read(dir.filePath(QStringLiteral("out.xml"))));
        QCOMPARE(again.map()->keys(), read.map()->keys());
        QVERIFY(!read.write(QStringLiteral("/nonexistent/dir/out.xml")));
    }

    void mergeFileAndOptimize()
    {
        OrvStyleMap map;
        OrvStyle base(QStringLiteral("base"));
        base.setProperty(QStringLiteral("font"), QStringLiteral("size: 8"));
        map.map()->insert(base.name(), base);
        map.merge(s_fixture);
        QCOMPARE(map.map()->size(), 4);
        const QString font = map.map()->value(QStringLiteral("base")).stringProperty(QStringLiteral("font"), QString());
        QVERIFY(font.contains(QStringLiteral("size: 10;")));
        QVERIFY(font.contains(QStringLiteral("weight: bold;")));

        QMap<QString, OrvStyle> tree;
        tree.insert(QStringLiteral("p"), OrvStyle(QStringLiteral("p")));
        tree.insert(QStringLiteral("c1"), OrvStyle(QStringLiteral("c1")));
        tree.insert(QStringLiteral("c2"), OrvStyle(QStringLiteral("c2")));
        for (const char *c : {"c1", "c2"}) {
            tree[QLatin1String(c)].setParent(&tree[QStringLiteral("p")]);
            tree[QLatin1String(c)].setProperty(QStringLiteral("x"), 1);
        }
        OrvStyleReader().optimizeMap(tree);
        QCOMPARE(tree.value(QStringLiteral("p")).intProperty(QStringLiteral("x"), 0), 1);
        QVERIFY(!tree.value(QStringLiteral("c1")).contains(QStringLiteral("x")));
        QVERIFY(!tree.value(QStringLiteral("c2")).contains(QStringLiteral("x")));
        QVERIFY(OrvStyleMap::instance() == OrvStyleMap::instance());
    }
};

QTEST_GUILESS_MAIN(tst_OrvStyle)
#include "tst_orvstyle.moc"
