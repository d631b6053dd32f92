// Line breaking, elision and lazy relayout of the static, formatted and
// multi-line texts. Expected sizes come from the font in use.

#include "toolkit/orvformattedtext.h"
#include "toolkit/orvmultilinetext.h"
#include "toolkit/orvstatictext.h"
#include "toolkit/orvtextlayout.h"

#include "paintrecorder.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QWidget>
#include <QTest>

#include <algorithm>

namespace {
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    return font;
}

const int Width = 200;

// The lines of the text laid out without any limit.
QStringList naturalLines(const QString &text, const QFont &font = testFont(), int width = Width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layoutMultilineText(&layout, width, -1);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines << text.mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
    return lines;
}

// Words added until the text needs exactly the given number of lines.
QString textOfLines(int count, const QFont &font = testFont(), int width = Width)
{
    QString text;
    int word = 0;
    while (naturalLines(text, font, width).size() < count
           || naturalLines(text + QStringLiteral(" w"), font, width).size() == count) {
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("word%1").arg(word++);
        if (naturalLines(text, font, width).size() == count)
            break;
    }
    return text;
}

QStringList lines(const OrvStaticText &text)
{
    QStringList result;
    const QString laid = text.layoutText();
    for (int i = 0; i < text.lineCount(); ++i)
        result << laid.mid(text.lineAt(i).textStart(), text.lineAt(i).textLength());
    return result;
}

class PaintCounter : public QWidget
{
public:
    int paints = 0;
    QRegion lastRegion;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        lastRegion = event->region();
    }
};
} // namespace

class tst_OrvTextLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fittingTextIsNotElided();
    void balancedLines_data();
    void balancedLines();
    void fiveLinesIntoThree_data();
    void fiveLinesIntoThree();
    void unelidedTextKeepsOverflowingLine();
    void lineBreakStartsALine_data();
    void lineBreakStartsALine();
    void narrowWidthLaysOutNothing();
    void lineLimitHeightOfThatManyLines();
    void bottomAlignmentOffset();
    void equalSettingsLeaveNoRelayoutPending_data();
    void equalSettingsLeaveNoRelayoutPending();
    void maximalHeightCountsAllLines();
    void formattedRanges();
    void multilineRepaintsParentOnlyOnChange();
    void multilineLineLimitKeepsHeightAfterFontChange();
    void lineLimitShowsThatManyLines_data();
    void lineLimitShowsThatManyLines();
    void longWordStaysInTheBox_data();
    void longWordStaysInTheBox();
    void longWordIsElidedNotBroken_data();
    void longWordIsElidedNotBroken();
    void formatsFollowAnElidedWord();
    void wholeLinesHeightFits_data();
    void wholeLinesHeightFits();
    void wholeLinesHeightOfTinyFont();
};

void tst_OrvTextLayout::fittingTextIsNotElided()
{
    const QString text = textOfLines(2);
    QTextLayout layout(text, testFont());
    QVERIFY(layoutMultilineText(&layout, Width, 10 * QFontMetrics(testFont()).lineSpacing()));
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setMaximumSize(Width, 1000);
    staticText.setText(text);
    QCOMPARE(staticText.lineCount(), 2);
    QCOMPARE(staticText.layoutText(), text);
}

void tst_OrvTextLayout::balancedLines_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("lineLimit");
    QTest::newRow("left") << int(Qt::AlignLeft) << 2;
    QTest::newRow("centred") << int(Qt::AlignHCenter) << 2;
    // Cut to the limit: the lines stay where the box breaks them.
    QTest::newRow("elided") << int(Qt::AlignLeft) << 1;
}

