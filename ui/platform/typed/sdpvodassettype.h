#ifndef SDPVODASSETTYPE_H
#define SDPVODASSETTYPE_H

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Sdp {
namespace Vod {

// An asset type (picture quality) of the VOD catalogue, as the "assetType"
// mapping reads it.
class AssetType
{
public:
    QString AssetType_name;
    int AssetType_sortOrder = -1;
    int AssetType_externalId = -1;
    QByteArray AssetType_format;

    AssetType *pdata() { return this; }
    int sortOrder() const { return AssetType_sortOrder; }
    int externalId() const { return AssetType_externalId; }
    QString name() const { return AssetType_name; }
};

} // namespace Vod
} // namespace Sdp

#endif // SDPVODASSETTYPE_H
