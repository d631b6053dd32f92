#ifndef ORVSDPPROMOMODULE_H
#define ORVSDPPROMOMODULE_H

#include "platform/client/orvsdpservicecontrollerevent.h"
#include "platform/client/orvsdpservicemodule.h"
#include "platform/typed/orvsdpbanner.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class OrvDataStorage;
class OrvDataStorageItem;
class OrvSDP;
class OrvSdpServiceControl;
class OrvSDPPromoModulePrivate;

namespace Sdp {
namespace Promo {
class IBannerFilter;
}
} // namespace Sdp

// The operator's promotion plan for the device: the promo schedules (which
// banners each place of the interface shows, when and for how long) and the
// promo items (the banners). Places are named by free interface ids; promo
// bundles (OrvPromoBundleObject) pick and rotate the banners of one place.
//
// load() runs without blocking: the schedules first, then the banners they
// name; dataUpdated() comes once the banners are in, and every query answers
// from the new data from then on. Each request waits at most 50000 ms (of
// application time); what a failed request leaves is used until the next
// load(). GUI thread only.
class OrvSDPPromoModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    // Made on first use with the program's platform client, without a
    // parent, and deleted at exit.
    static OrvSDPPromoModule *instance();

    // The client is not owned and must outlive the module; with a null
    // client nothing is loaded.
    explicit OrvSDPPromoModule(OrvSDP *client, QObject *parent = nullptr);
    ~OrvSDPPromoModule() override;

    // Kept for the module's users; the module itself does not consult it.
    bool isEnabled() const;
    void setEnabled(bool enabled);
    // The module owns the filter it holds; null removes it.
    void setPromoFilter(Sdp::Promo::IBannerFilter *filter);
    Sdp::Promo::IBannerFilter *promoFilter() const;
    // The client's service controller; null without one.
    OrvSdpServiceControl *serviceController() const;
    bool isLoading() const;
    // The storages the loads fill.
    OrvDataStorage *scheduleStorage() const;
    OrvDataStorage *promoItemStorage() const;

    // The schedules of one place in storage order; every schedule for an
    // empty id.
    QList<OrvDataStorageItem> shedulesForInterfaceId(const QString &interfaceId) const;
    // Empty when there is none, or when the banner advertises a channel
    // package the account cannot take beside its active services.
    OrvDataStorageItem promoItemForId(int id) const;

    // Read marks last until the program ends.
    void markBannerAsRead(int bannerId);
    bool isBannerUnread(const OrvSdpBanner &banner) const;
    OrvSdpBanner popupBanner(const QString &interfaceId);
    OrvSdpBanner popupBanner();
    bool hasUnreadPopupBanner(const QString &interfaceId);
    bool hasUnreadPopupBanner();
    OrvSdpBanner bannerToTutorialMovie() const;

Q_SIGNALS:
    void dataUpdated();

public Q_SLOTS:
    void load();
    void packageSubscriptionChanged(OrvSDPServiceControllerEvent event);

private:
    friend class OrvSDPPromoModulePrivate;
    std::unique_ptr<OrvSDPPromoModulePrivate> d;
};

#endif // ORVSDPPROMOMODULE_H
