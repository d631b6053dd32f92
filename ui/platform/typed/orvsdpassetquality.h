#ifndef ORVSDPASSETQUALITY_H
#define ORVSDPASSETQUALITY_H

#include <QtCore/QString>

namespace Orv {

// A quality the account may choose for an asset, as "assetQuality" reads it.
struct SdpAssetQuality
{
    int AssetQuality_ID = -1;
    QString AssetQuality_name;
};

} // namespace Orv

#endif // ORVSDPASSETQUALITY_H
