// What the video, account, message, episode and side-service layouts show
// beyond their places: badges sized by their pictures, empty values that
// paint nothing, rows that close up over a missing value, and the texts
// their patterns, formats and separators make. The style bundle's pictures
// are stood in for by small fixtures of distinct sizes.
#include "../toolkit/paintrecorder.h"
#include "layoutcases/layoutcases.h"

#include "catalogue/servicelayouts.h"
#include "core/orvtime.h"
#include "catalogue/sociallayouts.h"
#include "toolkit/orvcentereditemview.h"
#include "toolkit/orvcompoundrender.h"
#include "toolkit/orvimagedecorator.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvmargins.h"
#include "toolkit/orvrenderanimator.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvscrollrenderanimation.h"
#include "toolkit/orvtextrenderitem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

using namespace LayoutCases;

namespace {
// Translates the message list's date format only.
class LayoutContentTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("QObject") && QLatin1String(sourceText) == QLatin1String("d MMMM 'at' hh:mm"))
            return QStringLiteral("dd.MM, hh:mm");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// Names today in Russian, as the program's translation does.
class LayoutContentDayTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("QObject") && QLatin1String(sourceText) == QLatin1String("TODAY"))
            return QStringLiteral("Сегодня");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The recordings' quota in the program's Russian.
class LayoutContentQuotaTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("ServerAndHddQuotaRender"))
            return QStringLiteral("Место для записей\n\nСетевые записи:\n%1 из %2");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

struct LayoutContentRig
{
    explicit LayoutContentRig(const QString &layoutId, const Row &row, const QVariantMap &extraStyle = QVariantMap())
        : layout(*findLayout(layoutId))
        , model({row})
    {
        QVariantMap style = layout.style;
        for (auto it = extraStyle.cbegin(); it != extraStyle.cend(); ++it)
            style.insert(it.key(), it.value());
        render.reset(createRender(layout, style));
        option = rowOption(layout.rowSize, model.index(0));
        render->relayout(option);
    }

    OrvRenderItem *item(const QString &name) const { return render->item(name); }

    // The rectangle the item reports as painted; null when it painted nothing.
    QRect paintedRect(const QString &name) const
    {
        QImage image(layout.rowSize, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setFont(option.font);
        QRect painted;
        OrvRenderOption paintOption = option;
        paintOption.paintedRect = &painted;
        item(name)->paint(&painter, paintOption, option.index);
        return painted;
    }

    QList<PaintCommand> pictures(const QString &name) const
    {
        PaintRecorder recorder(layout.rowSize);
        {
            QPainter painter(&recorder);
            painter.setFont(option.font);
            item(name)->paint(&painter, option, option.index);
        }
        return recorder.commands(PaintCommand::Picture);
    }

    QString text(const QString &name) const
    {
        const auto *text = dynamic_cast<const OrvTextRenderItem *>(item(name));
        return text ? text->itemText(option.index, option) : QStringLiteral("<no text item>");
    }

    const Layout &layout;
    RowModel model;
    std::unique_ptr<OrvItemRender> render;
    OrvRenderOption option;
};

const QDateTime kLayoutContentTime(QDate(2026, 3, 14), QTime(18, 5));
} // namespace

class tst_LayoutContent : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void badges_data();
    void badges();
    void badgesKeepTheirColourOnFocus_data();
    void badgesKeepTheirColourOnFocus();
    void counterFitsItsNumber_data();
    void counterFitsItsNumber();
    void scrollingNameEndsBeforeTheCounter_data();
    void scrollingNameEndsBeforeTheCounter();
    void purchasedLinesEndAtTheRowEdge_data();
    void purchasedLinesEndAtTheRowEdge();
    void purchasedTitleWrapsOntoItsLines_data();
    void purchasedTitleWrapsOntoItsLines();
    void episodeNameInTheMiddleOfItsRow_data();
    void episodeNameInTheMiddleOfItsRow();
    void episodeNameWrapsOntoTheRowsLines_data();
    void episodeNameWrapsOntoTheRowsLines();
    void emptyValuesPaintNothing_data();
    void emptyValuesPaintNothing();
    void priceFitsItsCover_data();
    void priceFitsItsCover();
    void notPurchasedShadeLetsThePictureShow_data();
    void notPurchasedShadeLetsThePictureShow();
    void ageMarkClearsThePadlock_data();
    void ageMarkClearsThePadlock();
    void ageMarkKeepsItsColourOnFocus_data();
    void ageMarkKeepsItsColourOnFocus();
    void ratingsCloseUp_data();
    void ratingsCloseUp();
    void durationRowSkipsMissingDuration_data();
    void durationRowSkipsMissingDuration();
    void texts_data();
    void texts();
    void longLinesAreElided_data();
    void longLinesAreElided();
    void olympicDayHoldsToday_data();
    void olympicDayHoldsToday();
    void recordDateFitsItsRow_data();
    void recordDateFitsItsRow();
    void recordSeparatorElidedInANarrowColumn();
    void notificationTitleWrapsOntoThreeLines();
    void quotaKeepsItsLinesInANarrowPanel();
    void contactWithoutPictureShowsThePlaceholder();
    void missingPictureShowsTheStylePlaceholder_data();
    void missingPictureShowsTheStylePlaceholder();
    void recommendationWithoutPictureShowsThePlaceholder_data();
    void recommendationWithoutPictureShowsThePlaceholder();
    void longNetworkNameFitsItsColumn_data();
    void longNetworkNameFitsItsColumn();
    void messageTimeFollowsTheLanguage();
    void purchaseCardFitsItsLine();
    void purchaseDateTakesItsOwnLine();
    void purchaseWithoutGiftKeepsNoGiftLine_data();
    void purchaseWithoutGiftKeepsNoGiftLine();
    void purchaseOptionTextKeepsItsMargins_data();
    void purchaseOptionTextKeepsItsMargins();
    void questionAnswerKeepsItsMargins_data();
    void questionAnswerKeepsItsMargins();
    void pictureKeepsItsShape_data();
    void pictureKeepsItsShape();
    void promoCaptionKeepsToThePoster_data();
    void promoCaptionKeepsToThePoster();
    void promoCaptionInTheBandsMiddle_data();
    void promoCaptionInTheBandsMiddle();
    void nextEpisodeNameFollowsThePicture_data();
    void nextEpisodeNameFollowsThePicture();
    void postHeadsItsComments();
    void newsStoryKeepsItsMarginsInItsRow_data();
    void newsStoryKeepsItsMarginsInItsRow();
    void commentEndsInAnEllipsisInItsRow_data();
    void commentEndsInAnEllipsisInItsRow();
    void stationNameLevelWithItsLogo();
    void serviceNameTakesItsStyledLines_data();
    void serviceNameTakesItsStyledLines();
    void shortServiceNameTakesOneLine();
};

void tst_LayoutContent::badges_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Row>("row");
    QTest::addColumn<QVariantMap>("style");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRect>("rect");

    const Row movie{{0, QStringLiteral("Сталкер")}, {75, 2}, {93, 6}, {92, true}, {33, 12}};
    // The order number on the bottom edge, at "number-bg-hoffset".
    QTest::newRow("order number") << "initMovieCoverRender" << movie << QVariantMap() << "number" << QRect(8, 188, 30, 22);
    // The episode counter on the cover's right edge, at "counter-bg-voffset".
    QTest::newRow("episode counter") << "initMovieCoverRender" << movie << QVariantMap() << "counter" << QRect(104, 8, 36, 26);
    // The folder's bottom edge touches the cover's top ("labelHeight" 30).
    QTest::newRow("search folder") << "initMovieSerialSearchRender" << movie << QVariantMap() << "folder" << QRect(0, 16, 0, 0);
    const QVariantMap countIcon{{QStringLiteral("countIconPath"), QStringLiteral(":/style/pix/categorypanel/count-icon.png")}};
    QTest::newRow("category counter") << "initCategoryRender" << movie << countIcon << "count" << QRect(356, 6, 44, 28);
    const int L = lines(1);
    // Its number widens the badge to 52: the name ends "counterSpacing" (8)
    // before the badge, not before the picture's place.
    QTest::newRow("category name up to the counter")
        << "initCategoryRender" << movie << countIcon << "name" << QRect(0, (40 - L) / 2, 400 - 52 - 8, L);
    QTest::newRow("filter counter") << "initCheckboxFilterRender" << Row{{0, QStringLiteral("HD")}, {34, 3}} << QVariantMap()
                                    << "count" << QRect(256, 6, 44, 28);
    // A long filter name ends "checkboxSpacing" (10) before the counter;
    // without a height it takes the row's.
    QTest::newRow("filter name up to the counter")
        << "initCheckboxFilterRender" << Row{{0, QStringLiteral("Название фильма или сериала, полностью")}, {34, 3}}
        << QVariantMap() << "name" << QRect(0, 0, 256 - 10, 0);
}

void tst_LayoutContent::badges()
{
    QFETCH(QString, layout);
    QFETCH(Row, row);
    QFETCH(QVariantMap, style);
    QFETCH(QString, item);
    LayoutContentRig rig(layout, row, style);
    QVERIFY(rig.item(item));
    QTEST(rig.item(item)->rect(), "rect");
}

void tst_LayoutContent::badgesKeepTheirColourOnFocus_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("order number") << "number";
    QTest::newRow("episode counter") << "counter";
}

// A badge draws its own background: on the focused cover its number keeps
// the badge's text colour instead of the row's highlighted text.
void tst_LayoutContent::badgesKeepTheirColourOnFocus()
{
    QFETCH(QString, item);
    const Row movie{{0, QStringLiteral("Сталкер")}, {75, 2}, {93, 6}, {92, true}, {33, 12}};
    LayoutContentRig rig(QStringLiteral("initMovieCoverRender"), movie);
    OrvRenderOption option = rig.option;
    option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    option.palette.setColor(QPalette::WindowText, QColor(Qt::white));
    option.palette.setColor(QPalette::HighlightedText, QColor(16, 20, 24));
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        rig.item(item)->paint(&painter, option, option.index);
    }
    const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
    QVERIFY(!texts.isEmpty());
    for (const PaintCommand &text : texts)
        QCOMPARE(text.pen, QColor(Qt::white));
}

void tst_LayoutContent::counterFitsItsNumber_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariantMap>("style");
    QTest::addColumn<int>("count");

    const QVariantMap countIcon{{QStringLiteral("countIconPath"), QStringLiteral(":/style/pix/categorypanel/count-icon.png")}};
    QTest::newRow("category, two digits") << "initCategoryRender" << 33 << countIcon << 12;
    QTest::newRow("category, all films") << "initCategoryRender" << 33 << countIcon << 14300;
    QTest::newRow("category, seven digits") << "initCategoryRender" << 33 << countIcon << 1234567;
    QTest::newRow("filter, all films") << "initCheckboxFilterRender" << 34 << QVariantMap() << 14300;
}

