#include "models/orvzusearchmodel.h"

#include "models/orvbtvmodelsource.h"
#include "models/orvmoviefilter.h"
#include "models/orvprogramlistmodel.h"
#include "models/orvvodlistmodel.h"
#include "models/orvvodmodelsource.h"


#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The movie list's filter type of a text search over movies alone.
const int s_movieTextSearch = 6;
// Roles of the source rows read here.
const int s_sourcePicture = 1;
const int s_movieYear = 35;
const int s_movieCountry = 36;
const int s_programStartText = 77;

// Without Unicode properties "\b" never matches before a Cyrillic letter.
QRegularExpression searchExpression(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::UseUnicodePropertiesOption);
}

// Collation ranks of the names searched, shared by every search model. A
// sort key costs far more than matching a name, so each name gets its key
// once per locale and data load; results then sort by an integer rank, which
// orders them as the keys would (names the collator finds equal share one).
// Names are merged in as searches meet them; a data load of a source drops
// the table. GUI thread only.
class SearchNameRanks
{
public:
    static SearchNameRanks &shared()
    {
        static SearchNameRanks ranks;
        return ranks;
    }

    template <typename Source, typename Signal>
    void watch(Source *source, Signal reloaded)
    {
        if (!source || m_watched.contains(source))
            return;
        m_watched.insert(source);
        QObject::connect(source, reloaded, &m_context, [this] { forget(); });
        QObject::connect(source, &QObject::destroyed, &m_context, [this](QObject *gone) { m_watched.remove(gone); });
    }

    // Counts the merges: ranks given before one are renumbered by it, in the
    // same order.
    quint64 generation() const { return m_generation; }

    // Drops everything ranked in another locale; before any use.
    void followLocale()
    {
        const QString locale = QLocale().bcp47Name();
        if (locale != m_locale) {
            forget();
            m_locale = locale;
        }
    }

    // The rank of each name, in the order given.
    void rank(const QList<QString> &names, std::vector<int> *ranks)
    {
        ranks->clear();
        ranks->reserve(size_t(names.size()));
        QList<QString> missing;
        for (const QString &name : names) {
            const auto found = m_ranks.constFind(name);
            if (found == m_ranks.cend())
                missing.append(name);
            else
                ranks->push_back(found.value());
        }
        if (missing.isEmpty())
            return;
        // A merge renumbers every rank.
        merge(std::move(missing));
        ranks->clear();
        for (const QString &name : names)
            ranks->push_back(m_ranks.value(name));
    }

private:
    void forget()
    {
        m_ranks.clear();
        guide = Guide();
        movies.clear();
        ++m_generation;
    }

