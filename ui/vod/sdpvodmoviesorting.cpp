#include "vod/sdpvodmoviesorting.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpmoviefolders.h"

#include <QtCore/QHash>

#include <algorithm>
#include <tuple>

namespace Sdp {
namespace Vod {

namespace {

MovieFolders *s_sortingFolders = nullptr;

int folderId(const OrvDataStorageItem &movie)
{
    return s_sortingFolders ? s_sortingFolders->folderIdForMovie(movie) : -1;
}

// Skips a run of digits and returns its value as text without leading
// zeros, so that runs compare by length first, then digit by digit.
// A run of decimal digits (of any script) from *pos, which it passes.
QStringView digitRun(const QString &text, int *pos)
{
    const int size = int(text.size());
    const int start = *pos;
    while (*pos < size && text.at(*pos).isDigit())
        ++*pos;
    return QStringView(text).mid(start, *pos - start);
}

QStringView withoutLeadingZeros(QStringView run)
{
    while (run.size() > 1 && run.front().digitValue() == 0)
        run = run.mid(1);
    return run;
}

// Two digit runs by value (any length), equal values by length: "7"
// before "007", so the order never depends on the input's order.
int compareDigitRuns(QStringView a, QStringView b)
{
    const QStringView valueA = withoutLeadingZeros(a);
    const QStringView valueB = withoutLeadingZeros(b);
    if (valueA.size() != valueB.size())
        return valueA.size() < valueB.size() ? -1 : 1;
    for (qsizetype k = 0; k < valueA.size(); ++k) {
        const int digitA = valueA.at(k).digitValue();
        const int digitB = valueB.at(k).digitValue();
        if (digitA != digitB)
            return digitA < digitB ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

// The sort key of the order-number-or-name order: rows with an order
// number first, by number, then the others by name.
struct OrderKey
{
    bool withoutNumber;
    int number;
    QString name;
    bool operator<(const OrderKey &other) const
    {
        return std::tie(withoutNumber, number, name) < std::tie(other.withoutNumber, other.number, other.name);
    }
};

OrderKey orderKey(const OrvDataStorageItem &movie)
{
    const int number = OrvSdpMovieHelper::orderNumber(movie);
    return OrderKey{number == -1, number == -1 ? 0 : number, OrvSdpMovieHelper::name(movie)};
}

// The name-and-order order: rows of one season (or, outside seasons, of
// one folder) form a group placed by the smallest name among its rows and
// ordered inside by order number or name; other rows go by name.
void sortByNameAndOrder(QList<OrvDataStorageItem> *movies)
{
    struct Entry
    {
        QString groupName;
        int kind; // 0 alone, 1 season, 2 folder
        int group;
        OrderKey inGroup;
        int index;
    };
    QHash<qint64, QString> groupNames;
    QList<Entry> entries;
    entries.reserve(movies->size());
    for (int i = 0; i < int(movies->size()); ++i) {
        const OrvDataStorageItem &movie = movies->at(i);
        Entry entry{OrvSdpMovieHelper::name(movie), 0, 0, orderKey(movie), i};
        const int season = OrvSdpMovieHelper::seasonId(movie);
        const int folder = season == -1 ? folderId(movie) : -1;
        if (season != -1) {
            entry.kind = 1;
            entry.group = season;
        } else if (folder != -1) {
            entry.kind = 2;
            entry.group = folder;
        }
        if (entry.kind != 0) {
            const qint64 key = (qint64(entry.kind) << 32) | quint32(entry.group);
            auto it = groupNames.find(key);
            if (it == groupNames.end())
                groupNames.insert(key, entry.groupName);
            else if (entry.groupName < it.value())
                it.value() = entry.groupName;
        }
        entries.append(entry);
    }
    for (Entry &entry : entries) {
        if (entry.kind != 0)
            entry.groupName = groupNames.value((qint64(entry.kind) << 32) | quint32(entry.group));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.groupName != b.groupName)
            return a.groupName < b.groupName;
        if (a.kind != b.kind || a.group != b.group)
            return std::tie(a.kind, a.group) < std::tie(b.kind, b.group);
        return a.kind != 0 && a.inGroup < b.inGroup;
    });
    QList<OrvDataStorageItem> sorted;
    sorted.reserve(movies->size());
    for (const Entry &entry : std::as_const(entries))
        sorted.append(movies->at(entry.index));
    movies->swap(sorted);
}

} // namespace

bool MovieSorting::nameLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return OrvSdpMovieHelper::name(a) < OrvSdpMovieHelper::name(b);
}

bool MovieSorting::ratingGreater(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return OrvSdpMovieHelper::rating(a) > OrvSdpMovieHelper::rating(b);
}

bool MovieSorting::startDateGreater(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return a.valueAsUInt("sDate", 0) > b.valueAsUInt("sDate", 0);
}

bool MovieSorting::orderNumberLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return OrvSdpMovieHelper::orderNumber(a) < OrvSdpMovieHelper::orderNumber(b);
}

