#ifndef ORVZUMOVIEINFOWIDGET_P_H
#define ORVZUMOVIEINFOWIDGET_P_H

#include "tvscreens/widgets/orvzumovieinfowidget.h"

#include "toolkit/orvpixmapdecorator.h"
#include "toolkit/orvstatictext.h"

#include <QtCore/QHash>
#include <QtCore/QPersistentModelIndex>
#include <QtGui/QPixmap>

class OrvRenderLabel;
class QLabel;

// The movie info widget's state: the texts it paints itself, the child
// labels, the spacings and the stored index.
class OrvZuMovieInfoWidgetPrivate
{
public:
    explicit OrvZuMovieInfoWidgetPrivate(OrvZuMovieInfoWidget *owner);
    static OrvZuMovieInfoWidgetPrivate *get(OrvZuMovieInfoWidget *widget) { return widget->d.get(); }

    void relayout();
    // The name's lines in the compact header: as many as it wraps into
    // where one line of the width cannot hold it, up to three.
    int nameLineCount(int width) const;
    void fillScrollPositions();
    int genreLabelWidth(const QRect &contents) const;
    int genresRoomBesideDuration(const QRect &contents) const;
    // Whether the duration and the age rating take a line of their own: in
    // the compact mode, and in the detailed one where the genres would not
    // stand whole beside them.
    bool durationOnOwnLine(const QRect &contents) const;
    // Whether, off the genres' line in the detailed mode, the duration and
    // the age rating follow the year and country on their line, where
    // those stand whole beside them, rather than take a line of their own.
    bool durationBesideYear(const QRect &contents) const;
    // Places the clock icon and the duration; returns the running top.
    int placeDurationLabel(const QRect &contents, int y);
    void placeAgeRating(const QRect &contents);
    void placeRate(QLabel *icon, QLabel *rate);
    void setBadge(QLabel *icon, const QPixmap &badge);
    void placeActorsAndDirector(const QRect &contents, int *y);
    void setIndexToLabels(const QModelIndex &index);
    void applyStoredIndex();
    void assignAgeRating(const QString &ageRating);
    void assignDurationMinutes(int minutes);
    void assignRatingVisible(bool visible);
    void relayoutAndUpdate();
    void updateYearAndCountry();
    bool isRatingShown() const;
    // True while a movie is shown that has nothing at all to tell.
    bool isMovieWithoutDetails() const;
    // A text that the model left empty is read again before painting.
    void rereadDescription();
    // Whether a block drawn in rect stands whole above the contents' bottom:
    // a block the bottom would cut is left out rather than drawn in half.
    bool standsWhole(const QRect &rect) const;
    // The texts paint draws, each whole: the clock and the age icon go with
    // the duration and the age rating beside them.
    QList<const OrvStaticText *> paintedTexts() const;

    OrvZuMovieInfoWidget *widget;
    QList<int> scrollPositions;
    OrvZuMovieInfoWidget::Mode mode = OrvZuMovieInfoWidget::CompactMode;
    OrvRenderLabel *nameLabel = nullptr;
    OrvStaticText statusText;
    OrvStaticText genresText;
    OrvStaticText yearCountryText;
    int year = -1;
    QString country;
    QLabel *ratingValueLabel = nullptr;
    QLabel *ratingIconLabel = nullptr;
    OrvStaticText ageRatingText;
    OrvPixmapDecorator ageIcon;
    bool durationVisible = true;
    OrvPixmapDecorator timeIcon;
    OrvStaticText durationText;
    QWidget *ratesDisplay = nullptr;
    QLabel *imdbIconLabel = nullptr;
    QLabel *imdbRateLabel = nullptr;
    QLabel *kinopIconLabel = nullptr;
    QLabel *kinopRateLabel = nullptr;
    // The Kinopoisk badge's place from the style, and whether it stands in
    // the IMDb badge's place for now.
    QPoint kinopPlace;
    bool kinopMoved = false;
    // The badges as given; drawn at the height the style asks of their
    // values, in their own proportions. The heights the values were given
    // from outside, and the ones the layout gave them.
    QHash<const QLabel *, QPixmap> badges;
    QHash<const QLabel *, int> valueHeights;
    QHash<const QLabel *, int> placedHeights;
    OrvStaticText descriptionText;
    OrvStaticText actorsText;
    OrvStaticText directorText;
    // Says so when a movie has no details to show.
    QLabel *noDetailsLabel = nullptr;
    QList<OrvStaticText *> labels;
    int genreDurationSpacing = 16;
    int timeSpacing = 8;
    int labelSpacing = 8;
    int rateSignRoom = 0;
    int rateInset = 0;
    int statusDataRole = 99;
    QPersistentModelIndex contentIndex;
    // False when no room is left under the other blocks: the description
    // is then neither drawn nor listed in the scroll positions.
    bool descriptionFits = false;
};

#endif // ORVZUMOVIEINFOWIDGET_P_H
