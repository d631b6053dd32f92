#include "tvscreens/orvzutvwindow.h"

#include "catalogue/channellayouts.h"
#include "catalogue/views/tvviewfactory.h"
#include "catalogue/widgetfactory.h"
#include "core/orvconfig.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "player/orvplayer.h"
#include "playback/orvplayersettingswidget.h"
#include "playback/orvplayerwidgetcontroller.h"
#include "playback/orvsubtitleswidget.h"
#include "playback/orvteletextwidget.h"
#include "playback/orvzuplayerwidget.h"
#include "playback/playbackwidgetfactory.h"
#include "services/tvcommerce/micrositebannerwidget.h"
#include "services/tvcommerce/micrositewidget.h"
#include "statistics/orvstatisticscollector.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "toolkit/orvrenderwidget.h"
#include "toolkit/orvslideeffect.h"
#include "toolkit/orvstylemanager.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "app/core/linktoaction.h"
#include "tvscreens/widgets/epginfowidget.h"
#include "tvscreens/widgets/orvzuchannellistwindow.h"
#include "tvscreens/widgets/orvzurecommendedchannelswindow.h"
#include "tvscreens/widgets/orvzurecommendedcontentwindow.h"
#include "tvscreens/widgets/recommendedmovieswidget.h"
#include "widgets/orvzuiconhint.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QEasingCurve>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

namespace {

const int kTvWindowPopupMsecs = 5000;
const int kTvWindowShelfAnimationMsecs = 300;
const int kTvWindowDefaultHiderSeconds = 3;
const float kTvWindowShelfShown = 1.0f;
const float kTvWindowShelfMinimized = 0.4f;
const int kTvWindowChannelUpKey = 0x01010006;
const int kTvWindowChannelDownKey = 0x01010007;

void tvWindowSlide(QWidget *widget)
{
    OrvSlideEffect::start(widget);
}

void tvWindowSetVisible(QWidget *widget, bool visible)
{
    setVisibleWithAnimationEffect(widget, visible, tvWindowSlide);
}

bool tvWindowFuzzyEqual(float a, float b)
{
    return qAbs(a - b) <= 0.00001f * qMax(qAbs(a), qAbs(b));
}

// "promoShelfHiderAnimationDuration" of [UI] in seconds; anything but a
// positive number keeps the default.
int tvWindowHiderMsecs()
{
    int seconds = kTvWindowDefaultHiderSeconds;
    if (OrvConfig *config = OrvConfig::instance()) {
        bool ok = false;
        const int value = config->value(QStringLiteral("UI"), QStringLiteral("promoShelfHiderAnimationDuration"),
                                        kTvWindowDefaultHiderSeconds)
                              .toInt(&ok);
        if (ok && value > 0 && value <= 3600)
            seconds = value;
    }
    return seconds * 1000;
}

} // namespace

class OrvZuTvWindowPrivate
{
public:
    explicit OrvZuTvWindowPrivate(OrvZuTvWindow *window) : q(window) { }

    void relayout();
    int channelPopupHeight() const;
    void startShelfAnimation(bool forward);
    bool channelKey(QKeyEvent *event);
    void armPopupTimer();
    void stopPopupTimers();
    void popupTimedOut();

    OrvZuTvWindow *q;
    OrvZuPlayerWidget *player = nullptr;
    OrvZuRecommendedChannelsWindow *recommendedChannels = nullptr;
    OrvZuRecommendedContentWindow *recommendedContent = nullptr;
    OrvZuChannelListWindow *channelList = nullptr;
    RecommendedMoviesWidget *shelf = nullptr;
    Zu::EpgInfoWidget *programInfo = nullptr;
    OrvSubtitlesWidget *subtitles = nullptr;
    OrvTeletextWidget *teletext = nullptr;
    OrvRenderWidget *channelPopup = nullptr;
    // A zap shows the popup again while it is up: its timer keeps running
    // and the deadline moves; when the timer fires early, popupRestTimer
    // waits out the rest. popupArmedMsecs is the interval it was armed with.
    QTimer *popupTimer = nullptr;
    QTimer *popupRestTimer = nullptr;
    QDeadlineTimer popupDeadline;
    int popupArmedMsecs = 0;
    OrvPlayerWidgetController *controller = nullptr;
    OrvRenderButtonWidget *barkerPanel = nullptr;
    MicrositeWidget *microsite = nullptr;
    MicrositeBannerWidget *micrositeBanner = nullptr;
    OrvZuTvWindow::Mode mode = OrvZuTvWindow::Mode_FullScreen;
    float showedPart = kTvWindowShelfShown;
    bool animationEnabled = true;
    QPropertyAnimation *animation = nullptr;
    QTimer *hiderTimer = nullptr;
};

