// Every list-item layout over its table of rows: the items an init adds
// (names in order, kinds), which of them the row enables, and where the
// layout pass puts them; then the properties of every layout that do not
// depend on a row: a second layout pass and a reinitialisation change
// nothing, a missing style entry still builds, one row paints.
#include "core/orvtime.h"
#include "layoutcases/layoutcases.h"
#include "paintrecorder.h"
#include "programstyles.h"

#include "toolkit/orvimagestorage.h"
#include "toolkit/orvimagerenderitem.h"
#include "toolkit/orvrenderitem.h"
#include "toolkit/orvrenderlinearlayout.h"
#include "toolkit/orvtextrenderitem.h"
#include "toolkit/orvpropertyutils.h"
#include "toolkit/stylevaluetypes.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtCore/QTranslator>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

#include <memory>

using namespace LayoutCases;

namespace {
// The least room between a list row's side and its texts.
constexpr int MinimumTextInset = 6;
// The least room between two texts side by side.
constexpr int MinimumTextGap = 4;

// One layout's rows under the program's styles at one screen size.
struct StyledRows
{
    StyledRows(const QString &id, bool highDefinition)
        : layout(*findLayout(id))
        , look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition)
        , screen(highDefinition ? QSize(1280, 720) : QSize(720, 576))
        , rows(createProgramRows(layout, &root))
    { }

    // What failed, or empty once the styled render is built.
    QString build()
    {
        if (!look.loaded)
            return QStringLiteral("the program's styles did not load");
        if (!look.apply(&root, screen))
            return QStringLiteral("the program's styles did not apply");
        if (!buildProgramRender(rows, layout))
            return QStringLiteral("the render was not built");
        return QString();
    }

    const Layout &layout;
    const ProgramLook look;
    const QSize screen;
    QWidget root;
    const ProgramRows rows;
};

// The lines of the title that the first sample row, given the title in
// the role, paints at the size, each as drawn ("…" kept).
QStringList drawnTitleLines(StyledRows &styled, int role, const QString &title, const QSize &size,
                            const QFont &font = QFont())
{
    const ProgramRows &rows = styled.rows;
    RowModel model({with(styled.layout.samples.first(), role, title)});
    const QModelIndex index = model.index(0);
    OrvRenderOption option = programRowOption(rows, size, index);
    if (font != QFont())
        option.font = font;
    rows.render->relayout(option);
    PaintRecorder recorder(size);
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        rows.render->paint(&painter, option, index);
    }
    QStringList shown;
    for (const PaintCommand &command : recorder.commands(PaintCommand::Text)) {
        QString line = command.text.trimmed();
        if (line.endsWith(QChar(0x2026)))
            line.chop(1);
        if (!line.isEmpty() && title.contains(line))
            shown << command.text.trimmed();
    }
    return shown;
}

struct ItemState
{
    QString name;
    QString kind;
    bool enabled;
    QRect rect;
};

QList<ItemState> itemStates(const OrvItemRender *render, const OrvRenderOption &option, const QModelIndex &index)
{
    QList<ItemState> states;
    for (int i = 0; i < render->itemCount(); ++i) {
        const OrvRenderItem *item = render->itemAt(i);
        states.append({item->name(), itemKind(item), itemEnabled(item, option, index), item->rect()});
    }
    return states;
}

QString describe(const QList<ItemState> &states)
{
    QStringList parts;
    for (const ItemState &state : states) {
        const QRect &r = state.rect;
        parts << QStringLiteral("%1 %2%3 (%4,%5 %6x%7)")
                     .arg(state.name.isEmpty() ? QStringLiteral("<unnamed>") : state.name, state.kind,
                          state.enabled ? QString() : QStringLiteral(" off"))
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    return parts.join(QLatin1String("; "));
}

// What a text item shows of its text: the lines in its font inside its
// box, elided or cut where the box ends.
QRect shownTextRect(const OrvTextRenderItem *text, const OrvRenderOption &option, const QModelIndex &index)
{
    QFont font = option.font;
    if (text->fontSize() > 0)
        font.setPointSize(text->fontSize());
    if (text->fontWeight() > 0)
        font.setWeight(QFont::Weight(ValueTypes::qtWeightFromStyleWeight(text->fontWeight())));
    if (!text->fontFamily().isEmpty())
        font.setFamily(text->fontFamily());
    QRect box = text->textRect(option, font);
    if (!text->textElidingEnabled())
        box.translate(text->textOffset());
    const QFontMetrics metrics(font);
    QString shown = text->itemText(index, option);
    if (text->textElidingEnabled() && text->lineCount() == 1)
        shown = metrics.elidedText(shown, Qt::ElideRight, box.width());
    return metrics.boundingRect(box, text->textFlags(), shown).intersected(box);
}

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class tst_ListItemLayouts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void items_data();
    void items();
    void everyLayout_data();
    void everyLayout();
    void textsStayInTheirRowUnderTheProgramLook_data();
    void textsStayInTheirRowUnderTheProgramLook();
    void counterFitsItsBadge_data();
    void counterFitsItsBadge();
    void episodePopupTitleWraps_data();
    void episodePopupTitleWraps();
    void markIsLevelWithItsName_data();
    void markIsLevelWithItsName();
    void accessLevelReadsOnItsDisc();
    void subscriptionOptionLineKeepsItsInset_data();
    void subscriptionOptionLineKeepsItsInset();
    void selectorLineHasRoomInItsBar_data();
    void selectorLineHasRoomInItsBar();
    void medalTableStandsWhole_data();
    void medalTableStandsWhole();
    void programInfoTextsClearTheirBar_data();
    void programInfoTextsClearTheirBar();
    void socialTextsEndShortOfTheBar_data();
    void socialTextsEndShortOfTheBar();
    void sportEventNamesBreakBetweenWords_data();
    void sportEventNamesBreakBetweenWords();
    void sportEventRowsReadAlike_data();
    void sportEventRowsReadAlike();
    void recordingSignsStandApart_data();
    void recordingSignsStandApart();
    void searchResultLinesKeepTheRowMargins_data();
    void searchResultLinesKeepTheRowMargins();
    void queuedTitleWrapsAsABoughtOne_data();
    void queuedTitleWrapsAsABoughtOne();
    void searchTileTitleWrapsBeforeItEnds_data();
    void searchTileTitleWrapsBeforeItEnds();
    void searchResultTitleStandsWhole();
    void archivedNameTakesTheLinesUnderANarrowCover_data();
    void archivedNameTakesTheLinesUnderANarrowCover();
    void programPanelDescriptionKeepsWordsWhole_data();
    void programPanelDescriptionKeepsWordsWhole();
    void programPanelHeadingsLookAlike_data();
    void programPanelHeadingsLookAlike();
    void textOnItsOwnBandKeepsItsColourOnFocus_data();
    void textOnItsOwnBandKeepsItsColourOnFocus();
    void olympicDateStandsWhole_data();
    void olympicDateStandsWhole();
    void channelGroupLinesUpWithItsChannels_data();
    void channelGroupLinesUpWithItsChannels();
    void channelCardLogoStartsOnTheCardEdge_data();
    void channelCardLogoStartsOnTheCardEdge();
};

