// The movie info block over a plain item model standing in for the VOD
// list models: which blocks a record shows, where they sit and what they
// say in both modes, when the model is read, and bad records and styles.
// Heights come from the fonts' metrics; fonts and icons are set here.

#include "tvscreens/widgets/orvzumovieinfowidget.h"
#include "tvscreens/widgets/orvzumovieinfowidget_p.h"

#include "toolkit/orvformattedtext.h"
#include "toolkit/orvrenderlabel.h"

#include <QtCore/QTime>
#include <QtGui/QFontMetrics>
#include <QtGui/QPixmap>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <cmath>

using MovieRoles = QMap<int, QVariant>;
using Private = OrvZuMovieInfoWidgetPrivate;

namespace {

enum : int {
    NameRole = 0,
    GenresRole = 34,
    YearRole = 35,
    CountryRole = 36,
    RatingRole = 40,
    DescriptionRole = 44,
    AgeRole = 50,
    ImdbRole = 69,
    KinopRole = 70,
    DurationRole = 71,
    StatusRole = 99,
    ActorsRole = 86,
    DirectorRole = 87
};

// Where the age icon is expected.
enum AgePlace { AgeAtLeft, AgeAfterDuration, AgeAfterGenres };

const int Spacing = 10;
const int TimeGap = 6;
const int GenreGap = 14;
const QMargins Margins(12, 8, 12, 8);
const QSize WidgetSize(600, 700);
const QSize IconSize(30, 30);
const QSize RatingIconSize(80, 40);
const QSize RateIconSize(70, 26);
const QSize RatesSize(300, 30);

// Counts reads, to tell when the widget looks at the model.
class CountingModel : public QStandardItemModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        ++reads;
        return QStandardItemModel::data(index, role);
    }
    mutable int reads = 0;
};

QFont textFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    return font;
}

QFont nameFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    return font;
}

// A laid-out line of text in the font; an empty text takes the line spacing.
int lineHeight(const QFont &font, bool empty = false)
{
    const QFontMetricsF metrics(font);
    const int spacing = QFontMetrics(font).lineSpacing();
    return empty ? spacing : qMax(spacing, int(std::ceil(metrics.ascent() + metrics.descent())));
}

QPixmap solidPixmap(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::gray);
    return pixmap;
}

QVariant formatted(const QString &header, const QString &body)
{
    OrvFormattedText text;
    text.appendColoredText(header, QColor(255, 178, 46));
    text.text += body;
    return QVariant::fromValue(text);
}

QString longDescription(int bytes)
{
    const QString sentence =
        QStringLiteral("Сыщик %1 ищет пропавшую картину по всему городу, а ночью пишет письма в редакцию. ");
    QString text;
    while (text.toUtf8().size() < bytes)
        text += sentence;
    return text;
}

MovieRoles fullMovie()
{
    return {
        {NameRole, QStringLiteral("Брат 2")},
        {StatusRole, QStringLiteral("В прокате до 31 декабря")},
        {AgeRole, QStringLiteral("16+")},
        {GenresRole, QStringLiteral("Боевик, драма")},
        {YearRole, 2000},
        {CountryRole, QStringLiteral("Россия")},
        {DurationRole, QTime(2, 7)},
        {ActorsRole, formatted(QStringLiteral("Актёры: "), QStringLiteral("Сергей Бодров"))},
        {DirectorRole, formatted(QStringLiteral("Режиссёр: "), QStringLiteral("Алексей Балабанов"))},
        {DescriptionRole, QStringLiteral("Данила едет в Америку. Скидка %1 не действует.")},
        {ImdbRole, 7.7},
        {KinopRole, 8.2},
        {RatingRole, 4.5},
    };
}

MovieRoles without(MovieRoles record, const QList<int> &roles)
{
    for (int role : roles)
        record.remove(role);
    return record;
}

MovieRoles with(MovieRoles record, int role, const QVariant &value)
{
    record.insert(role, value);
    return record;
}

QStandardItem *movieItem(const MovieRoles &record)
{
    auto *item = new QStandardItem;
    for (auto it = record.cbegin(); it != record.cend(); ++it)
        item->setData(it.value(), it.key());
    return item;
}

// As the factory and the style set the widget up.
OrvZuMovieInfoWidget *makeInfo(QWidget *parent, OrvZuMovieInfoWidget::Mode mode, bool icons = true)
{
    auto *info = new OrvZuMovieInfoWidget(parent);
    info->setFont(textFont());
    info->setNameLabelFont(nameFont());
    info->setLabelSpacing(Spacing);
    info->setTimeSpacing(TimeGap);
    info->setGenreDurationSpacing(GenreGap);
    info->setContentsMargins(Margins);
    if (icons) {
        info->setTimeIcon(solidPixmap(IconSize));
        info->setAgeRatingIcon(solidPixmap(IconSize));
        info->setRatingIcon(solidPixmap(RatingIconSize));
        info->setImdbIcon(solidPixmap(RateIconSize));
        info->setKinopIcon(solidPixmap(RateIconSize));
    }
    info->findChild<QWidget *>(QStringLiteral("OrvZuMovieInfoWidget_RatesDisplay"))->resize(RatesSize);
    info->findChild<QWidget *>(QStringLiteral("OrvZuMovieInfoWidget_KinopoiskIconLabel"))->move(150, 0);
    info->setMode(mode);
    info->setGeometry(QRect(QPoint(0, 0), WidgetSize));
    return info;
}

QLabel *label(OrvZuMovieInfoWidget *info, const char *name)
{
    return info->findChild<QLabel *>(QLatin1String(name));
}

