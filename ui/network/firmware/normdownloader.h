#ifndef ORV_FIRMWARE_NORMDOWNLOADER_H
#define ORV_FIRMWARE_NORMDOWNLOADER_H

#include "network/firmware/abstractdownloader.h"

namespace Orv {
namespace Firmware {

class NormDownloaderPrivate;

// Learns which image a NORM multicast group carries ("norm://group[:port]",
// port 9999 by default) from the header extensions of its data packets, and
// reports it through imageInfoReady(). It never assembles the image and
// never emits finished().
class NormDownloader : public AbstractDownloader
{
    Q_OBJECT
public:
    explicit NormDownloader(const QUrl &url, QObject *parent = nullptr);
    ~NormDownloader() override;

    static constexpr quint16 DefaultPort = 9999;

    bool isValid() const override;

public Q_SLOTS:
    void abort() override;
    void download() override;

private Q_SLOTS:
    void readPendingDatagrams();

private:
    Q_DECLARE_PRIVATE(NormDownloader)
};

} // namespace Firmware
} // namespace Orv

#endif // ORV_FIRMWARE_NORMDOWNLOADER_H
