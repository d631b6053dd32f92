#include "widgets/composites/movieinfowidgetfactory.h"

#include "tvscreens/widgets/orvzumovieinfowidget.h"

#include <QtGui/QPixmap>

OrvZuMovieInfoWidget *createMovieInfoWidget(QWidget *parent)
{
    auto *widget = new OrvZuMovieInfoWidget(parent);
    widget->setTimeIcon(QPixmap(QStringLiteral(":/style/pix/epginfo/Time_icon.png")));
    widget->setAgeRatingIcon(QPixmap(QStringLiteral(":/style/pix/epginfo/Lock.png")));
    widget->setRatingIcon(QPixmap(QStringLiteral(":/style/pix/ratingviewer/telvora_rating_back.png")));
    widget->setImdbIcon(QPixmap(QStringLiteral(":/style/pix/ratingviewer/imdb_rating_back.png")));
    widget->setKinopIcon(QPixmap(QStringLiteral(":/style/pix/ratingviewer/kinopoisk_rating_back.png")));
    return widget;
}
