#ifndef ORVDLNACLIENTDATA_H
#define ORVDLNACLIENTDATA_H

#include "orvframework_export.h"

#include "core/orvid.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSet>

class OrvDeviceObject;
class OrvDlnaDataItem;
class OrvDlnaDeviceList;

// Owns the media-server tree (from its device list down), indexes every
// announced node by id and relays the tree's signals.
class ORVFRAMEWORK_EXPORT OrvDlnaClientData : public QObject
{
    Q_OBJECT
public:
    explicit OrvDlnaClientData(QObject *parent = nullptr);
    ~OrvDlnaClientData() override;

    OrvDlnaDeviceList *deviceList() const { return m_deviceList; }
    void addDevice(OrvDeviceObject *device);
    OrvDlnaDataItem *dlnaDataItem(OrvId id) const;
    // Takes down the server that offers this service USN, if there is one.
    void removeDeviceByService(const QByteArray &usn);

    // Nodes whose queued announcement is still on its way; a node destroyed
    // before delivery leaves this set and its announcement is then dropped.
    void expectAnnouncement(const OrvDlnaDataItem *item);
    void expectDeviceAnnouncement(const OrvDlnaDataItem *device);
    void forgetAnnouncement(const OrvDlnaDataItem *item);

Q_SIGNALS:
    void dlnaItemAdded(OrvDlnaDataItem *dlnaItem);
    void dlnaItemRemoved(OrvId);
    void dlnaDeviceAdded(OrvDeviceObject *deviceObject);
    void dlnaDeviceRemoved(OrvId);
    void browseFinished(OrvId);
    void browseError(OrvId id, int errCode, QString err);

public Q_SLOTS:
    void on_dlnaItemAdded(OrvDlnaDataItem *dlnaItem);
    void on_dlnaItemRemoved(OrvId id);
    void on_dlnaDeviceAdded(OrvDeviceObject *deviceObject);
    void on_dlnaDeviceRemoved(OrvId id);

private:
    OrvDlnaDeviceList *m_deviceList = nullptr;
    QMap<OrvId, OrvDlnaDataItem *> m_index;
    QSet<const OrvDlnaDataItem *> m_pending;
    QSet<const OrvDlnaDataItem *> m_pendingDevices;
};

#endif // ORVDLNACLIENTDATA_H
