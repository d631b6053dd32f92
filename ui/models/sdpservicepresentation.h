#ifndef SDPSERVICEPRESENTATION_H
#define SDPSERVICEPRESENTATION_H

#include "platform/typed/sdpservice.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

class OrvSdpServiceControl;

namespace Orv {

// The texts a user sees of one service: its name with a discount or
// promotion mark, its description and the end of its active period.
class SdpServicePresentation
{
    Q_DECLARE_TR_FUNCTIONS(SdpServicePresentation)
public:
    // The controller is the platform client's; null answers from the record.
    SdpServicePresentation();
    explicit SdpServicePresentation(const SdpService &service);

    void setService(const SdpService &service);
    void setService(const OrvDataStorageItem &item);
    void setServiceController(OrvSdpServiceControl *controller);

    QString name() const;
    QString description() const;
    QString activeEndDate() const;
    // Each name in double quotes, joined by " ,".
    static QString names(const QList<SdpService> &services);

private:
    SdpService m_service;
    QPointer<OrvSdpServiceControl> m_controller;
};

} // namespace Orv

#endif // SDPSERVICEPRESENTATION_H
