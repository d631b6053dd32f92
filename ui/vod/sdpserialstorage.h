#ifndef SDPSERIALSTORAGE_H
#define SDPSERIALSTORAGE_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvmoviefilter.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <algorithm>
#include <memory>

class OrvDataStorage;
class OrvDataStorageQueuedLoader;
class OrvSDP;

namespace Orv {

// Removes the elements for which the predicate holds; the others keep
// their order.
template<typename Predicate> void eraseIf(QList<OrvDataStorageItem> &items, Predicate predicate)
{
    items.erase(std::remove_if(items.begin(), items.end(), predicate), items.end());
}

} // namespace Orv

namespace Sdp {

class SeasonStorage;
class SerialStoragePrivate;

// A view over one serial record; copies share the record. A view without
// a record is invalid.
class Serial
{
public:
    Serial() = default;
    explicit Serial(const OrvDataStorageItem &record) : m_record(record) { }

    bool isValid() const { return !m_record.isEmpty(); }
    OrvDataStorageItem record() const { return m_record; }
    int id() const;
    QString name() const;
    QVector<int> genreIds() const;
    int firstGenreId() const;
    QVector<int> seasonIds() const;
    bool isHiddenFromMain() const { return hiddenFromMain(m_record); }
    static bool hiddenFromMain(const OrvDataStorageItem &record);
    bool canPurchaseOnlyWhole() const;
    unsigned int newestEpisodeStartDate() const;
    float kinopoiskRating() const;

    static QStringList namesOfSerials(const QList<OrvDataStorageItem> &serials);
    static QList<int> idsOfSerials(const QList<Serial> &serials);

private:
    OrvDataStorageItem m_record;
};

// The serials of the active packages and their news times. GUI thread
// only.
class SerialStorage
{
public:
    explicit SerialStorage(OrvSDP *sdp);
    ~SerialStorage();

    void createSchema();
    void createIndexes();
    OrvDataStorage *dataStorage() const;

    int size() const;
    bool isSerialExist(int id) const;
    Serial serialById(int id) const;
    QList<OrvDataStorageItem> serialsByIds(const QList<int> &ids) const;
    void addSerial(const OrvDataStorageItem &serial);
    // By name, without the serials hidden from the main lists.
    QList<OrvDataStorageItem> allVisibleSerials() const;
    QList<OrvDataStorageItem> serialsHiddenFromMain() const;
    QSet<int> seasonsHiddenFromMain() const;
    QList<OrvDataStorageItem> serialsForSeasons(const QList<OrvDataStorageItem> &seasons) const;
    QMultiHash<int, int> serialIdsForGenres() const;
    // Counts the hit under the first matching field of each serial.
    QList<OrvDataStorageItem> serialsByRegExp(const QSharedPointer<Orv::RegExpFilter> &filter) const;
    // Drops the serials without a season to show (announced seasons do
    // not count).
    void removeEmptySerials(const SeasonStorage *seasons);

    void setNewsTimeForSerials(const QMap<int, unsigned int> &newsTimes);
    unsigned int serialHasNewsUntil(int serialId) const;

    bool loadSerialsForPackages(const QVector<QString> &packageIds, OrvDataStorageQueuedLoader *loader);
    bool loadSerialsByIds(const QVector<int> &serialIds, OrvDataStorageQueuedLoader *loader);
    // As the season storage's reload: the records are replaced only when
    // every answer came with code 0.
    bool reload(const QVector<int> &packageIds, OrvDataStorageQueuedLoader *loader);

private:
    SerialStorage(const SerialStorage &) = delete;
    SerialStorage &operator=(const SerialStorage &) = delete;
    std::unique_ptr<SerialStoragePrivate> d;
};

namespace Vod {

class SerialSorting
{
public:
    static bool nameLess(const Serial &a, const Serial &b);
    static bool ratingGreater(const Serial &a, const Serial &b);
    static bool startDateGreater(const Serial &a, const Serial &b);
    // 1 by name, 3 by rating, 4 by newest episode; others keep the list.
    static void sortSerials(QList<Serial> *serials, int sortOrder);
};

} // namespace Vod
} // namespace Sdp

#endif // SDPSERIALSTORAGE_H
