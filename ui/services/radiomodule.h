#ifndef RADIOMODULE_H
#define RADIOMODULE_H

#include "app/core/orvapplicationmodule.h"
#include "app/core/radiomoduleaccess.h"

#include <memory>

class OrvRadioGenresModel;
class OrvRadioModel;
class OrvZuCategorizedContentWindow;
class RadioModulePrivate;

// The radio stations of the subscriber's location ("RadioPoints"): the
// genre panel on the left, the stations on the right. OK on a station
// plays it through the player facade and opens "VideoPlayback" with
// "radio?name=<name>&logo=<address>", both values percent-encoded. The
// instruction "openRadioStationList" puts the focus on the stations.
// Installs itself as the controller's radio access while it lives.
class RadioModule : public OrvApplicationModule, public Zu::RadioModuleAccess
{
    Q_OBJECT

public:
    enum State {
        CategoryState = 0,
        StationState = 1,
        InactiveState = 2
    };

    explicit RadioModule(QObject *parent = nullptr);
    ~RadioModule() override;

    void playRadioChannel(const OrvDataStorageItem &station) override;
    // Null until the view is built.
    OrvZuCategorizedContentWindow *window() const;
    OrvRadioModel *stationModel() const;
    OrvRadioGenresModel *genreModel() const;
    // The instruction "VideoPlayback" gets for the station.
    static QString playbackInstruction(const OrvDataStorageItem &station);

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void initControllerTransitions() override;

private:
    std::unique_ptr<RadioModulePrivate> d;
};

#endif // RADIOMODULE_H
