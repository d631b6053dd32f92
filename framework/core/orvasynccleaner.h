#ifndef ORVASYNCCLEANER_H
#define ORVASYNCCLEANER_H

#include "orvframework_export.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Deletes files in the background.
class ORVFRAMEWORK_EXPORT OrvAsyncCleaner
{
public:
    // Deletes, without blocking the caller, the entries of the directory
    // that match the name filters and the entry filters. The directory must
    // be an absolute path without ".." parts; when a root is given it must
    // lie inside it (after resolving links). Returns false, deleting
    // nothing, when the directory is refused.
    static bool removeByWildcard(const QString &directory, const QStringList &nameFilters, QDir::Filters filters,
                                 const QString &root = QString());

    // Waits until every queued removal has run; for tests and shutdown.
    static void waitForDone();
};

#endif // ORVASYNCCLEANER_H
