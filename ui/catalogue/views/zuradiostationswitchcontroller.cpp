#include "catalogue/views/zuradiostationswitchcontroller.h"

#include "app/core/applicationservices.h"
#include "core/orvlogmessage.h"
#include "livetv/orvradiomodule.h"
#include "playback/orvzuplayerfacade.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>

namespace {

const char s_radioSwitchTag[] = "RADIO_SWITCHER:";

int radioSwitchPlayingIdOfFacade()
{
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    OrvZuPlayerFacade *facade = services ? services->playerFacade() : nullptr;
    return facade ? facade->playingId() : -1;
}

} // namespace

namespace Zu {

class ZuRadioStationSwitchControllerPrivate
{
public:
    QList<OrvDataStorageItem> stations;
    // Station id to its position in the stations list.
    QHash<int, int> positions;
    QPointer<OrvRadioModule> radioModule;
    ZuRadioStationSwitchController *controller = nullptr;
    std::function<int()> playingId;

    static int idOf(const OrvDataStorageItem &station) { return OrvRadioModule::channelId(station).toInt(); }
    static QString nameOf(const OrvDataStorageItem &station) { return OrvRadioModule::channelName(station).toString(); }

    void switchStation(bool next);
};

void ZuRadioStationSwitchControllerPrivate::switchStation(bool next)
{
    if (stations.isEmpty() || positions.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << s_radioSwitchTag << "couldn't switch radio station: stations list is empty";
        return;
    }
    const int playing = playingId ? playingId() : -1;
    const auto found = positions.constFind(playing);
    if (found == positions.constEnd()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << s_radioSwitchTag << "couldn't switch radio station: stations list doesn't contain id" << playing
            << "total stations count -" << int(positions.size());
        return;
    }
    const int count = int(stations.size());
    const int position = found.value();
    int target = 0;
    if (next)
        target = position + 1 >= count ? 0 : position + 1;
    else
        target = position < 1 ? count - 1 : position - 1;
    const OrvDataStorageItem station = target >= 0 && target < count ? stations.at(target) : OrvDataStorageItem();
    if (station.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << s_radioSwitchTag << "couldn't switch radio station: there is no info about next station."
            << "current:" << playing << position << "total:" << int(positions.size()) << "next:" << target
            << (next ? "true" : "false");
        return;
    }
    OrvLogMessage(OrvLog::Info, OrvLog::Gui)
        << s_radioSwitchTag << "switch from station (id" << playing << "index" << position << "name"
        << nameOf(stations.at(position)) << ") to station (id" << idOf(station) << "index" << target << "name"
        << nameOf(station) << ")";
    Q_EMIT controller->playRadioStation(station);
}

ZuRadioStationSwitchController::ZuRadioStationSwitchController(QObject *parent)
    : ZuRadioStationSwitchController(OrvRadioModule::instance(), &radioSwitchPlayingIdOfFacade, parent)
{ }

ZuRadioStationSwitchController::ZuRadioStationSwitchController(OrvRadioModule *radio, std::function<int()> playingId,
                                                               QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ZuRadioStationSwitchControllerPrivate>())
{
    d->radioModule = radio;
    d->controller = this;
    d->playingId = std::move(playingId);
    if (radio)
        connect(radio, &OrvRadioModule::initialLoadFinished, this, &ZuRadioStationSwitchController::refreshData);
}

ZuRadioStationSwitchController::~ZuRadioStationSwitchController() = default;

void ZuRadioStationSwitchController::refreshData()
{
    d->positions.clear();
    d->stations = d->radioModule ? d->radioModule->channels() : QList<OrvDataStorageItem>();
    // Of two stations with one id the later wins.
    for (int position = 0; position < d->stations.size(); ++position)
        d->positions.insert(d->idOf(d->stations.at(position)), position);
}

void ZuRadioStationSwitchController::switchToNext()
{
    d->switchStation(true);
}

void ZuRadioStationSwitchController::switchToPrev()
{
    d->switchStation(false);
}

} // namespace Zu

#include "moc_zuradiostationswitchcontroller.cpp"