// The blocks' tops as the layout should give them, for one-line texts
// (the description aside).
struct Tops
{
    int status = -1;
    int rating = -1;
    int rates = -1;
    int genres = 0;
    int yearCountry = 0;
    int clock = 0;
    int actors = -1;
    int director = -1;
    int description = 0;
};

// The duration's own line: in the compact mode, and in the detailed one
// under genres that cannot stand whole beside it.
Tops expectedTops(const MovieRoles &record, bool detailed, bool durationLine, const QString &yearCountry, bool rating,
                  bool rates)
{
    const int line = lineHeight(textFont());
    Tops tops;
    int y = Margins.top();
    if (!detailed)
        y += QFontMetrics(nameFont()).lineSpacing() + Spacing;
    if (!record.value(StatusRole).toString().isEmpty()) {
        tops.status = y;
        y += line + Spacing;
    }
    if (rating && rates) {
        // The rates follow the rating on its line.
        tops.rating = tops.rates = y;
        y += qMax(RatingIconSize.height(), RatesSize.height()) + Spacing;
    } else if (rating) {
        tops.rating = y;
        y += RatingIconSize.height() + Spacing;
    } else if (rates) {
        tops.rates = y;
        y += RatesSize.height() + Spacing;
    }
    if (rating || rates)
        y += Spacing;
    tops.genres = y;
    const QString genres = record.value(GenresRole).toString();
    const bool noGenres = genres.isEmpty();
    // Genres wider than the line wrap onto a second one; a single word wider
    // than the line ends in "…" on its one.
    const int width = WidgetSize.width() - Margins.left() - Margins.right();
    const auto linesOf = [width](const QString &text) {
        return QFontMetrics(textFont()).horizontalAdvance(text) > width && text.contains(QLatin1Char(' ')) ? 2 : 1;
    };
    if (!noGenres)
        y += linesOf(genres) * line;
    else if (!durationLine && (record.contains(DurationRole) || record.contains(AgeRole)))
        y += lineHeight(textFont(), true);
    tops.yearCountry = y;
    // So do a year and countries wider than the line.
    if (!yearCountry.isEmpty())
        y += linesOf(yearCountry) * line + Spacing;
    if (durationLine) {
        tops.clock = y;
        if (record.contains(DurationRole) || record.contains(AgeRole))
            y += IconSize.height() - 1 + Spacing;
    }
    if (detailed) {
        tops.actors = y;
        if (!record.value(ActorsRole).value<OrvFormattedText>().text.isEmpty())
            y += line + Spacing;
        tops.director = y;
        if (!record.value(DirectorRole).value<OrvFormattedText>().text.isEmpty())
            y += line + Spacing;
    }
    tops.description = y;
    return tops;
}

QRect contents()
{
    return QRect(QPoint(0, 0), WidgetSize).marginsRemoved(Margins);
}

} // namespace

