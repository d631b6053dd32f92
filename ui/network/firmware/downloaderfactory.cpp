#include "network/firmware/downloaderfactory.h"

#include "network/firmware/httpimagedownloader.h"
#include "network/firmware/httpindexdownloader.h"
#include "network/firmware/normdownloader.h"
#include "network/firmware/stbconfiguration.h"

#include "core/orvlogmessage.h"

#include <QtCore/QRegularExpression>

namespace Orv {
namespace Firmware {

namespace {

AbstractDownloader *createForHttp(const QUrl &url, QObject *parent)
{
    static const QRegularExpression imagePath(QStringLiteral("firmware.*\\.bin$"));
    const QString path = url.path();
    if (imagePath.match(path).hasMatch()) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "HttpImageDownloader: download direct URL";
        return new HttpImageDownloader(url, parent);
    }
    if (path.endsWith(QLatin1String(CHECK_VERSION_EXT))) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "HttpImageDownloader: download check_version_ext";
        return new HttpIndexDownloader(url, parent);
    }
    if (path.endsWith(QLatin1String(CHECK_VERSION))) {
        OrvLogMessage(OrvLog::Debug, OrvLog::Network) << "HttpImageDownloader: download check_version";
        return new HttpIndexDownloader(url, parent);
    }
    QUrl index = url;
    QString folder = path;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    index.setPath(folder + QLatin1String(CHECK_VERSION_EXT));
    return new HttpIndexDownloader(index, parent);
}

} // namespace

DownloaderShPtr DownloaderFactory::createDownloader(const QUrl &url, const QString &vendorName, const QString &deviceId,
                                                    int hardwareRevision, QObject *parent)
{
    const QString scheme = url.scheme().toLower();
    AbstractDownloader *downloader = nullptr;
    if (scheme == QLatin1String("norm")) {
        downloader = new NormDownloader(url, parent);
    } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // https is served like http, with Qt's certificate checks.
        downloader = createForHttp(url, parent);
    } else {
        OrvLogMessage(OrvLog::Warning, OrvLog::Network)
            << Q_FUNC_INFO << "failed to create downloader: unsupported scheme" << url;
        return DownloaderShPtr();
    }
    downloader->setVendorName(vendorName);
    downloader->setDeviceId(deviceId);
    downloader->setHardwareRevision(hardwareRevision);
    return makeDownloaderShPtr(downloader);
}

DownloaderShPtr DownloaderFactory::createDownloader(const QUrl &url, QObject *parent)
{
    return createDownloader(url, StbConfiguration::vendorName(), StbConfiguration::deviceId(),
                            StbConfiguration::hardwareRevision(), parent);
}

} // namespace Firmware
} // namespace Orv
