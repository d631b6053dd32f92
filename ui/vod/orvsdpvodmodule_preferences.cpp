// Recommendations and promoted movies; ratings, feedback and sort order.

#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmodule_p.h"

#include "account/orvuserprofileengine.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpuserprofile.h"
#include "vod/orvmoviematching.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmoduleevent.h"

namespace {

// The recommender's lists stop here.
constexpr int kVodRecommendationsMax = 21;

QString vodRecommendationRequest(OrvSDP *sdp, const QString &profileId, const QString &programId = QString())
{
    const QString account = sdp ? sdp->accountNumber() : QString();
    if (programId.isEmpty()) {
        return OrvSDPAPI::fillRequest(QStringLiteral("Recommender/get_vod_by_profile?serviceAccount=%1&profileId=%2"),
                                      {account, profileId});
    }
    return OrvSDPAPI::fillRequest(
        QStringLiteral("Recommender/get_vod_by_profile?serviceAccount=%1&profileId=%2&programmeId=%3"),
        {account, profileId, programId});
}

} // namespace

// Recommendations --------------------------------------------------------------------

void OrvSDPVodModulePrivate::loadRecommendations(OrvDataStorageQueuedLoader *queue)
{
    OrvSdpUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    if (!profile) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common)
            << "void OrvSDPVodModulePrivate::loadRecommendations(OrvDataStorageQueuedLoader*)"
            << "Unable to load recommended data. No current profile found";
        return;
    }
    const QString request = vodRecommendationRequest(sdp, QString::number(profile->id().value()));
    queue->add(&recommendationStorage, sdp ? sdp->getUrl(request) : request, QStringLiteral("recomendedContent"),
               OrvDataStorageLoader::ClearBeforeLoad);
}

void OrvSDPVodModulePrivate::reloadRecommendations()
{
    loadRecommendations(&silentLoader);
}

void OrvSDPVodModule::reloadRecommendations()
{
    d->reloadRecommendations();
}

void OrvSDPVodModulePrivate::onSilentLoaderQueueFinished(OrvDataStorage *storage)
{
    if (storage == &recommendationStorage)
        updateMoviesRecommendedForProfile();
}

void OrvSDPVodModulePrivate::onLoaderQueueFinished(OrvDataStorage *storage)
{
    if (storage == &recommendationStorage && recommendationsForGenreEnabled)
        updateMoviesRecommendedForGenre();
}

void OrvSDPVodModulePrivate::updateMoviesRecommended(QList<OrvDataStorageItem> *out, const QList<OrvDataStorageItem> &rows) const
{
    out->clear();
    const int count = qMin(rows.size(), kVodRecommendationsMax);
    for (int i = 0; i < count; ++i) {
        const OrvDataStorageItem movie = q->movie(OrvId(rows.at(i).valueAsInt("id", 0)));
        if (movie.isEmpty() || OrvSdpMovieHelper::isPromoted(movie) || isMovieWithUltimateAL(movie)
            || movie.valueAsBool("isErotic", false))
            continue;
        out->append(movie);
    }
}

void OrvSDPVodModulePrivate::updateMoviesRecommendedForProfile()
{
    const QList<OrvDataStorageItem> rows =
        recommendationsForGenreEnabled
            ? recommendationStorage.selectData(QStringLiteral("programId = %1 ORDER BY weight"), QVariant())
            : recommendationStorage.selectData(QStringLiteral("ORDER BY weight"), QList<QVariant>());
    updateMoviesRecommended(&userRecommendedMovies, rows);
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "Recommendations for profile are loaded. Recommender returned" << rows.size()
                                             << "IDs." << userRecommendedMovies.size() << "movies found in the library.";
    Q_EMIT q->changeEvent(OrvSDPModuleEvent(OrvSDPVodModuleEvent::RecommendationsChanged));
}

