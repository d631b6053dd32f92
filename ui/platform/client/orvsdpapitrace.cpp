#include "platform/client/orvsdpapi.h"

#include <QtCore/QPair>
#include <QtCore/QUrl>

namespace {

QString urlText(const QUrl &url)
{
    return url.isEmpty() ? QString() : QString::fromUtf8(url.toEncoded());
}

} // namespace

QString OrvSDPAPI::TerminalTrace::post(uint timestamp, const QString &stbType, const QString &appVersion,
                                       const QString &locationId, const QString &playlistIp, const QUrl &playlistUrl,
                                       const QString &childPlaylistIp, const QUrl &childPlaylistUrl, const QString &chunkIp,
                                       const QUrl &chunkUrl, int chunkSpeed, uint errorTimestamp, const QUrl &errorUrl,
                                       const QString &errorDescription)
{
    const QPair<const char *, QString> items[] = {
        {"timestamp", QString::number(timestamp)},
        {"uid", myDeviceUID()},
        {"serviceAccountNumber", san()},
        {"stbType", stbType},
        {"appVersion", appVersion},
        {"locationId", locationId},
        {"playlistIp", playlistIp},
        {"playlistUrl", urlText(playlistUrl)},
        {"childPlaylistIp", childPlaylistIp},
        {"childPlaylistUrl", urlText(childPlaylistUrl)},
        {"chunkIp", chunkIp},
        {"chunkUrl", urlText(chunkUrl)},
        {"chunkSpeed", QString::number(chunkSpeed)},
        {"errorTimestamp", QString::number(errorTimestamp)},
        {"errorUrl", urlText(errorUrl)},
        {"errorDescription", errorDescription},
    };
    // Relative like every other request: the client puts its base before it.
    QString request = QStringLiteral("TerminalTrace/postData");
    QChar separator = QLatin1Char('?');
    for (const auto &item : items) {
        request += separator + QLatin1String(item.first) + QLatin1Char('=') + toPercentEncoding(item.second);
        separator = QLatin1Char('&');
    }
    return request;
}
