#include "orvzuvideoplaybackwindow.h"

#include "app/core/vodplaybackaccess.h"
#include "catalogue/episodelayouts.h"
#include "catalogue/widgetfactory.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "orvplaybacktimersource.h"
#include "orvplayermanager.h"
#include "orvplayersettingswidget.h"
#include "orvplayerwidgetcontroller.h"
#include "orvsubtitleswidget.h"
#include "orvzulocalfileplaybackinfowidget.h"
#include "orvzuplayerwidget.h"
#include "orvzuvideoplaybackinfowidget.h"
#include "playbackwidgetfactory.h"
#include "playbackwindowparts.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/orvzuiconhint.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>

namespace {
const int kPlaybackWindowEpisodePopupMsecs = 10 * 1000;
const int kPlaybackWindowBackKey = 0x0101000C;
const int kPlaybackWindowDefaultInfoHeight = 200;

void playbackWindowSlide(QWidget *widget)
{
    OrvSlideEffect::start(widget);
}

void playbackWindowSetVisible(QWidget *widget, bool visible)
{
    setVisibleWithAnimationEffect(widget, visible, playbackWindowSlide);
}
} // namespace

class OrvZuVideoPlaybackWindowPrivate
{
public:
    explicit OrvZuVideoPlaybackWindowPrivate(OrvZuVideoPlaybackWindow *window)
        : q(window)
    {
    }

    bool recommendationsVisible() const { return recommended && !recommended->isHidden(); }
    bool recommendationsFocused() const { return recommended && hasWidgetFocus(recommended); }
    void returnFocusToPlayer()
    {
        if (player->mode() == OrvZuPlayerWidget::Mode_Normal)
            player->setButtonsFocus();
        else
            player->setFocus(Qt::OtherFocusReason);
    }
    bool keyPress(QKeyEvent *event);
    void relayout();

    OrvZuVideoPlaybackWindow *q;
    QPointer<Zu::PlaybackRecommendations> recommended;
    OrvSubtitlesWidget *subtitles = nullptr;
    QPointer<Zu::PlaybackEpisodeInfo> episodeInfo;
    OrvZuVideoPlaybackInfoWidget *vodInfo = nullptr;
    OrvZuLocalFilePlaybackInfoWidget *localFileInfo = nullptr;
    OrvZuPlayerWidget *player = nullptr;
    OrvPlayerWidgetController *controller = nullptr;
    QPointer<Zu::PlaybackRadioLogo> radioLogo;
    OrvPlaybackTimer *episodePopupTimer = nullptr;
    OrvRenderWidget *episodePopup = nullptr;
    int playbackInfoHeight = kPlaybackWindowDefaultInfoHeight;
    OrvPlayerManager *manager = nullptr;
    OrvZuVideoPlaybackWindow::Mode mode = OrvZuVideoPlaybackWindow::Mode_Hidden;
};

bool OrvZuVideoPlaybackWindowPrivate::keyPress(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Up) {
        if (recommendationsVisible() && hasWidgetFocus(player)) {
            recommended->setFocus(Qt::OtherFocusReason);
            recommended->emitViewSelectionChanged();
            return true;
        }
        if (recommendationsFocused()) {
            recommended->hide();
            returnFocusToPlayer();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Down) {
        if (recommendationsFocused()) {
            returnFocusToPlayer();
            return true;
        }
        return false;
    }
    if (key == kPlaybackWindowBackKey) {
        if (recommendationsFocused())
            returnFocusToPlayer();
        if (recommendationsVisible()) {
            recommended->hide();
            return true;
        }
    }
    return false;
}

void OrvZuVideoPlaybackWindowPrivate::relayout()
{
    const QRect area = q->contentsRect();
    const int width = area.width();
    for (QWidget *panel : {static_cast<QWidget *>(vodInfo), static_cast<QWidget *>(episodeInfo.data()),
                           static_cast<QWidget *>(localFileInfo)}) {
        if (!panel)
            continue;
        panel->resize(width, playbackInfoHeight);
        alignWidget(panel, Qt::AlignTop | Qt::AlignLeft);
    }
    resizeToSizeHint(player);
    alignWidget(player, Qt::AlignBottom | Qt::AlignLeft);
    if (radioLogo) {
        radioLogo->resize(q->size());
        alignWidget(radioLogo, Qt::AlignCenter);
    }
    if (OrvZuIconHint *hint = controller->hint())
        alignWidget(hint, Qt::AlignCenter);
    if (OrvPlayerSettingsWidget *settings = controller->settingsWidget())
        alignWidget(settings, Qt::AlignCenter);
    subtitles->resize(width, subtitles->height());
    alignWidget(subtitles, Qt::AlignBottom | Qt::AlignHCenter);
    episodePopup->resize(width, episodePopup->height());
    alignWidget(episodePopup, Qt::AlignTop | Qt::AlignHCenter);
}

