#ifndef ORVZUMOVIEINFOWIDGET_H
#define ORVZUMOVIEINFOWIDGET_H

#include "toolkit/orvsimplescrollarea.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include <memory>

class OrvZuMovieInfoWidgetPrivate;
class QPixmap;
class QTime;

// The text block about one movie beside a movie list and in the movie card:
// name, status, rating badge, IMDb and Kinopoisk rates, genres, year and
// country, duration, age rating, in the detailed mode actors and director,
// and the description in the height left. Everything comes from the
// content index's roles, read only while the widget is visible (and at once
// on the prepare-to-render event). The widget lays its parts out itself and
// publishes the tops of its blocks and description lines for scrolling.
class OrvZuMovieInfoWidget : public QWidget, public OrvGui::OrvLineStops
{
    Q_OBJECT
    Q_PROPERTY(int genreDurationSpacing READ genreDurationSpacing WRITE setGenreDurationSpacing)
    Q_PROPERTY(int timeSpacing READ timeSpacing WRITE setTimeSpacing)
    Q_PROPERTY(int labelSpacing READ labelSpacing WRITE setLabelSpacing)
    // The left part of a rating badge that holds its sign, and the room
    // between a rate and the badge's right end: the rate keeps between them.
    Q_PROPERTY(int rateSignRoom READ rateSignRoom WRITE setRateSignRoom)
    Q_PROPERTY(int rateInset READ rateInset WRITE setRateInset)
    Q_PROPERTY(QFont nameLabelFont READ nameLabelFont WRITE setNameLabelFont)
    // The texts drawn whole at the widget's size, in reading order, one a
    // line: what a viewer can read of the movie there.
    Q_PROPERTY(QString text READ text)
public:
    enum Mode {
        CompactMode = 0,
        DetailedMode = 1
    };
    Q_ENUM(Mode)

    explicit OrvZuMovieInfoWidget(QWidget *parent = nullptr);
    ~OrvZuMovieInfoWidget() override;

    void setMovieStatus(const QString &status);
    // Also shows the age icon exactly when the text is not empty.
    void setAgeRating(const QString &ageRating);
    void setGenres(const QString &genres);
    // Shown when above 0.
    void setYear(int year);
    void setCountry(const QString &country);
    // Written as "hh:mm".
    void setDuration(const QTime &duration);
    void setDuration(int minutes);
    void setDurationVisible(bool visible);
    void setMovieDescription(const QString &description);
    // Written with two decimals; a value that is not a number as 0.
    void setRating(double rating);
    void setImdbRating(float rating);
    void setKinopRating(float rating);
    void setRatingVisible(bool visible);

    void setTimeIcon(const QPixmap &icon);
    void setAgeRatingIcon(const QPixmap &icon);
    void setRatingIcon(const QPixmap &icon);
    void setImdbIcon(const QPixmap &icon);
    void setKinopIcon(const QPixmap &icon);

    // The role of the status line; 99 unless set.
    void setStatusDataRole(int role);
    int statusDataRole() const;
    // Shows the name only in the compact mode; the next relayout moves the rest.
    void setMode(Mode mode);
    Mode mode() const;
    // The widget whose focus lets the name scroll.
    void setBuddy(QWidget *buddy);
    QModelIndex contentIndex() const;
    // The tops of the status, the rating badge and the rates (when shown),
    // the genres, the actors and the director (where last placed, in both
    // modes), then of every description line.
    QList<int> scrollPositions() const;
    // The tops of every line shown, the wrapped ones too.
    QList<int> lineStops() const override;

    // Spacings below 0 count as 0.
    int genreDurationSpacing() const;
    void setGenreDurationSpacing(int spacing);
    int timeSpacing() const;
    void setTimeSpacing(int spacing);
    int labelSpacing() const;
    void setLabelSpacing(int spacing);
    int rateSignRoom() const;
    void setRateSignRoom(int room);
    int rateInset() const;
    void setRateInset(int inset);
    QFont nameLabelFont() const;
    void setNameLabelFont(const QFont &font);

    QString text() const;

    QSize sizeHint() const override;

public Q_SLOTS:
    // Stored; read at once only while the widget is visible.
    void setContentIndex(const QModelIndex &index);
    // Only the description (role 44) of the stored index is taken.
    void setMovieFieldData(const QModelIndex &index, int role);
    void setMovieDescription(const QModelIndex &index);
    // Empties the movie's fields and forgets the stored index; the status,
    // the age rating and the duration's visibility stay.
    void clear();
    void stopAnimation();
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);

protected:
    void customEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class OrvZuMovieInfoWidgetPrivate;
    std::unique_ptr<OrvZuMovieInfoWidgetPrivate> d;
};

#endif // ORVZUMOVIEINFOWIDGET_H
