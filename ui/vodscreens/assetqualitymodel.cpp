#include "vodscreens/assetqualitymodel.h"

#include "app/core/datamodules.h"
#include "platform/typed/orvsdpassetquality.h"

namespace Zu {

AssetQualityModel::AssetQualityModel(DataModules *modules, QObject *parent)
    : QAbstractListModel(parent)
    , m_modules(modules)
{
    reload();
}

AssetQualityModel::~AssetQualityModel() = default;

int AssetQualityModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_grades.size());
}

QVariant AssetQualityModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const QPair<int, QString> &grade = m_grades.at(index.row());
    if (role == Qt::DisplayRole)
        return grade.second;
    if (role == IdRole)
        return grade.first;
    return QVariant();
}

void AssetQualityModel::reload()
{
    QList<QPair<int, QString>> grades;
    if (QVector<Orv::SdpAssetQuality *> *qualities = m_modules ? m_modules->assetQualities() : nullptr) {
        for (const Orv::SdpAssetQuality *quality : std::as_const(*qualities)) {
            if (quality)
                grades << qMakePair(quality->AssetQuality_ID, quality->AssetQuality_name);
        }
    }
    if (grades == m_grades)
        return;
    beginResetModel();
    m_grades = grades;
    endResetModel();
}

} // namespace Zu

#include "moc_assetqualitymodel.cpp"