void tst_ListItemLayouts::initTestCase()
{
    QVERIFY(!catalogue().layouts.isEmpty());
    for (const Case &c : catalogue().cases)
        QVERIFY2(findLayout(c.layout), qPrintable(c.name + QLatin1String(": no layout ") + c.layout));
}

void tst_ListItemLayouts::items_data()
{
    QTest::addColumn<int>("position");
    const QList<Case> &cases = catalogue().cases;
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases.at(i).layout + QLatin1String(": ") + cases.at(i).name)) << i;
}

void tst_ListItemLayouts::items()
{
    QFETCH(int, position);
    const Case &c = catalogue().cases.at(position);
    const Layout &layout = *findLayout(c.layout);
    RowModel model({c.row});
    const QModelIndex index = model.index(0);
    std::unique_ptr<OrvItemRender> render(createRender(layout, c.style.value_or(layout.style)));
    const OrvRenderOption option = rowOption(c.rowSize.isValid() ? c.rowSize : layout.rowSize, index);
    render->relayout(option);

    const QList<ItemState> actual = itemStates(render.get(), option, index);
    const QString actualText = describe(actual);
    QVERIFY2(actual.size() == c.items.size(), qPrintable(actualText));
    for (int i = 0; i < actual.size(); ++i) {
        const ExpectedItem &expected = c.items.at(i);
        const ItemState &state = actual.at(i);
        const QString where = QStringLiteral("item %1: %2").arg(i).arg(actualText);
        QVERIFY2(state.name == expected.name, qPrintable(where));
        QVERIFY2(state.kind == expected.kind, qPrintable(where));
        QVERIFY2(state.enabled == expected.enabled, qPrintable(where));
        if (expected.rect)
            QVERIFY2(state.rect == *expected.rect,
                     qPrintable(where + QStringLiteral(" expected (%1,%2 %3x%4)")
                                            .arg(expected.rect->x())
                                            .arg(expected.rect->y())
                                            .arg(expected.rect->width())
                                            .arg(expected.rect->height())));
    }
}

void tst_ListItemLayouts::everyLayout_data()
{
    QTest::addColumn<QString>("id");
    for (const Layout &layout : catalogue().layouts)
        QTest::newRow(qPrintable(layout.id + QLatin1Char('/') + layout.renderName)) << layout.id;
}

void tst_ListItemLayouts::everyLayout()
{
    QFETCH(QString, id);
    const Layout &layout = *findLayout(id);
    QVERIFY(!layout.samples.isEmpty());
    RowModel model(layout.samples);
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    QImage image(layout.rowSize, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const OrvRenderOption option = rowOption(layout.rowSize, index);
        render->relayout(option);
        const QList<ItemState> first = itemStates(render.get(), option, index);
        QVERIFY(!first.isEmpty());
        render->relayout(option);
        QCOMPARE(describe(itemStates(render.get(), option, index)), describe(first));
        render->reInit();
        render->relayout(option);
        QCOMPARE(describe(itemStates(render.get(), option, index)), describe(first));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        render->paint(&painter, option, index);
    }

    // Without a style entry the same items are built, with zero sizes.
    std::unique_ptr<OrvItemRender> bare(createRender(layout, QVariantMap()));
    const OrvRenderOption option = rowOption(layout.rowSize, model.index(0));
    bare->relayout(option);
    render->relayout(option);
    QCOMPARE(bare->itemCount(), render->itemCount());
    for (int i = 0; i < bare->itemCount(); ++i)
        QCOMPARE(bare->itemAt(i)->name(), render->itemAt(i)->name());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    bare->paint(&painter, option, model.index(0));
}

// Under the program's styles at either screen size, in the font and at the
// row size of the program's list, every text a sample row shows keeps
// inside its row and clear of the row's other texts, and a list row's
// texts keep off its sides.
void tst_ListItemLayouts::textsStayInTheirRowUnderTheProgramLook_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("highDefinition");
    for (const bool highDefinition : {true, false}) {
        for (const Layout &layout : catalogue().layouts)
            QTest::newRow(qPrintable(layout.id + (highDefinition ? QLatin1String("/hd") : QLatin1String("/sd"))))
                << layout.id << highDefinition;
    }
}

void tst_ListItemLayouts::textsStayInTheirRowUnderTheProgramLook()
{
    QFETCH(QString, id);
    QFETCH(bool, highDefinition);
    const Layout &layout = *findLayout(id);
    const ProgramLook look(QStringLiteral(ORV_UI_BUILD_DIR), highDefinition);
    QVERIFY(look.loaded);
    QWidget root;
    const ProgramRows rows = createProgramRows(layout, &root);
    const QSize screen = highDefinition ? QSize(1280, 720) : QSize(720, 576);
    QVERIFY(look.apply(&root, screen));
    buildProgramRender(rows, layout);
    RowModel model(layout.samples);
    // The safe area's width is the widest a list gets.
    const QSize size = programRowSize(rows, layout, model, screen.width() * 9 / 10);
    const QRect row(QPoint(0, 0), size);
    // Where the focus bar starts, which may be left of the row.
    const int reach = programBarReach(rows);
    QStringList touching;
    QStringList overlapping;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r);
        const OrvRenderOption option = programRowOption(rows, size, index);
        rows.render->relayout(option);
        QList<std::pair<QString, QRect>> texts;
        QList<std::pair<QString, QRect>> shown_;
        for (int i = 0; i < rows.render->itemCount(); ++i) {
            const auto *text = dynamic_cast<const OrvTextRenderItem *>(rows.render->itemAt(i));
            if (!text || !text->isEnabledForIndex(index, option) || text->itemText(index, option).isEmpty())
                continue;
            texts.append({text->name(), text->boundingRect(option)});
            const QRect shown = shownTextRect(text, option, index);
            for (const auto &other : std::as_const(shown_)) {
                if (!shown.isEmpty() && shown.adjusted(-MinimumTextGap, 0, MinimumTextGap, 0).intersects(other.second))
                    overlapping << QStringLiteral("row %1, %2 at %3 over %4 at %5")
                                       .arg(r)
                                       .arg(text->name(), rectText(shown), other.first, rectText(other.second));
            }
            shown_.append({text->name(), shown});
            // A row of a list holds its texts clear of its edges, where the
            // focus bar ends; a badge is its own background.
            if (rows.sizedByView || text->backgroundBrush().style() != Qt::NoBrush)
                continue;
            if (!shown.isEmpty() && !row.adjusted(MinimumTextInset - reach, 0, -MinimumTextInset, 0).contains(shown))
                touching << QStringLiteral("row %1, %2 at %3 in %4x%5")
                                .arg(r)
                                .arg(text->name(), rectText(shown))
                                .arg(size.width())
                                .arg(size.height());
        }
        for (int i = 0; i < texts.size(); ++i) {
            const QString where = QStringLiteral("row %1, %2 at (%3,%4 %5x%6) in %7x%8")
                                      .arg(r)
                                      .arg(texts.at(i).first)
                                      .arg(texts.at(i).second.x())
                                      .arg(texts.at(i).second.y())
                                      .arg(texts.at(i).second.width())
                                      .arg(texts.at(i).second.height())
                                      .arg(size.width())
                                      .arg(size.height());
            QVERIFY2(row.contains(texts.at(i).second), qPrintable(where));
        }
    }
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QLatin1String("; "))));
    QVERIFY2(touching.isEmpty(),
             qPrintable(QStringLiteral("less than %1 px from the row's side: ").arg(MinimumTextInset) + touching.join(QLatin1String("; "))));
}

