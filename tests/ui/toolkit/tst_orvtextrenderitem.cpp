// The text render items: texts of roles, patterns and dates, when they
// show, their colours, fonts and boxes, single- and multi-line eliding.

#include "core/orvtime.h"
#include "toolkit/orvrenderoption.h"
#include "toolkit/orvstatictextrenderitem.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QTest>

namespace {
enum Roles {
    TitleRole = Qt::UserRole + 1,
    SecondRole,
    ThirdRole,
    FlagRole
};

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    return font;
}

struct Rig
{
    Rig() : image(600, 200, QImage::Format_ARGB32_Premultiplied)
    {
        model.appendRow(new QStandardItem);
        option.rect = QRect(0, 0, 300, 40);
        option.font = testFont();
        option.locale = QLocale::c();
        option.palette.setColor(QPalette::Current, QPalette::WindowText, Qt::darkGreen);
        option.palette.setColor(QPalette::Current, QPalette::HighlightedText, Qt::yellow);
        option.palette.setColor(QPalette::Current, QPalette::Link, Qt::magenta);
        option.index = index();
        option.paintedRect = &painted;
    }
    QModelIndex index() const { return model.index(0, 0); }
    void set(int role, const QVariant &value) { model.setData(index(), value, role); }
    // Where the item drew its text; null when it drew nothing.
    QRect paint(const OrvRenderItem &item)
    {
        painted = QRect();
        QPainter painter(&image);
        painter.setFont(option.font);
        item.paint(&painter, option, index());
        return painted;
    }

    QStandardItemModel model;
    OrvRenderOption option;
    QRect painted;
    QImage image;
};

QString upperFirst(const QVariant &value)
{
    return QStringLiteral("<") + value.toString() + QStringLiteral(">");
}

// Every channel within two steps: blending kept pixels rounds differently.
bool nearlyEqual(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 || qAbs(qBlue(p) - qBlue(q)) > 2
                || qAbs(qAlpha(p) - qAlpha(q)) > 2)
                return false;
        }
    }
    return true;
}

bool onlyFirstRow(const OrvRenderOption &, const QModelIndex &index)
{
    return index.row() == 0 && index.data(FlagRole).toString() != QLatin1String("hide");
}
} // namespace

class tst_OrvTextRenderItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { orv_unfreezeTime(); }
    void itemText_data();
    void itemText();
    void dates_data();
    void dates();
    void enabling_data();
    void enabling();
    void colours_data();
    void colours();
    void fontSettings();
    void longTextAlignment();
    void singleLineEliding();
    void lineCountGivesBoxHeight();
    void emptyTextWithIndexDependentBounds();
    void multilineElidingThroughStaticText();
    void multilineElidingKeepsLineBreaks();
    void keptLinesDrawAsDrawText_data();
    void keptLinesDrawAsDrawText();
    void staticTextItemShowsFixedText();
};

void tst_OrvTextRenderItem::itemText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariant>("title");
    QTest::addColumn<QVariantList>("additional");
    QTest::addColumn<bool>("uppercase");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QString>("expected");

    const QVariantList yAndEmpty{QStringLiteral("Y"), QString()};
    // A news item without a category reads "18:30, 14 June", not "18:30, 14 June, ".
    QTest::newRow("joined, empty last value adds no separator")
        << QString() << QVariant(QStringLiteral("X")) << yAndEmpty << false << false << QStringLiteral("X, Y");
    QTest::newRow("joined, empty middle value adds no separator")
        << QString() << QVariant(QStringLiteral("X")) << QVariantList{QString(), QStringLiteral("Z")} << false << false
        << QStringLiteral("X, Z");
    QTest::newRow("empty data role shows nothing")
        << QString() << QVariant(QString()) << yAndEmpty << false << false << QString();
    QTest::newRow("invalid data role shows nothing") << QString() << QVariant() << yAndEmpty << false << false << QString();
    QTest::newRow("pattern filled in order") << QStringLiteral("%1 (%2)") << QVariant(QStringLiteral("X"))
                                             << QVariantList{QStringLiteral("Y")} << false << false << QStringLiteral("X (Y)");
    QTest::newRow("pattern with empty data role")
        << QStringLiteral("%1 (%2)") << QVariant(QString()) << QVariantList{QStringLiteral("Y")} << false << false << QString();
    QTest::newRow("uppercase") << QString() << QVariant(QStringLiteral("News")) << QVariantList{} << true << false
                               << QStringLiteral("NEWS");
    QTest::newRow("integer as text") << QString() << QVariant(42) << QVariantList{} << false << false << QStringLiteral("42");
    QTest::newRow("convert function") << QString() << QVariant(7) << QVariantList{QStringLiteral("b")} << false << true
                                      << QStringLiteral("<7>, <b>");
}

