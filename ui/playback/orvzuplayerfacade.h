#ifndef ORVZUPLAYERFACADE_H
#define ORVZUPLAYERFACADE_H

#include "app/core/playerfacadeaccess.h"
#include "core/orvid.h"
#include "platform/client/orvplayeraccess.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>

class OrvDataStorageItem;
class OrvPlayerManager;
class OrvPlaybackTimerSource;
class OrvSDPBTVModuleEvent;

namespace Orv {
class KaraokeSong;
}
namespace Sdp {
class Season;
namespace Vod {
class Asset;
}
} // namespace Sdp

namespace Zu {
class ApplicationContext;
class PlayerAccessController;
class PlayerMetaInfoKeeper;
class VodPreviewController;

// Where a recording starts.
enum PlayFrom {
    PlayFromBeginning = 0,
    PlayFromSavedPosition = 1
};
} // namespace Zu

class OrvZuPlayerFacadePrivate;

// The one entry through which the controller and the screens play
// anything. Each entry asks the access controller first (which tells the
// user why not and asks for the PIN through the program's one PIN check),
// remembers the current and previous channel, sets the channel's zoom,
// builds the play request and hands it to the player manager. It also
// switches a failing channel to its backup addresses, keeps subtitle and
// teletext choices per channel in the current profile, applies the
// profile's viewing limits, follows the hard disk for local pause-live and
// tells the user about codecs the box cannot decode. A refusal after a PIN
// raised the effective access level puts the level back. Installs itself
// as the shell's Zu::PlayerFacadeAccess. GUI thread only.
class OrvZuPlayerFacade : public QObject, public Zu::PlayerFacadeAccess
{
    Q_OBJECT
public:
    // The context may be null: the program's context is then looked up
    // when needed. Timers from the source (Qt timers when null).
    OrvZuPlayerFacade(OrvPlayerManager *player, Zu::ApplicationContext *context, QObject *parent = nullptr,
                      OrvPlaybackTimerSource *timers = nullptr);
    ~OrvZuPlayerFacade() override;

    // Not owned; no movie plays before one is set.
    void setVodPreviewController(Zu::VodPreviewController *controller);
    OrvPlayerManager *player() const;
    Zu::PlayerAccessController *accessController() const;
    Zu::PlayerMetaInfoKeeper *metaInfoKeeper() const;
    int playingId() const;
    void setPlayingId(int id);
    // Invalid until a movie, trailer or season trailer started.
    const Sdp::Vod::Asset &lastPlayingAsset() const;
    int currentProgramId() const;
    OrvDataStorageItem playingChannel() const;
    OrvId channelIdToPlayAfterStart() const override;
    OrvId previousChannelId() const override;
    Orv::PlayerAccess checkChannelIsPermittedAndNotifyWhyNot(const OrvDataStorageItem &channel) override;
    bool isPlayingSeasonTrailer() const;
    int stereoModeForPlayingAsset() const;

    // Channels.
    bool playLive(const OrvDataStorageItem &channel, bool forceNewStream);
    Orv::PlayerAccess playChannelFromSavedPosition(const OrvDataStorageItem &channel) override;
    Orv::PlayerAccess resumeChannelOrPlayFromSavedPosition(const OrvDataStorageItem &channel) override;
    Orv::PlayerAccess playChannelFromTime(const OrvDataStorageItem &channel, unsigned int time) override;
    Orv::PlayerAccess switchChannelQuality(const OrvDataStorageItem &channel, int quality, int control);
    // By an explicit address: no check, the remembered channel stays.
    void playChannel(const OrvDataStorageItem &channel, const QString &url);
    void playChannel(const OrvDataStorageItem &channel);
    void playChannel(int channelId);
    bool playProgramFromStart(const QString &programId);
    bool playNPVRProgram(int recordId, Zu::PlayFrom from);
    bool playLPVRProgram(int programSId, Zu::PlayFrom from);
    bool switchToChannelBackupUrlIfAvailable();
    void resetToBaseChannelUrlLevel();
    // 0 main address, 1 first backup, 2 second backup.
    int channelUrlLevel() const;

    // Video on demand and other media.
    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position) override;
    bool playMovieTrailer(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float position);
    bool playSeasonTrailer(const Sdp::Season &season, const Sdp::Vod::Asset &asset, float position);
    Orv::PlayerAccess playKaraoke(Orv::KaraokeSong *song, const OrvDataStorageItem &record);
    // A station record of the radio module.
    bool playRadio(const OrvDataStorageItem &station);
    bool playFile(const QString &url);
    bool playLocalFile(const QString &path);
    void playMessage(const QString &messageId);
    void playManualVideo(const QUrl &url);

    // Tracks.
    void setSubtitlesTrack(int pid);
    void setTeletextPage(int page);
    void saveTeletextPageForCurrentChannel(const QString &page);
    QString savedTeletextPageForCurrentChannel() const;

    // The shell's view: plays the channel of the last channel request live.
    void playLive(bool forceNewStream) override;

public Q_SLOTS:
    void updatePlayerStateToProfileRestrictions();
    void onTvModuleChangeEvent(const OrvSDPBTVModuleEvent &event);
    void onCodecNotSupported();
    void onHddNotAvailable();
    void onHddAvailable();

private:
    Q_DECLARE_PRIVATE(OrvZuPlayerFacade)
    Q_DISABLE_COPY(OrvZuPlayerFacade)
    std::unique_ptr<OrvZuPlayerFacadePrivate> d_ptr;
};

#endif // ORVZUPLAYERFACADE_H
