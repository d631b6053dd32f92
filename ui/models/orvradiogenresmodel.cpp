#include "models/orvradiogenresmodel.h"

#include "livetv/orvradiomodule.h"
#include "models/orvstandarditem.h"

#include <QtCore/QCoreApplication>

OrvRadioGenresModel::OrvRadioGenresModel(QObject *parent) : OrvRadioGenresModel(OrvRadioModule::instance(), parent)
{ }

OrvRadioGenresModel::OrvRadioGenresModel(OrvRadioModule *source, QObject *parent) : OrvStandardItemModel(parent)
{
    setDataSource(source);
}

void OrvRadioGenresModel::setDataSource(OrvRadioModule *source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, &OrvRadioModule::initialLoadFinished, this, &OrvRadioGenresModel::onDataChanged);
    m_source = source;
    if (m_source)
        connect(m_source, &OrvRadioModule::initialLoadFinished, this, &OrvRadioGenresModel::onDataChanged);
}

OrvRadioModule *OrvRadioGenresModel::dataSource() const
{
    return m_source;
}

void OrvRadioGenresModel::onDataChanged()
{
    OrvStandardItem all;
    all.insert(Qt::DisplayRole, QCoreApplication::translate("OrvRadioGenresModel", "GENRE_ALL"));
    all.insert(StationCountRole, m_source ? int(m_source->channels().size()) : 0);
    setItems({all});
}

#include "moc_orvradiogenresmodel.cpp"