void tst_OrvTextRenderItem::itemText()
{
    QFETCH(QString, pattern);
    QFETCH(QVariant, title);
    QFETCH(QVariantList, additional);
    QFETCH(bool, uppercase);
    QFETCH(bool, convert);
    QFETCH(QString, expected);

    Rig rig;
    rig.set(TitleRole, title);
    OrvTextRenderItem item(TitleRole, QRect(), 0, QPalette::WindowText);
    item.setPattern(pattern);
    item.setUppercase(uppercase);
    if (convert)
        item.setConvertFunction(upperFirst);
    for (int i = 0; i < additional.size(); ++i) {
        rig.set(SecondRole + i, additional.at(i));
        item.addAdditionalDataRole(SecondRole + i);
    }
    QCOMPARE(item.itemText(rig.index(), rig.option), expected);
    QCOMPARE(rig.paint(item).isNull(), expected.isEmpty());
}

void tst_OrvTextRenderItem::dates_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("relative");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    const QDateTime now(QDate(2026, 5, 1), QTime(12, 0));
    QTest::newRow("today, relative") << QVariant(now.addSecs(-3600)) << true << QString() << QStringLiteral("TODAY");
    QTest::newRow("today, absolute") << QVariant(now.addSecs(-3600)) << false << QString() << QStringLiteral("11:00");
    QTest::newRow("yesterday, relative") << QVariant(now.addDays(-1)) << true << QString() << QStringLiteral("12:00");
    QTest::newRow("time") << QVariant(QTime(7, 5)) << false << QString() << QStringLiteral("07:05");
    QTest::newRow("date with format") << QVariant(QDate(2026, 4, 30)) << false << QStringLiteral("dd.MM")
                                      << QStringLiteral("30.04");
    QTest::newRow("date held as integer") << QVariant(20260430) << true << QString() << QStringLiteral("20260430");
}

void tst_OrvTextRenderItem::dates()
{
    QFETCH(QVariant, value);
    QFETCH(bool, relative);
    QFETCH(QString, format);
    QFETCH(QString, expected);

    orv_freezeTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    Rig rig;
    rig.set(TitleRole, value);
    OrvTextRenderItem item(TitleRole, QRect());
    QCOMPARE(item.dateTimeFormat(), QStringLiteral("hh:mm"));
    item.setRelativeDatesEnabled(relative);
    if (!format.isEmpty())
        item.setDateTimeFormat(format);
    QCOMPARE(item.itemText(rig.index(), rig.option), expected);
}

void tst_OrvTextRenderItem::enabling_data()
{
    QTest::addColumn<int>("mode"); // 0 role, 1 value, 2 predicate
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<bool>("shown");

    QTest::newRow("role, any valid value") << 0 << QVariant(QStringLiteral("x")) << true;
    QTest::newRow("role, false is valid") << 0 << QVariant(false) << true;
    QTest::newRow("role, invalid") << 0 << QVariant() << false;
    QTest::newRow("value, equal") << 1 << QVariant(3) << true;
    QTest::newRow("value, other") << 1 << QVariant(4) << false;
    QTest::newRow("value, invalid") << 1 << QVariant() << false;
    QTest::newRow("predicate true") << 2 << QVariant() << true;
    QTest::newRow("predicate false") << 2 << QVariant(QStringLiteral("hide")) << false;
}