bool MovieSorting::orderNumberOrNameLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    if (OrvSdpMovieHelper::orderNumber(a) != -1 && OrvSdpMovieHelper::orderNumber(b) != -1)
        return orderNumberLess(a, b);
    return nameLess(a, b);
}

bool MovieSorting::nameAndOrderLess(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    const int seasonA = OrvSdpMovieHelper::seasonId(a);
    if (seasonA != -1 && seasonA == OrvSdpMovieHelper::seasonId(b))
        return orderNumberOrNameLess(a, b);
    const int folderA = folderId(a);
    if (folderA != -1 && folderA == folderId(b))
        return orderNumberOrNameLess(a, b);
    return nameLess(a, b);
}

int MovieSorting::naturalCompare(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    const int sizeA = int(a.size());
    const int sizeB = int(b.size());
    while (i < sizeA && j < sizeB) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const int order = compareDigitRuns(digitRun(a, &i), digitRun(b, &j));
            if (order != 0)
                return order;
            continue;
        }
        const QChar ca = a.at(i).toCaseFolded();
        const QChar cb = b.at(j).toCaseFolded();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < sizeA)
        return 1;
    if (j < sizeB)
        return -1;
    return 0;
}

bool MovieSorting::naturalCompareForEpisodeNames(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    if (a.contains("bundles") && b.contains("bundles"))
        return naturalCompare(OrvSdpMovieHelper::name(a), OrvSdpMovieHelper::name(b)) < 0;
    return nameLess(a, b);
}

void MovieSorting::sortMovies(QList<OrvDataStorageItem> *movies, int sortOrder)
{
    if (!movies)
        return;
    switch (sortOrder) {
    case SortByName:
        std::stable_sort(movies->begin(), movies->end(), nameLess);
        break;
    case SortByRating:
        std::stable_sort(movies->begin(), movies->end(), ratingGreater);
        break;
    case SortByStartDate:
        std::stable_sort(movies->begin(), movies->end(), startDateGreater);
        break;
    case SortByOrderNumber:
        std::stable_sort(movies->begin(), movies->end(), orderNumberLess);
        break;
    case SortByOrderNumberStable:
        std::stable_sort(movies->begin(), movies->end(), orderNumberLess);
        break;
    case SortByNameAndOrder:
        sortByNameAndOrder(movies);
        break;
    default:
        break;
    }
}

void MovieSorting::specialSortIfNeeded(QList<OrvDataStorageItem> *movies, int sortOrder)
{
    if (!movies || sortOrder != SortByEpisodeNames)
        return;
    // The comparator switches keys when episodes meet plain movies, which is
    // no consistent order: sort the episodes naturally and the others by
    // name, then merge the two by name.
    QList<OrvDataStorageItem> episodes;
    QList<OrvDataStorageItem> others;
    for (const OrvDataStorageItem &movie : std::as_const(*movies))
        (movie.contains("bundles") ? episodes : others).append(movie);
    std::stable_sort(episodes.begin(), episodes.end(), [](const OrvDataStorageItem &a, const OrvDataStorageItem &b) {
        return naturalCompare(OrvSdpMovieHelper::name(a), OrvSdpMovieHelper::name(b)) < 0;
    });
    std::stable_sort(others.begin(), others.end(), nameLess);
    QList<OrvDataStorageItem> merged;
    merged.reserve(movies->size());
    int e = 0;
    int o = 0;
    while (e < int(episodes.size()) || o < int(others.size())) {
        if (e < int(episodes.size()) && (o == int(others.size()) || !nameLess(others.at(o), episodes.at(e))))
            merged.append(episodes.at(e++));
        else
            merged.append(others.at(o++));
    }
    movies->swap(merged);
}

void MovieSorting::setMovieFolders(MovieFolders *folders)
{
    s_sortingFolders = folders;
}

MovieFolders *MovieSorting::movieFolders()
{
    return s_sortingFolders;
}

} // namespace Vod
} // namespace Sdp
