#ifndef ORVDLNACLIENT_H
#define ORVDLNACLIENT_H

#include "orvframework_export.h"

#include "core/orvid.h"

#include <QtCore/QObject>

#include <memory>

class OrvDeviceObject;
class OrvDlnaClientData;
class OrvDlnaDataItem;
class OrvDlnaDeviceList;
class QNetworkReply;

// The media servers of the home network as one tree. Discovery blocks the
// calling thread for up to the discovery wait, at the first activate(), at
// each reset() and at each refresh while active. A server leaves the tree
// only when a discovery that found something no longer reports it.
class ORVFRAMEWORK_EXPORT OrvDlnaClient : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultRefreshPeriod = 20000;
    static constexpr int DefaultDiscoveryWait = 2000;
    static constexpr qint64 MaxDescriptionSize = 1024 * 1024;

    explicit OrvDlnaClient(QObject *parent = nullptr);
    ~OrvDlnaClient() override;

    // Starts refreshing; the first call also discovers. Calling it again
    // while active changes nothing.
    void activate();
    void deactivate();
    // Rebuilds the tree from a fresh discovery.
    void reset();
    void browse(OrvDlnaDataItem *item);
    // Null until the first activate() or reset().
    OrvDlnaDeviceList *dlnaDeviceList() const;
    OrvDlnaDataItem *dlnaDataItem(OrvId id) const;

    bool initializeIfNeeded();
    void createClient();
    void destroyClient();

    void setRefreshPeriod(int milliseconds);
    void setDiscoveryWait(int milliseconds);
    bool isActive() const;

Q_SIGNALS:
    void browseFinished(OrvId);
    void browseError(OrvId id, int errCode, QString err);
    void dlnaItemAdded(OrvDlnaDataItem *dlnaItem);
    void dlnaItemRemoved(OrvId);
    void dlnaDeviceAdded(OrvDeviceObject *deviceObject);
    void dlnaDeviceRemoved(OrvId);

public Q_SLOTS:
    void refreshDevices();
    void deviceDescriptionLoaded(QNetworkReply *reply);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void loadDescription(const QByteArray &address);

    struct Private;
    std::unique_ptr<Private> d;
};

#endif // ORVDLNACLIENT_H
