#ifndef ORVDATASTORAGEDEBUG_H
#define ORVDATASTORAGEDEBUG_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QDebug>
#include <QtCore/QList>
#include <QtCore/QString>

class OrvDataStorage;
class OrvLogMessage;

// Debug texts of records, record lists and storages: one line per field,
// nested records indented below their list field.
QString orvDataStorageItemText(const OrvDataStorageItem &item);
QString orvDataStorageItemListText(const QList<OrvDataStorageItem> &items);

QDebug operator<<(QDebug debug, const OrvDataStorageItem &item);
QDebug operator<<(QDebug debug, const QList<OrvDataStorageItem> &items);
QDebug operator<<(QDebug debug, const OrvDataStorage &storage);
OrvLogMessage operator<<(OrvLogMessage message, const OrvDataStorageItem &item);
OrvLogMessage operator<<(OrvLogMessage message, const QList<OrvDataStorageItem> &items);
OrvLogMessage operator<<(OrvLogMessage message, const OrvDataStorage &storage);

#endif // ORVDATASTORAGEDEBUG_H
