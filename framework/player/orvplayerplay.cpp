// The play entry: standby refusal, request completion, logging, checking,
// fake and added streams, the hand-over to the back-end, and the repair
// stream's group membership.
#include "player/orvplayer.h"

#include "core/orvlogmessage.h"
#include "core/orvstb.h"
#include "core/orvtime.h"
#include "player/orvplaymediadata.h"
#include "player/orvplayer_p.h"
#include "player/orvplayerstatistics.h"

#include <QtNetwork/QHostAddress>

namespace {

const char playSignature[] = "void OrvPlayer::play(const OrvPlayer::PlayExArguments&)";
const quint16 DefaultFecPort = 5400;

enum ContentType {
    ContentType_LiveTv = 2,
    ContentType_DlnaHttp = 11,
    ContentType_LocalFile = 12
};

OrvLogMessage playLog()
{
    OrvLogMessage message(OrvLog::Debug, OrvLog::Common);
    message << playSignature;
    return message;
}

} // namespace

void OrvPlayer::play(const QString &urlStr, float offset, int audioPid)
{
    PlayExArguments args;
    args.url = strToUrl(urlStr);
    args.offset = offset;
    args.audioPid = audioPid;
    if (d->fecPort != 0) {
        args.plcStream = args.url;
        args.plcStream.setPort(d->fecPort);
    }
    play(args);
}

void OrvPlayer::play(const QString &urlStr, PlayOptions options, float offset)
{
    PlayExArguments args;
    args.url = strToUrl(urlStr);
    args.offset = offset;
    args.playOptions = options;
    if (d->fecPort != 0) {
        args.plcStream = args.url;
        args.plcStream.setPort(d->fecPort);
    }
    play(args);
}

void OrvPlayer::playDlna(const UpnpItemRes *videoObj, float offset, int audioPid)
{
    if (!videoObj) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "void OrvPlayer::playDlna(const UpnpItemRes*, float, int)"
                                                       << "null UPNP item";
        return;
    }
    PlayExArguments args;
    args.url = strToUrl(videoObj->url);
    args.offset = offset;
    args.audioPid = audioPid;
    args.contentType = ContentType_DlnaHttp;
    args.outerTransport = StreamSource_Http;
    args.innerTransport = 1;
    d->dlnaDuration = videoObj->duration;
    d->dlnaVideoSize = videoObj->size;
    d->dlnaUrl = videoObj->url;
    play(args);
}