// The main menu's counter of unread news, at its widest ("999"), inside
// its badge under the program's styles.
void tst_ListItemLayouts::counterFitsItsBadge_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::newRow("1280x720") << true;
    QTest::newRow("720x576") << false;
}

void tst_ListItemLayouts::counterFitsItsBadge()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initMainMenuRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    const OrvTextRenderItem *counter = nullptr;
    for (int i = 0; i < rows.render->itemCount() && !counter; ++i) {
        if (rows.render->itemAt(i)->dataRole() == 25003)
            counter = dynamic_cast<const OrvTextRenderItem *>(rows.render->itemAt(i));
    }
    QVERIFY(counter);
    QVERIFY(counter->rect().width() > 0);
    QFont font = rows.view->font();
    font.setPointSize(counter->fontSize());
    font.setWeight(QFont::Bold);
    QVERIFY2(QFontMetrics(font).horizontalAdvance(QStringLiteral("999")) < counter->rect().width(),
             qPrintable(QStringLiteral("%1 px of text in %2 px")
                            .arg(QFontMetrics(font).horizontalAdvance(QStringLiteral("999")))
                            .arg(counter->rect().width())));
}

// A way of paying, under the program's styles: its row is as high as its
// line with the style's inset above and below it, the line in the middle.
void tst_ListItemLayouts::subscriptionOptionLineKeepsItsInset_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::subscriptionOptionLineKeepsItsInset()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initSubscriptionOptionRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    RowModel model({Row{{0, QStringLiteral("Подписаться (199 рублей в 1 месяц)")}}});
    const QSize size = programRowSize(rows, styled.layout, model, styled.screen.width() * 9 / 10);
    const OrvRenderOption option = programRowOption(rows, size, model.index(0));
    rows.render->relayout(option);
    const auto *text = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("text")));
    QVERIFY(text);
    const QRect line = text->boundingRect(option);
    const int inset = propertyAsPoint(rows.render, "textTopleft").y();
    const int above = line.top();
    const int below = size.height() - 1 - line.bottom();
    const QString where = QStringLiteral("line %1 in %2x%3").arg(rectText(line)).arg(size.width()).arg(size.height());
    QVERIFY2(inset > 0, qPrintable(where));
    QVERIFY2(above >= inset && below >= inset, qPrintable(where));
    QVERIFY2(qAbs(above - below) <= 1, qPrintable(where));
}

// A town's or a region's name stands in the middle of its row with room
// above and below it, so the focus bar does not hug the letters.
void tst_ListItemLayouts::selectorLineHasRoomInItsBar_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("highDefinition");
    for (const char *id : {"initLocationRender", "initSimpleSelectorRender"}) {
        QTest::newRow(qPrintable(QLatin1String(id) + QLatin1String("/hd"))) << QString::fromLatin1(id) << true;
        QTest::newRow(qPrintable(QLatin1String(id) + QLatin1String("/sd"))) << QString::fromLatin1(id) << false;
    }
}

void tst_ListItemLayouts::selectorLineHasRoomInItsBar()
{
    QFETCH(QString, id);
    QFETCH(bool, highDefinition);
    StyledRows styled(id, highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    RowModel model(styled.layout.samples);
    const QSize size = programRowSize(rows, styled.layout, model, styled.screen.width() * 9 / 10);
    for (int r = 0; r < model.rowCount(); ++r) {
        const OrvRenderOption option = programRowOption(rows, size, model.index(r));
        rows.render->relayout(option);
        const auto *name = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("name")));
        QVERIFY(name);
        const QRect line = name->boundingRect(option);
        const int above = line.top();
        const int below = size.height() - 1 - line.bottom();
        const QString where = QStringLiteral("row %1: line %2 in %3x%4").arg(r).arg(rectText(line)).arg(size.width()).arg(size.height());
        QVERIFY2(above >= 4 && below >= 4, qPrintable(where));
        QVERIFY2(qAbs(above - below) <= 1, qPrintable(where));
    }
}

// The next episode's title, too long for one line beside the picture,
// wraps in the picture's height rather than being cut at the box's edge.
void tst_ListItemLayouts::episodePopupTitleWraps_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::episodePopupTitleWraps()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initEpisodePopupRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const Layout &layout = styled.layout;
    const ProgramRows &rows = styled.rows;
    const QSize screen = styled.screen;
    RowModel model({layout.samples.first()});
    const QSize size = programRowSize(rows, layout, model, screen.width() * 9 / 10);
    // The title as wide as the box beside the picture, and a word more.
    const auto *name = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("name")));
    QVERIFY(name);
    OrvRenderOption option = programRowOption(rows, size, model.index(0));
    rows.render->relayout(option);
    // A box without a width runs to the row's end.
    QRect box = name->rect();
    if (box.width() <= 0)
        box.setRight(size.width() - 1);
    QFont font = option.font;
    if (name->fontSize() > 0)
        font.setPointSize(name->fontSize());
    const QFontMetrics metrics(font);
    QString title;
    do {
        title += title.isEmpty() ? QStringLiteral("Серия") : QStringLiteral(" Серия");
        model.setRows({with(layout.samples.first(), name->dataRole(), title)});
    } while (metrics.horizontalAdvance(name->itemText(model.index(0), option)) <= box.width());
    const QString text = name->itemText(model.index(0), option);
    const QRect wrapped = metrics.boundingRect(box, name->textFlags(), text);
    QVERIFY2(wrapped.height() >= 2 * metrics.height(), qPrintable(text));
    QVERIFY2(wrapped.height() <= box.height(), qPrintable(text));
}

// A programme that is not running shows its date where a running one has
// its bar (which it then does not draw): the name keeps clear of both, and
// both stay inside the row.
void tst_ListItemLayouts::programInfoTextsClearTheirBar_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::programInfoTextsClearTheirBar()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initProgramInfoRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const Layout &layout = styled.layout;
    const ProgramRows &rows = styled.rows;
    const QSize screen = styled.screen;
    RowModel model(layout.samples);
    const QSize size = programRowSize(rows, layout, model, screen.width() * 9 / 10);
    int dated = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r);
        const OrvRenderOption option = programRowOption(rows, size, index);
        rows.render->relayout(option);
        const auto *name = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("time-name")));
        const auto *date = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("date")));
        const OrvRenderItem *bar = rows.render->item(QStringLiteral("progress"));
        QVERIFY(name && date && bar);
        const QRect barRect = bar->boundingRect(option);
        const QString where = QStringLiteral("row %1: bar at %2 in %3x%4")
                                  .arg(r)
                                  .arg(rectText(barRect))
                                  .arg(size.width())
                                  .arg(size.height());
        QVERIFY2(barRect.height() > 0 && QRect(QPoint(0, 0), size).contains(barRect), qPrintable(where));
        const QRect shownName = shownTextRect(name, option, index);
        QVERIFY2(!shownName.intersects(barRect), qPrintable(where));
        if (!date->isEnabledForIndex(index, option) || date->itemText(index, option).isEmpty())
            continue;
        ++dated;
        const QRect shown = shownTextRect(date, option, index);
        QVERIFY2(!shown.isEmpty() && QRect(QPoint(0, 0), size).contains(shown) && !shown.intersects(shownName),
                 qPrintable(where + QStringLiteral(", date at ") + rectText(shown)));
    }
    QVERIFY(dated > 0);
}

