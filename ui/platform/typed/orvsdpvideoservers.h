#ifndef ORVSDPVIDEOSERVERS_H
#define ORVSDPVIDEOSERVERS_H

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <memory>

namespace Sdp {
class PlatformClient;
}

namespace vesk {
class DataLoader;
}

namespace Orv {

class AsyncTaskResult;
class SdpVideoServersPrivate;
class VideoServer;

// The video servers of a set of content packages, and the choice of the
// server for a piece of content by protocol preference.
class SdpVideoServers
{
public:
    explicit SdpVideoServers(Sdp::PlatformClient *client);
    ~SdpVideoServers();

    void setLoader(vesk::DataLoader *loader);
    void setProtocols(const QStringList &protocols);
    QStringList protocols() const;
    int count() const;

    bool reloadForPackages(const QVector<int> &packageIds);
    AsyncTaskResult *loadForPackages(const QVector<int> &packageIds);
    // Valid until the next reloadForPackages().
    VideoServer *serverForAnyPackage(const QVector<int> &packageIds) const;
    bool hasServerForAnyPackage(const QVector<int> &packageIds) const;

    static QString videoServerListForPackages(const QVector<int> &packageIds, const QString &locationId);

private:
    SdpVideoServers(const SdpVideoServers &) = delete;
    SdpVideoServers &operator=(const SdpVideoServers &) = delete;
    std::unique_ptr<SdpVideoServersPrivate> d;
};

} // namespace Orv

#endif // ORVSDPVIDEOSERVERS_H
