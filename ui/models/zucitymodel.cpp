#include "models/zucitymodel.h"

namespace Zu {

CityModel::CityModel(QObject *parent) : OrvCityListModel(parent) { }

CityModel::~CityModel() = default;

void CityModel::moveCityToFirstRow(int cityId)
{
    if (cityId == m_firstCity)
        return;
    m_firstCity = cityId;
    requeryItemsAndReset();
}

int CityModel::firstCityId() const
{
    return m_firstCity;
}

QList<OrvDataStorageItem> CityModel::requeryItems()
{
    QList<OrvDataStorageItem> cities = OrvCityListModel::requeryItems();
    if (m_firstCity == NoCity)
        return cities;
    for (int row = 0; row < cities.size(); ++row) {
        bool numeric = false;
        if (cities.at(row).value("City_ID").toInt(&numeric) == m_firstCity && numeric) {
            cities.move(row, 0);
            break;
        }
    }
    return cities;
}

} // namespace Zu

#include "moc_zucitymodel.cpp"
