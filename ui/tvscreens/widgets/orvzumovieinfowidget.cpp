#include "tvscreens/widgets/orvzumovieinfowidget.h"
#include "tvscreens/widgets/orvzumovieinfowidget_p.h"

#include "infrastructure/helpers/orvwidgethelpers.h"
#include "toolkit/orvformattedtext.h"
#include "toolkit/orvrenderlabel.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvtextlayout.h"
#include "tvscreens/widgets/statictextmetrics.h"

#include <QtCore/QEvent>
#include <QtCore/QTime>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QTextLayout>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace {

// Roles of the VOD list models.
enum MovieInfoRole {
    MovieInfoNameRole = 0,
    MovieInfoGenresRole = 34,
    MovieInfoYearRole = 35,
    MovieInfoCountryRole = 36,
    MovieInfoRatingRole = 40,
    MovieInfoDescriptionRole = 44,
    MovieInfoAgeRatingRole = 50,
    MovieInfoImdbRole = 69,
    MovieInfoKinopoiskRole = 70,
    MovieInfoDurationRole = 71,
    MovieInfoActorsRole = 86,
    MovieInfoDirectorRole = 87
};

// Sent by the fade effect to a widget tree about to be drawn off screen.
const int MovieInfoPrepareToRenderEvent = 1006;

// The compact header's name wraps onto this many lines at least before it
// ends in "…"; a tall block gives it up to a quarter of its height.
const int MaxNameLines = 3;

// A rating the model gives as a finite number; anything else is no rating.
double movieInfoRating(const QVariant &value, bool *valid)
{
    bool ok = false;
    const double number = value.isValid() ? value.toDouble(&ok) : 0.0;
    *valid = ok && std::isfinite(number) && std::isfinite(float(number));
    return *valid ? number : 0.0;
}

QString movieInfoRatingText(double rating)
{
    return QString::number(std::isfinite(rating) ? rating : 0.0, 'f', 2);
}

void movieInfoSetFormatted(const QVariant &value, OrvStaticText *text)
{
    if (value.metaType() == QMetaType::fromType<OrvFormattedText>()) {
        setFormattedText(value.value<OrvFormattedText>(), text);
        return;
    }
    text->clearAdditionalFormats();
    text->setText(value.toString());
}

