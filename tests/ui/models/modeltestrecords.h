#ifndef MODELTESTRECORDS_H
#define MODELTESTRECORDS_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvgenericdataschema.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QString>

// Small records for the list-model tests: an int id, a name and a group.
namespace ModelTestRecords {

inline OrvGenericDataSchema *schema()
{
    static OrvGenericDataSchema *s = [] {
        auto *schema = new OrvGenericDataSchema;
        schema->ref(); // kept for the whole test program
        schema->addField("id", OrvDataSchema::Int);
        schema->addField("name", OrvDataSchema::String);
        schema->addField("group", OrvDataSchema::String);
        return schema;
    }();
    return s;
}

inline OrvDataStorageItem record(int id, const QString &group = QString())
{
    OrvDataStorageItem item(schema());
    item.insert("id", id);
    item.insert("name", QStringLiteral("r%1").arg(id));
    if (!group.isEmpty())
        item.insert("group", group);
    return item;
}

inline QList<OrvDataStorageItem> records(const QList<int> &ids)
{
    QList<OrvDataStorageItem> out;
    for (int id : ids)
        out.append(record(id));
    return out;
}

// Role 32 of each row, in order.
inline QList<int> idsOf(const QAbstractItemModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.data(model.index(row, 0), 32).toInt();
    return ids;
}

} // namespace ModelTestRecords

#endif // MODELTESTRECORDS_H
