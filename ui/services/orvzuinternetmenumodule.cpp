#include "services/orvzuinternetmenumodule.h"

#include "app/core/orvzuappconfig.h"
#include "core/orvconfig.h"
#include "core/orvstb.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "widgets/orvzumenuwindow.h"


namespace {

bool hasKaraokePackages(const OrvSDP *sdp)
{
    const OrvSdpServiceControl *services = sdp ? sdp->serviceController() : nullptr;
    return services && !services->services(QLatin1String(OrvSdpServiceControl::KaraokePackageType)).isEmpty();
}

} // namespace

OrvZuInternetMenuModule::OrvZuInternetMenuModule(OrvSDP *sdp, QObject *parent) : OrvZuMenuModule(parent), m_sdp(sdp)
{
    setIconPrefix(QStringLiteral(":/style/pix/internet/"));
}

OrvZuInternetMenuModule::~OrvZuInternetMenuModule() = default;

void OrvZuInternetMenuModule::initMenuModel()
{
    const OrvZuAppConfig features(OrvConfig::instance(), OrvStb::instance(), m_sdp);
    if (features.featureEnabled(OrvZuAppConfig::Weather))
        addModelItem(QStringLiteral("WEATHER"), QStringLiteral("Weather"), QStringLiteral("weather"));
    addModelItem(QStringLiteral("RATE_OF_EXCHANGE"), QStringLiteral("Currency"), QStringLiteral("rate_of_exchange"));
    if (!isFeatureEnabled(OrvZuAppConfig::NoSocialNetwork))
        addModelItem(QStringLiteral("SOCIAL_NETWORKS"), QStringLiteral("Social"), QStringLiteral("social_networks"));
    if (hasKaraokePackages(m_sdp))
        addModelItem(QStringLiteral("KARAOKE"), QStringLiteral("Karaoke"), QStringLiteral("karaoke"));
    // Radio is registered for the ordinary set-top box only.
    if (m_sdp && !m_sdp->isOtt())
        addModelItem(QStringLiteral("RADIOPOINTS"), QStringLiteral("RadioPoints"), QStringLiteral("radio"));
}

void OrvZuInternetMenuModule::updateTranslatedText()
{
    if (OrvZuMenuWindow *window = menuWindow())
        window->setHeaderText(tr("INTERNET_MODULE_HEADER"));
}

#include "moc_orvzuinternetmenumodule.cpp"