// The social screens' posts and comments wrap their text across the row:
// any line may fill the box, so the box of the author and of the text ends
// short of the focus bar's right end under the program's styles.
void tst_ListItemLayouts::socialTextsEndShortOfTheBar_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("highDefinition");
    for (const bool highDefinition : {true, false}) {
        for (const char *id : {"initShortPostRender", "initOpenedPostRender", "initCommentRender"})
            QTest::newRow(qPrintable(QLatin1String(id) + (highDefinition ? QLatin1String("/hd") : QLatin1String("/sd"))))
                << QString::fromLatin1(id) << highDefinition;
    }
}

void tst_ListItemLayouts::socialTextsEndShortOfTheBar()
{
    QFETCH(QString, id);
    QFETCH(bool, highDefinition);
    StyledRows styled(id, highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    RowModel model(styled.layout.samples);
    const QSize size = programRowSize(rows, styled.layout, model, styled.screen.width() * 9 / 10);
    for (int r = 0; r < model.rowCount(); ++r) {
        const OrvRenderOption option = programRowOption(rows, size, model.index(r));
        rows.render->relayout(option);
        for (const char *name : {"author", "text"}) {
            const auto *text = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QLatin1String(name)));
            QVERIFY(text);
            const QRect box = text->boundingRect(option);
            QVERIFY2(box.right() <= size.width() - 1 - MinimumTextInset,
                     qPrintable(QStringLiteral("row %1, %2 at %3 in %4 px").arg(r).arg(QLatin1String(name), rectText(box)).arg(size.width())));
        }
    }
}

// A sports event's time and name on the lines the style gives the row, at
// list widths from the small screen's narrowest to a wide one: the time
// keeps its own column on the name's first line, each line the row draws
// ends at a word's end, the last one in "…" where the name runs on.
void tst_ListItemLayouts::sportEventNamesBreakBetweenWords_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::sportEventNamesBreakBetweenWords()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initSportEventRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    const Row sample = styled.layout.samples.first();
    RowModel model({with(sample, 0, QStringLiteral("Чемпионат Европы. Группа В. Италия — Швеция")),
                    with(sample, 0, QStringLiteral("Лёгкая атлетика. Мужчины. Десятиборье, финал")),
                    with(sample, 0, QStringLiteral("Обзор игрового дня"))});
    // From about the sports guides' narrowest lists to wide ones.
    for (int width = highDefinition ? 440 : 300; width <= 680; width += 40) {
        const QSize size = programRowSize(rows, styled.layout, model, width);
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex index = model.index(r);
            const OrvRenderOption option = programRowOption(rows, size, index);
            rows.render->relayout(option);
            const auto *time = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("time")));
            const auto *name = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("name")));
            QVERIFY(time && name);
            const QString whole = time->itemText(index, option) + QLatin1Char(' ') + name->itemText(index, option);
            PaintRecorder recorder(size);
            {
                QPainter painter(&recorder);
                painter.setFont(option.font);
                rows.render->paint(&painter, option, index);
            }
            QStringList lines;
            QList<QRectF> boxes;
            for (const PaintCommand &command : recorder.commands(PaintCommand::Text)) {
                lines << command.text;
                boxes << command.rect;
            }
            QStringList placed;
            for (int i = 0; i < lines.size(); ++i)
                placed << QStringLiteral("%1 at %2,%3").arg(lines.at(i)).arg(boxes.at(i).left()).arg(boxes.at(i).top());
            const QString where = QStringLiteral("%1 px: %2").arg(size.width()).arg(placed.join(QLatin1String(" | ")));
            QVERIFY2(!lines.isEmpty(), qPrintable(where));
            const QString shownTime = lines.first().left(5);
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(shownTime).hasMatch(), qPrintable(where));
            // The time never stands alone on a line: the name's first line
            // goes on after it or starts beside it, on its height.
            QVERIFY2(lines.first().trimmed() != shownTime
                         || (lines.size() >= 2 && boxes.at(1).left() >= boxes.first().right()
                             && qAbs(boxes.at(1).center().y() - boxes.first().center().y()) < 2),
                     qPrintable(where));
            int at = 0;
            for (int i = 0; i < lines.size(); ++i) {
                QString line = lines.at(i);
                const bool elided = line.endsWith(QChar(0x2026));
                if (elided) {
                    QVERIFY2(i == lines.size() - 1, qPrintable(where));
                    line.chop(1);
                }
                const int found = whole.indexOf(line.trimmed(), at);
                QVERIFY2(found >= at, qPrintable(where));
                at = found + int(line.trimmed().size());
                // A line ends at the text's end, before a space, or in "…".
                QVERIFY2(elided || at == whole.size() || whole.at(at).isSpace(), qPrintable(where));
            }
        }
    }
}

// The rows of one sports list read alike at any width, also where a name's
// word is wider than the column beside the time: the time first on the
// name's first line, the name's lines one under the other beside it.
void tst_ListItemLayouts::sportEventRowsReadAlike_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::sportEventRowsReadAlike()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initSportEventRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    const Row sample = styled.layout.samples.first();
    RowModel model({with(sample, 0, QStringLiteral("Бокс. Полуфиналы")),
                    with(sample, 0, QStringLiteral("Гимнастика. Командное многоборье")),
                    with(sample, 0, QStringLiteral("Художественная гимнастика. Финал")),
                    with(sample, 0, QStringLiteral("Биатлон. Женщины. Преследование"))});
    for (int width = highDefinition ? 360 : 240; width <= 680; width += 40) {
        const QSize size = programRowSize(rows, styled.layout, model, width);
        int timeLeft = -1;
        int nameLeft = -1;
        for (int r = 0; r < model.rowCount(); ++r) {
            const QModelIndex index = model.index(r);
            const OrvRenderOption option = programRowOption(rows, size, index);
            rows.render->relayout(option);
            PaintRecorder recorder(size);
            {
                QPainter painter(&recorder);
                painter.setFont(option.font);
                rows.render->paint(&painter, option, index);
            }
            const QList<PaintCommand> texts = recorder.commands(PaintCommand::Text);
            QStringList placed;
            for (const PaintCommand &command : texts)
                placed << QStringLiteral("%1 at %2,%3").arg(command.text).arg(command.rect.left()).arg(command.rect.top());
            const QString where = QStringLiteral("%1 px, row %2: %3").arg(size.width()).arg(r).arg(placed.join(QLatin1String(" | ")));
            QVERIFY2(texts.size() >= 2, qPrintable(where));
            // The time alone in its column.
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(texts.first().text.trimmed()).hasMatch(),
                     qPrintable(where));
            const QRectF time = texts.first().rect;
            const QRectF first = texts.at(1).rect;
            QVERIFY2(first.left() >= time.right() && qAbs(first.center().y() - time.center().y()) < 2, qPrintable(where));
            for (int i = 2; i < texts.size(); ++i)
                QVERIFY2(qAbs(texts.at(i).rect.left() - first.left()) < 1 && texts.at(i).rect.top() > texts.at(i - 1).rect.top(),
                         qPrintable(where));
            // As in the rows before.
            if (r == 0) {
                timeLeft = qRound(time.left());
                nameLeft = qRound(first.left());
            }
            QVERIFY2(qRound(time.left()) == timeLeft && qRound(first.left()) == nameLeft, qPrintable(where));
        }
    }
}

