// The scrolling text, the text browser's ranges, moves and colours, the
// rich text browser's pictures and the elided label.

#include "imagetesthelpers.h"
#include "paintrecorder.h"
#include "toolkit/mainimagestore.h"
#include "toolkit/orvelidedlabel.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrichtextbrowser.h"
#include "toolkit/orvscrollbar.h"
#include "toolkit/orvscrolltextwidget.h"
#include "toolkit/orvtextbrowser.h"
#include "toolkit/orvtextlayout.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
class Parent : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Counts the paints of the widget it watches.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    return font;
}

QString linesOfText(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n'));
}

struct Rig
{
    Rig()
    {
        parent.resize(500, 400);
        browser = new OrvTextBrowser(&parent);
        browser->setFont(testFont());
        browser->textWidget()->setFont(testFont());
        browser->setGeometry(0, 0, 400, 300);
    }
    bool showFocused()
    {
        parent.show();
        if (!QTest::qWaitForWindowActive(&parent))
            return false;
        browser->setFocus();
        return QTest::qWaitFor([this] { return browser->hasFocus(); });
    }
    int spacing() const { return QFontMetrics(testFont()).lineSpacing(); }

    Parent parent;
    OrvTextBrowser *browser;
};
} // namespace

class tst_OrvTextBrowsers : public QObject
{
    Q_OBJECT

    MapProvider provider;

private Q_SLOTS:
    void initTestCase() { MainImageStore::setImageProvider(&provider); }
    void cleanupTestCase() { MainImageStore::setImageProvider(OrvImageStorage::instance()); }

    void lineFeedsBecomeSeparators();
    void ranges();
    void shortTextCannotScroll();
    void textAsTallAsTheAreaCannotScroll_data();
    void textAsTallAsTheAreaCannotScroll();
    void textEndsOnAWholeLine_data();
    void textEndsOnAWholeLine();
    void pageAndSingleMoves();
    void secondPageFinishesTheFirst();
    void focusColours();
    void appendEmptyLines();
    void paddingScrollsWithoutABar_data();
    void paddingScrollsWithoutABar();
    void richTextImages();
    void richTextRepaintsForItsImagesOnly();
    void elidedLabel();
};

void tst_OrvTextBrowsers::lineFeedsBecomeSeparators()
{
    OrvScrollTextWidget widget;
    widget.resize(300, 200);
    QSignalSpy sizes(&widget, &OrvScrollTextWidget::updatedTextSize);
    widget.setText(QStringLiteral("one\ntwo"));
    QCOMPARE(widget.text(), QStringLiteral("one") + QChar(0x2028) + QStringLiteral("two"));
    QCOMPARE(sizes.size(), 1);
    QCOMPARE(sizes.at(0).at(0).toSize(), widget.textSize());
    QVERIFY(widget.textSize().height() >= 2 * QFontMetrics(widget.font()).height());
    QCOMPARE(widget.durationMoving(), 500);
}

void tst_OrvTextBrowsers::ranges()
{
    Rig rig;
    QSignalSpy ranges(rig.browser, &OrvTextBrowser::rangeUpdated);
    rig.browser->setText(linesOfText(60));
    const int lines = 300 / rig.spacing();
    const int page = lines * rig.spacing();
    const int maximum = rig.browser->textFullHeight() - page;
    QVERIFY(maximum > 0);
    QVERIFY(!ranges.isEmpty());
    QCOMPARE(ranges.last().at(1).toInt(), maximum);
    QCOMPARE(rig.browser->scrollBar()->maximum(), maximum);
    QCOMPARE(rig.browser->scrollBar()->pageStep(), page);
    QCOMPARE(rig.browser->scrollBar()->singleStep(), rig.spacing());
    QVERIFY(rig.showFocused());
    QVERIFY(rig.browser->scrollBar()->isVisible());
    QCOMPARE(rig.browser->scrollBar()->geometry(), QRect(400 - 12, 0, 12, 300));
    // The text keeps to its whole lines.
    const int shown = multilineTextHeight(testFont(), lines + 1) <= 300 ? lines + 1 : lines;
    QCOMPARE(rig.browser->textWidget()->geometry(), QRect(0, 0, 400 - 18, multilineTextHeight(testFont(), shown)));
    QVERIFY(rig.browser->isScrollingAvailable(OrvTextBrowser::Forward));
    QVERIFY(!rig.browser->isScrollingAvailable(OrvTextBrowser::Backward));

    rig.browser->setScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rig.browser->setText(linesOfText(61));
    QVERIFY(!rig.browser->scrollBar()->isVisible());
}

