#ifndef ZU_VOD_PRESENTATION_PLAYBACKSERVICE_H
#define ZU_VOD_PRESENTATION_PLAYBACKSERVICE_H

#include "app/core/vodplaybackaccess.h"
#include "platform/typed/sdpvodasset.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVector>

class OrvCallback;
class OrvDataStorageItem;
class OrvSDPVodModule;
class OrvUserProfileEngine;
class OrvZuPlayerFacade;

namespace Orv {
class MyDevicesGroup;
class PurchaseOption;
} // namespace Orv
namespace Sdp {
class PurchaseRecords;
class Season;
namespace Vod {
class AssetBundle;
class AssetCache;
} // namespace Vod
} // namespace Sdp

namespace Zu {

class ApplicationControllerInterface;
class OperationBase;

namespace Vod {
namespace Presentation {

class PurchaseService;

// The one entry through which the screens, the card and the purchase
// operations start VOD playback: it decides whether a movie plays at once,
// is first bought silently (a free default option) or is offered for
// purchase, offers the profile's saved position, picks the asset through
// the asset access checker and answers the playback screen's questions
// about the playing asset.
//
// A start that has to wait (asset or server loads) or ask the user runs as
// the one current operation, owned here; the next such start disposes of
// it, detached from whatever it waited for. Nothing handed in is owned; any
// of it may be null, and what needs it is then skipped. A null controller
// means the program's one (the application context's), asked at each use.
// GUI thread only.
class PlaybackService : public QObject, public VodPlaybackAccess
{
    Q_OBJECT
public:
    PlaybackService(OrvZuPlayerFacade *playerFacade, OrvSDPVodModule *vodModule, OrvUserProfileEngine *profiles,
                    Orv::MyDevicesGroup *devices, ApplicationControllerInterface *controller,
                    PurchaseService *purchaseService, Sdp::PurchaseRecords *purchaseRecords);
    ~PlaybackService() override;

    // Plays what the account may watch (buying a free default option
    // silently first), else offers the purchase options.
    void playIfAvailableOrOfferToPurchase(const OrvDataStorageItem &movie);
    void offerSavedPositionIfAnyAndPlay(const OrvDataStorageItem &movie, bool use3d) override;
    void offerSavedPositionToPlay(const OrvDataStorageItem &movie, bool use3d);
    void play(const OrvDataStorageItem &movie, bool use3d);
    // After a purchase: the asset of the option's type at once, when the
    // option names one.
    void play(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) override;
    void playFromSavedPosition(const OrvDataStorageItem &movie, bool use3d);
    // Seeks to 0 when the movie is the one playing, else plays it anew.
    void playFromStartOrSeekToStart(const OrvDataStorageItem &movie, bool use3d);
    void playDefaultAsset(const OrvDataStorageItem &movie, float position);
    void play3dAsset(const OrvDataStorageItem &movie, float position);
    // The bundle's default asset, whatever was bought.
    void playEvenIfNotPurchased(const OrvDataStorageItem &movie);
    void playTrailerOf(const OrvDataStorageItem &movie) override;
    void playTrailerOf(const Sdp::Season &season) override;
    void playTrailerAsset(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position);
    // Never calls back when the movie's assets are not cached.
    void startPreview(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option,
                      const OrvCallback &callback) override;

    // The asset-format buttons of the playback screen (asset type
    // external ids).
    void switchFormatOfPlayingAssetTo(int assetTypeExternalId);
    void switchFormatOfPlayingMovieTo(int assetTypeExternalId);
    void switchFormatOfPlayingSeasonTrailerTo(int assetTypeExternalId);
    QVector<Sdp::Vod::AssetTypePtr> assetTypesOfPlayingAsset() const;
    QVector<Sdp::Vod::AssetTypePtr> assetTypesOfPlayingMovie() const;
    QVector<Sdp::Vod::AssetTypePtr> assetTypesOfPlayingSeasonTrailer() const;
    bool canRewindPlayingAsset() const override;

    // Over the movie's cached asset bundle; invalid when it is not cached.
    Sdp::Vod::Asset defaultAsset(const OrvDataStorageItem &movie) const;
    Sdp::Vod::Asset defaultPurchasedAsset(const OrvDataStorageItem &movie) const;
    Sdp::Vod::Asset assetFor3d(const OrvDataStorageItem &movie) const;
    Sdp::Vod::Asset contentAssetFor(int movieId, int assetTypeExternalId) const;

    // Makes the operation (taken over) the current one, disposing of the
    // one before, and runs it.
    void runOperation(OperationBase *operation);

    // What the service was given; the operations reach them here.
    OrvSDPVodModule *vodModule() const;
    OrvUserProfileEngine *profileEngine() const;
    Orv::MyDevicesGroup *devicesGroup() const;
    // The given controller, else the program's; null when there is none.
    ApplicationControllerInterface *applicationController() const;

Q_SIGNALS:
    // A movie start was requested: its id and duration, for the statistics.
    void notifyPlayStarted(int assetId, int duration);

public Q_SLOTS:
    // Reports the movie of the pending start record and clears it.
    void emitNotifyPlayStarted();

private:
    friend class StartAfterLoad;

    // The busy indicator of the operation that waits for a load; replacing
    // that operation hides it, so a later start is not left under it.
    void showBusyIndicatorFor(OperationBase *operation);
    void hideBusyIndicatorFor(OperationBase *operation);

    void recordPlayStart(const OrvDataStorageItem &movie);
    Sdp::Vod::AssetBundle *bundleFor(int movieId) const;
    Sdp::Vod::AssetBundle *seasonBundleFor(int seasonId) const;
    OrvDataStorageItem playingItem() const;
    int playingMediaType() const;
    float playerPosition() const;

    QPointer<OrvZuPlayerFacade> m_playerFacade;
    QPointer<OrvSDPVodModule> m_vodModule;
    Sdp::Vod::AssetCache *m_assetCache = nullptr;
    QPointer<OrvUserProfileEngine> m_profiles;
    QPointer<Orv::MyDevicesGroup> m_devices;
    ApplicationControllerInterface *m_controller;
    PurchaseService *m_purchaseService;
    QPointer<Sdp::PurchaseRecords> m_purchaseRecords;
    QPointer<OperationBase> m_operation;
    QPointer<OperationBase> m_busyOwner;
    QMap<QString, QVariant> m_pendingPlayStart;
};

} // namespace Presentation
} // namespace Vod
} // namespace Zu

#endif // ZU_VOD_PRESENTATION_PLAYBACKSERVICE_H
