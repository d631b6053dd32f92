#include "platform/client/orvsdputils.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "core/orvid.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"

QList<QVariant> OrvSDPUtils::idListToQVariantList(const QList<OrvId> &ids)
{
    QList<QVariant> values;
    values.reserve(ids.size());
    for (const OrvId &id : ids)
        values << QVariant(id.toString());
    return values;
}

QList<QVariant> OrvSDPUtils::avaliableAccessLevel()
{
    OrvSDP *client = OrvSDP::instance();
    if (!client || !client->profiles())
        return QList<QVariant>();
    return idListToQVariantList(client->profiles()->accessLevelsId(true, false));
}

bool isItemFlagUnsetOrTrue(const OrvDataStorageItem &item, const char *field)
{
    if (item.isEmpty())
        return false;
    if (!item.contains(field))
        return true;
    const QVariant value = item.value(field);
    if (value.toString().isEmpty())
        return true;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    return value.toBool() || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text.toInt() != 0;
}
