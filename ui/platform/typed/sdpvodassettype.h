#ifndef SDPVODASSETTYPE_H
#define SDPVODASSETTYPE_H

#include <QtCore/QByteArray>
#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Sdp {
namespace Vod {

// An asset type (picture quality) of the VOD catalogue, as the "assetType"
// mapping reads it.
class AssetType
{
public:
    // The 1-based place of the format code among the known formats; 0 for
    // a code that is not one of them (compared byte for byte).
    enum Format {
        UnknownFormat = 0,
        SD = 1,
        HD = 2,
        Stereo3D = 3,
        OTT = 4,
        OTT_HD = 5,
        OTT_3D = 6
    };

    class Builder;

    // The shared type with every default, which assets of unknown types get.
    static const QSharedPointer<AssetType> Invalid;
    static const QVector<QByteArray> &knownFormats();

    QString AssetType_name;
    int AssetType_sortOrder = -1;
    int AssetType_externalId = -1;
    QByteArray AssetType_format;

    AssetType *pdata() { return this; }
    int sortOrder() const { return AssetType_sortOrder; }
    int externalId() const { return AssetType_externalId; }
    QString name() const { return AssetType_name; }
    Format format() const;
    // The name shown to users: the over-the-top names read as their plain
    // counterparts.
    QString clearName() const;
};

class AssetType::Builder
{
public:
    Builder() : m_type(QSharedPointer<AssetType>::create()) { }
    Builder &name(const QString &value)
    {
        m_type->AssetType_name = value;
        return *this;
    }
    Builder &sortOrder(int value)
    {
        m_type->AssetType_sortOrder = value;
        return *this;
    }
    Builder &externalId(int value)
    {
        m_type->AssetType_externalId = value;
        return *this;
    }
    // 0 leaves the format code as it is.
    Builder &format(Format value);
    QSharedPointer<AssetType> build() const { return m_type; }

private:
    QSharedPointer<AssetType> m_type;
};

typedef QSharedPointer<AssetType> AssetTypePtr;

// Lower sort order first.
void sortByOrder(QVector<AssetTypePtr> *types);

} // namespace Vod
} // namespace Sdp

#endif // SDPVODASSETTYPE_H
