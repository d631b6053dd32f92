#ifndef ORVSDPANSWERREADER_H
#define ORVSDPANSWERREADER_H

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

class OrvDataStorageItem;
class OrvSdpAnswer;

// Reads one platform answer: the envelope (the first element's "code",
// "message" and "params") and, for code 0, its rows. A row's attributes
// and leaf elements become fields; an element with element children
// becomes a list of nested records. Refuses documents nested deeper than
// maxDepth and anything that is not well-formed XML.
class OrvSdpAnswerReader
{
public:
    struct Result {
        QList<OrvDataStorageItem> rows;
        QString lastVersion;                    // the rows' last "version" attribute
        QHash<QString, QString> packageVersions; // "packageId" attribute -> "version"
        QString errorString;
    };

    // rootElement, when set, names the row elements; otherwise every child
    // of the answer element is a row. Returns false for an unreadable
    // answer or one without "code" (the code then stays -1) and for a
    // non-zero code.
    static bool read(const QByteArray &xml, OrvSdpAnswer *answer, Result *result,
                     const QString &rootElement = QString(), bool validate = true);

    static int maxDepth();
};

#endif // ORVSDPANSWERREADER_H
