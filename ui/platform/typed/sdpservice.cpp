#include "platform/typed/sdpservice.h"

#include "core/orvid.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"

#include <QtCore/QHash>
#include <QtCore/QVariant>

namespace {
const int SecsPerDay = 86400;
const int DaysPerMonth = 30;
} // namespace

namespace Orv {

SdpService::PriceListType SdpService::priceListType() const
{
    static const char *const kinds[] = {"purchase", "subscribe", "daily", "forever"};
    const QString kind = m_item.valueAsString("plType");
    for (int i = 0; i < 4; ++i) {
        if (kind == QLatin1String(kinds[i]))
            return PriceListType(i + 1);
    }
    return NoPriceList;
}

bool SdpService::isAbonement() const
{
    const SdpServiceType code = typeCode();
    return code == VodAbonementServiceType || code == KaraokeAbonementType || code == PpvAbonementServiceType;
}

bool SdpService::hasDuration() const
{
    return m_item.contains("duration") && m_item.value("duration").isValid();
}

int SdpService::duration() const
{
    const PriceListType kind = priceListType();
    if (kind == ForeverPriceList)
        return DurationForever;
    if (hasDuration() && isAbonement())
        return m_item.valueAsInt("duration", 0);
    if (kind == DailyPriceList)
        return SecsPerDay;
    return DaysPerMonth * SecsPerDay;
}

int SdpService::price() const
{
    OrvSdpServiceControl *services = OrvSDP::instance()->serviceController();
    return services ? services->priceForService(OrvId(qint64(id()))) : -1;
}

SdpServiceType SdpService::typeFromString(const QString &type)
{
    static const QHash<QString, SdpServiceType> types{
        {QStringLiteral("CHANNELPACKAGE"), TvChannelServiceType},
        {QStringLiteral("PAUSELIFECHANNELPACKAGE"), PauseLiveServiceType},
        {QStringLiteral("TSTVCHANNELPACKAGE"), TimeShiftServiceType},
        {QStringLiteral("NPVRCHANNELPACKAGE"), NPVRServiceType},
        {QStringLiteral("PPVCHANNELPACKAGEFIXEDPRICE"), PpvServiceType},
        {QStringLiteral("VODPACKAGE"), VodMovieServiceType},
        {QStringLiteral("ESTVODPACKAGE"), EstVodPackageType},
        {QStringLiteral("CONTENTBUNDLEPACKAGE"), ContentBundlePackageType},
        {QStringLiteral("ESTCONTENTBUNDLEPACKAGE"), EstContentBundlePackageType},
        {QStringLiteral("SERIESPACKAGE"), SerialPackageType},
        {QStringLiteral("KARAOKEPACKAGE"), KaraokePackageType},
        {QStringLiteral("VODABONEMENT"), VodAbonementServiceType},
        {QStringLiteral("KARAOKEABONEMENT"), KaraokeAbonementType},
        {QStringLiteral("PPVCHANPACKFIXPRICEFORSUBSC"), PpvAbonementServiceType},
        {QStringLiteral("DISCOUNTPACKAGE"), DiscountServiceType},
        {QStringLiteral("BUNDLEPACKAGE"), BundleServiceType},
        {QStringLiteral("INTERNETRADIOCHANNELPACKAGE"), RadioServiceType},
        {QStringLiteral("ACTIVATIONSERVICE"), ActivationPackageType},
        {QStringLiteral("EXTERNALVODSERVICE"), ExternalVodServiceType},
        {QStringLiteral("FRANCHISEPACKAGE"), FranchisePackageType},
        {QStringLiteral("ZUUGCQUOTA"), QuotaServiceType},
    };
    return types.value(type, NoServiceType);
}

} // namespace Orv