int OrvZuTvWindowPrivate::channelPopupHeight() const
{
    const QMargins margins = channelPopup->contentsMargins();
    int content = channelPopup->minimumHeight();
    if (const OrvItemRender *render = channelPopup->render()) {
        const int spacing = render->property("spacing").toInt();
        const int text = 2 * channelPopup->fontMetrics().lineSpacing() + spacing + render->property("progressBarHeight").toInt();
        content = qMax(content, qMax(render->property("channelIconSize").toSize().height(), text));
    }
    return qMax(content, channelPopup->fontMetrics().lineSpacing()) + margins.top() + margins.bottom();
}

void OrvZuTvWindowPrivate::relayout()
{
    if (!player)
        return; // still under construction
    const QRect area = q->contentsRect();
    const QRect safe = safeContentsRect(q);
    const int shelfHeight = shelf->minimumHeight();

    // The recommendation windows keep the width they ask for; without one
    // they span the window, as they are drawn to.
    for (QWidget *recommendation : {static_cast<QWidget *>(recommendedContent), static_cast<QWidget *>(recommendedChannels)}) {
        const int hint = recommendation->sizeHint().width();
        recommendation->resize(hint > 0 ? qMin(hint, area.width()) : area.width(), area.height());
    }
    alignWidget(recommendedContent, Qt::AlignTop | Qt::AlignLeft);
    alignWidget(recommendedChannels, Qt::AlignTop | Qt::AlignRight);

    // Truncated; the small bias keeps an animation that ends a hair under
    // 0.4 from losing a pixel.
    channelList->setGeometry(area.adjusted(0, 0, 0, -int(shelfHeight * showedPart + 0.001f)));
    channelList->updatePreviewPosition();

    // Its own height is the one it asks for at the full width.
    programInfo->resize(area.width(), programInfo->sizeHint().height());
    alignWidget(programInfo, Qt::AlignTop | Qt::AlignHCenter);
    resizeToSizeHint(player);
    alignWidget(player, Qt::AlignBottom | Qt::AlignHCenter);
    // The popup is a band across the top of the safe area, as high as the
    // channel's logo or its three lines of text need.
    channelPopup->setGeometry(safe.x(), safe.y(), safe.width(), channelPopupHeight());
    if (OrvZuIconHint *hint = controller->hint())
        alignWidget(hint, Qt::AlignCenter);
    if (OrvPlayerSettingsWidget *settings = controller->settingsWidget())
        alignWidget(settings, Qt::AlignCenter);
    subtitles->resize(area.width(), subtitles->height());
    alignWidget(subtitles, Qt::AlignBottom | Qt::AlignHCenter);
    teletext->setGeometry(area);
    // The panel's size comes from the style; it stands on the safe area's bottom.
    const QSize barkerSize = barkerPanel->minimumSize();
    if (!barkerSize.isEmpty())
        barkerPanel->resize(barkerSize.boundedTo(safe.size()));
    alignWidget(barkerPanel, Qt::AlignBottom | Qt::AlignHCenter, safe);
    shelf->setGeometry(0, channelList->height(), area.width(), shelfHeight);
    // Minimized, the shelf shows its header alone: the covers under it would
    // lie below the safe area's bottom edge.
    OrvListView *covers = shelf->listView();
    covers->setVisible(!tvWindowFuzzyEqual(showedPart, kTvWindowShelfMinimized) || covers->hasFocus());
    microsite->setGeometry(area);
}

