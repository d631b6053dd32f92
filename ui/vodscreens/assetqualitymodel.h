#ifndef ZU_ASSETQUALITYMODEL_H
#define ZU_ASSETQUALITYMODEL_H

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QPair>

namespace Zu {

class DataModules;

// The picture quality grades the platform knows, one row each: the name
// (display role) and the grade's id (role 33). The grades load after
// start-up: reload() takes the data modules' list as it stands.
class AssetQualityModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int IdRole = 33;

    // Not owned; null lists nothing.
    explicit AssetQualityModel(DataModules *modules, QObject *parent = nullptr);
    ~AssetQualityModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void reload();

private:
    DataModules *m_modules;
    QList<QPair<int, QString>> m_grades;
};

} // namespace Zu

#endif // ZU_ASSETQUALITYMODEL_H
