#include "services/orvzuweathermodule.h"

#include "catalogue/sociallayouts.h"
#include "catalogue/widgetfactory.h"
#include "core/orvkeycodes.h"
#include "core/orvregistry.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvstandarditem.h"
#include "models/orvweathermodel.h"
#include "models/zucitymodel.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

namespace {

const int s_weatherEnterInput = 0;
const int s_weatherExitOutput = 0;

// The stored weather city; NoCity when the value is missing or not a whole
// number, so that no city is moved that nobody chose.
int storedWeatherCity(const OrvRegistry *registry)
{
    if (!registry)
        return Zu::CityModel::NoCity;
    bool numeric = false;
    const int city = registry->value(QStringLiteral("weatherCity")).toString().trimmed().toInt(&numeric);
    return numeric ? city : Zu::CityModel::NoCity;
}

} // namespace

class OrvZuWeatherModulePrivate
{
public:
    explicit OrvZuWeatherModulePrivate(OrvZuWeatherModule *module) : q(module), registry(OrvRegistry::instance()) { }

    OrvZuWeatherModule *q;
    OrvRegistry *registry;
    OrvZuCategorizedContentWindow *window = nullptr;
    Zu::CityModel cities;
    OrvWeatherModel forecast;
};

OrvZuWeatherModule::OrvZuWeatherModule(QObject *parent) : OrvApplicationModule(parent), d(new OrvZuWeatherModulePrivate(this))
{
    d->forecast.setIconPath(QStringLiteral(":/style/pix/weather/"));
    setAppearanceAnimationEnabled(true);
}

OrvZuWeatherModule::~OrvZuWeatherModule() = default;

OrvZuCategorizedContentWindow *OrvZuWeatherModule::window() const
{
    return d->window;
}

Zu::CityModel *OrvZuWeatherModule::cityModel() const
{
    return &d->cities;
}

OrvWeatherModel *OrvZuWeatherModule::forecastModel() const
{
    return &d->forecast;
}

QList<QPair<int, QString>> OrvZuWeatherModule::tooltip() const
{
    return {{Orv::Key_Back, QCoreApplication::translate("QObject", "TOOLTIP_BACK")}};
}

void OrvZuWeatherModule::onInitView(QWidget *parent)
{
    d->window = new OrvZuCategorizedContentWindow(parent);
    d->window->setObjectName(QStringLiteral("WeatherWindow"));
    // The cities count nothing; the style gives their names room.
    d->window->setObjectNameToCategoryPanel(QStringLiteral("Weather_CategoryPanel"));
    d->window->categoryPanel()->setCounterEnabled(false);
    d->window->setRightKeyAvailable(false);
    d->window->setView(0, createContentListFrame(d->window, initWeatherRender, QStringLiteral("WeatherRender")));
    d->window->setActiveViewIndex(0);
    setView(d->window);
    d->window->setCategoryModel(&d->cities);
    d->window->setContentModel(0, &d->forecast);
    connect(d->window, &OrvZuCategorizedContentWindow::categorySelected, this, &OrvZuWeatherModule::switchToCity);
    enableController();
}

void OrvZuWeatherModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->setCurrentState(IdleState);
    machine->addTransition(IdleState, s_weatherEnterInput, CityListState, OrvMealyMachine::NoOutput);
    machine->addTransition(CityListState, Qt::Key_Right, ForecastState, OrvMealyMachine::NoOutput);
    machine->addTransition(CityListState, Qt::Key_Home, IdleState, s_weatherExitOutput);
    machine->addTransition(CityListState, Orv::Key_Back, IdleState, s_weatherExitOutput);
    machine->addTransition(ForecastState, Qt::Key_Left, CityListState, OrvMealyMachine::NoOutput);
    machine->addTransition(ForecastState, Qt::Key_Home, CityListState, OrvMealyMachine::NoOutput);
    machine->addTransition(ForecastState, Orv::Key_Back, CityListState, OrvMealyMachine::NoOutput);
}

void OrvZuWeatherModule::processControllerState(int state)
{
    if (d->window && (state == CityListState || state == ForecastState))
        d->window->setState(state);
}

void OrvZuWeatherModule::processControllerOutput(int output)
{
    if (output == s_weatherExitOutput)
        emitExit();
}

void OrvZuWeatherModule::switchToCity(const QModelIndex &index)
{
    qDebug() << "void OrvZuWeatherModule::switchToCity(const QModelIndex&)" << index;
    d->forecast.setCityId(index.data(OrvStandardItem::IdRole).toString());
}

void OrvZuWeatherModule::onActivate()
{
    d->window->enableArrowHints();
    controller()->processKey(s_weatherEnterInput);
    d->cities.moveCityToFirstRow(storedWeatherCity(d->registry));
    // A reload drops the panel's current row: the first city becomes current.
    if (!d->window->currentCategoryIndex().isValid() && d->cities.rowCount() > 0)
        d->window->setCurrentCategoryIndex(d->cities.index(0, 0));
    switchToCity(d->window->currentCategoryIndex());
}

void OrvZuWeatherModule::onDeactivate()
{
    if (d->window)
        d->window->disableArrowHints();
}

void OrvZuWeatherModule::updateTranslatedText()
{
    if (d->window)
        d->window->setCategoryHeader(tr("WEATHER"), tr("CITIES"));
}

#include "moc_orvzuweathermodule.cpp"