OrvZuVideoPlaybackWindow::OrvZuVideoPlaybackWindow(Zu::VodPlaybackAccess *service, QWidget *parent)
    : OrvZuVideoPlaybackWindow(service, parent, Sources())
{
}

OrvZuVideoPlaybackWindow::OrvZuVideoPlaybackWindow(Zu::VodPlaybackAccess *service, QWidget *parent,
                                                   const Sources &sources)
    : QWidget(parent, Qt::SubWindow)
    , d(std::make_unique<OrvZuVideoPlaybackWindowPrivate>(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    d->manager = sources.manager ? sources.manager : OrvPlayerManager::instance();
    Zu::PlaybackWindowParts *parts = sources.parts ? sources.parts : Zu::PlaybackWindowParts::instance();
    OrvPlaybackTimerSource *timers = sources.timers ? sources.timers : OrvPlaybackTimerSource::qtTimers();

    if (parts) {
        d->recommended = parts->createRecommendedMoviesWidget(this);
        d->episodeInfo = parts->createEpisodeInfoWidget(this);
        d->radioLogo = parts->createRadioLogo(this);
    }
    if (d->recommended) {
        d->recommended->installEventFilter(this);
        d->recommended->retranslate();
        d->recommended->setHintLabelsVisible(false);
        connect(d->recommended, &Zu::PlaybackRecommendations::recommendedMovieSelected, this,
                &OrvZuVideoPlaybackWindow::onRecommendedMovieSelected);
    }
    d->subtitles = new OrvSubtitlesWidget(this);
    d->subtitles->setObjectName(QStringLiteral("VodSubtitlesWidget"));
    if (d->episodeInfo) {
        connect(d->episodeInfo, &Zu::PlaybackEpisodeInfo::buttonPressed, this, &OrvZuVideoPlaybackWindow::buttonPressed);
        connect(d->episodeInfo, &Zu::PlaybackEpisodeInfo::currentChanged, this,
                &OrvZuVideoPlaybackWindow::currentEpisodeChanged);
    }
    d->vodInfo = new OrvZuVideoPlaybackInfoWidget(this);
    connect(d->vodInfo, &OrvZuVideoPlaybackInfoWidget::buttonPressed, this, &OrvZuVideoPlaybackWindow::buttonPressed);
    d->localFileInfo = new OrvZuLocalFilePlaybackInfoWidget(this);

    d->player = createPlayer(this, d->manager);
    d->player->setPlaybackService(service ? service : Zu::VodPlaybackAccess::instance());
    d->player->installEventFilter(this);
    connect(d->player, &OrvZuPlayerWidget::buttonPressed, this, &OrvZuVideoPlaybackWindow::playerButtonPressed);
    connect(d->player, &OrvZuPlayerWidget::selectedAssetTypeButtonChanged, this,
            &OrvZuVideoPlaybackWindow::selectedAssetTypeButtonChanged);
    d->controller = createPlayerWidgetController(this, d->manager);
    d->controller->setSubtitlesWidget(d->subtitles);
    connect(d->controller, &OrvPlayerWidgetController::settingsAvailable, d->player,
            &OrvZuPlayerWidget::setSettingsEnabled);
    connect(d->manager, &OrvPlayerManager::stateChanged, this, &OrvZuVideoPlaybackWindow::onMediaStateChangeEvent);

    d->episodePopupTimer = timers->createTimer(this);
    d->episodePopupTimer->setObjectName(QStringLiteral("episodePopupTimer"));
    d->episodePopupTimer->setSingleShot(true);
    d->episodePopupTimer->setInterval(kPlaybackWindowEpisodePopupMsecs);
    connect(d->episodePopupTimer, &OrvPlaybackTimer::timeout, this, &OrvZuVideoPlaybackWindow::hideEpisodePopup);
    d->episodePopup = createRenderWidget(this, initEpisodePopupRender, QStringLiteral("EpisodePopupRender"));
    d->episodePopup->setObjectName(QStringLiteral("EpisodePopup"));
    // The name follows each episode's picture as drawn.
    d->episodePopup->setDynamicLayout(true);
    d->episodePopup->setBackgroundRole(QPalette::Base);
    d->episodePopup->setAutoFillBackground(true);

    hideAllChildren(this);
}

OrvZuVideoPlaybackWindow::~OrvZuVideoPlaybackWindow() = default;

void OrvZuVideoPlaybackWindow::setMode(Mode mode)
{
    d->mode = mode;
    const bool playerShown = mode == Mode_Player || mode == Mode_PlayerNoRewind || mode == Mode_PlayerNoButtons;
    if (mode == Mode_EpisodeInfo) {
        d->episodePopupTimer->stop();
        d->episodePopup->hide();
    }
    d->controller->setEnabledHint(playerShown);
    d->subtitles->show();
    if (playerShown) {
        d->player->setMode(mode == Mode_Player           ? OrvZuPlayerWidget::Mode_Normal
                           : mode == Mode_PlayerNoRewind ? OrvZuPlayerWidget::Mode_NoRewind
                                                         : OrvZuPlayerWidget::Mode_NoButtons);
        resizeToSizeHint(d->player);
        alignWidget(d->player, Qt::AlignBottom | Qt::AlignLeft);
        d->player->open();
    }
    if (d->radioLogo)
        d->radioLogo->setVisible(d->manager->isRadio());
    if (d->recommended) {
        d->recommended->resize(width(), d->playbackInfoHeight);
        alignWidget(d->recommended, Qt::AlignBottom | Qt::AlignLeft, QMargins(0, 0, 0, currentPlayerHeight()));
    }
    playbackWindowSetVisible(d->player, playerShown);
    playbackWindowSetVisible(d->vodInfo, mode == Mode_VodInfo);
    playbackWindowSetVisible(d->localFileInfo, mode == Mode_LocalFileInfo);
    if (d->episodeInfo)
        playbackWindowSetVisible(d->episodeInfo, mode == Mode_EpisodeInfo);

    switch (mode) {
    case Mode_Hidden:
        setFocusInSubWindow(this);
        break;
    case Mode_PlayerNoButtons:
        setFocusInSubWindow(d->player);
        break;
    case Mode_VodInfo:
        setFocusInSubWindow(d->vodInfo);
        break;
    case Mode_EpisodeInfo:
        if (d->episodeInfo)
            setFocusInSubWindow(d->episodeInfo);
        break;
    case Mode_LocalFileInfo:
        setFocusInSubWindow(d->localFileInfo);
        break;
    case Mode_Player:
    case Mode_PlayerNoRewind:
        break; // open() focused the bar's buttons
    }
}

OrvZuVideoPlaybackWindow::Mode OrvZuVideoPlaybackWindow::mode() const
{
    return d->mode;
}

int OrvZuVideoPlaybackWindow::currentPlayerHeight() const
{
    switch (d->player->mode()) {
    case OrvZuPlayerWidget::Mode_Normal:
    case OrvZuPlayerWidget::Mode_NoRewind:
        return d->player->heightHintNormalMode();
    case OrvZuPlayerWidget::Mode_NoButtons:
        return d->player->heightHintNoButtonMode();
    }
    return 0;
}

void OrvZuVideoPlaybackWindow::showPlayerSettings()
{
    d->controller->showSettings();
}

void OrvZuVideoPlaybackWindow::hidePlayerSettings()
{
    d->controller->closeSettingsIfOpened();
}

bool OrvZuVideoPlaybackWindow::isSettingsShowing() const
{
    return d->controller->isSettingsShowing();
}

void OrvZuVideoPlaybackWindow::setEpisodeModel(QAbstractItemModel *model)
{
    if (d->episodeInfo)
        d->episodeInfo->setModel(model);
}

void OrvZuVideoPlaybackWindow::setEpisodeCurrentIndex(const QModelIndex &index)
{
    if (d->episodeInfo)
        d->episodeInfo->setCurrentIndex(index);
}

void OrvZuVideoPlaybackWindow::setEpisodePresentationModel(Zu::MovieCardModelAccess *model)
{
    if (d->episodeInfo)
        d->episodeInfo->setPresentationModel(model);
}

void OrvZuVideoPlaybackWindow::showEpisodePopup(const QModelIndex &index)
{
    d->episodePopup->setContentIndex(index);
    playbackWindowSetVisible(d->episodePopup, true);
    d->episodePopupTimer->start();
}

void OrvZuVideoPlaybackWindow::hideEpisodePopup()
{
    d->episodePopupTimer->stop();
    playbackWindowSetVisible(d->episodePopup, false);
}

void OrvZuVideoPlaybackWindow::setNextPreviousPlayerButtonsVisible(bool visible)
{
    d->player->setNextPreviousButtonsVisible(visible);
}

void OrvZuVideoPlaybackWindow::setPlayerTooltipMode(bool on)
{
    d->player->setToolTipMode(on);
}

Zu::RadioButtonBox *OrvZuVideoPlaybackWindow::assetTypeButtonBox() const
{
    return d->player->assetTypeButtonBox();
}

void OrvZuVideoPlaybackWindow::setRadioStationLogo(const QString &url)
{
    if (d->radioLogo)
        d->radioLogo->setUrl(url);
}

void OrvZuVideoPlaybackWindow::setSubtitleProcessingEnabled(bool enabled)
{
    d->subtitles->setSubtitleProcessingEnabled(enabled);
}

int OrvZuVideoPlaybackWindow::playbackInfoHeight() const
{
    return d->playbackInfoHeight;
}

void OrvZuVideoPlaybackWindow::setPlaybackInfoHeight(int height)
{
    d->playbackInfoHeight = qMax(0, height);
    d->relayout();
}

OrvZuPlayerWidget *OrvZuVideoPlaybackWindow::playerWidget() const
{
    return d->player;
}

OrvPlayerWidgetController *OrvZuVideoPlaybackWindow::playerController() const
{
    return d->controller;
}

OrvSubtitlesWidget *OrvZuVideoPlaybackWindow::subtitlesWidget() const
{
    return d->subtitles;
}

OrvZuVideoPlaybackInfoWidget *OrvZuVideoPlaybackWindow::vodInfoWidget() const
{
    return d->vodInfo;
}

OrvZuLocalFilePlaybackInfoWidget *OrvZuVideoPlaybackWindow::localFileInfoWidget() const
{
    return d->localFileInfo;
}

OrvRenderWidget *OrvZuVideoPlaybackWindow::episodePopup() const
{
    return d->episodePopup;
}

Zu::PlaybackEpisodeInfo *OrvZuVideoPlaybackWindow::episodeInfoWidget() const
{
    return d->episodeInfo;
}

Zu::PlaybackRecommendations *OrvZuVideoPlaybackWindow::recommendedMoviesWidget() const
{
    return d->recommended;
}

Zu::PlaybackRadioLogo *OrvZuVideoPlaybackWindow::radioLogo() const
{
    return d->radioLogo;
}

bool OrvZuVideoPlaybackWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == d->player || watched == d->recommended)) {
        if (d->keyPress(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuVideoPlaybackWindow::setContentIndex(const QModelIndex &index)
{
    d->vodInfo->setContentIndex(index);
    d->localFileInfo->setContentIndex(index);
}

void OrvZuVideoPlaybackWindow::setContentFieldData(const QModelIndex &index, int role)
{
    d->vodInfo->setContentFieldData(index, role);
}

void OrvZuVideoPlaybackWindow::onRecommendedMovieSelected()
{
    if (!d->recommended)
        return;
    const QString link = d->recommended->selectedMovieLink();
    if (link.isEmpty())
        return;
    d->recommended->hide();
    if (OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance()) {
        statistics->logShelfVodSelected(d->recommended->selectedMovieId(),
                                        quint32(qMax(0, d->recommended->selectedPosition())),
                                        QStringLiteral("SUPER_PREMIER_") + d->recommended->selectedShelfId(),
                                        quint32(qMax(0, d->recommended->selectedMovieDuration())),
                                        orv_currentDateTime());
    }
    Q_EMIT requestAction(link);
}

void OrvZuVideoPlaybackWindow::onMediaStateChangeEvent(int state)
{
    if (!d->recommended)
        return;
    d->recommended->setVisible(state == OrvPlayerManager::Paused && !isOpenedOrOpening(d->vodInfo));
}

void OrvZuVideoPlaybackWindow::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        d->relayout();
    QWidget::customEvent(event);
}

void OrvZuVideoPlaybackWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

#include "moc_orvzuvideoplaybackwindow.cpp"