// The badge holds its whole number inside the row, however many digits;
// a long category name ends before it.
void tst_LayoutContent::counterFitsItsNumber()
{
    QFETCH(QString, layout);
    QFETCH(int, role);
    QFETCH(QVariantMap, style);
    QFETCH(int, count);
    const QString name = QStringLiteral("Все фильмы, сериалы и передачи каталога, без исключения, полностью");
    LayoutContentRig rig(layout, Row{{0, name}, {role, count}}, style);
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(rig.option.font);
        rig.item(QStringLiteral("count"))->paint(&painter, rig.option, rig.option.index);
    }
    QRectF badge;
    for (const PaintCommand &picture : recorder.commands(PaintCommand::Picture))
        badge |= picture.rect;
    QRectF text;
    QString drawn;
    for (const PaintCommand &item : recorder.commands(PaintCommand::Text)) {
        text |= item.rect;
        drawn += item.text;
    }
    QCOMPARE(drawn, QString::number(count));
    QVERIFY2(
        badge.left() <= text.left() && text.right() <= badge.right(),
        qPrintable(
            QStringLiteral("text %1..%2, badge %3..%4").arg(text.left()).arg(text.right()).arg(badge.left()).arg(badge.right())));
    QVERIFY(badge.left() >= 0);
    QVERIFY(badge.right() <= rig.layout.rowSize.width());
    if (layout == QLatin1String("initCategoryRender")) {
        const QRect painted = rig.paintedRect(QStringLiteral("name"));
        QVERIFY(!painted.isEmpty());
        QVERIFY2(painted.right() < badge.left(), qPrintable(QStringLiteral("name to %1").arg(painted.right())));
    }
}

void tst_LayoutContent::purchasedLinesEndAtTheRowEdge_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("role");

    QTest::newRow("purchased name") << "initPurchasedRender"
                                    << "name" << 0;
    QTest::newRow("purchased giver") << "initPurchasedRender"
                                     << "giver-name" << 63;
    QTest::newRow("watch queue name") << "initWatchQueueRender"
                                      << "name" << 0;
}

// A bought film's name or its giver wider than the row ends in "…" at the
// row's right edge instead of being cut there.
void tst_LayoutContent::purchasedLinesEndAtTheRowEdge()
{
    QFETCH(QString, layout);
    QFETCH(QString, item);
    QFETCH(int, role);
    const QString longText = QStringLiteral("Северная музыка: история одного хора, рассказанная через сорок лет");
    Row row{{0, QStringLiteral("Фильм")}};
    row.insert(role, longText);
    const LayoutContentRig rig(layout, row);
    const QRect painted = rig.paintedRect(item);
    QVERIFY(!painted.isEmpty());
    QVERIFY2(
        painted.right() < rig.layout.rowSize.width(),
        qPrintable(QStringLiteral("%1 to %2 in a row %3 wide").arg(item).arg(painted.right()).arg(rig.layout.rowSize.width())));
    QVERIFY2(painted.left() > 0, qPrintable(QStringLiteral("%1 from %2").arg(item).arg(painted.left())));
}

void tst_LayoutContent::purchasedTitleWrapsOntoItsLines_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lines");

    QTest::newRow("short title") << QStringLiteral("Фильм") << 1;
    QTest::newRow("long title")
        << QStringLiteral("Северная музыка: история одного хора, рассказанная через сорок лет").repeated(2) << 2;
}

// A bought film's title takes the second line the style gives it before it
// is elided; the rent date stays below it, where it is under a short title.
void tst_LayoutContent::purchasedTitleWrapsOntoItsLines()
{
    QFETCH(QString, title);
    QFETCH(int, lines);
    const Row row{{0, title}, {83, QStringLiteral("До 20 марта")}};
    LayoutContentRig rig(QStringLiteral("initPurchasedRender"), row, {{QStringLiteral("nameLineCount"), 2}});
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(rig.option.font);
        rig.item(QStringLiteral("name"))->paint(&painter, rig.option, rig.option.index);
    }
    // The recorder places each line at its baseline.
    QSet<int> tops;
    QRectF painted;
    QString text;
    for (const PaintCommand &command : recorder.commands(PaintCommand::Text)) {
        tops.insert(qRound(command.rect.top()));
        painted |= command.rect;
        text += command.text;
    }
    QCOMPARE(tops.size(), lines);
    QCOMPARE(text.endsWith(QChar(0x2026)), lines > 1);
    QVERIFY(painted.right() < rig.layout.rowSize.width());
    // Below the title, where it stands under a one-line title too.
    const int line = QFontMetrics(rig.option.font).lineSpacing();
    const int dateTop = rig.item(QStringLiteral("date-or-est"))->rect().top();
    const int lastBaseline = *std::max_element(tops.cbegin(), tops.cend());
    QVERIFY2(dateTop > lastBaseline && qAbs(dateTop - (rig.item(QStringLiteral("name"))->rect().top() + 2 * line)) <= 2,
             qPrintable(QStringLiteral("date at %1, title's last line at %2").arg(dateTop).arg(lastBaseline)));
}

void tst_LayoutContent::episodeNameInTheMiddleOfItsRow_data()
{
    QTest::addColumn<QSize>("rowSize");
    QTest::addColumn<int>("barHeight");
    QTest::newRow("1280x720") << QSize(360, 48) << 6;
    QTest::newRow("720x576") << QSize(270, 38) << 5;
    QTest::newRow("row only a line high") << QSize(270, 20) << 5;
    QTest::newRow("styled row, room under the name") << QSize(360, 72) << 6;
}

// The strip's arrows stand in the middle of its row: the episode's name is
// there too, the played share under it and inside the row.
void tst_LayoutContent::episodeNameInTheMiddleOfItsRow()
{
    QFETCH(QSize, rowSize);
    QFETCH(int, barHeight);
    const Layout &layout = *findLayout(QStringLiteral("initEpisodeListRender"));
    // The episode's name and the share played (role 88).
    RowModel model({Row{{0, QStringLiteral("Зима близко")}, {88, 0.4}}});
    QVariantMap style = layout.style;
    style.insert(QStringLiteral("progressBarHeight"), barHeight);
    std::unique_ptr<OrvItemRender> render(createRender(layout, style));
    const OrvRenderOption option = rowOption(rowSize, model.index(0));
    render->relayout(option);
    const int line = QFontMetrics(option.font).lineSpacing();
    const QRect name = render->item(QStringLiteral("name"))->rect();
    QVERIFY(name.top() >= 0);
    if (rowSize.height() >= line + barHeight)
        QVERIFY2(qAbs(2 * name.top() + line - rowSize.height()) <= 1,
                 qPrintable(QStringLiteral("name at %1, line %2, row %3").arg(name.top()).arg(line).arg(rowSize.height())));
    // The share in the middle of the room under the name, clear of its
    // letters' descent, a quarter line at most below it.
    const QRect progress = render->item(QStringLiteral("progress"))->rect();
    const int room = rowSize.height() - (name.top() + line) - barHeight;
    QVERIFY(progress.top() >= name.top() + line);
    if (room >= 0)
        QVERIFY2(
            qAbs(2 * (progress.top() - name.top() - line) - qMin(room, line / 2)) <= 1,
            qPrintable(
                QStringLiteral("share at %1, name's bottom %2, room %3").arg(progress.top()).arg(name.top() + line).arg(room)));
    if (rowSize.height() >= line + barHeight)
        QVERIFY(progress.top() + barHeight <= rowSize.height());
}

void tst_LayoutContent::episodeNameWrapsOntoTheRowsLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expectedLines");
    QTest::addColumn<bool>("elided");

    const QString longName = QStringLiteral("Серия, в которой все возвращаются домой после долгой дороги");
    QTest::newRow("short name, two lines of room") << 2 << QStringLiteral("Зима близко") << 1 << false;
    QTest::newRow("long name, two lines of room") << 2 << longName << 2 << true;
    QTest::newRow("long name, one line of room") << 1 << longName << 1 << true;
    QTest::newRow("longer name, three lines of room") << 3 << longName.repeated(2) << 3 << true;
}

// A long episode name takes the lines its row has room for above the
// played share and ends in "…" on the last; the lines stand in the middle
// of the row, the share under them, all inside the row.
void tst_LayoutContent::episodeNameWrapsOntoTheRowsLines()
{
    QFETCH(int, lines);
    QFETCH(QString, name);
    QFETCH(int, expectedLines);
    QFETCH(bool, elided);
    const Layout &layout = *findLayout(QStringLiteral("initEpisodeListRender"));
    const int bar = 6;
    const int line = QFontMetrics(rowOption(QSize(), QModelIndex()).font).lineSpacing();
    const QSize rowSize(300, lines * line + bar + 4);
    RowModel model({Row{{0, name}, {88, 0.4}}});
    QVariantMap style = layout.style;
    style.insert(QStringLiteral("progressBarHeight"), bar);
    std::unique_ptr<OrvItemRender> render(createRender(layout, style));
    const OrvRenderOption option = rowOption(rowSize, model.index(0));
    render->relayout(option);
    PaintRecorder recorder(rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        render->item(QStringLiteral("name"))->paint(&painter, option, option.index);
    }
    QSet<int> tops;
    QRectF painted;
    QRectF last;
    QString text;
    for (const PaintCommand &command : recorder.commands(PaintCommand::Text)) {
        tops.insert(qRound(command.rect.top()));
        painted |= command.rect;
        if (command.rect.top() > last.top() || last.isNull())
            last = command.rect;
        text += command.text;
    }
    QCOMPARE(tops.size(), expectedLines);
    QCOMPARE(text.endsWith(QChar(0x2026)), elided);
    // The elided line runs on to the row's end, not to the end of a shorter
    // wrapped line above it.
    if (elided)
        QVERIFY2(last.width() > rowSize.width() * 3 / 4, qPrintable(QStringLiteral("last line %1 wide").arg(last.width())));
    QVERIFY2(painted.left() >= 0 && painted.right() <= rowSize.width(),
             qPrintable(QStringLiteral("name from %1 to %2").arg(painted.left()).arg(painted.right())));
    const QRect nameRect = render->item(QStringLiteral("name"))->rect();
    QCOMPARE(nameRect.height(), expectedLines * line);
    QVERIFY2(qAbs(2 * nameRect.top() + nameRect.height() - rowSize.height()) <= 1 + bar,
             qPrintable(QStringLiteral("name at %1..%2 in a row %3 high").arg(nameRect.top()).arg(nameRect.bottom()).arg(rowSize.height())));
    const QRect progress = render->item(QStringLiteral("progress"))->rect();
    QVERIFY(progress.top() > nameRect.bottom());
    QVERIFY(progress.top() <= nameRect.bottom() + 1 + line / 4);
    QVERIFY(progress.top() + bar <= rowSize.height());
}

void tst_LayoutContent::purchaseOptionTextKeepsItsMargins_data()
{
    QTest::addColumn<Row>("row");
    QTest::newRow("short option") << Row{{0, QStringLiteral("Купить в коллекцию с 01.04.2026 (299 руб.)")}};
    QTest::newRow("option on two lines")
        << Row{{0, QStringLiteral("Купить на 48 часов HD с 01.04.2026 по 07.04.2026 (199 руб.), отмена до начала показа")}};
    QTest::newRow("with a description") << Row{{0, QStringLiteral("Аренда на 48 часов")},
                                               {32, QStringLiteral("Смотрите фильм в HD-качестве в течение двух суток")}};
}

