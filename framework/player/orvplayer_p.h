#ifndef ORVPLAYER_P_H
#define ORVPLAYER_P_H

#include "player/orvcache.h"
#include "player/orvlivetsindex.h"
#include "player/orvplayer.h"
#include "player/orvsharedptr.h"

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtNetwork/QUdpSocket>

#include <memory>

using OrvTsIndexCache = OrvCache<QString, OrvSharedPtr<OrvLiveTSIndex>, OrvCacheLruPolicy<QString, OrvSharedPtr<OrvLiveTSIndex>>>;

class OrvPlayer::OrvPlayerPriv
{
public:
    explicit OrvPlayerPriv(bool main);

    // Replaces an "igmp" or "rtsp" address by the fake stream bound to it,
    // binding the next one in turn on first sight.
    QString transformUrl(const QString &text);
    static bool checkUrl(const QUrl &url);
    // Fills unset transports and content type from the URL scheme.
    void fillFromScheme(PlayExArguments &args) const;
    // The live index of a local TS file, scanned once and then cached.
    OrvSharedPtr<OrvLiveTSIndex> tsIndex(const QString &fileName);

    OrvPlayer::State state = OrvPlayer::State_Stopped;
    OrvPlayer::State prevState = OrvPlayer::State_Stopped;
    int rtspServerTimeout = 60;
    QString lastUrl;
    QString pendingUrl;
    QString playingUrl;
    QStringList fakeMulticastStreams;
    QMap<QString, QString> fakeMulticastMap;
    int fakeMulticastCounter = 0;
    QStringList fakeVodStreams;
    QMap<QString, QString> fakeVodMap;
    int fakeVodCounter = 0;
    QMap<QString, QString> addedStreams; // stream URL -> local TS file
    OrvPlayer::ErrorCode lastErrorCode = OrvPlayer::ErrorCode_None;
    QString lastErrorText;
    bool encrypted = false;
    bool statisticShowed = false;
    float duration = 0;
    qint64 dlnaVideoSize = 0;
    float dlnaDuration = 0;
    QString dlnaUrl;
    double pauseLiveOffset = -1.0;
    bool httpPlaying = false;
    std::unique_ptr<QUdpSocket> fecSocket;
    bool fecJoined = false;
    quint16 fecPort = 0;
    QUrl fecUrl;
    QUrl fecJoinedUrl;
    OrvTsIndexCache tsIndexCache;
    OrvPlayer::PlayExArguments playExArgs;
    quint32 sessionId = 1;
    QString rtspServerType;
    bool sessionActive = false;
    bool main;
};

// Stream addresses go to the log without user name and password.
QString orv_loggableUrl(const QString &text);
QString orv_loggableUrl(const QUrl &url);

#endif // ORVPLAYER_P_H
