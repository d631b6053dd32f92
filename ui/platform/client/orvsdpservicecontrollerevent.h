#ifndef ORVSDPSERVICECONTROLLEREVENT_H
#define ORVSDPSERVICECONTROLLEREVENT_H

#include <QtCore/QMetaType>

// A typed change of the account's services.
class OrvSDPServiceControllerEvent
{
public:
    enum Type {
        ChannelPackageSubscriptionChanged = 0,
        BundlePackageSubscriptionChanged = 1,
        Quota = 2,
        Abonement = 3,
        // The platform keeps the request and changes the account later.
        SubscriptionRequestAccepted = 4,
        SubscriptionFailed = 5,
        SubscriptionSucceeded = 6,
        UnsubscriptionFailed = 7,
        UnsubscriptionSucceeded = 8,
        ActivationPackage = 9,
        ExternalVod = 10,
        AutoProlongation = 11,
        ServicesExpired = 12,
        Other = 13
    };

    OrvSDPServiceControllerEvent() = default;
    explicit OrvSDPServiceControllerEvent(int type, int serviceId = 0) : m_type(type), m_serviceId(serviceId) { }

    int type() const { return m_type; }
    int serviceId() const { return m_serviceId; }

private:
    int m_type = Other;
    int m_serviceId = 0;
};

Q_DECLARE_METATYPE(OrvSDPServiceControllerEvent)

#endif // ORVSDPSERVICECONTROLLEREVENT_H
