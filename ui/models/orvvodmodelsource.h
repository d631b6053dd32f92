#ifndef ORVVODMODELSOURCE_H
#define ORVVODMODELSOURCE_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvmoviefilter.h"
#include "platform/client/orvdeltainfo.h"
#include "platform/client/orvsdpmoduleevent.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QMultiHash>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtCore/QVector>

namespace Orv {
class AsyncTaskResult;
class NewEpisodesInWatchedSerialsTracker;
}

// What the list models ask of the VOD module and its movie helper.
// instance() is null until the program installs one; the models then list
// nothing. Records are the module's own: movies ("film"), serials ("serie"),
// folders, seasons and episodes.
class OrvVodModelSource : public QObject
{
    Q_OBJECT
public:
    // Change types the lists react to; 3 and 4 carry the value "id".
    enum EventType {
        DescriptionLoaded = 0,
        MovieBought = 3,
        SeasonBought = 4,
        FeedbackStored = 5,
        PromotedChanged = 6,
        SubscriptionsChanged = 7,
        GenreRecommendationsChanged = 9,
        PreorderedSeasonsReloaded = 12
    };

    static const char AllCategoryID[];
    static const char RecommendedCategoryID[];
    static const char SubscriptionCategoryID[];

    using QObject::QObject;

    static OrvVodModelSource *instance();
    // Not owned; null clears it.
    static void setInstance(OrvVodModelSource *source);

    virtual bool isReady() const = 0;

    // Selections.
    virtual OrvDataStorageItem movie(OrvId id) const = 0;
    virtual QList<OrvDataStorageItem> movies(const Orv::MovieFilter &filter) const = 0;
    // In the order of the ids; unknown ids skipped.
    virtual QList<OrvDataStorageItem> moviesByIds(const QList<int> &ids) const = 0;
    // Passing the filter, without further sorting.
    virtual QList<OrvDataStorageItem> rawMovies(const Orv::MovieFilter &filter) const = 0;
    virtual void specialSortIfNeeded(QList<OrvDataStorageItem> *movies, int sortOrder) const = 0;
    virtual QList<OrvDataStorageItem> serialsByIds(const QList<int> &ids) const = 0;
    virtual QList<OrvDataStorageItem> serialsByRegExp(const QSharedPointer<Orv::RegExpFilter> &filter) const = 0;
    virtual QList<OrvDataStorageItem> seasonsOfSerial(int serialId) const = 0;
    virtual QList<OrvDataStorageItem> seasonsOfSerial(const QString &serialId, int groupId) const = 0;
    virtual QList<OrvDataStorageItem> episodes(int seasonId) const = 0;
    virtual QList<OrvDataStorageItem> episodes(int seasonId, const Orv::MovieFilter &filter) const = 0;
    virtual QList<OrvDataStorageItem> episodesOfSerial(int serialId, const Orv::MovieFilter &filter) const = 0;
    // The genre id of an external id; -1 when unknown.
    virtual int genreIdByExternalId(const QString &externalId) const = 0;

    // Serial catalogue.
    virtual QList<OrvDataStorageItem> serialsGenres() const = 0;
    virtual QMultiHash<int, int> serialIdsForGenres() const = 0;
    virtual QList<OrvDataStorageItem> expectedSeasons() const = 0;
    // Seconds since 1970 until which there is news; 0 when none.
    virtual int serialHasNewsUntil(int serialId) const = 0;
    virtual int seasonHasNewsUntil(int seasonId) const = 0;

