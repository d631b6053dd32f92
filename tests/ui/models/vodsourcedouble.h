#ifndef VODSOURCEDOUBLE_H
#define VODSOURCEDOUBLE_H

#include "models/orvvodmodelsource.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>

// A VOD source over records set by the test: movies by id, movies per
// category, serials, seasons and episodes by parent id, and per-id answers.
// Installs itself as the instance while it lives and puts back the one it
// replaced (a program's real source outlives a page that borrows the slot);
// remembers the last filter it was given.
class VodSourceDouble : public OrvVodModelSource
{
public:
    VodSourceDouble() : m_replaced(instance()) { setInstance(this); }
    ~VodSourceDouble() override
    {
        if (instance() == this)
            setInstance(m_replaced);
    }

    static OrvDataStorageItem record(const char *kind, int id, const QString &name = QString())
    {
        OrvDataStorageItem item;
        item.setName(QString::fromLatin1(kind));
        item.insert("id", id);
        item.insert("name", name.isEmpty() ? QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(id) : name);
        return item;
    }

    QHash<int, OrvDataStorageItem> movieById;
    QHash<QString, QList<OrvDataStorageItem>> byCategory;
    QList<OrvDataStorageItem> allMovies, serials;
    QHash<int, QList<OrvDataStorageItem>> seasons, episodesOf, serialEpisodes;
    QHash<QString, int> genreIds;
    QHash<int, int> offsets, durations, newsUntil;
    QHash<int, QDateTime> purchaseEnds;
    QSet<int> available;
    bool feedbackResult = true;
    mutable Orv::MovieFilter lastFilter;

    bool isReady() const override { return ready; }
    OrvDataStorageItem movie(OrvId id) const override { return movieById.value(int(id.value())); }
    QList<OrvDataStorageItem> movies(const Orv::MovieFilter &filter) const override
    {
        lastFilter = filter;
        return byCategory.value(filter.categoryId);
    }
    QList<OrvDataStorageItem> moviesByIds(const QList<int> &ids) const override
    {
        QList<OrvDataStorageItem> found;
        for (int id : ids) {
            if (movieById.contains(id))
                found << movieById.value(id);
        }
        return found;
    }
    QList<OrvDataStorageItem> rawMovies(const Orv::MovieFilter &filter) const override
    {
        lastFilter = filter;
        return matching(allMovies, filter.textFilter);
    }
    void specialSortIfNeeded(QList<OrvDataStorageItem> *, int) const override { }
    QList<OrvDataStorageItem> serialsByIds(const QList<int> &ids) const override
    {
        QList<OrvDataStorageItem> found;
        for (const OrvDataStorageItem &serial : serials) {
            if (ids.contains(serial.valueAsInt("id")))
                found << serial;
        }
        return found;
    }
    QList<OrvDataStorageItem> serialsByRegExp(const QSharedPointer<Orv::RegExpFilter> &filter) const override
    {
        return matching(serials, filter);
    }
    QList<OrvDataStorageItem> seasonsOfSerial(int serialId) const override { return seasons.value(serialId); }
    QList<OrvDataStorageItem> seasonsOfSerial(const QString &serialId, int) const override
    {
        return seasons.value(serialId.toInt());
    }
    QList<OrvDataStorageItem> episodes(int seasonId) const override { return episodesOf.value(seasonId); }
    QList<OrvDataStorageItem> episodes(int seasonId, const Orv::MovieFilter &) const override
    {
        return episodesOf.value(seasonId);
    }
    QList<OrvDataStorageItem> episodesOfSerial(int serialId, const Orv::MovieFilter &) const override
    {
        return serialEpisodes.value(serialId);
    }
    int genreIdByExternalId(const QString &externalId) const override { return genreIds.value(externalId, -1); }
    QList<OrvDataStorageItem> genres, expected;
    QMultiHash<int, int> serialsPerGenre;
    bool ready = true;
    QList<OrvDataStorageItem> serialsGenres() const override { return genres; }
    QMultiHash<int, int> serialIdsForGenres() const override { return serialsPerGenre; }
    QList<OrvDataStorageItem> expectedSeasons() const override { return expected; }
    int serialHasNewsUntil(int id) const override { return newsUntil.value(id); }
    int seasonHasNewsUntil(int id) const override { return newsUntil.value(id); }
    int offset(OrvId id) const override { return offsets.value(int(id.value())); }
    int feedback(OrvId) const override { return 0; }
    bool setFeedback(OrvId, int) override { return feedbackResult; }
    QVariant description(const OrvDataStorageItem &, const QModelIndex &) override { return {}; }
    bool isMovieAvailableForView(const OrvDataStorageItem &m) const override { return available.contains(m.valueAsInt("id")); }
    bool isMovieAccessPermitted(const OrvDataStorageItem &) const override { return true; }
    bool hasAbonementToSubscribeForMovie(const OrvDataStorageItem &) const override { return false; }
    bool isMovieInPurchasedList(const OrvDataStorageItem &) const override { return false; }
    bool isAllowedPurchaseSingleMovie(const OrvDataStorageItem &) const override { return true; }
    bool movieExpiredSoon(const OrvDataStorageItem &) const override { return false; }
    bool isSeasonPurchased(int) const override { return false; }
    OrvDataStorageItem seasonForMovie(const OrvDataStorageItem &) const override { return {}; }
    QString serialNameForSeason(const OrvDataStorageItem &) const override { return {}; }
    QStringList movieGenreNames(const OrvDataStorageItem &) const override { return {"Drama", "Comedy"}; }
    QStringList serialGenreNames(const OrvDataStorageItem &) const override { return {"Serial"}; }
    OrvDataStorageItem abonementForMovie(const OrvDataStorageItem &, bool) const override { return {}; }
    QDateTime purchaseEndTimeForMovie(const OrvDataStorageItem &m) const override
    {
        return purchaseEnds.value(m.valueAsInt("id"));
    }
    QString movieMinPrice(const OrvDataStorageItem &) const override { return QStringLiteral("99"); }
    int duration(const OrvDataStorageItem &m) const override { return durations.value(m.valueAsInt("id")); }
    QTime roundedDuration(const OrvDataStorageItem &) const override { return {}; }
    int orderNumber(const OrvDataStorageItem &m) const override { return m.valueAsInt("orderNumber"); }
    QDate delDate(const OrvDataStorageItem &) const override { return {}; }
    QString defaultImagePath() const override { return QStringLiteral("http://default/"); }
    QString defaultLargeImagePath() const override { return QStringLiteral("http://default-large/"); }
    int linkSourceForRecommendedMovie(const OrvDataStorageItem &m) const override { return m.valueAsBool("promo") ? 1 : 2; }
    QString logo(const OrvDataStorageItem &m) const override { return m.valueAsString("logo"); }

private:
    static QList<OrvDataStorageItem> matching(const QList<OrvDataStorageItem> &items,
                                              const QSharedPointer<Orv::RegExpFilter> &filter)
    {
        if (!filter)
            return items;
        QList<OrvDataStorageItem> found;
        for (const OrvDataStorageItem &item : items) {
            for (const QString &field : filter->fields) {
                if (filter->expression.match(item.valueAsString(field.toUtf8().constData())).hasMatch()) {
                    found << item;
                    break;
                }
            }
        }
        return found;
    }

    QPointer<OrvVodModelSource> m_replaced;
};

#endif // VODSOURCEDOUBLE_H
