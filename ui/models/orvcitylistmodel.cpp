#include "models/orvcitylistmodel.h"

#include "platform/client/orvsdp.h"
#include "platform/typed/orvsdpcitydictionary.h"

OrvCityListModel::OrvCityListModel(QObject *parent) : OrvDataItemListModel(parent)
{
    OrvSDPCityDictionary *dictionary = OrvSDP::instance() ? OrvSDP::instance()->cityDictionary() : nullptr;
    if (dictionary)
        items() = dictionary->cities();
    setDataSource(dictionary);
}

OrvCityListModel::~OrvCityListModel() = default;

void OrvCityListModel::setDataSource(OrvSDPCityDictionary *dictionary)
{
    if (dictionary == m_dataSource)
        return;
    if (m_dataSource)
        disconnect(m_dataSource, &OrvSDPCityDictionary::dataUpdated, this, &OrvCityListModel::onDataChanged);
    m_dataSource = dictionary;
    if (dictionary)
        connect(dictionary, &OrvSDPCityDictionary::dataUpdated, this, &OrvCityListModel::onDataChanged);
}

void OrvCityListModel::refresh()
{
    requeryItemsAndReset();
}

void OrvCityListModel::onDataChanged()
{
    refresh();
}

QList<OrvDataStorageItem> OrvCityListModel::requeryItems()
{
    return m_dataSource ? m_dataSource->cities() : QList<OrvDataStorageItem>();
}

QByteArray OrvCityListModel::fieldName(int role) const
{
    switch (role) {
    case 0: return "City_name";
    case 32: return "City_ID";
    case 39: return "City_coordinates";
    case 40: return "City_description";
    case 41: return "City_shortName";
    case 42: return "City_yandexWeatherCityGeoId";
    default: return QByteArray();
    }
}

#include "moc_orvcitylistmodel.cpp"
