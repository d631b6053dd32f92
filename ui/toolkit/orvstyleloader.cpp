#include "toolkit/orvstyleloader.h"

#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvfastimage.h"
#include "network/orvnetworkredaction.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "toolkit/orvimagestorage.h"
#include "toolkit/orvrccbundlecheck.h"
#include "toolkit/orvsdpstylemodule.h"
#include "toolkit/stylereader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkReply>

class OrvStyleLoaderPrivate
{
public:
    OrvSDPStyleModule *module = nullptr;
    OrvSDP *client = nullptr;
    QByteArray bundleData;
    QString appVersion;
    QString styleName;
    QString localFileName;
    QString previousLocalFileName;
    // The file name the local bundle was registered under.
    QString registeredFileName;
    bool local = false;
    bool registered = false;

    OrvSDPStyleModule *styleModule() { return module ? module : OrvSDPStyleModule::instance(); }
    OrvSDP *platform() const { return client ? client : OrvSDP::instance(); }
};

namespace {

OrvLogMessage networkWarning()
{
    return OrvLogMessage(OrvLog::Warning, OrvLog::Network);
}

// Reads the style tree of the registered bundle the way the style manager
// will (structure and includes, within the reader's budget).
bool styleTreeReadable(QString *reason)
{
    QFile file(QStringLiteral(":/style/data/style.xml"));
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("no style file");
        return false;
    }
    StyleManager::StyleReader reader;
    reader.parseStyle(&file);
    if (reader.hasError()) {
        *reason = reader.errorString();
        return false;
    }
    return true;
}

// Pictures the old bundles lacked may be in the new ones. Past the
// application's end there is no storage to tell.
void bundlesChanged()
{
    if (!QCoreApplication::instance())
        return;
    if (OrvImageStorage *images = OrvImageStorage::instance())
        images->resourcesChanged();
}

} // namespace

OrvStyleLoader::OrvStyleLoader(QObject *parent) : OrvStyleLoader(nullptr, nullptr, parent)
{ }

OrvStyleLoader::OrvStyleLoader(OrvSDPStyleModule *module, OrvSDP *client, QObject *parent)
    : QObject(parent)
    , d(new OrvStyleLoaderPrivate)
{
    d->module = module;
    d->client = client;
    d->localFileName = isHD() ? QStringLiteral("hd.rcc") : QStringLiteral("sd.rcc");
}

OrvStyleLoader::~OrvStyleLoader()
{
    // A registration from memory refers to our bytes; it must not outlive them.
    if (d->registered)
        unregisterResource();
}

void OrvStyleLoader::setAppVersion(const QString &version)
{
    d->appVersion = version;
}

void OrvStyleLoader::setLocalRccFileName(const QString &fileName)
{
    d->previousLocalFileName = d->localFileName;
    d->localFileName = fileName;
}

void OrvStyleLoader::setStyleName(const QString &name)
{
    d->styleName = name;
}

bool OrvStyleLoader::isRegistered() const
{
    return d->registered;
}

bool OrvStyleLoader::isLocal() const
{
    return d->local;
}

void OrvStyleLoader::loadStyle()
{
    if (d->registered && !unregisterResource())
        return;
    const QString useLocal = qEnvironmentVariable("USELOCALRESOURCES");
    if (!useLocal.isEmpty() && useLocal != QLatin1String("0")) {
        registerLocalResource();
        Q_EMIT styleLoaded();
        return;
    }
    OrvSDPStyleModule *module = d->styleModule();
    connect(module, &OrvSDPStyleModule::dataUpdated, this, &OrvStyleLoader::onStyleListLoaded, Qt::UniqueConnection);
    module->loadStylesForVersion(d->appVersion);
}

void OrvStyleLoader::registerLocalResource()
{
    d->local = true;
    d->bundleData.clear();
    d->registeredFileName = d->localFileName;
    d->registered = QResource::registerResource(d->localFileName);
    if (d->registered)
        bundlesChanged();
}