void tst_OrvTextBrowsers::shortTextCannotScroll()
{
    Rig rig;
    QSignalSpy ranges(rig.browser, &OrvTextBrowser::rangeUpdated);
    rig.browser->setText(QStringLiteral("short"));
    QVERIFY(ranges.last().at(1).toInt() < 0);
    QCOMPARE(rig.browser->scrollBar()->maximum(), 0);
    QVERIFY(rig.showFocused());
    QVERIFY(!rig.browser->scrollBar()->isVisible());
    QTest::keyClick(rig.browser, Qt::Key_Down);
    QTest::keyClick(rig.browser, Qt::Key_PageDown);
    QCOMPARE(rig.parent.keys, (QList<int>{Qt::Key_Down, Qt::Key_PageDown}));
    QVERIFY(!rig.browser->pageDown());
}

// A text whose laid-out lines fill the area to the pixel shows no bar and
// does not page, whatever the font's own line spacing says; a pixel less
// and it scrolls.
void tst_OrvTextBrowsers::textAsTallAsTheAreaCannotScroll_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("three lines of a banner at 1280x720") << 26 << 3 << 0 << false;
    QTest::newRow("three lines and room to spare") << 26 << 3 << 20 << false;
    QTest::newRow("five lines at 720x576") << 20 << 5 << 0 << false;
    QTest::newRow("five lines a pixel short") << 20 << 5 << -1 << true;
}

void tst_OrvTextBrowsers::textAsTallAsTheAreaCannotScroll()
{
    QFETCH(int, pixelSize);
    QFETCH(int, lines);
    QFETCH(int, spare);
    QFETCH(bool, scrolls);
    Rig rig;
    QFont font = testFont();
    font.setPixelSize(pixelSize);
    rig.browser->setFont(font);
    rig.browser->textWidget()->setFont(font);
    rig.browser->resize(400, multilineTextHeight(font, lines) + spare);
    rig.browser->setText(linesOfText(lines));
    QCOMPARE(rig.browser->textFullHeight(), multilineTextHeight(font, lines));
    QVERIFY(rig.showFocused());
    QCOMPARE(rig.browser->scrollBar()->isVisible(), scrolls);
    QCOMPARE(rig.browser->scrollBar()->maximum() > 0, scrolls);
    QCOMPARE(rig.browser->pageDown(), scrolls);
}

// At any height and in any type the text shows whole lines only, its last
// one as low as fits; a new type of the text lays it out again.
void tst_OrvTextBrowsers::textEndsOnAWholeLine_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("news at 1280x720") << 484 << 26;
    QTest::newRow("news at 720x576") << 386 << 20;
    QTest::newRow("one line and a half") << 40 << 26;
    QTest::newRow("lines fit exactly") << multilineTextHeight(testFont(), 5) << 18;
}

void tst_OrvTextBrowsers::textEndsOnAWholeLine()
{
    QFETCH(int, height);
    QFETCH(int, pixelSize);
    Rig rig;
    QFont font = testFont();
    font.setPixelSize(pixelSize);
    rig.browser->setText(linesOfText(60));
    rig.browser->resize(400, height);
    rig.browser->textWidget()->setFont(font);
    QVERIFY(rig.showFocused());
    const auto wholeLines = [&rig](const QFont &type) {
        const int room = rig.browser->contentsRect().height();
        const int text = rig.browser->textWidget()->height();
        int lines = 1;
        while (multilineTextHeight(type, lines) < text)
            ++lines;
        return QStringLiteral("%1 of %2 px, %3 lines: %4 px, one more: %5")
            .arg(text)
            .arg(room)
            .arg(lines)
            .arg(multilineTextHeight(type, lines))
            .arg(multilineTextHeight(type, lines + 1) <= room ? QStringLiteral("fits") : QStringLiteral("no"));
    };
    const auto expected = [&rig](const QFont &type) {
        const int room = rig.browser->contentsRect().height();
        int lines = 1;
        while (multilineTextHeight(type, lines + 1) <= room)
            ++lines;
        return QStringLiteral("%1 of %2 px, %3 lines: %1 px, one more: no")
            .arg(multilineTextHeight(type, lines))
            .arg(room)
            .arg(lines);
    };
    QCOMPARE(wholeLines(font), expected(font));
    QCOMPARE(rig.browser->textWidget()->width(), 400 - 18);
    font.setPixelSize(pixelSize + 5);
    rig.browser->textWidget()->setFont(font);
    QCOMPARE(wholeLines(font), expected(font));
}

