#ifndef ORVZUTVWINDOWMODULE_H
#define ORVZUTVWINDOWMODULE_H

#include "app/core/barkerpanelhost.h"
#include "playback/baseplaybackmodule.h"
#include "tvscreens/tvcommerceschedule.h"

#include <QtCore/QDateTime>
#include <QtCore/QModelIndex>

#include <memory>

class OrvZuTvWindow;
class OrvZuTvWindowModulePrivate;
class QTimer;

namespace Zu {
class ApplicationContext;
class ProgramListModel;
} // namespace Zu

// Full-screen live TV, registered as "TV": the screen while a channel, a
// time-shifted programme or a recording plays. Its key controller says
// which overlay of the TV window is open; remote keys become controller
// inputs, channel and programme switches become action strings, media keys
// drive the player manager, a paused channel gets the offer to resume it,
// and the TV-commerce schedule (when one is given) is told of what plays.
// Everything it is handed stays owned by the caller, except the schedule.
// GUI thread only.
class OrvZuTvWindowModule : public Zu::BasePlaybackModule, public Zu::BarkerPanelHost, public Zu::TvCommerceHost
{
    Q_OBJECT
public:
    // Controller states: which overlay is open.
    enum ControllerState {
        State_FullScreen = 0,
        State_RecommendedContent = 1,
        State_RecommendedChannels = 2,
        State_ProgramInfo = 3,
        State_PlayerFull = 4,
        State_PlayerSmall = 5,
        State_ChannelList = 6,
        State_Inactive = 7,
        State_BarkerPanel = 8,
        State_TvCommerceBanner = 9,
        State_TvCommerceMicrosite = 10
    };
    // Controller inputs besides key codes.
    enum ControllerInput {
        Input_OpenPlayer = 0,
        Input_ProgramListOk = 1,
        Input_Back = 2,
        Input_UserIdle = 3,
        Input_OpenBarkerPanel = 4,
        Input_BarkerPanelHidden = 5,
        Input_BannerActivated = 6,
        Input_BannerClosed = 7,
        Input_PlayTimeShifted = 42,
        Input_PlayPauseLive = 43
    };

    // The context gives the player manager, the broadcast-TV module, the
    // shell, the notification engine and the configuration; a null context
    // or part leaves out what needs it.
    explicit OrvZuTvWindowModule(Zu::ApplicationContext *context, QObject *parent = nullptr);
    ~OrvZuTvWindowModule() override;

    // Takes the TV-commerce schedule; null means no TV commerce.
    void setTvCommerceSchedule(std::unique_ptr<Zu::TvCommerceSchedule> schedule);
    Zu::TvCommerceSchedule *tvCommerceSchedule() const;

    // Called by the shell.
    int channelIdByNumber(int number) const;
    void onMediaSourceChanged();

    // Null before the view is built.
    OrvZuTvWindow *window() const;
    Zu::ProgramListModel *programListModel() const;
    QTimer *idleTimer() const;
    bool isPlayerEnabled() const;
    bool pausePromptPending() const;

    QList<QPair<int, QString>> tooltip() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Zu::BarkerPanelHost
    void setBarkerPanelVisible(bool visible) override;

    // Zu::TvCommerceHost
    int tvCommerceState() const override;
    void setTvCommerceState(int state) override;
    void setMicrositeBanner(const gstv::Banner &banner) override;
    gstv::Banner micrositeBanner() const override;
    void showMicrosite() override;
    MicrositeWidget *micrositeWidget() const override;
    MicrositeBannerWidget *micrositeBannerWidget() const override;
    QString lastPlayedChannelId() const override;
    qint64 currentBcid() const override;

public Q_SLOTS:
    void hidePlayerWidget();
    void processChannelSwitch();
    void onSwitchToPreviousProgram(const QDateTime &programEndTime);
    void onSwitchToNextProgram(const QDateTime &programBeginTime);
    void onPlayerButtonPressed(int id);
    void onProgramActionTriggered(int id);
    void switchToCurrentProgram();
    void setSelectedChannel();
    void onStartedPausePlaying();
    void onAcceptPlayChannel();
    void onPlayerIdleTimeout();
    void onPlayerStateChanged(int state) override;
    void showNoPauseLiveMessage();
    void processControllerState(int state) override;
    void processControllerOutput(int output) override;

private Q_SLOTS:
    void continuePausedChannel();

protected:
    void onInitView(QWidget *parent) override;
    void onActivate() override;
    void onDeactivate() override;
    bool onInstructionReceived(const QString &instructions) override;
    void onUserActivityIdle() override;
    void updateTranslatedText() override;
    int inputForController(int state, int key) override;
    void initControllerTransitions() override;

private:
    friend class OrvZuTvWindowModulePrivate;
    std::unique_ptr<OrvZuTvWindowModulePrivate> d;
};

#endif // ORVZUTVWINDOWMODULE_H