// A purchase or preorder option's lines stand inside the styled margins of
// their row, the selection bar: the row is as tall as its lines and the
// margins, and no line reaches the bar's ends.
void tst_LayoutContent::purchaseOptionTextKeepsItsMargins()
{
    QFETCH(Row, row);
    const QVariantMap margins{{QStringLiteral("textMargins"), QVariant::fromValue(OrvMargins{12, 6, 12, 6})}};
    LayoutContentRig rig(QStringLiteral("initPurchaseOptionRender"), row, margins);
    const QRect name = rig.item(QStringLiteral("name"))->boundingRect(rig.option);
    QRect text = name | rig.item(QStringLiteral("description"))->boundingRect(rig.option);
    QVERIFY(!name.isEmpty());
    QCOMPARE(name.left(), 12);
    QCOMPARE(name.top(), 6);
    QVERIFY2(text.right() <= rig.layout.rowSize.width() - 1 - 12, qPrintable(QStringLiteral("text to %1").arg(text.right())));
    const QSize size = rig.render->sizeHint(rig.option, rig.option.index);
    QCOMPARE(size.height(), text.bottom() + 1 + 6);
    QCOMPARE(size.width(), text.right() + 1 + 12);
}

void tst_LayoutContent::scrollingNameEndsBeforeTheCounter_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("two digits") << 12;
    QTest::newRow("all films") << 14300;
    QTest::newRow("seven digits") << 1234567;
}

// The current row scrolls a long category name within the name's own room:
// the scrolling text is clipped the counter's spacing before the badge,
// however wide the number makes the badge, at every step of its scroll.
void tst_LayoutContent::scrollingNameEndsBeforeTheCounter()
{
    QFETCH(int, count);
    const QString name = QStringLiteral("Все фильмы, сериалы и передачи каталога, без исключения, полностью");
    const QVariantMap countIcon{{QStringLiteral("countIconPath"), QStringLiteral(":/style/pix/categorypanel/count-icon.png")}};
    LayoutContentRig rig(QStringLiteral("initCategoryRender"), Row{{0, name}, {33, count}}, countIcon);
    QRectF badge;
    QSet<qint64> badgePictures;
    for (const PaintCommand &picture : rig.pictures(QStringLiteral("count"))) {
        badge |= picture.rect;
        badgePictures << picture.pictureKey;
    }
    QVERIFY(!badge.isEmpty());
    OrvRenderOption option = rig.option;
    option.flags |= OrvRenderOption::Animated | OrvRenderOption::CurrentItem;
    option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
    QVERIFY(rig.render->isAnimated(option, option.index));
    const int spacing = rig.layout.style.value(QStringLiteral("counterSpacing")).toInt();
    // Past the rest at the start, where the text is drawn still and elided.
    const int rest = OrvScrollRenderAnimation::DefaultRestMs / OrvRenderAnimator::IntervalMs;
    for (int frame : {rest, rest + 60, rest + 300}) {
        option.frame = frame;
        PaintRecorder recorder(rig.layout.rowSize);
        {
            QPainter painter(&recorder);
            painter.setFont(option.font);
            rig.render->paint(&painter, option, option.index);
        }
        int scrolled = 0;
        for (const PaintCommand &picture : recorder.commands(PaintCommand::Picture)) {
            if (badgePictures.contains(picture.pictureKey))
                continue;
            ++scrolled;
            QVERIFY2(!picture.clip.isNull() && picture.clip.left() >= 0 && picture.clip.right() <= badge.left() - spacing,
                     qPrintable(QStringLiteral("frame %1: text clipped to %2..%3, badge from %4")
                                    .arg(frame)
                                    .arg(picture.clip.left())
                                    .arg(picture.clip.right())
                                    .arg(badge.left())));
        }
        QVERIFY2(scrolled > 0, qPrintable(QStringLiteral("frame %1: no scrolling text").arg(frame)));
    }
}

void tst_LayoutContent::emptyValuesPaintNothing_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<Row>("row");
    QTest::addColumn<bool>("painted");

    // No order number below 1: no badge, its background included.
    QTest::newRow("order number") << "initMovieCoverRender"
                                  << "number" << Row{{75, 3}} << true;
    QTest::newRow("no order number") << "initMovieCoverRender"
                                     << "number" << Row{{0, QStringLiteral("Film")}} << false;
    QTest::newRow("no counter value") << "initMovieCoverRender"
                                      << "counter" << Row{{0, QStringLiteral("Film")}} << false;
    QTest::newRow("giver") << "initPurchasedRender"
                           << "giver-label" << Row{{63, QStringLiteral("Анна")}} << true;
    QTest::newRow("no giver") << "initPurchasedRender"
                              << "giver-label" << Row{{0, QStringLiteral("Film")}} << false;
    // A file neither uploading nor downloaded: only its state text.
    const Row idle{{0, QStringLiteral("notes.txt")}, {15, QStringLiteral("NOT_UPLOADED")}};
    QTest::newRow("idle file date") << "initUGCRender"
                                    << "date" << idle << false;
    QTest::newRow("idle file progress") << "initUGCRender"
                                        << "progress" << idle << false;
    QTest::newRow("idle file state") << "initUGCRender"
                                     << "second-label" << idle << true;
    QTest::newRow("uploading file progress") << "initUGCRender"
                                             << "progress" << Row{{11, 0.5}} << true;
    // The strip's bar shares its place with the date: only a running
    // programme has it, whatever progress a finished one reports.
    QTest::newRow("running programme bar") << "initProgramInfoRender"
                                           << "progress" << Row{{36, 0.5}, {44, true}} << true;
    QTest::newRow("finished programme bar") << "initProgramInfoRender"
                                            << "progress" << Row{{36, 1.0}, {44, false}} << false;
}

void tst_LayoutContent::emptyValuesPaintNothing()
{
    QFETCH(QString, layout);
    QFETCH(QString, item);
    QFETCH(Row, row);
    LayoutContentRig rig(layout, row);
    QVERIFY(rig.item(item));
    if (item == QLatin1String("progress")) {
        // The bar reports no rectangle: look at what it drew.
        PaintRecorder recorder(rig.layout.rowSize);
        {
            QPainter painter(&recorder);
            rig.item(item)->paint(&painter, rig.option, rig.option.index);
        }
        QTEST(!recorder.commands().isEmpty(), "painted");
        return;
    }
    QTEST(!rig.paintedRect(item).isNull(), "painted");
}

void tst_LayoutContent::priceFitsItsCover_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("widened");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short: the style's box") << QStringLiteral("от 99 ₽") << false << false;
    QTest::newRow("wider than the box") << QStringLiteral("1 399 руб.") << true << false;
    QTest::newRow("wider than the cover") << QStringLiteral("от 1 234 567 руб. за месяц по подписке") << true << true;
}

// The price's box holds its whole text at the cover's top right corner,
// widening to the left up to the cover's edge; beyond, the text ends in "…".
void tst_LayoutContent::priceFitsItsCover()
{
    QFETCH(QString, price);
    QFETCH(bool, widened);
    QFETCH(bool, elided);
    LayoutContentRig rig(QStringLiteral("initRecommendedMoviesRender"), Row{{0, QStringLiteral("Фильм")}, {80, price}});
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(rig.option.font);
        rig.item(QStringLiteral("price"))->paint(&painter, rig.option, rig.option.index);
    }
    QRectF box;
    for (const PaintCommand &shape : recorder.commands(PaintCommand::Shape))
        box |= shape.rect;
    QRectF text;
    QString drawn;
    for (const PaintCommand &item : recorder.commands(PaintCommand::Text)) {
        text |= item.rect;
        drawn += item.text;
    }
    const int width = rig.layout.rowSize.width();
    QVERIFY(!box.isEmpty());
    QCOMPARE(box.right(), qreal(width));
    QVERIFY(box.left() >= 0);
    QCOMPARE(box.width() > 80, widened);
    QVERIFY2(box.left() <= text.left() && text.right() <= box.right(),
             qPrintable(
                 QStringLiteral("text %1..%2, box %3..%4").arg(text.left()).arg(text.right()).arg(box.left()).arg(box.right())));
    QCOMPARE(drawn.endsWith(QChar(0x2026)), elided);
    if (!elided)
        QCOMPARE(drawn, price);
}

void tst_LayoutContent::notPurchasedShadeLetsThePictureShow_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("item");
    QTest::newRow("season") << "initSerialOrPurchasedSeasonRender" << Row{{0, QStringLiteral("Сезон 2")}, {75, 2}, {76, false}}
                            << "not_purchased_blackout";
    QTest::newRow("episode") << "initPurchasedEpisodeRender" << Row{{0, QStringLiteral("Серия 3")}, {75, 3}, {41, false}}
                             << "not_purchased";
}

// What is not bought is shaded over its whole picture, in the style's
// translucent colour: the picture still shows.
void tst_LayoutContent::notPurchasedShadeLetsThePictureShow()
{
    QFETCH(QString, layout);
    QFETCH(Row, row);
    QFETCH(QString, item);
    LayoutContentRig rig(layout, row);
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        rig.item(item)->paint(&painter, rig.option, rig.option.index);
    }
    const QList<PaintCommand> shapes = recorder.commands(PaintCommand::Shape);
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.first().rect, QRectF(QPointF(0, 0), rig.layout.rowSize));
    QVERIFY2(shapes.first().brush.alpha() < 255, qPrintable(shapes.first().brush.name(QColor::HexArgb)));
    QCOMPARE(shapes.first().brush, rig.layout.style.value(QStringLiteral("notPurchasedShade")).value<QColor>());
}

void tst_LayoutContent::ageMarkClearsThePadlock_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("lock");

    const Row lockedMovie{{0, QStringLiteral("Сталкер")}, {50, QStringLiteral("16+")}, {51, false}};
    QTest::newRow("movie cover") << "initMovieCoverRender" << lockedMovie << "lock";
    QTest::newRow("purchase") << "initPurchasedRender" << lockedMovie << "lock";
    QTest::newRow("watch queue") << "initWatchQueueRender" << lockedMovie << "lock";
    QTest::newRow("channel card") << "initChannelCardRender"
                                  << Row{{0, QStringLiteral("Первый")}, {70, false}, {72, QStringLiteral("16+")}}
                                  << "program-cover-lock";
}

