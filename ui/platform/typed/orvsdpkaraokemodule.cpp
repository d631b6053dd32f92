#include "platform/typed/orvsdpkaraokemodule.h"

#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/typed/orvkaraokecatalogue.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpvideoservers.h"
#include "platform/typed/sdpplatformclient.h"
#include "infrastructure/loaders/veskdataloader.h"

namespace Orv {

namespace {
const char kKaraokeModuleTag[] = "KARAOKE_MODULE:";
const char kKaraokePackageType[] = "KARAOKEPACKAGE";
const char kPlayReport[] = "Karaoke/purchase_by_abonement?abonementId=%1&contentId=%2&contentPackageId=%3&dsc=%4"
                           "&serviceAccountNumber=%5";
} // namespace

class SdpKaraokeModulePrivate
{
public:
    explicit SdpKaraokeModulePrivate(Sdp::PlatformClient *client)
        : client(client)
        , loader(client->transport())
        , videoServers(client)
    { }

    Sdp::PlatformClient *client;
    vesk::DataLoader loader;
    std::unique_ptr<KaraokeGenreList> genres;
    std::unique_ptr<KaraokeSongList> songs;
    SdpVideoServers videoServers;
};

SdpKaraokeModule::SdpKaraokeModule(Sdp::PlatformClient *client, KaraokeGenreList *genres, KaraokeSongList *songs)
    : d(new SdpKaraokeModulePrivate(client))
{
    d->genres.reset(genres);
    d->songs.reset(songs);
    d->videoServers.setLoader(&d->loader);
    d->songs->setLoader(&d->loader);
    d->songs->setVideoServers(&d->videoServers);
    connect(&d->loader, &vesk::DataLoader::finished, this, &SdpKaraokeModule::onLoadFinished);
}

SdpKaraokeModule::~SdpKaraokeModule()
{
    // Servers, songs and genres go before the loader that fills them.
    d->loader.clear();
}

KaraokeGenreList *SdpKaraokeModule::genres() const
{
    return d->genres.get();
}
KaraokeSongList *SdpKaraokeModule::songs() const
{
    return d->songs.get();
}
SdpVideoServers *SdpKaraokeModule::videoServers() const
{
    return &d->videoServers;
}
vesk::DataLoader *SdpKaraokeModule::loader() const
{
    return &d->loader;
}

bool SdpKaraokeModule::isGenreAvailable(int genreId) const
{
    return !d->client->services(QString::fromLatin1(kKaraokePackageType)).isEmpty() && d->genres->containsGenre(genreId);
}

void SdpKaraokeModule::setProtocolsToVideoServers(const QStringList &protocols)
{
    d->videoServers.setProtocols(protocols);
}

void SdpKaraokeModule::logPlayingForStatistics(int songId, const QString &songName, const OrvDataStorageItem &abonement)
{
    const QString request = OrvSDPAPI::fillRequest(QString::fromLatin1(kPlayReport),
                                                   {abonement.valueAsString("id"), QString::number(songId),
                                                    abonement.valueAsString("packageId"), songName, OrvSDPAPI::san()});
    d->client->sendCommand(request);
}

void SdpKaraokeModule::reload()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << kKaraokeModuleTag << "Start reloading karaoke data.";
    const QList<Sdp::ServiceInfo> packages = d->client->services(QString::fromLatin1(kKaraokePackageType));
    QString listed;
    QVector<int> ids;
    for (const Sdp::ServiceInfo &package : packages) {
        listed += QStringLiteral("%1, ").arg(package.id);
        ids.append(package.id);
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << kKaraokeModuleTag << "karaoke" << listed;
    if (ids.isEmpty()) {
        OrvLogMessage(OrvLog::Info, OrvLog::Core) << kKaraokeModuleTag << "Stop. No karaoke packages";
        return;
    }
    d->genres->reload(ids, &d->loader);
    if (!d->client->isOtt())
        d->videoServers.reloadForPackages(ids);
    d->songs->reloadSongs(ids);
    d->loader.start();
}

void SdpKaraokeModule::onLoadFinished()
{
    OrvLogMessage(OrvLog::Info, OrvLog::Core) << kKaraokeModuleTag << "Loading finished.";
}

} // namespace Orv

#include "moc_orvsdpkaraokemodule.cpp"
