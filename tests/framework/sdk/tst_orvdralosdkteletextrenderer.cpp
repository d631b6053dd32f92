// The teletext renderer: what it paints, the rectangles it reports, when it
// paints again, and the text it reads.

#include "sdk/orvdralosdkteletextrenderer.h"

#include <dralosdk/playertypes.h>

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QTest>

using DraloSdk::TeletextChar;
using DraloSdk::TeletextPage;

namespace {

const TeletextChar s_clear(Qt::transparent, Qt::transparent, 0, false, false, QLatin1Char(' '));

QSharedPointer<TeletextPage> clearPage(int rows = 25, int columns = 40)
{
    auto page = QSharedPointer<TeletextPage>::create(rows, columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            page->set(row, column, s_clear);
    }
    return page;
}

void putText(TeletextPage &page, int row, int column, const QString &text, int fg = Qt::white, int bg = Qt::blue,
             int attributes = 0, bool boxed = false, bool concealed = false)
{
    for (int i = 0; i < text.size(); ++i)
        page.set(row, column + i, TeletextChar(fg, bg, attributes, boxed, concealed, text.at(i)));
}

// A row with an opaque pixel inside the rectangle.
bool paintedIn(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

class tst_OrvDraloSdkTeletextRenderer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<OrvDraloSdkTeletextRenderer> renderer;
    int cw = 0;
    int ch = 0;

private Q_SLOTS:
    void init()
    {
        renderer = std::make_unique<OrvDraloSdkTeletextRenderer>(QFont(QStringLiteral("DejaVu Sans Mono"), 12));
        cw = renderer->cellWidth();
        ch = renderer->cellHeight();
        QVERIFY(cw > 0 && ch > 0);
        QCOMPARE(renderer->image()->size(), QSize(40 * cw, 25 * ch));
    }

    void paintsOnlyChanges()
    {
        auto page = clearPage();
        putText(*page, 2, 0, QStringLiteral("News"));
        QRect first;
        renderer->drawPage(page, {}, &first);
        QVERIFY(!first.isEmpty());
        // Mark the image: a draw that paints clears the mark.
        QImage *image = renderer->image().data();
        image->setPixel(0, 24 * ch, qRgba(255, 0, 0, 255));
        QRect second;
        renderer->drawPage(page, {}, &second);
        QCOMPARE(second, first);
        QCOMPARE(qAlpha(image->pixel(0, 24 * ch)), 255);

        renderer->drawPage(page, OrvPlayer::TeletextRender_Reveal, &second);
        QCOMPARE(qAlpha(image->pixel(0, 24 * ch)), 0);

        image->setPixel(0, 24 * ch, qRgba(255, 0, 0, 255));
        renderer->setDirty();
        renderer->drawPage(page, OrvPlayer::TeletextRender_Reveal, &second);
        QCOMPARE(qAlpha(image->pixel(0, 24 * ch)), 0);

        // A new identity is a new page.
        image->setPixel(0, 24 * ch, qRgba(255, 0, 0, 255));
        page->setId(QUuid::createUuid());
        renderer->drawPage(page, OrvPlayer::TeletextRender_Reveal, nullptr);
        QCOMPARE(qAlpha(image->pixel(0, 24 * ch)), 0);
    }

    void paintedRectangles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QRect>("cells"); // in cells
        QTest::newRow("transparent page") << 0 << 0 << QRect();
        QTest::newRow("one coloured row") << 1 << 0 << QRect(0, 2, 40, 1);
        QTest::newRow("double height row") << 2 << 0 << QRect(0, 2, 40, 2);
        QTest::newRow("boxed page") << 3 << 0 << QRect(5, 4, 5, 1);
        QTest::newRow("text without backgrounds") << 4 << 1 << QRect(0, 2, 4, 1);
        QTest::newRow("concealed") << 5 << 0 << QRect();
        QTest::newRow("concealed revealed") << 5 << 2 << QRect(3, 6, 6, 1);
        QTest::newRow("run of spaces") << 6 << 1 << QRect(0, 1, 3, 1);
    }

