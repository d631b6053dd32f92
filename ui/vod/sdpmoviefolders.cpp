#include "vod/sdpmoviefolders.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/veskownervector.h"
#include "vod/orvsdpmoviehelper.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>

namespace Sdp {

void FilteredFolder::registerMovie(const OrvDataStorageItem &movie)
{
    m_childIds.append(OrvSdpMovieHelper::id(movie));
    m_newsTime = qMax(m_newsTime, movie.valueAsUInt("newDays", 0));
}

void FilteredFolder::reset()
{
    m_childIds.clear();
    m_newsTime = 0;
    m_inserted = false;
}

namespace {

// One load's target: each reload reads into its own list, and the
// answer is taken only when no later reload has started.
class FolderLoad : public Orv::AsyncTaskResult::Listener
{
public:
    FolderLoad(MovieFolders *owner, quint64 generation) : owner(owner), generation(generation) { }
    void onReady(Orv::AsyncTaskResult *result) override;

    QPointer<MovieFolders> owner;
    quint64 generation;
    vesk::OwnerVector<MovieFolder *> folders;
};

} // namespace

class MovieFoldersPrivate
{
public:
    BackendGateway *gateway = nullptr;
    quint64 generation = 0;
    QHash<int, FilteredFolder *> foldersById;
    QHash<int, FilteredFolder *> foldersByMovie;
    // Owns every filtered folder, those replaced under their id included.
    QList<FilteredFolder *> filtered;
    vesk::OwnerVector<MovieFolder *> folders;

    void clear()
    {
        foldersByMovie.clear();
        foldersById.clear();
        qDeleteAll(filtered);
        filtered.clear();
        folders.clear();
    }

    void buildLinks()
    {
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << "MOVIE_FOLDERS:"
                                                    << "Build links from movies to folders";
        // Later entries replace earlier ones under the same key, so a movie
        // listed by two folders lies in the later one.
        for (const MovieFolder *folder : std::as_const(folders)) {
            auto *entry = new FilteredFolder(folder);
            filtered.append(entry);
            foldersById.insert(folder->id, entry);
            for (int movieId : folder->childIds)
                foldersByMovie.insert(movieId, entry);
        }
    }

    static void deliver(MovieFolders *owner, quint64 loadGeneration, Orv::AsyncTaskResult *result,
                        vesk::OwnerVector<MovieFolder *> *loaded)
    {
        owner->d->onLoaded(loadGeneration, result, loaded);
    }

    void onLoaded(quint64 loadGeneration, Orv::AsyncTaskResult *result, vesk::OwnerVector<MovieFolder *> *loaded)
    {
        if (loadGeneration != generation) {
            OrvLogMessage(OrvLog::Info, OrvLog::Common) << "MOVIE_FOLDERS:"
                                                        << "dropped the answer of a superseded reload";
            return;
        }
        if (result->hasError()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common)
                << "MOVIE_FOLDERS:"
                << "Error: code" << result->errorCode() << "message" << QStringLiteral("\"%1\"").arg(result->errorString());
            return;
        }
        folders.swap(*loaded);
        OrvLogMessage(OrvLog::Info, OrvLog::Common) << "MOVIE_FOLDERS:" << folders.size() << "movie folders loaded";
        buildLinks();
    }
};

void FolderLoad::onReady(Orv::AsyncTaskResult *result)
{
    if (owner)
        MovieFoldersPrivate::deliver(owner, generation, result, &folders);
}

MovieFolders::MovieFolders(BackendGateway *gateway, QObject *parent) : QObject(parent), d(new MovieFoldersPrivate)
{
    d->gateway = gateway;
}

MovieFolders::~MovieFolders()
{
    d->clear();
}

void MovieFolders::reload()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Common) << "MOVIE_FOLDERS:"
                                                << "Reload movie folders";
    d->clear();
    const quint64 generation = ++d->generation;
    if (!d->gateway)
        return;
    auto *load = new FolderLoad(this, generation);
    Orv::AsyncTaskResult *result = d->gateway->loadMovieFolders(&load->folders);
    if (result)
        result->ownListener(load);
    else
        delete load;
}

const MovieFolder *MovieFolders::folderForMovie(const OrvDataStorageItem &movie) const
{
    const FilteredFolder *folder = filteredFolderForMovie(movie);
    return folder ? folder->folderData() : nullptr;
}

int MovieFolders::folderIdForMovie(const OrvDataStorageItem &movie) const
{
    const FilteredFolder *folder = filteredFolderForMovie(movie);
    return folder ? folder->folderId() : -1;
}

bool MovieFolders::hasFolderForMovie(const OrvDataStorageItem &movie) const
{
    return filteredFolderForMovie(movie) != nullptr;
}

FilteredFolder *MovieFolders::filteredFolderForMovie(const OrvDataStorageItem &movie) const
{
    return d->foldersByMovie.value(OrvSdpMovieHelper::id(movie), nullptr);
}

FilteredFolder *MovieFolders::filteredFolderById(int folderId) const
{
    return d->foldersById.value(folderId, nullptr);
}

void MovieFolders::startNewFiltering()
{
    for (FilteredFolder *folder : std::as_const(d->filtered))
        folder->reset();
}

void MovieFolders::clearAndBuildFoldersLinks(const QList<MovieFolder> &folders)
{
    d->clear();
    ++d->generation;
    for (const MovieFolder &folder : folders)
        d->folders.append(new MovieFolder(folder));
    d->buildLinks();
}

} // namespace Sdp

#include "moc_sdpmoviefolders.cpp"
