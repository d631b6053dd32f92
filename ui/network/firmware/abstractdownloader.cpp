#include "network/firmware/abstractdownloader.h"
#include "network/firmware/abstractdownloader_p.h"

#include "core/orvlogmessage.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QMetaEnum>

namespace Orv {
namespace Firmware {

AbstractDownloader::AbstractDownloader(AbstractDownloaderPrivate &dd, const QUrl &url, QObject *parent)
    : QObject(parent)
    , d_ptr(&dd)
{
    d_ptr->q_ptr = this;
    d_ptr->url = url;
    setObjectName(QStringLiteral("AbstractDownloader"));
}

AbstractDownloader::~AbstractDownloader() = default;

QUrl AbstractDownloader::url() const
{
    return d_func()->url;
}

void AbstractDownloader::setVendorName(const QString &vendorName)
{
    d_func()->vendorName = vendorName;
}

void AbstractDownloader::setDeviceId(const QString &deviceId)
{
    d_func()->deviceId = deviceId;
}

void AbstractDownloader::setHardwareRevision(int revision)
{
    d_func()->hardwareRevision = revision;
}

void AbstractDownloader::setOutput(QFile *output)
{
    d_func()->output = output;
}

QFile *AbstractDownloader::output() const
{
    return d_func()->output;
}

AbstractDownloader::State AbstractDownloader::state() const
{
    return d_func()->state;
}

AbstractDownloader::DownloadError AbstractDownloader::lastError() const
{
    return d_func()->lastError;
}

void AbstractDownloader::setThrottling(int)
{ }

ImageInfo AbstractDownloader::imageInfo() const
{
    return d_func()->imageInfo;
}

bool AbstractDownloader::isValid() const
{
    return true;
}

void AbstractDownloader::setError(DownloadError error)
{
    Q_D(AbstractDownloader);
    OrvLogMessage(OrvLog::Debug, OrvLog::Network) << objectName() + QStringLiteral(": ") + downloadErrorName(error);
    d->state = State_Error;
    d->lastError = error;
    Q_EMIT this->error();
}

DownloaderShPtr makeDownloaderShPtr(AbstractDownloader *downloader)
{
    return DownloaderShPtr(downloader, [](AbstractDownloader *object) {
        QObject::disconnect(object, nullptr, nullptr, nullptr);
        object->setOutput(nullptr);
        object->deleteLater();
    });
}

QString downloadErrorName(AbstractDownloader::DownloadError error)
{
    const QMetaEnum meta = QMetaEnum::fromType<AbstractDownloader::DownloadError>();
    const char *name = meta.valueToKey(int(error));
    if (name)
        return QString::fromLatin1(name);
    return QStringLiteral("(DownloadError)%1").arg(int(error));
}

QDebug operator<<(QDebug debug, AbstractDownloader::DownloadError error)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << downloadErrorName(error);
    return debug;
}

} // namespace Firmware
} // namespace Orv

#include "moc_abstractdownloader.cpp"
