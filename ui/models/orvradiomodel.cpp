#include "models/orvradiomodel.h"

#include "livetv/orvradiomodule.h"

OrvRadioModel::OrvRadioModel(QObject *parent) : OrvRadioModel(OrvRadioModule::instance(), parent)
{ }

OrvRadioModel::OrvRadioModel(OrvRadioModule *source, QObject *parent) : OrvDataItemListModel(parent)
{
    setDataSource(source);
}

void OrvRadioModel::setDataSource(OrvRadioModule *source)
{
    if (source == m_source)
        return;
    if (m_source)
        disconnect(m_source, &OrvRadioModule::initialLoadFinished, this, &OrvRadioModel::onDataChanged);
    m_source = source;
    if (m_source)
        connect(m_source, &OrvRadioModule::initialLoadFinished, this, &OrvRadioModel::onDataChanged);
}

OrvRadioModule *OrvRadioModel::dataSource() const
{
    return m_source;
}

void OrvRadioModel::onDataChanged()
{
    setItemsAndReset(m_source ? m_source->channels() : QList<OrvDataStorageItem>());
}

QVariant OrvRadioModel::data(const QModelIndex &index, int role) const
{
    const OrvDataStorageItem item = itemFromIndex(index);
    if (item.isEmpty())
        return QVariant();
    switch (role) {
    case RadioPointRole_Name: return OrvRadioModule::channelName(item);
    case RadioPointRole_Logo: return OrvRadioModule::channelLogo(item);
    case RadioPointRole_Url: return OrvRadioModule::channelUrl(item);
    case RadioPoinRole_Description: return OrvRadioModule::channelDescription(item);
    case RadioPointRole_Id: return OrvRadioModule::channelId(item);
    default: return OrvDataItemListModel::data(index, role);
    }
}

QByteArray OrvRadioModel::fieldName(int role) const
{
    switch (role) {
    case RadioPointRole_Name: return "rpname";
    case RadioPointRole_Logo: return "logo";
    case RadioPointRole_Url: return "url";
    case RadioPoinRole_Description: return "rpdesc";
    case RadioPointRole_Id: return "rpid";
    default: return QByteArray();
    }
}

#include "moc_orvradiomodel.cpp"
