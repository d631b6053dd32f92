// The home screen's status line, offscreen with a fixed font and pictures:
// where the user block goes for each alignment, the name cut to the free
// space and drawn elided, the avatar left out, the separator line, and
// that hiding the user repaints only the user block.

#include "tvscreens/widgets/orvzustatusline.h"

#include "paintrecorder.h"
#include "core/orvtime.h"
#include "widgets/orvzuclockwidget.h"

#include <QtCore/QScopeGuard>

#include <QtGui/QFontMetrics>
#include <QtGui/QPaintEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

namespace {

const QString LongName = QStringLiteral("Очень длинное имя профиля для вечерних семейных просмотров, "
                                        "которое никак не помещается в строку состояния целиком");

// Keeps the regions it was asked to paint.
class PaintedStatusLine : public OrvZuStatusLine
{
public:
    using OrvZuStatusLine::OrvZuStatusLine;
    QRegion painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted += event->region();
        OrvZuStatusLine::paintEvent(event);
    }
};

QPixmap filled(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::gray);
    return pixmap;
}

// A status line across a 1280-wide screen: logo 200x40, avatar 48x48,
// spacing 16, the line 20 away on both sides, temperature 150 wide.
struct Rig
{
    QWidget screen;
    PaintedStatusLine *line;

    explicit Rig(Qt::Alignment alignment = Qt::AlignHCenter, bool avatar = true, int lineWidth = 2)
    {
        screen.resize(1280, 720);
        line = new PaintedStatusLine(&screen);
        line->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
        line->setContentsMargins(16, 0, 16, 0);
        line->setContentsSpacing(16);
        line->setLineOffset(20);
        line->setLineWidth(lineWidth);
        line->setUserAvatarEnabled(avatar);
        line->setUserHAlignment(alignment);
        line->temperatureLabel()->resize(150, 10);
        line->setLogotype(filled(QSize(200, 40)));
        line->setUserAvatar(filled(QSize(48, 48)));
        line->setTemperature(QStringLiteral("-12 °C"));
        line->setGeometry(0, 0, 1280, 64);
        // A hidden widget hears of its size only when shown.
        screen.show();
    }

    QFontMetrics metrics() const { return line->fontMetrics(); }
    QRect contents() const { return line->contentsRect(); }
    // The room the name may take beside the logo's and the temperature's
    // sides: the temperature's reading, right-aligned in its field, and a
    // spacing before it.
    int leftSide() const { return 200 + 2 * 20; }
    int temperatureTextLeft() const
    {
        const QLabel *temperature = line->temperatureLabel();
        return temperature->geometry().right() + 1 - temperature->fontMetrics().horizontalAdvance(temperature->text());
    }
    int rightSide() const { return contents().right() - temperatureTextLeft() + 16; }
    // The clock's gap between its date and time: the reading ends as far
    // before the date.
    int clockGap() const { return line->clock()->fontMetrics().horizontalAdvance(QStringLiteral("  ")); }
};

} // namespace

