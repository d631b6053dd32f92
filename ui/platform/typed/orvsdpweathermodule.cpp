#include "platform/typed/orvsdpweathermodule.h"

#include "infrastructure/storage/orvdatastorage.h"
#include "infrastructure/loaders/orvdatastoragequeuedloader.h"
#include "core/orvlogmessage.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/client/orvsdpinvokecommand.h"
#include "platform/client/orvsdptaskmanager.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "platform/typed/sdpmoduleinstance.h"
#include "platform/typed/sdpbackendgateway.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>

#include <algorithm>
#include <cstdlib>

namespace {
const char kForecast[] = "cache:ForecaWeather/get_foreca_forecast?cityId=%1";
const char kRoot[] = "weatherlist";
const char kWeatherRefreshSetting[] = "weatherRefreshInterval";
const char kTime[] = "forecastDateUnix";
QPointer<OrvSDPWeatherModule> s_weatherModule;
} // namespace

bool weatherDayLessThan(const OrvDataStorageItem &a, const OrvDataStorageItem &b)
{
    return a.valueAsUInt(kTime, 0) < b.valueAsUInt(kTime, 0);
}

class OrvSDPWeatherModulePrivate
{
public:
    void rebuildDays();

    OrvSDPWeatherModule *q = nullptr;
    Sdp::PlatformClient *client = nullptr;
    OrvSDPCityDictionary *cities = nullptr;
    OrvDataStorage forecasts;
    QHash<QString, QList<OrvDataStorageItem>> days;
    OrvDataStorageQueuedLoader loader;
    bool enabled = false;
    bool ready = false;
    OrvSDPTaskManager taskManager;
    QTime measurementTime = QTime(14, 0);
};

void OrvSDPWeatherModulePrivate::rebuildDays()
{
    days.clear();
    const int measurement = measurementTime.msecsSinceStartOfDay() / 1000;
    const QList<int> ids = cities->citiesIds();
    for (int cityId : ids) {
        const QList<OrvDataStorageItem> list =
            forecasts.selectData(QStringLiteral("cityId = %1 ORDER BY forecastDateUnix"), QVariant(cityId));
        // Forecasts of one local calendar date, latest first.
        QMap<QDate, QList<OrvDataStorageItem>> byDate;
        for (const OrvDataStorageItem &forecast : list) {
            const QDate date = QDateTime::fromSecsSinceEpoch(forecast.valueAsUInt(kTime, 0)).date();
            byDate[date].prepend(forecast);
        }
        QList<OrvDataStorageItem> daily;
        for (auto it = byDate.cbegin(); it != byDate.cend(); ++it) {
            int maxTemperature = 0;
            int minTemperature = 0;
            OrvDataStorageItem chosen;
            int best = -1;
            bool first = true;
            for (const OrvDataStorageItem &forecast : it.value()) {
                const int temperature = forecast.valueAsInt("temperature", 0);
                maxTemperature = first ? temperature : std::max(maxTemperature, temperature);
                minTemperature = first ? temperature : std::min(minTemperature, temperature);
                first = false;
                const QTime time = QDateTime::fromSecsSinceEpoch(forecast.valueAsUInt(kTime, 0)).time();
                const int distance = std::abs(time.msecsSinceStartOfDay() / 1000 - measurement);
                if (best < 0 || distance < best) {
                    best = distance;
                    chosen = forecast;
                }
            }
            chosen.insert("maxTemperature", maxTemperature);
            chosen.insert("minTemperature", minTemperature);
            daily.append(chosen);
        }
        std::sort(daily.begin(), daily.end(), weatherDayLessThan);
        days.insert(QString::number(cityId), daily);
    }
}