class tst_OrvZuMovieInfoWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordLayout_data()
    {
        QTest::addColumn<MovieRoles>("record");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("yearCountry");
        QTest::addColumn<bool>("durationShown");
        QTest::addColumn<bool>("ratingShown");
        QTest::addColumn<bool>("ratesShown");
        QTest::addColumn<QString>("imdb");
        QTest::addColumn<QString>("kinop");
        QTest::addColumn<int>("agePlace");

        const MovieRoles full = fullMovie();
        const QString both = QStringLiteral("2000, Россия");
        const double nan = std::nan("");
        const QString longName = QStringLiteral("Приключения").repeated(18).left(200);
        const MovieRoles longTexts = with(with(with(full, GenresRole, longName), CountryRole, longName), DescriptionRole,
                                          longDescription(10 * 1024));
        for (int mode : {0, 1}) {
            const char *suffix = mode == 0 ? ", compact" : ", detailed";
            auto row = [suffix](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(suffix))); };
            row("full") << full << mode << both << true << true << true << "7.70" << "8.20" << int(AgeAfterDuration);
            row("country alone") << without(full, {YearRole}) << mode << "Россия" << true << true << true << "7.70" << "8.20"
                                 << int(AgeAfterDuration);
            row("year alone") << without(full, {CountryRole}) << mode << "2000" << true << true << true << "7.70" << "8.20"
                              << int(AgeAfterDuration);
            row("year 0") << with(full, YearRole, 0) << mode << "Россия" << true << true << true << "7.70" << "8.20"
                          << int(AgeAfterDuration);
            row("year negative, no country") << without(with(full, YearRole, -1999), {CountryRole}) << mode << "" << true
                                             << true << true << "7.70" << "8.20" << int(AgeAfterDuration);
            row("series") << without(full, {DurationRole}) << mode << both << false << true << true << "7.70" << "8.20"
                          << int(mode == 0 ? AgeAtLeft : AgeAfterGenres);
            row("imdb only") << without(full, {KinopRole, RatingRole}) << mode << both << true << false << true << "7.70"
                             << "" << int(AgeAfterDuration);
            row("kinopoisk only") << without(full, {ImdbRole}) << mode << both << true << true << true << ""
                                  << "8.20" << int(AgeAfterDuration);
            row("no ratings") << without(full, {ImdbRole, KinopRole, RatingRole}) << mode << both << true << false << false
                              << "" << "" << int(AgeAfterDuration);
            row("ratings NaN") << with(with(with(full, ImdbRole, nan), KinopRole, nan), RatingRole, nan) << mode << both
                               << true << false << false << "" << "" << int(AgeAfterDuration);
            row("not rated yet") << with(full, RatingRole, 0.0) << mode << both << true << false << true << "7.70"
                                 << "8.20" << int(AgeAfterDuration);
            row("rates 0 and below") << with(with(full, ImdbRole, 0.0), KinopRole, -1.0) << mode << both << true << true << false
                                     << ""
                                     << "" << int(AgeAfterDuration);
            row("no genres") << without(full, {GenresRole}) << mode << both << true << true << true << "7.70" << "8.20"
                             << int(AgeAfterDuration);
            // Nothing for the genres' line: the detailed mode keeps no empty line.
            row("no genres, duration or age")
                << without(full, {GenresRole, DurationRole, AgeRole}) << mode << both << false << true << true << "7.70"
                << "8.20" << int(AgeAtLeft);
            // The age alone on the genres' line starts it, not a gap after no genres.
            row("age without genres or duration") << without(full, {GenresRole, DurationRole}) << mode << both << false
                                                  << true << true << "7.70" << "8.20" << int(AgeAtLeft);
            row("missing roles") << MovieRoles() << mode << "" << false << false << false << "" << ""
                                 << int(AgeAtLeft);
            row("200-character names, 10 KB description")
                << longTexts << mode << QStringLiteral("2000, ") + longName << true << true << true << "7.70" << "8.20"
                << int(AgeAfterDuration);
        }
    }
    void recordLayout()
    {
        QFETCH(MovieRoles, record);
        QFETCH(int, mode);
        QFETCH(QString, yearCountry);
        QFETCH(bool, durationShown);
        QFETCH(bool, ratingShown);
        QFETCH(bool, ratesShown);
        QFETCH(QString, imdb);
        QFETCH(QString, kinop);
        QFETCH(int, agePlace);
        const bool detailed = mode == 1;
        // Genres of 200 characters cannot stand whole beside the duration.
        const bool durationLine = !detailed || record.value(GenresRole).toString().size() > 100;

        QStandardItemModel model;
        model.appendRow(movieItem(record));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::Mode(mode));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // No movie yet: no age icon.
        QVERIFY(!Private::get(info)->ageIcon.visible);
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const QRect r = contents();

        // What shows and what it says.
        QCOMPARE(d->yearCountryText.text(), yearCountry);
        QCOMPARE(d->durationVisible, durationShown);
        QCOMPARE(d->durationText.text(), durationShown ? QStringLiteral("02:07") : QString());
        QCOMPARE(d->ageIcon.visible, record.contains(AgeRole));
        QCOMPARE(label(info, "OrvZuMovieInfoWidget_RatingLabel")->isHidden(), !ratingShown);
        QCOMPARE(d->ratingIconLabel->isHidden(), !ratingShown);
        QCOMPARE(d->ratesDisplay->isHidden(), !ratesShown);
        QCOMPARE(label(info, "OrvZuMovieInfoWidget_ImdbRateLabel")->text(), imdb);
        QCOMPARE(label(info, "OrvZuMovieInfoWidget_KinopoiskRateLabel")->text(), kinop);
        // A missing rate has no badge.
        QCOMPARE(d->imdbRateLabel->isHidden(), imdb.isEmpty());
        QCOMPARE(d->imdbIconLabel->isHidden(), imdb.isEmpty());
        QCOMPARE(d->kinopRateLabel->isHidden(), kinop.isEmpty());
        QCOMPARE(d->kinopIconLabel->isHidden(), kinop.isEmpty());
        // The first shown badge starts the rates, on the rating's line after it.
        const int ratesLeft = r.left() + (ratingShown ? RatingIconSize.width() + Spacing : 0);
        if (ratesShown) {
            const QLabel *first = imdb.isEmpty() ? d->kinopIconLabel : d->imdbIconLabel;
            QCOMPARE(first->mapTo(info, QPoint(0, 0)).x(), ratesLeft);
            if (!imdb.isEmpty() && !kinop.isEmpty())
                QCOMPARE(d->kinopIconLabel->mapTo(info, QPoint(0, 0)).x(), ratesLeft + 150);
        }
        if (imdb.isEmpty() && !kinop.isEmpty()) {
            // The next movie with both rates puts the badge back in its place.
            QStandardItemModel both;
            both.appendRow(movieItem(with(record, ImdbRole, 7.7)));
            info->setContentIndex(both.index(0, 0));
            QCOMPARE(d->kinopIconLabel->mapTo(info, QPoint(0, 0)).x(), ratesLeft + 150);
            info->setContentIndex(model.index(0, 0));
        }
        QCOMPARE(d->descriptionText.text(), record.value(DescriptionRole).toString());
        QCOMPARE(d->nameLabel->isVisible(), !detailed);
        if (!detailed) {
            QCOMPARE(d->nameLabel->text(), record.value(NameRole).toString());
            QCOMPARE(d->nameLabel->geometry(), QRect(r.left(), r.top(), r.width(), QFontMetrics(nameFont()).lineSpacing()));
        }

        // Where the blocks sit.
        const Tops tops = expectedTops(record, detailed, durationLine, yearCountry, ratingShown, ratesShown);
        if (tops.status >= 0)
            QCOMPARE(d->statusText.pos(), QPoint(r.left(), tops.status));
        if (ratingShown) {
            QCOMPARE(d->ratingIconLabel->geometry(), QRect(QPoint(r.left(), tops.rating), RatingIconSize));
            const QRect value = d->ratingValueLabel->geometry();
            QCOMPARE(value.top(), tops.rating);
            QCOMPARE(value.height(), RatingIconSize.height());
            QCOMPARE(value.right(), d->ratingIconLabel->geometry().right());
        }
        if (ratesShown) {
            // As wide as its badges.
            const int badges = imdb.isEmpty() || kinop.isEmpty() ? RateIconSize.width() : 150 + RateIconSize.width();
            QCOMPARE(d->ratesDisplay->geometry(), QRect(ratesLeft, tops.rates, badges, RatesSize.height()));
            QCOMPARE(d->imdbRateLabel->geometry().right(), d->imdbIconLabel->geometry().right());
            QCOMPARE(d->kinopRateLabel->geometry().right(), d->kinopIconLabel->geometry().right());
            QCOMPARE(d->kinopRateLabel->geometry().top(), d->kinopIconLabel->geometry().top());
            QCOMPARE(d->kinopRateLabel->height(), RateIconSize.height());
        }
        QCOMPARE(d->genresText.pos(), QPoint(r.left(), tops.genres));
        QCOMPARE(d->yearCountryText.pos(), QPoint(r.left(), tops.yearCountry));
        const QRect clock = d->timeIcon.rect();
        if (detailed) {
            QCOMPARE(d->actorsText.pos(), QPoint(r.left(), tops.actors));
            QCOMPARE(d->directorText.pos(), QPoint(r.left(), tops.director));
            QVERIFY(d->directorText.lineCount() <= 2);
        }
        if (durationLine) {
            QCOMPARE(clock.topLeft(), QPoint(r.left() - TimeGap, tops.clock));
        } else {
            const QRect genres = d->genresText.boundingRect();
            QCOMPARE(clock.left(), genres.right() + GenreGap);
        }
        QCOMPARE(d->durationText.x(), clock.right() + TimeGap);
        QCOMPARE(d->durationText.y(), clock.top() + (clock.height() - lineHeight(textFont(), !durationShown)) / 2);
        int ageLeft = r.left();
        if (agePlace == AgeAfterDuration)
            ageLeft = d->durationText.boundingRect().right() + GenreGap;
        else if (agePlace == AgeAfterGenres)
            ageLeft = d->genresText.boundingRect().right() + GenreGap;
        QCOMPARE(d->ageIcon.position, QPoint(ageLeft, clock.top()));
        QCOMPARE(d->ageRatingText.x(), d->ageIcon.rect().right() + TimeGap);
        QCOMPARE(d->descriptionText.pos(), QPoint(r.left(), tops.description));
        QCOMPARE(d->descriptionText.maximumSize().height(), r.bottom() + 1 - tops.description);

        // Nothing runs past the right edge or the bottom; long texts are elided.
        for (const OrvStaticText *text : std::as_const(d->labels)) {
            if (!text->isEmpty() && (detailed || (text != &d->actorsText && text != &d->directorText)))
                QVERIFY2(text->boundingRect().right() <= r.right(), qPrintable(text->text().left(40)));
        }
        if (!d->descriptionText.isEmpty()) {
            const QTextLine last = d->descriptionText.lineAt(d->descriptionText.lineCount() - 1);
            QVERIFY(d->descriptionText.y() + last.y() + last.height() <= r.bottom() + 1);
        }
        if (record.value(DescriptionRole).toString().size() > 5000)
            QVERIFY(d->descriptionText.layoutText().endsWith(QChar(0x2026)));
        if (yearCountry.size() > 100)
            QVERIFY(d->yearCountryText.layoutText().endsWith(QChar(0x2026)));

        // Scroll stops: the blocks, actors and director in both modes, then
        // every description line.
        QList<int> expected{d->statusText.y()};
        if (ratingShown)
            expected << tops.rating;
        if (ratesShown)
            expected << tops.rates;
        expected << tops.genres << d->actorsText.y() << d->directorText.y();
        if (!d->descriptionText.isEmpty()) {
            for (int i = 0; i < d->descriptionText.lineCount(); ++i)
                expected << int(tops.description + d->descriptionText.lineAt(i).y());
        }
        QCOMPARE(info->scrollPositions(), expected);
    }

    // Actors and director keep their stops after a switch to the compact
    // mode, where they are not placed.
    // The compact header's name: one line while it fits, as many lines as
    // it wraps into (up to three, or a quarter of a taller block) rather
    // than an ellipsis where it does not, the blocks under it moved down.
    void nameWrapsWhereOneLineCannotHoldIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("lines");
        const int line = QFontMetrics(nameFont()).lineSpacing();
        const int quarter = (WidgetSize.height() - Margins.top() - Margins.bottom()) / (4 * line);
        QTest::newRow("short") << QStringLiteral("Брат 2") << WidgetSize.height() << 1;
        QTest::newRow("two lines' worth") << QStringLiteral("Пираты Карибского моря: На странных берегах")
                                          << WidgetSize.height() << 2;
        QTest::newRow("three lines' worth")
            << QStringLiteral("National Geographic Wild: Secrets of the Deep Ocean, Season 4 — Part Two, the Abyss")
            << WidgetSize.height() << 3;
        QTest::newRow("longer, in a tall block") << QStringLiteral("Приключения ").repeated(16) << WidgetSize.height()
                                                 << quarter;
        QTest::newRow("longer, in a short block") << QStringLiteral("Приключения ").repeated(16) << 300 << 3;
    }
    void nameWrapsWhereOneLineCannotHoldIt()
    {
        QFETCH(QString, name);
        QFETCH(int, height);
        QFETCH(int, lines);
        QVERIFY(lines <= 3 || height == WidgetSize.height());
        QStandardItemModel model;
        model.appendRow(movieItem(with(fullMovie(), NameRole, name)));
        QWidget window;
        window.resize(WidgetSize.width(), height);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::CompactMode);
        info->resize(WidgetSize.width(), height);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const QRect r = QRect(0, 0, WidgetSize.width(), height).marginsRemoved(Margins);
        const int line = QFontMetrics(nameFont()).lineSpacing();
        QCOMPARE(d->nameLabel->lineCount(), lines);
        QCOMPARE(d->nameLabel->geometry(), QRect(r.left(), r.top(), r.width(), line * lines));
        QVERIFY(d->genresText.pos().y() >= d->nameLabel->geometry().bottom() + 1);
        QVERIFY(info->sizeHint().height() >= d->nameLabel->height() + line);

        // The next movie's short name takes one line again.
        QStandardItemModel shortName;
        shortName.appendRow(movieItem(with(fullMovie(), NameRole, QStringLiteral("Брат"))));
        info->setContentIndex(shortName.index(0, 0));
        QCOMPARE(d->nameLabel->lineCount(), 1);
        QCOMPARE(d->nameLabel->height(), line);
    }

    // Genres too long for the line beside the duration wrap onto a second
    // line, whole, and the year and country follow them; past two lines
    // they end in "…". Short genres keep one line beside the duration.
    void genresWrapOntoASecondLine_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("genres");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("elided");
        const QString twoLines = QStringLiteral("Драма, музыкальный, семейный, исторический, биография");
        const QString longer = QStringLiteral("Приключения, ").repeated(12);
        for (int mode : {0, 1}) {
            const char *suffix = mode == 0 ? ", compact" : ", detailed";
            QTest::newRow(qPrintable(QStringLiteral("short") + QLatin1String(suffix)))
                << mode << QStringLiteral("Боевик, драма") << 1 << false;
            QTest::newRow(qPrintable(QStringLiteral("two lines' worth") + QLatin1String(suffix)))
                << mode << twoLines << 2 << false;
            QTest::newRow(qPrintable(QStringLiteral("longer") + QLatin1String(suffix))) << mode << longer << 2 << true;
        }
    }
    void genresWrapOntoASecondLine()
    {
        QFETCH(int, mode);
        QFETCH(QString, genres);
        QFETCH(int, lines);
        QFETCH(bool, elided);
        QStandardItemModel model;
        model.appendRow(movieItem(with(fullMovie(), GenresRole, genres)));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::Mode(mode));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        QCOMPARE(d->genresText.lineCount(), lines);
        QCOMPARE(d->genresText.layoutText().endsWith(QChar(0x2026)), elided);
        if (!elided)
            QCOMPARE(d->genresText.layoutText().simplified(), genres.simplified());
        const QRect text = d->genresText.boundingRect();
        QVERIFY(contents().contains(text));
        QVERIFY(d->yearCountryText.y() >= text.bottom() + 1);
        QVERIFY(d->yearCountryText.y() - text.bottom() <= lineHeight(textFont()));
    }

    void actorsAndDirectorStopsKeptInCompactMode()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const int actors = d->actorsText.y();
        const int director = d->directorText.y();
        QVERIFY(actors > d->genresText.y());
        QVERIFY(director > actors);

        info->setMode(OrvZuMovieInfoWidget::CompactMode);
        info->setContentIndex(model.index(0, 0));
        const QList<int> stops = info->scrollPositions();
        // Status, rating, rates, genres, then actors and director.
        QCOMPARE(stops.mid(4, 2), QList<int>({actors, director}));
        QVERIFY(d->nameLabel->isVisible());
    }

    // A narrow card with one line left for the director: the name stands
    // elided beside its header on that line, not wrapped below the bottom.
    void directorKeepsToTheLinesLeft()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int width = Margins.left() + Margins.right()
                          + QFontMetrics(textFont()).horizontalAdvance(QStringLiteral("Режиссёр: Алексей")) + 4;
        info->resize(width, WidgetSize.height());
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const int line = QFontMetrics(textFont()).lineSpacing();
        // The actors give lines back as the card shortens: settle the height.
        for (int top = -1; top != d->directorText.y();) {
            top = d->directorText.y();
            info->resize(width, top + line + line / 2 + Margins.bottom());
        }
        const int bottom = info->contentsRect().bottom() + 1;
        QCOMPARE(d->directorText.lineCount(), 1);
        QVERIFY(d->directorText.y() + d->directorText.lineAt(0).height() <= bottom);
        const QString shown = d->directorText.layoutText();
        QVERIFY2(shown.startsWith(QStringLiteral("Режиссёр: Алек")) && shown.endsWith(QChar(0x2026)), qPrintable(shown));
    }

    void hiddenWidgetOnlyStores()
    {
        CountingModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::CompactMode);
        Private *d = Private::get(info);

        info->setContentIndex(model.index(0, 0));
        info->onDataChanged(model.index(0, 0), model.index(0, 0));
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(info, &languageChange);
        QCOMPARE(model.reads, 0);
        QCOMPARE(d->genresText.text(), QString());
        QCOMPARE(info->contentIndex(), model.index(0, 0));

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(model.reads > 0);
        QCOMPARE(d->genresText.text(), QStringLiteral("Боевик, драма"));
        QCOMPARE(d->nameLabel->text(), QStringLiteral("Брат 2"));
    }

    void prepareToRenderAppliesAtOnce()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        Private *d = Private::get(info);
        info->setContentIndex(model.index(0, 0));
        QCOMPARE(d->yearCountryText.text(), QString());

        QEvent prepare{QEvent::Type(1006)};
        QCoreApplication::sendEvent(info, &prepare);
        QVERIFY(!info->isVisible());
        QCOMPARE(d->yearCountryText.text(), QStringLiteral("2000, Россия"));
        QCOMPARE(d->actorsText.text(), QStringLiteral("Актёры: Сергей Бодров"));
        QCOMPARE(d->actorsText.additionalFormats().size(), 1);
        QVERIFY(!info->scrollPositions().isEmpty());
    }

    void dataChangedRereadsOnlyTheShownRow()
    {
        QStandardItemModel model;
        for (int row = 0; row < 3; ++row)
            model.appendRow(movieItem(with(fullMovie(), YearRole, 2000 + row)));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::CompactMode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(1, 0));
        Private *d = Private::get(info);
        QCOMPARE(d->yearCountryText.text(), QStringLiteral("2001, Россия"));

        model.setData(model.index(1, 0), 1999, YearRole);
        info->onDataChanged(model.index(2, 0), model.index(2, 0));
        QCOMPARE(d->yearCountryText.text(), QStringLiteral("2001, Россия"));
        info->onDataChanged(model.index(0, 0), model.index(2, 0));
        QCOMPARE(d->yearCountryText.text(), QStringLiteral("1999, Россия"));
    }

    void descriptionOfAnotherIndexIgnored()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(without(fullMovie(), {DescriptionRole})));
        model.appendRow(movieItem(with(fullMovie(), DescriptionRole, QStringLiteral("Чужое описание"))));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const int blockStops = info->scrollPositions().size();

        info->setMovieFieldData(model.index(1, 0), DescriptionRole);
        QCOMPARE(d->descriptionText.text(), QString());
        model.setData(model.index(0, 0), QStringLiteral("Своё описание, %1 раз"), DescriptionRole);
        info->setMovieFieldData(model.index(0, 0), GenresRole);
        QCOMPARE(d->descriptionText.text(), QString());
        info->setMovieFieldData(model.index(0, 0), DescriptionRole);
        QCOMPARE(d->descriptionText.text(), QStringLiteral("Своё описание, %1 раз"));
        QCOMPARE(info->scrollPositions().size(), blockStops + 1);
    }

    // The description arrives after the record: the next paint reads it
    // and gives it the height left.
    void emptyDescriptionReadAtPaint()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(without(fullMovie(), {DescriptionRole})));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::CompactMode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const int blockStops = info->scrollPositions().size();

        const QString description = longDescription(3000);
        model.setData(model.index(0, 0), description, DescriptionRole);
        QCOMPARE(d->descriptionText.text(), QString());
        info->grab();
        QCOMPARE(d->descriptionText.text(), description);
        QCOMPARE(d->descriptionText.maximumSize().height(), contents().bottom() + 1 - d->descriptionText.y());
        QVERIFY(info->scrollPositions().size() > blockStops + 3);
    }

    // A line too narrow for the rating and all the rates keeps the rates
    // on a line of their own, under the rating, whole.
    void ratesTooWideForTheRatingLineGoUnder()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        // One pixel short of the rating, its gap and both badges.
        const int row = RatingIconSize.width() + Spacing + 150 + RateIconSize.width();
        info->resize(row - 1 + Margins.left() + Margins.right(), WidgetSize.height());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const QRect rating = d->ratingIconLabel->geometry();
        QCOMPARE(d->ratesDisplay->geometry(),
                 QRect(Margins.left(), rating.bottom() + 1 + Spacing, 150 + RateIconSize.width(), RatesSize.height()));
        info->resize(row + Margins.left() + Margins.right(), WidgetSize.height());
        QCOMPARE(d->ratesDisplay->pos(), QPoint(rating.right() + 1 + Spacing, rating.top()));
    }

    void clearEmptiesTheMovie()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);

        info->clear();
        for (const char *name : {"OrvZuMovieInfoWidget_RatingLabel", "OrvZuMovieInfoWidget_ImdbRateLabel",
                                 "OrvZuMovieInfoWidget_KinopoiskRateLabel"})
            QCOMPARE(label(info, name)->text(), QStringLiteral("0.00"));
        QVERIFY(d->ratingValueLabel->isHidden());
        QVERIFY(d->ratingIconLabel->isHidden());
        QVERIFY(d->ratesDisplay->isHidden());
        for (const OrvStaticText *text : {&d->genresText, &d->yearCountryText, &d->actorsText, &d->directorText,
                                          &d->descriptionText})
            QCOMPARE(text->text(), QString());
        QCOMPARE(d->durationText.text(), QStringLiteral("00:00"));
        // These stay as they were.
        QCOMPARE(d->statusText.text(), QStringLiteral("В прокате до 31 декабря"));
        QCOMPARE(d->ageRatingText.text(), QStringLiteral("16+"));
        QVERIFY(d->durationVisible);
        // The old movie is not read back.
        QVERIFY(!info->contentIndex().isValid());
        info->grab();
        QCOMPARE(d->descriptionText.text(), QString());
        QCOMPARE(info->scrollPositions(),
                 QList<int>({d->statusText.y(), d->genresText.y(), d->actorsText.y(), d->directorText.y()}));
    }

    // A movie with nothing but its name says that it has no details, under
    // the name in the compact mode; any detail, or a description arriving
    // later, takes the note away.
    void movieWithoutDetailsSaysSo_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<MovieRoles>("record");
        QTest::addColumn<bool>("noted");
        const MovieRoles nameOnly{{NameRole, QStringLiteral("Без названия")}};
        for (int mode : {int(OrvZuMovieInfoWidget::CompactMode), int(OrvZuMovieInfoWidget::DetailedMode)}) {
            const QByteArray tag = mode == OrvZuMovieInfoWidget::CompactMode ? "compact " : "detailed ";
            QTest::newRow(tag + "name only") << mode << nameOnly << true;
            QTest::newRow(tag + "full movie") << mode << fullMovie() << false;
            QTest::newRow(tag + "a year") << mode << with(nameOnly, YearRole, 2000) << false;
            QTest::newRow(tag + "a rate") << mode << with(nameOnly, ImdbRole, 7.7) << false;
            QTest::newRow(tag + "a duration") << mode << with(nameOnly, DurationRole, QTime(1, 30)) << false;
        }
    }

    void movieWithoutDetailsSaysSo()
    {
        QFETCH(int, mode);
        QFETCH(MovieRoles, record);
        QFETCH(bool, noted);
        QStandardItemModel model;
        model.appendRow(movieItem(record));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::Mode(mode));
        QLabel *note = label(info, "OrvZuMovieInfoWidget_NoDetailsLabel");
        QVERIFY(note);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Nothing to say before a movie is shown.
        QVERIFY(!note->isVisible());
        info->setContentIndex(model.index(0, 0));
        QCOMPARE(note->isVisible(), noted);
        if (!noted)
            return;
        QCOMPARE(note->text(), OrvZuMovieInfoWidget::tr("NO_MOVIE_DETAILS"));
        QVERIFY(note->height() >= QFontMetrics(note->font()).height());
        QVERIFY2(contents().contains(note->geometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(note->x()).arg(note->y()).arg(note->width()).arg(note->height())));
        if (mode == OrvZuMovieInfoWidget::CompactMode) {
            const QRect name = info->findChild<OrvRenderLabel *>()->geometry();
            QVERIFY(note->y() > name.bottom());
        }
        model.setData(model.index(0, 0), QStringLiteral("Описание пришло позже."), DescriptionRole);
        info->setMovieFieldData(model.index(0, 0), DescriptionRole);
        QVERIFY(!note->isVisible());
        info->clear();
        QVERIFY(!note->isVisible());
    }

    // A card shorter than its blocks (a purchase card's info under three
    // rows of buttons at SD): a line the bottom would cut, the duration's
    // among them, is left out; every line standing whole is drawn.
    void blocksTheBottomWouldCutAreLeftOut_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("width");
        QTest::newRow("detailed, duration beside the genres") << 1 << WidgetSize.width();
        QTest::newRow("detailed, duration on its own line") << 1 << 260;
        QTest::newRow("compact") << 0 << 260;
    }
    void blocksTheBottomWouldCutAreLeftOut()
    {
        QFETCH(int, mode);
        QFETCH(int, width);
        QStandardItemModel model;
        model.appendRow(movieItem(with(fullMovie(), DescriptionRole, QString())));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::Mode(mode));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        int leftOut = 0;
        for (int height = Margins.top() + Margins.bottom() + 1; height <= WidgetSize.height(); height += 3) {
            info->resize(width, height);
            const int bottom = info->contentsRect().bottom();
            const QList<const OrvStaticText *> painted = d->paintedTexts();
            const QList<const OrvStaticText *> lines{&d->statusText, &d->genresText, &d->yearCountryText,
                                                     &d->durationText, &d->ageRatingText};
            for (const OrvStaticText *text : lines) {
                QRect drawn = text->boundingRect();
                if (text == &d->durationText)
                    drawn |= d->timeIcon.rect();
                if (text == &d->ageRatingText)
                    drawn |= d->ageIcon.rect();
                const bool whole = drawn.bottom() <= bottom;
                QVERIFY2(painted.contains(text) == whole,
                         qPrintable(QStringLiteral("height %1: \"%2\" at %3..%4, bottom %5")
                                        .arg(height)
                                        .arg(text->text())
                                        .arg(drawn.top())
                                        .arg(drawn.bottom())
                                        .arg(bottom)));
                leftOut += whole ? 0 : 1;
            }
        }
        QVERIFY(leftOut > 0);
        // At full height every line stands.
        info->resize(width, WidgetSize.height());
        QVERIFY(d->paintedTexts().contains(&d->durationText));
        QVERIFY(d->paintedTexts().contains(&d->ageRatingText));
    }

    // At its hinted height the whole description shows, in both modes.
    void sizeHintHoldsTheWholeDescription_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("compact") << 0;
        QTest::newRow("detailed") << 1;
    }
    void sizeHintHoldsTheWholeDescription()
    {
        QFETCH(int, mode);
        QStandardItemModel model;
        model.appendRow(movieItem(with(fullMovie(), DescriptionRole, longDescription(4000))));
        QWidget window;
        window.resize(WidgetSize.width(), 3000);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::Mode(mode));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        const QSize hint = info->sizeHint();
        QCOMPARE(hint.width(), WidgetSize.width());
        info->resize(hint);
        Private *d = Private::get(info);
        QCOMPARE(d->descriptionText.layoutText(), d->descriptionText.text());
        const QTextLine last = d->descriptionText.lineAt(d->descriptionText.lineCount() - 1);
        QVERIFY(d->descriptionText.y() + last.y() + last.height() <= hint.height() - Margins.bottom());
    }

    void badStyleValues()
    {
        QStandardItemModel model;
        model.appendRow(movieItem(with(fullMovie(), DescriptionRole, longDescription(10 * 1024))));
        QWidget window;
        window.resize(WidgetSize);
        // No icons: the duration line keeps the text's height.
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::CompactMode, false);
        info->setLabelSpacing(-5);
        info->setTimeSpacing(-5);
        info->setGenreDurationSpacing(-5);
        QCOMPARE(info->labelSpacing(), 0);
        QCOMPARE(info->timeSpacing(), 0);
        QCOMPARE(info->genreDurationSpacing(), 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const int line = lineHeight(textFont());
        const int row = d->yearCountryText.y() + line;
        QCOMPARE(d->durationText.y(), row);
        QVERIFY(qAbs(d->ageRatingText.y() - row) <= 1);
        QVERIFY(d->descriptionText.y() >= row + line - 1);

        // No room at all: nothing of the description is laid out or listed.
        info->resize(0, 0);
        QVERIFY(!d->descriptionFits);
        QVERIFY(info->scrollPositions().size() <= 6);
        info->resize(WidgetSize.width(), 120);
        QVERIFY(info->grab().size() == QSize(WidgetSize.width(), 120));
    }

    // A badge picture narrower than its value, or none at all: the badge
    // widens to hold the value, which stays inside the panel.
    void ratesFitTheirBadges_data()
    {
        QTest::addColumn<QSize>("badge");
        QTest::newRow("narrow") << QSize(6, 40);
        QTest::newRow("none") << QSize();
    }

    void ratesFitTheirBadges()
    {
        QFETCH(QSize, badge);
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        const QPixmap picture = badge.isValid() ? solidPixmap(badge) : QPixmap();
        info->setRatingIcon(picture);
        info->setImdbIcon(picture);
        info->setKinopIcon(picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const QRect r = info->contentsRect();
        const QList<QPair<QLabel *, QLabel *>> rows{
            {d->ratingIconLabel, d->ratingValueLabel}, {d->imdbIconLabel, d->imdbRateLabel}, {d->kinopIconLabel, d->kinopRateLabel}};
        for (const auto &row : rows) {
            QVERIFY(!row.second->isHidden());
            const QRect icon(row.first->mapTo(info, QPoint(0, 0)), row.first->size());
            const QRect value(row.second->mapTo(info, QPoint(0, 0)), row.second->size());
            QVERIFY2(icon.contains(value), qPrintable(row.second->text()));
            QVERIFY(r.contains(value));
            QVERIFY(QFontMetrics(row.second->font()).horizontalAdvance(row.second->text()) <= value.width());
        }
    }

    // A rate keeps clear of its badge's sign and of the badge's right end;
    // a badge too narrow for both is widened.
    void ratesKeepClearOfTheSign_data()
    {
        QTest::addColumn<QSize>("badge");
        QTest::newRow("room for the rate") << QSize(96, 30);
        QTest::newRow("too narrow") << QSize(60, 30);
    }

    void ratesKeepClearOfTheSign()
    {
        QFETCH(QSize, badge);
        const int signRoom = 36;
        const int inset = 6;
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        QVERIFY(info->setProperty("rateSignRoom", signRoom));
        QVERIFY(info->setProperty("rateInset", inset));
        info->setRatingIcon(solidPixmap(badge));
        info->setImdbIcon(solidPixmap(badge));
        info->setKinopIcon(solidPixmap(badge));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        Private *d = Private::get(info);
        const QList<QPair<QLabel *, QLabel *>> rows{
            {d->ratingIconLabel, d->ratingValueLabel}, {d->imdbIconLabel, d->imdbRateLabel}, {d->kinopIconLabel, d->kinopRateLabel}};
        for (const auto &row : rows) {
            const QRect icon = row.first->geometry();
            const QRect value = row.second->geometry();
            QVERIFY2(value.left() >= icon.left() + signRoom, qPrintable(row.second->text()));
            QCOMPARE(value.right(), icon.right() - inset);
            QCOMPARE(icon.width(), qMax(badge.width(), signRoom + value.width() + inset));
            QVERIFY(QFontMetrics(row.second->font()).horizontalAdvance(row.second->text()) <= value.width());
        }
    }

    // The style sizes the values for reading across the room: a badge
    // lower than its value grows to the value's height in its own
    // proportions, a taller one stays as it is; the value stays on it.
    void badgesGrowToTheirValues_data()
    {
        QTest::addColumn<QSize>("badge");
        QTest::addColumn<QSize>("value");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("lower than the value") << QSize(64, 19) << QSize(46, 24) << QSize(81, 24);
        QTest::newRow("as high") << QSize(64, 24) << QSize(46, 24) << QSize(64, 24);
        QTest::newRow("higher than the value") << QSize(70, 26) << QSize(46, 19) << QSize(70, 26);
    }

    void badgesGrowToTheirValues()
    {
        QFETCH(QSize, badge);
        QFETCH(QSize, value);
        QFETCH(QSize, shown);
        QStandardItemModel model;
        model.appendRow(movieItem(fullMovie()));
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        Private *d = Private::get(info);
        for (QLabel *rate : {d->ratingValueLabel, d->imdbRateLabel, d->kinopRateLabel})
            rate->resize(value);
        info->setRatingIcon(solidPixmap(badge));
        info->setImdbIcon(solidPixmap(badge));
        info->setKinopIcon(solidPixmap(badge));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        info->setContentIndex(model.index(0, 0));
        const QList<QPair<QLabel *, QLabel *>> rows{
            {d->ratingIconLabel, d->ratingValueLabel}, {d->imdbIconLabel, d->imdbRateLabel}, {d->kinopIconLabel, d->kinopRateLabel}};
        for (const auto &row : rows) {
            QCOMPARE(row.first->size(), shown);
            QCOMPARE(row.first->pixmap().size(), shown);
            QCOMPARE(row.second->height(), shown.height());
            QVERIFY(row.first->geometry().contains(row.second->geometry()));
        }
        // Another picture, higher than the value: drawn as given.
        info->setImdbIcon(solidPixmap(badge * 2));
        info->resize(info->size() + QSize(1, 0));
        QCOMPARE(d->imdbIconLabel->pixmap().size(), badge * 2);
    }

    void fontChangeReachesEveryText()
    {
        QWidget window;
        window.resize(WidgetSize);
        OrvZuMovieInfoWidget *info = makeInfo(&window, OrvZuMovieInfoWidget::DetailedMode);
        QFont big = textFont();
        big.setPixelSize(31);
        info->setFont(big);
        Private *d = Private::get(info);
        for (const OrvStaticText *text : std::as_const(d->labels))
            QCOMPARE(text->font(), big);
        QCOMPARE(d->labels.size(), 8);
        QCOMPARE(info->nameLabelFont(), nameFont());
    }
};

QTEST_MAIN(tst_OrvZuMovieInfoWidget)
#include "tst_orvzumovieinfowidget.moc"