void OrvZuTvWindowPrivate::startShelfAnimation(bool forward)
{
    const float from = forward ? kTvWindowShelfMinimized : kTvWindowShelfShown;
    const float to = forward ? kTvWindowShelfShown : kTvWindowShelfMinimized;
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
        << (forward ? "start recommendation view Forward animation" : "start recommendation view Backward animation");
    animation->stop();
    if (animationEnabled) {
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->start();
    } else {
        q->setShowedPart(to);
    }
}

void OrvZuTvWindowPrivate::armPopupTimer()
{
    const int msecs = popupTimer->interval();
    popupDeadline.setRemainingTime(msecs);
    // A running timer armed with the same interval fires before the new
    // deadline; a shorter interval needs a new start.
    if ((popupTimer->isActive() || popupRestTimer->isActive()) && msecs >= popupArmedMsecs)
        return;
    popupRestTimer->stop();
    popupArmedMsecs = msecs;
    popupTimer->start();
}

void OrvZuTvWindowPrivate::stopPopupTimers()
{
    popupTimer->stop();
    popupRestTimer->stop();
}

void OrvZuTvWindowPrivate::popupTimedOut()
{
    const qint64 rest = popupDeadline.remainingTime();
    if (rest > 0) {
        popupRestTimer->start(int(rest));
        return;
    }
    q->hideChannelPopup();
}

bool OrvZuTvWindowPrivate::channelKey(QKeyEvent *event)
{
    if (animation->state() == QAbstractAnimation::Running)
        return false;
    const int key = event->key();
    if (key == kTvWindowChannelUpKey) {
        channelList->setFocus(Qt::OtherFocusReason);
        channelList->open();
        if (!q->isRecommendationMinimized())
            startShelfAnimation(false);
        return true;
    }
    if (key == kTvWindowChannelDownKey) {
        if (!hasWidgetFocus(shelf)) {
            shelf->listView()->show();
            shelf->setFocus(Qt::OtherFocusReason);
            shelf->emitViewSelectionChanged();
        }
        hiderTimer->stop();
        if (q->isRecommendationMinimized())
            startShelfAnimation(true);
        return true;
    }
    return false;
}