    void paintedRectangles()
    {
        QFETCH(int, kind);
        QFETCH(int, flags);
        auto page = clearPage();
        switch (kind) {
        case 1: putText(*page, 2, 0, QString(40, QLatin1Char(' ')), Qt::transparent, Qt::blue); break;
        case 2: putText(*page, 2, 0, QString(40, QLatin1Char(' ')), Qt::transparent, Qt::blue, TeletextChar::DoubleHeight); break;
        case 3:
            page->setBoxedMode(true);
            putText(*page, 1, 0, QStringLiteral("Header"), Qt::white, Qt::black, TeletextChar::DoubleHeight);
            putText(*page, 2, 0, QStringLiteral("Not boxed"), Qt::white, Qt::black);
            putText(*page, 3, 5, QStringLiteral("Boxed"), Qt::white, Qt::black, 0, true);
            break;
        case 4: putText(*page, 2, 0, QStringLiteral(" ab "), Qt::white, Qt::blue); break;
        case 5: putText(*page, 6, 3, QStringLiteral("secret"), Qt::yellow, Qt::transparent, 0, false, true); break;
        case 6: putText(*page, 1, 0, QStringLiteral("   "), Qt::white, Qt::blue); break;
        }
        QRect rect(1, 1, 1, 1);
        renderer->drawPage(page, OrvPlayer::TeletextRenderFlags(flags), &rect);
        QFETCH(QRect, cells);
        const QRect expected =
            cells.isNull() ? QRect() : QRect(cells.x() * cw, cells.y() * ch, cells.width() * cw, cells.height() * ch);
        QCOMPARE(rect, expected);
        const QImage &image = *renderer->image();
        // A run of spaces reports its cells but has an empty box.
        if (!expected.isEmpty() && kind != 6)
            QVERIFY(paintedIn(image, expected));
        // Nothing outside the reported rectangle.
        QImage outside = image.copy();
        for (int y = expected.top(); y <= expected.bottom(); ++y) {
            for (int x = expected.left(); x <= expected.right(); ++x)
                outside.setPixel(x, y, 0);
        }
        QVERIFY(!paintedIn(outside, outside.rect()));
        if (kind == 4) {
            // No cell background, but the text has its box.
            QCOMPARE(qAlpha(image.pixel(cw / 2, 2 * ch + 1)), 0);
            QCOMPARE(image.pixel(cw + 1, 2 * ch), qRgb(0, 0, 0));
        }
        if (kind == 6)
            QVERIFY(!paintedIn(image, image.rect())); // spaces only: an empty box
    }

    void oddPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("one cell") << 1 << 1;
        QTest::newRow("oversized") << 40 << 70;
    }

    void oddPages()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        auto page = QSharedPointer<TeletextPage>::create(rows, columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                page->set(row, column, TeletextChar(row * 7 % 25, column % 21, column % 4, false, false, QChar(row + column)));
        }
        QRect rect;
        renderer->drawPage(page, {}, &rect);
        QVERIFY(renderer->image()->rect().contains(rect) || rect.isEmpty());
        renderer->drawPage(QSharedPointer<TeletextPage>(), {}, &rect);
        QVERIFY(rect.isEmpty());
    }

    void text_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("text");
        QTest::newRow("blank") << QStringList{QStringLiteral("   "), QString()} << QStringList();
        QTest::newRow("control characters") << QStringList{QStringLiteral("\x01\x02 Weather\x03"), QStringLiteral("  "),
                                                           QStringLiteral("a\x1f b")}
                                            << QStringList{QStringLiteral("Weather"), QStringLiteral("a  b")};
    }

    void text()
    {
        QFETCH(QStringList, rows);
        auto page = clearPage();
        for (int row = 0; row < rows.size(); ++row)
            putText(*page, row, 0, rows.at(row), Qt::white, Qt::black, 0, false, true);
        QTEST(renderer->getText(page, {}), "text");
    }
};

QTEST_MAIN(tst_OrvDraloSdkTeletextRenderer)
#include "tst_orvdralosdkteletextrenderer.moc"