void OrvSDPVodModulePrivate::updateMoviesRecommendedForGenre()
{
    if (recommendationProgramId == 0)
        return;
    const QList<OrvDataStorageItem> rows =
        recommendationStorage.selectData(QStringLiteral("programId = %1 ORDER BY weight"), QVariant(recommendationProgramId));
    updateMoviesRecommended(&genreRecommendedMovies, rows);
    OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "Recommendations for genre are loaded. Recommender returned" << rows.size()
                                             << "IDs." << genreRecommendedMovies.size() << "movies found in the library.";
    Q_EMIT q->changeEvent(OrvSDPModuleEvent(OrvSDPVodModuleEvent::GenreRecommendationsChanged));
}

void OrvSDPVodModulePrivate::updatePromotedMovies()
{
    Orv::MovieFilter filter;
    filter.accessLevelMode = 1;
    filter.promoted = 1;
    filter.erotic = 0;
    const bool byGroup = Orv::MovieFilter::filterByGroup;
    Orv::MovieFilter::filterByGroup = false;
    promotedMovies = movieStorage.moviesFilteredByAL(filter);
    Orv::MovieFilter::filterByGroup = byGroup;
    Q_EMIT q->changeEvent(OrvSDPModuleEvent(OrvSDPVodModuleEvent::RecommendationsChanged));
}

QList<OrvDataStorageItem> OrvSDPVodModule::promotedMovies() const
{
    return d->promotedMovies;
}

QList<OrvDataStorageItem> OrvSDPVodModule::userRecommendedMovies() const
{
    return d->userRecommendedMovies;
}

namespace {

QList<OrvDataStorageItem> vodRecommendedList(const OrvSDPVodModulePrivate *d, const QList<OrvDataStorageItem> &recommended,
                                             const Orv::MovieFilter &filter)
{
    QList<OrvDataStorageItem> rows = d->promotedMovies + recommended;
    d->filterByPurchaseType(&rows, filter.purchaseType);
    Orv::MovieFilter copy = filter;
    copy.accessLevelLimit = d->maxAccessLevelOfCurrentProfile();
    Orv::filterMovies(&rows, copy);
    return rows;
}

} // namespace

QList<OrvDataStorageItem> OrvSDPVodModule::recommendedMovies(const Orv::MovieFilter &filter) const
{
    return vodRecommendedList(d, d->userRecommendedMovies, filter);
}

QList<OrvDataStorageItem> OrvSDPVodModule::recommendedMoviesforGenre(const Orv::MovieFilter &filter) const
{
    return vodRecommendedList(d, d->genreRecommendedMovies, filter);
}

void OrvSDPVodModule::enableRecommendationsForGenre()
{
    if (d->recommendationsForGenreEnabled)
        return;
    d->recommendationsForGenreEnabled = true;
    d->recommendationStorage.createIndexForKey("programId");
    connect(&d->loader, &OrvDataStorageQueuedLoader::storageQueueFinished, d, &OrvSDPVodModulePrivate::onLoaderQueueFinished,
            Qt::UniqueConnection);
}

void OrvSDPVodModule::loadRecommendationsForGenre(const OrvId &programId, OrvSdpUserProfile *profile)
{
    const int id = programId.toInt();
    if (!d->recommendationsForGenreEnabled || !profile || id == 0 || id == d->recommendationProgramId)
        return;
    if (d->recommendationProgramId != 0)
        d->recommendationStorage.remove(QStringLiteral("programId = %1"), QVariant(d->recommendationProgramId));
    d->recommendationProgramId = id;
    const QString request = vodRecommendationRequest(d->sdp, QString::number(profile->id().value()), QString::number(id));
    QHash<QString, QVariant> extra;
    extra.insert(QStringLiteral("programId"), id);
    d->loader.add(&d->recommendationStorage, d->sdp ? d->sdp->getUrl(request) : request, QStringLiteral("recomendedContent"),
                  OrvDataStorageLoader::AppendToStorage, extra);
}

// Access levels ----------------------------------------------------------------------------

int OrvSDPVodModulePrivate::maxAccessLevelOfCurrentProfile() const
{
    return profiles ? profiles->maxAccessLevelOrderOfCurrentProfile() : -1;
}

bool OrvSDPVodModulePrivate::isMovieWithUltimateAL(const OrvDataStorageItem &movie) const
{
    if (!profiles)
        return false;
    return !profiles->accessLevelsId(true, false).contains(OrvId(movie.valueAsInt("al", 0)));
}