// A title whose last word goes alone on its second line breaks two lines
// of a like length instead, the whole text kept, in the same place of the
// box.
void tst_OrvTextLayout::balancedLines()
{
    QFETCH(int, alignment);
    QFETCH(int, lineLimit);
    // One full line, then the last word.
    QString text = QStringLiteral("word0");
    for (const QString &word : {QStringLiteral(" word"), QStringLiteral(" w")}) {
        while (naturalLines(text + word).size() == 1)
            text += word;
    }
    text += QStringLiteral(" end");
    const QStringList natural = naturalLines(text);
    QCOMPARE(natural.size(), 2);
    QCOMPARE(natural.last(), QStringLiteral("end"));
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setMaximumSize(Width, 1000);
    staticText.setMaximumLinesCount(lineLimit);
    staticText.setTextAlignment(Qt::Alignment(alignment));
    staticText.setText(text);
    const QStringList unbalanced = lines(staticText);
    staticText.setBalanced(true);
    QVERIFY(staticText.isRelayoutPending());
    const QStringList shown = lines(staticText);
    if (lineLimit < 2) {
        QCOMPARE(shown, unbalanced);
        return;
    }
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.join(QString()).remove(QLatin1Char(' ')), QString(text).remove(QLatin1Char(' ')));
    const QFontMetrics metrics(testFont());
    QVERIFY2(metrics.horizontalAdvance(shown.last().trimmed()) > Width / 3, qPrintable(shown.join(QLatin1Char('|'))));
    const QRect box = staticText.boundingRect();
    QVERIFY(staticText.maximumRect().contains(box));
    if (alignment == Qt::AlignHCenter)
        QVERIFY2(qAbs(box.center().x() - staticText.maximumRect().center().x()) <= 1, qPrintable(QString::number(box.x())));
    else
        QCOMPARE(box.left(), staticText.maximumRect().left());
}

void tst_OrvTextLayout::fiveLinesIntoThree_data()
{
    QTest::addColumn<bool>("byLineLimit");
    QTest::newRow("maximum height") << false;
    QTest::newRow("line limit") << true;
}

void tst_OrvTextLayout::fiveLinesIntoThree()
{
    QFETCH(bool, byLineLimit);
    const QString text = textOfLines(5);
    const QStringList natural = naturalLines(text);
    QCOMPARE(natural.size(), 5);

    OrvStaticText staticText;
    staticText.setFont(testFont());
    const int spacing = QFontMetrics(testFont()).lineSpacing();
    if (byLineLimit) {
        staticText.setMaximumSize(Width, 1000);
        staticText.setMaximumLinesCount(3);
    } else {
        staticText.setMaximumSize(Width, 3 * spacing + spacing / 2);
    }
    staticText.setText(text);

    const QStringList shown = lines(staticText);
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown.at(0), natural.at(0));
    QCOMPARE(shown.at(1), natural.at(1));
    QVERIFY(shown.at(2).endsWith(QChar(0x2026)));
    QVERIFY(natural.at(2).startsWith(shown.at(2).left(3)));
    QVERIFY(staticText.boundingRect().height() <= 3 * spacing + spacing / 2);
}

void tst_OrvTextLayout::unelidedTextKeepsOverflowingLine()
{
    const QString text = textOfLines(5);
    const QStringList natural = naturalLines(text);
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setElided(false);
    staticText.setMaximumSize(Width, 1000);
    staticText.setMaximumLinesCount(3);
    staticText.setText(text);
    const QStringList shown = lines(staticText);
    QCOMPARE(shown, natural.mid(0, 4));
    QCOMPARE(staticText.layoutText(), text);
}

void tst_OrvTextLayout::lineBreakStartsALine_data()
{
    QTest::addColumn<bool>("elided");
    QTest::newRow("elided") << true;
    QTest::newRow("not elided") << false;
}

// A label and its value on lines of their own, as a model's text puts them,
// not run together on one.
void tst_OrvTextLayout::lineBreakStartsALine()
{
    QFETCH(bool, elided);
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setElided(elided);
    staticText.setMaximumSize(Width, 1000);
    staticText.setMaximumLinesCount(4);
    staticText.setText(QStringLiteral("\nДиск:\n12 ГБ"));
    QCOMPARE(staticText.text(), QStringLiteral("\nДиск:\n12 ГБ"));
    QStringList shown = lines(staticText);
    for (QString &line : shown)
        line = line.trimmed(); // each line but the last ends in its break
    QCOMPARE(shown, (QStringList{QString(), QStringLiteral("Диск:"), QStringLiteral("12 ГБ")}));
}

void tst_OrvTextLayout::narrowWidthLaysOutNothing()
{
    QTextLayout layout(QStringLiteral("text"), testFont());
    QVERIFY(!layoutMultilineText(&layout, 0, 100));
    QCOMPARE(layout.lineCount(), 0);

    OrvStaticText staticText; // default maximum width -1
    staticText.setText(QStringLiteral("text"));
    QCOMPARE(staticText.lineCount(), 0);
    QVERIFY(staticText.boundingRect().size().isEmpty());
}

