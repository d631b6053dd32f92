#ifndef ORVRADIOGENRESMODEL_H
#define ORVRADIOGENRESMODEL_H

#include "models/orvstandarditemmodel.h"

#include <QtCore/QPointer>

class OrvRadioModule;

// The genre choice of the radio screen: one row for all genres, whose role
// 33 holds the number of stations. Refreshed whenever its module completes
// a load.
class OrvRadioGenresModel : public OrvStandardItemModel
{
    Q_OBJECT
public:
    enum {
        StationCountRole = 33
    };

    // The data source is OrvRadioModule::instance().
    explicit OrvRadioGenresModel(QObject *parent = nullptr);
    explicit OrvRadioGenresModel(OrvRadioModule *source, QObject *parent = nullptr);

    void setDataSource(OrvRadioModule *source);
    OrvRadioModule *dataSource() const;

public Q_SLOTS:
    void onDataChanged();

private:
    QPointer<OrvRadioModule> m_source;
};

#endif // ORVRADIOGENRESMODEL_H
