#ifndef ORVDEVICEOBJECT_H
#define ORVDEVICEOBJECT_H

#include "storage/orvdevicedescription.h"
#include "storage/orvdlnadataitem.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <memory>

class OrvRootUpnpObject;

namespace OrvDlna {
class UpnpActionClient;
}

// A media server. Its first child is its root object, which survives every
// reload of the server.
class ORVFRAMEWORK_EXPORT OrvDeviceObject : public OrvDlnaDataItem
{
public:
    OrvDeviceObject(OrvDlnaClientData *clientData, const OrvDlna::DeviceDescription &description);
    ~OrvDeviceObject() override;

    int type() const override { return DeviceType; }
    QString name() const override;
    void browse() override;
    void aboutToDestroy() override;
    const QString *getStringData(const QString &key) const override;
    bool hasData(QString key) const override;

    QString deviceUuid() const;
    QList<QByteArray> services() const;
    bool hasService(const QByteArray &usn) const;
    void updateDescription(const OrvDlna::DeviceDescription &description);

    const OrvDlna::DeviceDescription &description() const { return m_description; }
    OrvRootUpnpObject *rootObject() const { return m_root; }
    OrvDlna::UpnpActionClient *actionClient() const { return m_actionClient.get(); }

private:
    OrvRootUpnpObject *m_root = nullptr;
    OrvDlna::DeviceDescription m_description;
    std::unique_ptr<OrvDlna::UpnpActionClient> m_actionClient;
};

Q_DECLARE_METATYPE(OrvDeviceObject *)

#endif // ORVDEVICEOBJECT_H
