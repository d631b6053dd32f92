#ifndef TIMEZONESCONTROLLER_P_H
#define TIMEZONESCONTROLLER_P_H

#include "app/core/timezonescontroller.h"

class QIODevice;
class OrvRegistry;
class OrvStb;

namespace Zu {

class TimezonesControllerPrivate
{
public:
    // Lines "zone|name|detail[|...]" give (zone, "name detail"); shorter
    // lines are skipped. Replaces the list.
    void parseTimezonesCsv(QIODevice *device);

    OrvRegistry *registry = nullptr;
    OrvStb *stb = nullptr;
    OrvSDP *sdp = nullptr;
    TimezonesController::Cities cities;
    QString preauthTimezone;
};

} // namespace Zu

#endif // TIMEZONESCONTROLLER_P_H
