#include "platform/client/orvsdpapi.h"

namespace {

QString joinKaraokePackageIds(const QVector<int> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace

QString OrvSDPAPI::Karaoke::listKaraoke(const QVector<int> &packageIds, const QString &locationId, int genreId, int from, int to)
{
    return fillRequest(
        QStringLiteral(
            "cache:KaraokePackage/list_karaoke?packageId=%1&locationId=%2&genreId=%3&from=%4&to=%5&deviceType=%6"),
        {joinKaraokePackageIds(packageIds), locationId, QString::number(genreId), QString::number(from), QString::number(to),
         deviceTypeText()});
}

QString OrvSDPAPI::Karaoke::countersForGenres(const QVector<int> &packageIds, const QString &locationId)
{
    return fillRequest(QStringLiteral("cache:KaraokePackage/count?packageId=%1&locationId=%2&parameter=genre"),
                       {joinKaraokePackageIds(packageIds), locationId});
}

QString OrvSDPAPI::Karaoke::genreList()
{
    return QStringLiteral("simplecache:useLang:KaraokeGenreDictionary/list");
}
