#ifndef ORVMOVIEFILTER_H
#define ORVMOVIEFILTER_H

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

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
};

} // namespace Orv

#endif // ORVMOVIEFILTER_H