// The age mark is printed under the padlock, never over it.
void tst_LayoutContent::ageMarkClearsThePadlock()
{
    QFETCH(QString, layout);
    QFETCH(Row, row);
    QFETCH(QString, lock);
    LayoutContentRig rig(layout, row);
    QVERIFY(rig.item(lock));
    const QList<PaintCommand> pictures = rig.pictures(lock);
    QCOMPARE(pictures.size(), 1);
    const QRect padlock = pictures.first().rect.toAlignedRect();
    QCOMPARE(padlock.size(), QSize(48, 48));
    QCOMPARE(rig.text(QStringLiteral("al")), QStringLiteral("16+"));
    const QRect mark = rig.paintedRect(QStringLiteral("al"));
    QVERIFY(!mark.isNull());
    QVERIFY2(!mark.intersects(padlock), qPrintable(QStringLiteral("mark %1,%2 %3x%4 over padlock %5,%6 %7x%8")
                                                       .arg(mark.x())
                                                       .arg(mark.y())
                                                       .arg(mark.width())
                                                       .arg(mark.height())
                                                       .arg(padlock.x())
                                                       .arg(padlock.y())
                                                       .arg(padlock.width())
                                                       .arg(padlock.height())));
    QVERIFY(QRect(QPoint(0, 0), rig.layout.rowSize).contains(mark));
    QCOMPARE(mark.center().x(), padlock.center().x());
}

void tst_LayoutContent::ageMarkKeepsItsColourOnFocus_data()
{
    ageMarkClearsThePadlock_data();
}

// The mark stands on the padlock's darkened cover, not on the focus bar: on
// a focused row it keeps the light text colour instead of the bar's dark one.
void tst_LayoutContent::ageMarkKeepsItsColourOnFocus()
{
    QFETCH(QString, layout);
    QFETCH(Row, row);
    LayoutContentRig rig(layout, row);
    OrvRenderOption option = rig.option;
    option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    option.palette.setColor(QPalette::WindowText, QColor(Qt::white));
    option.palette.setColor(QPalette::HighlightedText, QColor(16, 20, 24));
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        rig.item(QStringLiteral("al"))->paint(&painter, option, option.index);
    }
    const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().pen, QColor(Qt::white));
}

void tst_LayoutContent::ratingsCloseUp_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<int>("badges");

    QTest::newRow("both") << Row{{97, QStringLiteral("8.9")}, {98, QStringLiteral("8.7")}} << 2;
    QTest::newRow("Kinopoisk only") << Row{{98, QStringLiteral("8.7")}} << 1;
    QTest::newRow("IMDb only") << Row{{97, QStringLiteral("8.9")}} << 1;
    QTest::newRow("none") << Row{{0, QStringLiteral("Без рейтинга")}} << 0;
}

void tst_LayoutContent::ratingsCloseUp()
{
    QFETCH(Row, row);
    QFETCH(int, badges);
    LayoutContentRig rig(QStringLiteral("initEpisodeInfoRender"), row);
    const QList<PaintCommand> pictures = rig.pictures(QStringLiteral("rate-layout"));
    QCOMPARE(pictures.size(), badges);
    // A missing rating leaves no gap: the other badge starts the row.
    if (badges == 1)
        QCOMPARE(pictures.first().rect.left(), rig.item(QStringLiteral("rate-layout"))->rect().left());
    if (badges == 2)
        QVERIFY(pictures.at(1).rect.left() > pictures.at(0).rect.left());
}

void tst_LayoutContent::durationRowSkipsMissingDuration_data()
{
    QTest::addColumn<Row>("row");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("duration and age") << Row{{71, QTime(1, 40)}, {50, QStringLiteral("16+")}}
                                      << QStringList{QStringLiteral("01:40"), QStringLiteral("16+")};
    QTest::newRow("age only") << Row{{50, QStringLiteral("16+")}} << QStringList{QStringLiteral("16+")};
    QTest::newRow("duration only") << Row{{71, QTime(1, 40)}} << QStringList{QStringLiteral("01:40")};
    QTest::newRow("neither") << Row{{0, QStringLiteral("Серия 1")}} << QStringList{};
}

// Each icon is drawn only beside its value: a missing value takes its icon
// and its gap away, and the next pair starts where the row does.
void tst_LayoutContent::durationRowSkipsMissingDuration()
{
    QFETCH(Row, row);
    QFETCH(QStringList, values);
    LayoutContentRig rig(QStringLiteral("initEpisodeInfoRender"), row);
    OrvRenderItem *timeAndAge = rig.item(QStringLiteral("time-al-layout"));
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(rig.option.font);
        timeAndAge->paint(&painter, rig.option, rig.option.index);
    }
    QStringList drawn;
    QList<QRectF> icons;
    QList<QRectF> texts;
    for (const PaintCommand &command : recorder.commands()) {
        if (command.kind == PaintCommand::Picture) {
            drawn << QStringLiteral("icon");
            icons << command.rect;
        } else if (command.kind == PaintCommand::Text) {
            drawn << command.text;
            texts << command.rect;
        }
    }
    QStringList expected;
    for (const QString &value : std::as_const(values))
        expected << QStringLiteral("icon") << value;
    QCOMPARE(drawn, expected);

    if (!icons.isEmpty())
        QCOMPARE(qRound(icons.first().left()), timeAndAge->rect().left());
    for (int i = 0; i < icons.size(); ++i) {
        QVERIFY(texts.at(i).left() >= icons.at(i).right() - 2);
        // The duration, then the spacing of 10, then the lock.
        if (i + 1 < icons.size())
            QVERIFY(icons.at(i + 1).left() >= texts.at(i).right() + 10 - 2);
    }
    // Neither value: the row takes no room, the description closes up.
    QCOMPARE(timeAndAge->boundingRect(rig.option).isEmpty(), values.isEmpty());
}

void tst_LayoutContent::texts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<Row>("row");
    QTest::addColumn<QString>("text");

    const QLocale locale;
    const QString time = locale.toString(kLayoutContentTime, QStringLiteral("hh:mm, d MMMM"));
    QTest::newRow("news time and category") << "initNewsHeaderRender"
                                            << "time-category" << Row{{34, kLayoutContentTime}, {33, QStringLiteral("Футбол")}}
                                            << time + QStringLiteral(", Футбол");
    // Without a category the time stands alone, no dangling comma.
    QTest::newRow("news without category") << "initNewsHeaderRender"
                                           << "time-category" << Row{{34, kLayoutContentTime}} << time;
    QTest::newRow("news without time") << "initNewsHeaderRender"
                                       << "time-category" << Row{{33, QStringLiteral("Футбол")}} << QString();
    QTest::newRow("next episode") << "initEpisodePopupRender"
                                  << "name" << Row{{0, QStringLiteral("Зима близко")}} << QStringLiteral("NEXT: Зима близко");
    QTest::newRow("no next episode") << "initEpisodePopupRender"
                                     << "name" << Row{} << QString();
    QTest::newRow("upload date") << "initUGCRender"
                                 << "date" << Row{{3, kLayoutContentTime}} << QStringLiteral("14.03.2026");
    QTest::newRow("gift label") << "initPurchasedRender"
                                << "giver-label" << Row{{63, QStringLiteral("Анна")}} << QStringLiteral("GIFT_FROM:");
    QTest::newRow("quota header") << "initFileQuotaInfoRender"
                                  << "header" << Row{} << QStringLiteral("QUOTA_STATE");
    QTest::newRow("file size label") << "initUGCRender"
                                     << "size-label" << Row{} << QStringLiteral("FILE_SIZE:");
    QTest::newRow("similar content") << "initRecommendedContentInfoRender"
                                     << "header" << Row{} << QStringLiteral("SIMILAR CONTENT");
    // An episode whose description came empty says so, in the grid's panel
    // and in the playback strip; one still loading shows nothing yet.
    const QString plot = QStringLiteral("Серия 3. Герои возвращаются в город.");
    QTest::newRow("episode description") << "initEpisodeInfoRender"
                                         << "description" << Row{{44, plot}} << plot;
    QTest::newRow("episode without description")
        << "initEpisodeInfoRender"
        << "description" << Row{{44, QString()}} << QStringLiteral("EPISODE_WITHOUT_DESCRIPTION");
    QTest::newRow("episode description loading") << "initEpisodeInfoRender"
                                                 << "description" << Row{} << QString();
    QTest::newRow("strip episode without description")
        << "initEpisodeDescriptionRender"
        << "description" << Row{{44, QStringLiteral(" \n")}} << QStringLiteral("EPISODE_WITHOUT_DESCRIPTION");
    QTest::newRow("upper-case promotion") << "initPromoBandRender"
                                          << "name" << Row{{0, QStringLiteral("Премьера")}} << QStringLiteral("ПРЕМЬЕРА");
}

void tst_LayoutContent::texts()
{
    QFETCH(QString, layout);
    QFETCH(QString, item);
    QFETCH(Row, row);
    LayoutContentRig rig(layout, row);
    QTEST(rig.text(item), "text");
}

void tst_LayoutContent::longLinesAreElided_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<Row>("row");

    const QString longLine = QStringLiteral("Программа «Вечерние новости» начнётся через 5 минут, ").repeated(4);
    QTest::newRow("notification header") << "initNotificationDetailsRender"
                                         << "name" << Row{{0, longLine}};
    QTest::newRow("episode name") << "initEpisodeListRender"
                                  << "name" << Row{{0, longLine}};
    QTest::newRow("episode title over its description") << "initEpisodeInfoRender"
                                                        << "name" << Row{{0, longLine}};
    QTest::newRow("channel name") << "initChannelRender"
                                  << "channel-name" << Row{{10000, longLine}};
    QTest::newRow("current programme") << "initChannelRender"
                                       << "current-program" << Row{{33, QStringLiteral("19:00")}, {0, longLine}};
    QTest::newRow("next programme") << "initChannelRender"
                                    << "next-program" << Row{{39, QStringLiteral("20:00")}, {38, longLine}};
    QTest::newRow("network name") << "initWifiListRender"
                                  << "name" << Row{{0, longLine}, {10, false}, {32, true}};
    QTest::newRow("programme list title") << "initProgramRender"
                                          << "name" << Row{{33, QStringLiteral("19:00")}, {0, longLine}};
    QTest::newRow("recorded programme title") << "initRecordedProgramRender"
                                              << "name" << Row{{33, QStringLiteral("19:00")}, {0, longLine}};
    QTest::newRow("menu label") << "initMenuRender"
                                << "name" << Row{{0, longLine}, {2, QStringLiteral("DHCP")}};
    QTest::newRow("service price") << "initServiceRender"
                                   << "price" << Row{{0, QStringLiteral("x")}, {38, longLine}};
    QTest::newRow("purchase") << "initPurchaseHistoryRender"
                              << "description" << Row{{0, longLine}};
    QTest::newRow("purchase price") << "initPurchaseHistoryRender"
                                    << "priceDate" << Row{{0, QStringLiteral("x")}, {34, longLine}};
    QTest::newRow("way of paying") << "initPaymentCardRender"
                                   << "name" << Row{{0, longLine}};
    QTest::newRow("package name") << "initChannelPackagesRender"
                                  << "name" << Row{{0, longLine}};
    QTest::newRow("recommended package price") << "initRecommendedServicesRender"
                                               << "price" << Row{{0, QStringLiteral("x")}, {36, longLine}};
    QTest::newRow("town") << "initSimpleSelectorRender"
                          << "name" << Row{{0, longLine}};
    QTest::newRow("questionnaire answer") << "initRadiobuttonQuestionRender"
                                          << "name" << Row{{37, longLine.repeated(3)}};
    QTest::newRow("news title") << "initNewsFeedRender"
                                << "title" << Row{{0, longLine}};
    QTest::newRow("news time and category") << "initNewsFeedRender"
                                            << "time-category" << Row{{34, kLayoutContentTime}, {33, longLine}};
    QTest::newRow("social post text") << "initShortPostRender"
                                      << "text" << Row{{0, QStringLiteral("Anna")}, {32, longLine.repeated(3)}};
    QTest::newRow("news story start") << "initNewsFeedRender"
                                      << "description" << Row{{32, longLine.repeated(3)}};
    QTest::newRow("bill amount") << "initBillRender"
                                 << "amount" << Row{{0, QStringLiteral("Счёт")}, {532, longLine}};
    QTest::newRow("banner title") << "initPopupBannerRender"
                                  << "name" << Row{{0, longLine}};
    QTest::newRow("medal table country") << "initOlympicResultsRender"
                                         << "country" << Row{{0, longLine}, {2, 1}, {6, 3}};
    QTest::newRow("purchased movie title") << "initPurchasedRender"
                                           << "name" << Row{{0, longLine}};
    QTest::newRow("gift giver") << "initPurchasedRender"
                                << "giver-name" << Row{{0, QStringLiteral("x")}, {63, longLine}};
    QTest::newRow("queued movie title") << "initWatchQueueRender"
                                        << "name" << Row{{0, longLine}};
    QTest::newRow("player setting") << "initPlayerSettingsCategoryRender"
                                    << "name" << Row{{0, longLine}};
    QTest::newRow("player setting before its icon") << "initPlayerSettingsSubMenuRender"
                                                    << "name" << Row{{0, longLine}};
    QTest::newRow("separator heading") << "initSeparatorTextRender"
                                       << "separator" << Row{{0, longLine}};
    QTest::newRow("promotion name") << "initPromoInfoRender"
                                    << "name" << Row{{0, longLine}};
    QTest::newRow("radio station") << "initRadioPointRender"
                                   << "text" << Row{{1, longLine}};
    QTest::newRow("popup programme") << "initChannelPopupRender"
                                     << "program-time-name" << Row{{33, QStringLiteral("19:00")}, {0, longLine}};
    QTest::newRow("purchase option") << "initPurchaseOptionRender"
                                     << "name" << Row{{0, longLine}};
    QTest::newRow("purchase option description") << "initPurchaseOptionRender"
                                                 << "description" << Row{{0, QStringLiteral("Аренда")}, {32, longLine}};
}

