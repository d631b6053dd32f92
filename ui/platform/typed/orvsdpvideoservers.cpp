#include "platform/typed/orvsdpvideoservers.h"

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvvideoserver.h"
#include "platform/typed/sdpguardedtask.h"
#include "platform/typed/sdpplatformclient.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/loaders/veskdataloadingtask.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskownervector.h"
#include "infrastructure/loaders/vesksdpdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QUrl>

namespace Orv {

namespace {
const char kServers[] = "simplecache:ResourceFunctional/getVsByPckgForAllProtocols?packageId=%1&locationId=%2";
typedef vesk::ObjListAdapter<vesk::OwnerVector<VideoServer *>, VideoServer> ServerAdapter;
} // namespace

class SdpVideoServersPrivate
{
public:
    QUrl url(const QVector<int> &packageIds) const
    {
        return QUrl(client->getUrl(SdpVideoServers::videoServerListForPackages(packageIds, client->locationId())));
    }

    Sdp::PlatformClient *client = nullptr;
    vesk::DataLoader *loader = nullptr;
    vesk::SdpXmlReader reader;
    vesk::OwnerVector<VideoServer *> servers;
    QStringList protocols{QStringLiteral("hls"), QStringLiteral("rtsp")};
    // Last member: cleared first when the object goes.
    Sdp::AliveFlag alive;
};

SdpVideoServers::SdpVideoServers(Sdp::PlatformClient *client) : d(new SdpVideoServersPrivate)
{
    d->client = client;
    d->reader.setXmlMapping(g_xmlMappings.mapping(QStringLiteral("videoServers")));
    d->reader.setItemCreator(new ServerAdapter(&d->servers));
}

SdpVideoServers::~SdpVideoServers() = default;

void SdpVideoServers::setLoader(vesk::DataLoader *loader)
{
    d->loader = loader;
}

void SdpVideoServers::setProtocols(const QStringList &protocols)
{
    d->protocols = protocols;
}

QStringList SdpVideoServers::protocols() const
{
    return d->protocols;
}

int SdpVideoServers::count() const
{
    return d->servers.size();
}

QString SdpVideoServers::videoServerListForPackages(const QVector<int> &packageIds, const QString &locationId)
{
    QStringList ids;
    for (int id : packageIds)
        ids << QString::number(id);
    // The id list keeps its commas; the location is encoded like any value.
    return QString::fromLatin1(kServers)
        .replace(QLatin1String("%1"), ids.join(QLatin1Char(',')))
        .replace(QLatin1String("%2"), OrvSDPAPI::toPercentEncoding(locationId));
}

bool SdpVideoServers::reloadForPackages(const QVector<int> &packageIds)
{
    d->servers.clear();
    if (packageIds.isEmpty() || !d->loader)
        return false;
    auto *task = new Sdp::GuardedTask<vesk::DataLoadingTask>(d->alive.flag, d->url(packageIds), &d->reader);
    SdpVideoServersPrivate *dp = d.get();
    task->onDone = [dp](AsyncTaskResult *) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << "VIDEO_SERVERS:" << dp->servers.size() << "video servers loaded";
    };
    d->loader->add(task);
    return true;
}

AsyncTaskResult *SdpVideoServers::loadForPackages(const QVector<int> &packageIds)
{
    if (packageIds.isEmpty() || !d->loader)
        return nullptr;
    auto *task =
        new Sdp::GuardedTask<vesk::SdpDataLoadingTask>(d->alive.flag, g_xmlMappings.mapping(QStringLiteral("videoServers")));
    task->setDataAdaptor(new ServerAdapter(&d->servers));
    task->addUrl(d->url(packageIds));
    AsyncTaskResult *result = task->asyncTaskResult();
    d->loader->add(task);
    return result;
}

VideoServer *SdpVideoServers::serverForAnyPackage(const QVector<int> &packageIds) const
{
    for (const QString &protocol : std::as_const(d->protocols)) {
        for (VideoServer *server : std::as_const(d->servers)) {
            if (packageIds.contains(server->pkgid) && server->protocol() == protocol)
                return server;
        }
    }
    return nullptr;
}

bool SdpVideoServers::hasServerForAnyPackage(const QVector<int> &packageIds) const
{
    return serverForAnyPackage(packageIds) != nullptr;
}

} // namespace Orv