void tst_OrvTextLayout::lineLimitHeightOfThatManyLines()
{
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setMaximumSize(Width, 500);
    QCOMPARE(staticText.actualMaximumHeight(), 500);
    staticText.setMaximumLinesCount(2);
    QCOMPARE(staticText.actualMaximumHeight(), multilineTextHeight(testFont(), 2));
    QCOMPARE(staticText.geometry().height(), staticText.actualMaximumHeight());
}

void tst_OrvTextLayout::bottomAlignmentOffset()
{
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setGeometry(QRect(10, 20, Width, 100));
    staticText.setTextAlignment(Qt::AlignLeft | Qt::AlignBottom);
    staticText.setText(textOfLines(2));
    const QRect bounds = staticText.boundingRect();
    QCOMPARE(bounds.bottom(), 20 + 100 - 1);
    QCOMPARE(bounds.top() - staticText.y(), 100 - bounds.height());

    staticText.setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(staticText.boundingRect().top(), 20);
}

void tst_OrvTextLayout::equalSettingsLeaveNoRelayoutPending_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("same");
    for (int change = 0; change < 6; ++change) {
        QTest::addRow("setting %d same", change) << change << true;
        QTest::addRow("setting %d different", change) << change << false;
    }
}

void tst_OrvTextLayout::equalSettingsLeaveNoRelayoutPending()
{
    QFETCH(int, change);
    QFETCH(bool, same);
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setMaximumSize(Width, 100);
    staticText.setText(QStringLiteral("text"));
    staticText.setTextAlignment(Qt::AlignLeft);
    staticText.setMaximumLinesCount(2);
    staticText.prepare();
    QVERIFY(!staticText.isRelayoutPending());

    QFont bigger = testFont();
    bigger.setPixelSize(30);
    switch (change) {
    case 0: staticText.setText(same ? QStringLiteral("text") : QStringLiteral("other")); break;
    case 1: staticText.setMaximumSize(same ? QSize(Width, 100) : QSize(Width, 50)); break;
    case 2: staticText.setFont(same ? testFont() : bigger); break;
    case 3: staticText.setWrapMode(same ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap); break;
    case 4: staticText.setTextAlignment(same ? Qt::AlignLeft : Qt::AlignRight); break;
    case 5: staticText.setMaximumLinesCount(same ? 2 : 3); break;
    }
    QCOMPARE(staticText.isRelayoutPending(), !same);

    staticText.prepare();
    staticText.move(50, 60);
    QCOMPARE(staticText.pos(), QPoint(50, 60));
    QVERIFY(!staticText.isRelayoutPending());
}

