#ifndef ORVSDPSERVICECONTROL_H
#define ORVSDPSERVICECONTROL_H

#include <QtCore/QObject>

// What the platform client needs of the service controller (the service
// matrix): load it, and hear every push command after the client.
class OrvSdpServiceControl : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void loadServices() = 0;

public Q_SLOTS:
    virtual void onSDPNotification(const QString &notification) = 0;

Q_SIGNALS:
    void servicesLoaded();
    void servicesFailed();
};

#endif // ORVSDPSERVICECONTROL_H
