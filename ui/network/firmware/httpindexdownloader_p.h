#ifndef ORV_FIRMWARE_HTTPINDEXDOWNLOADER_P_H
#define ORV_FIRMWARE_HTTPINDEXDOWNLOADER_P_H

#include "network/firmware/abstractdownloader_p.h"

#include <QtCore/QPointer>

class QNetworkAccessManager;
class QNetworkReply;

namespace Orv {
namespace Firmware {

namespace IndexAnswer {

// The two answers of the index service. NoError with the image URL in
// *imageUrl, or the error to report.
AbstractDownloader::DownloadError parseExtended(const QByteArray &answer, QUrl *imageUrl);
AbstractDownloader::DownloadError parsePlain(const QByteArray &answer, QUrl *imageUrl);

} // namespace IndexAnswer

// The network error of a reply as a download error (shared by the HTTP
// downloaders).
AbstractDownloader::DownloadError downloadErrorOfReply(int networkError);

class HttpIndexDownloaderPrivate : public AbstractDownloaderPrivate
{
public:
    QNetworkAccessManager *manager = nullptr;
    QPointer<QNetworkReply> reply;
    int redirects = 0;

    void sendRequest(const QUrl &url);
    void releaseReply();
    void fallback();
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_HTTPINDEXDOWNLOADER_P_H
