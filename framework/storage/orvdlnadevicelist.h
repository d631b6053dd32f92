#ifndef ORVDLNADEVICELIST_H
#define ORVDLNADEVICELIST_H

#include "storage/orvdlnadataitem.h"

#include <QtCore/QByteArray>
#include <QtCore/QSet>

class OrvDeviceObject;

// The top of the media-server tree: one child per server. The set of service
// USNs only grows, so it still counts servers that went away.
class ORVFRAMEWORK_EXPORT OrvDlnaDeviceList : public OrvDlnaDataItem
{
public:
    explicit OrvDlnaDeviceList(OrvDlnaClientData *clientData);
    ~OrvDlnaDeviceList() override;

    int type() const override { return FolderType; }
    bool isVisible() const override { return false; }
    QString name() const override;
    int size() const override;

    bool addDevice(OrvDeviceObject *device);
    OrvDeviceObject *deviceByUdn(const QString &udn) const;
    OrvDeviceObject *deviceByUsn(const QByteArray &usn) const;
    const QSet<QByteArray> &serviceUsns() const { return m_usns; }

private:
    QSet<QByteArray> m_usns;
};

#endif // ORVDLNADEVICELIST_H
