#ifndef ORVPLAYERWIDGETCONTROLLER_H
#define ORVPLAYERWIDGETCONTROLLER_H

#include "catalogue/orvwidgetcontroller.h"
#include "orvplayermanager.h"
#include "orvplayersettingsmodel.h"

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <memory>

class OrvDataStorageItem;
class OrvListView;
class OrvPlayerSettingsWidget;
class OrvPlayerWidgetControllerPrivate;
class OrvSdpProfileSource;
class OrvSubtitlesWidget;
class OrvTeletextWidget;
class OrvZuIconHint;

namespace Zu {
class ApplicationContext;
}

// Goes with a playback bar on a full-screen screen: the central hint that
// flashes the new player state, and the two-level player settings panel
// (sound tracks, subtitles with teletext pages, channel quality, 3D modes)
// driven from remote-control keys by a small state machine. It also shows
// and resets the screen's subtitles widget and feeds its teletext widget.
class OrvPlayerWidgetController : public OrvWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QSize hintSize READ hintSize WRITE setHintSize)
    Q_PROPERTY(QString imagePrefix READ imagePrefix WRITE setImagePrefix)
    Q_PROPERTY(int selectionFrameWidth READ selectionFrameWidth WRITE setSelectionFrameWidth)
public:
    enum PanelState {
        CategoriesShown = 0,
        ItemsShown = 1,
        Closed = 2
    };

    // Where the settings come from; null members are taken from the
    // context (the program's one when null) as the program wires them.
    struct Sources {
        Zu::ApplicationContext *context = nullptr;
        OrvPlayerManager *manager = nullptr;
        // Where the current profile is sent from after a choice.
        OrvSdpProfileSource *profiles = nullptr;
        OrvPlayerSettingsModel::Sources settings;
    };

    explicit OrvPlayerWidgetController(QWidget *widget);
    OrvPlayerWidgetController(QWidget *widget, const Sources &sources);
    ~OrvPlayerWidgetController() override;

    QSize hintSize() const;
    void setHintSize(const QSize &size);
    QString imagePrefix() const;
    void setImagePrefix(const QString &prefix);
    int selectionFrameWidth() const;
    void setSelectionFrameWidth(int width);
    int hideDelay() const;
    void setHideDelay(int msecs);
    bool isEnabledHint() const;
    void setEnabledHint(bool enabled);
    bool isSettingsShowing() const;
    void closeSettingsIfOpened();
    // Not owned; null detaches.
    void setSubtitlesWidget(OrvSubtitlesWidget *widget);
    void setTeletextWidget(OrvTeletextWidget *widget);

    OrvPlayerSettingsWidget *settingsWidget() const;
    OrvListView *categoryView() const;
    OrvListView *itemView() const;
    OrvPlayerSettingsModel *categoryModel() const;
    OrvPlayerSettingsModel *itemModel() const;
    OrvZuIconHint *hint() const;
    // The picture name the hint showed last; empty when none.
    QString lastHintImage() const;
    // -1 before the panel was first shown.
    int panelState() const;

    // The picture of a player-manager state at the player's speed.
    static QString hintImageName(int state, int speed);

public Q_SLOTS:
    void onPlayerStateChanged(int state);
    void showSettings();
    void hideSettings();
    void onControllerStateChanged(int state);
    void onControllerOutput(int output);
    void onButtonPressed(int id);
    void onItemActivated(const OrvDataStorageItem &item);
    void onSetPositionRewindStarted(OrvPlayerManager::Direction direction);
    void onSetPositionRewindFinished();
    void reload();

Q_SIGNALS:
    void settingsAvailable(bool available);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showIconForName(const QString &name);

    std::unique_ptr<OrvPlayerWidgetControllerPrivate> d;
    QPointer<OrvSubtitlesWidget> m_subtitlesWidget;
};

#endif // ORVPLAYERWIDGETCONTROLLER_H