// A line longer than its row ends in an ellipsis inside the row.
void tst_LayoutContent::longLinesAreElided()
{
    QFETCH(QString, layout);
    QFETCH(QString, item);
    QFETCH(Row, row);
    LayoutContentRig rig(layout, row);
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(rig.option.font);
        rig.item(item)->paint(&painter, rig.option, rig.option.index);
    }
    const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
    QVERIFY(!texts.isEmpty());
    QString painted;
    for (const PaintCommand &text : texts)
        painted += text.text;
    QVERIFY2(painted.endsWith(QChar(0x2026)), qPrintable(painted));
}

// The olympic channels' day column holds "today" whole in the screen's
// language and type, clear of the times after it.
void tst_LayoutContent::olympicDayHoldsToday_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("small screen's type") << 19;
    QTest::newRow("wide screen's type") << 24;
}

void tst_LayoutContent::olympicDayHoldsToday()
{
    QFETCH(int, pixelSize);
    LayoutContentDayTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString today = QStringLiteral("Сегодня");
    const Layout &layout = *findLayout(QStringLiteral("initOlympicChannelRender"));
    Row row = layout.samples.first();
    row.insert(33, QDateTime(orv_currentDate(), QTime(20, 15)));
    RowModel model({row});
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    OrvRenderOption option = rowOption(layout.rowSize, model.index(0));
    option.font.setPixelSize(pixelSize);
    render->relayout(option);
    const auto *day = dynamic_cast<const OrvTextRenderItem *>(render->item(QStringLiteral("program-date")));
    const OrvRenderItem *programme = render->item(QStringLiteral("current-program"));
    QVERIFY(day && programme);
    const QString shown = day->itemText(option.index, option);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, today);
    const int needed = QFontMetrics(option.font).horizontalAdvance(today);
    QVERIFY2(day->rect().width() >= needed, qPrintable(QStringLiteral("%1 px for %2 px").arg(day->rect().width()).arg(needed)));
    QVERIFY2(programme->rect().left() > day->rect().left() + needed,
             qPrintable(QStringLiteral("programme from %1, day %2 + %3").arg(programme->rect().left()).arg(day->rect().left()).arg(needed)));
}

// A recording's date line keeps the whole weekday where the row has room
// and takes the short one in a narrow column, never running past the row.
void tst_LayoutContent::recordDateFitsItsRow_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("rowWidth");
    QTest::addColumn<QString>("expected");
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("ru wide") << russian << 700 << QStringLiteral("14/12   Понедельник");
    QTest::newRow("ru narrow column") << russian << 300 << QStringLiteral("14/12   Пн");
    QTest::newRow("en wide") << english << 700 << QStringLiteral("14/12   Monday");
    QTest::newRow("en narrow column") << english << 280 << QStringLiteral("14/12   Mon");
}

void tst_LayoutContent::recordDateFitsItsRow()
{
    QFETCH(QLocale, locale);
    QFETCH(int, rowWidth);
    const QLocale saved;
    QLocale::setDefault(locale);
    const Layout &layout = *findLayout(QStringLiteral("initRecordedProgramRender"));
    RowModel model({Row{{33, QDateTime(QDate(2026, 12, 14), QTime(20, 39))}, {0, QStringLiteral("Матч! Футбол 1")}}});
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    const OrvRenderOption option = rowOption(QSize(rowWidth, layout.rowSize.height()), model.index(0));
    render->relayout(option);
    PaintRecorder recorder(option.rect.size());
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        render->item(QStringLiteral("date"))->paint(&painter, option, option.index);
    }
    QLocale::setDefault(saved);
    const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
    QCOMPARE(texts.size(), 1);
    QTEST(texts.first().text, "expected");
    QVERIFY2(texts.first().rect.right() <= rowWidth, qPrintable(QString::number(texts.first().rect.right())));
}

// The recordings' section heading ends in "…" inside a column too narrow
// for it.
void tst_LayoutContent::recordSeparatorElidedInANarrowColumn()
{
    const Layout &layout = *findLayout(QStringLiteral("initRecordSeparatorRender"));
    RowModel model({Row{{46, true}}});
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    const OrvRenderOption option = rowOption(QSize(60, layout.rowSize.height()), model.index(0));
    render->relayout(option);
    PaintRecorder recorder(option.rect.size());
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        render->item(QStringLiteral("recorded-text"))->paint(&painter, option, option.index);
    }
    const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().text.endsWith(QChar(0x2026)), qPrintable(texts.first().text));
    QVERIFY(texts.first().rect.right() <= 60);
}

// A notification's title that needs three lines in a narrow window shows
// whole, not cut short after two.
void tst_LayoutContent::notificationTitleWrapsOntoThreeLines()
{
    const QString title = QStringLiteral("Программа «Вечерние новости» начнётся через 5 минут");
    const Layout &layout = *findLayout(QStringLiteral("initNotificationDetailsRender"));
    RowModel model({Row{{0, title}}});
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    OrvRenderOption option = rowOption(layout.rowSize, model.index(0));
    auto *name = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("name")));
    QVERIFY(name);
    QFont font = option.font;
    if (name->fontSize() > 0)
        font.setPointSize(name->fontSize());
    font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    const auto linesAt = [&](int width) {
        return metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, title).height() / metrics.lineSpacing();
    };
    int width = metrics.horizontalAdvance(title) / 3;
    while (linesAt(width) > 3)
        ++width;
    QCOMPARE(linesAt(width), 3);
    option = rowOption(QSize(width, 5 * metrics.lineSpacing()), model.index(0));
    render->relayout(option);
    PaintRecorder recorder(option.rect.size());
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        name->paint(&painter, option, option.index);
    }
    QString painted;
    for (const PaintCommand &text : recorder.commands(PaintCommand::Text))
        painted += text.text;
    QVERIFY2(!painted.contains(QChar(0x2026)), qPrintable(painted));
    QVERIFY2(painted.endsWith(QStringLiteral("минут")), qPrintable(painted));
}

// The recordings' quota beside a list on a small screen wraps its words and
// sizes onto as many lines as they need, none cut short, the disk's lines
// below the platform's.
void tst_LayoutContent::quotaKeepsItsLinesInANarrowPanel()
{
    const Layout &layout = *findLayout(QStringLiteral("initServerAndHddQuotaRender"));
    // Words of the program's text, each narrower than the panel.
    LayoutContentQuotaTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    RowModel model({Row{{32, QStringLiteral("40,0 ГБ")},
                        {33, QStringLiteral("12,5 ГБ")},
                        {36, QStringLiteral("\nЖёсткий диск:\n120,0 ГБ из 500,0 ГБ")}}});
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    const QFontMetrics metrics(rowOption(layout.rowSize, model.index(0)).font);
    // About a dozen letters a line, as beside the recordings at 720x576.
    const int width = metrics.horizontalAdvance(QStringLiteral("12,5 ГБ из 40"));
    const OrvRenderOption option = rowOption(QSize(width, 30 * metrics.lineSpacing()), model.index(0));
    render->relayout(option);
    QRect server;
    for (const QString &name : {QStringLiteral("server-quota"), QStringLiteral("hdd-quota")}) {
        PaintRecorder recorder(option.rect.size());
        {
            QPainter painter(&recorder);
            painter.setFont(option.font);
            render->item(name)->paint(&painter, option, option.index);
        }
        QString painted;
        for (const PaintCommand &text : recorder.commands(PaintCommand::Text))
            painted += text.text;
        QVERIFY2(!painted.isEmpty(), qPrintable(name));
        QVERIFY2(!painted.contains(QChar(0x2026)), qPrintable(painted));
        QVERIFY2(painted.endsWith(QStringLiteral("ГБ")), qPrintable(painted));
        const QRect box = render->item(name)->boundingRect(option);
        if (name == QStringLiteral("server-quota"))
            server = box;
        else
            QVERIFY(box.top() > server.bottom());
    }
}

// A contact with no picture of its own fills the avatar's place with the
// style's placeholder; a style without one leaves the place empty.
void tst_LayoutContent::contactWithoutPictureShowsThePlaceholder()
{
    const QVariantMap placeholder{{QStringLiteral("avatarPlaceHolder"), QStringLiteral(":/style/pix/epginfo/Lock.png")}};
    LayoutContentRig rig(QStringLiteral("initContactListRender"), Row{{0, QStringLiteral("Елена")}}, placeholder);
    const QList<PaintCommand> pictures = rig.pictures(QStringLiteral("image"));
    QCOMPARE(pictures.size(), 1);
    QVERIFY(rig.item(QStringLiteral("image"))->rect().contains(pictures.first().rect.toAlignedRect()));
    LayoutContentRig unstyled(QStringLiteral("initContactListRender"), Row{{0, QStringLiteral("Елена")}});
    QVERIFY(unstyled.pictures(QStringLiteral("image")).isEmpty());
}

