#ifndef ORVCONTAINERHELPERS_H
#define ORVCONTAINERHELPERS_H

#include <QtCore/QChar>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtCore/QVector>

// Conversions between integer containers, variants and texts. Texts are read
// as base-10 integers; whatever does not parse is left out.

int toInt(const QVariant &value, int defaultValue);
QList<int> toIntList(const QList<QVariant> &values);
QList<int> toIntList(const QStringList &texts);
QList<QVariant> toVariantList(const QStringList &texts);
QList<QVariant> toVariantList(const QList<int> &numbers);
QStringList toStringList(const QList<int> &numbers);
QVector<QString> toStringVector(const QVector<int> &numbers);
// Int variants converted to the type; numbers that do not convert are left out.
QList<QVariant> toVariantList(const QVector<int> &numbers, QMetaType::Type type);
QVariant intoVariant(const QVector<int> &numbers, QMetaType::Type type);
QList<QVariant> toVariantList(const QSet<int> &numbers, QMetaType::Type type);
QVariant intoVariant(const QSet<int> &numbers, QMetaType::Type type);
void insertIntoSet(const QVector<int> &numbers, QSet<int> *set);

// Every element followed by the separator ("1,5,"); empty for an empty set.
QString serialize(const QSet<int> &set, QChar separator);
// Adds every part that parses to the set; the set is not cleared first.
void deserialize(QSet<int> *set, const QString &text, QChar separator);
// The pairs whose key and value both parse.
QMap<int, int> toIntMap(const QMap<QString, QString> &map);

#endif // ORVCONTAINERHELPERS_H