bool OrvStyleLoader::unregisterResource()
{
    bool result;
    if (d->local) {
        // Under the name it was registered with, whatever the name is now.
        result = QResource::unregisterResource(d->registeredFileName);
    } else {
        result = QResource::unregisterResource(reinterpret_cast<const uchar *>(d->bundleData.constData()));
        if (result)
            d->bundleData.clear();
    }
    d->registered = !result;
    if (result)
        bundlesChanged();
    return result;
}

void OrvStyleLoader::onStyleListLoaded()
{
    OrvSDPStyleModule *module = d->styleModule();
    disconnect(module, &OrvSDPStyleModule::dataUpdated, this, &OrvStyleLoader::onStyleListLoaded);
    const QString resolution = isHD() ? QStringLiteral("hd") : QStringLiteral("sd");
    const OrvDataStorageItem record =
        d->styleName.isEmpty() ? module->defaultStyleForResolution(resolution) : module->style(d->styleName, resolution);
    const QString location = record.isEmpty() ? QString() : record.valueAsString("resourcePath");
    if (!location.isEmpty()) {
        downloadStyle(location);
        return;
    }
    networkWarning() << "Proper style not found on backend, falling back to local";
    registerLocalResource();
    Q_EMIT styleLoaded();
}

void OrvStyleLoader::downloadStyle(const QString &location) const
{
    QUrl url(location);
    if (url.scheme().isEmpty() || url.host().isEmpty()) {
        const QUrl base = d->platform()->insecureConnectionSettings().address;
        url = base;
        url.setPath(location.startsWith(QLatin1Char('/')) ? location : QLatin1Char('/') + location);
        OrvLogMessage(OrvLog::Debug, OrvLog::Common) << "void OrvStyleLoader::downloadStyle(const QString&) const"
                                                     << "- no host in url, using host from connection settings:"
                                                     << QStringLiteral("\"%1\"").arg(OrvNetworkRedaction::redactedText(url));
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        networkWarning() << "Style bundle address is not http or https:" << OrvNetworkRedaction::redactedText(url);
        // Handled like a failed download, from the event loop.
        QMetaObject::invokeMethod(const_cast<OrvStyleLoader *>(this), "onStyleRccLoaded", Qt::QueuedConnection);
        return;
    }
    QNetworkReply *reply = d->platform()->get(url);
    if (!reply) {
        QMetaObject::invokeMethod(const_cast<OrvStyleLoader *>(this), "onStyleRccLoaded", Qt::QueuedConnection);
        return;
    }
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > OrvRccBundleCheck::MaxBundleSize || total > OrvRccBundleCheck::MaxBundleSize)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &OrvStyleLoader::onStyleRccLoaded);
}

void OrvStyleLoader::onStyleRccLoaded()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply || reply->error() != QNetworkReply::NoError) {
        networkWarning() << "Failed to load style: network error";
    } else {
        d->local = false;
        d->bundleData = reply->readAll();
        QString reason;
        if (OrvRccBundleCheck::isValid(d->bundleData, &reason)) {
            d->registered = QResource::registerResource(reinterpret_cast<const uchar *>(d->bundleData.constData()));
            if (d->registered)
                bundlesChanged();
            if (d->registered && !styleTreeReadable(&reason)) {
                networkWarning() << "Refused style bundle from" << OrvNetworkRedaction::redactedText(reply->url()) << ":"
                                 << reason;
                unregisterResource();
            }
        } else {
            networkWarning() << "Refused style bundle from" << OrvNetworkRedaction::redactedText(reply->url()) << ":" << reason;
            d->registered = false;
        }
        if (d->registered) {
            reply->deleteLater();
            Q_EMIT styleLoaded();
            return;
        }
    }
    if (reply)
        reply->deleteLater();
    networkWarning() << "Failed to register loaded style, falling back to local";
    registerLocalResource();
    Q_EMIT styleLoaded();
}

#include "moc_orvstyleloader.cpp"