void tst_OrvTextBrowsers::pageAndSingleMoves()
{
    Rig rig;
    rig.browser->setText(linesOfText(60));
    QVERIFY(rig.showFocused());
    const int page = (300 / rig.spacing()) * rig.spacing();
    OrvScrollTextWidget *text = rig.browser->textWidget();
    QSignalSpy finished(text, &OrvScrollTextWidget::textScrollFinished);
    QSignalSpy values(rig.browser, &OrvTextBrowser::scrollValueChanged);

    QTest::keyClick(rig.browser, Qt::Key_PageDown);
    QCOMPARE(text->durationMoving(), 500);
    QVERIFY(finished.wait(5000));
    QCOMPARE(text->textPos().y(), -page);
    QCOMPARE(values.last().at(0).toInt(), page);
    QVERIFY(rig.parent.keys.isEmpty());

    rig.browser->setSingleStepsEnabled(true);
    QTest::keyClick(rig.browser, Qt::Key_Down);
    QCOMPARE(text->durationMoving(), 100);
    QVERIFY(finished.wait(5000));
    QCOMPARE(text->textPos().y(), -page - rig.spacing());

    QTest::keyClick(rig.browser, Qt::Key_Up);
    QVERIFY(finished.wait(5000));
    QCOMPARE(text->textPos().y(), -page);
    QTest::keyClick(rig.browser, Qt::Key_PageUp);
    QVERIFY(finished.wait(5000));
    QCOMPARE(text->textPos().y(), 0);
    QTest::keyClick(rig.browser, Qt::Key_Up);
    QCOMPARE(rig.parent.keys, QList<int>{Qt::Key_Up});
}

void tst_OrvTextBrowsers::secondPageFinishesTheFirst()
{
    Rig rig;
    rig.browser->setText(linesOfText(80));
    QVERIFY(rig.showFocused());
    const int page = (300 / rig.spacing()) * rig.spacing();
    OrvScrollTextWidget *text = rig.browser->textWidget();
    QSignalSpy finished(text, &OrvScrollTextWidget::textScrollFinished);
    // No event loop runs between the two: the first is still moving.
    QVERIFY(rig.browser->pageDown());
    QVERIFY(rig.browser->pageDown());
    QCOMPARE(text->textPos().y(), -page); // the first movement completed at once
    QCOMPARE(rig.browser->scrollBar()->value(), 2 * page);
    QCOMPARE(finished.size(), 1);
}

void tst_OrvTextBrowsers::focusColours()
{
    Rig rig;
    QCOMPARE(rig.browser->scrollBarColor(QPalette::Active, QPalette::Base), QColor(30, 30, 30, 240));
    QCOMPARE(rig.browser->scrollBarColor(QPalette::Active, QPalette::Light), QColor(127, 81, 160));
    QVERIFY(rig.showFocused());
    const QPalette focused = rig.browser->scrollBar()->palette();
    QCOMPARE(focused.color(QPalette::Inactive, QPalette::Base), QColor(30, 30, 30, 240));
    QCOMPARE(focused.color(QPalette::Active, QPalette::Light), QColor(127, 81, 160));

    rig.browser->clearFocus();
    QTRY_COMPARE(rig.browser->scrollBar()->palette().color(QPalette::Active, QPalette::Base), QColor(10, 10, 10, 240));
    rig.browser->setScrollBarColor(QPalette::Inactive, QPalette::Base, Qt::green);
    QCOMPARE(rig.browser->scrollBar()->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::green));
}

void tst_OrvTextBrowsers::appendEmptyLines()
{
    Rig rig;
    rig.browser->setText(QStringLiteral("a"));
    const int before = rig.browser->textFullHeight();
    rig.browser->appendEmptyLines(before + 3 * rig.spacing() + 1);
    QCOMPARE(rig.browser->text(), QStringLiteral("a") + QString(3, QChar(0x2028)));
    rig.browser->appendEmptyLines(0);
    QCOMPARE(rig.browser->text().size(), 4);
}

// A pane padded to another's height pages in step with it; its scroll bar
// shows only when its own text runs past the area.
void tst_OrvTextBrowsers::paddingScrollsWithoutABar_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("bar");
    QTest::newRow("short text beside a long one") << 3 << false;
    QTest::newRow("long text beside a longer one") << 40 << true;
}

