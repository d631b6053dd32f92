#ifndef ZU_VOD_PRESENTATION_SAVEDPOSITIONFORPLAYBACKOFFERING_H
#define ZU_VOD_PRESENTATION_SAVEDPOSITIONFORPLAYBACKOFFERING_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "operations/operationbase.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

class OrvUserProfileEngine;

namespace Orv {
class MyDevicesGroup;
struct MediaPosition;
} // namespace Orv

namespace Zu {
namespace Vod {
namespace Presentation {

class PlaybackService;

// Asks whether to resume the movie from the profile's saved position or to
// start it over: a notification whose default action resumes. Each action
// hands the choice back to the service, which replaces this offering; an
// action taken after that starts nothing. Never emits success(). Nothing
// handed in is owned.
class SavedPositionForPlaybackOffering : public OperationBase
{
    Q_OBJECT
public:
    SavedPositionForPlaybackOffering(const OrvDataStorageItem &movie, PlaybackService *service,
                                     OrvUserProfileEngine *profiles, Orv::MyDevicesGroup *devices, bool use3d,
                                     QObject *parent = nullptr);
    ~SavedPositionForPlaybackOffering() override;

    void run() override;

public Q_SLOTS:
    void playFromStartOrSeekToStart();
    void playFromSavedPosition();

private:
    // When and where the position was saved, as the question words it.
    QString whenAndWhereText(const Orv::MediaPosition &position) const;

    OrvDataStorageItem m_movie;
    QPointer<PlaybackService> m_service;
    QPointer<OrvUserProfileEngine> m_profiles;
    QPointer<Orv::MyDevicesGroup> m_devices;
    bool m_use3d;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_SAVEDPOSITIONFORPLAYBACKOFFERING_H
