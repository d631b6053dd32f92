#ifndef ORVPLAYERSETTINGSMODEL_H
#define ORVPLAYERSETTINGSMODEL_H

#include "models/orvdataitemlistmodel.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class OrvPlayer;
class OrvPlayerManager;
class OrvSDPBTVModule;
class OrvZuPlayerFacade;
class OrvZuSettingsFacade;
class OrvUserProfileEngine;
class OrvPlayerSettingsModelPrivate;

namespace Zu {
class MulticastQualitySelector;
}

// The rows of the player settings panel. In category mode the rows are the
// fixed items the controller sets; in sub-menu mode they are the entries of
// the current category (sound tracks, subtitles, 3D modes, channel
// qualities) for the media now playing, one of them marked, and editing
// the mark applies that entry.
class OrvPlayerSettingsModel : public OrvDataItemListModel
{
    Q_OBJECT
public:
    enum PlayerSettingsMode {
        CategoriesMode = 0,
        SubMenuMode = 1
    };
    enum PlayerSettingsCategory {
        SoundTracksCategory = 0,
        SubtitlesCategory = 1,
        StereoModesCategory = 2,
        ChannelQualityCategory = 3,
        NoCategory = 4
    };

    // Where the entries come from and go to; none is owned, any may be null
    // (its entries are then missing). The player is OrvPlayer::player()
    // when null; the engine's current profile is asked each time.
    struct Sources {
        OrvSDPBTVModule *tvModule = nullptr;
        OrvZuPlayerFacade *playerFacade = nullptr;
        OrvZuSettingsFacade *settingsFacade = nullptr;
        Zu::MulticastQualitySelector *quality = nullptr;
        OrvPlayerManager *playerManager = nullptr;
        OrvPlayer *player = nullptr;
        OrvUserProfileEngine *profiles = nullptr;
    };

    explicit OrvPlayerSettingsModel(const Sources &sources, QObject *parent = nullptr);
    ~OrvPlayerSettingsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setMode(PlayerSettingsMode mode);
    PlayerSettingsMode mode() const;
    void setFixedItemsAndReset(const QList<OrvDataStorageItem> &items);
    int currentCategory() const;
    void setCategory(int category);

    // True when the category has a choice (more than one entry).
    bool hasSoundtracks() const;
    bool hasSubtitles() const;
    bool hasStereoModes() const;

    QString savedTeletextPageForCurrentChannel() const;
    void updateCurrentTeletextIfNeed();

public Q_SLOTS:
    void collectPlayerSettings();

Q_SIGNALS:
    void itemActivated(const OrvDataStorageItem &item);

protected:
    QByteArray fieldName(int role) const override;

private:
    void updateTracks(int category);
    void fillStereoModes();
    void fillChannelQualityItems();
    bool saveCurrentItem(const OrvDataStorageItem &item);
    void markOnly(QList<OrvDataStorageItem> &list, int row);

    std::unique_ptr<OrvPlayerSettingsModelPrivate> d;
};

#endif // ORVPLAYERSETTINGSMODEL_H
