#ifndef ORVZUMOVIEMENUMODULE_H
#define ORVZUMOVIEMENUMODULE_H

#include "app/modules/orvzumenumodule.h"

#include <QtCore/QPointer>

class OrvPromoBundleObject;
class OrvSDP;

namespace Zu {
class MovieModule;
namespace Vod {
class VodCatalog;
}
} // namespace Zu

// The entry screen of the VOD section: the catalogue screens (films, the
// children's club, subscriptions, adult films, the roulette, purchases,
// search) and a row with the current VOD menu banner. The adult row is
// offered, on activation, to a profile of the service's highest access
// level while the adult catalogue holds films; choosing it asks the PIN
// unless the profile last used that level. A banner's link is followed
// only when it opens content ("linkTo"). The banners rotate while the menu
// is active. GUI thread only.
class OrvZuMovieMenuModule : public OrvZuMenuModule
{
    Q_OBJECT
public:
    static const char BannerLink[];
    static const char PromoInterfaceId[];
    // Roles of the banner row.
    static constexpr int BannerImageRole = 540;
    static constexpr int BannerLinkRole = 590;
    static constexpr int PlaceholderRole = 594;

    // Neither the adult screen nor the catalogue is owned; either may be
    // null (no adult row, no subscriptions row).
    OrvZuMovieMenuModule(Zu::MovieModule *adultModule, Zu::Vod::VodCatalog *catalog, QObject *parent = nullptr);
    ~OrvZuMovieMenuModule() override;

    OrvPromoBundleObject *promoBundle() const;
    bool hasAdultRow() const;

    void updateMenuModel();
    void updateMenuModelIfNeed();
    OrvStandardItem currentBannerItem() const;

public Q_SLOTS:
    void updateBanner();

protected:
    void initMenuRender() override;
    void initMenuModel() override;
    void onActivate() override;
    void onDeactivate() override;
    void updateTranslatedText() override;
    void openCurrentItem() override;

private:
    bool adultRowWanted() const;
    bool confirmAdultAccess() const;
    int kidsClubServiceId() const;

    OrvSDP *m_sdp = nullptr;
    Zu::Vod::VodCatalog *m_catalog = nullptr;
    QPointer<Zu::MovieModule> m_adultModule;
    bool m_adultRow = false;
    OrvPromoBundleObject *m_promoBundle = nullptr;
};

#endif // ORVZUMOVIEMENUMODULE_H