QLabel *movieInfoLabel(QWidget *parent, const char *name, QPalette::ColorRole role)
{
    auto *label = new QLabel(parent);
    if (name)
        label->setObjectName(QLatin1String(name));
    label->setForegroundRole(role);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

OrvZuMovieInfoWidgetPrivate::OrvZuMovieInfoWidgetPrivate(OrvZuMovieInfoWidget *owner) : widget(owner) { }

bool OrvZuMovieInfoWidgetPrivate::isRatingShown() const
{
    return !ratingIconLabel->isHidden() && !ratingValueLabel->isHidden();
}

bool OrvZuMovieInfoWidgetPrivate::isMovieWithoutDetails() const
{
    if (!contentIndex.isValid())
        return false;
    const bool durationShown = durationVisible && !durationText.isEmpty();
    return statusText.isEmpty() && genresText.isEmpty() && yearCountryText.isEmpty() && !durationShown && !ageIcon.visible
           && actorsText.isEmpty() && directorText.isEmpty() && descriptionText.isEmpty() && !isRatingShown()
           && ratesDisplay->isHidden();
}

void OrvZuMovieInfoWidgetPrivate::updateYearAndCountry()
{
    QString text;
    if (year > 0)
        text = QString::number(year);
    if (!country.isEmpty())
        text = text.isEmpty() ? country : text + QStringLiteral(", ") + country;
    yearCountryText.setText(text);
}

int OrvZuMovieInfoWidgetPrivate::genreLabelWidth(const QRect &contents) const
{
    if (durationOnOwnLine(contents))
        return contents.width();
    return qMin(labelWidth(genresText), genresRoomBesideDuration(contents));
}

int OrvZuMovieInfoWidgetPrivate::genresRoomBesideDuration(const QRect &contents) const
{
    // The clock, the duration, the age icon and its text share the line,
    // each icon with its gap to its text.
    return contents.width() - 2 * genreDurationSpacing - 2 * timeSpacing
        - (timeIcon.pixmap.width() + labelWidth(durationText)) - (ageIcon.pixmap.width() + labelWidth(ageRatingText));
}

bool OrvZuMovieInfoWidgetPrivate::durationOnOwnLine(const QRect &contents) const
{
    if (mode == OrvZuMovieInfoWidget::CompactMode)
        return true;
    return !genresText.isEmpty() && labelWidth(genresText) > genresRoomBesideDuration(contents);
}

bool OrvZuMovieInfoWidgetPrivate::durationBesideYear(const QRect &contents) const
{
    return mode == OrvZuMovieInfoWidget::DetailedMode && durationOnOwnLine(contents) && !yearCountryText.isEmpty()
           && labelWidth(yearCountryText) <= genresRoomBesideDuration(contents);
}

int OrvZuMovieInfoWidgetPrivate::placeDurationLabel(const QRect &contents, int y)
{
    const QSize icon = timeIcon.pixmap.size();
    durationText.setMaximumWidth(labelWidth(durationText));
    const int textHeight = normalHeight(durationText);
    if (durationBesideYear(contents)) {
        // After the text itself, not its box, which spans the width.
        const QRect line = yearCountryText.boundingRect();
        timeIcon.position = QPoint(yearCountryText.x() + labelWidth(yearCountryText) + genreDurationSpacing,
                                   line.top() + (line.height() - icon.height()) / 2);
    } else if (durationOnOwnLine(contents)) {
        // A line of its own, as tall as the icon or the text: an icon
        // smaller than the text (or none) must not pull the text upwards.
        const int row = qMax(icon.height(), textHeight);
        timeIcon.position = QPoint(qMax(0, contents.left() - timeSpacing), y + (row - icon.height()) / 2);
        // Neither a duration nor an age: no empty line before the description.
        if (!durationText.isEmpty() || ageIcon.visible)
            y += row - 1 + labelSpacing;
    } else {
        QRect line = genresText.boundingRect();
        if (line.height() <= 0)
            line.setHeight(normalHeight(genresText));
        timeIcon.position = QPoint(line.right() + genreDurationSpacing, line.top() + (line.height() - icon.height()) / 2);
    }
    const QRect iconRect = timeIcon.rect();
    durationText.move(iconRect.right() + timeSpacing, iconRect.top() + (iconRect.height() - textHeight) / 2);
    return y;
}

void OrvZuMovieInfoWidgetPrivate::placeAgeRating(const QRect &contents)
{
    int x = contents.left();
    if (!durationText.isEmpty())
        x = durationText.boundingRect().right() + genreDurationSpacing;
    else if (durationBesideYear(contents))
        x = yearCountryText.x() + labelWidth(yearCountryText) + genreDurationSpacing;
    else if (!durationOnOwnLine(contents) && !genresText.isEmpty())
        x = genresText.boundingRect().right() + genreDurationSpacing;
    const QRect clock = timeIcon.rect();
    ageIcon.position = QPoint(x, clock.top() + (clock.height() - ageIcon.pixmap.height()) / 2);
    const int textLeft = ageIcon.rect().right() + timeSpacing;
    // Elided at the right edge rather than drawn past it.
    ageRatingText.setMaximumWidth(qMax(0, contents.right() + 1 - textLeft));
    const QRect box(textLeft, 0, qMax(0, contents.right() + 1 - textLeft), ageRatingText.actualMaximumHeight());
    ageRatingText.move(alignedRect(box, ageIcon.rect(), Qt::AlignVCenter).topLeft());
}

void OrvZuMovieInfoWidgetPrivate::placeRate(QLabel *icon, QLabel *rate)
{
    // A badge lower than its value's type is drawn larger, whole. The
    // value's height is the one it was last given from outside (the
    // style's), not the badge's height it takes here.
    if (rate->height() != placedHeights.value(rate, rate->height()))
        valueHeights.insert(rate, rate->height());
    const QPixmap badge = badges.value(icon);
    if (!badge.isNull()) {
        const int height = qMax(badge.height(), valueHeights.value(rate, 0));
        if (icon->pixmap().height() != height)
            icon->setPixmap(height == badge.height() ? badge : badge.scaledToHeight(height, Qt::SmoothTransformation));
    }
    // The value is written over the badge's right end, clear of its sign
    // and of the end itself; a badge narrower than that (or none) is
    // widened to hold it.
    rate->resize(qMax(rate->width(), rate->sizeHint().width()), rate->height());
    icon->resize(icon->sizeHint().expandedTo(QSize(rateSignRoom + rate->width() + rateInset, 0)));
    rate->resize(rate->width(), icon->height());
    placedHeights.insert(rate, rate->height());
    rate->move(icon->geometry().right() + 1 - rateInset - rate->width(), icon->y());
}

void OrvZuMovieInfoWidgetPrivate::setBadge(QLabel *icon, const QPixmap &badge)
{
    badges.insert(icon, badge);
    icon->setPixmap(badge);
}

void OrvZuMovieInfoWidgetPrivate::placeActorsAndDirector(const QRect &contents, int *y)
{
    // Whole lines measured as the texts lay them out: a limit of the font's
    // rounded line spacing can be a pixel short of one line and show none.
    const QFont font = actorsText.font();
    const int oneLine = multilineTextHeight(font, 1);
    const int bottom = contents.bottom() + 1;
    // The actors leave a line to the director and one to the description,
    // where there are such, and take at least their first line.
    const int kept =
        (directorText.isEmpty() ? 0 : oneLine + labelSpacing) + (descriptionText.isEmpty() ? 0 : oneLine + labelSpacing);
    actorsText.move(contents.left(), *y);
    actorsText.setMaximumHeight(qMax(oneLine, wholeLinesHeight(font, bottom - *y - labelSpacing - kept)));
    if (!actorsText.isEmpty())
        *y += normalHeight(actorsText) + labelSpacing;
    directorText.move(contents.left(), *y);
    // Two lines at most, and no more than stand above the bottom and the
    // description's first line.
    const int descriptionLine = descriptionText.isEmpty() ? 0 : oneLine + labelSpacing;
    const int room = qBound(oneLine, wholeLinesHeight(font, bottom - *y - descriptionLine), multilineTextHeight(font, 2));
    directorText.setMaximumHeight(room);
    if (!directorText.isEmpty())
        *y += normalHeight(directorText) + labelSpacing;
}

int OrvZuMovieInfoWidgetPrivate::nameLineCount(int width) const
{
    // As many lines as the name wraps into, up to the limit: a longer one
    // ends in "…" on its last.
    const QString name = contentIndex.data(MovieInfoNameRole).toString().toUpper();
    const QFontMetrics metrics(nameLabel->font());
    if (name.isEmpty() || metrics.horizontalAdvance(name) <= width)
        return 1;
    QTextLayout layout(name, nameLabel->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layoutMultilineText(&layout, width, -1);
    const int limit = qMax(MaxNameLines, widget->contentsRect().height() / qMax(1, 4 * metrics.lineSpacing()));
    return qBound(2, layout.lineCount(), limit);
}

void OrvZuMovieInfoWidgetPrivate::relayout()
{
    const QRect r = widget->contentsRect();
    const int ls = labelSpacing;
    for (OrvStaticText *text : std::as_const(labels))
        text->setMaximumWidth(r.width());
    int y = r.top();
    if (mode == OrvZuMovieInfoWidget::CompactMode) {
        const int lines = nameLineCount(r.width());
        nameLabel->setLineCount(lines);
        nameLabel->setGeometry(r.left(), y, r.width(), QFontMetrics(nameLabel->font()).lineSpacing() * lines);
        y = nameLabel->y() + nameLabel->height() + ls;
    }
    if (!statusText.isEmpty()) {
        statusText.move(r.left(), y);
        y += normalHeight(statusText) + ls;
    }

    ratingIconLabel->move(r.left(), y);
    placeRate(ratingIconLabel, ratingValueLabel);
    const bool ratingShown = isRatingShown();

    // Without an IMDb rate the Kinopoisk badge takes its place at the start
    // of the row, not a gap the width of the missing badge. Its own place
    // is the style's, read again whenever the style has moved it.
    if (!kinopMoved || kinopIconLabel->pos() != imdbIconLabel->pos())
        kinopPlace = kinopIconLabel->pos();
    kinopMoved = imdbIconLabel->isHidden();
    kinopIconLabel->move(kinopMoved ? imdbIconLabel->pos() : kinopPlace);
    placeRate(imdbIconLabel, imdbRateLabel);
    placeRate(kinopIconLabel, kinopRateLabel);
    const bool ratesShown = !ratesDisplay->isHidden();
    // The rates hold their badges and no more, so they can follow the
    // rating on its line; only a line too narrow for all of them breaks.
    int ratesWidth = 0;
    for (const QLabel *badge : {imdbIconLabel, kinopIconLabel}) {
        if (!badge->isHidden())
            ratesWidth = qMax(ratesWidth, badge->geometry().right() + 1);
    }
    if (ratesWidth > 0)
        ratesDisplay->resize(ratesWidth, ratesDisplay->height());
    const int besideRating = ratingIconLabel->geometry().right() + 1 + ls;
    const bool oneLine = ratingShown && ratesShown && besideRating + ratesWidth <= r.right() + 1;
    if (oneLine) {
        ratesDisplay->move(besideRating, y);
        y += qMax(ratingIconLabel->height(), ratesDisplay->height()) + ls;
    } else {
        if (ratingShown)
            y += ratingIconLabel->height() + ls;
        ratesDisplay->move(r.left(), y);
        if (ratesShown)
            y += ratesDisplay->height() + ls;
    }
    if (ratingShown || ratesShown)
        y += ls;

    genresText.setMaximumWidth(genreLabelWidth(r));
    genresText.move(r.left(), y);
    // The detailed mode puts the duration and the age rating on the genres'
    // line where the genres stand whole beside them: the line stays while
    // any of them has something to say.
    const bool genreLine =
        !genresText.isEmpty() || (!durationOnOwnLine(r) && (!durationText.isEmpty() || ageIcon.visible));
    if (genreLine)
        y += normalHeight(genresText);
    yearCountryText.move(r.left(), y);
    if (!yearCountryText.isEmpty())
        y += normalHeight(yearCountryText) + ls;

    y = placeDurationLabel(r, y);
    placeAgeRating(r);
    if (mode == OrvZuMovieInfoWidget::DetailedMode)
        placeActorsAndDirector(r, &y);

    descriptionText.move(r.left(), y);
    const int room = r.bottom() + 1 - y;
    descriptionFits = room >= 1;
    // Below 1 a height means no limit: keep one so nothing long is laid out.
    descriptionText.setMaximumHeight(descriptionFits ? room : 1);
    if (noDetailsLabel) {
        noDetailsLabel->setVisible(isMovieWithoutDetails());
        noDetailsLabel->setGeometry(r.left(), y, r.width(), qMax(0, qMin(room, noDetailsLabel->heightForWidth(r.width()))));
    }
    fillScrollPositions();
}

bool OrvZuMovieInfoWidgetPrivate::standsWhole(const QRect &rect) const
{
    return rect.bottom() <= widget->contentsRect().bottom();
}

QList<const OrvStaticText *> OrvZuMovieInfoWidgetPrivate::paintedTexts() const
{
    QList<const OrvStaticText *> texts;
    for (const OrvStaticText *text : {&statusText, &genresText, &yearCountryText, &actorsText, &directorText}) {
        const bool detailsOnly = text == &actorsText || text == &directorText;
        if (!text->isEmpty() && (!detailsOnly || mode == OrvZuMovieInfoWidget::DetailedMode)
            && standsWhole(text->boundingRect()))
            texts << text;
    }
    if (descriptionFits && !descriptionText.isEmpty())
        texts << &descriptionText;
    // The age icon stands whether or not a text goes with it.
    if (ageIcon.visible && standsWhole(ageIcon.rect().united(ageRatingText.boundingRect())))
        texts << &ageRatingText;
    // No clock without a duration beside it (no movie yet, or none given).
    if (durationVisible && !durationText.isEmpty() && standsWhole(timeIcon.rect().united(durationText.boundingRect())))
        texts << &durationText;
    return texts;
}

void OrvZuMovieInfoWidgetPrivate::fillScrollPositions()
{
    scrollPositions.clear();
    scrollPositions << statusText.y();
    if (isRatingShown())
        scrollPositions << ratingIconLabel->y();
    if (!ratesDisplay->isHidden())
        scrollPositions << ratesDisplay->y();
    scrollPositions << genresText.y() << actorsText.y() << directorText.y();
    // An empty description has no line to stop at.
    if (!descriptionFits || descriptionText.isEmpty())
        return;
    const int lines = descriptionText.lineCount();
    for (int i = 0; i < lines; ++i)
        scrollPositions << int(descriptionText.y() + descriptionText.lineAt(i).y());
}

void OrvZuMovieInfoWidgetPrivate::setIndexToLabels(const QModelIndex &index)
{
    statusText.setText(index.data(statusDataRole).toString());
    assignAgeRating(index.data(MovieInfoAgeRatingRole).toString());
    genresText.setText(index.data(MovieInfoGenresRole).toString());
    year = index.data(MovieInfoYearRole).toInt();
    country = index.data(MovieInfoCountryRole).toString();
    updateYearAndCountry();
    const QTime duration = index.data(MovieInfoDurationRole).toTime();
    durationVisible = duration.isValid();
    durationText.setText(duration.toString(QStringLiteral("hh:mm")));
    movieInfoSetFormatted(index.data(MovieInfoActorsRole), &actorsText);
    movieInfoSetFormatted(index.data(MovieInfoDirectorRole), &directorText);
    descriptionText.setText(index.data(MovieInfoDescriptionRole).toString());

    bool imdbValid = false;
    bool kinopValid = false;
    const float imdb = float(movieInfoRating(index.data(MovieInfoImdbRole), &imdbValid));
    const float kinop = float(movieInfoRating(index.data(MovieInfoKinopoiskRole), &kinopValid));
    // A missing rate shows no badge rather than a zero; the rating sites
    // give no rate of zero or less, so such a value is a missing rate too.
    imdbValid = imdbValid && imdb > 0;
    kinopValid = kinopValid && kinop > 0;
    imdbRateLabel->setText(imdbValid ? movieInfoRatingText(imdb) : QString());
    kinopRateLabel->setText(kinopValid ? movieInfoRatingText(kinop) : QString());
    imdbIconLabel->setVisible(imdbValid);
    imdbRateLabel->setVisible(imdbValid);
    kinopIconLabel->setVisible(kinopValid);
    kinopRateLabel->setVisible(kinopValid);
    ratesDisplay->setVisible(imdbValid || kinopValid);
    bool ratingValid = false;
    const double rating = movieInfoRating(index.data(MovieInfoRatingRole), &ratingValid);
    ratingValueLabel->setText(movieInfoRatingText(rating));
    // Nobody has rated the movie yet: a zero badge would read as a verdict.
    assignRatingVisible(ratingValid && rating > 0);

    relayoutAndUpdate();
    if (mode == OrvZuMovieInfoWidget::CompactMode)
        nameLabel->setContentIndex(index);
}

void OrvZuMovieInfoWidgetPrivate::assignAgeRating(const QString &ageRating)
{
    ageRatingText.setText(ageRating);
    ageIcon.visible = !ageRating.isEmpty();
}

void OrvZuMovieInfoWidgetPrivate::assignDurationMinutes(int minutes)
{
    // Hours are not wrapped at a day, as a time would be.
    const int total = qMax(0, minutes);
    durationText.setText(
        QStringLiteral("%1:%2").arg(total / 60, 2, 10, QLatin1Char('0')).arg(total % 60, 2, 10, QLatin1Char('0')));
}

void OrvZuMovieInfoWidgetPrivate::assignRatingVisible(bool visible)
{
    ratingIconLabel->setVisible(visible);
    ratingValueLabel->setVisible(visible);
}

void OrvZuMovieInfoWidgetPrivate::relayoutAndUpdate()
{
    relayout();
    widget->update();
}

void OrvZuMovieInfoWidgetPrivate::applyStoredIndex()
{
    if (contentIndex.isValid())
        setIndexToLabels(contentIndex);
}

void OrvZuMovieInfoWidgetPrivate::rereadDescription()
{
    if (!descriptionText.isEmpty() || !contentIndex.isValid())
        return;
    const QString description = contentIndex.data(MovieInfoDescriptionRole).toString();
    if (description.isEmpty())
        return;
    descriptionText.setText(description);
    relayout();
}

OrvZuMovieInfoWidget::OrvZuMovieInfoWidget(QWidget *parent) : QWidget(parent), d(new OrvZuMovieInfoWidgetPrivate(this))
{
    setForegroundRole(QPalette::WindowText);
    d->nameLabel = new OrvRenderLabel(this);
    d->nameLabel->setDataRole(MovieInfoNameRole);
    d->nameLabel->setUppercase(true);
    d->statusText.setMaximumLinesCount(3);
    // Genres too long for a line beside the duration wrap onto a second;
    // so do a year and countries too long for their line.
    d->genresText.setMaximumLinesCount(2);
    d->yearCountryText.setMaximumLinesCount(2);
    d->ageRatingText.setMaximumLinesCount(1);
    d->ageRatingText.setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->durationText.setMaximumLinesCount(1);
    d->labels = {&d->statusText, &d->genresText, &d->ageRatingText, &d->yearCountryText,
                 &d->durationText, &d->actorsText, &d->directorText, &d->descriptionText};
    for (OrvStaticText *text : std::as_const(d->labels))
        text->setFont(font());

    // The rating viewer; the style sizes the labels, these keep it usable without one.
    d->ratingIconLabel = movieInfoLabel(this, nullptr, QPalette::WindowText);
    d->ratingValueLabel = movieInfoLabel(this, "OrvZuMovieInfoWidget_RatingLabel", QPalette::Mid);
    d->ratingValueLabel->setAlignment(Qt::AlignCenter);
    d->ratingValueLabel->resize(56, 32);
    d->ratesDisplay = new QWidget(this);
    d->ratesDisplay->setObjectName(QStringLiteral("OrvZuMovieInfoWidget_RatesDisplay"));
    d->ratesDisplay->resize(240, 32);
    d->imdbIconLabel = movieInfoLabel(d->ratesDisplay, "OrvZuMovieInfoWidget_ImdbIconLabel", QPalette::Mid);
    d->imdbRateLabel = movieInfoLabel(d->ratesDisplay, "OrvZuMovieInfoWidget_ImdbRateLabel", QPalette::Mid);
    d->kinopIconLabel = movieInfoLabel(d->ratesDisplay, "OrvZuMovieInfoWidget_KinopoiskIconLabel", QPalette::Mid);
    d->kinopRateLabel = movieInfoLabel(d->ratesDisplay, "OrvZuMovieInfoWidget_KinopoiskRateLabel", QPalette::Mid);
    d->imdbRateLabel->setAlignment(Qt::AlignCenter);
    d->kinopRateLabel->setAlignment(Qt::AlignCenter);
    d->imdbRateLabel->resize(56, 32);
    d->kinopRateLabel->resize(56, 32);
    d->kinopIconLabel->move(120, 0);
    // Nothing to rate, and no age, before a movie is shown.
    d->ageIcon.visible = false;
    d->ratingIconLabel->hide();
    d->ratingValueLabel->hide();
    d->ratesDisplay->hide();
    d->noDetailsLabel = movieInfoLabel(this, "OrvZuMovieInfoWidget_NoDetailsLabel", QPalette::Mid);
    d->noDetailsLabel->setWordWrap(true);
    d->noDetailsLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    d->noDetailsLabel->setText(tr("NO_MOVIE_DETAILS"));
    d->noDetailsLabel->hide();
    d->relayout();
}

OrvZuMovieInfoWidget::~OrvZuMovieInfoWidget() = default;

void OrvZuMovieInfoWidget::setMovieStatus(const QString &status)
{
    d->statusText.setText(status);
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setAgeRating(const QString &ageRating)
{
    d->assignAgeRating(ageRating);
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setGenres(const QString &genres)
{
    d->genresText.setText(genres);
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setYear(int year)
{
    d->year = year;
    d->updateYearAndCountry();
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setCountry(const QString &country)
{
    d->country = country;
    d->updateYearAndCountry();
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setDuration(const QTime &duration)
{
    d->durationText.setText(duration.toString(QStringLiteral("hh:mm")));
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setDuration(int minutes)
{
    d->assignDurationMinutes(minutes);
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setDurationVisible(bool visible)
{
    d->durationVisible = visible;
    update();
}

void OrvZuMovieInfoWidget::setMovieDescription(const QString &description)
{
    d->descriptionText.setText(description);
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setRating(double rating)
{
    d->ratingValueLabel->setText(movieInfoRatingText(rating));
}

void OrvZuMovieInfoWidget::setImdbRating(float rating)
{
    d->imdbRateLabel->setText(movieInfoRatingText(rating));
}

void OrvZuMovieInfoWidget::setKinopRating(float rating)
{
    d->kinopRateLabel->setText(movieInfoRatingText(rating));
}

void OrvZuMovieInfoWidget::setRatingVisible(bool visible)
{
    d->assignRatingVisible(visible);
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setTimeIcon(const QPixmap &icon)
{
    d->timeIcon.pixmap = icon;
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setAgeRatingIcon(const QPixmap &icon)
{
    d->ageIcon.pixmap = icon;
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setRatingIcon(const QPixmap &icon)
{
    d->setBadge(d->ratingIconLabel, icon);
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::setImdbIcon(const QPixmap &icon)
{
    d->setBadge(d->imdbIconLabel, icon);
}

void OrvZuMovieInfoWidget::setKinopIcon(const QPixmap &icon)
{
    d->setBadge(d->kinopIconLabel, icon);
}

void OrvZuMovieInfoWidget::setStatusDataRole(int role)
{
    d->statusDataRole = role;
}

int OrvZuMovieInfoWidget::statusDataRole() const
{
    return d->statusDataRole;
}

void OrvZuMovieInfoWidget::setMode(Mode mode)
{
    d->mode = mode;
    d->nameLabel->setVisible(mode == CompactMode);
}

OrvZuMovieInfoWidget::Mode OrvZuMovieInfoWidget::mode() const
{
    return d->mode;
}

void OrvZuMovieInfoWidget::setBuddy(QWidget *buddy)
{
    d->nameLabel->setBuddy(buddy);
}

QModelIndex OrvZuMovieInfoWidget::contentIndex() const
{
    return d->contentIndex;
}

QList<int> OrvZuMovieInfoWidget::scrollPositions() const
{
    return d->scrollPositions;
}

QList<int> OrvZuMovieInfoWidget::lineStops() const
{
    QList<int> stops = d->scrollPositions;
    for (const OrvStaticText *text : {&d->statusText, &d->genresText, &d->actorsText, &d->directorText}) {
        for (int i = 1; i < text->lineCount(); ++i)
            stops << int(text->y() + text->lineAt(i).y());
    }
    std::sort(stops.begin(), stops.end());
    return stops;
}

int OrvZuMovieInfoWidget::genreDurationSpacing() const
{
    return d->genreDurationSpacing;
}

void OrvZuMovieInfoWidget::setGenreDurationSpacing(int spacing)
{
    d->genreDurationSpacing = qMax(0, spacing);
}

int OrvZuMovieInfoWidget::timeSpacing() const
{
    return d->timeSpacing;
}

void OrvZuMovieInfoWidget::setTimeSpacing(int spacing)
{
    d->timeSpacing = qMax(0, spacing);
}

int OrvZuMovieInfoWidget::labelSpacing() const
{
    return d->labelSpacing;
}

void OrvZuMovieInfoWidget::setLabelSpacing(int spacing)
{
    d->labelSpacing = qMax(0, spacing);
}

int OrvZuMovieInfoWidget::rateSignRoom() const
{
    return d->rateSignRoom;
}

void OrvZuMovieInfoWidget::setRateSignRoom(int room)
{
    d->rateSignRoom = qMax(0, room);
    d->relayoutAndUpdate();
}

int OrvZuMovieInfoWidget::rateInset() const
{
    return d->rateInset;
}

void OrvZuMovieInfoWidget::setRateInset(int inset)
{
    d->rateInset = qMax(0, inset);
    d->relayoutAndUpdate();
}

QFont OrvZuMovieInfoWidget::nameLabelFont() const
{
    return d->nameLabel->font();
}

void OrvZuMovieInfoWidget::setNameLabelFont(const QFont &font)
{
    d->nameLabel->setFont(font);
}

QString OrvZuMovieInfoWidget::text() const
{
    const QList<const OrvStaticText *> painted = d->paintedTexts();
    QStringList lines;
    for (const OrvStaticText *shown : {&d->statusText, &d->genresText, &d->durationText, &d->ageRatingText, &d->yearCountryText,
                                       &d->actorsText, &d->directorText, &d->descriptionText}) {
        if (painted.contains(shown))
            lines << shown->text();
    }
    if (d->noDetailsLabel->isVisible())
        lines << d->noDetailsLabel->text();
    return lines.join(QLatin1Char('\n'));
}

QSize OrvZuMovieInfoWidget::sizeHint() const
{
    const int ls = d->labelSpacing;
    const bool compact = d->mode == CompactMode;
    int height = 0;
    // The name and the duration line as the layout places them.
    if (compact)
        height += QFontMetrics(d->nameLabel->font()).lineSpacing() * d->nameLineCount(contentsRect().width()) + ls;
    if (!d->statusText.isEmpty())
        height += maxHeight(d->statusText) + ls;
    const bool ratingShown = d->isRatingShown();
    const bool ratesShown = !d->ratesDisplay->isHidden();
    if (ratingShown)
        height += d->ratingIconLabel->height() + ls;
    if (ratesShown)
        height += d->ratesDisplay->height() + ls;
    if (ratingShown || ratesShown)
        height += ls;
    height += (compact ? minimalHeight(d->genresText) : normalHeight(d->genresText)) + minimalHeight(d->yearCountryText) + ls;
    if (d->durationOnOwnLine(contentsRect()) && !d->durationBesideYear(contentsRect()))
        height += qMax(d->timeIcon.pixmap.height(), normalHeight(d->durationText)) + ls;
    if (!compact) {
        if (!d->actorsText.isEmpty())
            height += maxHeight(d->actorsText) + ls;
        if (!d->directorText.isEmpty())
            height += maxHeight(d->directorText) + ls;
    }
    height += maxHeight(d->descriptionText);
    const QMargins margins = contentsMargins();
    return QSize(width(), height + margins.top() + margins.bottom());
}

void OrvZuMovieInfoWidget::setContentIndex(const QModelIndex &index)
{
    d->contentIndex = index;
    if (isVisible())
        d->setIndexToLabels(index);
}

void OrvZuMovieInfoWidget::setMovieFieldData(const QModelIndex &index, int role)
{
    if (role == MovieInfoDescriptionRole && index.isValid() && index == d->contentIndex)
        setMovieDescription(index);
}

void OrvZuMovieInfoWidget::setMovieDescription(const QModelIndex &index)
{
    setMovieDescription(index.data(MovieInfoDescriptionRole).toString());
}

void OrvZuMovieInfoWidget::clear()
{
    d->contentIndex = QPersistentModelIndex();
    d->ratingValueLabel->setText(movieInfoRatingText(0));
    d->genresText.setText(QString());
    d->year = -1;
    d->country.clear();
    d->updateYearAndCountry();
    d->assignDurationMinutes(0);
    d->actorsText.clear();
    d->directorText.clear();
    d->descriptionText.clear();
    d->imdbRateLabel->setText(movieInfoRatingText(0));
    d->kinopRateLabel->setText(movieInfoRatingText(0));
    d->assignRatingVisible(false);
    d->ratesDisplay->hide();
    d->relayoutAndUpdate();
}

void OrvZuMovieInfoWidget::stopAnimation()
{
    d->nameLabel->stopAnimation();
}

void OrvZuMovieInfoWidget::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!isVisible() || !d->contentIndex.isValid())
        return;
    const int row = d->contentIndex.row();
    if (row >= topLeft.row() && row <= bottomRight.row())
        d->setIndexToLabels(d->contentIndex);
}

void OrvZuMovieInfoWidget::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent) {
        d->relayout();
        update();
    } else if (int(event->type()) == MovieInfoPrepareToRenderEvent) {
        d->applyStoredIndex();
    }
    QWidget::customEvent(event);
}

void OrvZuMovieInfoWidget::paintEvent(QPaintEvent *)
{
    d->rereadDescription();
    QPainter painter(this);
    const QColor text = palette().color(foregroundRole());
    const QList<const OrvStaticText *> texts = d->paintedTexts();
    for (const OrvStaticText *shown : texts) {
        painter.setPen(shown == &d->statusText ? palette().color(QPalette::Mid) : text);
        shown->draw(&painter);
    }
    if (texts.contains(&d->ageRatingText))
        d->ageIcon.paint(&painter);
    if (texts.contains(&d->durationText))
        d->timeIcon.paint(&painter);
}

void OrvZuMovieInfoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

void OrvZuMovieInfoWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    d->applyStoredIndex();
}

void OrvZuMovieInfoWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        d->noDetailsLabel->setText(tr("NO_MOVIE_DETAILS"));
        // A hidden widget reads its movie when shown.
        if (isVisible())
            d->applyStoredIndex();
    } else if (event->type() == QEvent::FontChange) {
        for (OrvStaticText *text : std::as_const(d->labels))
            text->setFont(font());
        d->relayout();
        update();
    }
}

#include "moc_orvzumovieinfowidget.cpp"