    // Sorts the new names by their keys and merges them into the ranked
    // ones by comparing texts, so no key is kept or computed twice.
    void merge(QList<QString> missing)
    {
        const QCollator collator{QLocale()};
        std::sort(missing.begin(), missing.end());
        missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
        struct Fresh
        {
            QCollatorSortKey key;
            QString name;
        };
        std::vector<Fresh> fresh;
        fresh.reserve(size_t(missing.size()));
        for (QString &name : missing)
            fresh.push_back(Fresh{collator.sortKey(name), std::move(name)});
        std::sort(fresh.begin(), fresh.end(), [](const Fresh &a, const Fresh &b) { return a.key.compare(b.key) < 0; });

        std::vector<std::pair<int, QString>> old;
        old.reserve(size_t(m_ranks.size()));
        for (auto it = m_ranks.cbegin(); it != m_ranks.cend(); ++it)
            old.emplace_back(it.value(), it.key());
        std::sort(old.begin(), old.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

        ++m_generation;
        m_ranks.clear();
        m_ranks.reserve(qsizetype(old.size() + fresh.size()));
        size_t o = 0;
        size_t f = 0;
        int rank = -1;
        // The name placed last: its old rank, or its place among the new.
        const QString *last = nullptr;
        int lastOld = -1;
        size_t lastFresh = 0;
        while (o < old.size() || f < fresh.size()) {
            const bool takeOld =
                f == fresh.size() || (o < old.size() && collator.compare(old[o].second, fresh[f].name) <= 0);
            bool equal = false;
            if (takeOld) {
                equal = last && (lastOld >= 0 ? lastOld == old[o].first : collator.compare(*last, old[o].second) == 0);
                last = &old[o].second;
                lastOld = old[o].first;
                ++o;
            } else {
                equal = last
                    && (lastOld >= 0 ? collator.compare(*last, fresh[f].name) == 0
                                     : fresh[lastFresh].key.compare(fresh[f].key) == 0);
                last = &fresh[f].name;
                lastOld = -1;
                lastFresh = f;
                ++f;
            }
            if (!equal)
                ++rank;
            m_ranks.insert(*last, rank);
        }
    }

    QString m_locale;
    QHash<QString, int> m_ranks;
    quint64 m_generation = 0;

public:
    // The guide last ranked, for every search model: its records (kept, so
    // their data stays where it was), their ranks and their order by name.
    struct Guide
    {
        QList<OrvDataStorageItem> records;
        std::vector<int> ranks;
        std::vector<int> order;
        quint64 generation = 0;
    };
    Guide guide;

    // Ranks of movie records met, by their data: the records are kept, so
    // an address seen again is the same record. Valid for one generation.
    struct Known
    {
        OrvDataStorageItem record;
        int rank;
    };
    QHash<const void *, Known> movies;
    quint64 moviesGeneration = 0;

private:
    QSet<QObject *> m_watched;
    QObject m_context;
};

// The guide's name filter taking a prepared expression: the text given to
// setNameSubstring() is matched as it stands, not as literal text. The guide
// is ranked by name once per data load and walked in that order, so the
// programmes found come out sorted, each with its rank.
class SearchProgramList : public OrvProgramListModel
{
public:
    explicit SearchProgramList(QObject *parent) : OrvProgramListModel(parent) { setFilterType(FilterByNameSubstring); }

    // The rank of each row in the shared table, ascending; null when the
    // rows are not the programmes found.
    const std::vector<int> *ranks() const
    {
        SearchNameRanks &table = SearchNameRanks::shared();
        if (m_found.size() != size_t(rowCount()) || m_foundGuide.constData() != table.guide.records.constData())
            return nullptr;
        if (table.guide.generation != table.generation())
            rankGuide();
        m_foundRanks.clear();
        m_foundRanks.reserve(m_found.size());
        for (int at : m_found)
            m_foundRanks.push_back(table.guide.ranks[size_t(at)]);
        return &m_foundRanks;
    }

protected:
    QList<OrvDataStorageItem> programsForCategory(int filterType) const override
    {
        m_found.clear();
        if (filterType != FilterByNameSubstring)
            return OrvProgramListModel::programsForCategory(filterType);
        OrvBtvModelSource *source = dataSource();
        if (!source || nameSubstring().isEmpty())
            return {};
        const QRegularExpression expression = searchExpression(nameSubstring());
        if (!expression.isValid())
            return {};
        const QList<OrvDataStorageItem> guide = source->allAvailablePrograms();
        SearchNameRanks::shared().followLocale();
        SearchNameRanks::Guide &ranked = SearchNameRanks::shared().guide;
        if (!sameRecords(guide, ranked.records) || ranked.generation != SearchNameRanks::shared().generation()) {
            ranked.records = guide;
            rankGuide();
        }
        m_foundGuide = ranked.records;
        // Matched in the guide's order, which reads the records in turn;
        // taken in the order of names.
        std::vector<char> matched(size_t(ranked.records.size()));
        for (qsizetype at = 0; at < ranked.records.size(); ++at)
            matched[size_t(at)] = expression.match(ranked.records.at(at).value("name").toString()).hasMatch();
        QList<OrvDataStorageItem> found;
        for (int at : ranked.order) {
            if (matched[size_t(at)]) {
                found.append(ranked.records.at(at));
                m_found.push_back(at);
            }
        }
        return found;
    }

private:
    // The records kept hold their data, so an address seen again is the
    // same record.
    static bool sameRecords(const QList<OrvDataStorageItem> &guide, const QList<OrvDataStorageItem> &ranked)
    {
        if (guide.size() != ranked.size())
            return false;
        for (qsizetype i = 0; i < guide.size(); ++i) {
            if (!guide.at(i).isSharedWith(ranked.at(i)))
                return false;
        }
        return true;
    }

