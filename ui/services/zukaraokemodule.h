#ifndef ZUKARAOKEMODULE_H
#define ZUKARAOKEMODULE_H

#include "app/core/karaokemoduleaccess.h"
#include "app/core/orvapplicationmodule.h"

#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

#include <memory>

class OrvZuCategorizedContentWindow;
class ZuKaraokeFrame;
class ZuKaraokeModulePrivate;
class ZuKaraokeSearchFrame;

namespace Orv {
class KaraokeGenresModel;
class KaraokePlaylistModel;
class KaraokeSongsModel;
class SdpKaraokeModule;
} // namespace Orv

// The karaoke catalogue ("Karaoke"): four fixed categories (all songs by
// performer -1, by name -2, the playlist -4, search -3) before the genres,
// and the songs of the chosen one. OK plays a song under an active karaoke
// subscription and adds it to the playlist; without an active one the
// subscription is offered, and a song no subscription sells says that
// none is available. The playback screen gets
// "karaoke?name=<performer - name>", percent-encoded. Instructions:
// "openPlaylist" and "openGenre?id=<id>". Installs itself as the
// controller's karaoke access while it lives.
class ZuKaraokeModule : public OrvApplicationModule, public Zu::KaraokeModuleAccess
{
    Q_OBJECT

public:
    enum State {
        CategoryState = 0,
        ContentState = 1,
        InactiveState = 2
    };
    enum CategoryId {
        AllByPerformerCategory = -1,
        AllByNameCategory = -2,
        SearchCategory = -3,
        PlaylistCategory = -4
    };

    // karaoke: not owned, may be null (the screen then stays empty).
    explicit ZuKaraokeModule(Orv::SdpKaraokeModule *karaoke, QObject *parent = nullptr);
    ~ZuKaraokeModule() override;

    bool nextSongFromPlaylist(int songId, Orv::KaraokeSong *next) const override;
    bool songForId(int songId, Orv::KaraokeSong *song) const override;
    int playSong(const Orv::KaraokeSong &song, const QList<OrvDataStorageItem> &abonements) override;

    // The instruction "VideoPlayback" gets for the song.
    static QString playbackInstruction(const Orv::KaraokeSong &song);

    int currentCategoryId() const;
    // Null until the view is built.
    OrvZuCategorizedContentWindow *window() const;
    ZuKaraokeFrame *karaokeFrame() const;
    ZuKaraokeSearchFrame *searchFrame() const;
    // Null without karaoke data.
    Orv::KaraokeGenresModel *genresModel() const;
    Orv::KaraokeSongsModel *songsModel() const;
    Orv::KaraokePlaylistModel *playlistModel() const;

public Q_SLOTS:
    void search(const QString &text);
    void subscribeAbonement(const QVariant &serviceId);
    void onButtonPressed(int id);
    void onCurrentChanged(const QModelIndex &index);
    void switchToCategorySelectedInWindow();
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void initControllerTransitions() override;
    void updateTranslatedText() override;
    int inputForController(int state, int key) override;

private:
    friend class ZuKaraokeModulePrivate;
    std::unique_ptr<ZuKaraokeModulePrivate> d;
};

#endif // ZUKARAOKEMODULE_H