// A failed recording on the box's disk, with the program's styles: the
// error sign on the logo and the disk's sign after the recording's size,
// on its line, neither over the other, both inside the row.
void tst_ListItemLayouts::recordingSignsStandApart_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::recordingSignsStandApart()
{
    QFETCH(bool, highDefinition);
    // The pictures of this screen size's bundle, not those of a row before.
    OrvImageStorage::instance()->clearResourceCache();
    StyledRows styled(QStringLiteral("initRecordedProgramRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    RowModel model(styled.layout.samples);
    int row = -1;
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.index(r).data(57).toBool() && model.index(r).data(58).toBool())
            row = r;
    }
    QVERIFY(row >= 0);
    const QModelIndex index = model.index(row);
    const QString size = index.data(78).toString();
    QVERIFY(!size.isEmpty());
    // The signs' pictures as the render gets them.
    const auto picture = [](const char *name) {
        const QImage *image = OrvImageStorage::instance()->getImage(QStringLiteral(":/style/pix/files/") + QLatin1String(name));
        return image ? image->size() : QSize();
    };
    const QSize sign = picture("HDD_icon.png");
    QVERIFY(!sign.isEmpty());
    QCOMPARE(picture("Icon_program_record_bug.png"), sign);
    const QSize rowSize = programRowSize(rows, styled.layout, model, styled.screen.width() / 2);
    const OrvRenderOption option = programRowOption(rows, rowSize, index);
    rows.render->relayout(option);
    PaintRecorder recorder(rowSize);
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        rows.render->paint(&painter, option, index);
    }
    // The logo's picture (a placeholder here) stands in the middle of its place.
    const OrvRenderItem *logo = rows.render->item(QStringLiteral("icon"));
    QVERIFY(logo);
    QList<QRectF> signs;
    QRectF text;
    QStringList drawn;
    for (const PaintCommand &command : recorder.commands()) {
        drawn << QStringLiteral("%1 %2 %3").arg(int(command.kind)).arg(command.text, rectText(command.rect.toRect()));
        const bool logoPicture = (command.rect.center() - QRectF(logo->rect()).center()).manhattanLength() < 2;
        if (command.kind == PaintCommand::Picture && command.rect.size().toSize() == sign && !logoPicture)
            signs << command.rect;
        if (command.kind == PaintCommand::Text && command.text.trimmed() == size)
            text = command.rect;
    }
    const QString where = drawn.join(QLatin1String(" | "));
    QVERIFY2(signs.size() == 2, qPrintable(where));
    QVERIFY2(!text.isNull(), qPrintable(where));
    QVERIFY2(!signs.first().intersects(signs.last()), qPrintable(where));
    const QRectF disk = signs.first().left() > signs.last().left() ? signs.first() : signs.last();
    QVERIFY2(disk.left() >= text.right() && disk.top() < text.bottom() && disk.bottom() > text.top(), qPrintable(where));
    for (const QRectF &shown : signs)
        QVERIFY2(QRectF(QPointF(0, 0), rowSize).contains(shown), qPrintable(where));
}

// A search result's name and description, with the program's styles: the
// lines keep the row's margins, the description off the bar's lower edge.
void tst_ListItemLayouts::searchResultLinesKeepTheRowMargins_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::searchResultLinesKeepTheRowMargins()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initSearchResultRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    const OrvMargins margins = propertyAsMargins(rows.render, "margins");
    QVERIFY(margins.bottom > 0);
    RowModel model(styled.layout.samples);
    const QSize size = programRowSize(rows, styled.layout, model, styled.screen.width() / 2);
    for (int r = 0; r < model.rowCount(); ++r) {
        const OrvRenderOption option = programRowOption(rows, size, model.index(r));
        rows.render->relayout(option);
        for (const char *name : {"name", "description"}) {
            const OrvRenderItem *text = rows.render->item(QLatin1String(name));
            QVERIFY(text);
            const QRect box = text->boundingRect(option).translated(-option.rect.topLeft());
            QVERIFY2(box.top() >= margins.top && box.bottom() <= size.height() - 1 - margins.bottom,
                     qPrintable(QStringLiteral("row %1, %2 at %3 in %4 px").arg(r).arg(QLatin1String(name), rectText(box)).arg(size.height())));
        }
    }
}

// A film queued to watch, with the program's styles: a long title wraps
// onto the line under it, as a bought film's does, before ending in "…".
void tst_ListItemLayouts::queuedTitleWrapsAsABoughtOne_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::queuedTitleWrapsAsABoughtOne()
{
    QFETCH(bool, highDefinition);
    const QString title = QStringLiteral("The Lord of the Rings: The Return of the King (Extended Edition)");
    QList<int> titleLines;
    for (const char *id : {"initPurchasedRender", "initWatchQueueRender"}) {
        StyledRows styled(QLatin1String(id), highDefinition);
        const QString failed = styled.build();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const ProgramRows &rows = styled.rows;
        RowModel model({with(styled.layout.samples.first(), 0, title)});
        const QSize size = programRowSize(rows, styled.layout, model, styled.screen.width() / 2);
        const QModelIndex index = model.index(0);
        const OrvRenderOption option = programRowOption(rows, size, index);
        rows.render->relayout(option);
        PaintRecorder recorder(size);
        {
            QPainter painter(&recorder);
            painter.setFont(option.font);
            rows.render->paint(&painter, option, index);
        }
        QStringList lines;
        for (const PaintCommand &command : recorder.commands(PaintCommand::Text)) {
            QString line = command.text.trimmed();
            if (line.endsWith(QChar(0x2026)))
                line.chop(1);
            if (!line.isEmpty() && title.contains(line))
                lines << command.text;
        }
        QVERIFY2(!lines.isEmpty(), id);
        titleLines << int(lines.size());
    }
    QCOMPARE(titleLines.last(), titleLines.first());
    QCOMPARE(titleLines.first(), 2);
}