    static void rankGuide()
    {
        SearchNameRanks &table = SearchNameRanks::shared();
        SearchNameRanks::Guide &ranked = table.guide;
        QList<QString> names;
        names.reserve(ranked.records.size());
        for (const OrvDataStorageItem &program : std::as_const(ranked.records))
            names.append(program.value("name").toString());
        table.rank(names, &ranked.ranks);
        ranked.generation = table.generation();
        ranked.order.resize(ranked.ranks.size());
        std::iota(ranked.order.begin(), ranked.order.end(), 0);
        std::stable_sort(ranked.order.begin(), ranked.order.end(), [&ranked](int a, int b) {
            return ranked.ranks[size_t(a)] < ranked.ranks[size_t(b)];
        });
    }

    // The guide the rows were found in (sharing the table's list while it
    // is the same).
    mutable QList<OrvDataStorageItem> m_foundGuide;

    mutable std::vector<int> m_found; // places in the guide by row
    mutable std::vector<int> m_foundRanks;
};

} // namespace

OrvZuSearchModel::OrvZuSearchModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_movies(new OrvVodListModel(this))
    , m_programs(new SearchProgramList(this))
{
    m_movies->setFilterType(s_movieTextSearch);
    for (QAbstractItemModel *source : {static_cast<QAbstractItemModel *>(m_movies), static_cast<QAbstractItemModel *>(m_programs)}) {
        connect(source, &QAbstractItemModel::modelReset, this, &OrvZuSearchModel::reselect);
        connect(source, &QAbstractItemModel::layoutChanged, this, &OrvZuSearchModel::reselect);
        connect(source, &QAbstractItemModel::rowsInserted, this, &OrvZuSearchModel::reselect);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &OrvZuSearchModel::reselect);
        connect(source, &QAbstractItemModel::dataChanged, this, [this] {
            if (!m_searching && !m_results.isEmpty())
                Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0));
        });
    }
    connect(m_movies, &OrvVodListModel::dataFieldChanged, this,
            [this](const QModelIndex &source, int role) { forwardFieldChange(MovieKind, source, role); });
    connect(m_programs, &OrvProgramListModel::dataFieldChanged, this,
            [this](const QModelIndex &source, int role) { forwardFieldChange(ProgramKind, source, role); });
}

OrvZuSearchModel::~OrvZuSearchModel() = default;

OrvVodListModel *OrvZuSearchModel::movieModel() const
{
    return m_movies;
}

OrvProgramListModel *OrvZuSearchModel::programModel() const
{
    return m_programs;
}

QString OrvZuSearchModel::pattern() const
{
    return m_pattern;
}

int OrvZuSearchModel::kindMask() const
{
    return m_mask;
}

int OrvZuSearchModel::searchResultCount(int mask) const
{
    int count = 0;
    if (mask & MovieKind)
        count += m_movies->rowCount();
    if (mask & ProgramKind)
        count += m_programs->rowCount();
    return count;
}

QModelIndex OrvZuSearchModel::sourceIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.row() >= m_results.size())
        return QModelIndex();
    const Result &result = m_results.at(index.row());
    return sourceModel(result.kind)->index(result.row, 0);
}

int OrvZuSearchModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_results.size());
}

