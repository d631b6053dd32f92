#include "vod/sdpvodmoviefolderfilter.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "vod/sdpmoviefolders.h"

#include <QtCore/QVariant>

namespace Sdp {
namespace Vod {

namespace {

MovieFolders *s_movieFolders = nullptr;

// Keeps the one schema of the made-up rows alive; it gains its fields as
// they are first written.
OrvDataSchema *folderSchema()
{
    static const OrvDataStorageItem s_schemaKeeper(new OrvMutableDataSchema);
    return s_schemaKeeper.schema();
}

} // namespace

void MovieFolderFilter::setMovieFolders(MovieFolders *folders)
{
    s_movieFolders = folders;
}

MovieFolders *MovieFolderFilter::movieFolders()
{
    return s_movieFolders;
}

OrvDataStorageItem MovieFolderFilter::fakeMovieFromFolder(const MovieFolder *folder)
{
    OrvDataStorageItem row(folderSchema());
    row.setName(QStringLiteral("folder"));
    if (!folder)
        return row;
    row.insertNoSqueeze("id", QVariant(folder->id));
    row.insertNoSqueeze("country", QVariant(folder->country));
    row.insertNoSqueeze("name", QVariant(folder->name));
    row.insertNoSqueeze("year", QVariant(folder->year));
    row.insertNoSqueeze("ageLevel", QVariant(folder->ageLevel));
    row.insertNoSqueeze("logo", QVariant(QString::fromUtf8(folder->logo)));
    row.insertNoSqueeze("al", QVariant(folder->al));
    row.insertNoSqueeze("rating", QVariant(folder->rating));
    row.insertNoSqueeze("genres", QList<int>(folder->genres));
    row.squeeze();
    return row;
}

QList<OrvDataStorageItem> MovieFolderFilter::filter(const QList<OrvDataStorageItem> &movies)
{
    MovieFolders *folders = s_movieFolders;
    if (!folders)
        return movies;
    folders->startNewFiltering();
    QList<OrvDataStorageItem> result;
    result.reserve(movies.size());
    QList<OrvDataStorageItem> madeUp;
    for (const OrvDataStorageItem &movie : movies) {
        FilteredFolder *folder = folders->filteredFolderForMovie(movie);
        if (!folder) {
            result.append(movie);
            continue;
        }
        folder->registerMovie(movie);
        if (!folder->alreadyInserted()) {
            const OrvDataStorageItem row = fakeMovieFromFolder(folder->folderData());
            result.append(row);
            madeUp.append(row);
            folder->makeAsInserted();
        }
    }
    for (OrvDataStorageItem &row : madeUp) {
        const FilteredFolder *folder = folders->filteredFolderById(row.valueAsInt("id", -1));
        if (!folder)
            continue;
        row.insertNoSqueeze("childIds", QList<int>(folder->childIds()));
        row.insertNoSqueeze("child_count", QVariant(folder->counter()));
        row.insertNoSqueeze("hasNewsUntil", QVariant(folder->newsTime()));
        row.squeeze();
    }
    return result;
}

} // namespace Vod
} // namespace Sdp
