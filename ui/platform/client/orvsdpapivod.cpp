#include "platform/client/orvsdpapi.h"

#include "infrastructure/helpers/orvversionhelpers.h"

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