QVariant OrvZuSearchModel::data(const QModelIndex &index, int role) const
{
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid())
        return QVariant();
    const int kind = m_results.at(index.row()).kind;
    switch (role) {
    case NameRole: return source.data(Qt::DisplayRole);
    case PictureRole: return source.data(s_sourcePicture);
    case KindRole: return kind;
    case DescriptionRole: {
        if (kind == ProgramKind)
            return source.data(s_programStartText);
        QStringList parts;
        for (int part : {s_movieYear, s_movieCountry}) {
            const QString text = source.data(part).toString().trimmed();
            if (!text.isEmpty() && text != QLatin1String("0"))
                parts << text;
        }
        return parts.join(QStringLiteral(", "));
    }
    default: return source.data(role);
    }
}

bool OrvZuSearchModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const QModelIndex source = sourceIndex(index);
    if (!source.isValid())
        return false;
    const int kind = m_results.at(index.row()).kind;
    QAbstractItemModel *model = kind == MovieKind ? static_cast<QAbstractItemModel *>(m_movies) : m_programs;
    return model->setData(source, value, role);
}

void OrvZuSearchModel::search(const QString &pattern)
{
    m_pattern = pattern;
    // Modules may be made before the program installs its sources.
    if (!m_movies->dataSource() && OrvVodModelSource::instance())
        m_movies->setDataSource(OrvVodModelSource::instance());
    if (!m_programs->dataSource() && OrvBtvModelSource::instance())
        m_programs->setDataSource(OrvBtvModelSource::instance());
    const QRegularExpression expression = searchExpression(pattern);
    const bool usable = !pattern.isEmpty() && expression.isValid();
    m_searching = true;
    Orv::MovieFilter &movies = m_movies->filter();
    if (usable)
        movies.textFilter = QSharedPointer<Orv::RegExpFilter>::create(
            expression, QStringList{QStringLiteral("name"), QStringLiteral("director"), QStringLiteral("actors")});
    else
        movies.textFilter.reset();
    m_movies->updateData();
    // The same text searched again still reads the guide anew, as the
    // movies are.
    const QString programPattern = usable ? pattern : QString();
    if (m_programs->nameSubstring() == programPattern)
        m_programs->refresh();
    else
        m_programs->setNameSubstring(programPattern);
    m_searching = false;
    reselect();
}

void OrvZuSearchModel::clear()
{
    search(QString());
}

void OrvZuSearchModel::filter(int mask)
{
    m_mask = mask;
    beginResetModel();
    pick();
    endResetModel();
}

void OrvZuSearchModel::reselect()
{
    if (m_searching)
        return;
    beginResetModel();
    select();
    endResetModel();
}

void OrvZuSearchModel::select()
{
    SearchNameRanks &table = SearchNameRanks::shared();
    table.followLocale();
    table.watch(m_movies->dataSource(), &OrvVodModelSource::dataUpdated);
    table.watch(m_programs->dataSource(), &OrvBtvModelSource::dataUpdated);
    // Movies first: their names may renumber the ranks the programmes read.
    const auto rankRows = [&table](const QAbstractItemModel *model, std::vector<int> *ranks, std::vector<int> *rows) {
        QList<QString> names;
        const int count = model->rowCount();
        names.reserve(count);
        for (int row = 0; row < count; ++row)
            names.append(model->index(row, 0).data(Qt::DisplayRole).toString());
        table.rank(names, ranks);
        rows->resize(size_t(count));
        std::iota(rows->begin(), rows->end(), 0);
        std::stable_sort(rows->begin(), rows->end(), [ranks](int a, int b) { return (*ranks)[size_t(a)] < (*ranks)[size_t(b)]; });
    };
    std::vector<int> movieRanks;
    std::vector<int> movieRows;
    rankMovies(&movieRanks, &movieRows);
    std::vector<int> programRanks;
    std::vector<int> programRows;
    if (const std::vector<int> *found = static_cast<const SearchProgramList *>(m_programs)->ranks()) {
        programRanks = *found;
        programRows.resize(programRanks.size());
        std::iota(programRows.begin(), programRows.end(), 0);
        // Found in the order of the locale they were ranked in.
        if (!std::is_sorted(programRanks.begin(), programRanks.end()))
            std::stable_sort(programRows.begin(), programRows.end(),
                             [&programRanks](int a, int b) { return programRanks[size_t(a)] < programRanks[size_t(b)]; });
    } else {
        rankRows(m_programs, &programRanks, &programRows);
    }
    // Both in order of name; on a tie the movie first.
    m_sorted.clear();
    m_sorted.reserve(int(movieRows.size() + programRows.size()));
    size_t m = 0;
    size_t p = 0;
    while (m < movieRows.size() || p < programRows.size()) {
        if (p == programRows.size()
            || (m < movieRows.size()
                && movieRanks[size_t(movieRows[m])] <= programRanks[size_t(programRows[p])]))
            m_sorted.append(Result{MovieKind, movieRows[m++]});
        else
            m_sorted.append(Result{ProgramKind, programRows[p++]});
    }
    pick();
}

