#include "commerce/orvpromoplacebanners.h"

#include "commerce/orvpromobundleobject.h"

OrvPromoPlaceBanners::OrvPromoPlaceBanners(OrvSDPPromoModule *promotions, const QStringList &places, QObject *parent)
    : QObject(parent)
{
    if (!promotions)
        return;
    for (const QString &place : places) {
        auto *bundle = new OrvPromoBundleObject(promotions, this);
        bundle->setInterfaceId(place);
        connect(bundle, &OrvPromoBundleObject::currentPromoChanged, this, [this, place] { Q_EMIT bannerChanged(place); });
        m_bundles.insert(place, bundle);
    }
}

OrvPromoPlaceBanners::~OrvPromoPlaceBanners() = default;

OrvSdpBanner OrvPromoPlaceBanners::topBanner(const QString &interfaceId) const
{
    const OrvPromoBundleObject *bundle = m_bundles.value(interfaceId);
    return bundle ? bundle->currentBanner() : OrvSdpBanner();
}

void OrvPromoPlaceBanners::start()
{
    for (OrvPromoBundleObject *bundle : std::as_const(m_bundles))
        bundle->start();
}

void OrvPromoPlaceBanners::stop()
{
    for (OrvPromoBundleObject *bundle : std::as_const(m_bundles))
        bundle->stop();
}

#include "moc_orvpromoplacebanners.cpp"
