#include "catalogue/views/manualparts.h"

#include "core/orvlogmessage.h"
#include "infrastructure/storage/orvdatastorageitem.h"

#include <algorithm>

namespace ManualParts {

const char TextPart[] = "HELPTEXT";
const char PicturePart[] = "HELPLOGO";
const char VideoPart[] = "HELPVIDEO";

namespace {

bool isPlayableScheme(const QString &scheme)
{
    return scheme == QLatin1String("rtsp") || scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// A name without any path or scheme: no separators, no colon, not "." or "..".
bool isPlainFileName(const QString &name)
{
    static const QString forbidden = QStringLiteral("/\\:?#");
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A relative path under the picture prefix: segments that are plain file
// names, so that it can neither leave the prefix nor become a query.
bool isRelativePicturePath(const QString &logo)
{
    if (logo.isEmpty())
        return false;
    const QStringList segments = logo.split(QLatin1Char('/'));
    return std::all_of(segments.cbegin(), segments.cend(), isPlainFileName);
}

} // namespace

QStringList fields()
{
    return {QStringLiteral("discriminator"),
            QStringLiteral("content/text"),
            QStringLiteral("content/logo"),
            QStringLiteral("content/video/assets/content_asset/ifn"),
            QStringLiteral("content/video/assets/content_asset/vs_port"),
            QStringLiteral("content/video/assets/content_asset/transport"),
            QStringLiteral("content/video/assets/content_asset/vs_ip_address"),
            QStringLiteral("content/video/assets/preview_asset/ifn"),
            QStringLiteral("content/video/assets/preview_asset/vs_port"),
            QStringLiteral("content/video/assets/preview_asset/transport"),
            QStringLiteral("content/video/assets/preview_asset/vs_ip_address"),
            QStringLiteral("sortOrder : int")};
}

OrvDataStorageItem playableAsset(const OrvDataStorageItem &video)
{
    const OrvDataStorageItem assets = video.valueAsItem("assets");
    const OrvDataStorageItem content = assets.valueAsItem("content_asset");
    return content.isEmpty() ? assets.valueAsItem("preview_asset") : content;
}

QUrl videoUrl(const OrvDataStorageItem &asset)
{
    const QString scheme = asset.valueAsString("transport").trimmed().toLower();
    const QString host = asset.valueAsString("vs_ip_address").trimmed();
    const QString portText = asset.valueAsString("vs_port").trimmed();
    QString path = asset.valueAsString("ifn");
    bool portOk = false;
    const int port = portText.toInt(&portOk);
    if (!isPlayableScheme(scheme) || host.isEmpty() || !portOk || port < 1 || port > 65535) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << "MANUAL: video refused: scheme" << scheme << "host present" << !host.isEmpty() << "port" << portText;
        return QUrl();
    }
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host, QUrl::StrictMode);
    url.setPort(port);
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // The path is taken as it is, never as a query or a fragment.
    url.setPath(path, QUrl::DecodedMode);
    if (!url.isValid() || url.host().isEmpty()) {
        // The address may carry credentials: it is not logged.
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "MANUAL: video refused: not a valid address";
        return QUrl();
    }
    return url;
}

QString pictureUrl(const QString &prefix, const QString &logo)
{
    if (!prefix.isEmpty()) {
        QUrl address(prefix, QUrl::StrictMode);
        const QString prefixScheme = address.scheme().toLower();
        if ((prefixScheme != QLatin1String("http") && prefixScheme != QLatin1String("https")) || !address.isValid()
            || address.host().isEmpty() || address.hasQuery() || address.hasFragment()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "MANUAL: picture prefix refused";
            return QString();
        }
        if (!isRelativePicturePath(logo)) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "MANUAL: picture refused:" << logo;
            return QString();
        }
        // The prefix followed by the name, the name encoded as a path.
        address.setPath(address.path(QUrl::FullyDecoded) + logo, QUrl::DecodedMode);
        return address.toString(QUrl::FullyEncoded);
    }
    const QUrl url(logo, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && url.isValid() && !url.host().isEmpty())
        return logo;
    if (isPlainFileName(logo))
        return logo;
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "MANUAL: picture refused:" << logo;
    return QString();
}

} // namespace ManualParts
