#ifndef ORVSDPWEATHERMODULE_H
#define ORVSDPWEATHERMODULE_H

#include "platform/client/orvsdpservicemodule.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QTime>

#include <memory>

class OrvDataStorageItem;
class OrvSDPCityDictionary;
class OrvSDPWeatherModulePrivate;

namespace Sdp {
class PlatformClient;
}

// True when the first forecast is earlier (by "forecastDateUnix").
bool weatherDayLessThan(const OrvDataStorageItem &a, const OrvDataStorageItem &b);

// The weather forecasts of every city of the city list: one record per city
// and day, and the forecast in effect now.
class OrvSDPWeatherModule : public OrvSDPServiceModule
{
    Q_OBJECT
public:
    OrvSDPWeatherModule(Sdp::PlatformClient *client, OrvSDPCityDictionary *cities, QObject *parent = nullptr);
    ~OrvSDPWeatherModule() override;

    // The module of the program: the last one constructed and not yet
    // destroyed; null before.
    static OrvSDPWeatherModule *instance();

    void setEnabled(bool enabled);
    bool isEnabled() const;
    bool isReady() const;
    void setMeasurementTimeForDailyWeather(const QTime &time);

    QList<OrvDataStorageItem> weather(const QString &cityId) const;
    OrvDataStorageItem currentWeather(const QString &cityId);
    int currentTemperature(const QString &cityId);

public Q_SLOTS:
    void load();
    void onWeatherLoaded();

Q_SIGNALS:
    void dataUpdated();

private:
    std::unique_ptr<OrvSDPWeatherModulePrivate> d;
};

#endif // ORVSDPWEATHERMODULE_H