void tst_OrvTextRenderItem::enabling()
{
    QFETCH(int, mode);
    QFETCH(QVariant, flag);
    QFETCH(bool, shown);

    Rig rig;
    rig.set(TitleRole, QStringLiteral("Title"));
    rig.set(FlagRole, flag);
    OrvTextRenderItem item(TitleRole, QRect());
    if (mode == 0)
        item.setEnablingRole(FlagRole);
    else if (mode == 1)
        item.setEnablingValue(FlagRole, 3);
    else
        item.setEnablingPredicate(onlyFirstRow);
    QCOMPARE(item.isEnabledForIndex(rig.index(), rig.option), shown);
    QCOMPARE(!rig.paint(item).isNull(), shown);
}

void tst_OrvTextRenderItem::colours_data()
{
    QTest::addColumn<bool>("appearance");
    QTest::addColumn<QVariant>("foreground");
    QTest::addColumn<QColor>("fixed");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("background");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("appearance role beats fixed colour")
        << true << QVariant::fromValue(QBrush(Qt::red)) << QColor(Qt::blue) << false << false << QColor(Qt::red);
    QTest::newRow("appearance role as colour")
        << true << QVariant::fromValue(QColor(Qt::cyan)) << QColor() << false << false << QColor(Qt::cyan);
    QTest::newRow("appearance role of no colour")
        << true << QVariant(QStringLiteral("not a colour")) << QColor(Qt::blue) << false << false << QColor(Qt::blue);
    QTest::newRow("appearance off") << false << QVariant::fromValue(QBrush(Qt::red)) << QColor(Qt::blue) << false
                                    << false << QColor(Qt::blue);
    QTest::newRow("palette role") << false << QVariant() << QColor() << false << false << QColor(Qt::darkGreen);
    QTest::newRow("focused highlight role") << false << QVariant() << QColor() << true << false << QColor(Qt::yellow);
    // The focus bar's text colour wins over colours meant for rows at rest.
    QTest::newRow("focused over appearance role")
        << true << QVariant::fromValue(QBrush(Qt::red)) << QColor() << true << false << QColor(Qt::yellow);
    QTest::newRow("focused over fixed colour")
        << false << QVariant() << QColor(Qt::blue) << true << false << QColor(Qt::yellow);
    // A text on its own background (a badge) is not on the focus bar.
    QTest::newRow("focused on its own background")
        << false << QVariant() << QColor() << true << true << QColor(Qt::darkGreen);
}

void tst_OrvTextRenderItem::colours()
{
    QFETCH(bool, appearance);
    QFETCH(QVariant, foreground);
    QFETCH(QColor, fixed);
    QFETCH(bool, focused);
    QFETCH(bool, background);
    QFETCH(QColor, expected);

    Rig rig;
    rig.set(Qt::ForegroundRole, foreground);
    if (focused)
        rig.option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    OrvTextRenderItem item(TitleRole, QRect());
    item.setUseAppearanceRoles(appearance);
    item.setColor(fixed);
    if (background)
        item.setBackgroundBrush(QBrush(Qt::darkRed));
    QCOMPARE(item.color(rig.option, rig.index()), expected);

    // A colour role outside the palette's roles reads a default brush.
    OrvTextRenderItem styled(TitleRole, QRect(), 0, QPalette::NColorRoles);
    QCOMPARE(styled.color(Rig().option, rig.index()), QBrush().color());
}

void tst_OrvTextRenderItem::fontSettings()
{
    Rig rig;
    rig.set(TitleRole, QStringLiteral("Weighty"));
    OrvTextRenderItem item(TitleRole, QRect());
    item.setFontSize(20);
    item.setFontWeight(75); // the style files' bold
    const QSize hint = item.sizeHint(rig.option, rig.index());
    QFont expected = testFont();
    expected.setPointSize(20);
    expected.setWeight(QFont::Bold);
    const QFontMetrics metrics(expected);
    QCOMPARE(hint, QSize(metrics.horizontalAdvance(QStringLiteral("Weighty")), metrics.lineSpacing()));

    // Painting sets the font back afterwards.
    QPainter painter(&rig.image);
    painter.setFont(testFont());
    item.paint(&painter, rig.option, rig.index());
    QCOMPARE(painter.font(), testFont());
}

