#ifndef ORVVODMODELSOURCEADAPTER_H
#define ORVVODMODELSOURCEADAPTER_H

#include "models/orvvodmodelsource.h"

#include <QtCore/QPointer>

class OrvSDPVodModule;

// The list models' view of the VOD module: every call goes to the module
// and its stores (prices and the end of a right through its purchase info
// aggregator); the module's signals, purchases (3 and 4) among them, are
// relayed.
class OrvVodModelSourceAdapter : public OrvVodModelSource
{
    Q_OBJECT
public:
    // The module is not owned; the adapter is usually its child.
    explicit OrvVodModelSourceAdapter(OrvSDPVodModule *module, QObject *parent = nullptr);
    ~OrvVodModelSourceAdapter() override;

    OrvSDPVodModule *module() const;

    bool isReady() const override;
    OrvDataStorageItem movie(OrvId id) const override;
    QList<OrvDataStorageItem> movies(const Orv::MovieFilter &filter) const override;
    QList<OrvDataStorageItem> moviesByIds(const QList<int> &ids) const override;
    QList<OrvDataStorageItem> rawMovies(const Orv::MovieFilter &filter) const override;
    void specialSortIfNeeded(QList<OrvDataStorageItem> *movies, int sortOrder) const override;
    QList<OrvDataStorageItem> serialsByIds(const QList<int> &ids) const override;
    QList<OrvDataStorageItem> serialsByRegExp(const QSharedPointer<Orv::RegExpFilter> &filter) const override;
    QList<OrvDataStorageItem> seasonsOfSerial(int serialId) const override;
    QList<OrvDataStorageItem> seasonsOfSerial(const QString &serialId, int groupId) const override;
    QList<OrvDataStorageItem> episodes(int seasonId) const override;
    QList<OrvDataStorageItem> episodes(int seasonId, const Orv::MovieFilter &filter) const override;
    QList<OrvDataStorageItem> episodesOfSerial(int serialId, const Orv::MovieFilter &filter) const override;
    int genreIdByExternalId(const QString &externalId) const override;
    QList<OrvDataStorageItem> serialsGenres() const override;
    QMultiHash<int, int> serialIdsForGenres() const override;
    QList<OrvDataStorageItem> expectedSeasons() const override;
    int serialHasNewsUntil(int serialId) const override;
    int seasonHasNewsUntil(int seasonId) const override;
    int offset(OrvId id) const override;
    int feedback(OrvId id) const override;
    bool setFeedback(OrvId id, int feedback) override;
    QVariant description(const OrvDataStorageItem &movie, const QModelIndex &index) override;
    bool isMovieAvailableForView(const OrvDataStorageItem &movie) const override;
    bool isMovieAccessPermitted(const OrvDataStorageItem &movie) const override;
    bool hasAbonementToSubscribeForMovie(const OrvDataStorageItem &movie) const override;
    bool isMovieInPurchasedList(const OrvDataStorageItem &movie) const override;
    bool isAllowedPurchaseSingleMovie(const OrvDataStorageItem &movie) const override;
    bool movieExpiredSoon(const OrvDataStorageItem &movie) const override;
    bool isSeasonPurchased(int seasonId) const override;
    OrvDataStorageItem seasonForMovie(const OrvDataStorageItem &movie) const override;
    QString serialNameForSeason(const OrvDataStorageItem &season) const override;
    QStringList movieGenreNames(const OrvDataStorageItem &movie) const override;
    QStringList serialGenreNames(const OrvDataStorageItem &serial) const override;
    OrvDataStorageItem abonementForMovie(const OrvDataStorageItem &movie, bool flag) const override;
    QDateTime purchaseEndTimeForMovie(const OrvDataStorageItem &movie) const override;
    QString movieMinPrice(const OrvDataStorageItem &movie) const override;
    QString movieUrl(const OrvDataStorageItem &movie) const override;
    QString videoUrl(const QString &fileName, const QVector<int> &packageIds) const override;
    bool isAnyPackageOfMovieAvailInLock(const OrvDataStorageItem &movie) const override;
    bool hasAssets(int movieId) const override;
    Orv::AsyncTaskResult *loadMovieAssets(int movieId) override;
    int duration(const OrvDataStorageItem &movie) const override;
    QTime roundedDuration(const OrvDataStorageItem &movie) const override;
    int orderNumber(const OrvDataStorageItem &movie) const override;
    QDate delDate(const OrvDataStorageItem &movie) const override;
    QString defaultImagePath() const override;
    QString defaultLargeImagePath() const override;
    int linkSourceForRecommendedMovie(const OrvDataStorageItem &movie) const override;
    QString logo(const OrvDataStorageItem &movie) const override;
    OrvDataStorageItem seasonById(int seasonId) const override;
    Orv::NewEpisodesInWatchedSerialsTracker *newEpisodesTracker() const override;
    int sortOrder() const override;
    void setSortOrder(int order) override;

private:
    QPointer<OrvSDPVodModule> m_module;
};

#endif // ORVVODMODELSOURCEADAPTER_H