void tst_OrvTextLayout::maximalHeightCountsAllLines()
{
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setMaximumSize(Width, 10);
    staticText.setMaximumLinesCount(1);
    staticText.setText(textOfLines(4));
    QTextLayout layout(staticText.text(), testFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layoutMultilineText(&layout, Width, -1);
    QCOMPARE(maximalHeight(staticText), layout.boundingRect().toAlignedRect().height());
}

void tst_OrvTextLayout::formattedRanges()
{
    OrvFormattedText formatted;
    formatted.text = QStringLiteral("abc-abc");
    const QRegularExpression expression(QStringLiteral("abc"));
    formatted.colorizeText(expression, Qt::red, 0);
    QCOMPARE(formatted.formats.size(), 1);
    QCOMPARE(formatted.formats.at(0).start, 0);
    QCOMPARE(formatted.formats.at(0).length, 3);
    QCOMPARE(formatted.formats.at(0).format.foreground().color(), QColor(Qt::red));

    formatted.formats.clear();
    formatted.colorizeText(expression, Qt::red, 1);
    QCOMPARE(formatted.formats.size(), 1);
    QCOMPARE(formatted.formats.at(0).start, 4);
    QCOMPARE(formatted.formats.at(0).length, 3);

    formatted.colorizeText(QRegularExpression(QStringLiteral("zzz")), Qt::red, 0);
    formatted.colorizeText(expression, Qt::red, 100);
    QCOMPARE(formatted.formats.size(), 1);

    formatted.formats.clear();
    formatted.appendColoredText(QStringLiteral("xy"), Qt::blue);
    QCOMPARE(formatted.text.size(), 9);
    QCOMPARE(formatted.formats.at(0).start, 7);
    QCOMPARE(formatted.formats.at(0).length, 2);

    // Through a variant, as models hand it over, onto a static text.
    const QVariant variant = QVariant::fromValue(formatted);
    QCOMPARE(QByteArray(variant.metaType().name()), QByteArray("OrvFormattedText"));
    OrvStaticText staticText;
    setFormattedText(qvariant_cast<OrvFormattedText>(variant), &staticText);
    QCOMPARE(staticText.text(), formatted.text);
    QCOMPARE(staticText.additionalFormats().size(), 1);
}

void tst_OrvTextLayout::multilineRepaintsParentOnlyOnChange()
{
    PaintCounter parent;
    parent.resize(400, 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTRY_VERIFY(parent.paints > 0);

    OrvMultilineText text(&parent);
    text.setFont(testFont());
    text.setMaxSize(Width, 100);
    text.setText(QStringLiteral("some text"));
    text.move(10, 10);
    QTRY_VERIFY(parent.lastRegion.boundingRect().contains(text.boundingRect()));
    QCoreApplication::processEvents(); // repaints still posted by the set-up
    const int before = parent.paints;

    text.move(10, 10);
    text.setText(QStringLiteral("some text"));
    QCoreApplication::processEvents();
    QCOMPARE(parent.paints, before);

    const QRect oldRect = text.boundingRect();
    text.move(100, 150);
    QTRY_VERIFY(parent.paints > before);
    QVERIFY(parent.lastRegion.boundingRect().contains(oldRect));
    QVERIFY(parent.lastRegion.boundingRect().contains(text.boundingRect()));
    QCOMPARE(text.bottom(), text.y() + text.height());

    OrvMultilineText empty(&parent);
    empty.clear();
    QCOMPARE(empty.text(), QString());
    QCOMPARE(empty.linesCount(), 0);
}

void tst_OrvTextLayout::multilineLineLimitKeepsHeightAfterFontChange()
{
    OrvMultilineText text;
    text.setFont(testFont());
    text.setMaxWidth(Width);
    text.setMaxLinesCount(3);
    const int height = multilineTextHeight(testFont(), 3);
    QCOMPARE(text.maxSize().height(), height);
    QFont bigger = testFont();
    bigger.setPixelSize(40);
    text.setFont(bigger);
    QCOMPARE(text.maxSize().height(), height);

    text.setFont(testFont());
    text.setText(textOfLines(5));
    QCOMPARE(text.linesCount(), 3);
    QVERIFY(text.layoutText().endsWith(QChar(0x2026)));
    QCOMPARE(text.text(), textOfLines(5));
}

void tst_OrvTextLayout::lineLimitShowsThatManyLines_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("width");
    for (int width : {600, 400}) {
        for (int points = 10; points <= 50; ++points) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSize(points);
            QTest::addRow("%d pt, %d px wide", points, width) << font << width;
        }
        for (int pixels = 10; pixels <= 60; ++pixels) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(pixels);
            QTest::addRow("%d px, %d px wide", pixels, width) << font << width;
        }
    }
}

void tst_OrvTextLayout::lineLimitShowsThatManyLines()
{
    QFETCH(QFont, font);
    QFETCH(int, width);
    const QString three = textOfLines(3, font, width);
    const QString five = textOfLines(5, font, width);

    OrvStaticText staticText;
    staticText.setFont(font);
    staticText.setMaximumSize(width, 1000);
    staticText.setMaximumLinesCount(3);
    staticText.setText(three);
    QCOMPARE(staticText.lineCount(), 3);
    QCOMPARE(staticText.layoutText(), three);
    staticText.setText(five);
    QCOMPARE(staticText.lineCount(), 3);
    QVERIFY(staticText.layoutText().endsWith(QChar(0x2026)));
    QVERIFY(staticText.boundingRect().height() <= staticText.actualMaximumHeight());
    // Nothing is painted below the box the line limit makes.
    PaintRecorder recorder(QSize(width, 1000));
    {
        QPainter painter(&recorder);
        staticText.draw(&painter);
    }
    const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
    QCOMPARE(texts.size(), 3);
    const qreal descent = QFontMetricsF(font).descent();
    for (const PaintCommand &text : texts)
        QVERIFY2(text.rect.top() + descent <= staticText.actualMaximumHeight(),
                 qPrintable(QStringLiteral("baseline %1, limit %2").arg(text.rect.top()).arg(staticText.actualMaximumHeight())));

    OrvMultilineText multiline;
    multiline.setFont(font);
    multiline.setMaxWidth(width);
    multiline.setMaxLinesCount(3);
    multiline.setText(three);
    QCOMPARE(multiline.linesCount(), 3);
    QCOMPARE(multiline.layoutText(), three);
    multiline.setText(five);
    QCOMPARE(multiline.linesCount(), 3);
    QVERIFY(multiline.layoutText().endsWith(QChar(0x2026)));
}