// A device tile, a forecast day and an archived programme whose picture is
// missing (no address, or one that does not load) paint the style's placeholder inside the
// picture's place; a style without one leaves the place empty.
void tst_LayoutContent::missingPictureShowsTheStylePlaceholder_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Row>("extra");
    QTest::newRow("device, no picture") << QStringLiteral("initDeviceMenuRender") << QStringLiteral("image")
                                        << QStringLiteral("devicePlaceHolder") << 1 << QString() << Row();
    QTest::newRow("device, picture missing")
        << QStringLiteral("initDeviceMenuRender") << QStringLiteral("image") << QStringLiteral("devicePlaceHolder") << 1
        << QStringLiteral(":/nowhere/groupDevices/fridge.png") << Row();
    QTest::newRow("sky missing") << QStringLiteral("initWeatherRender") << QStringLiteral("weather-icon")
                                 << QStringLiteral("weatherIconPlaceHolder") << 1 << QStringLiteral(":/nowhere/big-icon/hail.png")
                                 << Row();
    QTest::newRow("archived programme, no picture")
        << QStringLiteral("initProgramInfoPanelRender") << QStringLiteral("previous-program-cover")
        << QStringLiteral("programCoverPlaceholder") << 92 << QString() << Row{{44, true}};
    QTest::newRow("search result, no picture") << QStringLiteral("initSearchResultRender") << QStringLiteral("image")
                                               << QStringLiteral("placeHolder") << 1033 << QString() << Row();
}

void tst_LayoutContent::missingPictureShowsTheStylePlaceholder()
{
    QFETCH(QString, layout);
    QFETCH(QString, item);
    QFETCH(QString, property);
    QFETCH(int, role);
    QFETCH(QString, picture);
    QFETCH(Row, extra);
    Row row{{0, QStringLiteral("Гостиная")}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        row.insert(it.key(), it.value());
    if (!picture.isEmpty())
        row.insert(role, picture);
    const QVariantMap placeholder{{property, QStringLiteral(":/style/pix/epginfo/Lock.png")}};
    LayoutContentRig rig(layout, row, placeholder);
    const QList<PaintCommand> pictures = rig.pictures(item);
    QCOMPARE(pictures.size(), 1);
    QVERIFY(!rig.item(item)->rect().isEmpty());
    QVERIFY(rig.item(item)->rect().contains(pictures.first().rect.toAlignedRect()));
    LayoutContentRig unstyled(layout, row, QVariantMap{{property, QString()}});
    QVERIFY(unstyled.pictures(item).isEmpty());
}

// A recommendation tile or a search result whose picture is missing shows
// the style's placeholder in the picture's place, not a bare card.
void tst_LayoutContent::recommendationWithoutPictureShowsThePlaceholder_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("property");
    QTest::newRow("programme") << QStringLiteral("initRecommendedProgramRender") << QStringLiteral("coverPlaceholder");
    QTest::newRow("content") << QStringLiteral("initRecommendedVodRender") << QStringLiteral("coverPlaceholder");
    QTest::newRow("search result") << QStringLiteral("initSearchResultRender") << QStringLiteral("placeHolder");
}

void tst_LayoutContent::recommendationWithoutPictureShowsThePlaceholder()
{
    QFETCH(QString, layout);
    QFETCH(QString, property);
    const QVariantMap placeholder{{property, QStringLiteral(":/style/pix/placeholder.png")}};
    LayoutContentRig rig(layout, Row{{0, QStringLiteral("Вечерние новости")}}, placeholder);
    auto *image = dynamic_cast<OrvImageRenderItem *>(rig.item(QStringLiteral("image")));
    QVERIFY(image);
    const OrvDecorator *shown = image->placeholder();
    QVERIFY(shown);
    QVERIFY(!image->rect().isEmpty());
    QCOMPARE(shown->rect(), image->rect());
    QCOMPARE(static_cast<const OrvImageDecorator *>(shown)->imageUrl(), placeholder.value(property).toString());
}

// A long network name ends in an ellipsis inside its column, and on the
// current network before the "current" mark.
void tst_LayoutContent::longNetworkNameFitsItsColumn_data()
{
    QTest::addColumn<bool>("current");
    QTest::newRow("other network") << false;
    QTest::newRow("current network") << true;
}

void tst_LayoutContent::longNetworkNameFitsItsColumn()
{
    QFETCH(bool, current);
    const QString name = QStringLiteral("Библиотека имени Н. А. Некрасова, читальный зал, второй этаж, у окна");
    LayoutContentRig rig(QStringLiteral("initWifiListRender"), Row{{0, name}, {10, current}, {32, true}});
    const auto paintedText = [&rig](const QString &item) {
        PaintRecorder recorder(rig.layout.rowSize);
        {
            QPainter painter(&recorder);
            painter.setFont(rig.option.font);
            rig.item(item)->paint(&painter, rig.option, rig.option.index);
        }
        return recorder.commands(PaintCommand::Text);
    };
    const QList<PaintCommand> texts = paintedText(QStringLiteral("name"));
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().text.endsWith(QChar(0x2026)), qPrintable(texts.first().text));
    QVERIFY(texts.first().rect.right() <= rig.item(QStringLiteral("name"))->rect().right() + 1);
    QVERIFY(texts.first().rect.right() < rig.item(QStringLiteral("lock-icon"))->rect().left());
    const QList<PaintCommand> mark = paintedText(QStringLiteral("checkIndicator"));
    QCOMPARE(mark.size(), current ? 1 : 0);
    if (current) {
        QVERIFY(texts.first().rect.right() < mark.first().rect.left());
        // In the quiet text colour, not an outline's.
        QCOMPARE(mark.first().pen, rig.option.palette.color(QPalette::Light));
    }
}

void tst_LayoutContent::messageTimeFollowsTheLanguage()
{
    const Row message{{0, QStringLiteral("Плановые работы")}, {43, kLayoutContentTime}};
    LayoutContentRig rig(QStringLiteral("initMessageListRender"), message);
    QCOMPARE(rig.text(QStringLiteral("time")), QLocale().toString(kLayoutContentTime, QStringLiteral("d MMMM 'at' hh:mm")));

    LayoutContentTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    rig.render->reInit();
    rig.render->relayout(rig.option);
    const QString translated = rig.text(QStringLiteral("time"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, QStringLiteral("14.03, 18:05"));

    // The purchase row's time: its own fixed format inside the pattern.
    LayoutContentRig purchase(QStringLiteral("initPurchaseHistoryRender"), Row{{35, kLayoutContentTime}});
    const auto *row = dynamic_cast<const OrvRenderLinearLayout *>(purchase.item(QStringLiteral("priceDate")));
    QVERIFY(row);
    const auto *timeItem = dynamic_cast<const OrvTextRenderItem *>(row->item(2));
    QVERIFY(timeItem);
    QCOMPARE(timeItem->itemText(purchase.option.index, purchase.option), QStringLiteral("(14/03/2026 18:05)"));
}

// The bank card's picture on the price line takes the styled size, no
// taller than the line, however large the picture itself is.
void tst_LayoutContent::purchaseCardFitsItsLine()
{
    const QSize card(32, 20);
    const Row paid{
        {34, QStringLiteral("349,00 ₽")}, {35, kLayoutContentTime}, {38, QStringLiteral(":/style/pix/services/card_bank.png")}};
    LayoutContentRig rig(QStringLiteral("initPurchaseHistoryRender"), paid, {{QStringLiteral("cardIconSize"), card}});
    const auto *row = dynamic_cast<const OrvRenderLinearLayout *>(rig.item(QStringLiteral("priceDate")));
    QVERIFY(row);
    QVERIFY(row->item(1));
    QCOMPARE(row->item(1)->rect(), QRect(QPoint(0, 0), card));
    QVERIFY(card.height() <= lines(1));
}

// Where the style gives the date a line of its own, a list too narrow for
// the price and the date side by side shows the date whole under the price,
// and the gift line under the date.
void tst_LayoutContent::purchaseDateTakesItsOwnLine()
{
    const QString price = QStringLiteral("99.00 руб.");
    const QString date = QStringLiteral("(14/03/2026 18:05)");
    const Row gift{{0, QStringLiteral("Мультфильм")}, {34, price}, {35, kLayoutContentTime}, {36, QStringLiteral("Подарок")}};
    LayoutContentRig rig(QStringLiteral("initPurchaseHistoryRender"), gift, {{QStringLiteral("dateOnOwnLine"), true}});
    // Room beside the picture for the date alone, not for the price too.
    const QFontMetrics metrics(rig.option.font);
    const QSize row(48 + 10 + metrics.horizontalAdvance(date) + 8, 200);
    QVERIFY(metrics.horizontalAdvance(price + QLatin1Char(' ') + date) > row.width() - 58);
    rig.option = rowOption(row, rig.model.index(0));
    rig.render->relayout(rig.option);
    PaintRecorder recorder(row);
    {
        QPainter painter(&recorder);
        painter.setFont(rig.option.font);
        for (int i = 0; i < rig.render->itemCount(); ++i)
            rig.render->itemAt(i)->paint(&painter, rig.option, rig.option.index);
    }
    QHash<QString, QRectF> lines;
    for (const PaintCommand &text : recorder.commands(PaintCommand::Text)) {
        QVERIFY2(text.rect.right() <= row.width(), qPrintable(text.text));
        lines[text.text] |= text.rect;
    }
    QVERIFY2(lines.contains(date), qPrintable(QStringList(lines.keys()).join(QLatin1Char('|'))));
    QVERIFY(lines.contains(price));
    QVERIFY(lines.value(date).top() >= lines.value(price).bottom());
    QVERIFY(lines.value(QStringLiteral("Подарок")).top() >= lines.value(date).bottom());
}

// A purchase that was no gift is a line shorter than a gift: no empty
// line is kept for a receiver, wherever the date stands.
void tst_LayoutContent::purchaseWithoutGiftKeepsNoGiftLine_data()
{
    QTest::addColumn<bool>("dateOnOwnLine");
    QTest::newRow("date beside the price") << false;
    QTest::newRow("date on its own line") << true;
}

void tst_LayoutContent::purchaseWithoutGiftKeepsNoGiftLine()
{
    QFETCH(bool, dateOnOwnLine);
    // A picture smaller than the lines beside it.
    const QVariantMap style{{QStringLiteral("dateOnOwnLine"), dateOnOwnLine}, {QStringLiteral("imageSize"), QSize(16, 16)}};
    const Row bought{{0, QStringLiteral("Кино и сериалы")}, {34, QStringLiteral("199.00 руб.")}, {35, kLayoutContentTime}};
    Row given = bought;
    given.insert(36, QStringLiteral("Подарок для Kids & co"));
    LayoutContentRig plain(QStringLiteral("initPurchaseHistoryRender"), bought, style);
    LayoutContentRig gift(QStringLiteral("initPurchaseHistoryRender"), given, style);
    const int plainHeight = plain.render->boundingRect(plain.option).height();
    const int giftHeight = gift.render->boundingRect(gift.option).height();
    QCOMPARE(giftHeight - plainHeight, QFontMetrics(gift.option.font).lineSpacing());
}

// A search result's picture, a portrait poster or a landscape logo or
// still, keeps its shape inside the picture's place, centred in it and as
// large as the place lets it be. The roulette's cover keeps its shape too
// but fills the whole render, centred, its overflow cut, however small.
void tst_LayoutContent::questionAnswerKeepsItsMargins_data()
{
    QTest::addColumn<QString>("layoutId");
    QTest::addColumn<int>("option");
    QTest::newRow("short check box answer") << "initCheckboxQuestionRender" << 0;
    QTest::newRow("three-line check box answer") << "initCheckboxQuestionRender" << 1;
    QTest::newRow("short radio answer") << "initRadiobuttonQuestionRender" << 0;
    QTest::newRow("three-line radio answer") << "initRadiobuttonQuestionRender" << 1;
}

// A questionnaire answer's row is as tall as its text or mark and the
// styled margins above and below: laid out at that height, the selection
// bar keeps clear of the lines.
void tst_LayoutContent::questionAnswerKeepsItsMargins()
{
    QFETCH(QString, layoutId);
    QFETCH(int, option);
    const Layout *layout = findLayout(layoutId);
    QVERIFY(layout);
    LayoutContentRig rig(layoutId, layout->samples.at(option));
    const OrvMargins margins = rig.layout.style.value(QStringLiteral("contentsMargins")).value<OrvMargins>();
    QVERIFY(margins.top > 0 && margins.bottom > 0);
    const QSize size = rig.render->sizeHint(rig.option, rig.option.index);
    OrvRenderOption fitted = rig.option;
    fitted.rect.setSize(size);
    rig.render->relayout(fitted);
    const QRect text = rig.item(QStringLiteral("name"))->boundingRect(fitted);
    const QRect mark = rig.item(QStringLiteral("image"))->rect();
    QVERIFY(!text.isEmpty());
    const QRect used = text | mark;
    QCOMPARE(used.top(), margins.top);
    QCOMPARE(size.height(), used.bottom() + 1 + margins.bottom);
}

void tst_LayoutContent::pictureKeepsItsShape_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("role");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fills");
    const QString search = QStringLiteral("initSearchResultRender");
    const QString roulette = QStringLiteral("initMovieRouletteRender");
    QTest::newRow("search, poster") << search << 1033 << QSize(240, 360) << false;
    QTest::newRow("search, channel logo") << search << 1033 << QSize(200, 150) << false;
    QTest::newRow("search, programme still") << search << 1033 << QSize(320, 180) << false;
    QTest::newRow("roulette, poster") << roulette << 33 << QSize(240, 360) << true;
    QTest::newRow("roulette, small poster") << roulette << 33 << QSize(60, 90) << true;
    QTest::newRow("roulette, wide cover") << roulette << 33 << QSize(640, 240) << true;
    const QString purchase = QStringLiteral("initPurchaseHistoryRender");
    QTest::newRow("purchase, wide picture") << purchase << 1 << QSize(160, 90) << false;
    QTest::newRow("purchase, tall icon") << purchase << 1 << QSize(30, 48) << false;
}

