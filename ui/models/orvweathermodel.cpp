#include "models/orvweathermodel.h"

#include "infrastructure/helpers/orvapphelpers.h"
#include "platform/typed/orvsdpweathermodule.h"

namespace {

QString signedNumber(int value)
{
    return value > 0 ? QLatin1Char('+') + QString::number(value) : QString::number(value);
}

} // namespace

OrvWeatherModel::OrvWeatherModel(QObject *parent) : OrvDataItemListModel(parent)
{
    setDataSource(OrvSDPWeatherModule::instance());
}

OrvWeatherModel::~OrvWeatherModel() = default;

void OrvWeatherModel::setDataSource(OrvSDPWeatherModule *module)
{
    if (module == m_dataSource)
        return;
    if (m_dataSource)
        disconnect(m_dataSource, &OrvSDPWeatherModule::dataUpdated, this, &OrvWeatherModel::onDataChanged);
    m_dataSource = module;
    if (module)
        connect(module, &OrvSDPWeatherModule::dataUpdated, this, &OrvWeatherModel::onDataChanged);
}

void OrvWeatherModel::setCityId(const QString &cityId)
{
    if (cityId == m_cityId)
        return;
    m_cityId = cityId;
    onDataChanged();
}

QString OrvWeatherModel::cityId() const
{
    return m_cityId;
}

void OrvWeatherModel::onDataChanged()
{
    beginResetModel();
    items() = m_dataSource ? m_dataSource->weather(m_cityId) : QList<OrvDataStorageItem>();
    endResetModel();
}

QDateTime OrvWeatherModel::forecastDateTime(const OrvDataStorageItem &item) const
{
    return QDateTime::fromSecsSinceEpoch(qint64(item.valueAsUInt("forecastDateUnix")));
}

QString OrvWeatherModel::temperatureRangeText(const OrvDataStorageItem &item) const
{
    return QStringLiteral("%1...%2").arg(signedNumber(item.valueAsInt("minTemperature")),
                                         signedNumber(item.valueAsInt("maxTemperature")));
}

QString OrvWeatherModel::pressureText(const OrvDataStorageItem &item) const
{
    return item.valueAsString("pressure") + QLatin1Char(' ') + tr("PRESSURE_UNITS");
}

QString OrvWeatherModel::windText(const OrvDataStorageItem &item) const
{
    const QByteArray windType = item.valueAsString("windType").toUtf8();
    return QStringLiteral("%1, %2 %3").arg(tr(windType.constData()), item.valueAsString("windSpeed"), tr("WIND_SPEED_UNITS"));
}

QString OrvWeatherModel::humidityText(const OrvDataStorageItem &item) const
{
    return QStringLiteral("%1 %").arg(item.valueAsString("humidity"));
}

QString OrvWeatherModel::windIconPath(const OrvDataStorageItem &item) const
{
    return iconPath() + QStringLiteral("weather_wind_") + item.valueAsString("windType").toLower() + QStringLiteral(".png");
}

QString OrvWeatherModel::weatherIconPath(const OrvDataStorageItem &item) const
{
    return iconPath() + QStringLiteral("big-icon/") + item.valueAsString("s") + QStringLiteral(".png");
}

QVariant OrvWeatherModel::data(const QModelIndex &index, int role) const
{
    const OrvDataStorageItem item = itemFromIndex(index);
    if (item.isEmpty())
        return QVariant();
    switch (role) {
    case 1: return weatherIconPath(item);
    case 32: return forecastDateTime(item);
    case 33: return Helpers::localizedDateText(item.valueAsUInt("forecastDateUnix"));
    case 36: return temperatureRangeText(item);
    case 39: return pressureText(item);
    case 43: return windText(item);
    case 44: return windIconPath(item);
    case 46: return humidityText(item);
    default: return value(item, role);
    }
}

QByteArray OrvWeatherModel::fieldName(int role) const
{
    switch (role) {
    case 34: return "minTemperature";
    case 35: return "maxTemperature";
    case 38: return "pressure";
    case 41: return "windType";
    case 42: return "windSpeed";
    case 45: return "humidity";
    case 48: return "temperature";
    default: return QByteArray();
    }
}

#include "moc_orvweathermodel.cpp"
