#include "platform/typed/sdpservice.h"

#include <QtCore/QHash>

namespace Orv {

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
