#ifndef ORVSDPSERVICECONTROL_H
#define ORVSDPSERVICECONTROL_H

#include "core/orvid.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpservicecontrollerevent.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>

class OrvDataStorage;

// What the platform client and its modules need of the service controller
// (the service matrix): load it, hear every push command after the client,
// and answer questions about the account's services.
class OrvSdpServiceControl : public QObject
{
    Q_OBJECT
public:
    static constexpr const char TvChannelServiceType[] = "CHANNELPACKAGE";
    static constexpr const char NPVRServiceType[] = "NPVRCHANNELPACKAGE";
    static constexpr const char PpvServiceType[] = "PPVCHANNELPACKAGEFIXEDPRICE";
    static constexpr const char TimeShiftServiceType[] = "TSTVCHANNELPACKAGE";
    static constexpr const char PauseLiveServiceType[] = "PAUSELIFECHANNELPACKAGE";
    static constexpr const char BundleServiceType[] = "BUNDLEPACKAGE";
    static constexpr const char VodAbonementServiceType[] = "VODABONEMENT";
    static constexpr const char QuotaServiceType[] = "ZUUGCQUOTA";
    static constexpr const char PpvAbonementServiceType[] = "PPVCHANPACKFIXPRICEFORSUBSC";
    static constexpr const char KaraokeAbonementType[] = "KARAOKEABONEMENT";
    static constexpr const char RadioServiceType[] = "INTERNETRADIOCHANNELPACKAGE";
    static constexpr const char VodMovieServiceType[] = "VODPACKAGE";
    static constexpr const char DiscountServiceType[] = "DISCOUNTPACKAGE";
    static constexpr const char KaraokePackageType[] = "KARAOKEPACKAGE";
    static constexpr const char EstVodPackageType[] = "ESTVODPACKAGE";
    static constexpr const char ContentBundlePackageType[] = "CONTENTBUNDLEPACKAGE";
    static constexpr const char EstContentBundlePackageType[] = "ESTCONTENTBUNDLEPACKAGE";
    static constexpr const char SerialPackageType[] = "SERIESPACKAGE";
    static constexpr const char ActivationPackageType[] = "ACTIVATIONSERVICE";
    static constexpr const char ExternalVodServiceType[] = "EXTERNALVODSERVICE";
    static constexpr const char FranchisePackageType[] = "FRANCHISEPACKAGE";

    // Kinds of objects that messages, events and offers link to.
    static constexpr const char ChannelPackageDiscriminator[] = "ChannelPackage";
    static constexpr const char SeriesPackageDiscriminator[] = "SeriesPackage";
    static constexpr const char UGCQuotaDiscriminator[] = "ZuUGCQuota";
    static constexpr const char MovieDiscriminator[] = "VideoMovie";
    static constexpr const char ContentBundleDiscriminator[] = "ContentBundle";
    static constexpr const char TvChannelDiscriminator[] = "BroadcastChannel";
    static constexpr const char FormDiscriminator[] = "Form";
    static constexpr const char GenreDiscriminator[] = "GenreDictionary";
    static constexpr const char SerialDiscriminator[] = "Series";
    static constexpr const char KaraokeGenreDiscriminator[] = "KaraokeGenreDictionary";
    static constexpr const char GoToUIMenuLink[] = "GOTO";

    using QObject::QObject;

