#include "vod/sdpmoviegroups.h"

#include "core/orvlogmessage.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "platform/client/orvsdp.h"
#include "platform/typed/sdpguardedtask.h"
#include "platform/typed/veskpodsbyvalueadapter.h"

#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtCore/QVector>

namespace Orv {

namespace {
const char kSdpMovieGroupsRequest[] = "simplecache:useLang:Showcase/list";
typedef vesk::PodsByValueAdapter<QVector<SdpMovieGroup>> SdpMovieGroupsAdapter;
} // namespace

class SdpMovieGroupsPrivate
{
public:
    vesk::SdpXmlReader reader;
    QVector<SdpMovieGroup> groups;
    QSet<int> exclusiveIds;
    // Last member: cleared first when the object goes.
    Sdp::AliveFlag alive;

    void onLoaded()
    {
        for (const SdpMovieGroup &group : std::as_const(groups)) {
            if (group.isExclusive)
                exclusiveIds.insert(group.id);
        }
        OrvLogMessage(OrvLog::Info, OrvLog::Vod) << "MOVIE_GROUPS:" << groups.size() << "movie groups loaded";
    }
};

SdpMovieGroups::SdpMovieGroups() : d(new SdpMovieGroupsPrivate)
{
    d->reader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("movieGroup")));
    d->reader.setItemCreator(new SdpMovieGroupsAdapter(&d->groups));
}

SdpMovieGroups::~SdpMovieGroups() = default;

bool SdpMovieGroups::reload(OrvSDP *client)
{
    d->groups.clear();
    d->exclusiveIds.clear();
    vesk::DataLoader *loader = client ? client->loader() : nullptr;
    if (!loader)
        return true;
    auto *task = new Sdp::GuardedTask<vesk::DataLoadingTask>(
        d->alive.flag, QUrl(client->getUrl(QLatin1String(kSdpMovieGroupsRequest))), &d->reader);
    SdpMovieGroupsPrivate *dp = d.get();
    task->onDone = [dp](AsyncTaskResult *) { dp->onLoaded(); };
    loader->add(task);
    loader->start();
    return true;
}

bool SdpMovieGroups::isExclusive(int groupId) const
{
    return d->exclusiveIds.contains(groupId);
}

QList<SdpMovieGroup> SdpMovieGroups::all() const
{
    return QList<SdpMovieGroup>(d->groups.cbegin(), d->groups.cend());
}

SdpMovieGroup SdpMovieGroups::group(int groupId) const
{
    for (const SdpMovieGroup &group : std::as_const(d->groups)) {
        if (group.id == groupId)
            return group;
    }
    return SdpMovieGroup();
}

} // namespace Orv
