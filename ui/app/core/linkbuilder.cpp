#include "app/core/linkbuilder.h"

#include "infrastructure/storage/orvdatastorageitem.h"

namespace {
const QString s_subscriptionModule = QStringLiteral("MovieSubscription");
const QString s_serialsModule = QStringLiteral("Serials");

QString contentLink(const QString &target, int id)
{
    return QStringLiteral("linkTo?dst=%1&contentId=%2").arg(target).arg(id);
}

QString genreLink(const QString &target, int genreId)
{
    return QStringLiteral("linkTo?dst=%1&genreId=%2").arg(target).arg(genreId);
}
} // namespace

namespace Zu {

LinkBuilder::LinkBuilder(ApplicationContext *)
{ }

QString LinkBuilder::targetModuleForSerial(const VodFacts::Serial &serial)
{
    return serial.hiddenFromMain ? s_subscriptionModule : s_serialsModule;
}

QString LinkBuilder::targetModuleForMovie(const OrvDataStorageItem &movie) const
{
    if (movie.value("isErotic").toBool())
        return QStringLiteral("Adult");
    VodFacts *facts = VodFacts::instance();
    if (movie.contains("bundles")) {
        // An episode of an unknown serial counts as one of a visible serial.
        VodFacts::Serial serial;
        if (!facts || !facts->serialForEpisode(movie, &serial) || !serial.hiddenFromMain)
            return s_serialsModule;
    }
    if (facts && facts->availableThroughSubscription(movie))
        return s_subscriptionModule;
    return QStringLiteral("Video");
}

QString LinkBuilder::similarSerialsForEpisode(const OrvDataStorageItem &episode) const
{
    VodFacts *facts = VodFacts::instance();
    VodFacts::Serial serial;
    if (!facts || !facts->serialForEpisode(episode, &serial))
        return QString();
    const QString target = targetModuleForSerial(serial);
    if (target == s_subscriptionModule)
        return contentLink(target, serial.id);
    return serial.firstGenreId == -1 ? QString() : genreLink(target, serial.firstGenreId);
}

QString LinkBuilder::similarMovies(const OrvDataStorageItem &movie) const
{
    VodFacts *facts = VodFacts::instance();
    if (!facts)
        return QString();
    const QString target = targetModuleForMovie(movie);
    if (target == s_subscriptionModule)
        return contentLink(target, facts->movieId(movie));
    const QList<int> genres = facts->genreIds(movie);
    return genres.isEmpty() ? QString() : genreLink(target, genres.first());
}

} // namespace Zu