void tst_LayoutContent::pictureKeepsItsShape()
{
    QFETCH(QString, layout);
    QFETCH(int, role);
    QFETCH(QSize, picture);
    QFETCH(bool, fills);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    QVERIFY(image.save(path));
    LayoutContentRig rig(layout, Row{{0, QStringLiteral("Москва слезам не верит")},
                                     {1032, QStringLiteral("Москва слезам не верит")},
                                     {role, QStringLiteral("file://") + path}});
    rig.option.flags = 0; // the picture is read from its file here
    auto *item = static_cast<OrvImageRenderItem *>(rig.item(QStringLiteral("image")));
    item->fetchMore(rig.option, rig.option.index);
    QTRY_VERIFY(item->itemImage(rig.option, rig.option.index));
    const QList<PaintCommand> pictures = rig.pictures(QStringLiteral("image"));
    QCOMPARE(pictures.size(), 1);
    const QRect place = item->rect();
    const QRect painted = pictures.first().rect.toAlignedRect();
    const auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QString shown = text(painted) + QStringLiteral(" in ") + text(place);
    if (fills) {
        QVERIFY2(painted.contains(place.adjusted(1, 1, -1, -1)), qPrintable(shown));
        QVERIFY2(painted.width() <= place.width() + 1 || painted.height() <= place.height() + 1, qPrintable(shown));
    } else {
        QVERIFY2(place.contains(painted), qPrintable(shown));
        QVERIFY2(painted.width() >= place.width() - 1 || painted.height() >= place.height() - 1, qPrintable(shown));
    }
    QVERIFY2(qAbs(painted.center().x() - place.center().x()) <= 1 && qAbs(painted.center().y() - place.center().y()) <= 1,
             qPrintable(shown));
    const qreal ratio = qreal(picture.width()) / picture.height();
    QVERIFY2(qAbs(qreal(painted.width()) / painted.height() - ratio) < 0.05 * ratio, qPrintable(shown));
}

// The promotion card's caption band and name keep under a poster narrower
// than the card, not across its empty sides, but widen, centred on the
// poster, as far as the name needs: a name is cut only where the card ends.
// A picture as wide as the card and a missing one leave the band across the
// card.
void tst_LayoutContent::promoCaptionKeepsToThePoster_data()
{
    QTest::addColumn<QSize>("picture"); // empty: no picture
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left"); // -1: wider than the picture, centred on it
    QTest::addColumn<int>("right");
    QTest::addColumn<bool>("whole"); // the name drawn without an ellipsis

    const QString shortName = QStringLiteral("Кино");
    const QString middleName = QStringLiteral("Мастер и Маргарита");
    const QString longName = QStringLiteral("Премьера: «Мастер и Маргарита», вторая серия");
    // The card is 320 by 180 and its poster stands above the band's 45: a
    // poster 160 by 180 is drawn 120 wide, centred.
    QTest::newRow("narrow poster, short name") << QSize(160, 180) << shortName << 100 << 219 << true;
    QTest::newRow("narrow poster, longer name") << QSize(120, 180) << middleName << -1 << -1 << true;
    QTest::newRow("small picture, longer name") << QSize(60, 30) << middleName << -1 << -1 << true;
    QTest::newRow("narrow poster, name longer than the card") << QSize(120, 180) << longName << 0 << 319 << false;
    QTest::newRow("wide banner") << QSize(640, 360) << longName << 0 << 319 << false;
    QTest::newRow("no picture") << QSize() << longName << 0 << 319 << false;
}

void tst_LayoutContent::promoCaptionKeepsToThePoster()
{
    QFETCH(QSize, picture);
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(bool, whole);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Row row{{0, name}};
    if (!picture.isEmpty()) {
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(QStringLiteral("poster.png"));
        QVERIFY(image.save(path));
        row.insert(33, QStringLiteral("file://") + path);
    }
    LayoutContentRig rig(QStringLiteral("initPromoBandRender"), row);
    rig.option.flags = 0; // the poster is read from its file here
    if (!picture.isEmpty()) {
        auto *poster = static_cast<OrvImageRenderItem *>(rig.item(QStringLiteral("image")));
        poster->fetchMore(rig.option, rig.option.index);
        QTRY_VERIFY(poster->itemImage(rig.option, rig.option.index));
    }
    OrvRenderItem *strip = nullptr;
    for (int i = 0; i < rig.render->itemCount(); ++i) {
        if (rig.render->itemAt(i)->name().isEmpty())
            strip = rig.render->itemAt(i);
    }
    QVERIFY(strip);
    PaintRecorder recorder(rig.layout.rowSize);
    {
        QPainter painter(&recorder);
        strip->paint(&painter, rig.option, rig.option.index);
    }
    QRect band;
    for (const PaintCommand &shape : recorder.commands(PaintCommand::Shape))
        band |= shape.rect.toAlignedRect();
    if (left < 0) {
        QVERIFY2(band.width() > picture.width() && band.width() < 320, qPrintable(QString::number(band.width())));
        QVERIFY2(qAbs(band.center().x() - 160) <= 1, qPrintable(QString::number(band.center().x())));
    } else {
        QCOMPARE(band.left(), left);
        QCOMPARE(band.right(), right);
    }
    // The name stays inside the band, elided only where the card ends.
    const QRect painted = rig.paintedRect(QStringLiteral("name"));
    QVERIFY(!painted.isEmpty());
    QVERIFY2(band.left() < painted.left() && painted.right() < band.right(),
             qPrintable(QStringLiteral("name %1..%2").arg(painted.left()).arg(painted.right())));
    PaintRecorder texts(rig.layout.rowSize);
    {
        QPainter painter(&texts);
        painter.setFont(rig.option.font);
        rig.item(QStringLiteral("name"))->paint(&painter, rig.option, rig.option.index);
    }
    QString drawn;
    for (const PaintCommand &text : texts.commands(PaintCommand::Text))
        drawn += text.text;
    QCOMPARE(drawn == name.toUpper(), whole);
    // The item keeps its full rectangle for the next card.
    QCOMPARE(rig.item(QStringLiteral("name"))->rect().width(), 300);
}

// The band's one line of caption sits in the band's middle, not at its top:
// laid out by the render, and as the home screen's band view paints it.
void tst_LayoutContent::promoCaptionInTheBandsMiddle_data()
{
    QTest::addColumn<QString>("layoutId");
    QTest::newRow("home band promotion") << QStringLiteral("initPromoBandRender");
    QTest::newRow("promotion") << QStringLiteral("initPromoRender");
    QTest::newRow("screen saver") << QStringLiteral("initScreenSaverRender");
}

void tst_LayoutContent::promoCaptionInTheBandsMiddle()
{
    QFETCH(QString, layoutId);
    LayoutContentRig rig(layoutId, Row{{0, QStringLiteral("Премьера недели")}});
    const QSize size = rig.render->size();
    // The caption band: the card's lowest quarter.
    const QRect band(QPoint(0, size.height() - size.height() / 4), QPoint(size.width() - 1, size.height() - 1));
    const QRect painted = rig.paintedRect(QStringLiteral("name"));
    QVERIFY(!painted.isEmpty());
    QVERIFY2(band.contains(painted),
             qPrintable(QStringLiteral("name %1..%2").arg(painted.top()).arg(painted.bottom())));
    QVERIFY2(qAbs(painted.center().y() - band.center().y()) <= 1,
             qPrintable(QStringLiteral("name %1..%2, band %3..%4")
                            .arg(painted.top())
                            .arg(painted.bottom())
                            .arg(band.top())
                            .arg(band.bottom())));

    // The band's view lays a render out only before it paints it: the
    // caption's place is one line high in the band's middle once painted.
    std::unique_ptr<OrvItemRender> viewRender(createRender(rig.layout, rig.layout.style));
    OrvCenteredItemView view;
    view.setFont(rig.option.font);
    view.setModel(&rig.model);
    view.setItemRender(viewRender.get());
    view.setItemSize(size);
    view.setSelectedItemSize(size);
    view.setGeometry(0, 0, size.width(), size.height());
    view.setCurrentIndex(rig.model.index(0));
    view.grab();
    const QRect place = viewRender->item(QStringLiteral("name"))->rect();
    const QRect line = rig.item(QStringLiteral("name"))->rect();
    QVERIFY(line.height() > 0 && line.height() < band.height() - 2);
    QCOMPARE(place.height(), line.height());
    QVERIFY2(qAbs(place.center().y() - band.center().y()) <= 1,
             qPrintable(QStringLiteral("name's place %1..%2").arg(place.top()).arg(place.bottom())));
}

