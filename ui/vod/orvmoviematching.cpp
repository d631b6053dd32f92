#include "vod/orvmoviematching.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpvodmoviefolderfilter.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace {

Orv::ExclusiveGroupCheck &exclusiveGroupCheck()
{
    static Orv::ExclusiveGroupCheck check;
    return check;
}

// A yes/no test: 2 passes everything.
bool testPasses(int test, bool value)
{
    return test == 2 || (test == 1) == value;
}

} // namespace

namespace Orv {

void setExclusiveGroupCheck(const ExclusiveGroupCheck &check)
{
    exclusiveGroupCheck() = check;
}

bool filteredOutByGroup(const MovieFilter &filter, const OrvDataStorageItem &movie)
{
    if (filter.groupId == -1) {
        const ExclusiveGroupCheck &check = exclusiveGroupCheck();
        return check && check(movie);
    }
    return OrvSdpMovieHelper::groupId(movie) != filter.groupId;
}

bool matchesRegexp(const MovieFilter &filter, const OrvDataStorageItem &movie)
{
    RegExpFilter *text = filter.textFilter.data();
    if (!text)
        return true;
    const QList<QByteArray> &names = text->fieldNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString value = movie.valueAsString(names.at(i).constData());
        if (!text->mayMatch(value))
            continue;
        // The value came from UTF-8, so it is valid UTF-16 already.
        if (text->expression.match(value, 0, QRegularExpression::NormalMatch,
                                   QRegularExpression::DontCheckSubjectStringMatchOption).hasMatch()) {
            ++text->hits[text->fields.at(i)];
            return true;
        }
    }
    return false;
}

bool matches(const MovieFilter &filter, const OrvDataStorageItem &movie)
{
    const bool episode = movie.contains("bundles");
    if (filter.bundleSwitch == 1 && !episode)
        return false;
    if (filter.bundleSwitch == 0 && episode && !movie.valueAsBool("showAsVod", false))
        return false;
    // A test of 2 passes everything: its field is not read.
    if (filter.erotic != 2 && !testPasses(filter.erotic, movie.valueAsBool("isErotic", false)))
        return false;
    if (filter.accessLevelLimit != -1 && movie.valueAsInt("al_order", 0) > filter.accessLevelLimit)
        return false;
    if (filter.subscription != 2 && !testPasses(filter.subscription, movie.valueAsInt("abonementMask", 0) != 0))
        return false;
    const bool announced = movie.valueAsBool("skoro", false);
    if (!testPasses(filter.announced, announced))
        return false;
    if (filter.nextEpisode != 2 && !testPasses(filter.nextEpisode, movie.valueAsBool("nextEpisode", false)))
        return false;
    if (!announced && movie.valueAsUInt("sDate", 0) > filter.currentTime)
        return false;
    if (filter.textFilter && !matchesRegexp(filter, movie))
        return false;
    if (MovieFilter::filterByGroup && filteredOutByGroup(filter, movie))
        return false;
    return true;
}

void filterMovies(QList<OrvDataStorageItem> *movies, const MovieFilter &filter)
{
    if (!movies)
        return;
    filter.saveCurrentTime();
    movies->erase(std::remove_if(movies->begin(), movies->end(),
                                 [&filter](const OrvDataStorageItem &movie) { return !matches(filter, movie); }),
                  movies->end());
    if (filter.useFolders)
        *movies = Sdp::Vod::MovieFolderFilter::filter(*movies);
}

} // namespace Orv
