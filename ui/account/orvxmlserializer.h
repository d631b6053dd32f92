#ifndef ORVXMLSERIALIZER_H
#define ORVXMLSERIALIZER_H

#include "core/orvid.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

class QTextStream;

// The line-oriented container text of profile fields: "<items>", per entry
// an "<item>" with "<key>" and "<value>" lines, "</items>"; or a plain id
// list of "<item>" lines. "&", "<", ">" and line breaks in keys and values
// are written as entities, so any text comes back whole; plain values are
// written unchanged. The reader takes the whole text between the tags and
// passes over lines it does not know, empty ones included. Stateless.
class OrvXmlSerializer
{
public:
    static OrvXmlSerializer *instance();

    void serializeContainer(const QHash<QString, QString> &hash, QTextStream &stream) const;
    void serializeContainer(const QHash<OrvId, int> &hash, QTextStream &stream) const;
    void deserializeContainer(QHash<QString, QString> &hash, QTextStream &stream) const;
    void deserializeContainer(QHash<OrvId, int> &hash, QTextStream &stream) const;
    void deserializeSingleContainer(QList<OrvId> &list, QTextStream &stream) const;
    void deserializeSingleContainer(QSet<OrvId> &set, QTextStream &stream) const;

    void serialize(const QHash<OrvId, int> &hash, QString &text) const;
    void deserialize(QHash<OrvId, int> &hash, const QString &text) const;

    static QString escaped(const QString &text);
    static QString unescaped(const QString &text);

private:
    OrvXmlSerializer() = default;
};

#endif // ORVXMLSERIALIZER_H