class tst_OrvZuStatusLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new day with a longer date: the clock keeps its whole text at the
    // right edge, the temperature moves left of it.
    void clockMakesRoomForALongerDate()
    {
        orv_freezeTime(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
        const auto unfreeze = qScopeGuard([] { orv_unfreezeTime(); });
        Rig rig;
        OrvZuClockWidget *clock = rig.line->clock();
        QCOMPARE(clock->size(), clock->sizeHint());
        const int before = clock->width();
        orv_stepFrozenTime(qint64(244) * 24 * 3600 * 1000); // 31 December
        QTRY_VERIFY(clock->width() > before);
        QCOMPARE(clock->size(), clock->sizeHint());
        QCOMPARE(clock->geometry().right(), rig.contents().right());
        QCOMPARE(rig.line->temperatureLabel()->geometry().right(), clock->x() - rig.clockGap() - 1);
    }

    // The temperature, the date and the time are evenly spaced: the
    // reading ends as far before the date as the date ends before the
    // time, whatever the size of the type; never closer than the spacing.
    // (Spaces quoted in the format are text, not the gap.)
    void readingsEvenlySpaced_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("spaces");
        QTest::newRow("720x576 type") << 20 << 10 << QStringLiteral("d MMMM  hh:mm") << 2;
        QTest::newRow("1280x720 type") << 27 << 16 << QStringLiteral("d MMMM  hh:mm") << 2;
        QTest::newRow("quoted spaces do not count") << 20 << 10 << QStringLiteral("d MMMM 'at   ' hh:mm") << 1;
        QTest::newRow("a wide spacing stays") << 12 << 30 << QStringLiteral("d MMMM  hh:mm") << 0;
    }
    void readingsEvenlySpaced()
    {
        QFETCH(int, pixelSize);
        QFETCH(int, spacing);
        QFETCH(QString, format);
        QFETCH(int, spaces);
        Rig rig;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixelSize);
        rig.line->setFont(font);
        rig.line->setContentsSpacing(spacing);
        rig.line->setDateTimeFormat(format);
        rig.line->setTemperature(QStringLiteral("-3 °C"));
        const OrvZuClockWidget *clock = rig.line->clock();
        QCOMPARE(clock->size(), clock->sizeHint());
        const int gap = qMax(spacing - 1, clock->fontMetrics().horizontalAdvance(QString(spaces, QLatin1Char(' '))));
        const QRect reading = rig.line->temperatureLabel()->geometry();
        QCOMPARE(clock->x() - (reading.right() + 1), gap);
    }

    void fixedPartsLieInTheirPlaces()
    {
        Rig rig;
        OrvZuStatusLine *line = rig.line;
        QCOMPARE(line->sizeHint(), QSize(1280, 64));
        QCOMPARE(line->logoRect(), QRect(16, 12, 200, 40));
        QCOMPARE(line->separatorLine(), QLine(236, 0, 236, 63));
        // Clock at the right edge, the temperature just before it.
        OrvZuClockWidget *clock = line->clock();
        QCOMPARE(clock->geometry().right(), rig.contents().right());
        QVERIFY(qAbs(clock->y() + clock->geometry().bottom() - 63) <= 1);
        QCOMPARE(clock->size(), clock->sizeHint());
        QLabel *temperature = line->temperatureLabel();
        QCOMPARE(temperature->width(), 150);
        QCOMPARE(temperature->height(), rig.metrics().height());
        QCOMPARE(temperature->geometry().right(), clock->x() - rig.clockGap() - 1);
        QCOMPARE(temperature->textFormat(), Qt::PlainText);
        QCOMPARE(temperature->objectName(), QStringLiteral("OrvZuStatusLine_Temperature"));
        QCOMPARE(line->backgroundRole(), QPalette::ToolTipBase);
        QVERIFY(line->autoFillBackground());
        // A logo of another size moves the line and the user block at once.
        line->setUserName(QStringLiteral("Дети"));
        line->setUserHAlignment(Qt::AlignLeft);
        line->setLogotype(filled(QSize(100, 60)));
        QCOMPARE(line->logoRect(), QRect(16, 2, 100, 60));
        QCOMPARE(line->separatorLine(), QLine(136, 0, 136, 63));
        QCOMPARE(line->avatarRect().x(), 156);
        // Outside text is shown as it is, never as markup.
        line->setTemperature(QStringLiteral("<b>+5</b> °C"));
        QCOMPARE(temperature->text(), QStringLiteral("<b>+5</b> °C"));
        OrvZuStatusLine alone;
        QCOMPARE(alone.sizeHint(), alone.QWidget::sizeHint());
    }

    void userBlock_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("avatar");
        QTest::addColumn<bool>("longName");

        QTest::newRow("centred") << int(Qt::AlignHCenter) << true << false;
        QTest::newRow("centred, cut") << int(Qt::AlignHCenter | Qt::AlignVCenter) << true << true;
        QTest::newRow("centred, no avatar") << int(Qt::AlignHCenter) << false << false;
        QTest::newRow("centred, no avatar, cut") << int(Qt::AlignHCenter) << false << true;
        QTest::newRow("left") << int(Qt::AlignLeft) << true << false;
        QTest::newRow("left, cut") << int(Qt::AlignLeft | Qt::AlignVCenter) << true << true;
        QTest::newRow("left, no avatar") << int(Qt::AlignLeft) << false << false;
        QTest::newRow("right: neither flag") << int(Qt::AlignRight) << true << false;
        QTest::newRow("no flags, no avatar") << 0 << false << true;
    }

    void userBlock()
    {
        QFETCH(int, alignment);
        QFETCH(bool, avatar);
        QFETCH(bool, longName);
        Rig rig{Qt::Alignment(alignment), avatar};
        OrvZuStatusLine *line = rig.line;
        const QString name = longName ? LongName : QStringLiteral("Дети");
        line->setUserName(name);
        QCOMPARE(line->userName(), name);

        const QRect r = rig.contents();
        const QSize full = rig.metrics().size(0, name);
        const int avatarWidth = avatar ? 48 + 16 : 0;
        int space = 0;
        if (alignment & Qt::AlignHCenter)
            space = r.width() - 2 * qMax(rig.leftSide(), rig.rightSide()) - avatarWidth;
        else if (alignment & Qt::AlignLeft)
            space = r.width() - rig.leftSide() - rig.rightSide() - avatarWidth;
        const QRect nameRect = line->userNameRect();
        QCOMPARE(nameRect.width(), qMin(full.width(), space));
        QCOMPARE(nameRect.height(), full.height());
        QCOMPARE(nameRect.y(), (64 - full.height()) / 2);

        // The block's start: centred, after the line, or at 0.
        const int blockX = avatar ? line->avatarRect().x() : nameRect.x();
        const int blockWidth = nameRect.width() + avatarWidth;
        if (alignment & Qt::AlignHCenter)
            QCOMPARE(blockX, r.left() + (r.width() - blockWidth) / 2);
        else if (alignment & Qt::AlignLeft)
            QCOMPARE(blockX, line->separatorLine().x1() + 20);
        else
            QCOMPARE(blockX, 0);
        if (avatar) {
            QCOMPARE(line->avatarRect(), QRect(blockX, 8, 48, 48));
            QCOMPARE(nameRect.x(), blockX + 48 + 16);
        }

        // A cut name stays clear of the logo's line and the temperature and
        // is drawn elided to its rectangle.
        const QString shown = line->displayedUserName();
        if (space > 0 && longName) {
            QVERIFY(nameRect.left() > line->separatorLine().x1());
            QVERIFY(nameRect.right() < rig.temperatureTextLeft() - 16 + 1);
            // A name cut beside the reading takes the room its field leaves.
            if (alignment & Qt::AlignLeft)
                QVERIFY(nameRect.right() > line->temperatureLabel()->x());
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(rig.metrics().horizontalAdvance(shown) <= nameRect.width());
        } else if (space > 0) {
            QCOMPARE(shown, name);
        } else {
            QCOMPARE(nameRect.width(), 0);
        }
        PaintRecorder recorder(line->size());
        line->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        QString drawn;
        for (const PaintCommand &text : recorder.commands(PaintCommand::Text))
            drawn += text.text;
        QCOMPARE(drawn, shown);
        // Logo, then the avatar when it is used.
        QCOMPARE(recorder.commands(PaintCommand::Picture).size(), avatar ? 2 : 1);
    }

    void separatorLine_data()
    {
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<int>("lines");
        QTest::newRow("2 px") << 2 << 1;
        QTest::newRow("none at 0") << 0 << 0;
        QTest::newRow("none below 0") << -3 << 0;
    }

    void separatorLine()
    {
        QFETCH(int, lineWidth);
        QFETCH(int, lines);
        Rig rig{Qt::AlignLeft, true, lineWidth};
        OrvZuStatusLine *line = rig.line;
        line->setUserName(QStringLiteral("Grandparents"));
        // The block keeps the line's offsets on both sides, drawn or not.
        QCOMPARE(line->separatorLine().x1(), line->logoRect().right() + 1 + 20);
        QCOMPARE(line->avatarRect().x(), line->separatorLine().x1() + 20);
        PaintRecorder recorder(line->size());
        line->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
        int drawnLines = 0;
        for (const PaintCommand &shape : recorder.commands(PaintCommand::Shape)) {
            // A vertical stroke at the line's x, as tall as the contents.
            if (shape.rect.height() >= 63 && shape.rect.width() <= qMax(lineWidth, 1) + 1
                && qAbs(shape.rect.center().x() - line->separatorLine().x1()) <= 1)
                ++drawnLines;
        }
        QCOMPARE(drawnLines, lines);
    }

    void namesRepaintTheirRectangles()
    {
        Rig rig;
        PaintedStatusLine *line = rig.line;
        QVERIFY(QTest::qWaitForWindowExposed(&rig.screen));
        line->setUserName(LongName);
        const auto settle = [line](const QRect &expected) {
            (void)QTest::qWaitFor([&] { return line->painted.contains(expected); });
            // The clock repaints itself every second over the line.
            return line->painted - line->clock()->geometry();
        };
        line->painted = QRegion();
        QCoreApplication::processEvents();
        line->painted = QRegion();

        // Hiding the user: the avatar and the name, not the logo or the rest.
        const QRect userBlock = line->avatarRect() | line->userNameRect();
        line->setUserVisible(false);
        QVERIFY(!line->isUserVisible());
        QCOMPARE(settle(userBlock), QRegion(userBlock));
        PaintRecorder hidden(line->size());
        line->render(&hidden, QPoint(), QRegion(), QWidget::RenderFlags());
        QVERIFY(hidden.commands(PaintCommand::Text).isEmpty());
        QCOMPARE(hidden.commands(PaintCommand::Picture).size(), 1);

        // A new name: the old and the new rectangle.
        line->setUserVisible(true);
        QTRY_VERIFY(line->painted.contains(userBlock));
        QCoreApplication::processEvents();
        line->painted = QRegion();
        const QRect before = line->userNameRect();
        line->setUserName(QStringLiteral("Дети"));
        const QRect after = line->userNameRect();
        QVERIFY(after.width() < before.width());
        QCOMPARE(settle(before | after), QRegion(before | after));
    }
};

QTEST_MAIN(tst_OrvZuStatusLine)
#include "tst_orvzustatusline.moc"