void OrvPlayer::play(const PlayExArguments &exArgs)
{
    newPlaySession();
    if (OrvStb *stb = OrvStb::instance()) {
        if (stb->powerState() == OrvStb::Standby) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common)
                << playSignature << "refusing play" << orv_loggableUrl(exArgs.url) << "in Standby";
            return;
        }
    }

    PlayExArguments &args = d->playExArgs;
    args = exArgs;
    const QByteArray mediaUrl = qgetenv("ORV_MEDIA_URL");
    if (!mediaUrl.isEmpty())
        args.url = QUrl::fromEncoded(mediaUrl);
    d->fillFromScheme(args);
    const QString scheme = args.url.scheme();
    if (args.pauseLive && scheme == QLatin1String("http") && d->pauseLiveOffset < double(args.offset))
        args.offset = float(d->pauseLiveOffset);

    playLog() << "Spy Session id: " << d->sessionId;
    playLog() << "Stream" << orv_loggableUrl(args.url) << "playback required with params:";
    playLog() << "   offset       :" << double(args.offset);
    playLog() << "   premium      :" << args.premium;
    playLog() << "   audioPid     :" << args.audioPid;
    playLog() << "   subtitlesPid :" << args.subtitlesPid;
    playLog() << "   videoPid     :" << args.videoPid;
    playLog() << "   PLC stream   :" << orv_loggableUrl(args.plcStream);
    playLog() << "   PauseLive    :" << args.pauseLive;
    playLog() << "   Play options :" << int(args.playOptions);
    playLog() << "   Freeze Video :" << args.freezeVideo;
    playLog() << "   Content type :" << args.contentType;
    playLog() << "   Outer transp :" << args.outerTransport;
    playLog() << "   Inner transp :" << args.innerTransport;
    playLog() << "   Channel Id   :" << quint32(args.channelId);
    playLog() << "   Extra data sz:" << int(args.extraData.size());
    playLog() << "   Use new HLS  :" << args.useNewHls;
    playLog() << "   SDP media id :" << quint32(args.sdpMediaId);
    playLog() << "   Start timeout :" << args.startTimeout;

    if (!OrvPlayerPriv::checkUrl(args.url)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << playSignature << "invalid stream URL !!! Stopping ...";
        emitError(ErrorCode_InvalidUrl, QStringLiteral("Invalid stream URL"), urlToStr(args.url));
        internalStop();
        return;
    }

    d->httpPlaying = false;
    d->duration = 0;
    d->lastUrl = d->transformUrl(urlToStr(args.url));
    d->fecUrl = args.plcStream;

    qint64 sourceSize = 0;
    const auto added = d->addedStreams.constFind(d->lastUrl);
    if (added == d->addedStreams.constEnd()) {
        if (scheme == QLatin1String("http") && args.contentType == ContentType_DlnaHttp && !d->dlnaUrl.isEmpty()) {
            d->duration = d->dlnaDuration;
            d->lastUrl = d->dlnaUrl;
            sourceSize = d->dlnaVideoSize;
        }
    } else if (scheme == QLatin1String("rtsp")) {
        const OrvSharedPtr<OrvLiveTSIndex> index = d->tsIndex(added.value());
        d->duration = index->getDuration();
        // The query refines the index for the first seek; its answer is not
        // needed here. Whole seconds of a duration below one second are 0.
        const qint64 wholeDuration = qint64(d->duration);
        if (wholeDuration != 0)
            index->getByteOffset(float(qint64(position()) % wholeDuration));
    }

    // Only the main player reports play starts.
    if (d->main) {
        if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance()) {
            OrvPlayMediaData data;
            data.contentType = args.contentType;
            data.outerTransport = args.outerTransport;
            data.innerTransport = args.innerTransport;
            data.channelId = args.channelId;
            // The record leaves the device: user name and password stay here.
            data.url = QString::fromLatin1(args.url.toEncoded(QUrl::RemoveUserInfo));
            data.extraData = args.extraData;
            data.offset = args.offset;
            data.duration = d->duration;
            data.playSessionId = d->sessionId;
            data.sdpMediaId = args.sdpMediaId;
            data.time = orv_currentDateTime();
            data.programmeId = quint32(args.statisticsValue1);
            data.playOption16 = quint16(args.statisticsValue3);
            data.playOption32 = quint32(args.statisticsValue2);
            statistics->logPlayMedia(data);
        }
    }

    d->pendingUrl = d->lastUrl;
    d->sessionActive = true;
    Q_EMIT playRequested(args.url);
    // The back-end may run events and nest another play: copy what follows.
    const bool dlna = args.contentType == ContentType_DlnaHttp;
    internalPlay(d->lastUrl, args.offset, args.audioPid, sourceSize);
    if (dlna)
        d->httpPlaying = true;
}

void OrvPlayer::setFECPort(quint16 value)
{
    d->fecPort = value;
}

void OrvPlayer::setFakeMulticastStreams(const QStringList &streams)
{
    d->fakeMulticastStreams = streams;
}

void OrvPlayer::setFakeVodStreams(const QStringList &streams)
{
    d->fakeVodStreams = streams;
}

void OrvPlayer::addStream(const QString &fromFile, const QString &toUrl)
{
    d->addedStreams.insert(toUrl, fromFile);
}

