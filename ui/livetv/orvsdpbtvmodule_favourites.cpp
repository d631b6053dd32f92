// The broadcast-TV module's viewer selections: favourite channels and
// programmes, feedback, and recommendations of programmes on air.

#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpbtvmodule_current_p.h"

#include "livetv/channelsortorderlessthen.h"
#include "livetv/orvcurrentprogrammonitor.h"
#include "livetv/orvsdpchannels.h"
#include "livetv/orvsdpepg.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvrecordlisthelpers.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"

namespace {

const char FavouriteProgramsChangedRole = 47;
const char FeedbackChangedRole = 48;

int indexOfId(const QList<OrvDataStorageItem> &list, const QVariant &id)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).value("id") == id)
            return i;
    }
    return -1;
}

} // namespace

OrvSdpUserProfile *OrvSDPBTVModule::currentUserProfile() const
{
    OrvSDP *client = platformClient();
    OrvSdpProfileSource *profiles = client ? client->profiles() : nullptr;
    return profiles ? profiles->currentProfile() : nullptr;
}

bool OrvSDPBTVModule::setChannelFavourite(OrvId channelId, bool favourite)
{
    OrvSdpUserProfile *profile = currentUserProfile();
    if (!profile)
        return false;
    const bool changed = favourite ? profile->insertToFavourites(channelId) : profile->removeFromFavourites(channelId);
    if (!changed)
        return false;
    if (!profile->flush()) {
        // The platform kept its list: so does the profile, or the lists
        // shown here and on the platform would part.
        if (favourite)
            profile->removeFromFavourites(channelId);
        else
            profile->insertToFavourites(channelId);
        return false;
    }
    emitChangeEvent(OrvSDPBTVModuleEvent::FavouriteChannelsChanged);
    return true;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::favouriteChannels() const
{
    OrvSdpUserProfile *profile = currentUserProfile();
    if (!profile) {
        OrvLogMessage(OrvLog::Warning) << "QList<OrvDataStorageItem> OrvSDPBTVModule::favouriteChannels() const"
                                       << "no profile";
        return {};
    }
    const QSet<OrvId> ids = profile->favorites();
    QList<OrvDataStorageItem> list = channelStorage()->channelsByIds(QList<OrvId>(ids.cbegin(), ids.cend()));
    if (testFeature(ChannelSortOrderFeature))
        return Helpers::sortAscByField(list, "sortOrder");
    sortChannels(list, profile->sort());
    return list;
}

bool OrvSDPBTVModule::addToFavourite(const OrvDataStorageItem &program)
{
    // A programme missing from the store must not become an empty favourite.
    if (program.isEmpty() || !program.value("id").isValid())
        return false;
    QList<OrvDataStorageItem> &list = current().favouritePrograms;
    if (indexOfId(list, program.value("id")) >= 0)
        return false;
    list.append(program);
    if (OrvSdpUserProfile *profile = currentUserProfile()) {
        profile->addToCustomSet(OrvSdpUserProfile::FavouritePrograms, program.valueAsString("id"));
        profile->flush();
    }
    Q_EMIT dataChanged(FavouriteProgramsChangedRole);
    emitChangeEvent(OrvSDPBTVModuleEvent::FavouriteProgramsChanged);
    return true;
}

bool OrvSDPBTVModule::removeFromFavourite(const OrvDataStorageItem &program)
{
    if (program.isEmpty() || !program.value("id").isValid())
        return false;
    QList<OrvDataStorageItem> &list = current().favouritePrograms;
    const int index = indexOfId(list, program.value("id"));
    if (index < 0)
        return false;
    list.removeAt(index);
    if (OrvSdpUserProfile *profile = currentUserProfile()) {
        profile->removeFromCustomSet(OrvSdpUserProfile::FavouritePrograms, program.valueAsString("id"));
        profile->flush();
    }
    Q_EMIT dataChanged(FavouriteProgramsChangedRole);
    emitChangeEvent(OrvSDPBTVModuleEvent::FavouriteProgramsChanged);
    return true;
}

void OrvSDPBTVModule::initFavouritePrograms()
{
    if (!isReady())
        return;
    current().feedback.clear();
    current().favouritePrograms.clear();
    OrvSdpUserProfile *profile = currentUserProfile();
    if (!profile)
        return;
    const QSet<int> channelIds = selectFieldSet<int>(channels(QLatin1String(AllCategoryID), false, false), "bcid");
    const QSet<QString> ids = profile->customSet(OrvSdpUserProfile::FavouritePrograms);
    for (const QString &text : ids) {
        const OrvId id(text.toLongLong());
        const OrvDataStorageItem program = epgStorage()->programForId(id);
        if (!channelIds.contains(program.valueAsInt("c_id", 0)))
            continue;
        current().feedback.insert(id, 1);
        current().favouritePrograms.append(program);
    }
}

QList<OrvDataStorageItem> OrvSDPBTVModule::favouritePrograms()
{
    if (current().favouritePrograms.isEmpty())
        initFavouritePrograms();
    return current().favouritePrograms;
}

int OrvSDPBTVModule::feedback(const OrvId &programId) const
{
    return current().feedback.value(programId, 0);
}

bool OrvSDPBTVModule::setFeedback(const OrvId &programId, int value)
{
    if (current().feedback.value(programId, 0) == value)
        return false;
    current().feedback.insert(programId, value);
    const OrvDataStorageItem program = epgStorage()->programForId(programId);
    if (value > 0)
        addToFavourite(program);
    else
        removeFromFavourite(program);
    Q_EMIT dataChanged(FeedbackChangedRole);
    return true;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::createRecomendationsForProgram(const OrvDataStorageItem &program,
                                                                          RecomendationProgramMatchingType matching)
{
    const QList<OrvDataStorageItem> candidates =
        matching == CategoryMatching
            ? currentProgramMonitor()->currentProgramsWithCurrentCategory(OrvId(qint64(program.valueAsInt("category", 0))))
            : currentProgramMonitor()->currentProgramsWithCurrentGenre(OrvId(qint64(program.valueAsInt("genre", 0))));
    const QVariant id = program.value("id");
    QList<OrvDataStorageItem> result;
    for (const OrvDataStorageItem &candidate : candidates) {
        if (candidate.value("id") != id && programPermitted(candidate))
            result.append(candidate);
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::createRandomRecomendationsForProgram(const OrvDataStorageItem &program,
                                                                                const QList<OrvDataStorageItem> &excluded,
                                                                                int count)
{
    QList<OrvDataStorageItem> result;
    if (count <= 0)
        return result;
    QList<OrvDataStorageItem> candidates = channels(QLatin1String(AllCategoryID), false, false);
    const QVariant id = program.value("id");
    while (result.size() < count && !candidates.isEmpty()) {
        const int index = int(current().random.bounded(quint32(candidates.size())));
        const OrvDataStorageItem candidate =
            currentProgramMonitor()->currentProgramForChannel(OrvId(qint64(candidates.at(index).valueAsInt("bcid", 0))));
        if (!candidate.isEmpty() && indexOfId(excluded, candidate.value("id")) < 0 && candidate.value("id") != id
            && programPermitted(candidate))
            result.append(candidate);
        candidates[index] = candidates.last();
        candidates.removeLast();
    }
    return result;
}

QList<OrvDataStorageItem> OrvSDPBTVModule::recommendedPrograms(const OrvDataStorageItem &program, int count,
                                                               RecomendationProgramMatchingType matching)
{
    QList<OrvDataStorageItem> list = createRecomendationsForProgram(program, matching);
    if (list.size() >= count) {
        shuffleQList(list);
        list = list.mid(0, qMax(0, count));
    }
    if (list.size() < count)
        list += createRandomRecomendationsForProgram(program, list, count - int(list.size()));
    return list;
}

void OrvSDPBTVModule::addRecommendationsForProgram(const OrvDataStorageItem &program)
{
    if (program.isEmpty())
        return;
    const OrvId genre(qint64(program.valueAsInt("genre", 0)));
    if (genre == current().lastRecommendationGenre)
        return;
    current().lastRecommendationGenre = genre;
    OrvLogMessage(OrvLog::Debug) << "void OrvSDPBTVModule::addRecommendationsForProgram(const OrvDataStorageItem&)"
                                 << "work";
    current().recommendations = createRecomendationsForProgram(program, GenreMatching);
}

void OrvSDPBTVModule::addRandomRecommendedPrograms(const OrvDataStorageItem &program)
{
    QList<OrvDataStorageItem> &list = current().recommendations;
    list += createRandomRecomendationsForProgram(program, list, requiredRecommendedProgramsCount() - int(list.size()));
}

void OrvSDPBTVModule::invalidateRecomendation(OrvId channelId)
{
    if (!isReady())
        return;
    OrvLogMessage(OrvLog::Debug) << "void OrvSDPBTVModule::invalidateRecomendation(OrvId)" << channelId.toString();
    const OrvDataStorageItem program = currentProgramMonitor()->currentProgramForChannel(channelId);
    addRecommendationsForProgram(program);
    if (current().recommendations.size() < requiredRecommendedProgramsCount())
        addRandomRecommendedPrograms(program);
    emitChangeEvent(OrvSDPBTVModuleEvent::RecommendationsChanged);
}

QList<OrvDataStorageItem> OrvSDPBTVModule::recommendedPrograms(OrvId channelId)
{
    invalidateRecomendation(channelId);
    return current().recommendations;
}

void OrvSDPBTVModule::shuffleQList(QList<OrvDataStorageItem> &list)
{
    // Reseeded from application time on every call, so a frozen clock gives
    // one order.
    current().random.seed(quint32(orv_currentDateTime().toSecsSinceEpoch()));
    for (int i = 0; i < list.size(); ++i) {
        const int j = int(i * current().random.generateDouble());
        list.swapItemsAt(i, j);
    }
}

void OrvSDPBTVModule::setRecommendationSeed(quint32 seed)
{
    current().random.seed(seed);
}
