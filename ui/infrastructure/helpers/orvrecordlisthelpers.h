#ifndef ORVRECORDLISTHELPERS_H
#define ORVRECORDLISTHELPERS_H

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class OrvDataStorage;
class OrvDataStorageItem;
class QRegularExpression;

// Selecting, sorting and sampling lists of records. Fields are looked up by
// name; a missing field reads as an invalid value. "Equal" is the record
// layer's value equality (Orv::variantEquals). Every function returning a
// list returns a new one and leaves its argument untouched.

int indexOf(const QList<OrvDataStorageItem> &items, const char *field, const QVariant &value);
bool contains(const QList<OrvDataStorageItem> &items, const char *field, const QVariant &value);

// Records whose field's text the expression matches anywhere; an invalid
// expression matches nothing.
QList<OrvDataStorageItem> selectByRegExp(const QList<OrvDataStorageItem> &items, const char *field,
                                         const QRegularExpression &expression);
// The field of every non-empty record, invalid values included.
QList<QVariant> selectFields(const QList<OrvDataStorageItem> &items, const char *field);
// The valid values of non-empty records that convert to the type, converted.
QList<QVariant> selectFields(const QList<OrvDataStorageItem> &items, const char *field, QMetaType::Type type);
QList<QVariant> selectFields(const OrvDataStorage &storage, const char *field, QMetaType::Type type);
// The distinct valid values of the field, as int or as text.
template<typename T> QSet<T> selectFieldSet(const QList<OrvDataStorageItem> &items, const char *field);
template<> QSet<int> selectFieldSet<int>(const QList<OrvDataStorageItem> &items, const char *field);
template<> QSet<QString> selectFieldSet<QString>(const QList<OrvDataStorageItem> &items, const char *field);
// Newest first: true when b's "startDate" (unsigned) is less than a's.
bool ProgramItemStartTimeSortMoreThan(const OrvDataStorageItem &a, const OrvDataStorageItem &b);
// QVariant::toInt of every valid value (0 for one that is not a number).
QVector<int> selectIntFields(const QList<OrvDataStorageItem> &items, const char *field);

// A shuffled copy (rand()), cut to count records.
QList<OrvDataStorageItem> selectRandomItems(const QList<OrvDataStorageItem> &items, int count);
// Removes records from the end until at most count remain.
void crop(QList<OrvDataStorageItem> *items, int count);

// Sends a platform request through the platform client and waits for its
// answer (at most 50 s, delivering other events meanwhile). True when the
// platform answered with code 0: the records below the root element then
// replace *items. False, with *items untouched, on a time-out, a network
// failure, an unreadable answer or a platform error.
bool syncLoadDataItems(const QString &request, const QString &rootElement, QList<OrvDataStorageItem> *items);

// Logs at Info in module CORE: "Found <kind> packages: name (id), ...".
void printPackagesInfo(const QString &kind, const QList<OrvDataStorageItem> &packages);

namespace Helpers {

// Orders two records by one field in the record-value order.
class StorageItemSort
{
public:
    explicit StorageItemSort(const QByteArray &field) : m_field(field) { }
    bool operator()(const OrvDataStorageItem &a, const OrvDataStorageItem &b) const;

private:
    QByteArray m_field;
};

QList<OrvDataStorageItem> selectByField(const QList<OrvDataStorageItem> &items, const char *field, const QVariant &value);
// Sorted ascending by the field; records without it come first.
QList<OrvDataStorageItem> sortAscByField(const QList<OrvDataStorageItem> &items, const char *field);

// An invalid variant for an empty path, else prefix and path joined.
QVariant fullPathForUrl(const QString &prefix, const QString &path);

} // namespace Helpers

#endif // ORVRECORDLISTHELPERS_H