    // One movie.
    virtual int offset(OrvId id) const = 0;
    virtual int feedback(OrvId id) const = 0;
    virtual bool setFeedback(OrvId id, int feedback) = 0;
    // Invalid until loaded; the answer then comes as setData(index, .., 44).
    virtual QVariant description(const OrvDataStorageItem &movie, const QModelIndex &index) = 0;
    virtual bool isMovieAvailableForView(const OrvDataStorageItem &movie) const = 0;
    virtual bool isMovieAccessPermitted(const OrvDataStorageItem &movie) const = 0;
    virtual bool hasAbonementToSubscribeForMovie(const OrvDataStorageItem &movie) const = 0;
    virtual bool isMovieInPurchasedList(const OrvDataStorageItem &movie) const = 0;
    virtual bool isAllowedPurchaseSingleMovie(const OrvDataStorageItem &movie) const = 0;
    virtual bool movieExpiredSoon(const OrvDataStorageItem &movie) const = 0;
    virtual bool isSeasonPurchased(int seasonId) const = 0;
    // Empty records when there is none.
    virtual OrvDataStorageItem seasonForMovie(const OrvDataStorageItem &movie) const = 0;
    virtual QString serialNameForSeason(const OrvDataStorageItem &season) const = 0;
    virtual QStringList movieGenreNames(const OrvDataStorageItem &movie) const = 0;
    virtual QStringList serialGenreNames(const OrvDataStorageItem &serial) const = 0;
    virtual OrvDataStorageItem abonementForMovie(const OrvDataStorageItem &movie, bool flag) const = 0;
    // The end of the movie's purchase; null when not bought.
    virtual QDateTime purchaseEndTimeForMovie(const OrvDataStorageItem &movie) const = 0;
    virtual QString movieMinPrice(const OrvDataStorageItem &movie) const = 0;

    // The movie helper.
    virtual int duration(const OrvDataStorageItem &movie) const = 0;
    // Invalid when unknown.
    virtual QTime roundedDuration(const OrvDataStorageItem &movie) const = 0;
    virtual int orderNumber(const OrvDataStorageItem &movie) const = 0;
    virtual QDate delDate(const OrvDataStorageItem &movie) const = 0;
    virtual QString defaultImagePath() const = 0;
    virtual QString defaultLargeImagePath() const = 0;
    // 1 for a promoted movie, else 2.
    virtual int linkSourceForRecommendedMovie(const OrvDataStorageItem &movie) const = 0;
    // The poster file name; empty when none.
    virtual QString logo(const OrvDataStorageItem &movie) const = 0;

    // The season record by id; empty when unknown or not provided.
    virtual OrvDataStorageItem seasonById(int seasonId) const
    {
        Q_UNUSED(seasonId)
        return OrvDataStorageItem();
    }
    // The tracker of new episodes in the serials the user watches; null
    // when not provided.
    virtual Orv::NewEpisodesInWatchedSerialsTracker *newEpisodesTracker() const { return nullptr; }
    // Playback addresses (empty when the movie's assets are not loaded or
    // no video server serves its packages, and when not provided).
    virtual QString movieUrl(const OrvDataStorageItem &movie) const
    {
        Q_UNUSED(movie)
        return QString();
    }
    // The address of an asset file of the packages (movies and karaoke
    // songs alike).
    virtual QString videoUrl(const QString &fileName, const QVector<int> &packageIds) const
    {
        Q_UNUSED(fileName)
        Q_UNUSED(packageIds)
        return QString();
    }
    // Whether one of the movie's packages stays open while the account is
    // blocked; false when not provided.
    virtual bool isAnyPackageOfMovieAvailInLock(const OrvDataStorageItem &movie) const
    {
        Q_UNUSED(movie)
        return false;
    }
    // Whether the movie's asset bundle (its prices among it) is cached;
    // false when not provided.
    virtual bool hasAssets(int movieId) const
    {
        Q_UNUSED(movieId)
        return false;
    }
    // Loads the movie's asset bundle; null when nothing can be loaded.
    virtual Orv::AsyncTaskResult *loadMovieAssets(int movieId)
    {
        Q_UNUSED(movieId)
        return nullptr;
    }

    // The order the catalogue lists movies in (Sdp::Vod::SortOrder); 0
    // when not provided, and a new order is then ignored.
    virtual int sortOrder() const { return 0; }
    virtual void setSortOrder(int order) { Q_UNUSED(order) }

Q_SIGNALS:
    // The records of a category were reloaded.
    void dataUpdated(QString categoryId);
    void changeEvent(OrvSDPModuleEvent event);
    void deltaLoaded(OrvDeltaInfo info);
};

#endif // ORVVODMODELSOURCE_H
