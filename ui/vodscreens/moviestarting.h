#ifndef ZU_VOD_PRESENTATION_MOVIESTARTING_H
#define ZU_VOD_PRESENTATION_MOVIESTARTING_H

#include "infrastructure/storage/orvdatastorageitem.h"
#include "vodscreens/startafterload.h"

#include <QtCore/QPointer>

class OrvSDPVodModule;

namespace Zu {
namespace Vod {
namespace Presentation {

// Starts one movie: loads its asset bundle and its video servers when they
// are missing (the busy indicator shows meanwhile), then plays the asset
// the flags choose from the position. success() goes out just before the
// play request; a movie left without an asset to play is reported as not
// available and plays nothing. Runs once; neither the module nor the
// service is owned.
class MovieStarting : public StartAfterLoad
{
    Q_OBJECT
public:
    MovieStarting(const OrvDataStorageItem &movie, float position, OrvSDPVodModule *module, PlaybackService *service,
                  QObject *parent = nullptr);
    ~MovieStarting() override;

    // The asset for view of the account's rights (true, the default), or
    // the bundle's own default one.
    void setUsePurchasedAsset(bool use);
    // The 3D asset (false by default).
    void setUse3dAsset(bool use);

    void run() override;

protected:
    void start() override;

private:
    OrvDataStorageItem m_movie;
    float m_position;
    QPointer<OrvSDPVodModule> m_module;
    bool m_usePurchasedAsset = true;
    bool m_use3dAsset = false;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_MOVIESTARTING_H
