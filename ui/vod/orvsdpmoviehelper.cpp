#include "vod/orvsdpmoviehelper.h"

#include "infrastructure/storage/orvdatastorageitem.h"


namespace {
QString s_defaultImagePath;
QString s_defaultLargeImagePath;

QDateTime fromSeconds(unsigned int seconds)
{
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}
} // namespace

int OrvSdpMovieHelper::id(const OrvDataStorageItem &movie)
{
    return movie.valueAsInt("id", 0);
}

QString OrvSdpMovieHelper::name(const OrvDataStorageItem &movie)
{
    return movie.valueAsString("name");
}

float OrvSdpMovieHelper::kinopoiskRating(const OrvDataStorageItem &movie)
{
    return movie.valueAsFloat("kinopR", 0.0f);
}

float OrvSdpMovieHelper::imdbRating(const OrvDataStorageItem &movie)
{
    return movie.valueAsFloat("imdbR", 0.0f);
}

float OrvSdpMovieHelper::rating(const OrvDataStorageItem &movie)
{
    return movie.valueAsFloat("rating", 0.0f);
}

OrvStb::StereoMode OrvSdpMovieHelper::stereoMode(const OrvDataStorageItem &movie)
{
    const QString layout = movie.valueAsString("is3d");
    if (layout == QLatin1String("SbS"))
        return OrvStb::StereoSideBySide;
    if (layout == QLatin1String("TaB"))
        return OrvStb::StereoTopBottom;
    return OrvStb::Stereo2D;
}

bool OrvSdpMovieHelper::isReleased(const OrvDataStorageItem &movie)
{
    return !movie.valueAsBool("skoro", false);
}

QVector<int> OrvSdpMovieHelper::packageIds(const OrvDataStorageItem &movie)
{
    return movie.valueAsIntVector("packages");
}

QVector<int> OrvSdpMovieHelper::genreIds(const OrvDataStorageItem &movie)
{
    return movie.valueAsIntVector("genres");
}

QDate OrvSdpMovieHelper::endDate(const OrvDataStorageItem &movie)
{
    return fromSeconds(movie.valueAsUInt("eDate", 0)).date();
}

QDate OrvSdpMovieHelper::delDate(const OrvDataStorageItem &movie)
{
    return fromSeconds(movie.valueAsUInt("delDate", 0)).date();
}

bool OrvSdpMovieHelper::isPromoted(const OrvDataStorageItem &movie)
{
    return movie.valueAsBool("ir", false);
}

int OrvSdpMovieHelper::linkSourceForRecommendedMovie(const OrvDataStorageItem &movie)
{
    return isPromoted(movie) ? 1 : 2;
}

QString OrvSdpMovieHelper::link(const OrvDataStorageItem &movie, int source)
{
    return QStringLiteral("linkTo?movieId=%1&linkSource=%2").arg(QString::number(id(movie)), QString::number(source));
}

QString OrvSdpMovieHelper::linkForRecommendedMovie(const OrvDataStorageItem &movie)
{
    return link(movie, linkSourceForRecommendedMovie(movie));
}

QByteArray OrvSdpMovieHelper::bonusPriceGroup(const OrvDataStorageItem &movie)
{
    return movie.valueAsByteArray("bpriceGroup");
}

bool OrvSdpMovieHelper::hasBonusPrice(const OrvDataStorageItem &movie)
{
    return !bonusPriceGroup(movie).isEmpty();
}

int OrvSdpMovieHelper::duration(const OrvDataStorageItem &movie)
{
    return movie.valueAsInt("duration", -1);
}

QTime OrvSdpMovieHelper::roundedDuration(const OrvDataStorageItem &movie)
{
    const int seconds = duration(movie);
    if (seconds == -1)
        return QTime();
    return QTime(0, 0).addSecs((qint64(seconds) + 30) / 60 * 60);
}

int OrvSdpMovieHelper::mainGenre(const OrvDataStorageItem &movie)
{
    return movie.valueAsInt("mainGenre", -1);
}

int OrvSdpMovieHelper::firstGenre(const OrvDataStorageItem &movie)
{
    const QVector<int> genres = genreIds(movie);
    return genres.isEmpty() ? -1 : genres.first();
}

int OrvSdpMovieHelper::majorGenre(const OrvDataStorageItem &movie)
{
    const int main = mainGenre(movie);
    return main != -1 ? main : firstGenre(movie);
}

bool OrvSdpMovieHelper::isNotifySubRequired(const OrvDataStorageItem &movie)
{
    return movie.value("notifySub").toBool();
}

bool OrvSdpMovieHelper::isLastEpisode(const OrvDataStorageItem &movie)
{
    return movie.valueAsBool("isLastEpisode", false);
}

bool OrvSdpMovieHelper::isEpisodeButNotLast(const OrvDataStorageItem &movie)
{
    return movie.contains("bundles") && !isLastEpisode(movie);
}

int OrvSdpMovieHelper::orderNumber(const OrvDataStorageItem &movie)
{
    return movie.valueAsInt("orderNumber", -1);
}

bool OrvSdpMovieHelper::isPremium(const OrvDataStorageItem &movie)
{
    return movie.valueAsBool("premium", false);
}

QDateTime OrvSdpMovieHelper::startTime(const OrvDataStorageItem &movie)
{
    return fromSeconds(movie.valueAsUInt("sDate", 0));
}

QString OrvSdpMovieHelper::logo(const OrvDataStorageItem &movie)
{
    return movie.valueAsString("logo");
}

int OrvSdpMovieHelper::groupId(const OrvDataStorageItem &movie)
{
    return movie.valueAsInt("showcaseID", 0);
}

int OrvSdpMovieHelper::seasonId(const OrvDataStorageItem &movie)
{
    const QList<int> seasons = movie.valueAsIntVector("bundles");
    return seasons.isEmpty() ? -1 : seasons.first();
}

bool OrvSdpMovieHelper::containsOnlyEpisodes(const QList<OrvDataStorageItem> &movies)
{
    for (const OrvDataStorageItem &movie : movies) {
        if (!movie.contains("bundles"))
            return false;
    }
    return true;
}

QString OrvSdpMovieHelper::defaultImagePath()
{
    return s_defaultImagePath;
}

void OrvSdpMovieHelper::setDefaultImagePath(const QString &path)
{
    s_defaultImagePath = path;
}

QString OrvSdpMovieHelper::defaultLargeImagePath()
{
    return s_defaultLargeImagePath;
}

void OrvSdpMovieHelper::setDefaultLargeImagePath(const QString &path)
{
    s_defaultLargeImagePath = path;
}