bool OrvPlayer::joinToFECStream()
{
    if (d->fecJoined)
        leaveFECStream();
    if (d->fecSocket)
        d->fecSocket->close();
    if (d->fecUrl.isEmpty())
        return false;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Join to FEC stream " << orv_loggableUrl(d->fecUrl);
    if (!d->fecSocket)
        d->fecSocket.reset(new QUdpSocket);
    const quint16 port = quint16(d->fecUrl.port(DefaultFecPort));
    if (!d->fecSocket->bind(QHostAddress::AnyIPv4, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    const QHostAddress group(d->fecUrl.host());
    if (group.protocol() != QAbstractSocket::IPv4Protocol || !d->fecSocket->joinMulticastGroup(group)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "igmp join error. Url=" << orv_loggableUrl(d->fecUrl);
        return false;
    }
    d->fecJoined = true;
    d->fecJoinedUrl = d->fecUrl;
    return true;
}

bool OrvPlayer::leaveFECStream()
{
    if (!d->fecSocket || d->fecSocket->socketDescriptor() == -1)
        return true;
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "Leave FEC stream " << orv_loggableUrl(d->fecJoinedUrl);
    const QHostAddress group(d->fecJoinedUrl.host());
    if (!d->fecSocket->leaveMulticastGroup(group)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network) << "ip drop membership error. Url=" << orv_loggableUrl(d->fecJoinedUrl);
        return false;
    }
    d->fecJoined = false;
    return true;
}

QString OrvPlayer::OrvPlayerPriv::transformUrl(const QString &text)
{
    const QString scheme = QUrl(text).scheme();
    QStringList *streams = nullptr;
    QMap<QString, QString> *bindings = nullptr;
    int *counter = nullptr;
    if (scheme.compare(QLatin1String("igmp"), Qt::CaseInsensitive) == 0) {
        streams = &fakeMulticastStreams;
        bindings = &fakeMulticastMap;
        counter = &fakeMulticastCounter;
    } else if (scheme.compare(QLatin1String("rtsp"), Qt::CaseInsensitive) == 0) {
        streams = &fakeVodStreams;
        bindings = &fakeVodMap;
        counter = &fakeVodCounter;
    } else {
        return text;
    }
    // A fake stream is never replaced by another one (speed queries pass
    // the already substituted address).
    if (streams->isEmpty() || streams->contains(text))
        return text;
    const auto bound = bindings->constFind(text);
    if (bound != bindings->constEnd())
        return bound.value();
    const QString fake = streams->at(*counter % streams->size());
    ++*counter;
    bindings->insert(text, fake);
    return fake;
}

bool OrvPlayer::OrvPlayerPriv::checkUrl(const QUrl &url)
{
    static const char signature[] = "bool OrvPlayer::OrvPlayerPriv::checkUrl(const QUrl&)";
    if (!url.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << "url is invalid";
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (url.host().isEmpty() && scheme != QLatin1String("file") && scheme != QLatin1String("dvd")) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << signature << "url" << orv_loggableUrl(url) << "shall have host defined";
        return false;
    }
    return true;
}

void OrvPlayer::OrvPlayerPriv::fillFromScheme(PlayExArguments &args) const
{
    const QString scheme = args.url.scheme();
    int outer = 0;
    int inner = 0;
    int content = 0;
    if (scheme == QLatin1String("rtsp")) {
        outer = StreamSource_Rtsp;
        inner = rtspServerType.contains(QLatin1String("RAW/TCP")) ? 2 : 1;
    } else if (scheme == QLatin1String("igmp") || scheme == QLatin1String("udp")) {
        outer = StreamSource_Multicast;
        inner = 1;
    } else if (scheme == QLatin1String("http")) {
        outer = StreamSource_Http;
        if (args.url.path().endsWith(QLatin1String(".m3u8")))
            inner = 2;
    } else if (scheme == QLatin1String("file")) {
        outer = StreamSource_File;
        inner = 1;
        content = ContentType_LocalFile;
    } else if (scheme == QLatin1String("dvb")) {
        outer = StreamSource_Dvb;
        inner = 1;
        content = ContentType_LiveTv;
    }
    if (args.outerTransport == 0)
        args.outerTransport = outer;
    if (args.innerTransport == 0)
        args.innerTransport = inner;
    if (args.contentType == 0)
        args.contentType = content;
}

OrvSharedPtr<OrvLiveTSIndex> OrvPlayer::OrvPlayerPriv::tsIndex(const QString &fileName)
{
    OrvSharedPtr<OrvLiveTSIndex> index = tsIndexCache.get(fileName);
    if (index.isNull()) {
        index = OrvSharedPtr<OrvLiveTSIndex>(new OrvLiveTSIndex(fileName));
        tsIndexCache.put(fileName, index, 1);
    }
    return index;
}
