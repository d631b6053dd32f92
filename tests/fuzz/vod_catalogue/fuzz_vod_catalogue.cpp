// Fuzz target for VOD catalogue answers: the bytes are read as a movie, a
// season and a serial answer into the three storages, then the hierarchy,
// the held purchases, the filter, the sorts and the folders run over the
// records. Then the VOD module (without a client) reads them as movies,
// genres and recommendations, answers every category and a delta, and
// parses them as stored feedback.
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/typed/sdppurchaserecords.h"
#include "vod/orvmoviematching.h"
#include "vod/orvnewepisodesinwatchedserialstracker.h"
#include "vod/orvsdpholdpurchasedata.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpmoviestorage.h"
#include "vod/orvserialhierarchy.h"
#include "vod/orvsdpvodmodule.h"
#include "vod/orvsdpvodmodule_p.h"
#include "vod/sdpmoviefolders.h"
#include "vod/sdpseasonstorage.h"
#include "vod/sdpserialstorage.h"
#include "vod/sdpvodmoviefolderfilter.h"
#include "vod/sdpvodmoviesorting.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

#include <cstdint>

namespace {

void readInto(OrvDataStorage *storage, const QString &root, QByteArray *bytes)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::ReadOnly);
    OrvPugiXmlDataStorageReader reader;
    reader.setStorage(storage);
    reader.setRootElement(root);
    reader.read(&buffer, false, false);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_vod_catalogue";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    Q_UNUSED(app);

    QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    OrvSdpMovieStorage movies(nullptr);
    movies.createSchema();
    movies.createIndexes();
    Sdp::SeasonStorage seasons(nullptr);
    seasons.createSchema();
    seasons.createIndexes();
    Sdp::SerialStorage serials(nullptr);
    serials.createSchema();
    serials.createIndexes();
    readInto(movies.dataStorage(), QStringLiteral("films"), &input);
    readInto(seasons.dataStorage(), QStringLiteral("cb"), &input);
    readInto(serials.dataStorage(), QStringLiteral("series"), &input);

    Orv::SerialHierarchy hierarchy(&serials, &seasons, &movies);
    Sdp::PurchaseRecords records(nullptr);
    QList<int> movieIds;
    for (auto it = movies.constBegin(); it != movies.constEnd(); ++it)
        movieIds << OrvSdpMovieHelper::id(*it);
    const QList<QVariant> seasonIds = seasons.allSeasonIds();
    for (int i = 0; i < movieIds.size() && i < 4; ++i)
        records.addRecord(Sdp::PurchaseRecord::Builder().contentId(movieIds.at(i)).contentType(Sdp::ContentMovie).startTimeNow()
                              .duration(3600).build());
    if (!seasonIds.isEmpty())
        records.addRecord(Sdp::PurchaseRecord::Builder().contentId(seasonIds.first().toInt()).contentType(Sdp::ContentSeason)
                              .startTimeNow().duration(3600).build());
    hierarchy.setPurchaseRecords(&records);

    OrvSdpHoldPurchaseData held;
    held.setMovieStorage(&movies);
    held.setSeasonStorage(&seasons);
    held.setSerialStorage(&serials);
    held.setPurchaseRecords(&records);
    held.update();
    (void)held.purchasedButAbsentMoviesIds();
    (void)held.heldButAbsentSerialsIds();
    for (int id : movieIds.mid(0, 8))
        held.purchasingForMovieIsOver(movies.movieById(OrvId(id)));

    hierarchy.updateSeasonsHiddenFromMain();
    hierarchy.updateSerialNews();
    seasons.updateGroupsForSeasons(&movies);
    (void)hierarchy.idsOfSerialsWithPurchasedSeasons();
    (void)hierarchy.firstEpisodesOfAllSerials();
    for (const OrvDataStorageItem &serial : serials.allVisibleSerials()) {
        const int id = serial.valueAsInt("id");
        (void)hierarchy.episodesOfSerial(id, Orv::MovieFilter());
        (void)hierarchy.fullEpisodesCountForSerial(id);
    }
    Orv::NewEpisodesInWatchedSerialsTracker tracker(&hierarchy);
    tracker.setTrackedSerialIds(hierarchy.idsOfSerialsWithPurchasedSeasons());
    tracker.search();
    (void)hierarchy.sortedSerialIdsForPackage(1, 3);
    (void)seasons.newSeasons();
    (void)seasons.firstSeasonsForSerials();
    (void)seasons.seasonsForGroup(0);
    (void)movies.newsTimeForSeasons();
    (void)movies.lastChanceMovies(Orv::MovieFilter());
    (void)movies.expiredMovies();
    (void)movies.movieIdsForGenres(Orv::MovieFilter());
    movies.markMoviesAvailByAbonements({1, 2, 3});

    // Folders over the first movies, one of them in two folders.
    Sdp::MovieFolders folders(nullptr);
    folders.clearAndBuildFoldersLinks({Sdp::MovieFolder::Builder().id(1).childIds(QVector<int>(movieIds.mid(0, 3))).build(),
                                       Sdp::MovieFolder::Builder().id(2).childIds(QVector<int>(movieIds.mid(2, 3))).build()});
    Sdp::Vod::MovieFolderFilter::setMovieFolders(&folders);
    Sdp::Vod::MovieSorting::setMovieFolders(&folders);
    Orv::MovieFilter filter;
    filter.useFolders = true;
    filter.announced = 2;
    filter.textFilter = QSharedPointer<Orv::RegExpFilter>::create(
        QRegularExpression(QStringLiteral("\\d"), QRegularExpression::UseUnicodePropertiesOption),
        QStringList{QStringLiteral("name"), QStringLiteral("actors")});
    QList<OrvDataStorageItem> all = movies.rawMovies(Orv::MovieFilter());
    for (int order = 0; order <= 9; ++order) {
        QList<OrvDataStorageItem> list = all;
        Sdp::Vod::MovieSorting::sortMovies(&list, order);
        Sdp::Vod::MovieSorting::specialSortIfNeeded(&list, order);
    }
    Orv::filterMovies(&all, filter);
    (void)serials.serialsByRegExp(filter.textFilter);
    Sdp::Vod::MovieFolderFilter::setMovieFolders(nullptr);
    Sdp::Vod::MovieSorting::setMovieFolders(nullptr);

    hierarchy.removeUnusedEpisodes();
    seasons.removeEmptyAndIncompleteSeasons(&movies, &held);
    serials.removeEmptySerials(&seasons);

    OrvSDPVodModule module(nullptr);
    readInto(module.movieStorage()->dataStorage(), QStringLiteral("films"), &input);
    readInto(module.genreStorage(), QString(), &input);
    readInto(module.serialGenreStorage(), QString(), &input);
    readInto(module.recommendationStorage(), QStringLiteral("recomendedContent"), &input);
    module.initialLoad();
    module.createContentIndexes();
    module.updateData();
    (void)module.genres();
    (void)module.genresForParent(QString());
    (void)module.genreByExternalId(QStringLiteral("TUTORIAL"));
    for (const QString &category :
         {OrvSDPVodModule::AllCategoryID, OrvSDPVodModule::NewCategoryID, OrvSDPVodModule::TopCategoryID,
          OrvSDPVodModule::ExpectedCategoryID, OrvSDPVodModule::LastChanceCategoryID, OrvSDPVodModule::RecommendedCategoryID,
          OrvSDPVodModule::PromotedCategoryID, OrvSDPVodModule::TutorialCategoryID, OrvSDPVodModule::SerialCategoryID,
          OrvSDPVodModule::NoCategoryID, QStringLiteral("1")})
        (void)module.moviesCount(category);
    OrvDeltaInfo delta;
    for (auto it = module.movieStorage()->constBegin(); it != module.movieStorage()->constEnd() && delta.deletedIds.size() < 3; ++it) {
        (void)module.movieGenreNames(*it);
        delta.deletedIds << OrvSdpMovieHelper::id(*it);
    }
    module.processMovieDelta(delta);
    (void)OrvSDPVodModulePrivate::parseFeedback(QString::fromUtf8(input));
    return 0;
}