    // Whether the text names a kind of service in messages and links
    // ("ChannelPackage", "SeriesPackage", "ZuUGCQuota", "VODABONEMENT",
    // "KARAOKEABONEMENT", "BUNDLEPACKAGE"), in any letter case.
    static bool isServiceDiscriminator(const QString &text)
    {
        for (const char *name : {ChannelPackageDiscriminator, SeriesPackageDiscriminator, UGCQuotaDiscriminator,
                                 VodAbonementServiceType, KaraokeAbonementType, BundleServiceType}) {
            if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    virtual void loadServices() = 0;

    // The services of a type whose content is loaded.
    virtual QList<OrvDataStorageItem> loadableServices(const QString &type) const = 0;
    // Active services of a type in the controller's order; with true only
    // the displayable ones.
    virtual QList<OrvDataStorageItem> activeServices(const QString &type, bool displayableOnly) const = 0;
    virtual QList<OrvDataStorageItem> services(const QString &type) const = 0;
    // Empty record for an unknown id.
    virtual OrvDataStorageItem service(int id) const = 0;
    // The valid services of the ids, in the order of the ids.
    virtual QList<OrvDataStorageItem> servicesByIds(const QVector<int> &ids) const = 0;
    // The VOD subscriptions that deny replaying what they sold; each
    // record carries "packageId".
    virtual QList<OrvDataStorageItem> abonementsDenyingReplay() const = 0;
    virtual bool isActive(const OrvDataStorageItem &service) const = 0;
    virtual bool isActive(OrvId serviceId) const = 0;
    // Services that stay accessible while the account is locked.
    virtual QSet<OrvId> accessableByLockServices() const = 0;
    virtual bool isPriceAvailableForPpvProgram(const QString &priceId) const = 0;
    // -1 when there is no price.
    virtual int priceForPpvProgram(const QString &priceId) const = 0;
    virtual bool isProgramAvailableInPpvAbonement(const QString &packageId) const = 0;
    // 0 when no active pay-per-view service has the price.
    virtual int ppvPackageIdForPrice(const QString &priceId) const = 0;
    // When the device filter is on, removes the records whose
    // "stbFunctions/id" or "networkTypes/id" do not suit this device.
    virtual void filterByDeviceIfEnabled(OrvDataStorage *storage) const = 0;
    // The version of the product offers loaded with the services.
    virtual int productOffersVersion() const = 0;
    // Whether the text names a kind of service, in any letter case.
    virtual bool isServiceType(const QString &text) const = 0;

    // What the service lists and their texts ask.
    // The services of a type (every type for an empty text) that may be shown.
    virtual QList<OrvDataStorageItem> displayableServices(const QString &type) const = 0;
    // The services of a type whose "packageId" is one of the ids: the
    // displayable ones in the order of displayableServices(type), the
    // active ones in the order of activeServices(type, false). These scans
    // are the reference answers; an implementation may answer from an index.
    virtual QList<OrvDataStorageItem> displayableServicesForPackages(const QString &type, const QVector<int> &packageIds) const
    {
        return servicesOfPackages(displayableServices(type), packageIds);
    }
    virtual QList<OrvDataStorageItem> activeServicesForPackages(const QString &type, const QVector<int> &packageIds) const
    {
        return servicesOfPackages(activeServices(type, false), packageIds);
    }
    static QList<OrvDataStorageItem> servicesOfPackages(const QList<OrvDataStorageItem> &services, const QVector<int> &packageIds)
    {
        QList<OrvDataStorageItem> result;
        if (packageIds.isEmpty())
            return result;
        for (const OrvDataStorageItem &service : services) {
            if (packageIds.contains(service.valueAsInt("packageId", 0)))
                result << service;
        }
        return result;
    }
    // The services of the package ids, or their parents, open to subscription.
    virtual QList<OrvDataStorageItem> selectServicesOrParentsAvailForSubscription(const QVector<int> &packageIds) const = 0;
    // The promotion's name for a promoted service, else the record's "name".
    virtual QString displayableName(const OrvDataStorageItem &service) const = 0;
    virtual QString displayableDescription(const OrvDataStorageItem &service) const = 0;
    virtual bool hasActiveDiscount(OrvId serviceId) const = 0;
    virtual bool hasActivePromotion(OrvId serviceId) const = 0;
    // The discount service; an empty record when none.
    virtual OrvDataStorageItem activeDiscountForService(int serviceId) const = 0;
    // Kopecks for the account; -1 when there is no price.
    virtual int priceForService(OrvId serviceId) const = 0;
    // The end of the account's active period; invalid when not active.
    virtual QDateTime activeEndTime(OrvId serviceId) const = 0;
    // Block until the platform answered; the platform's error text goes to
    // error when given.
    virtual bool subscribe(OrvId serviceId, QString *error) = 0;
    virtual bool unSubscribe(OrvId serviceId, QString *error) = 0;

    // The account's side of the services, for the value views, the
    // discount and promotion trackers and the operations.
    // Whether the services and the first account states are loaded.
    virtual bool isReady() const = 0;
    // The account's state record of a service; empty when it has none.
    virtual OrvDataStorageItem serviceStateItem(int serviceId) const = 0;
    virtual QList<OrvDataStorageItem> allServiceStateItems() const = 0;
    // The services whose "parent" holds the id.
    virtual QList<OrvDataStorageItem> childrenForService(int serviceId) const = 0;
    virtual bool hasAvailableDiscount(OrvId serviceId) const = 0;
    // The available discount service's id as text, "0" when none.
    virtual QString availableDiscountIdForService(OrvId serviceId) const = 0;
    // The record priced lowest for the account (the first of equal ones);
    // an empty record when none has a price.
    virtual OrvDataStorageItem minPriceService(const QList<OrvDataStorageItem> &services) const = 0;
    // Ids of the VOD packages that no subscription shows.
    virtual QSet<int> hiddenVodPackageIds() const = 0;
    // The VOD subscriptions whose "ssType" is the label.
    virtual QList<OrvDataStorageItem> vodAbonementsByLabel(const QString &label) const = 0;
    // A user-upload quota bought for bonuses is active.
    virtual bool hasActiveFileQuotaForBonuses() const = 0;
    // The platform kept a request for the service to carry out later.
    virtual bool hasDelayedRequestForId(OrvId serviceId) const = 0;
    // Records locally that the service is no longer active.
    virtual void removeFromActiveServices(OrvId serviceId) = 0;
    // The code and message of the last platform answer.
    virtual int lastErrorCode() const = 0;
    virtual QString lastErrorString() const = 0;

public Q_SLOTS:
    virtual void onSDPNotification(const QString &notification) = 0;

Q_SIGNALS:
    void servicesLoaded();
    void servicesFailed();
    void servicesChanged();
    void changeEvent(OrvSDPServiceControllerEvent event);
    // Packages whose discount changed; then those of them with a new
    // discount that the account does not have.
    void discountInfoUpdatedForServices(QList<OrvId> serviceIds);
    void newDiscountAvaliableForServices(QList<OrvId> serviceIds);
    // A promotion of the service ends soon; text is the warning to show.
    void promoEndWarningForService(OrvId serviceId, QString text);
};

#endif // ORVSDPSERVICECONTROL_H
