#include "programmainwindowparts.h"

#include "app/core/promomixeraccess.h"
#include "commerce/orvpromoplacebanners.h"
#include "commerce/orvsdppromomodule.h"
#include "models/orvpromobandlistmodel.h"
#include "models/orvzuuimainmenumodel.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzumainwindow.h"
#include "widgets/orvzuuidialogs.h"

namespace Zu {

PromoBandModel *createProgramPromoBand(const QStringList &places, QObject *parent)
{
    auto *band = new OrvPromoBandListModel(PromoMixerAccess::instance(), parent);
    auto *banners = new OrvPromoPlaceBanners(OrvSDPPromoModule::instance(), places, band);
    banners->start();
    band->setBannerSource(banners);
    band->setBannerImagePrefix(bannerImagePrefix());
    QObject::connect(banners, &OrvPromoPlaceBanners::bannerChanged, band, [band] {
        if (band->isActive())
            band->refresh();
    });
    return band;
}

MainWindowView *ProgramMainWindowParts::createView(QWidget *parent)
{
    return new OrvZuMainWindow(parent);
}

MainMenuModel *ProgramMainWindowParts::createMainMenuModel(QObject *parent)
{
    return new OrvZuUIMainMenuModel(parent);
}

PromoBandModel *ProgramMainWindowParts::createPromoModel(QObject *parent)
{
    // Every place the main window module may ask for: hotel accounts have
    // their own.
    QStringList places;
    for (const char *place : {"PromoBandLeft", "PromoBandCenter", "PromoBandRight"})
        places << QLatin1String(place) << QLatin1String(place) + QStringLiteral("Hotel");
    return createProgramPromoBand(places, parent);
}

bool ProgramMainWindowParts::confirmCurrentProfilePin()
{
    return OrvZuUIDialogs::confirmCurrentProfilePin();
}

} // namespace Zu
