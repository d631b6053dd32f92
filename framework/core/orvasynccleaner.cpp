#include "core/orvasynccleaner.h"

#include "core/orvlogmessage.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThreadPool>

namespace {

QThreadPool *cleanerPool()
{
    static QThreadPool pool;
    return &pool;
}

bool hasDotDot(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.contains(QStringLiteral(".."));
}

bool refuse(const QString &directory, const char *why)
{
    OrvLogMessage(OrvLog::Warning, OrvLog::Core) << "OrvAsyncCleaner::removeByWildcard" << directory << "refused:" << why;
    return false;
}

} // namespace

bool OrvAsyncCleaner::removeByWildcard(const QString &directory, const QStringList &nameFilters, QDir::Filters filters,
                                       const QString &root)
{
    if (directory.isEmpty() || !QDir::isAbsolutePath(directory))
        return refuse(directory, "not an absolute path");
    if (hasDotDot(directory))
        return refuse(directory, "path contains \"..\"");
    const QString canonical = QFileInfo(directory).canonicalFilePath();
    if (canonical.isEmpty() || !QFileInfo(canonical).isDir())
        return refuse(directory, "no such directory");
    if (canonical == QLatin1String("/"))
        return refuse(directory, "the root directory");
    if (!root.isEmpty()) {
        if (hasDotDot(root))
            return refuse(directory, "root contains \"..\"");
        const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
        if (canonicalRoot.isEmpty())
            return refuse(directory, "no such root");
        const QString prefix = canonicalRoot.endsWith(QLatin1Char('/')) ? canonicalRoot : canonicalRoot + QLatin1Char('/');
        if (canonical != canonicalRoot && !canonical.startsWith(prefix))
            return refuse(directory, "outside its root");
    } else if (QDir::cleanPath(directory) != canonical) {
        // Without a root, a link must not lead somewhere else.
        return refuse(directory, "path leads through a link");
    }

    const QDir dir(canonical);
    QStringList paths;
    const QStringList entries = dir.entryList(nameFilters, filters | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries)
        paths << dir.absoluteFilePath(entry);
    if (paths.isEmpty())
        return true;
    cleanerPool()->start([paths]() {
        for (const QString &path : paths) {
            const QFileInfo info(path);
            // Directories are removed only when empty.
            if (info.isDir() && !info.isSymLink())
                QDir().rmdir(path);
            else
                QFile::remove(path);
        }
    });
    return true;
}

void OrvAsyncCleaner::waitForDone()
{
    cleanerPool()->waitForDone();
}
