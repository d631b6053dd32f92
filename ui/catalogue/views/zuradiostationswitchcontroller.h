#ifndef ZURADIOSTATIONSWITCHCONTROLLER_H
#define ZURADIOSTATIONSWITCHCONTROLLER_H

#include "infrastructure/storage/orvdatastorageitem.h"

#include <QtCore/QObject>

#include <functional>
#include <memory>

class OrvRadioModule;

namespace Zu {

class ZuRadioStationSwitchControllerPrivate;

// Steps through the radio stations with the channel keys while radio
// plays: keeps a copy of the radio module's station list (taken at the
// module's load and at refreshData()), finds the playing station by the
// player facade's playing id and asks for the next or previous one in list
// order, wrapping at both ends. Plays nothing itself. Every refusal is a
// warning in the log. GUI thread only.
class ZuRadioStationSwitchController : public QObject
{
    Q_OBJECT
public:
    // Over OrvRadioModule::instance() and the program's player facade.
    explicit ZuRadioStationSwitchController(QObject *parent = nullptr);
    // Over the given module (null: no stations) with the playing id read
    // from the function.
    ZuRadioStationSwitchController(OrvRadioModule *radio, std::function<int()> playingId, QObject *parent = nullptr);
    ~ZuRadioStationSwitchController() override;

public Q_SLOTS:
    void refreshData();
    void switchToNext();
    void switchToPrev();

Q_SIGNALS:
    void playRadioStation(const OrvDataStorageItem &station);

private:
    std::unique_ptr<ZuRadioStationSwitchControllerPrivate> d;
};

} // namespace Zu

#endif // ZURADIOSTATIONSWITCHCONTROLLER_H
