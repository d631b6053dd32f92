#include "models/orvzusearchmodel.h"

#include "models/orvbtvmodelsource.h"
#include "models/orvmoviefilter.h"
#include "models/orvprogramlistmodel.h"
#include "models/orvvodlistmodel.h"
#include "models/orvvodmodelsource.h"

#include "infrastructure/helpers/orvrecordlisthelpers.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>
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

// The guide's name filter taking a prepared expression: the text given to
// setNameSubstring() is matched as it stands, not as literal text.
class SearchProgramList : public OrvProgramListModel
{
public:
    explicit SearchProgramList(QObject *parent) : OrvProgramListModel(parent) { setFilterType(FilterByNameSubstring); }

protected:
    QList<OrvDataStorageItem> programsForCategory(int filterType) const override
    {
        if (filterType != FilterByNameSubstring)
            return OrvProgramListModel::programsForCategory(filterType);
        OrvBtvModelSource *source = dataSource();
        if (!source || nameSubstring().isEmpty())
            return {};
        const QRegularExpression expression = searchExpression(nameSubstring());
        if (!expression.isValid())
            return {};
        return selectByRegExp(source->allAvailablePrograms(), "name", expression);
    }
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
    m_programs->setNameSubstring(usable ? pattern : QString());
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
    reselect();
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
    struct Keyed
    {
        QCollatorSortKey key;
        Result result;
    };
    QCollator collator{QLocale()};
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(searchResultCount(m_mask)));
    for (int kind : {int(MovieKind), int(ProgramKind)}) {
        if (!(m_mask & kind))
            continue;
        const QAbstractItemModel *model = sourceModel(kind);
        const int rows = model->rowCount();
        for (int row = 0; row < rows; ++row) {
            const QString name = model->index(row, 0).data(Qt::DisplayRole).toString();
            keyed.push_back(Keyed{collator.sortKey(name), Result{kind, row}});
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key.compare(b.key) < 0; });
    m_results.clear();
    m_results.reserve(int(keyed.size()));
    for (const Keyed &each : keyed)
        m_results.append(each.result);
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