OrvSDPWeatherModule::OrvSDPWeatherModule(Sdp::PlatformClient *client, OrvSDPCityDictionary *cities, QObject *parent)
    : OrvSDPServiceModule(parent)
    , d(new OrvSDPWeatherModulePrivate)
{
    d->q = this;
    d->client = client;
    d->cities = cities;
    d->forecasts.setSchema(new OrvWhiteListDataSchema(
        {QStringLiteral("cityId : uint"), QStringLiteral("temperature : int"), QStringLiteral("forecastDateUnix : uint"),
         QStringLiteral("windSpeed : uint"), QStringLiteral("windType"), QStringLiteral("humidity : uint"),
         QStringLiteral("pressure : uint"), QStringLiteral("s"), QStringLiteral("maxTemperature : int"),
         QStringLiteral("minTemperature : int")}));
    d->forecasts.createIndexForKey("cityId");
    d->forecasts.createSortingIndexForKey(kTime);
    connect(&d->loader, &OrvDataStorageQueuedLoader::finished, this, &OrvSDPWeatherModule::onWeatherLoaded);
    auto *command = new OrvSDPInvokeCommand(this, "load", OrvSDPTaskCommand::PeriodicTask);
    d->taskManager.addTask(command, QString::fromLatin1(kWeatherRefreshSetting));
    if (!d->taskManager.hasTask(command))
        delete command;
    s_weatherModule = this;
}

OrvSDPWeatherModule::~OrvSDPWeatherModule()
{
    if (s_weatherModule == this)
        s_weatherModule = nullptr;
}

OrvSDPWeatherModule *OrvSDPWeatherModule::instance()
{
    return Sdp::moduleInstance(s_weatherModule.data(), [] {
        OrvSdpTypedLayer *layer = Sdp::ClientTypedLayer::programLayer();
        return new OrvSDPWeatherModule(layer->gateway()->client(), layer->cityDictionary());
    });
}

void OrvSDPWeatherModule::setEnabled(bool enabled)
{
    d->enabled = enabled;
}
bool OrvSDPWeatherModule::isEnabled() const
{
    return d->enabled;
}
bool OrvSDPWeatherModule::isReady() const
{
    return d->ready;
}
void OrvSDPWeatherModule::setMeasurementTimeForDailyWeather(const QTime &time)
{
    d->measurementTime = time;
}

void OrvSDPWeatherModule::load()
{
    if (!d->enabled) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "unable to load data for weather forecast. Module disabled.";
        return;
    }
    d->forecasts.clear();
    const QList<int> ids = d->cities->citiesIds();
    for (int id : ids) {
        const QString url = d->client->getUrl(OrvSDPAPI::fillRequest(QString::fromLatin1(kForecast), {QString::number(id)}));
        d->loader.add(&d->forecasts, url, QString::fromLatin1(kRoot), OrvDataStorageLoader::AppendToStorage);
    }
}

void OrvSDPWeatherModule::onWeatherLoaded()
{
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "weatherLoaded. total records:" << d->forecasts.count();
    d->ready = true;
    d->rebuildDays();
    Q_EMIT dataUpdated();
}

QList<OrvDataStorageItem> OrvSDPWeatherModule::weather(const QString &cityId) const
{
    return d->days.value(cityId);
}

OrvDataStorageItem OrvSDPWeatherModule::currentWeather(const QString &cityId)
{
    QString id = cityId;
    if (id.isEmpty() && !d->cities->isCitiesEmpty()) {
        id = QString::number(d->cities->cities().first().valueAsUInt("City_ID", 0));
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "cityId is empty. use cityId" << id << "for getting weather";
    }
    const QList<OrvDataStorageItem> list =
        d->forecasts.selectData(QStringLiteral("cityId = %1 ORDER BY forecastDateUnix"), QVariant(id));
    const unsigned int now = static_cast<unsigned int>(orv_currentDateTime().toSecsSinceEpoch());
    for (int i = 1; i < list.size(); ++i) {
        if (list.at(i).valueAsUInt(kTime, 0) > now)
            return list.at(i - 1);
    }
    OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "no valid weather found for cityId" << id;
    return OrvDataStorageItem();
}

int OrvSDPWeatherModule::currentTemperature(const QString &cityId)
{
    return currentWeather(cityId).valueAsInt("temperature", 0);
}

#include "moc_orvsdpweathermodule.cpp"