void tst_LayoutContent::postHeadsItsComments()
{
    QObject owner;
    OrvCompoundRender *compound = createRenderForPostWithComments(&owner);
    QCOMPARE(compound->parent(), &owner);
    QCOMPARE(compound->objectName(), QStringLiteral("RenderForPostWithComments"));
    // The opened post heads the list; every other row is a comment, asked
    // again for each row.
    RowModel model({Row{{0, QStringLiteral("post")}}, Row{{0, QStringLiteral("first")}}, Row{{0, QStringLiteral("second")}}});
    const QStringList expected{QStringLiteral("OpenedPostRender"), QStringLiteral("CommentRender"),
                               QStringLiteral("CommentRender")};
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const OrvRender *picked = compound->firstEnabledRender(rowOption(QSize(600, 100), index), index);
        QVERIFY(picked);
        QCOMPARE(picked->objectName(), expected.at(row));
        QCOMPARE(picked->parent(), compound);
    }

    OrvItemRender *bills = createBillRender(&owner);
    QCOMPARE(bills->objectName(), QStringLiteral("BillRender"));
    QCOMPARE(bills->parent(), &owner);
}

void tst_LayoutContent::newsStoryKeepsItsMarginsInItsRow_data()
{
    QTest::addColumn<Row>("row");
    QTest::newRow("story") << Row{{0, QStringLiteral("«Зенит» обыграл «Спартак» в дерби")},
                                  {32, QStringLiteral("Петербуржцы победили со счётом 2:1 благодаря голу на последней "
                                                      "минуте, упрочив лидерство в турнирной таблице.")},
                                  {33, QStringLiteral("Футбол")},
                                  {34, kLayoutContentTime}};
    QTest::newRow("title only") << Row{{0, QStringLiteral("Без времени публикации")}};
}

// A feed row is as high as its story and the styled margins above and below
// it: the selection bar leaves room around the first and the last line.
void tst_LayoutContent::newsStoryKeepsItsMarginsInItsRow()
{
    QFETCH(Row, row);
    const OrvMargins margins(16, 10, 16, 10);
    LayoutContentRig rig(QStringLiteral("initNewsFeedRender"), row,
                         {{QStringLiteral("textMargins"), QVariant::fromValue(margins)}});
    // As the feed's list asks: the whole list's room, the row's own data.
    OrvRenderOption option = rowOption(QSize(rig.layout.rowSize.width(), 1000), rig.model.index(0));
    rig.render->relayout(option);
    const QSize size = rig.render->sizeHint(option, option.index);
    option.rect.setSize(size);
    rig.render->relayout(option);
    QRect text;
    for (const char *name : {"title", "time-category", "description"})
        text |= rig.item(QLatin1String(name))->boundingRect(option);
    QVERIFY(!text.isEmpty());
    QCOMPARE(text.top(), margins.top);
    QCOMPARE(size.height(), text.bottom() + 1 + margins.bottom);
}

void tst_LayoutContent::commentEndsInAnEllipsisInItsRow_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<bool>("elided");
    const QString longComment = QStringLiteral("Посмотрели вчера «Интерстеллар» всей семьёй — дети в восторге, а мы "
                                               "плакали на сцене с видеосообщениями. Кто ещё не видел, обязательно "
                                               "посмотрите в хорошем качестве!")
                                    .repeated(2);
    QTest::newRow("long comment, sample row") << longComment << 160 << true;
    QTest::newRow("long comment, row of its height") << longComment << 1000 << false;
    QTest::newRow("short comment") << QStringLiteral("Класс!") << 160 << false;
}

// A comment longer than its row ends in "…" on the last whole line the row
// holds, never cut off by the row's edge; one that fits is shown whole.
void tst_LayoutContent::commentEndsInAnEllipsisInItsRow()
{
    QFETCH(QString, comment);
    QFETCH(int, rowHeight);
    QFETCH(bool, elided);
    const Layout &layout = *findLayout(QStringLiteral("initCommentRender"));
    RowModel model({Row{{0, QStringLiteral("Мария Иванова")}, {32, comment}}});
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    const QSize rowSize(layout.rowSize.width(), rowHeight);
    const OrvRenderOption option = rowOption(rowSize, model.index(0));
    render->relayout(option);
    PaintRecorder recorder(rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        render->item(QStringLiteral("text"))->paint(&painter, option, option.index);
    }
    QString painted;
    const qreal descent = QFontMetricsF(option.font).descent();
    for (const PaintCommand &line : recorder.commands(PaintCommand::Text)) {
        painted += line.text;
        // The recorder places each line at its baseline.
        QVERIFY2(line.rect.top() + descent <= rowHeight, qPrintable(line.text));
    }
    QVERIFY(!painted.isEmpty());
    QCOMPARE(painted.endsWith(QChar(0x2026)), elided);
    if (!elided)
        QCOMPARE(painted.remove(QLatin1Char(' ')), QString(comment).remove(QLatin1Char(' ')));
}

// A station's name stands in the middle of its row, level with the logo,
// not from the row's middle down.
void tst_LayoutContent::stationNameLevelWithItsLogo()
{
    LayoutContentRig rig(QStringLiteral("initRadioPointRender"),
                         Row{{1, QStringLiteral("Радио Маяк")}, {32, QStringLiteral("logo.png")}});
    const QRect logo = rig.item(QStringLiteral("image"))->rect();
    const QRect name = rig.paintedRect(QStringLiteral("text"));
    QVERIFY(!name.isNull());
    QVERIFY(QRect(QPoint(0, 0), rig.layout.rowSize).contains(name));
    QVERIFY2(qAbs(name.center().y() - logo.center().y()) <= 1,
             qPrintable(QStringLiteral("name at %1, logo at %2").arg(name.center().y()).arg(logo.center().y())));
    QVERIFY(name.left() > logo.right());
}

QTEST_MAIN(tst_LayoutContent)

// The next-episode popup's picture keeps to the left of its 160x90 box, and
// the name starts one spacing after the picture as drawn: a portrait poster
// leaves no gap, a wide one or none keeps the box's width.
void tst_LayoutContent::nextEpisodeNameFollowsThePicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("drawn");
    QTest::addColumn<int>("nameLeft");
    QTest::newRow("portrait poster") << QSize(120, 180) << QRect(0, 5, 60, 90) << 72;
    QTest::newRow("landscape still") << QSize(320, 180) << QRect(0, 5, 160, 90) << 172;
    QTest::newRow("small square") << QSize(40, 40) << QRect(0, 30, 40, 40) << 52;
    QTest::newRow("wide banner") << QSize(640, 120) << QRect(0, 35, 160, 30) << 172;
    QTest::newRow("no picture") << QSize() << QRect() << 172;
}

void tst_LayoutContent::nextEpisodeNameFollowsThePicture()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, drawn);
    QFETCH(int, nameLeft);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Row row{{0, QStringLiteral("Зима близко")}};
    if (!picture.isEmpty()) {
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(QStringLiteral("episode.png"));
        QVERIFY(image.save(path));
        row.insert(33, QStringLiteral("file://") + path);
    }
    LayoutContentRig rig(QStringLiteral("initEpisodePopupRender"), row);
    rig.option.flags = 0; // the picture is read from its file here
    auto *image = static_cast<OrvImageRenderItem *>(rig.item(QStringLiteral("image")));
    if (!picture.isEmpty()) {
        image->fetchMore(rig.option, rig.option.index);
        QTRY_VERIFY(image->itemImage(rig.option, rig.option.index));
    }
    rig.render->relayout(rig.option);
    QCOMPARE(rig.paintedRect(QStringLiteral("image")), drawn);
    const QRect name = rig.paintedRect(QStringLiteral("name"));
    QCOMPARE(name.left(), nameLeft);
    QVERIFY(name.right() < rig.layout.rowSize.width());
    QCOMPARE(rig.item(QStringLiteral("name"))->rect().height(), 90);
}

void tst_LayoutContent::serviceNameTakesItsStyledLines_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("styled");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("card: five lines") << "initServiceDetailsRender" << 5 << 5 << 22;
    QTest::newRow("card: three lines") << "initServiceDetailsRender" << 3 << 3 << 22;
    QTest::newRow("card without the style: three lines") << "initServiceDetailsRender" << 0 << 3 << 22;
    QTest::newRow("row: two lines") << "initServiceRender" << 2 << 2 << 0;
    QTest::newRow("row without the style: one line") << "initServiceRender" << 0 << 1 << 0;
}

// A long service name wraps onto the lines the style gives it and ends in
// an ellipsis only on the last of them.
void tst_LayoutContent::serviceNameTakesItsStyledLines()
{
    QFETCH(QString, layout);
    QFETCH(int, styled);
    QFETCH(int, lines);
    QFETCH(int, fontSize);
    const QString name = QStringLiteral("Кино и сериалы: премьеры каждую неделю ").repeated(6);
    const QVariantMap style{{QStringLiteral("nameLineCount"), styled}};
    LayoutContentRig rig(layout, Row{{0, name}}, style);
    const QRect painted = rig.paintedRect(QStringLiteral("name"));
    const int line = LayoutCases::lines(1, fontSize, 75);
    QVERIFY2(painted.height() > (lines - 1) * line && painted.height() <= lines * line + 2,
             qPrintable(QStringLiteral("%1 px for %2 lines of %3 px").arg(painted.height()).arg(lines).arg(line)));
}

// A row's short name on a row styled for two lines: its price and
// description follow right under its one line.
void tst_LayoutContent::shortServiceNameTakesOneLine()
{
    const QVariantMap style{{QStringLiteral("nameLineCount"), 2}};
    LayoutContentRig rig(QStringLiteral("initServiceRender"), Row{{0, QStringLiteral("Оплата картой")}, {38, QStringLiteral("199 руб.")}},
                         style);
    const QRect name = rig.item(QStringLiteral("name"))->boundingRect(rig.option);
    const QRect price = rig.item(QStringLiteral("price"))->boundingRect(rig.option);
    const int line = LayoutCases::lines(1, 0, 75);
    QVERIFY2(name.height() <= line + 2, qPrintable(QStringLiteral("%1 px for a line of %2 px").arg(name.height()).arg(line)));
    QVERIFY2(price.top() <= name.top() + line + 2, qPrintable(QStringLiteral("price at %1, name at %2").arg(price.top()).arg(name.top())));
}

#include "tst_layoutcontent.moc"