// Ratings -------------------------------------------------------------------------------------

void OrvSDPVodModule::setUserRating(int movieId, float rating)
{
    d->userRatings.insert(movieId, rating);
}

float OrvSDPVodModule::userRating(int movieId) const
{
    return d->userRatings.value(movieId, 0);
}

bool OrvSDPVodModule::hasUserRating(int movieId) const
{
    return d->userRatings.contains(movieId);
}

// Feedback --------------------------------------------------------------------------------------

namespace {

QString vodPreferenceKey(const OrvSdpProfileSource *profiles, const char *name)
{
    OrvSdpUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    if (!profile)
        return QString();
    return QStringLiteral("%1.%2").arg(QLatin1String(name), QString::number(profile->id().value()));
}

} // namespace

QString OrvSDPVodModulePrivate::feedbackDumpKey() const
{
    return vodPreferenceKey(profiles, "vodfeedback");
}

QString OrvSDPVodModulePrivate::sortOrderDumpKey() const
{
    return vodPreferenceKey(profiles, "vodsortorder");
}

int OrvSDPVodModule::feedback(const OrvId &id) const
{
    return d->feedback.value(id, 0);
}

bool OrvSDPVodModule::setFeedback(const OrvId &id, int value)
{
    if (d->feedback.value(id, 0) == value)
        return false;
    d->feedback.insert(id, value);
    d->dumpFeedback();
    Q_EMIT changeEvent(OrvSDPModuleEvent(OrvSDPVodModuleEvent::FeedbackChanged));
    return true;
}

void OrvSDPVodModulePrivate::dumpFeedback()
{
    QString text;
    for (auto it = feedback.cbegin(); it != feedback.cend(); ++it)
        text += QStringLiteral("%1.%2;").arg(it.key().value()).arg(it.value());
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(feedbackDumpKey(), text, OrvRegistry::Persistent);
}

QHash<OrvId, int> OrvSDPVodModulePrivate::parseFeedback(const QString &text)
{
    QHash<OrvId, int> entries;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        const QStringList pieces = part.split(QLatin1Char('.'), Qt::KeepEmptyParts);
        if (pieces.size() != 2)
            continue;
        // Texts that are no numbers (or overflow an int) count as 0.
        entries.insert(OrvId(pieces.at(0).toInt()), pieces.at(1).toInt());
    }
    return entries;
}

void OrvSDPVodModulePrivate::restoreFeedback()
{
    feedback.clear();
    OrvRegistry *registry = OrvRegistry::instance();
    if (!registry)
        return;
    feedback = parseFeedback(registry->value(feedbackDumpKey(), QVariant()).toString());
}

// Sort order ----------------------------------------------------------------------------------------

Sdp::Vod::SortOrder OrvSDPVodModule::sortOrder() const
{
    return d->sortOrder;
}

void OrvSDPVodModule::setSortOrder(Sdp::Vod::SortOrder order)
{
    if (order == d->sortOrder)
        return;
    d->sortOrder = order;
    d->dumpSortOrder();
    d->movieStorage.setSortOrder(order);
    Q_EMIT dataUpdated(AllCategoryID);
}

void OrvSDPVodModule::setDefaultSortOrder(Sdp::Vod::SortOrder order)
{
    d->defaultSortOrder = order;
}

void OrvSDPVodModulePrivate::dumpSortOrder()
{
    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(sortOrderDumpKey(), int(sortOrder), OrvRegistry::Persistent);
}

void OrvSDPVodModulePrivate::restoreSortOrder()
{
    OrvConfig *config = OrvConfig::instance();
    const bool allowed = config && config->value(QStringLiteral("VoD"), QStringLiteral("allowUserVodContentSorting"), false).toBool();
    OrvRegistry *registry = OrvRegistry::instance();
    bool ok = false;
    const int stored = registry ? registry->value(sortOrderDumpKey(), -1).toInt(&ok) : -1;
    if (allowed && ok && stored >= 1 && stored <= 9)
        sortOrder = Sdp::Vod::SortOrder(stored);
    else
        sortOrder = defaultSortOrder;
    movieStorage.setSortOrder(sortOrder);
}
