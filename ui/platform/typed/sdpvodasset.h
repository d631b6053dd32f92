#ifndef SDPVODASSET_H
#define SDPVODASSET_H

#include "platform/typed/sdpvodassettype.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

namespace Sdp {
namespace Vod {

// One file of a movie or season in one format: the content or its trailer.
class Asset
{
public:
    enum VideoMaterialType {
        NotGiven = 0,
        Content = 1,
        Trailer = 2
    };

    class Builder;

    int id() const { return m_id; }
    QByteArray filename() const { return m_filename; }
    VideoMaterialType videoMaterialType() const { return m_videoMaterialType; }
    AssetTypePtr type() const { return m_type; }
    bool isValid() const { return m_id != -1; }

private:
    int m_id = -1;
    QByteArray m_filename;
    VideoMaterialType m_videoMaterialType = NotGiven;
    AssetTypePtr m_type = AssetType::Invalid;
};

class Asset::Builder
{
public:
    Builder &id(int value)
    {
        m_asset.m_id = value;
        return *this;
    }
    Builder &filename(const QByteArray &value)
    {
        m_asset.m_filename = value;
        return *this;
    }
    Builder &videoMaterialType(VideoMaterialType value)
    {
        m_asset.m_videoMaterialType = value;
        return *this;
    }
    Builder &type(const AssetTypePtr &value)
    {
        m_asset.m_type = value ? value : AssetType::Invalid;
        return *this;
    }
    Asset build() const { return m_asset; }

private:
    Asset m_asset;
};

// Lower type sort order first; equal orders keep their places.
void sortByTypeSortOrder(QVector<Asset> *assets);

} // namespace Vod
} // namespace Sdp

#endif // SDPVODASSET_H
