#include "toolkit/providerlogodownloader.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "core/orvregistry.h"
#include "network/orvnetworkredaction.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QImage>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace Zu {
namespace B2B {

namespace {

const char LoadingScreenFile[] = "loading_screen.png";
const char LogoFile[] = "logo.png";
const char LoadingScreenKey[] = "provider-loading_screen-etag";
const char LogoKey[] = "provider-logo-etag";
const char KeyProperty[] = "registry-etag-key";

OrvLogMessage info()
{
    OrvLogMessage message(OrvLog::Info, OrvLog::Gui);
    message << "PROVIDER_LOGO_DOWNLOADER:";
    return message;
}

OrvLogMessage warning()
{
    OrvLogMessage message(OrvLog::Warning, OrvLog::Gui);
    message << "PROVIDER_LOGO_DOWNLOADER:";
    return message;
}

// The fixed file of a registry key; empty for any other key.
QString fileForKey(const QString &key)
{
    if (key == QLatin1String(LoadingScreenKey))
        return QLatin1String(LoadingScreenFile);
    if (key == QLatin1String(LogoKey))
        return QLatin1String(LogoFile);
    return QString();
}

// Why a 200 body must not replace the file; empty when it may. Under load
// the network stack can report a body cut short by the peer as complete.
QString bodyFault(QNetworkReply *reply, const QByteArray &body)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A decoded body has another length than the one sent.
    if ((encoding.isEmpty() || encoding == "identity") && length.isValid() && length.toLongLong() != body.size())
        return QStringLiteral("got %1 of %2 bytes").arg(body.size()).arg(length.toLongLong());
    if (QImage::fromData(body).isNull())
        return QStringLiteral("the image does not decode");
    return QString();
}

} // namespace

ProviderLogoDownloader::ProviderLogoDownloader(OrvSDP *sdp, QObject *parent)
    : QObject(parent)
    , client(sdp)
    , registry(OrvRegistry::instance())
    , directory(QStringLiteral("/mnt/persistent"))
{ }

ProviderLogoDownloader::~ProviderLogoDownloader() = default;

void ProviderLogoDownloader::setPersistentDirectory(const QString &path)
{
    directory = path;
}

QString ProviderLogoDownloader::persistentDirectory() const
{
    return directory;
}

void ProviderLogoDownloader::setImagePrefix(const QString &prefix)
{
    imagePrefix = prefix;
}

QString ProviderLogoDownloader::loadingScreenPath() const
{
    return directory + QLatin1Char('/') + QLatin1String(LoadingScreenFile);
}

QString ProviderLogoDownloader::logoPath() const
{
    return directory + QLatin1Char('/') + QLatin1String(LogoFile);
}

bool ProviderLogoDownloader::hasPersistentStorage() const
{
    return QFileInfo(directory).isDir();
}

bool ProviderLogoDownloader::isOnDisk(const QString &path, const char *key) const
{
    return registry && registry->value(QLatin1String(key)).isValid() && QFileInfo::exists(path);
}

bool ProviderLogoDownloader::isLoadingScreenOnDisk() const
{
    return isOnDisk(loadingScreenPath(), LoadingScreenKey);
}

bool ProviderLogoDownloader::isLogoOnDisk() const
{
    return isOnDisk(logoPath(), LogoKey);
}

QString ProviderLogoDownloader::makeRemotePath(const QString &fileName) const
{
    return QStringLiteral("%1/%2%3/%4")
        .arg(client->frontendUrlForStaticFiles(false).toString(), imagePrefix, client->account().providerExtId, fileName);
}

void ProviderLogoDownloader::validateAndUpdateImagesOnDisk()
{
    if (!hasPersistentStorage()) {
        info() << "There is no writeable memory. Can not download images.";
        return;
    }
    const QByteArray loadingTag = registry ? registry->value(QLatin1String(LoadingScreenKey)).toByteArray() : QByteArray();
    const QByteArray logoTag = registry ? registry->value(QLatin1String(LogoKey)).toByteArray() : QByteArray();
    sendRequest(QFileInfo::exists(loadingScreenPath()), makeRemotePath(QLatin1String(LoadingScreenFile)),
                QLatin1String(LoadingScreenKey), loadingTag);
    sendRequest(QFileInfo::exists(logoPath()), makeRemotePath(QLatin1String(LogoFile)), QLatin1String(LogoKey), logoTag);
}

QNetworkReply *ProviderLogoDownloader::sendRequest(bool revalidate, const QString &url, const QString &registryKey,
                                                   const QByteArray &tag)
{
    QNetworkRequest request{QUrl(url)};
    info() << OrvNetworkRedaction::redactedText(request.url()) << "requested";
    if (revalidate) {
        request.setRawHeader("If-None-Match", tag);
        info() << "ETag validation required. Current value:" << tag;
    }
    QNetworkReply *reply = client->get(request);
    if (!reply)
        return nullptr;
    connect(reply, &QNetworkReply::finished, this, &ProviderLogoDownloader::handleReply);
    reply->setProperty(KeyProperty, registryKey);
    return reply;
}

bool ProviderLogoDownloader::saveFile(const QByteArray &data, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        warning() << "can not open file" << path << "for writing.";
        return false;
    }
    if (file.write(data) != data.size() || !file.commit()) {
        warning() << "can not write file" << path << ":" << file.errorString();
        return false;
    }
    return true;
}

void ProviderLogoDownloader::handleReply()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        warning() << "NULL reply!";
        return;
    }
    const QString address = OrvNetworkRedaction::redactedText(reply->url());
    if (reply->error() != QNetworkReply::NoError) {
        warning() << "Network error:" << int(reply->error()) << reply->errorString() << "URL:" << address;
        reply->deleteLater();
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    info() << "HTTP" << status << reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QString key = reply->property(KeyProperty).toString();
    // The file is named after the request's key, never after the reply's
    // (possibly redirected) address.
    const QString fileName = fileForKey(key);
    const QString localPath = directory + QLatin1Char('/') + fileName;
    if (status == 200 && !fileName.isEmpty()) {
        info() << "downloading" << address << "...";
        const QByteArray body = reply->readAll();
        const QString fault = bodyFault(reply, body);
        if (!fault.isEmpty()) {
            warning() << "Refused" << address << ":" << fault;
        } else if (saveFile(body, localPath)) {
            const QByteArray tag = reply->rawHeader("ETag");
            info() << "ETag" << key << "updated. New value:" << tag;
            if (registry) {
                registry->setValue(key, tag, OrvRegistry::Persistent);
                registry->flush();
            }
            if (key == QLatin1String(LoadingScreenKey))
                Q_EMIT loadingScreenUpdated();
            else
                Q_EMIT logoUpdated();
        }
    } else if (status == 304) {
        info() << localPath << "is up-to-date.";
    }
    reply->deleteLater();
}

void ProviderLogoDownloader::removeImagesFromDiskIfAny()
{
    if (!hasPersistentStorage()) {
        info() << "There is no writeable memory. Can not remove images.";
        return;
    }
    if (QFileInfo::exists(loadingScreenPath())) {
        if (registry)
            registry->remove(QLatin1String(LoadingScreenKey), OrvRegistry::Persistent);
        QFile::remove(loadingScreenPath());
        Q_EMIT loadingScreenUpdated();
    }
    if (QFileInfo::exists(logoPath())) {
        if (registry)
            registry->remove(QLatin1String(LogoKey), OrvRegistry::Persistent);
        QFile::remove(logoPath());
        Q_EMIT logoUpdated();
    }
}

} // namespace B2B
} // namespace Zu

#include "moc_providerlogodownloader.cpp"