// A film's tile among the films' search results, with the program's
// styles: a short title stands whole, a longer one wraps at a word end
// onto a second line before it ends in "…".
void tst_ListItemLayouts::searchTileTitleWrapsBeforeItEnds_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("whole");
    for (const bool hd : {true, false}) {
        const char *size = hd ? "1280x720" : "720x576";
        QTest::addRow("%s, short", size) << hd << QStringLiteral("Брат 2") << 1 << true;
        QTest::addRow("%s, two words", size) << hd << QStringLiteral("Сердце героя") << 2 << true;
        QTest::addRow("%s, two longer words", size) << hd << QStringLiteral("Северный сокровищ") << 2 << true;
        QTest::addRow("%s, long", size) << hd << QStringLiteral("Северный сокровищ: последняя глава долгой истории") << 2
                                        << false;
    }
}

void tst_ListItemLayouts::searchTileTitleWrapsBeforeItEnds()
{
    QFETCH(bool, highDefinition);
    QFETCH(QString, title);
    QFETCH(int, lines);
    QFETCH(bool, whole);
    StyledRows styled(QStringLiteral("initMovieSerialSearchRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QSize size = styled.rows.render->size();
    QVERIFY(size.isValid());
    const QStringList shown = drawnTitleLines(styled, 0, title, size);
    const QString where = shown.join(QLatin1String(" | "));
    QCOMPARE(int(shown.size()), lines);
    QCOMPARE(shown.join(QLatin1Char(' ')) == title, whole);
    // Lines break at word ends: every line but an elided last is whole words.
    for (const QString &line : shown) {
        if (!line.endsWith(QChar(0x2026)))
            QVERIFY2(title.split(QLatin1Char(' ')).contains(line.split(QLatin1Char(' ')).last()), qPrintable(where));
    }
}

// A result of the general search in the column the screen leaves beside
// its keyboard on the large screen, with the program's styles: an
// episode's title stands whole on the name's two lines.
void tst_ListItemLayouts::searchResultTitleStandsWhole()
{
    StyledRows styled(QStringLiteral("initSearchResultRender"), true);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QString title = QStringLiteral("Город у реки. Серия 10 [12+]");
    // The list's type and width on the search screen at 1280x720.
    const QStringList shown =
        drawnTitleLines(styled, 1032, title, QSize(306, 106), QFont(QStringLiteral("DejaVu Sans"), 20));
    QVERIFY2(shown.join(QLatin1Char(' ')) == title, qPrintable(shown.join(QLatin1String(" | "))));
}

// The programme panel as narrow as the sports screens give it on the small
// screen, with the program's styles: the archived programme's time stands
// on its own line under the cover, and a long name still takes two more
// before it ends in "…"; a short one leaves the cover its whole size.
void tst_ListItemLayouts::archivedNameTakesTheLinesUnderANarrowCover_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shownLines");
    QTest::newRow("long name") << QStringLiteral("Плавание. Женщины. 200 м вольным стилем, финал") << 3;
    QTest::newRow("short name") << QStringLiteral("Бокс") << 1;
}

void tst_ListItemLayouts::archivedNameTakesTheLinesUnderANarrowCover()
{
    QFETCH(QString, name);
    QFETCH(int, shownLines);
    StyledRows styled(QStringLiteral("initProgramInfoPanelRender"), false);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    // As on the sports screens: the running programme's text is its name in the list.
    RowModel model({with(with(styled.layout.samples.first(), 40, name), 37, QString())});
    QVERIFY(model.index(0).data(44).toBool());
    const QSize size(160, 480);
    const OrvRenderOption option = programRowOption(rows, size, model.index(0));
    rows.render->setSize(size);
    rows.render->relayout(option);
    const OrvRenderItem *cover = rows.render->item(QStringLiteral("program-cover"));
    const OrvRenderItem *previousCover = rows.render->item(QStringLiteral("previous-program-cover"));
    QVERIFY(cover && previousCover);
    QCOMPARE(previousCover->rect().size(), cover->rect().size());
    PaintRecorder recorder(size);
    {
        QPainter painter(&recorder);
        painter.setFont(option.font);
        rows.render->paint(&painter, option, model.index(0));
    }
    // The archive's lines: after its header, before the archived description.
    const QString description = model.index(0).data(91).toString();
    QStringList drawn;
    QStringList lines;
    bool archive = false;
    QString before; // what was drawn before the archive's lines, heading included
    for (const PaintCommand &command : recorder.commands(PaintCommand::Text)) {
        drawn << command.text;
        const QString line = command.text.trimmed();
        QString words = line;
        if (words.endsWith(QChar(0x2026)))
            words.chop(1);
        if (archive && !description.contains(words.trimmed()))
            lines << line;
        // The heading may wrap in a narrow panel.
        if (!archive) {
            before += QLatin1Char(' ') + line;
            archive = before.simplified().endsWith(QStringLiteral("АРХИВ ЭФИРА"));
        }
    }
    const QString where = drawn.join(QLatin1String(" | "));
    QVERIFY2(lines.size() == shownLines, qPrintable(where));
    // The time first, the name's words after it, the last line ending in
    // "…" only where the name runs on.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d")).match(lines.first()).hasMatch(), qPrintable(where));
    QString shown = lines.join(QLatin1Char(' ')).mid(5).simplified();
    if (shown.endsWith(QChar(0x2026)))
        shown.chop(1);
    QVERIFY2(name.startsWith(shown.trimmed()), qPrintable(where));
}

// The programme panel beside a TV list (half the safe area, as the channel
// and programme views give it; a third, as the guide does): the description's
// column, beside the cover or under it, is wide enough for every word of an
// ordinary description, so no word is broken across two lines.
void tst_ListItemLayouts::programPanelDescriptionKeepsWordsWhole_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::addColumn<int>("share");
    QTest::newRow("hd, half") << true << 2;
    QTest::newRow("hd, a third") << true << 3;
    QTest::newRow("sd, half") << false << 2;
    QTest::newRow("sd, a third") << false << 3;
}

void tst_ListItemLayouts::programPanelDescriptionKeepsWordsWhole()
{
    QFETCH(bool, highDefinition);
    QFETCH(int, share);
    StyledRows styled(QStringLiteral("initProgramInfoPanelRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    const QString description =
        QStringLiteral("Фильм рассказывает о молодом инженере, который возвращается в родной город");
    RowModel model({with(styled.layout.samples.first(), 37, description)});
    // The panel beside the list inside the safe area, as tall as the list.
    const QSize screen = styled.screen;
    const QSize size(screen.width() * 9 / 10 / share, screen.height() * 9 / 10);
    const OrvRenderOption option = programRowOption(rows, size, model.index(0));
    rows.render->setSize(size);
    rows.render->relayout(option);
    const auto *text = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("program-desc")));
    QVERIFY(text);
    QVERIFY2(text->rect().bottom() < size.height(), qPrintable(rectText(text->rect())));
    QFont font = option.font;
    if (text->fontSize() > 0)
        font.setPointSize(text->fontSize());
    const QFontMetrics metrics(font);
    const int column = text->rect().width() > 0 ? text->rect().width() : size.width() - text->rect().left();
    for (const QString &word : description.split(QLatin1Char(' ')))
        QVERIFY2(metrics.horizontalAdvance(word) <= column,
                 qPrintable(QStringLiteral("\"%1\" in %2 px").arg(word).arg(column)));
}