void tst_OrvTextLayout::longWordStaysInTheBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrapMode");
    const QString digits = QStringLiteral("1234567890").repeated(50);
    QTest::newRow("digits, word wrap") << digits << int(QTextOption::WordWrap);
    QTest::newRow("digits, anywhere") << digits << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("word among words, word wrap")
        << QStringLiteral("a ") + QStringLiteral("Donaudampfschifffahrt").repeated(10) + QStringLiteral(" b")
        << int(QTextOption::WordWrap);
}

void tst_OrvTextLayout::longWordStaysInTheBox()
{
    QFETCH(QString, text);
    QFETCH(int, wrapMode);
    const int width = 400;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(20);

    // Without a limit every line fits the width; a text shown whole breaks
    // the word.
    OrvStaticText staticText;
    staticText.setFont(font);
    staticText.setWrapMode(QTextOption::WrapMode(wrapMode));
    staticText.setGeometry(QRect(0, 0, width, 10000));
    staticText.setText(text);
    for (bool elided : {false, true}) {
        staticText.setElided(elided);
        QVERIFY(elided || staticText.lineCount() > 1);
        for (int i = 0; i < staticText.lineCount(); ++i)
            QVERIFY2(staticText.lineAt(i).naturalTextWidth() <= width, qPrintable(QString::number(i)));
        QVERIFY(staticText.boundingRect().width() <= width);
        QCOMPARE(staticText.wrapMode(), QTextOption::WrapMode(wrapMode));
    }

    // Two lines at most: the last is elided to the width.
    staticText.setMaximumLinesCount(2);
    QVERIFY(staticText.lineCount() <= 2);
    QVERIFY(staticText.layoutText().endsWith(QChar(0x2026)));
    QVERIFY(staticText.boundingRect().width() <= width);

    OrvMultilineText multiline;
    multiline.setFont(font);
    multiline.setMaxSize(width, 10000);
    multiline.setText(text);
    QVERIFY(multiline.boundingRect().width() <= width);
}

void tst_OrvTextLayout::longWordIsElidedNotBroken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<int>("wrapMode");
    const QString number = QStringLiteral("40817810099910004312");
    const QString words = QStringLiteral("Лицевой счёт %1 оплачен").arg(number);
    for (int wrapMode : {int(QTextOption::WordWrap), int(QTextOption::WrapAtWordBoundaryOrAnywhere)}) {
        const char *mode = wrapMode == QTextOption::WordWrap ? "word wrap" : "anywhere";
        QTest::addRow("one word, %s", mode) << number << 100 << 0 << wrapMode;
        QTest::addRow("one word, one line, %s", mode) << number << 100 << 1 << wrapMode;
        QTest::addRow("word among words, %s", mode) << words << 120 << 0 << wrapMode;
        QTest::addRow("word on the last line, %s", mode) << words << 120 << 2 << wrapMode;
        QTest::addRow("two long words, %s", mode)
            << QStringLiteral("Достопримечательности Высокопревосходительство") << 90 << 0 << wrapMode;
    }
}