void tst_OrvTextBrowsers::paddingScrollsWithoutABar()
{
    QFETCH(int, lines);
    QFETCH(bool, bar);
    Rig rig;
    QVERIFY(rig.showFocused());
    rig.browser->setText(linesOfText(lines));
    rig.browser->appendEmptyLines(80 * rig.spacing());
    QVERIFY(rig.browser->scrollBar()->maximum() > 0);
    QCOMPARE(rig.browser->scrollBar()->isVisible(), bar);
    QVERIFY(rig.browser->pageDown());
    // New text drops the padding and its height with it.
    rig.browser->setText(linesOfText(40));
    QVERIFY(rig.browser->scrollBar()->isVisible());
}

void tst_OrvTextBrowsers::richTextImages()
{
    provider.images.insert(QStringLiteral("http://img.test/logo.png"), QImage(40, 20, QImage::Format_ARGB32));
    OrvRichTextBrowser browser;
    browser.resize(300, 200);
    QSignalSpy changed(&browser, &OrvRichTextBrowser::textChanged);
    browser.setHtml(QStringLiteral("<p>Before</p>"));
    QVERIFY(changed.size() >= 1);
    QTextCursor cursor = browser.textCursor();
    cursor.movePosition(QTextCursor::End);
    insertImage(&cursor, QStringLiteral("http://img.test/logo.png"), QSize(100, 50), Qt::AlignRight | Qt::AlignBottom);
    insertImage(&cursor, QStringLiteral("http://img.test/missing.png"), QSize(30, 30), Qt::AlignCenter);

    // The image object's box has the requested size; the picture sits in it.
    QTextCursor probe(browser.document());
    probe.movePosition(QTextCursor::End);
    probe.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 1);
    const QTextFormat format = probe.charFormat();
    QCOMPARE(format.objectType(), OrvTextImageObject::ObjectType);
    OrvTextImageObject handler;
    QCOMPARE(handler.intrinsicSize(browser.document(), 0, format), QSizeF(100, 50));

    PaintRecorder recorder;
    {
        QPainter painter(&recorder);
        handler.drawObject(&painter, QRectF(10, 10, 100, 50), browser.document(), 0, format);
        QTextCharFormat missing = format.toCharFormat();
        missing.setProperty(QTextFormat::ImageName, QStringLiteral("http://img.test/missing.png"));
        handler.drawObject(&painter, QRectF(10, 10, 100, 50), browser.document(), 0, missing);
    }
    const QList<PaintCommand> pictures = recorder.commands(PaintCommand::Picture);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.at(0).rect, QRectF(10 + 100 - 40, 10 + 50 - 20, 40, 20));

    browser.scrollContentsBy(0, -30);
    QCOMPARE(browser.scrollOffset(), QPoint(0, -30));
    browser.clear();
    QCOMPARE(browser.scrollOffset(), QPoint(0, 0));
    QVERIFY(browser.isEmpty());
}

void tst_OrvTextBrowsers::richTextRepaintsForItsImagesOnly()
{
    OrvRichTextBrowser browser;
    browser.resize(300, 200);
    QTextCursor cursor = browser.textCursor();
    insertImage(&cursor, QStringLiteral("a.png"), QSize(10, 10), Qt::AlignLeft);
    PaintCounter counter;
    browser.installEventFilter(&counter);

    browser.updateImageRect(QStringLiteral("a.png")); // hidden: nothing
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTRY_VERIFY(counter.paints > 0);
    QCoreApplication::processEvents();
    const int before = counter.paints;
    browser.updateImageRect(QStringLiteral("other.png"));
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, before);
    browser.updateImageRect(QStringLiteral("a.png"));
    QTRY_VERIFY(counter.paints > before);
}

void tst_OrvTextBrowsers::elidedLabel()
{
    Orv::ElidedLabel label;
    label.setFont(testFont());
    label.resize(120, 30);
    const QString text = QStringLiteral("A label text far wider than the label itself");
    label.setFullText(text);
    QCOMPARE(label.text(), text); // no eliding by default
    label.setElidedMode(Qt::ElideRight);
    label.setFullText(text);
    QVERIFY(label.text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(testFont()).horizontalAdvance(label.text()) <= 120);
    const int shortLength = label.text().size();
    label.resize(250, 30);
    QEvent styled{QEvent::Type(1001)};
    QCoreApplication::sendEvent(&label, &styled);
    QVERIFY(label.text().size() > shortLength);
    QCOMPARE(label.fullText(), text);
}

QTEST_MAIN(tst_OrvTextBrowsers)
#include "tst_orvtextbrowsers.moc"