// The programme panel's two headings ("on air now" over the running
// programme, the archive's over the one before) are drawn and wrapped alike.
void tst_ListItemLayouts::programPanelHeadingsLookAlike_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::newRow("hd") << true;
    QTest::newRow("sd") << false;
}

void tst_ListItemLayouts::programPanelHeadingsLookAlike()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initProgramInfoPanelRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const auto *date = dynamic_cast<const OrvTextRenderItem *>(styled.rows.render->item(QStringLiteral("date")));
    const auto *archive =
        dynamic_cast<const OrvTextRenderItem *>(styled.rows.render->item(QStringLiteral("archive-header")));
    QVERIFY(date && archive);
    QVERIFY(date->fontSize() > 0);
    QCOMPARE(archive->fontSize(), date->fontSize());
    QCOMPARE(archive->fontWeight(), date->fontWeight());
    // A narrow panel wraps both rather than ending one in "…".
    QCOMPARE(archive->lineCount(), date->lineCount());
    QCOMPARE(archive->textFlags(), date->textFlags());
}

// The player settings' choice marks are smaller than their slot at either
// screen size: each is drawn level with its row's name.
void tst_ListItemLayouts::markIsLevelWithItsName_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::addColumn<QString>("mark");
    for (const bool highDefinition : {true, false}) {
        const char *size = highDefinition ? "hd" : "sd";
        for (const char *name : {"Radiobutton_on", "Radiobutton_off"})
            QTest::addRow("%s, %s", name, size) << highDefinition
                                                 << QStringLiteral(":/style/pix/standardbuttons/radioButtons/%1.png")
                                                        .arg(QLatin1String(name));
    }
}

void tst_ListItemLayouts::markIsLevelWithItsName()
{
    QFETCH(bool, highDefinition);
    QFETCH(QString, mark);
    StyledRows styled(QStringLiteral("initPlayerSettingsSubMenuRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const Layout &layout = styled.layout;
    const ProgramRows &rows = styled.rows;
    const QSize screen = styled.screen;
    RowModel model({Row{{Qt::DisplayRole, QStringLiteral("Русский")}, {Qt::DecorationRole, mark}}});
    const QSize size = programRowSize(rows, layout, model, screen.width() / 2);
    const OrvRenderOption option = programRowOption(rows, size, model.index(0));
    rows.render->relayout(option);
    const auto *image = dynamic_cast<const OrvImageRenderItem *>(rows.render->item(QStringLiteral("image")));
    const OrvRenderItem *name = rows.render->item(QStringLiteral("name"));
    QVERIFY(image && name);
    QImage picture(mark);
    QVERIFY(!picture.isNull());
    const QRect drawn = image->imageRect(option, &picture);
    QVERIFY2(image->rect().contains(drawn), qPrintable(rectText(drawn) + QLatin1String(" in ") + rectText(image->rect())));
    const QRect text = name->boundingRect(option);
    QVERIFY2(qAbs(drawn.center().y() - text.center().y()) <= 1,
             qPrintable(rectText(drawn) + QLatin1String(" beside ") + rectText(text)));
}

// The channel card's logo, narrower than its box, starts on the card's
// left edge where the description and the button under it start.
void tst_ListItemLayouts::channelCardLogoStartsOnTheCardEdge_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::newRow("HD") << true;
    QTest::newRow("SD") << false;
}

void tst_ListItemLayouts::channelCardLogoStartsOnTheCardEdge()
{
    QFETCH(bool, highDefinition);
    StyledRows styled(QStringLiteral("initChannelCardRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const ProgramRows &rows = styled.rows;
    RowModel model({Row{{0, QStringLiteral("Столица")}}});
    const QSize size(styled.screen.width() * 2 / 3, styled.screen.height() / 2);
    const OrvRenderOption option = programRowOption(rows, size, model.index(0));
    rows.render->relayout(option);
    const auto *icon = dynamic_cast<const OrvImageRenderItem *>(rows.render->item(QStringLiteral("icon")));
    QVERIFY(icon);
    // A 4:3 logo in the wider logo box.
    QImage logo(icon->rect().height() * 4 / 3, icon->rect().height(), QImage::Format_ARGB32);
    QVERIFY(logo.width() < icon->rect().width());
    const QRect drawn = icon->imageRect(option, &logo);
    QCOMPARE(drawn.left(), option.rect.left());
    QVERIFY2(icon->rect().contains(drawn), qPrintable(rectText(drawn) + QLatin1String(" in ") + rectText(icon->rect())));
}

// The medal table in the olympics screen's column (about two thirds of the
// safe area) and across the safe area: every country's name whole, on the
// lines its row gives it, and every figure column wide enough for "999";
// no text over another or over a medal.
void tst_ListItemLayouts::medalTableStandsWhole_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::addColumn<int>("thirds");
    QTest::newRow("1280x720 column") << true << 2;
    QTest::newRow("1280x720 safe area") << true << 3;
    QTest::newRow("720x576 column") << false << 2;
    QTest::newRow("720x576 safe area") << false << 3;
}

void tst_ListItemLayouts::medalTableStandsWhole()
{
    QFETCH(bool, highDefinition);
    QFETCH(int, thirds);
    StyledRows styled(QStringLiteral("initOlympicResultsRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const Layout &layout = styled.layout;
    const ProgramRows &rows = styled.rows;
    const QSize screen = styled.screen;
    RowModel model(layout.samples);
    const QSize size = programRowSize(rows, layout, model, screen.width() * 9 / 10 * thirds / 3);
    const QRect row(QPoint(0, 0), size);
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex index = model.index(r);
        const OrvRenderOption option = programRowOption(rows, size, index);
        rows.render->relayout(option);
        const QFontMetrics metrics(option.font);
        const auto *country = dynamic_cast<const OrvTextRenderItem *>(rows.render->item(QStringLiteral("country")));
        QVERIFY(country);
        const QString name = country->itemText(index, option);
        const QRect box = country->rect();
        const QRect wrapped = metrics.boundingRect(QRect(box.left(), box.top(), box.width(), size.height()),
                                                   country->lineCount() == 1 ? Qt::AlignLeft : Qt::AlignLeft | Qt::TextWordWrap,
                                                   name);
        const int lines = (wrapped.height() + metrics.height() / 2) / metrics.height();
        QVERIFY2(wrapped.width() <= box.width() && lines <= country->lineCount(),
                 qPrintable(QStringLiteral("%1 in %2 line(s) of %3 px").arg(name).arg(country->lineCount()).arg(box.width())));
        QVERIFY2(row.contains(box), qPrintable(name));
        QList<std::pair<QString, QRect>> shown{{QStringLiteral("country"), wrapped}};
        for (const char *figure : {"position", "gold", "silver", "bronze", "total", "totalText"}) {
            const OrvRenderItem *item = rows.render->item(QLatin1String(figure));
            QVERIFY(item);
            QVERIFY2(metrics.horizontalAdvance(QStringLiteral("999")) <= item->rect().width() && row.contains(item->rect()),
                     qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(figure), rectText(item->rect()))));
            const auto *text = dynamic_cast<const OrvTextRenderItem *>(item);
            QVERIFY(text);
            shown.append({QLatin1String(figure),
                          metrics.boundingRect(item->rect(), text->textFlags(), text->itemText(index, option))});
        }
        for (const char *medal : {"goldIcon", "silverIcon", "bronzeIcon", "flag"})
            shown.append({QLatin1String(medal), rows.render->item(QLatin1String(medal))->rect()});
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown.at(i).second.intersects(shown.at(j).second),
                         qPrintable(QStringLiteral("row %1: %2 at %3 over %4 at %5")
                                        .arg(r)
                                        .arg(shown.at(i).first, rectText(shown.at(i).second), shown.at(j).first,
                                             rectText(shown.at(j).second))));
        }
    }
}

