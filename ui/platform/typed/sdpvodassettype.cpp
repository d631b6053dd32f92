#include "platform/typed/sdpvodassettype.h"

#include <algorithm>

namespace Sdp {
namespace Vod {

const QSharedPointer<AssetType> AssetType::Invalid = QSharedPointer<AssetType>::create();

const QVector<QByteArray> &AssetType::knownFormats()
{
    static const QVector<QByteArray> formats{"SD", "HD", "3D", "OTT", "OTT_HD", "OTT_3D"};
    return formats;
}

AssetType::Format AssetType::format() const
{
    return Format(knownFormats().indexOf(AssetType_format) + 1);
}

QString AssetType::clearName() const
{
    if (AssetType_name == QLatin1String("OTT"))
        return QStringLiteral("SD");
    if (AssetType_name == QLatin1String("OTT_HD"))
        return QStringLiteral("HD");
    if (AssetType_name == QLatin1String("OTT_3D"))
        return QStringLiteral("3D");
    return AssetType_name;
}

AssetType::Builder &AssetType::Builder::format(Format value)
{
    if (value > UnknownFormat && int(value) <= int(knownFormats().size()))
        m_type->AssetType_format = knownFormats().at(int(value) - 1);
    return *this;
}

void sortByOrder(QVector<AssetTypePtr> *types)
{
    if (!types)
        return;
    std::stable_sort(types->begin(), types->end(),
                     [](const AssetTypePtr &a, const AssetTypePtr &b) { return a->sortOrder() < b->sortOrder(); });
}

} // namespace Vod
} // namespace Sdp
