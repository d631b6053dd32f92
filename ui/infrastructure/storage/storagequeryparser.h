#ifndef STORAGEQUERYPARSER_H
#define STORAGEQUERYPARSER_H

#include <QtCore/QScopedPointer>
#include <QtCore/QString>

class OrvDataStorageQuery;
class StorageQueryParserPrivate;

// The process-wide query parser with a cache of the last 100 query texts.
class StorageQueryParser
{
public:
    static StorageQueryParser *instance();
    virtual ~StorageQueryParser();

    // The cached parse of text; owned by the cache: copy it at once.
    const OrvDataStorageQuery *parse(const QString &text);
    // Parses text into query, without the cache.
    void parse(OrvDataStorageQuery *query, const QString &text);

    // Number of cached texts (for tests and diagnostics).
    int cachedCount() const;
    bool isCached(const QString &text) const;

private:
    StorageQueryParser();
    Q_DISABLE_COPY(StorageQueryParser)
    QScopedPointer<StorageQueryParserPrivate> d;
};

#endif // STORAGEQUERYPARSER_H