// A movie's name is read the first time its record is ranked.
void OrvZuSearchModel::rankMovies(std::vector<int> *ranks, std::vector<int> *rows) const
{
    SearchNameRanks &table = SearchNameRanks::shared();
    const int count = m_movies->rowCount();
    QList<OrvDataStorageItem> records;
    records.reserve(count);
    for (int row = 0; row < count; ++row)
        records.append(m_movies->itemForIndex(m_movies->index(row, 0)));
    // A second pass when ranking the new names renumbered the known ones.
    for (int pass = 0; pass < 2; ++pass) {
        if (table.moviesGeneration != table.generation()) {
            table.movies.clear();
            table.moviesGeneration = table.generation();
        }
        ranks->assign(size_t(count), -1);
        QList<int> missing;
        for (int row = 0; row < count; ++row) {
            const auto known = table.movies.constFind(records.at(row).data_ptr());
            if (known == table.movies.cend())
                missing.append(row);
            else
                (*ranks)[size_t(row)] = known->rank;
        }
        if (missing.isEmpty())
            break;
        QList<QString> names;
        names.reserve(missing.size());
        for (int row : std::as_const(missing))
            names.append(m_movies->index(row, 0).data(Qt::DisplayRole).toString());
        std::vector<int> found;
        table.rank(names, &found);
        if (table.moviesGeneration != table.generation())
            continue;
        for (qsizetype i = 0; i < missing.size(); ++i) {
            const int row = missing.at(i);
            (*ranks)[size_t(row)] = found[size_t(i)];
            table.movies.insert(records.at(row).data_ptr(), SearchNameRanks::Known{records.at(row), found[size_t(i)]});
        }
        break;
    }
    rows->resize(size_t(count));
    std::iota(rows->begin(), rows->end(), 0);
    std::stable_sort(rows->begin(), rows->end(), [ranks](int a, int b) { return (*ranks)[size_t(a)] < (*ranks)[size_t(b)]; });
}

// Every kind is sorted together once; a subset of a stable sort keeps the
// order the subset would sort to.
void OrvZuSearchModel::pick()
{
    m_results.clear();
    m_results.reserve(m_sorted.size());
    for (const Result &result : std::as_const(m_sorted)) {
        if (m_mask & result.kind)
            m_results.append(result);
    }
}

void OrvZuSearchModel::forwardFieldChange(int kind, const QModelIndex &source, int role)
{
    for (int row = 0; row < m_results.size(); ++row) {
        const Result &result = m_results.at(row);
        if (result.kind == kind && result.row == source.row()) {
            Q_EMIT dataFieldChanged(index(row, 0), role);
            return;
        }
    }
}

const QAbstractItemModel *OrvZuSearchModel::sourceModel(int kind) const
{
    if (kind == MovieKind)
        return m_movies;
    return m_programs;
}

#include "moc_orvzusearchmodel.cpp"
