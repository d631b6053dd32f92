#ifndef ORVRADIOMODEL_H
#define ORVRADIOMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <QtCore/QPointer>

class OrvRadioModule;

// The radio stations as a list; refreshed whenever its module completes a
// load.
class OrvRadioModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    enum Roles {
        RadioPointRole_Name = 1,
        RadioPointRole_Logo = 32,
        RadioPointRole_Url = 33,
        RadioPoinRole_Description = 34,
        RadioPointRole_Id = 35
    };
    Q_ENUM(Roles)

    // The data source is OrvRadioModule::instance().
    explicit OrvRadioModel(QObject *parent = nullptr);
    explicit OrvRadioModel(OrvRadioModule *source, QObject *parent = nullptr);

    void setDataSource(OrvRadioModule *source);
    OrvRadioModule *dataSource() const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public Q_SLOTS:
    void onDataChanged();

protected:
    QByteArray fieldName(int role) const override;

private:
    QPointer<OrvRadioModule> m_source;
};

#endif // ORVRADIOMODEL_H