void tst_OrvTextRenderItem::longTextAlignment()
{
    Rig rig;
    rig.option.rect = QRect(0, 0, 100, 30);
    OrvTextRenderItem item(TitleRole, QRect(), Qt::AlignHCenter | Qt::AlignVCenter, QPalette::WindowText);
    item.setAlignmentForLongText(Qt::AlignLeft);

    rig.set(TitleRole, QStringLiteral("ab"));
    QVERIFY(rig.paint(item).left() > 30);
    rig.set(TitleRole, QStringLiteral("a caption much wider than the box"));
    QCOMPARE(rig.paint(item).left(), 0);

    item.setAlignmentForLongText({});
    QVERIFY(rig.paint(item).left() < 0);

    item.setTextOffset(5, 2);
    item.setAlignmentForLongText(Qt::AlignLeft);
    QCOMPARE(rig.paint(item).left(), 5);
}

void tst_OrvTextRenderItem::singleLineEliding()
{
    Rig rig;
    rig.option.rect = QRect(0, 0, 120, 30);
    rig.set(TitleRole, QStringLiteral("a title that is far too long for the box"));
    OrvTextRenderItem *item = OrvTextRenderItem::createSinglelineItem(TitleRole, 0, QPalette::WindowText);
    std::unique_ptr<OrvTextRenderItem> owner(item);
    item->setTextElidingEnabled(true);
    const QRect painted = rig.paint(*item);
    QVERIFY(!painted.isNull());
    QVERIFY(painted.width() <= 120);
    QCOMPARE(painted.height(), QFontMetrics(testFont()).height());
}

void tst_OrvTextRenderItem::lineCountGivesBoxHeight()
{
    Rig rig;
    rig.option.rect = QRect(10, 10, 300, 20);
    OrvTextRenderItem item(TitleRole, QRect(5, 0, 100, 0));
    item.setLineCount(3);
    const QRect box = item.boundingRect(rig.option);
    QCOMPARE(box.topLeft(), QPoint(15, 10));
    QCOMPARE(box.height(), 3 * QFontMetrics(testFont()).lineSpacing());
    QCOMPARE(box.width(), 100);
}

