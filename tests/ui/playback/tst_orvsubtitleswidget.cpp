// The subtitles overlay over a scripted main player: subscribing, what a
// subtitle shows (text without tags, bitmaps stacked from the bottom) and
// clearing.
#include "core/orvsubtitles.h"
#include "playback/orvsubtitleswidget.h"
#include "playback/orvsubtitleswidget_p.h"
#include "testplayerbase.h"

#include <QtGui/QImage>
#include <QtTest/QTest>

#include <memory>

namespace {
// The main player with the subtitle it hands out next.
class SubtitlesTestPlayer : public TestPlayerBase
{
public:
    OrvSubtitles next;
    int fetches = 0;

    OrvSubtitles getSubtitles() override
    {
        ++fetches;
        return next;
    }
    void emitSubtitle(bool show) { Q_EMIT gotSubtitle(show); }
};

QImage subtitlesTestBitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

class tst_OrvSubtitlesWidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubtitlesTestPlayer> player;
    std::unique_ptr<OrvSubtitlesWidget> widget;

private Q_SLOTS:
    void init()
    {
        player = std::make_unique<SubtitlesTestPlayer>();
        QCOMPARE(OrvPlayer::player(), static_cast<OrvPlayer *>(player.get()));
        widget = std::make_unique<OrvSubtitlesWidget>();
        widget->setObjectName(QStringLiteral("VodSubtitlesWidget"));
        widget->resize(1280, 720);
    }
    void cleanup()
    {
        widget.reset();
        player.reset();
    }

    void subscribing()
    {
        player->next = OrvSubtitles(new QString(QStringLiteral("Hello")), 1);
        // Not subscribed: the player's subtitles pass by.
        player->emitSubtitle(true);
        QCOMPARE(player->fetches, 0);
        widget->setSubtitleProcessingEnabled(false);
        QVERIFY(!widget->isSubtitleProcessingEnabled());

        widget->setSubtitleProcessingEnabled(true);
        widget->setSubtitleProcessingEnabled(true);
        QVERIFY(widget->isSubtitleProcessingEnabled());
        player->emitSubtitle(true);
        QCOMPARE(player->fetches, 1);
        QCOMPARE(widget->subtitleText(), QStringLiteral("Hello"));

        widget->setSubtitleProcessingEnabled(false);
        QVERIFY(!widget->isSubtitleProcessingEnabled());
        player->emitSubtitle(false);
        QCOMPARE(widget->subtitleText(), QStringLiteral("Hello"));
    }

    void text_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain keeps tags") << 1 << "<i>Hi</i> there" << "<i>Hi</i> there";
        QTest::newRow("markup: words and blanks kept")
            << 2 << "<font color=\"#ffff00\">Two</font>  <b>words</b> " << "Two  words ";
        QTest::newRow("markup: shortest tag") << 2 << "a<b>c>d" << "ac>d";
        QTest::newRow("markup: unbalanced") << 2 << "1 < 2 and <b" << "1 < 2 and <b";
        QTest::newRow("markup: tag across a line break stays") << 2 << "a<b\nc>d" << "a<b\nc>d";
        QTest::newRow("markup: lines") << 2 << "<i>One</i>\n<i>Two</i>" << "One\nTwo";
        QTest::newRow("markup: empty tag") << 2 << "<>x" << "x";
        QTest::newRow("other kind") << 5 << "<i>x</i>" << "<i>x</i>";
    }
    void text()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(subtitlesDisplayText(kind, text), shown);
    }

    // Stream text of any size: unbalanced "<" by the hundred thousand.
    void hugeUnbalancedMarkup()
    {
        // The leftmost "<" opens the tag that the first ">" closes.
        const QString text = QStringLiteral("a") + QString(100000, QLatin1Char('<')) + QStringLiteral(">b");
        QCOMPARE(subtitlesDisplayText(2, text), QStringLiteral("ab"));
        const QString lines = QString(50000, QLatin1Char('<')) + QLatin1Char('\n') + QString(50000, QLatin1Char('>'));
        QCOMPARE(subtitlesDisplayText(2, lines), lines);
    }

    void textBox()
    {
        widget->setSubtitleProcessingEnabled(true);
        player->next = OrvSubtitles(new QString(QStringLiteral("Cyrillic: Привет")), 1);
        player->emitSubtitle(true);
        const QRect box = widget->textRect();
        QVERIFY(box.isValid());
        QCOMPARE(box.top(), widget->contentsRect().top());
        QVERIFY(qAbs(box.center().x() - widget->contentsRect().center().x()) <= 1);
        QVERIFY(widget->imageRects().isEmpty());

        // The subtitle ends: nothing is left.
        player->emitSubtitle(false);
        QCOMPARE(widget->subtitleText(), QString());
        QVERIFY(!widget->textRect().isValid());
        QCOMPARE(player->fetches, 1);
    }

    void bitmapsStackUpwards_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("bottom");
        // The safe area's last row: 5 % of the height left under it.
        QTest::newRow("1280x720") << QSize(1280, 720) << 683;
        QTest::newRow("720x576") << QSize(720, 576) << 546;
    }
    void bitmapsStackUpwards()
    {
        QFETCH(QSize, screen);
        QFETCH(int, bottom);
        widget->resize(screen);
        widget->setSubtitleProcessingEnabled(true);
        QVector<QPair<QImage, QRect>> bitmaps;
        bitmaps << qMakePair(subtitlesTestBitmap(400, 50), QRect(10, 10, 400, 50))
                << qMakePair(subtitlesTestBitmap(600, 40), QRect());
        player->next = OrvSubtitles(bitmaps, 1);
        player->emitSubtitle(true);
        QCOMPARE(widget->subtitleImages().size(), 2);
        QVERIFY(widget->subtitleText().isEmpty());
        // The last bitmap lowest, ending on the safe area, the one before it
        // overlapping by 2 pixels.
        const int left = (screen.width() - 600) / 2;
        QCOMPARE(widget->imageRects(), (QList<QRect>{QRect(left + 100, bottom - 39 - 48, 400, 50), QRect(left, bottom - 39, 600, 40)}));

        // The next subtitle replaces them all.
        player->next = OrvSubtitles(new QString(QStringLiteral("Next")), 2);
        player->emitSubtitle(true);
        QVERIFY(widget->subtitleImages().isEmpty());
        QCOMPARE(widget->subtitleText(), QStringLiteral("Next"));
    }

    void oddBitmaps()
    {
        widget->setSubtitleProcessingEnabled(true);
        QVector<QPair<QImage, QRect>> bitmaps;
        for (int i = 0; i < 40; ++i)
            bitmaps << qMakePair(subtitlesTestBitmap(1280, 720), QRect());
        bitmaps << qMakePair(QImage(), QRect()) << qMakePair(subtitlesTestBitmap(5000, 3), QRect());
        player->next = OrvSubtitles(bitmaps, 1);
        player->emitSubtitle(true);
        QCOMPARE(widget->imageRects().size(), 42);
        QCOMPARE(widget->imageRects().at(40).size(), QSize(0, 0));
        QCOMPARE(widget->imageRects().at(41).left(), (1280 - 5000) / 2);
        QImage target(widget->size(), QImage::Format_ARGB32);
        widget->render(&target);

        widget->resetSubtitles();
        QVERIFY(widget->subtitleImages().isEmpty());
    }
};

QTEST_MAIN(tst_OrvSubtitlesWidget)
#include "tst_orvsubtitleswidget.moc"
