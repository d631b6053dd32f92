#ifndef ZU_LOCATIONMODULE_H
#define ZU_LOCATIONMODULE_H

#include "app/core/orvapplicationmodule.h"

#include <memory>

namespace Sdp {
class Locations;
}

namespace Zu {

class LocationModulePrivate;

// The region selection ("LocationSettings"): the locations of the device's
// branch, and from there the operator's branches. It changes nothing itself:
// on deactivation it reports the chosen branch and location identifiers
// (two "Sdp::GeoPlaceId", either may be empty) to whoever opened it for a
// result. A location is chosen only by agreeing to a confirmation. The
// locations are not owned. GUI thread only.
class LocationModule : public OrvApplicationModule
{
    Q_OBJECT
public:
    static const char ModuleName[];

    enum ControllerState {
        MrfListState = 0,
        LocationListState = 1
    };

    LocationModule(Sdp::Locations *locations, QObject *parent = nullptr);
    ~LocationModule() override;

public Q_SLOTS:
    void processControllerState(int state) override;
    void processControllerOutput(int out) override;
    void updateInfoText();
    void selectLocationAndExit();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    void initControllerTransitions() override;
    int inputForController(int state, int key) override;

private:
    std::unique_ptr<LocationModulePrivate> d;
};

} // namespace Zu

#endif // ZU_LOCATIONMODULE_H