void tst_OrvTextRenderItem::emptyTextWithIndexDependentBounds()
{
    Rig rig;
    OrvTextRenderItem item(TitleRole, QRect(0, 0, 200, 0), Qt::AlignLeft | Qt::AlignBottom, QPalette::WindowText);
    item.setBoundingRectDependsOnIndex(true);
    rig.set(TitleRole, QString());
    QCOMPARE(item.sizeHint(rig.option, rig.index()), QSize(-1, -1));
    QVERIFY(item.boundingRect(rig.option).isNull());

    rig.set(TitleRole, QStringLiteral("Hi"));
    const QFontMetrics metrics(testFont());
    const QRect measured = metrics.boundingRect(QRect(0, 0, 200, 40), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Hi"));
    const QRect box = item.boundingRect(rig.option);
    QCOMPARE(box.size(), measured.size());
    QCOMPARE(box.bottom(), measured.bottom());
}

void tst_OrvTextRenderItem::multilineElidingThroughStaticText()
{
    Rig rig;
    rig.option.rect = QRect(0, 0, 150, 200);
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    rig.set(TitleRole, text.trimmed());
    OrvTextRenderItem item(TitleRole, QRect(), Qt::TextWordWrap, QPalette::WindowText);
    item.setLineCount(2);
    item.setTextElidingEnabled(true);
    item.relayout(rig.option);
    QCOMPARE(rig.paint(item), QRect(0, 0, 150, 2 * QFontMetrics(testFont()).lineSpacing()));
    QCOMPARE(item.staticText().lineCount(), 2);
    QVERIFY(item.staticText().layoutText().endsWith(QChar(0x2026)));
    QCOMPARE(item.staticText().wrapMode(), QTextOption::WordWrap);
}

// A quota's caption, blank line and value each stand on their own line;
// the value is never broken at its decimal comma.
void tst_OrvTextRenderItem::multilineElidingKeepsLineBreaks()
{
    Rig rig;
    rig.option.rect = QRect(0, 0, 280, 200);
    const QStringList lines{QStringLiteral("Место для записей"), QString(), QStringLiteral("Сетевые записи:"),
                            QStringLiteral("12,3 ГБ из 50,0 ГБ")};
    rig.set(TitleRole, lines.join(QLatin1Char('\n')));
    OrvTextRenderItem item(TitleRole, QRect(), 0, QPalette::WindowText);
    item.setLineCount(4);
    item.setTextElidingEnabled(true);
    item.relayout(rig.option);
    QVERIFY(!rig.paint(item).isNull());
    const OrvStaticText &text = item.staticText();
    QCOMPARE(text.lineCount(), lines.size());
    const QString laidOut = text.layoutText();
    for (int i = 0; i < lines.size(); ++i) {
        const QTextLine line = text.lineAt(i);
        QString shown = laidOut.mid(line.textStart(), line.textLength());
        shown.remove(QChar(QChar::LineSeparator));
        QCOMPARE(shown, lines.at(i));
    }
}

void tst_OrvTextRenderItem::staticTextItemShowsFixedText()
{
    Rig rig; // no data at all
    OrvStaticTextRenderItem item(QStringLiteral("Label"), 0, QPalette::WindowText);
    QCOMPARE(item.dataRole(), -1);
    QCOMPARE(item.itemText(rig.index(), rig.option), QStringLiteral("Label"));
    QVERIFY(!rig.paint(item).isNull());
    item.setText(QStringLiteral("Other"));
    QCOMPARE(item.itemText(QModelIndex(), rig.option), QStringLiteral("Other"));
}

void tst_OrvTextRenderItem::keptLinesDrawAsDrawText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("translation");
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter) << QSize(300, 40)
                          << QStringLiteral("Вечерние новости") << QPoint();
    QTest::newRow("right, moved painter") << int(Qt::AlignRight | Qt::AlignVCenter) << QSize(300, 40)
                                          << QStringLiteral("Evening news") << QPoint(17, 9);
    QTest::newRow("centred") << int(Qt::AlignCenter) << QSize(200, 60) << QStringLiteral("Qy Йй") << QPoint();
    QTest::newRow("clipped to its box") << int(Qt::AlignLeft | Qt::AlignVCenter) << QSize(60, 12)
                                        << QStringLiteral("a caption much wider than the box") << QPoint(3, 0);
    QTest::newRow("wrapped") << int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap) << QSize(120, 80)
                             << QStringLiteral("several words that wrap over lines") << QPoint();
}

void tst_OrvTextRenderItem::keptLinesDrawAsDrawText()
{
    QFETCH(int, flags);
    QFETCH(QSize, box);
    QFETCH(QString, text);
    QFETCH(QPoint, translation);
    Rig rig;
    rig.option.rect = QRect(QPoint(30, 20), box);
    rig.set(TitleRole, text);
    const OrvTextRenderItem item(TitleRole, QRect(), flags, QPalette::WindowText);
    const QColor background(11, 14, 18);
    // The first pass keeps the line, the second draws what was kept; a
    // new colour is a new line.
    for (const QColor &colour : {QColor(Qt::darkGreen), QColor(Qt::red)}) {
        rig.option.palette.setColor(QPalette::Current, QPalette::WindowText, colour);
        QImage expected(rig.image.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(background);
        QRect expectedPainted;
        {
            QPainter painter(&expected);
            painter.translate(translation);
            painter.setFont(testFont());
            painter.setPen(colour);
            painter.drawText(rig.option.rect, flags, text, &expectedPainted);
        }
        for (int pass = 0; pass < 2; ++pass) {
            rig.image.fill(background);
            rig.painted = QRect();
            {
                QPainter painter(&rig.image);
                painter.translate(translation);
                painter.setFont(testFont());
                item.paint(&painter, rig.option, rig.index());
            }
            QCOMPARE(rig.painted, expectedPainted);
            QVERIFY2(nearlyEqual(rig.image, expected), qPrintable(colour.name() + QString::number(pass)));
        }
    }
}

QTEST_MAIN(tst_OrvTextRenderItem)
#include "tst_orvtextrenderitem.moc"
