// Sport events, the medal table, the barker panel and the player settings.
#include "layoutcases.h"

#include "catalogue/sportlayouts.h"

#include <QtCore/QDateTime>
#include <QtGui/QFontMetrics>

namespace {
using namespace LayoutCases;

const QString kLine = QStringLiteral("line");
const QString kText = QStringLiteral("text");
const QString kImage = QStringLiteral("image");
const QString kDecorator = QStringLiteral("decorator");

QList<Row> medalSamples()
{
    return {Row{{0, QStringLiteral("Норвегия")}, {1, QStringLiteral("flags/no.png")}, {2, 1}, {3, 16}, {4, 8}, {5, 13},
                {6, 37}},
            Row{{0, QStringLiteral("Соединённые Штаты Америки")}, {1, QStringLiteral("flags/us.png")}, {2, 12}, {3, 8},
                {4, 10}, {5, 7}, {6, 25}},
            Row{{0, QStringLiteral("Россия")}, {2, 102}, {3, 0}, {4, 0}, {5, 999}, {6, 999}}};
}

void sportLayoutCases(Catalogue &catalogue)
{
    const QDateTime start(QDate(2026, 2, 10), QTime(14, 30));
    const QList<Row> events{
        Row{{0, QStringLiteral("Биатлон. Спринт. Женщины")}, {33, start}, {10003, QStringLiteral("channel/logo.png")}},
        Row{{0, QStringLiteral("Хоккей. Финал. Очень длинное название события для строки")}, {33, start.addSecs(7200)},
            {10003, QStringLiteral("channel/logo2.png")}},
        Row{{33, start}, {FlagsRole, 0}}};
    const QList<Row> barker{Row{{0, QStringLiteral("012")}, {32, QStringLiteral("Discovery Channel")}},
                            Row{{0, QStringLiteral("Фильм: Москва слезам не верит")}}, Row{},
                            Row{{0, QStringLiteral("Премьера недели: The Lord of the Rings. The Return of the King, "
                                                   "расширенная режиссёрская версия")},
                                {32, QStringLiteral("Discovery Channel")}}};
    const QList<Row> settings{Row{{0, QStringLiteral("Аудиодорожка")}, {1, QStringLiteral(":/style/pix/buttons/settings_off.png")}},
                              Row{{0, QStringLiteral("Субтитры")}, {1, QStringLiteral(":/style/pix/standardbuttons/subtitles.png")}},
                              Row{{0, QStringLiteral("Формат изображения с длинным названием")}}};
    const QVariantMap barkerStyle{{QStringLiteral("textBackgroundHeight"), 50},
                                  {QStringLiteral("textOffset"), QPoint(16, 10)},
                                  {QStringLiteral("textSpacing"), 12},
                                  {QStringLiteral("fontSize"), 20}};

    catalogue.layouts << Layout{QStringLiteral("initSportEventRender"),
                                initSportEventRender,
                                QStringLiteral("SportEventRender"),
                                QVariantMap{{QStringLiteral("iconSize"), QSize(80, 60)},
                                            {QStringLiteral("iconBackgroundMargin"), 4},
                                            {QStringLiteral("nameSpacing"), 12}},
                                QSize(700, 68),
                                // The list's day headings go to the group's layout.
                                events.mid(0, 2)};
    catalogue.layouts << Layout{QStringLiteral("initSportEventGroupRender"), initSportEventGroupRender,
                                QStringLiteral("ProgramGroupRender"), QVariantMap{{QStringLiteral("fontSize"), 18}},
                                QSize(700, 40),
                                {events.at(2), Row{{33, start.addDays(1)}, {FlagsRole, int(Qt::NoItemFlags)}},
                                 Row{{33, start.addDays(2)}, {FlagsRole, int(Qt::NoItemFlags)}}}};
    catalogue.layouts << Layout{QStringLiteral("initOlympicResultsRender"),
                                initOlympicResultsRender,
                                QStringLiteral("OlympicResultsRender"),
                                QVariantMap{{QStringLiteral("positionWidth"), 40},
                                            {QStringLiteral("flagWidth"), 50},
                                            // The least room for the country beside the medals.
                                            {QStringLiteral("countryWidth"), 200},
                                            // Room for three figures beside the medal.
                                            {QStringLiteral("medalCountWidth"), 50},
                                            {QStringLiteral("medalIconWidth"), 30},
                                            {QStringLiteral("totalTextWidth"), 80},
                                            {QStringLiteral("countrySpacing"), 10},
                                            {QStringLiteral("medalSpacing"), 16},
                                            {QStringLiteral("totalSpacing"), 6}},
                                QSize(800, 56),
                                medalSamples()};
    catalogue.layouts << Layout{QStringLiteral("initBarkerPanelRender"), initBarkerPanelRender,
                                QStringLiteral("BarkerPanelRender"), barkerStyle, QSize(800, 50), barker};
    catalogue.layouts << Layout{QStringLiteral("initPlayerSettingsCategoryRender"), initPlayerSettingsCategoryRender,
                                QStringLiteral("PlayerSettingsRender"), QVariantMap{{QStringLiteral("fontSize"), 16}},
                                QSize(400, 50), settings};
    catalogue.layouts << Layout{QStringLiteral("initPlayerSettingsSubMenuRender"),
                                initPlayerSettingsSubMenuRender,
                                QStringLiteral("PlayerSettingsRender"),
                                QVariantMap{{QStringLiteral("fontSize"), 16},
                                            {QStringLiteral("iconSize"), QSize(32, 32)},
                                            {QStringLiteral("spacing"), 10}},
                                QSize(400, 50),
                                settings};

    const int L = lines(1);
    catalogue.cases << Case{QStringLiteral("name centred on the logo"),
                            QStringLiteral("initSportEventRender"),
                            events.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("icon-background"), kDecorator, QRect(4, 4, 80, 60)),
                             at(QStringLiteral("icon"), kImage, QRect(4, 4, 80, 60)),
                             at(QStringLiteral("time-name"), kLine, QRect(96, 4 + (60 - L) / 2, 700 - 96, 0))}};
    // A narrow column's style gives the name two lines beside the time's
    // column, centred on the logo, the time on the name's first line, also
    // where the column is narrower than one of the name's words.
    const QFontMetrics metrics(rowFont());
    const int timeWidth = qMax(metrics.horizontalAdvance(QStringLiteral("00:00")),
                               metrics.horizontalAdvance(QStringLiteral("14:30")));
    const QVariantMap narrow{{QStringLiteral("iconSize"), QSize(80, 60)},
                             {QStringLiteral("iconBackgroundMargin"), 4},
                             {QStringLiteral("nameSpacing"), 12},
                             {QStringLiteral("textLineCount"), 2}};
    struct Narrow
    {
        int width;
        QString name;
    };
    const QList<Narrow> narrowRows{{400, QStringLiteral("Биатлон. Спринт. Женщины. Гонка преследования")},
                                   {400, QStringLiteral("Биатлон")},
                                   {260, QStringLiteral("Биатлон. Женщины. Преследование")}};
    for (const Narrow &row : narrowRows) {
        const int nameLeft = 96 + timeWidth + 12;
        const int needed = metrics.boundingRect(QRect(0, 0, row.width - nameLeft, 1 << 16),
                                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, row.name)
                               .height();
        const int height = L * qBound(1, (needed + L - 1) / L, 2);
        const int top = 4 + (60 - height) / 2;
        catalogue.cases << Case{QStringLiteral("%1 px, name of %2 line(s) beside the time").arg(row.width).arg(height / L),
                                QStringLiteral("initSportEventRender"),
                                with(events.at(0), 0, row.name),
                                narrow,
                                QSize(row.width, 68),
                                {at(QStringLiteral("icon-background"), kDecorator, QRect(4, 4, 80, 60)),
                                 at(QStringLiteral("icon"), kImage, QRect(4, 4, 80, 60)),
                                 at(QStringLiteral("time"), kLine, QRect(96, top, timeWidth, L)),
                                 at(QStringLiteral("name"), height > L ? kText : kLine,
                                    QRect(nameLeft, top, row.width - nameLeft, height))}};
    }
    catalogue.cases << Case{QStringLiteral("day header"), QStringLiteral("initSportEventGroupRender"), events.at(2),
                            std::nullopt, QSize(), {at(QString(), kText, QRect(0, 0, 700, 40))}};
    // The figures fill their columns' part of the row, a space after their
    // medal; the medals are squares in the middle of theirs.
    const int gap = QFontMetrics(rowFont()).horizontalAdvance(QStringLiteral(" 999"))
        - QFontMetrics(rowFont()).horizontalAdvance(QStringLiteral("999"));
    const int oneLine = QFontMetrics(rowFont()).boundingRect(QRect(110, 0, 250, 2 * L), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                                             QStringLiteral("Норвегия")).height();
    catalogue.cases << Case{QStringLiteral("one line of columns"),
                            QStringLiteral("initOlympicResultsRender"),
                            medalSamples().at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("position"), kText, QRect(0, 0, 40, 56)),
                             at(QStringLiteral("country"), kText, QRect(110, (56 - oneLine) / 2, 250, oneLine)),
                             at(QStringLiteral("flag"), kImage, QRect(50, 0, 50, 56)),
                             at(QStringLiteral("gold"), kText, QRect(406 + gap, 0, 50 - gap, 56)),
                             at(QStringLiteral("silver"), kText, QRect(502 + gap, 0, 50 - gap, 56)),
                             at(QStringLiteral("bronze"), kText, QRect(598 + gap, 0, 50 - gap, 56)),
                             at(QStringLiteral("total"), kText, QRect(750, 0, 50, 56)),
                             at(QStringLiteral("totalText"), QStringLiteral("static"), QRect(664, 0, 80, 56)),
                             at(QStringLiteral("goldIcon"), kDecorator, QRect(376, 13, 30, 30)),
                             at(QStringLiteral("silverIcon"), kDecorator, QRect(472, 13, 30, 30)),
                             at(QStringLiteral("bronzeIcon"), kDecorator, QRect(568, 13, 30, 30))}};
    // A row too narrow for the country beside the medals: the medals go
    // under its name, from where the name starts.
    const int under = 56 - L;
    const int medalTop = L + (under - 30) / 2;
    catalogue.cases << Case{QStringLiteral("narrow row"),
                            QStringLiteral("initOlympicResultsRender"),
                            medalSamples().at(1),
                            std::nullopt,
                            QSize(700, 56),
                            {at(QStringLiteral("position"), kText, QRect(0, 0, 40, L)),
                             at(QStringLiteral("country"), kLine, QRect(110, 0, 590, L)),
                             at(QStringLiteral("flag"), kImage, QRect(50, 0, 50, L)),
                             at(QStringLiteral("gold"), kText, QRect(140 + gap, L, 50 - gap, under)),
                             at(QStringLiteral("silver"), kText, QRect(236 + gap, L, 50 - gap, under)),
                             at(QStringLiteral("bronze"), kText, QRect(332 + gap, L, 50 - gap, under)),
                             at(QStringLiteral("total"), kText, QRect(484, L, 50, under)),
                             at(QStringLiteral("totalText"), QStringLiteral("static"), QRect(398, L, 80, under)),
                             at(QStringLiteral("goldIcon"), kDecorator, QRect(110, medalTop, 30, 30)),
                             at(QStringLiteral("silverIcon"), kDecorator, QRect(206, medalTop, 30, 30)),
                             at(QStringLiteral("bronzeIcon"), kDecorator, QRect(302, medalTop, 30, 30))}};

    const QString row = QStringLiteral("row");
    const int both = textWidth(QStringLiteral("012"), 20, 75) + textWidth(QStringLiteral("Discovery Channel"), 20, 75)
        + 2 * 16 + 12;
    catalogue.cases << Case{QStringLiteral("number and name"), QStringLiteral("initBarkerPanelRender"), barker.at(0),
                            std::nullopt, QSize(),
                            {at(QStringLiteral("text-background"), kDecorator, QRect(0, 0, both, 50)),
                             at(QStringLiteral("text-layout"), row, QRect(16, 10, 0, 30))}};
    // A title alone: no spacing.
    const int title = textWidth(barker.at(1).value(0).toString(), 20, 75) + 2 * 16;
    catalogue.cases << Case{QStringLiteral("title only"), QStringLiteral("initBarkerPanelRender"), barker.at(1),
                            std::nullopt, QSize(),
                            {at(QStringLiteral("text-background"), kDecorator, QRect(0, 0, title, 50)),
                             at(QStringLiteral("text-layout"), row, QRect(16, 10, 0, 30))}};
    catalogue.cases << Case{QStringLiteral("no texts"), QStringLiteral("initBarkerPanelRender"), barker.at(2),
                            std::nullopt, QSize(),
                            {at(QStringLiteral("text-background"), kDecorator, QRect(0, 0, 0, 50)),
                             at(QStringLiteral("text-layout"), row, QRect(16, 10, 0, 30))}};
    // A title longer than the row: the background ends at the row's edge.
    catalogue.cases << Case{QStringLiteral("long title cut at the edge"), QStringLiteral("initBarkerPanelRender"),
                            barker.at(3), std::nullopt, QSize(),
                            {at(QStringLiteral("text-background"), kDecorator, QRect(0, 0, 800, 50)),
                             at(QStringLiteral("text-layout"), row, QRect(16, 10, 0, 30))}};

    // The rows are taller than the line: the name keeps to their middle.
    const int settingsLine = lines(1, 16);
    catalogue.cases << Case{QStringLiteral("title in the middle"),
                            QStringLiteral("initPlayerSettingsCategoryRender"),
                            settings.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("name"), kLine, QRect(0, (50 - settingsLine) / 2, 400, settingsLine))}};
    catalogue.cases << Case{QStringLiteral("icon at the right"),
                            QStringLiteral("initPlayerSettingsSubMenuRender"),
                            settings.at(0),
                            std::nullopt,
                            QSize(),
                            {at(QStringLiteral("image"), kImage, QRect(368, 9, 32, 32)),
                             at(QStringLiteral("name"), kLine, QRect(0, (50 - settingsLine) / 2, 358, settingsLine))}};
}
} // namespace

ORV_LAYOUT_CASES(sportLayoutCases);

namespace {
void sportCompoundCases(LayoutCases::Catalogue &catalogue)
{
    using LayoutCases::CompoundCase;
    using LayoutCases::FlagsRole;
    using LayoutCases::Row;
    catalogue.compounds << CompoundCase{QStringLiteral("day header"), createSportEventRender,
                                        Row{{33, QDateTime(QDate(2026, 2, 10), QTime(0, 0))},
                                            {FlagsRole, int(Qt::ItemIsSelectable)}},
                                        false, QStringLiteral("ProgramGroupRender")};
    catalogue.compounds << CompoundCase{QStringLiteral("event"), createSportEventRender,
                                        Row{{0, QStringLiteral("Biathlon")}}, true, QStringLiteral("SportEventRender")};
}
} // namespace

ORV_LAYOUT_CASES(sportCompoundCases);
