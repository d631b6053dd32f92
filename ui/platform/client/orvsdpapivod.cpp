#include "platform/client/orvsdpapi.h"

#include "infrastructure/helpers/orvversionhelpers.h"
#include "platform/client/orvvodlink.h"
// A header-only value of the typed layer: the bonus purchase reads its
// price, duration, group and supplier.
#include "platform/typed/orvbonusoption.h"

namespace {

// The first back-end version that answers the "...Ex" movie and season lists.
const char kExtendedFormsVersion[] = "2.7.3.56";

QString joinIds(const QVector<int> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

// The platform's byte strings are text up to their first zero.
QString bytesAsText(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QString withLink(QString request, const Orv::VodLink &link)
{
    OrvSDPAPI::appendVodLinkInterfaceId(request, link.hasInterfaceId() ? link.interfaceId() : -1);
    return request;
}

} // namespace

bool OrvSDPAPI::VodPackage::useExtendedForms()
{
    return !versionLessThan(backendVersion(), QLatin1String(kExtendedFormsVersion));
}

QString OrvSDPAPI::VodPackage::listMovies(const QString &packageId, const QString &locationId, int from, int to)
{
    const QString request =
        useExtendedForms()
            ? QStringLiteral("cache:useLangFragment:VodPackageEx/list_movies?packageId=%1&locationId=%2&from=%3&to=%4&deviceType=%5")
            : QStringLiteral("cache:useLangFragment:VodPackage/list_movies?packageId=%1&locationId=%2&from=%3&to=%4&deviceType=%5");
    return fillRequest(request, {packageId, locationId, QString::number(from), QString::number(to), deviceTypeText()});
}

QString OrvSDPAPI::VodPackage::moviesDelta(const QString &packageId, const QString &locationId, const QString &version)
{
    const QString request =
        useExtendedForms()
            ? QStringLiteral("cache:VodPackageEx/get_delta?packageId=%1&locationId=%2&version=%3&deviceType=%4&reloadDelta=false")
            : QStringLiteral("cache:VodPackage/get_delta?packageId=%1&locationId=%2&version=%3&deviceType=%4&reloadDelta=false");
    return fillRequest(request, {packageId, locationId, version, deviceTypeText()});
}

QString OrvSDPAPI::VodPackage::listMoviesById(const QString &locationId, const QString &ids)
{
    return fillRequest(QStringLiteral("cache:useLangFragment:VodPackage/list_movies?locationId=%1&ID=%2&deviceType=%3"),
                       {locationId, ids, deviceTypeText()});
}

QString OrvSDPAPI::VodPackage::listSeasons_v1(const QString &packageId, const QString &locationId, int from, int to)
{
    return fillRequest(QStringLiteral("cache:ContentBundlePackage/list_bundles?packageId=%1&locationId=%2&from=%3&to=%4"),
                       {packageId, locationId, QString::number(from), QString::number(to)});
}

QString OrvSDPAPI::VodPackage::listSeasons_v2(const QString &packageId, const QString &locationId, int from, int to)
{
    return fillRequest(QStringLiteral("cache:ContentBundlePackageEx/list_bundles?packageId=%1&locationId=%2&from=%3&to=%4"),
                       {packageId, locationId, QString::number(from), QString::number(to)});
}

QString OrvSDPAPI::VodPackage::listSeasonById(const QVector<int> &seasonIds, const QString &locationId, int from, int to)
{
    return fillRequest(QStringLiteral("cache:ContentBundlePackage/list_bundles?ID=%1&locationId=%2&from=%3&to=%4"),
                       {joinIds(seasonIds), locationId, QString::number(from), QString::number(to)});
}

QString OrvSDPAPI::VodPackage::listSerials(const QString &packageId, const QString &locationId, int from, int to)
{
    return fillRequest(QStringLiteral("cache:SeriesPackage/list_series?packageId=%1&locationId=%2&from=%3&to=%4"),
                       {packageId, locationId, QString::number(from), QString::number(to)});
}

QString OrvSDPAPI::VodPackage::listSerialById(const QVector<int> &serialIds, const QString &locationId, int from, int to)
{
    return fillRequest(QStringLiteral("cache:SeriesPackage/list_series?ID=%1&locationId=%2&from=%3&to=%4"),
                       {joinIds(serialIds), locationId, QString::number(from), QString::number(to)});
}

QString OrvSDPAPI::VodPackage::listOldPurchased(const QString &serviceAccountNumber, const QString &packageId)
{
    return fillRequest(QStringLiteral("VodAbonement/list_old_purchased?serviceAccountNumber=%1&packageId=%2"),
                       {serviceAccountNumber, packageId});
}

QString OrvSDPAPI::VodPackage::purchase(const QString &assetName, const QString &dsc, const QString &contentId,
                                        const QString &contentPackageId, const QString &contentUsageRuleId,
                                        const QString &serviceAccountNumber, const QString &profileId, const Orv::VodLink &link)
{
    QString request = withLink(
        fillRequest(QStringLiteral("VideoMovie/purchase_no_content?assetName=%1&dsc=%2&contentId=%3&contentPackageId=%4"
                                   "&contentUsageRuleId=%5&serviceAccountNumber=%6&profileId=%7&isRecomended=%8"),
                    {assetName, dsc, contentId, contentPackageId, contentUsageRuleId, serviceAccountNumber, profileId,
                     QString::number(link.mandatorySource())}),
        link);
    appendSerialNumber(request);
    return request;
}

// The keys, their order and spelling ("isRecomended", "notifyOSS" here,
// "notifyOss" for seasons) are the platform's.
QString OrvSDPAPI::VodPackage::purchaseByCard(const QString &assetName, const QString &dsc, int contentId,
                                              int contentPackageId, int contentUsageRuleId,
                                              const QString &serviceAccountNumber, int profileId, int isRecomended,
                                              const QString &orderId)
{
    QString request = fillRequest(
        QStringLiteral("VideoMovie/purchase_no_content?assetName=%1&dsc=%2&contentId=%3&contentPackageId=%4"
                       "&contentUsageRuleId=%5&serviceAccountNumber=%6&profileId=%7&isRecomended=%8&orderId=%9"
                       "&notifyOSS=0"),
        {assetName, dsc, QString::number(contentId), QString::number(contentPackageId), QString::number(contentUsageRuleId),
         serviceAccountNumber, QString::number(profileId), QString::number(isRecomended), orderId});
    appendSerialNumber(request);
    return request;
}

QString OrvSDPAPI::VodPackage::purchaseSeasonByCard(int contentId, int contentPackageId, int contentUsageRuleId,
                                                    const QString &serviceAccountNumber, int profileId,
                                                    const QString &assetName, const QString &orderId)
{
    QString request = fillRequest(
        QStringLiteral("ContentBundle/purchase_no_content?contentId=%1&contentPackageId=%2&contentUsageRuleId=%3"
                       "&serviceAccountNumber=%4&profileId=%5&assetName=%6&orderId=%7&notifyOss=0"),
        {QString::number(contentId), QString::number(contentPackageId), QString::number(contentUsageRuleId),
         serviceAccountNumber, QString::number(profileId), assetName, orderId});
    appendSerialNumber(request);
    return request;
}

QString OrvSDPAPI::VodPackage::purchaseFreeEpisode(const QString &assetName, const QString &contentId,
                                                   const QString &contentPackageId, const QString &serviceAccountNumber,
                                                   const QString &profileId, const Orv::VodLink &link)
{
    return withLink(fillRequest(QStringLiteral("VideoMovie/purchase_by_series?assetName=%1&contentId=%2&contentPackageId=%3"
                                               "&serviceAccountNumber=%4&profileId=%5&isRecomended=%6"),
                                {assetName, contentId, contentPackageId, serviceAccountNumber, profileId,
                                 QString::number(link.mandatorySource())}),
                    link);
}

QString OrvSDPAPI::VodPackage::purchaseSeason(const QString &contentId, const QString &contentPackageId,
                                              const QString &contentUsageRuleId, const QString &serviceAccountNumber,
                                              const QString &profileId, const QString &assetName, const Orv::VodLink &link)
{
    QString request = withLink(
        fillRequest(QStringLiteral("ContentBundle/purchase_no_content?contentId=%1&contentPackageId=%2&contentUsageRuleId=%3"
                                   "&serviceAccountNumber=%4&profileId=%5&assetName=%6&isRecomended=%7"),
                    {contentId, contentPackageId, contentUsageRuleId, serviceAccountNumber, profileId, assetName,
                     QString::number(link.mandatorySource())}),
        link);
    appendSerialNumber(request);
    return request;
}

QString OrvSDPAPI::VodPackage::purchaseByAbonement(const QString &abonementId, const QString &contentId,
                                                   const QString &contentPackageId, const QString &dsc,
                                                   const QString &serviceAccountNumber, int profileId, const Orv::VodLink &link)
{
    return withLink(fillRequest(QStringLiteral("VideoMovie/purchase_by_abonement?abonementId=%1&contentId=%2&contentPackageId=%3"
                                               "&dsc=%4&serviceAccountNumber=%5&profileId=%6&isRecomended=%7"),
                                {abonementId, contentId, contentPackageId, dsc, serviceAccountNumber, QString::number(profileId),
                                 QString::number(link.mandatorySource())}),
                    link);
}

QString OrvSDPAPI::VodPackage::purchaseByFranchise(int contentId, int franchiseId, int franchisePackageId, int usageRuleId,
                                                   int duration, const QString &dsc, int profileId, const Orv::VodLink &link)
{
    QString request =
        fillRequest(QStringLiteral("VideoMovie/purchase_by_franchise?contentId=%1&franchiseId=%2&franchisePackageId=%3"
                                   "&usageRuleId=%4&duration=%5&dsc=%6&profileId=%7&isRecomended=%8"),
                    {QString::number(contentId), QString::number(franchiseId), QString::number(franchisePackageId),
                     QString::number(usageRuleId), QString::number(duration), dsc, QString::number(profileId),
                     QString::number(link.mandatorySource())});
    appendSan(request);
    return withLink(request, link);
}

QString OrvSDPAPI::VodPackage::purchaseByBonus(const QString &contentType, int contentId, const OrvId &profileId,
                                               const Orv::BonusOption &option, const QString &dsc,
                                               const QString &serviceAccountNumber, const Orv::VodLink &link)
{
    return withLink(fillRequest(QStringLiteral("VideoMovie/bonus_purchase?contentType=%1&contentId=%2&profileId=%3"
                                               "&bpriceGroup=%4&duration=%5&forever=%6&price=%7&suplId=%8&dsc=%9"
                                               "&mac-address=%10&serviceAccountNumber=%11&isRecomended=%12"),
                                {contentType, QString::number(contentId), profileId.toString(), bytesAsText(option.priceGroup),
                                 QString::number(option.duration), option.forever ? QStringLiteral("1") : QStringLiteral("0"),
                                 QString::number(option.price), bytesAsText(option.supplierId), dsc, myDeviceUID(),
                                 serviceAccountNumber, QString::number(link.mandatorySource())}),
                    link);
}
