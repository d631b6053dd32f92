#ifndef ZUCITYMODEL_H
#define ZUCITYMODEL_H

#include "models/orvcitylistmodel.h"

namespace Zu {

// The city list with one chosen city moved to the first row; the others
// keep the dictionary's order. The move survives the dictionary's updates.
class CityModel : public OrvCityListModel
{
    Q_OBJECT
public:
    static constexpr int NoCity = -1;

    explicit CityModel(QObject *parent = nullptr);
    ~CityModel() override;

    // Remembers the city id and, when it differs from the one remembered,
    // reloads with that city's row first (as a reset). NoCity, or a city not
    // in the list, leaves the dictionary's order.
    void moveCityToFirstRow(int cityId);
    int firstCityId() const;

protected:
    QList<OrvDataStorageItem> requeryItems() override;

private:
    int m_firstCity = NoCity;
};

} // namespace Zu

#endif // ZUCITYMODEL_H
