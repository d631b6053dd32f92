#ifndef MOVIEINFOWIDGETFACTORY_H
#define MOVIEINFOWIDGETFACTORY_H

class OrvZuMovieInfoWidget;
class QWidget;

// The movie information widget of the lists and the movie card, with its
// time, age-rating and rating icons.
OrvZuMovieInfoWidget *createMovieInfoWidget(QWidget *parent);

#endif // MOVIEINFOWIDGETFACTORY_H
