#ifndef ORVMOVIEFILTER_H
#define ORVMOVIEFILTER_H

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace Orv {

// A text filter shared between movie filters: an expression, the record
// fields it is tried on, and the hits per field.
class RegExpFilter
{
public:
    RegExpFilter() = default;
    RegExpFilter(const QRegularExpression &expression, const QStringList &fields) : expression(expression), fields(fields) { }

    QRegularExpression expression;
    QStringList fields;
    QHash<QString, int> hits;
    // A text every match of the expression holds, compared ignoring case:
    // values without it are not tried on the expression. Empty tries all.
    QString mustContain;

    bool mayMatch(const QString &value) const
    {
        return mustContain.isEmpty() || value.contains(mustContain, Qt::CaseInsensitive);
    }

    // The fields as record keys, converted once while the fields stay the
    // same list.
    const QList<QByteArray> &fieldNames() const
    {
        if (m_namedFields != fields || m_fieldNames.size() != fields.size()) {
            m_namedFields = fields;
            m_fieldNames.clear();
            m_fieldNames.reserve(fields.size());
            for (const QString &field : fields)
                m_fieldNames << field.toUtf8();
        }
        return m_fieldNames;
    }

private:
    mutable QStringList m_namedFields;
    mutable QList<QByteArray> m_fieldNames;
};

// What selects movies from the VOD source. The list models copy it whole
// and touch only these fields.
class MovieFilter
{
public:
    // Tells the season and episode selections to use the group.
    static bool filterByGroup;

    QString categoryId;
    int groupId = -1;
    // 1 limits to the current profile's access level, 2 does not.
    int accessLevelMode = 2;
    // 2 any purchase type.
    int purchaseType = 2;
    int sortOrder = 0;
    // 0 records without "bundles" or shown as VOD, 1 only with "bundles", 2 all.
    int bundleSwitch = 2;
    // Records with a higher "al_order" fail; -1 no limit.
    int accessLevelLimit = -1;
    QSharedPointer<RegExpFilter> textFilter;

    // Tests of one yes/no property: 0 the row must not have it, 1 it must,
    // 2 either.
    int subscription = 2;  // "abonementMask" non-zero
    int promoted = 2;      // "ir", for the storage's promoted query
    int announced = 0;     // "skoro": announced rows are dropped by default
    int erotic = 2;        // "isErotic"
    int nextEpisode = 2;   // "nextEpisode"
    // Packages a row must belong to; empty means all.
    QList<QVariant> packageIds;
    // Fold the filtered rows into movie folders.
    bool useFolders = false;
    // Now, in seconds since 1970, as saveCurrentTime() last read it.
    mutable uint currentTime = 0;

    void saveCurrentTime() const;
    // The storage query suffix of the sort order, starting with a blank;
    // empty for orders the storage cannot sort by.
    QString sortFieldByOrder() const;
};

} // namespace Orv

#endif // ORVMOVIEFILTER_H
