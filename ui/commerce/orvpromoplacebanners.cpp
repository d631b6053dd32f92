#include "commerce/orvpromoplacebanners.h"

#include "commerce/orvpromobundleobject.h"

OrvPromoPlaceBanners::OrvPromoPlaceBanners(OrvSDPPromoModule *promotions, const QStringList &places, QObject *parent)
    : QObject(parent)
    , m_promotions(promotions)
{
    if (!promotions)
        return;
    for (const QString &place : places)
        addPlace(place);
}

OrvPromoPlaceBanners::OrvPromoPlaceBanners(OrvSDPPromoModule *promotions, QObject *parent)
    : QObject(parent)
    , m_promotions(promotions)
    , m_everyPlace(true)
{ }

OrvPromoPlaceBanners::~OrvPromoPlaceBanners() = default;

OrvPromoBundleObject *OrvPromoPlaceBanners::addPlace(const QString &place)
{
    auto *bundle = new OrvPromoBundleObject(m_promotions, this);
    bundle->setInterfaceId(place);
    connect(bundle, &OrvPromoBundleObject::currentPromoChanged, this, [this, place] { Q_EMIT bannerChanged(place); });
    m_bundles.insert(place, bundle);
    if (m_started)
        bundle->start();
    return bundle;
}

OrvSdpBanner OrvPromoPlaceBanners::topBanner(const QString &interfaceId) const
{
    const OrvPromoBundleObject *bundle = m_bundles.value(interfaceId);
    // A place asked for the first time gets its bundle: asking is how the
    // lists name their places.
    if (!bundle && m_everyPlace && m_promotions && !interfaceId.isEmpty())
        bundle = const_cast<OrvPromoPlaceBanners *>(this)->addPlace(interfaceId);
    return bundle ? bundle->currentBanner() : OrvSdpBanner();
}

void OrvPromoPlaceBanners::start()
{
    m_started = true;
    for (OrvPromoBundleObject *bundle : std::as_const(m_bundles))
        bundle->start();
}

void OrvPromoPlaceBanners::stop()
{
    m_started = false;
    for (OrvPromoBundleObject *bundle : std::as_const(m_bundles))
        bundle->stop();
}

#include "moc_orvpromoplacebanners.cpp"