OrvZuTvWindow::OrvZuTvWindow(QWidget *parent, OrvPlayerManager *manager)
    : QWidget(parent, Qt::SubWindow)
    , d(std::make_unique<OrvZuTvWindowPrivate>(this))
{
    setFocusPolicy(Qt::StrongFocus);
    d->hiderTimer = new QTimer(this);
    d->hiderTimer->setObjectName(QStringLiteral("shelfHiderTimer"));
    d->hiderTimer->setSingleShot(true);
    d->hiderTimer->setInterval(tvWindowHiderMsecs());
    d->animation = new QPropertyAnimation(this);
    d->animation->setDuration(kTvWindowShelfAnimationMsecs);
    d->animation->setEasingCurve(QEasingCurve::InOutQuad);

    OrvZuPlayerWidget *player = nullptr;
    d->subtitles = new OrvSubtitlesWidget(this);
    d->subtitles->setObjectName(QStringLiteral("TvSubtitlesWidget"));
    d->teletext = new OrvTeletextWidget(OrvPlayer::player(), this);
    d->barkerPanel = createBarkerPanel(this);
    player = createPlayer(this, manager);
    d->controller = createPlayerWidgetController(this, manager);
    d->controller->setSubtitlesWidget(d->subtitles);
    d->controller->setTeletextWidget(d->teletext);
    d->recommendedChannels = new OrvZuRecommendedChannelsWindow(this);
    d->recommendedContent = new OrvZuRecommendedContentWindow(this);
    d->programInfo = createEpgInfoWidget(this);
    d->channelList = new OrvZuChannelListWindow(this);
    d->shelf = new RecommendedMoviesWidget(this);
    d->microsite = new MicrositeWidget(this);
    d->micrositeBanner = new MicrositeBannerWidget(this);
    d->micrositeBanner->setObjectName(QStringLiteral("MicrositeBannerWidget"));
    // Focused in its mode so that ok and the arrows reach the module.
    d->micrositeBanner->setFocusPolicy(Qt::StrongFocus);
    d->channelPopup = createRenderWidget(this, initChannelPopupRender, QStringLiteral("ChannelPopup"));
    d->channelPopup->setObjectName(QStringLiteral("OrvZuTvWindow_OrvRenderWidget"));
    d->channelPopup->setBackgroundRole(QPalette::Base);
    d->channelPopup->setAutoFillBackground(true);
    d->popupTimer = new QTimer(d->channelPopup);
    d->popupTimer->setObjectName(QStringLiteral("channelPopupTimer"));
    d->popupTimer->setSingleShot(true);
    d->popupTimer->setInterval(kTvWindowPopupMsecs);
    d->popupRestTimer = new QTimer(d->channelPopup);
    d->popupRestTimer->setSingleShot(true);

    connect(player, &OrvZuPlayerWidget::buttonPressed, this, &OrvZuTvWindow::playerButtonPressed);
    connect(d->recommendedContent, &OrvZuRecommendedContentWindow::currentIndexChanged, this,
            &OrvZuTvWindow::recommendedMovieCurrentIndexChanged);
    connect(d->programInfo, qOverload<int>(&Zu::ListInfoWidget::buttonPressed), this,
            &OrvZuTvWindow::programActionTriggered);
    connect(d->programInfo, &Zu::ListInfoWidget::currentChanged, this, &OrvZuTvWindow::selectedProgramChanged);
    connect(d->controller, &OrvPlayerWidgetController::settingsAvailable, this, &OrvZuTvWindow::setSettingsEnabled);
    connect(d->shelf, &Zu::PlaybackRecommendations::recommendedMovieSelected, this,
            &OrvZuTvWindow::onRecommendedMovieSelected);
    connect(d->hiderTimer, &QTimer::timeout, this, &OrvZuTvWindow::onHiderTriggered);
    connect(d->popupTimer, &QTimer::timeout, this, [this] { d->popupTimedOut(); });
    connect(d->popupRestTimer, &QTimer::timeout, this, [this] { d->popupTimedOut(); });
    d->channelList->installEventFilter(this);
    d->shelf->installEventFilter(this);

    hideAllChildren(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    d->animation->setTargetObject(this);
    d->animation->setPropertyName("showedPart");
    // Laid out from here on.
    d->player = player;
}

OrvZuTvWindow::~OrvZuTvWindow() = default;

OrvZuTvWindow::Mode OrvZuTvWindow::mode() const
{
    return d->mode;
}

void OrvZuTvWindow::setMode(Mode mode)
{
    d->mode = mode;
    if (mode == Mode_ProgramInfo || mode == Mode_RecommendedChannels || mode == Mode_RecommendedContent) {
        d->stopPopupTimers();
        d->channelPopup->hide();
    }
    d->channelList->setVisible(mode == Mode_ChannelList);
    d->shelf->setVisible(mode == Mode_ChannelList);
    d->controller->setEnabledHint(mode == Mode_PlayerFull || mode == Mode_PlayerSmall);
    d->micrositeBanner->setVisible(mode == Mode_TvCommerceBanner);
    d->microsite->setVisible(mode == Mode_TvCommerceMicrosite);
    d->subtitles->show();

    switch (mode) {
    case Mode_FullScreen:
        d->controller->closeSettingsIfOpened();
        setFocusInSubWindow(this);
        break;
    case Mode_ProgramInfo:
        setFocusInSubWindow(d->programInfo);
        break;
    case Mode_ChannelList:
        d->shelf->show();
        d->channelList->open();
        setShowedPart(kTvWindowShelfShown);
        d->hiderTimer->start();
        if (OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance())
            statistics->logMenuOpened(QStringLiteral("ChannelListMenu"), orv_currentDateTime());
        break;
    case Mode_RecommendedChannels:
        setFocusInSubWindow(d->recommendedChannels);
        break;
    case Mode_RecommendedContent:
        setFocusInSubWindow(d->recommendedContent);
        break;
    case Mode_PlayerFull:
    case Mode_PlayerSmall:
        d->player->setMode(mode == Mode_PlayerFull ? OrvZuPlayerWidget::Mode_Normal : OrvZuPlayerWidget::Mode_NoButtons);
        resizeToSizeHint(d->player);
        alignWidget(d->player, Qt::AlignBottom | Qt::AlignLeft);
        d->player->open();
        break;
    case Mode_BarkerPanel:
        setFocusInSubWindow(d->barkerPanel);
        break;
    case Mode_TvCommerceBanner:
        setFocusInSubWindow(d->micrositeBanner);
        break;
    case Mode_TvCommerceMicrosite:
        setFocusInSubWindow(d->microsite);
        break;
    }

    tvWindowSetVisible(d->programInfo, mode == Mode_ProgramInfo);
    tvWindowSetVisible(d->player, mode == Mode_PlayerFull || mode == Mode_PlayerSmall);
    tvWindowSetVisible(d->recommendedChannels, mode == Mode_RecommendedChannels);
    tvWindowSetVisible(d->recommendedContent, mode == Mode_RecommendedContent);
}

void OrvZuTvWindow::setChannelListModel(OrvZuBaseChannelModel *model)
{
    d->channelList->setModel(model);
}

void OrvZuTvWindow::setProgramListModel(QAbstractItemModel *model)
{
    d->programInfo->setModel(model);
}

void OrvZuTvWindow::setRecommendedChannelsModel(QAbstractItemModel *model)
{
    d->recommendedChannels->setModel(model);
}

void OrvZuTvWindow::setRecommendedContentModel(QAbstractItemModel *model)
{
    d->recommendedContent->setModel(model);
}

QModelIndex OrvZuTvWindow::currentChannelIndex() const
{
    return d->channelList->currentIndex();
}

void OrvZuTvWindow::setSelectedChannelIndex(const QModelIndex &index)
{
    d->channelList->setCurrentIndex(index);
}

QModelIndex OrvZuTvWindow::selectedProgramIndex() const
{
    return d->programInfo->currentIndex();
}

void OrvZuTvWindow::setSelectedProgramIndex(const QModelIndex &index)
{
    d->programInfo->setCurrentIndex(index);
}

QModelIndex OrvZuTvWindow::currentRecommendedProgramIndex() const
{
    return d->recommendedChannels->currentIndex();
}

QModelIndex OrvZuTvWindow::currentRecommendedContentIndex() const
{
    return d->recommendedContent->currentIndex();
}

void OrvZuTvWindow::showPlayerSettings()
{
    d->controller->showSettings();
}

bool OrvZuTvWindow::isSettingsShowing() const
{
    return d->controller->isSettingsShowing();
}

void OrvZuTvWindow::setSettingsEnabled(bool enabled)
{
    d->player->setSettingsEnabled(enabled);
    d->programInfo->setSettingsEnabled(enabled);
}

OrvRenderButtonWidget *OrvZuTvWindow::barkerPanel() const
{
    return d->barkerPanel;
}

void OrvZuTvWindow::setBarkerPanelVisible(bool visible)
{
    d->barkerPanel->setVisible(visible);
}

bool OrvZuTvWindow::barkerPanelVisible() const
{
    return d->barkerPanel->isVisible();
}

MicrositeWidget *OrvZuTvWindow::micrositeWidget() const
{
    return d->microsite;
}

MicrositeBannerWidget *OrvZuTvWindow::micrositeBannerWidget() const
{
    return d->micrositeBanner;
}

gstv::Banner OrvZuTvWindow::micrositeBanner() const
{
    return d->micrositeBanner->banner();
}

void OrvZuTvWindow::setMicrositeBanner(const gstv::Banner &banner)
{
    d->micrositeBanner->setBanner(banner);
    d->micrositeBanner->setGeometry(banner.geometry);
}

void OrvZuTvWindow::setSubtitleProcessingEnabled(bool enabled)
{
    d->subtitles->setSubtitleProcessingEnabled(enabled);
}

void OrvZuTvWindow::hideTeletextSubtitles()
{
    d->teletext->setTeletextPage(QString());
}

void OrvZuTvWindow::retranslate()
{
    d->shelf->retranslate();
}

float OrvZuTvWindow::showedPart() const
{
    return d->showedPart;
}

void OrvZuTvWindow::setShowedPart(float part)
{
    if (tvWindowFuzzyEqual(part, d->showedPart))
        return;
    d->showedPart = part;
    d->relayout();
}

bool OrvZuTvWindow::animationEnabled() const
{
    return d->animationEnabled;
}

void OrvZuTvWindow::setAnimationEnabled(bool enabled)
{
    d->animationEnabled = enabled;
}

bool OrvZuTvWindow::isRecommendationMinimized() const
{
    const bool minimized = tvWindowFuzzyEqual(d->showedPart, kTvWindowShelfMinimized);
    OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "isRecommendationMinimized:" << minimized;
    return minimized;
}

void OrvZuTvWindow::showChannelPopup(const QModelIndex &index)
{
    if (d->mode == Mode_ProgramInfo)
        return;
    d->channelPopup->setContentIndex(index.isValid() ? index : d->channelList->currentIndex());
    d->channelPopup->raise();
    tvWindowSetVisible(d->channelPopup, true);
    d->armPopupTimer();
}

void OrvZuTvWindow::hideChannelPopup()
{
    d->stopPopupTimers();
    tvWindowSetVisible(d->channelPopup, false);
}

void OrvZuTvWindow::onRecommendedMovieSelected()
{
    const QString link = d->shelf->selectedMovieLink();
    if (link.isEmpty())
        return;
    if (!Zu::isLinkToAction(link)) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "TV window: dropped a shelf link that is not a content link";
        return;
    }
    if (OrvStatisticsCollector *statistics = OrvStatisticsCollector::instance()) {
        statistics->logShelfVodSelected(d->shelf->selectedMovieId(), quint32(qMax(0, d->shelf->selectedPosition())),
                                        QStringLiteral("SUPER_PREMIER_") + d->shelf->selectedShelfId(),
                                        quint32(qMax(0, d->shelf->selectedMovieDuration())), orv_currentDateTime());
    }
    Q_EMIT requestAction(link);
}

