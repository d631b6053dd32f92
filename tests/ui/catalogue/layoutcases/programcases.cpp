// Programme rows and panels.
#include "layoutcases.h"

#include "catalogue/programlayouts.h"
#include "toolkit/orvmargins.h"

#include <QtCore/QDateTime>
#include <QtGui/QFontMetrics>

namespace {
using namespace LayoutCases;

const QString kLine = QStringLiteral("line");
const QString kText = QStringLiteral("text");
const QString kImage = QStringLiteral("image");
const QString kSign = QStringLiteral("decoratoritem");

Row programmeRow(const QString &name, const QTime &start, bool running)
{
    const QDateTime begin(QDate(2026, 3, 14), start);
    Row row{{0, name},
            {1, QStringLiteral("program/picture.png")},
            {33, begin},
            // No progress before the start, as the programme models give it.
            {36, running ? QVariant(0.35) : QVariant()},
            {37, QStringLiteral("Документальный сериал о том, как устроены привычные вещи: от карандаша до "
                                "самолёта. Длинное описание, которому нужно больше одной строки, чтобы прочитать "
                                "его целиком.")},
            {44, running},
            {45, !running},
            {46, false},
            {70, true},
            {72, QStringLiteral("12+")},
            {73, true},
            {77, running ? QVariant(QStringLiteral("Сейчас в эфире")) : QVariant(begin)},
            {85, true},
            {86, running},
            {10000, QStringLiteral("Discovery Channel")},
            {10002, QStringLiteral("012")},
            {10003, QStringLiteral("channel/logo.png")}};
    if (running) {
        row.insert(40, QStringLiteral("Разрушители легенд"));
        row.insert(41, begin.addSecs(-3600));
        row.insert(91, QStringLiteral("Предыдущая передача, она ещё в архиве."));
        row.insert(92, QStringLiteral("program/previous.png"));
    }
    return row;
}

QList<Row> programmeSamples()
{
    Row recorded = programmeRow(QStringLiteral("Футбол. Чемпионат России. «Спартак» — «Зенит»"), QTime(19, 0), false);
    recorded.insert(53, true);
    recorded.insert(57, true);
    recorded.insert(58, true);
    recorded.insert(78, QStringLiteral("2,4 ГБ"));
    recorded.insert(70, false);
    return {programmeRow(QStringLiteral("Как это устроено"), QTime(20, 15), true),
            programmeRow(QStringLiteral("Вечерние новости"), QTime(21, 0), false), recorded,
            Row{{0, QString()}}};
}

void initRecommendedProgramInfoLaidOut(OrvItemRender *render)
{
    // As its window does.
    initRecommendedProgramInfoRender(render);
    render->setLayoutFunction(relayoutRecommendedProgramInfoRender);
}

void programLayoutCases(Catalogue &catalogue)
{
    const QList<Row> samples = programmeSamples();
    const QVariantMap rowStyle{{QStringLiteral("iconBackgroundMargins"), QVariant::fromValue(OrvMargins(4, 4, 4, 24))},
                               {QStringLiteral("channelIconSize"), QSize(80, 60)},
                               {QStringLiteral("textLeftSpacing"), 12},
                               {QStringLiteral("textVSpacing"), 4},
                               {QStringLiteral("headerFontSize"), 18}};
    const QVariantMap panelStyle{{QStringLiteral("programCoverFrameWidth"), 2},
                                 {QStringLiteral("textLineCount"), 4},
                                 {QStringLiteral("textFontSize"), 14},
                                 {QStringLiteral("headerFontSize"), 18},
                                 {QStringLiteral("programCoverCornerRadius"), 6},
                                 {QStringLiteral("posterSize"), QSize(320, 180)},
                                 {QStringLiteral("textSpacing"), 10},
                                 {QStringLiteral("iconSpacing"), 8},
                                 {QStringLiteral("progressBarHeight"), 6},
                                 {QStringLiteral("progressBarCornerRadius"), 3},
                                 {QStringLiteral("spacingBlocks"), 20},
                                 {QStringLiteral("prevProgramLineCount"), 2},
                                 {QStringLiteral("iconMargins"), QVariant::fromValue(OrvMargins(4, 4, 4, 4))},
                                 {QStringLiteral("iconBackgroundRadius"), 4},
                                 {QStringLiteral("accessLevelFontSize"), 14}};

    catalogue.layouts << Layout{QStringLiteral("initProgramRender"), initProgramRender, QStringLiteral("ProgramRender"),
                                QVariantMap(), QSize(600, 40), samples};
    catalogue.layouts << Layout{QStringLiteral("initProgramGroupRender"), initProgramGroupRender,
                                QStringLiteral("ProgramGroupRender"), QVariantMap{{QStringLiteral("fontSize"), 18}},
                                QSize(600, 40),
                                // The days heading a programme guide: never selected.
                                {Row{{33, QDateTime(QDate(2026, 3, 14), QTime(0, 0))}, {FlagsRole, int(Qt::NoItemFlags)}},
                                 Row{{33, QDateTime(QDate(2026, 3, 15), QTime(0, 0))}, {FlagsRole, int(Qt::NoItemFlags)}},
                                 Row{{33, QDateTime(QDate(2026, 3, 16), QTime(0, 0))}, {FlagsRole, int(Qt::NoItemFlags)}}}};
    catalogue.layouts << Layout{QStringLiteral("initMyProgramRender"), initMyProgramRender,
                                QStringLiteral("RemindProgramRender"), rowStyle, QSize(700, 96), samples};
    catalogue.layouts << Layout{QStringLiteral("initRecordedProgramRender"), initRecordedProgramRender,
                                QStringLiteral("RecordedProgramRender"), rowStyle, QSize(700, 110), samples};
    catalogue.layouts << Layout{QStringLiteral("initRecordSeparatorRender"), initRecordSeparatorRender,
                                QStringLiteral("SeparatorTextRender"), QVariantMap{{QStringLiteral("fontSize"), 14}},
                                QSize(600, 36),
                                {Row{{46, true}, {FlagsRole, int(Qt::NoItemFlags)}},
                                 Row{{46, false}, {FlagsRole, int(Qt::NoItemFlags)}}}};
    catalogue.layouts << Layout{QStringLiteral("initServerAndHddQuotaRender"),
                                initServerAndHddQuotaRender,
                                QStringLiteral("ServerAndHddQuotaRender"),
                                QVariantMap(),
                                QSize(400, 300),
                                {Row{{32, QStringLiteral("40 ГБ")},
                                     {33, QStringLiteral("12,5 ГБ")},
                                     {36, QStringLiteral("\nЖёсткий диск:\n120 ГБ из 500 ГБ")}},
                                 Row{}}};
    catalogue.layouts << Layout{QStringLiteral("initProgramInfoRender"), initProgramInfoRender,
                                QStringLiteral("ProgramInfoRender"),
                                QVariantMap{{QStringLiteral("progressBarHeight"), 6},
                                            {QStringLiteral("progressBarCornerRadius"), 3}},
                                QSize(400, 70), samples};
    catalogue.layouts << Layout{QStringLiteral("initProgramDescriptionRender"),
                                initProgramDescriptionRender,
                                QStringLiteral("ProgramDescriptionRender"),
                                QVariantMap{{QStringLiteral("textLineCount"), 3},
                                            {QStringLiteral("logoSize"), QSize(100, 50)},
                                            {QStringLiteral("logoSpacing"), 8},
                                            {QStringLiteral("nameSpacing"), 10}},
                                QSize(500, 200),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initProgramInfoPanelRender"), initProgramInfoPanelRender,
                                QStringLiteral("ProgramInfoPanelRender"), panelStyle, QSize(900, 560), samples};
    catalogue.layouts << Layout{QStringLiteral("initRecommendedProgramInfoRender"),
                                initRecommendedProgramInfoLaidOut,
                                QStringLiteral("RecommendedProgramInfo"),
                                QVariantMap{{QStringLiteral("headerLineCount"), 2},
                                            {QStringLiteral("headerFontSize"), 18},
                                            {QStringLiteral("nameMaxLineCount"), 2},
                                            {QStringLiteral("mediumFontSize"), 16},
                                            {QStringLiteral("nameTop"), 60},
                                            {QStringLiteral("descriptionMargin"), 10},
                                            {QStringLiteral("progressBarHeight"), 6}},
                                QSize(400, 300),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initRecommendedProgramRender"),
                                initRecommendedProgramRender,
                                QStringLiteral("RecommendedProgramRender"),
                                QVariantMap{{QStringLiteral("imageMargins"), QVariant::fromValue(OrvMargins(6, 6, 6, 40))},
                                            {QStringLiteral("imageSize"), QSize(200, 112)},
                                            {QStringLiteral("contentLogoSize"), QSize(60, 34)}},
                                QSize(212, 158),
                                samples};
    catalogue.layouts << Layout{QStringLiteral("initPidsSignsRender"), initPidsSignsRender,
                                QStringLiteral("PidsSignsRender"),
                                QVariantMap{{QStringLiteral("iconMargins"), QVariant::fromValue(OrvMargins(4, 4, 4, 4))},
                                            {QStringLiteral("iconBackgroundRadius"), 4}},
                                // As tall as its icons on their background: the
                                // details window sizes the signs to them.
                                QSize(120, 52), samples};

    const int L = lines(1);
    const int L18 = lines(1, 18);
    const int L14 = lines(1, 14);
    const Row running = samples.at(0);
    const Row future = samples.at(1);
    const Row recorded = samples.at(2);

    // One line in the middle of the row.
    catalogue.cases << Case{QStringLiteral("time and name"), QStringLiteral("initProgramRender"), running, std::nullopt,
                            QSize(), {at(QStringLiteral("name"), kLine, QRect(0, (40 - L) / 2, 600, L))}};
    catalogue.cases << Case{QStringLiteral("day header"), QStringLiteral("initProgramGroupRender"),
                            Row{{33, QDateTime(QDate(2026, 3, 15), QTime(0, 0))}, {FlagsRole, 0}}, std::nullopt,
                            QSize(), {at(QString(), kLine, QRect(0, (40 - lines(1, 18)) / 2, 600, lines(1, 18)))}};

    const QList<ExpectedItem> reminder{at(QStringLiteral("name"), kLine, QRect(99, L18 + 4, 700 - 99, 0)),
                                       at(QStringLiteral("icon"), kImage, QRect(4, 4, 80, 60)),
                                       at(QStringLiteral("number"), kText, QRect(4, 63, 80, 25)),
                                       at(QStringLiteral("date"), kLine, QRect(99, 0, 700 - 99, 0))};
    catalogue.cases << Case{QStringLiteral("date above the programme"), QStringLiteral("initMyProgramRender"), future,
                            std::nullopt, QSize(), reminder};
    // The error sign stands at the logo's top-left corner, the disk's
    // (no picture here) after the recording's size, on its line.
    const int sizeLine = L18 + 4 + L + 4;
    const int signTop = sizeLine + (L - 1) / 2 + 1;
    const int afterSize = 99 + QFontMetrics(rowFont()).horizontalAdvance(QStringLiteral("2,4 ГБ")) + 12;
    catalogue.cases << Case{QStringLiteral("failed local recording"), QStringLiteral("initRecordedProgramRender"),
                            recorded, std::nullopt, QSize(),
                            reminder + QList<ExpectedItem>{
                                           at(QStringLiteral("file-size"), kLine, QRect(99, sizeLine, 700 - 99, 0)),
                                           at(QStringLiteral("lpvr-error"), kSign, QRect(4, 4, 80, 60)),
                                           at(QStringLiteral("hdd-icon"), kSign, QRect(afterSize, signTop, 0, 0))}};
    catalogue.cases << Case{QStringLiteral("network recording"), QStringLiteral("initRecordedProgramRender"), future,
                            std::nullopt, QSize(),
                            reminder + QList<ExpectedItem>{
                                           at(QStringLiteral("file-size"), kLine, QRect(99, sizeLine, 700 - 99, 0)),
                                           at(QStringLiteral("lpvr-error"), kSign, QRect(4, 4, 80, 60), false),
                                           at(QStringLiteral("hdd-icon"), kSign, QRect(99, signTop, 0, 0), false)}};

    const QRect separatorLine(0, (36 - lines(1, 14)) / 2, 600, lines(1, 14));
    catalogue.cases << Case{QStringLiteral("recorded separator"), QStringLiteral("initRecordSeparatorRender"),
                            Row{{46, true}, {FlagsRole, 0}}, std::nullopt, QSize(),
                            {at(QStringLiteral("recorded-text"), QStringLiteral("static"), separatorLine),
                             at(QStringLiteral("planned-text"), QStringLiteral("static"), separatorLine, false)}};
    catalogue.cases << Case{QStringLiteral("planned separator"), QStringLiteral("initRecordSeparatorRender"),
                            Row{{46, false}, {FlagsRole, 0}}, std::nullopt, QSize(),
                            {at(QStringLiteral("recorded-text"), QStringLiteral("static"), separatorLine, false),
                             at(QStringLiteral("planned-text"), QStringLiteral("static"), separatorLine)}};

    catalogue.cases << Case{QStringLiteral("quota then disk"), QStringLiteral("initServerAndHddQuotaRender"),
                            Row{{32, QStringLiteral("4 GB")}, {33, QStringLiteral("1 GB")}},
                            std::nullopt, QSize(),
                            {at(QStringLiteral("server-quota"), kText, QRect(0, 0, 400, 0)),
                             at(QStringLiteral("hdd-quota"), kText, QRect(0, 4 * L, 400, 0))}};

    const QList<ExpectedItem> info{at(QStringLiteral("time-name"), kLine, QRect(0, 0, 400, 0)),
                                   at(QStringLiteral("date"), kLine, QRect(0, L, 400, 0), false),
                                   at(QStringLiteral("progress"), QStringLiteral("progress"), QRect(0, L, 400, 6))};
    catalogue.cases << Case{QStringLiteral("running: progress instead of the date"),
                            QStringLiteral("initProgramInfoRender"), running, std::nullopt, QSize(), info};
    // The date in the bar's place.
    QList<ExpectedItem> later = info;
    later[1].enabled = true;
    catalogue.cases << Case{QStringLiteral("future: the date"), QStringLiteral("initProgramInfoRender"), future,
                            std::nullopt, QSize(), later};

    catalogue.cases << Case{QStringLiteral("logo below the text"),
                            QStringLiteral("initProgramDescriptionRender"),
                            future,
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("text"), kText, point(0, 0)),
                             at(QStringLiteral("logo"), kImage, QRect(0, 3 * L + 8, 100, 50)),
                             at(QStringLiteral("name"), kText, QRect(110, 3 * L + 8, 0, 50))}};

    const QRect cover(0, L18 + 12, 320, 180);
    const int archiveTop = cover.bottom() + 21;
    // The archive's cover starts "textSpacing" under the header's last row.
    const QRect previous(0, archiveTop + L18 - 1 + 10, 320, 180);
    const QList<ExpectedItem> panel{
        at(QStringLiteral("date"), kText, point(0, 3)),
        at(QStringLiteral("program-cover"), kImage, cover),
        at(QStringLiteral("program-cover-lock"), kSign, cover, false),
        at(QStringLiteral("al"), kText, cover, false),
        at(QStringLiteral("program-cover-frame"), QStringLiteral("decorator"), cover),
        at(QStringLiteral("program-desc"), kText, point(340, cover.top())),
        at(QStringLiteral("program-icons"), QStringLiteral("iconset"), point(340, cover.top() + 4 * L14 + 8)),
        at(QStringLiteral("progress-bar"), QStringLiteral("progress"), QRect(339, cover.bottom() - 6, -1, 6)),
        at(QStringLiteral("archive-header"), QStringLiteral("static"), point(0, archiveTop)),
        at(QStringLiteral("previous-program"), kText, point(340, previous.top())),
        at(QStringLiteral("previous-program-desc"), kText, point(340, previous.top() + 2 * L14 + 10)),
        at(QStringLiteral("previous-program-cover"), kImage, previous),
        at(QStringLiteral("previous-program-frame"), kSign, previous)};
    // A running programme adds the archive block about the previous one.
    catalogue.cases << Case{QStringLiteral("running: archive block"), QStringLiteral("initProgramInfoPanelRender"),
                            running, std::nullopt, QSize(), panel};
    // A panel too narrow for the poster and a text column beside it: the
    // cover shrinks to half the room, the text keeps the other half.
    const QRect small(0, L18 + 12, 190, 106);
    const int smallArchiveTop = small.bottom() + 21;
    const QRect smallPrevious(0, smallArchiveTop + L18 - 1 + 10, 190, 106);
    catalogue.cases << Case{
        QStringLiteral("narrow panel: a smaller cover"),
        QStringLiteral("initProgramInfoPanelRender"),
        running,
        std::nullopt,
        QSize(400, 560),
        {at(QStringLiteral("date"), kText, point(0, 3)), at(QStringLiteral("program-cover"), kImage, small),
         at(QStringLiteral("program-cover-lock"), kSign, small, false), at(QStringLiteral("al"), kText, small, false),
         at(QStringLiteral("program-cover-frame"), QStringLiteral("decorator"), small),
         at(QStringLiteral("program-desc"), kText, point(210, small.top())),
         at(QStringLiteral("program-icons"), QStringLiteral("iconset"), point(210, small.top() + 4 * L14 + 8)),
         at(QStringLiteral("progress-bar"), QStringLiteral("progress"), QRect(209, small.bottom() - 6, -1, 6)),
         at(QStringLiteral("archive-header"), QStringLiteral("static"), point(0, smallArchiveTop)),
         at(QStringLiteral("previous-program"), kText, point(210, smallPrevious.top())),
         at(QStringLiteral("previous-program-desc"), kText, point(210, smallPrevious.top() + 2 * L14 + 10)),
         at(QStringLiteral("previous-program-cover"), kImage, smallPrevious),
         at(QStringLiteral("previous-program-frame"), kSign, smallPrevious)}};
    // A header wider than the panel wraps onto a second line; the cover
    // follows it.
    Row onAir = running;
    onAir.insert(77, QStringLiteral("Сейчас в эфире: прямая трансляция"));
    const int onAirWidth = textWidth(QStringLiteral("СЕЙЧАС В ЭФИРЕ"), 18) * 3 / 4;
    const int onAirCoverWidth = (onAirWidth - 20) / 2;
    const QRect onAirCover(0, 2 * L18 + 12, onAirCoverWidth, 180 * onAirCoverWidth / 320);
    QList<ExpectedItem> wrapped = panel;
    for (ExpectedItem &item : wrapped)
        item.rect = std::nullopt;
    wrapped[0] = at(QStringLiteral("date"), kText, point(0, 3));
    wrapped[1] = at(QStringLiteral("program-cover"), kImage, onAirCover);
    // Beside so small a cover the description keeps the one line above the bar.
    wrapped[5] = anywhere(QStringLiteral("program-desc"), kLine);
    catalogue.cases << Case{QStringLiteral("narrow panel: the header on two lines"),
                            QStringLiteral("initProgramInfoPanelRender"), onAir, std::nullopt, QSize(onAirWidth, 560),
                            wrapped};
    QList<ExpectedItem> inFuture = panel;
    // The archive's parts are off: where they would stand is no matter.
    for (int i = 8; i < inFuture.size(); ++i) {
        inFuture[i].enabled = false;
        if (i > 8)
            inFuture[i].rect = std::nullopt;
    }
    // Nor an empty bar: it is put away a panel's height under the foot.
    inFuture[7].rect = QRect(339, 2 * 560, -1, 6);
    catalogue.cases << Case{QStringLiteral("future: no archive block"), QStringLiteral("initProgramInfoPanelRender"),
                            future, std::nullopt, QSize(), inFuture};
    QList<ExpectedItem> locked = inFuture;
    locked[2].enabled = true;
    locked[3].enabled = true;
    catalogue.cases << Case{QStringLiteral("locked cover"), QStringLiteral("initProgramInfoPanelRender"), recorded,
                            std::nullopt, QSize(), locked};

    // A panel with no room for a column beside a cover that cannot shrink
    // (a button over it needs its whole width) stacks the bar, the text and
    // the archive's name under the covers.
    QVariantMap fullCoverStyle = panelStyle;
    fullCoverStyle.insert(QStringLiteral("minimumCoverWidth"), 320);
    const int stackedBar = cover.bottom() + 11;
    const int stackedText = stackedBar + 6 + 10;
    const int stackedIcons = stackedText + 4 * L14 + 8;
    // Without signs the archive's header takes their place.
    const QRect stackedPrevious(0, stackedIcons + L18 - 1 + 10, 320, 180);
    const int stackedPreviousName = stackedPrevious.bottom() + 1 + 10;
    QList<ExpectedItem> stacked = panel;
    stacked[5] = at(QStringLiteral("program-desc"), kText, point(0, stackedText));
    stacked[6] = at(QStringLiteral("program-icons"), QStringLiteral("iconset"), point(0, stackedIcons));
    stacked[7] = at(QStringLiteral("progress-bar"), QStringLiteral("progress"), QRect(0, stackedBar, 320, 6));
    stacked[8] = at(QStringLiteral("archive-header"), QStringLiteral("static"), point(0, stackedIcons));
    stacked[9] = at(QStringLiteral("previous-program"), kText, point(0, stackedPreviousName));
    stacked[10] = at(QStringLiteral("previous-program-desc"), kText, point(0, stackedPreviousName + 2 * L14 + 10));
    stacked[11] = at(QStringLiteral("previous-program-cover"), kImage, stackedPrevious);
    stacked[12] = at(QStringLiteral("previous-program-frame"), kSign, stackedPrevious);
    catalogue.cases << Case{QStringLiteral("narrow: text under the cover"), QStringLiteral("initProgramInfoPanelRender"),
                            running, fullCoverStyle, QSize(460, 900), stacked};

    // A short one shrinks the archive's cover to the room left above its
    // programme's name; the description, with no room under the name, is
    // put away a panel's height under the foot.
    const int shortPanel = stackedPrevious.top() + 104 + 10 + 2 * L14;
    QList<ExpectedItem> shrunk = stacked;
    const QRect shrunkPrevious(stackedPrevious.topLeft(), QSize(184, 104));
    shrunk[9] = at(QStringLiteral("previous-program"), kText, point(0, shrunkPrevious.bottom() + 1 + 10));
    shrunk[10] = at(QStringLiteral("previous-program-desc"), kText, point(0, 2 * shortPanel));
    shrunk[11] = at(QStringLiteral("previous-program-cover"), kImage, shrunkPrevious);
    shrunk[12] = at(QStringLiteral("previous-program-frame"), kSign, shrunkPrevious);
    catalogue.cases << Case{QStringLiteral("narrow and short: smaller archive cover"),
                            QStringLiteral("initProgramInfoPanelRender"), running, fullCoverStyle, QSize(460, shortPanel),
                            shrunk};
    // Shorter still, a cover of less than half the poster's height: the
    // whole archive block, header included, is put away, never cut.
    const int shorterPanel = stackedPrevious.top() + 60 + 10 + 2 * L14;
    QList<ExpectedItem> noArchive = stacked;
    for (int i = 8; i < 11; ++i)
        noArchive[i].rect = point(0, 2 * shorterPanel);
    // The cover as shrunk to the room, 60 high.
    noArchive[11].rect = QRect(0, 2 * shorterPanel, 106, 60);
    noArchive[12].rect = QRect(0, 2 * shorterPanel, 106, 60);
    catalogue.cases << Case{QStringLiteral("narrow and too short: no archive block"),
                            QStringLiteral("initProgramInfoPanelRender"),
                            running,
                            fullCoverStyle,
                            QSize(460, shorterPanel),
                            noArchive};
    // Shorter than the description's lines: the whole lines that fit; the
    // signs and the archive under them are put away.
    const int descriptionPanel = stackedText + 2 * L14 + 5;
    QList<ExpectedItem> fewLines = stacked;
    for (int i : {8, 9, 10, 11, 12})
        fewLines[i].rect = QRect(0, 2 * descriptionPanel, fewLines[i].rect->width(), fewLines[i].rect->height());
    // Without signs the set takes no room: it stays under the two lines.
    fewLines[6] = at(QStringLiteral("program-icons"), QStringLiteral("iconset"), point(0, stackedText + 2 * L14 + 8));
    catalogue.cases << Case{QStringLiteral("narrow and shorter than the description"),
                            QStringLiteral("initProgramInfoPanelRender"),
                            running,
                            fullCoverStyle,
                            QSize(460, descriptionPanel),
                            fewLines};

    catalogue.cases << Case{QStringLiteral("header, name, bar, description"),
                            QStringLiteral("initRecommendedProgramInfoRender"),
                            running,
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("header"), QStringLiteral("static"), point(0, 0)),
                             // A name on one line: the bar follows that line.
                             at(QStringLiteral("time-name"), kText, point(0, 60)),
                             at(QStringLiteral("progress"), QStringLiteral("progress"), QRect(0, 60 + L - 1, 0, 6)),
                             at(QStringLiteral("description"), kText, point(0, 60 + L + 14))}};
    catalogue.cases << Case{QStringLiteral("channel logo on the picture's corner"),
                            QStringLiteral("initRecommendedProgramRender"),
                            running,
                            std::nullopt,
                            QSize(),
                            {at(QString(), QStringLiteral("decorator"), QRect(0, 0, 212, 158)),
                             at(QStringLiteral("image"), kImage, QRect(6, 6, 200, 112)),
                             at(QStringLiteral("name"), kLine, QRect(QPoint(6, 117), QPoint(205, 157))),
                             at(QStringLiteral("content-logo"), kImage, QRect(6, 6, 60, 34))}};
    catalogue.cases << Case{QStringLiteral("signs"), QStringLiteral("initPidsSignsRender"), running, std::nullopt,
                            QSize(), {at(QString(), QStringLiteral("iconset"), QRect())}};
}
} // namespace

ORV_LAYOUT_CASES(programLayoutCases);

namespace {
void programCompoundCases(LayoutCases::Catalogue &catalogue)
{
    using LayoutCases::CompoundCase;
    using LayoutCases::FlagsRole;
    using LayoutCases::Row;
    const Row header{{33, QDateTime(QDate(2026, 3, 15), QTime(0, 0))}, {FlagsRole, int(Qt::NoItemFlags)}};
    const Row programme{{0, QStringLiteral("Вести")}, {33, QDateTime(QDate(2026, 3, 15), QTime(20, 0))}};
    catalogue.compounds << CompoundCase{QStringLiteral("day header"), createDailyEpgRender, header, false,
                                        QStringLiteral("ProgramGroupRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("programme"), createDailyEpgRender, programme, false,
                                        QStringLiteral("ProgramRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("separator"), createSeparatedRecordProgramRender,
                                        Row{{46, true}, {FlagsRole, int(Qt::NoItemFlags)}}, false,
                                        QStringLiteral("SeparatorTextRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("recording"), createSeparatedRecordProgramRender, programme,
                                        false, QStringLiteral("RecordedProgramRender")};
}
} // namespace

ORV_LAYOUT_CASES(programCompoundCases);
