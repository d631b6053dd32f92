#ifndef ORVSDPUTILS_H
#define ORVSDPUTILS_H

#include <QtCore/QList>
#include <QtCore/QVariant>

class OrvDataStorageItem;
class OrvId;

// Small helpers of the platform request builders and record filters.
class OrvSDPUtils
{
public:
    static QList<QVariant> idListToQVariantList(const QList<OrvId> &ids);
    // Access levels open to the current profile, as text values; empty
    // while no profile engine is present.
    static QList<QVariant> avaliableAccessLevel();
};

// A record flag that counts as set unless the record says otherwise.
bool isItemFlagUnsetOrTrue(const OrvDataStorageItem &item, const char *field);

#endif // ORVSDPUTILS_H
