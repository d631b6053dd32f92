#ifndef ZU_VOD_PRESENTATION_STARTAFTERLOAD_H
#define ZU_VOD_PRESENTATION_STARTAFTERLOAD_H

#include "infrastructure/loaders/orvasynctaskresult.h"
#include "operations/operationbase.h"

#include <QtCore/QPointer>

namespace Zu {
namespace Vod {
namespace Presentation {

class PlaybackService;

// A playback start that may first wait for a load: startAfter() shows the
// service's busy indicator until the load is ready, then start() runs,
// unless the start was replaced meanwhile. The result owns the relay, so a
// start deleted while its load waits is not told. The service is not owned.
class StartAfterLoad : public OperationBase, public Orv::AsyncTaskResult::Listener
{
    Q_OBJECT
public:
    ~StartAfterLoad() override;

    void onReady(Orv::AsyncTaskResult *result) override;

protected:
    StartAfterLoad(PlaybackService *service, QObject *parent);

    // Starts at once when there is nothing to wait for (null).
    void startAfter(Orv::AsyncTaskResult *load);
    virtual void start() = 0;
    // Null once the service is gone.
    PlaybackService *service() const { return m_service.data(); }

private:
    QPointer<PlaybackService> m_service;
    bool m_waiting = false;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_STARTAFTERLOAD_H
