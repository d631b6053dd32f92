#include "stylereadertesthelpers.h"
#include "toolkit/orvmargins.h"
#include "toolkit/styleutils.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QTest>

namespace {

QByteArray wrapProperty(const QByteArray &content)
{
    return "<style><classNamespace><object class=\"W\"><property name=\"p\">" + content
           + "</property></object></classNamespace></style>";
}

} // namespace

class tst_StyleReader : public QObject
{
    Q_OBJECT

    StyleManager::StyleReader reader;

    QVariant value(const QByteArray &content)
    {
        const Style style = parseStyleText(reader, wrapProperty(content));
        if (reader.hasError())
            qWarning() << reader.errorString();
        return style.classStyles.value(StyleKey("W", "")).value("p");
    }

private Q_SLOTS:
    void initTestCase() { registerStyleHandlers(reader); }

    void colors_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("rgb") << QByteArray("<color r=\"10\" g=\"20\" b=\"30\"/>") << QColor(10, 20, 30, 255);
        QTest::newRow("defaults") << QByteArray("<color/>") << QColor(0, 0, 0, 255);
        QTest::newRow("name over rgb") << QByteArray("<color r=\"1\" alpha=\"128\">#ff0000</color>") << QColor(255, 0, 0, 128);
        QTest::newRow("transparent black") << QByteArray("<color alpha=\"0\">black</color>") << QColor(0, 0, 0, 0);
        QTest::newRow("rgb alpha") << QByteArray("<color r=\"255\" alpha=\"64\"/>") << QColor(255, 0, 0, 64);
    }
    void colors()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QColor, expected);
        const QVariant v = value(xml);
        QCOMPARE(v.metaType(), QMetaType::fromType<QColor>());
        QCOMPARE(v.value<QColor>().rgba(), expected.rgba());
    }

    void fonts_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("stretch");
        QTest::newRow("full") << QByteArray("<font family=\"DejaVu Sans\" size=\"20\" weight=\"Bold\"/>") << "DejaVu Sans" << 20
                              << int(QFont::Bold) << false << 100;
        QTest::newRow("lower case bold") << QByteArray("<font weight=\"bold\"/>") << "" << -1 << 700 << false << 100;
        QTest::newRow("upper case light") << QByteArray("<font weight=\"LIGHT\"/>") << "" << -1 << 300 << false << 100;
        QTest::newRow("black") << QByteArray("<font weight=\"Black\"/>") << "" << -1 << 900 << false << 100;
        QTest::newRow("demibold") << QByteArray("<font weight=\"DemiBold\"/>") << "" << -1 << 600 << false << 100;
        QTest::newRow("numeric normal") << QByteArray("<font weight=\"50\"/>") << "" << -1 << 400 << false << 100;
        QTest::newRow("huge weight") << QByteArray("<font weight=\"99999999999\"/>") << "" << -1 << 100 << false << 100;
        QTest::newRow("italic false is italic") << QByteArray("<font italic=\"false\"/>") << "" << -1 << -1 << true << 100;
        QTest::newRow("italic 0 is italic") << QByteArray("<font italic=\"0\"/>") << "" << -1 << -1 << true << 100;
        QTest::newRow("empty italic") << QByteArray("<font italic=\"\"/>") << "" << -1 << -1 << false << 100;
        QTest::newRow("stretch name") << QByteArray("<font stretch=\"SemiExpanded\"/>") << "" << -1 << -1 << false << 112;
        QTest::newRow("stretch lower") << QByteArray("<font stretch=\"condensed\"/>") << "" << -1 << -1 << false << 75;
        QTest::newRow("size not a number") << QByteArray("<font size=\"big\"/>") << "" << -1 << -1 << false << 100;
    }
    void fonts()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, family);
        QFETCH(int, pointSize);
        QFETCH(int, weight);
        QFETCH(bool, italic);
        QFETCH(int, stretch);
        const QVariant v = value(xml);
        QCOMPARE(v.metaType(), QMetaType::fromType<QFont>());
        const QFont font = v.value<QFont>();
        const auto mask = font.resolveMask();
        if (!family.isEmpty())
            QCOMPARE(font.family(), family);
        QCOMPARE(bool(mask & QFont::SizeResolved), pointSize != -1);
        if (pointSize != -1)
            QCOMPARE(font.pointSize(), pointSize);
        QCOMPARE(bool(mask & QFont::WeightResolved), weight != -1);
        if (weight != -1)
            QCOMPARE(int(font.weight()), weight);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.stretch(), stretch);
    }

    void geometry()
    {
        QCOMPARE(value("<margins left=\"5\"/>").value<OrvMargins>(), OrvMargins(5, 0, 0, 0));
        QCOMPARE(value("<margins left=\"1\" top=\"2\" right=\"3\" bottom=\"4\"/>").value<OrvMargins>(), OrvMargins(1, 2, 3, 4));
        const QRect rect = value("<rect x=\"10\" y=\"20\" width=\"100\" height=\"50\"/>").toRect();
        QCOMPARE(rect.left(), 10);
        QCOMPARE(rect.right(), 109);
        QCOMPARE(rect.top(), 20);
        QCOMPARE(rect.bottom(), 69);
        QCOMPARE(value("<size width=\"7\"/>").toSize(), QSize(7, 0));
        QCOMPARE(value("<point x=\"3\" y=\"-4\"/>").toPoint(), QPoint(3, -4));
        QCOMPARE(value("<size width=\"99999999999999\" height=\"x\"/>").toSize(), QSize(0, 0));
    }

    // Hostile edges: x + width and x + width - 1 (and the same for y) stay
    // inside int, as callers compute both.
    void rectEdgesStayInRange_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("x one, width INT_MAX") << QByteArray("<rect x=\"1\" width=\"2147483647\" height=\"1\"/>")
                                             << QRect(1, 0, INT_MAX - 1, 1);
        QTest::newRow("x INT_MAX") << QByteArray("<rect x=\"2147483647\" y=\"2147483647\" width=\"5\" height=\"5\"/>")
                                   << QRect(INT_MAX, INT_MAX, 0, 0);
        QTest::newRow("negative width at INT_MIN") << QByteArray("<rect x=\"-2147483648\" width=\"-5\" height=\"1\"/>")
                                                   << QRect(INT_MIN, 0, 1, 1);
        QTest::newRow("ordinary") << QByteArray("<rect x=\"-10\" y=\"5\" width=\"30\" height=\"2\"/>") << QRect(-10, 5, 30, 2);
    }
    void rectEdgesStayInRange()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QRect, expected);
        const QRect rect = value(xml).toRect();
        QCOMPARE(rect, expected);
        QVERIFY(qint64(rect.x()) + rect.width() <= INT_MAX);
        QVERIFY(qint64(rect.y()) + rect.height() <= INT_MAX);
        QVERIFY(qint64(rect.x()) + rect.width() >= INT_MIN);
    }

    void alignmentsAndRoles_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("expected");
        QTest::newRow("one flag") << QByteArray("<alignment>AlignLeft</alignment>") << int(Qt::AlignLeft);
        QTest::newRow("two flags") << QByteArray("<alignment>AlignRight AlignTop</alignment>")
                                   << int(Qt::AlignRight | Qt::AlignTop);
        QTest::newRow("scoped key") << QByteArray("<alignment>Qt::AlignHCenter</alignment>") << int(Qt::AlignHCenter);
        QTest::newRow("two blanks") << QByteArray("<alignment>AlignRight  AlignTop</alignment>") << -1;
        QTest::newRow("line break") << QByteArray("<alignment>AlignRight\n</alignment>") << -1;
        QTest::newRow("unknown word") << QByteArray("<alignment>Sideways</alignment>") << -1;
        QTest::newRow("empty alignment") << QByteArray("<alignment/>") << 0;
        QTest::newRow("role") << QByteArray("<paletteRole>WindowText</paletteRole>") << int(QPalette::WindowText);
        QTest::newRow("role highlight") << QByteArray("<paletteRole>Highlight</paletteRole>") << int(QPalette::Highlight);
        QTest::newRow("unknown role") << QByteArray("<paletteRole>Nothing</paletteRole>") << -1;
        QTest::newRow("empty role") << QByteArray("<paletteRole> </paletteRole>") << 0;
    }
    void alignmentsAndRoles()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, expected);
        QCOMPARE(value(xml).toInt(), expected);
    }

    void palettes()
    {
        const QPalette app;
        const QVariant all = value("<palette><group name=\"All\"><role name=\"Window\"><color>#102030</color>"
                                   "</role></group></palette>");
        QCOMPARE(all.metaType(), QMetaType::fromType<QPalette>());
        const QPalette palette = all.value<QPalette>();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            QCOMPARE(palette.color(group, QPalette::Window), QColor("#102030"));
            QVERIFY(palette.isBrushSet(group, QPalette::Window));
            QVERIFY(!palette.isBrushSet(group, QPalette::Text));
            QCOMPARE(palette.color(group, QPalette::Text), app.color(group, QPalette::Text));
        }

        // A group right after the start tag counts; unknown words set nothing.
        const QPalette tight = value("<palette><group name=\"Disabled\"><role name=\"Text\"><color>red</color></role>"
                                     "<role name=\"NoSuchRole\"><color>blue</color></role></group>"
                                     "<group name=\"NColorGroups\"><role name=\"Text\"><color>blue</color></role>"
                                     "</group><group name=\"Bogus\"><role name=\"Base\"><color>blue</color>"
                                     "</role></group></palette>")
                                   .value<QPalette>();
        QCOMPARE(tight.color(QPalette::Disabled, QPalette::Text), QColor(Qt::red));
        QVERIFY(tight.isBrushSet(QPalette::Disabled, QPalette::Text));
        QVERIFY(!tight.isBrushSet(QPalette::Active, QPalette::Text));
        QVERIFY(!tight.isBrushSet(QPalette::Active, QPalette::Base));

        QCOMPARE(Orv::paletteBrush(tight, QPalette::Disabled, QPalette::Text).color(), QColor(Qt::red));
        QCOMPARE(Orv::paletteBrush(tight, 0, -1), QBrush());
        QCOMPARE(Orv::paletteBrush(tight, 7, 0), QBrush());
        QCOMPARE(Orv::paletteBrush(tight, 0, QPalette::NColorRoles), QBrush());
    }

    void lists()
    {
        const QVariantList list = value("<list><value>text</value><value><color>#00ff00</color></value>"
                                        "<value><list><value>1</value><value>2</value></list></value></list>")
                                      .toList();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).toString(), QStringLiteral("text"));
        QCOMPARE(list.at(1).value<QColor>(), QColor(0, 255, 0));
        QCOMPARE(list.at(2).toList(), QVariantList({QStringLiteral("1"), QStringLiteral("2")}));

        // An empty value stays inside the list; what follows it still reads.
        const Style style = parseStyleText(reader, "<style><classNamespace><object class=\"W\">"
                                                   "<property name=\"l\"><list><value/><value>b</value></list></property>"
                                                   "<property name=\"after\">yes</property></object></classNamespace></style>");
        QVERIFY(!reader.hasError());
        const PropertyMap props = style.classStyles.value(StyleKey("W", ""));
        QCOMPARE(props.value("l").toList().size(), 2);
        QVERIFY(!props.value("l").toList().at(0).isValid());
        QCOMPARE(props.value("l").toList().at(1).toString(), QStringLiteral("b"));
        QCOMPARE(props.value("after").toString(), QStringLiteral("yes"));
    }

    void structure()
    {
        const Style style = parseStyleText(
            reader, "<?xml version=\"1.0\"?><style xmlns=\"urn:example:style\">"
                    "<object class=\"Skipped\"><property name=\"a\">1</property></object>"
                    "<classNamespace name=\"Zu\"><object class=\"Menu\"><property name=\"a\">  x  </property></object>"
                    "<object name=\"Zu_named\"><property name=\"b\">2</property></object>"
                    "<template name=\"t\" kind=\"value\">3</template></classNamespace>"
                    "<classNamespace><object class=\"Plain\" version=\"v2\"><property name=\"c\"/></object>"
                    "<object class=\"Twice\"><property name=\"a\">1</property></object>"
                    "<object class=\"Twice\"><property name=\"b\">2</property></object>"
                    "<object><property name=\"lost\">1</property></object>"
                    "<object class=\"Unknown\"><property name=\"u\"><gizmo><color/></gizmo></property>"
                    "<property name=\"after\">ok</property></object>"
                    "</classNamespace></style>");
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(!style.classStyles.contains(StyleKey("Skipped", "")));
        QCOMPARE(style.classStyles.value(StyleKey("Zu::Menu", "")).value("a").toString(), QStringLiteral("x"));
        QCOMPARE(style.objectStyles.value(StyleKey("Zu_named", "")).value("b").toString(), QStringLiteral("2"));
        QVERIFY(style.classStyles.contains(StyleKey("Plain", "v2")));
        QVERIFY(style.classStyles.value(StyleKey("Plain", "v2")).contains("c"));
        QVERIFY(!style.classStyles.value(StyleKey("Plain", "v2")).value("c").isValid());
        QCOMPARE(style.classStyles.value(StyleKey("Twice", "")).keys(), QList<QByteArray>({"b"}));
        QVERIFY(style.objectStyles.contains(StyleKey("", "")));
        QVERIFY(!style.classStyles.value(StyleKey("Unknown", "")).value("u").isValid());
        QCOMPARE(style.classStyles.value(StyleKey("Unknown", "")).value("after").toString(), QStringLiteral("ok"));
    }

    void repeatedPropertiesAndTemplates()
    {
        const Style style =
            parseStyleText(reader, "<style><template name=\"v\" kind=\"value\"><color>#010203</color></template>"
                                   "<template name=\"props\" kind=\"properties\"><property name=\"a\">fromTemplate</property>"
                                   "<property name=\"m\"><margins left=\"7\"/></property></template>"
                                   "<classNamespace><object class=\"W\">"
                                   "<property name=\"a\">first</property><property name=\"b\">keep</property>"
                                   "<property name=\"m\"><margins left=\"30\" top=\"30\" right=\"30\" bottom=\"30\"/></property>"
                                   "<insert template=\"props\"/><property name=\"b\">after</property>"
                                   "<property name=\"c\"><insert template=\"v\"/></property>"
                                   "<property name=\"f\"><font family=\"A\" size=\"10\"/></property>"
                                   "<property name=\"f\"><font weight=\"Bold\"/></property>"
                                   "<property name=\"s\"><size width=\"5\" height=\"5\"/></property>"
                                   "<property name=\"s\"><size width=\"9\"/></property>"
                                   "<property name=\"e\">gone</property><property name=\"e\"/>"
                                   "<property name=\"missing\"><insert template=\"nope\"/></property>"
                                   "</object></classNamespace>"
                                   "<template name=\"v\" kind=\"value\">later</template>"
                                   "<classNamespace><object class=\"X\"><property name=\"c\"><insert template=\"v\"/></property>"
                                   "</object></classNamespace></style>");
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        const PropertyMap w = style.classStyles.value(StyleKey("W", ""));
        QCOMPARE(w.value("a").toString(), QStringLiteral("fromTemplate"));
        QCOMPARE(w.value("b").toString(), QStringLiteral("after"));
        QCOMPARE(w.value("m").value<OrvMargins>(), OrvMargins(7, 30, 30, 30));
        QCOMPARE(w.value("c").value<QColor>(), QColor(1, 2, 3));
        const QFont f = w.value("f").value<QFont>();
        QCOMPARE(f.family(), QStringLiteral("A"));
        QCOMPARE(f.pointSize(), 10);
        QCOMPARE(f.weight(), QFont::Bold);
        QCOMPARE(w.value("s").toSize(), QSize(9, 0));
        QVERIFY(w.contains("e"));
        QVERIFY(!w.value("e").isValid());
        QVERIFY(!w.value("missing").isValid());
        QCOMPARE(style.classStyles.value(StyleKey("X", "")).value("c").toString(), QStringLiteral("later"));

        // Templates do not pass from one reading to the next.
        const Style next = parseStyleText(reader, "<style><classNamespace><object class=\"Y\">"
                                                  "<insert template=\"props\"/></object></classNamespace></style>");
        QVERIFY(next.classStyles.value(StyleKey("Y", "")).isEmpty());
    }

    void readingErrors_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("error");
        QTest::newRow("wrong root") << QByteArray("<object class=\"W\"/>") << "style element not found!";
        QTest::newRow("not xml") << QByteArray("<style><classNamespace>") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("deep lists") << (QByteArray("<style><classNamespace><object class=\"W\"><property name=\"p\">")
                                        + QByteArray("<list><value>").repeated(200) + QByteArray("</value></list>").repeated(200)
                                        + "</property></object></classNamespace></style>")
                                    << "Style values nested deeper than 64";
    }
    void readingErrors()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, error);
        const Style style = parseStyleText(reader, xml);
        QVERIFY(reader.hasError());
        if (!error.isEmpty())
            QCOMPARE(reader.errorString(), error);
        QVERIFY(style.classStyles.isEmpty());
        QVERIFY(style.objectStyles.isEmpty());
    }

    void closedDeviceLeavesState()
    {
        parseStyleText(reader, "<bad/>");
        QVERIFY(reader.hasError());
        QBuffer closed;
        const Style style = reader.parseStyle(&closed);
        QVERIFY(style.classStyles.isEmpty());
        QVERIFY(reader.hasError());
        QVERIFY(reader.parseStyle(nullptr).objectStyles.isEmpty());
    }

    void includes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto write = [&](const QString &name, const QByteArray &content) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        const QByteArray base = dir.path().toUtf8() + '/';
        write("inner.xml", "<style><template name=\"t\" kind=\"value\">fromInner</template>"
                           "<classNamespace><object class=\"Inner\"><property name=\"a\">1</property></object>"
                           "</classNamespace></style>");
        write("outer.xml", "<style><classNamespace><object class=\"Before\"><property name=\"a\">1</property>"
                           "</object></classNamespace><include filename=\""
                               + base
                               + "inner.xml\"/>"
                                 "<classNamespace><object class=\"After\"><property name=\"a\"><insert template=\"t\"/>"
                                 "</property></object></classNamespace></style>");
        write("self.xml", "<style><include filename=\"" + base + "self.xml\"/></style>");
        write("a.xml", "<style><include filename=\"" + base + "b.xml\"/></style>");
        write("b.xml", "<style><include filename=\"" + base + "a.xml\"/></style>");
        write("broken.xml", "<style><classNamespace>");
        write("usesbroken.xml", "<style><classNamespace><object class=\"Before\"/></classNamespace>"
                                "<include filename=\""
                                    + base + "broken.xml\"/></style>");
        write("usesmissing.xml", "<style><include filename=\"" + base + "missing.xml\"/></style>");
        for (int i = 0; i < 20; ++i)
            write(QStringLiteral("chain%1.xml").arg(i),
                  "<style><include filename=\"" + base + QStringLiteral("chain%1.xml").arg(i + 1).toUtf8() + "\"/></style>");
        write("chain20.xml", "<style/>");
        // Five includes of the next file per file, as deep as allowed.
        for (int i = 0; i < StyleManager::StyleReader::MaxIncludeDepth; ++i) {
            const QByteArray include = "<include filename=\"" + base + QStringLiteral("fan%1.xml").arg(i + 1).toUtf8() + "\"/>";
            write(QStringLiteral("fan%1.xml").arg(i), "<style>" + include.repeated(5) + "</style>");
        }
        write(QStringLiteral("fan%1.xml").arg(StyleManager::StyleReader::MaxIncludeDepth), "<style/>");
        // Files within the count whose bytes add up to more than allowed.
        const int bigSize = 1024 * 1024;
        const int bigCopies = int(StyleManager::StyleReader::MaxBytesRead / bigSize) + 1;
        write("big.xml", "<style>" + QByteArray(bigSize, ' ') + "</style>");
        write("manybig.xml", "<style>" + ("<include filename=\"" + base + "big.xml\"/>").repeated(bigCopies) + "</style>");
        write("somebig.xml", "<style>" + ("<include filename=\"" + base + "big.xml\"/>").repeated(bigCopies - 2) + "</style>");

        auto read = [&](const QString &name) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            return reader.parseStyle(&file);
        };
        Style style = read("outer.xml");
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        QVERIFY(style.classStyles.contains(StyleKey("Before", "")));
        QVERIFY(style.classStyles.contains(StyleKey("Inner", "")));
        QCOMPARE(style.classStyles.value(StyleKey("After", "")).value("a").toString(), QStringLiteral("fromInner"));
        read("somebig.xml");
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));

        const struct
        {
            const char *file;
            const char *errorPart;
        } failing[] = {{"self.xml", "includes itself"},         {"a.xml", "includes itself"},
                       {"usesbroken.xml", "broken.xml"},        {"usesmissing.xml", "Cannot open included file"},
                       {"chain0.xml", "nested deeper than 16"}, {"fan0.xml", "More than 256 included files"},
                       {"manybig.xml", "bytes of style files"}};
        for (const auto &row : failing) {
            style = read(QString::fromLatin1(row.file));
            QVERIFY2(reader.hasError(), row.file);
            QVERIFY2(reader.errorString().contains(QLatin1String(row.errorPart)), qPrintable(reader.errorString()));
            QVERIFY(style.classStyles.isEmpty());
        }
    }

    void merging()
    {
        QFont older;
        older.setFamily(QStringLiteral("Old"));
        older.setPointSize(12);
        older.setItalic(true);
        QFont newer;
        newer.setWeight(QFont::Bold);
        const QFont merged = StyleUtils::mergeFonts(older, newer);
        QCOMPARE(merged.family(), QStringLiteral("Old"));
        QCOMPARE(merged.pointSize(), 12);
        QCOMPARE(merged.weight(), QFont::Bold);
        QVERIFY(!merged.italic());

        QCOMPARE(StyleUtils::mergeValues(QVariant::fromValue(OrvMargins(1, 2, 3, 4)), QStringLiteral("x")).value<OrvMargins>(),
                 OrvMargins(1, 2, 3, 4));
        QCOMPARE(StyleUtils::mergeValues(QStringLiteral("a"), QVariant()), QVariant());
        QCOMPARE(StyleUtils::mergeValues(QVariant(), QStringLiteral("b")).toString(), QStringLiteral("b"));

        StyleMap a;
        a.insert(StyleKey("W", ""), PropertyMap({{"x", 1}, {"y", 2}}));
        StyleMap b;
        b.insert(StyleKey("W", ""), PropertyMap({{"y", 3}}));
        b.insert(StyleKey("V", "1"), PropertyMap({{"z", 4}}));
        const StyleMap m = StyleUtils::mergeStyles(a, b);
        QCOMPARE(m.value(StyleKey("W", "")).value("x").toInt(), 1);
        QCOMPARE(m.value(StyleKey("W", "")).value("y").toInt(), 3);
        QCOMPARE(m.value(StyleKey("V", "1")).value("z").toInt(), 4);
    }
};

QTEST_MAIN(tst_StyleReader)
#include "tst_stylereader.moc"
