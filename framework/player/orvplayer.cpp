#include "player/orvplayer.h"

#include "core/orvapplication.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "player/orvplayer_p.h"
#include "player/orvplayerstatistics.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <sys/stat.h>

OrvPlayer *OrvPlayer::m_mainInstance = nullptr;
OrvPlayer *OrvPlayer::m_pipInstance = nullptr;

namespace {

const int WakeUpIntervalMs = 30000;

quint32 firstSessionId()
{
    const quint64 now = quint64(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator generator(quint32(now) | QRandomGenerator::global()->generate());
    const quint32 id = generator.generate();
    return id == 0 ? 1 : id;
}

QStringList configuredStreams(const QString &key)
{
    const QString text = OrvConfig::instance()->value(QStringLiteral("Network"), key).toString();
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

QString orv_loggableUrl(const QUrl &url)
{
    if (url.userInfo().isEmpty())
        return OrvPlayer::urlToStr(url);
    return OrvPlayer::urlToStr(url.adjusted(QUrl::RemoveUserInfo));
}

QString orv_loggableUrl(const QString &text)
{
    const QUrl url = OrvPlayer::strToUrl(text);
    return url.userInfo().isEmpty() ? text : orv_loggableUrl(url);
}

OrvPlayer::OrvPlayerPriv::OrvPlayerPriv(bool main) : tsIndexCache(50), sessionId(firstSessionId()), main(main)
{ }

OrvPlayer::OrvPlayer(bool main, QObject *parent) : OrvObject(parent), d(new OrvPlayerPriv(main)), wakeUpTimer(new QTimer(this))
{
    static const int registered = [] {
        qRegisterMetaType<OrvVideoInfo>("OrvVideoInfo");
        qRegisterMetaType<OrvPlayer::PlayExArguments>("OrvPlayer::PlayExArguments");
        qRegisterMetaType<OrvPlayer::PlayOptions>("OrvPlayer::PlayOptions");
        qRegisterMetaType<OrvPlayer::AudioChannels>("OrvPlayer::AudioChannels");
        qRegisterMetaType<OrvTrackInfo::CodecType>("OrvTrackInfo::CodecType");
        return 0;
    }();
    Q_UNUSED(registered)
    setObjectName(QStringLiteral("net.velmor.corelib.OrvPlayer"));
    if (main)
        m_mainInstance = this;
    else
        m_pipInstance = this;

    wakeUpTimer->setObjectName(QStringLiteral("wakeUpTimer"));
    wakeUpTimer->setInterval(WakeUpIntervalMs);
    wakeUpTimer->setSingleShot(false);
    connect(wakeUpTimer, &QTimer::timeout, this, &OrvPlayer::wakeUpHardDrive);

    if (OrvRegistry *registry = OrvRegistry::instance())
        registry->setValue(QStringLiteral("spy.dvb.signalquality.treshold"), 50, OrvRegistry::Memory);

    // Either constructor may create the other player through the accessors;
    // only non-virtual setters are called on it.
    const QStringList fakeMulticast = configuredStreams(QStringLiteral("fake_multicast"));
    if (!fakeMulticast.isEmpty()) {
        if (OrvPlayer *mainPlayer = player())
            mainPlayer->setFakeMulticastStreams(fakeMulticast);
    }
    const QStringList fakeVod = configuredStreams(QStringLiteral("fake_vod"));
    if (!fakeVod.isEmpty()) {
        if (OrvPlayer *mainPlayer = player())
            mainPlayer->setFakeVodStreams(fakeVod);
    }
    const QStringList fakePip = configuredStreams(QStringLiteral("fake_pip_multicast"));
    if (!fakePip.isEmpty()) {
        if (OrvPlayer *pip = pipPlayer())
            pip->setFakeMulticastStreams(fakePip);
    }
    for (int i = 0;; ++i) {
        const QString file =
            OrvConfig::instance()->value(QStringLiteral("Network"), QStringLiteral("multicast[%1].fromFile").arg(i)).toString();
        const QString url =
            OrvConfig::instance()->value(QStringLiteral("Network"), QStringLiteral("multicast[%1].toUrl").arg(i)).toString();
        if (file.isEmpty() || url.isEmpty())
            break;
        if (OrvPlayer *mainPlayer = player())
            mainPlayer->addStream(file, url);
    }
}

OrvPlayer::~OrvPlayer()
{
    if (m_mainInstance == this)
        m_mainInstance = nullptr;
    if (m_pipInstance == this)
        m_pipInstance = nullptr;
}

OrvPlayer *OrvPlayer::player()
{
    // The player's constructor makes itself the main instance.
    if (!m_mainInstance && orvApp)
        orvApp->player();
    return m_mainInstance;
}

OrvPlayer *OrvPlayer::pipPlayer()
{
    if (!m_pipInstance && orvApp)
        orvApp->pipPlayer();
    return m_pipInstance;
}

OrvPlayer::State OrvPlayer::state() const
{
    return d->state;
}

OrvPlayer::State OrvPlayer::prevState() const
{
    return d->prevState;
}

bool OrvPlayer::isPlaying() const
{
    return d->state != State_Stopped && d->state != State_EOF;
}

QString OrvPlayer::lastUrl() const
{
    return d->lastUrl;
}

QUrl OrvPlayer::lastUsedUrl() const
{
    return strToUrl(d->lastUrl);
}

const OrvPlayer::PlayExArguments &OrvPlayer::playExArgs() const
{
    return d->playExArgs;
}

bool OrvPlayer::isHttpPlaying() const
{
    return d->httpPlaying;
}

void OrvPlayer::setEncrypted(bool encrypted)
{
    d->encrypted = encrypted;
}

bool OrvPlayer::isEncrypted() const
{
    return d->encrypted;
}

QList<int> OrvPlayer::supportedSpeeds(const QString &url) const
{
    return internalSupportedSpeeds(d->transformUrl(url));
}

QString OrvPlayer::urlToStr(const QUrl &url)
{
    if (url.scheme() == QLatin1String("file"))
        return QStringLiteral("file://") + url.path();
    return QString::fromLatin1(url.toEncoded());
}

QUrl OrvPlayer::strToUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (QDir::isAbsolutePath(trimmed))
        return QUrl::fromLocalFile(trimmed);
    // The path keeps whatever follows "file://", trailing blanks included.
    if (trimmed.startsWith(QLatin1String("file://")))
        return QUrl::fromLocalFile(text.mid(text.indexOf(QLatin1String("file://")) + 7));
    // Addresses come encoded; characters outside ASCII that were left as
    // they are read as UTF-8, as in a browser's address bar.
    return QUrl::fromEncoded(text.toUtf8());
}

void OrvPlayer::setState(State newState, const QString &text)
{
    if (newState == d->state)
        return;
    if (OrvPlayerStatistics *statistics = OrvPlayerStatistics::instance())
        statistics->logPlayerStateChange(d->sessionId, newState);
    if ((newState == State_Playing || newState == State_Paused) && !d->pendingUrl.isEmpty()) {
        d->playingUrl = d->pendingUrl;
        d->pendingUrl.clear();
        OrvLogMessage(OrvLog::Debug, OrvLog::Common)
            << Q_FUNC_INFO << "Started playing" << orv_loggableUrl(d->playingUrl) << "with" << playerTypeName();
    }
    const State oldState = d->state;
    d->prevState = oldState;
    d->state = newState;
    OrvLogMessage(OrvLog::Debug, OrvLog::Common) << Q_FUNC_INFO << videoStateToString(oldState) << "->"
                                                 << videoStateToString(newState) << "thread:" << QThread::currentThread();
    emitVideoEvent(VideoStateChanged, text);
    if (newState == State_Stopped && !d->playingUrl.isEmpty()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Common)
            << Q_FUNC_INFO << "Stopped playing" << orv_loggableUrl(d->playingUrl) << "with" << playerTypeName();
        d->playingUrl.clear();
    }
    if (newState == State_Paused) {
        if (d->lastUrl.contains(QLatin1String("/media")))
            wakeUpTimer->start();
    } else {
        wakeUpTimer->stop();
    }
}

void OrvPlayer::emitError(ErrorCode code, const QString &text, QString url)
{
    d->lastErrorCode = code;
    d->lastErrorText = text;
    emitVideoEvent(VideoError, url);
}

void OrvPlayer::emitVideoEvent(VideoEvent event, QString url)
{
    Q_EMIT gotVideoEvent(event, d->state, d->prevState);
    OrvVideoInfo info;
    info.videoEvent = event;
    info.errorCode = d->lastErrorCode;
    info.state = d->state;
    info.prevState = d->prevState;
    info.errorText = d->lastErrorText;
    if (url.isEmpty())
        url = d->playingUrl;
    info.url = strToUrl(url);
    Q_EMIT gotExtendedVideoEvent(info);
}

void OrvPlayer::wakeUpHardDrive()
{
    const QByteArray path = QUrl(d->lastUrl).path().toUtf8();
    struct stat info;
    (void)::stat(path.constData(), &info);
}

const char *OrvPlayer::playerTypeName() const
{
    return "player";
}

QList<int> OrvPlayer::internalSupportedSpeeds(const QString &) const
{
    return {8, -8};
}

#include "moc_orvplayer.cpp"