void OrvZuTvWindow::onHiderTriggered()
{
    d->startShelfAnimation(false);
}

OrvZuPlayerWidget *OrvZuTvWindow::playerWidget() const
{
    return d->player;
}

OrvPlayerWidgetController *OrvZuTvWindow::playerController() const
{
    return d->controller;
}

OrvZuRecommendedChannelsWindow *OrvZuTvWindow::recommendedChannelsWindow() const
{
    return d->recommendedChannels;
}

OrvZuRecommendedContentWindow *OrvZuTvWindow::recommendedContentWindow() const
{
    return d->recommendedContent;
}

OrvZuChannelListWindow *OrvZuTvWindow::channelListWindow() const
{
    return d->channelList;
}

RecommendedMoviesWidget *OrvZuTvWindow::recommendedMoviesWidget() const
{
    return d->shelf;
}

Zu::EpgInfoWidget *OrvZuTvWindow::programInfoWidget() const
{
    return d->programInfo;
}

OrvSubtitlesWidget *OrvZuTvWindow::subtitlesWidget() const
{
    return d->subtitles;
}

OrvTeletextWidget *OrvZuTvWindow::teletextWidget() const
{
    return d->teletext;
}

OrvRenderWidget *OrvZuTvWindow::channelPopup() const
{
    return d->channelPopup;
}

QTimer *OrvZuTvWindow::channelPopupTimer() const
{
    return d->popupTimer;
}

QTimer *OrvZuTvWindow::shelfHiderTimer() const
{
    return d->hiderTimer;
}

QPropertyAnimation *OrvZuTvWindow::shelfAnimation() const
{
    return d->animation;
}

bool OrvZuTvWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == d->channelList || watched == d->shelf)) {
        if (d->channelKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrvZuTvWindow::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvStyleManager::RelayoutEvent)
        d->relayout();
    QWidget::customEvent(event);
}

void OrvZuTvWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->relayout();
}

#include "moc_orvzutvwindow.cpp"