// A word wider than its line ends in "…" on the line (or the line limit's
// last line is elided); no line holds a piece of a word as if it were one.
void tst_OrvTextLayout::longWordIsElidedNotBroken()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(int, maxLines);
    QFETCH(int, wrapMode);
    const QChar ellipsis(0x2026);
    const QStringList words = text.split(QLatin1Char(' '));
    const auto checkLines = [&](const QStringList &shown) {
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.join(QString()).contains(ellipsis), qPrintable(shown.join(QLatin1Char('|'))));
        for (const QString &line : shown) {
            for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const bool elided = word.endsWith(ellipsis) && std::any_of(words.begin(), words.end(), [&](const QString &w) {
                                        return w.startsWith(word.chopped(1));
                                    });
                QVERIFY2(words.contains(word) || elided,
                         qPrintable(QStringLiteral("\"%1\" in %2").arg(word, shown.join(QLatin1Char('|')))));
            }
        }
    };

    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setWrapMode(QTextOption::WrapMode(wrapMode));
    staticText.setMaximumSize(width, 1000);
    staticText.setMaximumLinesCount(maxLines);
    staticText.setText(text);
    for (int i = 0; i < staticText.lineCount(); ++i)
        QVERIFY(staticText.lineAt(i).naturalTextWidth() <= width);
    checkLines(lines(staticText));
    if (QTest::currentTestFailed())
        return;
    if (maxLines > 0)
        QVERIFY(staticText.lineCount() <= maxLines);

    OrvMultilineText multiline;
    multiline.setFont(testFont());
    multiline.setMaxSize(width, 1000);
    if (maxLines > 0)
        multiline.setMaxLinesCount(maxLines);
    multiline.setText(text);
    QVERIFY(multiline.boundingRect().width() <= width);
    QCOMPARE(multiline.linesCount(), staticText.lineCount());
    checkLines(QStringList{multiline.layoutText()});
}

// A highlighted word after an elided one stays highlighted.
void tst_OrvTextLayout::formatsFollowAnElidedWord()
{
    const QString text = QStringLiteral("Высокопревосходительство капитан");
    OrvFormattedText formatted;
    formatted.text = text;
    formatted.colorizeText(QRegularExpression(QStringLiteral("капитан")), Qt::red, 0);
    OrvStaticText staticText;
    staticText.setFont(testFont());
    staticText.setMaximumSize(120, 1000);
    setFormattedText(formatted, &staticText);
    const QString laid = staticText.layoutText();
    QVERIFY(laid.contains(QChar(0x2026)));
    QCOMPARE(staticText.additionalFormats().size(), 1);
    const QTextLayout::FormatRange range = staticText.additionalFormats().at(0);
    QCOMPARE(laid.mid(range.start, range.length), QStringLiteral("капитан"));
}

void tst_OrvTextLayout::wholeLinesHeightFits_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("expectedLines");
    QFont large = testFont();
    large.setPixelSize(26);
    QTest::newRow("no room") << testFont() << 0 << 0 << 0;
    QTest::newRow("negative room") << testFont() << 0 << -5 << 0;
    QTest::newRow("a pixel short of one line") << testFont() << 1 << -1 << 0;
    QTest::newRow("exactly one line") << testFont() << 1 << 0 << 1;
    QTest::newRow("a pixel short of four lines") << testFont() << 4 << -1 << 3;
    QTest::newRow("twelve lines and a pixel") << testFont() << 12 << 1 << 12;
    QTest::newRow("large type, a pixel short of seven") << large << 7 << -1 << 6;
}

// The most whole lines that fit, also where the font metrics' rounded line
// spacing differs from the lines as laid out.
void tst_OrvTextLayout::wholeLinesHeightFits()
{
    QFETCH(QFont, font);
    QFETCH(int, lines);
    QFETCH(int, extra);
    QFETCH(int, expectedLines);
    const int height = multilineTextHeight(font, lines) + extra;
    QCOMPARE(wholeLinesHeight(font, height), multilineTextHeight(font, expectedLines));
}

// Lines of a font below a pixel add no height one under the other: as many
// fit as are wanted, so the height is left as it is (and the count ends).
void tst_OrvTextLayout::wholeLinesHeightOfTinyFont()
{
    QFont tiny = testFont();
    tiny.setPointSizeF(0.01);
    QCOMPARE(multilineTextHeight(tiny, 2), multilineTextHeight(tiny, 1));
    QCOMPARE(wholeLinesHeight(tiny, 40), 40);
}

QTEST_MAIN(tst_OrvTextLayout)
#include "tst_orvtextlayout.moc"