// The popup's age mark sits on a disc filled with the window text colour;
// the screen's palette gives text and window text one light colour, so the
// mark must take another role to be read.
void tst_ListItemLayouts::accessLevelReadsOnItsDisc()
{
    const Layout &layout = *findLayout(QStringLiteral("initChannelPopupRender"));
    std::unique_ptr<OrvItemRender> render(createRender(layout, layout.style));
    auto *level = dynamic_cast<OrvTextRenderItem *>(render->item(QStringLiteral("accessLevel")));
    QVERIFY(level);
    QPalette tv;
    tv.setColor(QPalette::WindowText, QColor(0xee, 0xf1, 0xf4));
    tv.setColor(QPalette::Text, QColor(0xee, 0xf1, 0xf4));
    tv.setColor(QPalette::Window, QColor(0x1b, 0x21, 0x29));
    tv.setColor(QPalette::Base, QColor(0x12, 0x17, 0x1d));
    QVERIFY(tv.color(level->colorRole()) != tv.color(QPalette::WindowText));
}

// Texts drawn on a band or disc of their own read the same on the focused
// row: the focus text colour is meant for the focus bar, which they hide.
void tst_ListItemLayouts::textOnItsOwnBandKeepsItsColourOnFocus_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("position"); // in the item when it is a row of items
    QTest::newRow("popup's age mark") << QStringLiteral("initChannelPopupRender") << QStringLiteral("accessLevel") << -1;
    QTest::newRow("barker's number") << QStringLiteral("initBarkerPanelRender") << QStringLiteral("text-layout") << 0;
    QTest::newRow("barker's title") << QStringLiteral("initBarkerPanelRender") << QStringLiteral("text-layout") << 1;
}

void tst_ListItemLayouts::textOnItsOwnBandKeepsItsColourOnFocus()
{
    QFETCH(QString, layout);
    QFETCH(QString, item);
    QFETCH(int, position);
    const Layout &found = *findLayout(layout);
    std::unique_ptr<OrvItemRender> render(createRender(found, found.style));
    OrvRenderItem *holder = render->item(item);
    if (position >= 0) {
        auto *row = dynamic_cast<OrvRenderLinearLayout *>(holder);
        QVERIFY(row);
        holder = row->item(position);
    }
    auto *text = dynamic_cast<OrvTextRenderItem *>(holder);
    QVERIFY(text);
    RowModel model(found.samples);
    OrvRenderOption option = rowOption(found.rowSize, model.index(0));
    option.palette.setColor(QPalette::Highlight, QColor(0xff, 0xb2, 0x2e));
    option.palette.setColor(QPalette::HighlightedText, QColor(0x10, 0x14, 0x18));
    const QColor rest = text->color(option, option.index);
    option.state |= QStyle::State_HasFocus | QStyle::State_Selected;
    QCOMPARE(text->color(option, option.index), rest);
}

// In the channel list a group's name starts where its channels' numbers
// start, not indented off them.
void tst_ListItemLayouts::channelGroupLinesUpWithItsChannels_data()
{
    counterFitsItsBadge_data();
}

void tst_ListItemLayouts::channelGroupLinesUpWithItsChannels()
{
    QFETCH(bool, highDefinition);
    StyledRows groups(QStringLiteral("initChannelGroupsRender"), highDefinition);
    StyledRows channels(QStringLiteral("initChannelListRender"), highDefinition);
    for (StyledRows *styled : {&groups, &channels}) {
        const QString failed = styled->build();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
    RowModel model({Row{{10000, QStringLiteral("Все каналы")}, {10002, QStringLiteral("001")}}});
    const int width = groups.screen.width() * 2 / 5;
    const auto textLeft = [&](StyledRows &styled, const QString &item) {
        const QSize size(width, programRowSize(styled.rows, styled.layout, model, width).height());
        const OrvRenderOption option = programRowOption(styled.rows, size, model.index(0));
        styled.rows.render->relayout(option);
        const auto *text = dynamic_cast<const OrvTextRenderItem *>(
            item.isEmpty() ? styled.rows.render->itemAt(0) : styled.rows.render->item(item));
        return text ? text->boundingRect(option).left() : -1;
    };
    const int group = textLeft(groups, QString());
    const int number = textLeft(channels, QStringLiteral("number"));
    QVERIFY(number > 0);
    QCOMPARE(group, number);
}

QTEST_MAIN(tst_ListItemLayouts)
// The olympic guide's channel rows in Russian: "today" and a date stand
// whole in the date column, clear of the time beside them, at either
// screen size.
void tst_ListItemLayouts::olympicDateStandsWhole_data()
{
    QTest::addColumn<bool>("highDefinition");
    QTest::newRow("hd") << true;
    QTest::newRow("sd") << false;
}

void tst_ListItemLayouts::olympicDateStandsWhole()
{
    QFETCH(bool, highDefinition);
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/core/ZuUI_lang_ru.qm")));
    QCoreApplication::installTranslator(&russian);
    const auto removed = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
    StyledRows styled(QStringLiteral("initOlympicChannelRender"), highDefinition);
    const QString failed = styled.build();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QDateTime now = orv_currentDateTime();
    RowModel model({Row{{10000, QStringLiteral("Россия 1")},
                        {10002, QStringLiteral("001")},
                        {0, QStringLiteral("Вести")},
                        {33, now},
                        {38, QStringLiteral("Пусть говорят")},
                        {39, now.addDays(1)}}});
    const QSize size = programRowSize(styled.rows, styled.layout, model, styled.screen.width() * 9 / 10);
    const OrvRenderOption option = programRowOption(styled.rows, size, model.index(0));
    styled.rows.render->relayout(option);
    const QFontMetrics metrics(option.font);
    for (const char *name : {"program-date", "next-program-date"}) {
        const auto *date = dynamic_cast<const OrvTextRenderItem *>(styled.rows.render->item(QLatin1String(name)));
        QVERIFY(date);
        const QString text = date->itemText(model.index(0), option);
        QVERIFY(!text.isEmpty());
        QVERIFY2(metrics.horizontalAdvance(text) < date->rect().width(),
                 qPrintable(QStringLiteral("%1 \"%2\" in %3").arg(QLatin1String(name), text).arg(date->rect().width())));
    }
    const OrvRenderItem *date = styled.rows.render->item(QStringLiteral("program-date"));
    const OrvRenderItem *programme = styled.rows.render->item(QStringLiteral("current-program"));
    QVERIFY(date && programme);
    QVERIFY(programme->rect().left() > date->rect().right());
}

#include "tst_listitemlayouts.moc"
