#include "settings/account/locationmodule.h"

#include "catalogue/menulayouts.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvasynctaskresult.h"
#include "models/locationmodel.h"
#include "platform/typed/sdplocations.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace Zu {

const char LocationModule::ModuleName[] = "LocationSettings";

namespace {
// Controller inputs and outputs.
constexpr int LocationChooseInput = 0;
constexpr int LocationBackInput = 1;
constexpr int LocationMrfChosenOutput = 0;
constexpr int LocationChosenOutput = 1;
constexpr int LocationExitOutput = 2;
// The remote control's back key.
constexpr int LocationBackKey = 0x0101000C;

QString locationModuleText(const char *id)
{
    return QCoreApplication::translate("Zu::LocationModule", id);
}
} // namespace

// The model of the list, with what the screen keeps besides.
class LocationModulePrivate : public LocationModel
{
public:
    LocationModulePrivate(LocationModule *owner, Sdp::Locations *places) : LocationModel(places), module(owner), locations(places)
    { }

    Sdp::GeoPlaceId currentRowId() const
    {
        return selector ? selector->currentIndex().data(IdRole).toByteArray() : Sdp::GeoPlaceId();
    }

    LocationModule *module;
    QPointer<ZuSelectorWidget> selector;
    QPointer<Sdp::Locations> locations;
    Sdp::GeoPlaceId chosenMrf;
    Sdp::GeoPlaceId chosenLocation;
};

LocationModule::LocationModule(Sdp::Locations *locations, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new LocationModulePrivate(this, locations))
{
    setBlackoutEnabled(true);
    setLogTag("LOCATION_MODULE");
}

LocationModule::~LocationModule()
{
    // The list goes on showing nothing once its model, the private part, is gone.
    if (d->selector)
        d->selector->setModel(nullptr);
}

void LocationModule::onInitView(QWidget *parent)
{
    auto *selector = new ZuSelectorWidget(parent, Qt::SubWindow);
    d->selector = selector;
    selector->setObjectName(QStringLiteral("LocationModule_ZuSelectorWidget"));
    selector->setItemRender(Renders::createRender(selector, initLocationRender, QStringLiteral("LocationRender")));
    selector->setModel(d.get());
    setCustomAlignment(selector, Qt::AlignCenter);
    setFocusInSubWindow(selector);
    setView(selector);
    enableController();
}

void LocationModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->addTransition(MrfListState, LocationChooseInput, LocationListState, LocationMrfChosenOutput);
    machine->addTransition(MrfListState, LocationBackInput, MrfListState, LocationExitOutput);
    machine->addTransition(LocationListState, LocationChooseInput, LocationListState, LocationChosenOutput);
    machine->addTransition(LocationListState, LocationBackInput, MrfListState, OrvMealyMachine::NoOutput);
    machine->setCurrentState(LocationListState);
}

int LocationModule::inputForController(int state, int key)
{
    switch (key) {
    case Qt::Key_Return: {
        if (!d->selector || !d->selector->currentIndex().isValid())
            return key;
        if (state == MrfListState)
            return LocationChooseInput;
        if (state == LocationListState && !d->isCurrentLocation(d->selector->currentIndex()))
            return LocationChooseInput;
        return key;
    }
    case Qt::Key_Left: return state == LocationListState ? LocationBackInput : key;
    case Qt::Key_Home:
    case LocationBackKey: return LocationBackInput;
    default: return key;
    }
}

void LocationModule::processControllerState(int state)
{
    if (!d->selector)
        return;
    if (state == MrfListState) {
        d->selector->setHeaderText(locationModuleText(QT_TRANSLATE_NOOP("Zu::LocationModule", "MRF_SELECTION")));
        d->setDataSource(LocationModel::MrfList);
        if (!d->chosenMrf.isEmpty()) {
            const QModelIndexList found =
                d->match(d->index(0, 0), LocationModel::IdRole, QVariant::fromValue(d->chosenMrf), 1, Qt::MatchExactly);
            if (!found.isEmpty())
                d->selector->setCurrentIndex(found.first());
            d->chosenMrf.clear();
        }
    } else if (state == LocationListState) {
        d->selector->setHeaderText(locationModuleText(QT_TRANSLATE_NOOP("Zu::LocationModule", "LOCATION_SELECTION")));
        d->setDataSource(LocationModel::LocationList);
    }
    updateInfoText();
}

void LocationModule::processControllerOutput(int out)
{
    switch (out) {
    case LocationMrfChosenOutput:
        d->chosenMrf = d->currentRowId();
        info() << "branch chosen:" << d->chosenMrf;
        if (d->locations)
            d->locations->reloadLocations(d->chosenMrf);
        break;
    case LocationChosenOutput:
        if (OrvNotificationEngine *engine = OrvNotificationEngine::instance()) {
            engine->addConfirmNotification(QCoreApplication::translate("QObject", "WARNING"),
                                           locationModuleText(QT_TRANSLATE_NOOP("Zu::LocationModule", "CONFIRM_CHANGE_LOCATION")),
                                           QString(), this, QByteArray("selectLocationAndExit"), true);
        } else {
            warn() << "no notification engine: the location cannot be confirmed";
        }
        break;
    case LocationExitOutput: emitExit(); break;
    default: break;
    }
}

void LocationModule::updateInfoText()
{
    if (!d->selector || !isControllerEnabled())
        return;
    const QString branch = d->locations ? d->locations->currentMrf().name : QString();
    const int state = controller()->currentState();
    if (state == MrfListState)
        d->selector->setInfoText(locationModuleText(QT_TRANSLATE_NOOP("Zu::LocationModule", "MRF_INFO_TEXT_%1")).arg(branch));
    else if (state == LocationListState)
        d->selector->setInfoText(
            locationModuleText(QT_TRANSLATE_NOOP("Zu::LocationModule", "LOCATION_INFO_TEXT_%1")).arg(branch));
}

void LocationModule::selectLocationAndExit()
{
    // A confirmation agreed to after the screen was left chooses nothing.
    if (state() != Active) {
        warn() << "confirmation outside the screen ignored";
        return;
    }
    d->chosenLocation = d->currentRowId();
    info() << "location chosen:" << d->chosenLocation;
    emitExit();
}

void LocationModule::onActivate()
{
    d->chosenMrf.clear();
    d->chosenLocation.clear();
    if (d->locations) {
        if (Orv::AsyncTaskResult *result = d->locations->reloadMrfs()) {
            // After the locations' own handling, which fills the list.
            if (auto *chain = dynamic_cast<Orv::AsyncTaskResult::SlotListener *>(result->listener()))
                chain->afterHandlingResult()->then()->onSuccess(this, SLOT(updateInfoText()));
        }
        d->locations->reloadLocationsForCurrentMrf();
    }
    if (isControllerEnabled())
        controller()->setCurrentState(LocationListState);
}

void LocationModule::onDeactivate()
{
    const Sdp::GeoPlaceId mrf = d->chosenMrf;
    const Sdp::GeoPlaceId location = d->chosenLocation;
    info() << "result: branch" << mrf << "location" << location;
    callbackForResult().invoke(QGenericArgument("Sdp::GeoPlaceId", &mrf), QGenericArgument("Sdp::GeoPlaceId", &location));
}

} // namespace Zu

#include "moc_locationmodule.cpp"
