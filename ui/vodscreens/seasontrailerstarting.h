#ifndef ZU_VOD_PRESENTATION_SEASONTRAILERSTARTING_H
#define ZU_VOD_PRESENTATION_SEASONTRAILERSTARTING_H

#include "platform/typed/sdpseason.h"
#include "vodscreens/startafterload.h"

#include <QtCore/QPointer>

class OrvSDPVodModule;

namespace Zu {
namespace Vod {
namespace Presentation {

// Starts the trailer of a season: loads the season's video information
// when its assets are not cached (the busy indicator shows meanwhile),
// then plays the default trailer from the position, whatever the load
// answered. Never emits success(). Runs once; neither the module nor the
// service is owned.
class SeasonTrailerStarting : public StartAfterLoad
{
    Q_OBJECT
public:
    SeasonTrailerStarting(const Sdp::Season &season, float position, OrvSDPVodModule *module,
                          PlaybackService *service, QObject *parent = nullptr);
    ~SeasonTrailerStarting() override;

    void run() override;

protected:
    void start() override;

private:
    Sdp::Season m_season;
    float m_position;
    QPointer<OrvSDPVodModule> m_module;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_SEASONTRAILERSTARTING_H
