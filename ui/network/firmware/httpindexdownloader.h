#ifndef ORV_FIRMWARE_HTTPINDEXDOWNLOADER_H
#define ORV_FIRMWARE_HTTPINDEXDOWNLOADER_H

#include "network/firmware/abstractdownloader.h"

class QChar;

namespace Orv {
namespace Firmware {

extern const char *const CHECK_VERSION;     // "check_version"
extern const char *const CHECK_VERSION_EXT; // "check_version_ext"

// '"', blank, tab and the typographic double quotes.
bool isQuoteOrSpace(QChar c);

class HttpIndexDownloaderPrivate;

// Asks an HTTP index service whether there is firmware for this device; the
// image URL of the answer reaches the owner through urlChanged().
class HttpIndexDownloader : public AbstractDownloader
{
    Q_OBJECT
public:
    explicit HttpIndexDownloader(const QUrl &url, QObject *parent = nullptr);
    ~HttpIndexDownloader() override;

public Q_SLOTS:
    void abort() override;
    void download() override;

private Q_SLOTS:
    void onReplyFinished();
    void abortCurrentReply();
    void onFinished();

private:
    Q_DECLARE_PRIVATE(HttpIndexDownloader)
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_HTTPINDEXDOWNLOADER_H
