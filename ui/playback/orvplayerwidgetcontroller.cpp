#include "orvplayerwidgetcontroller.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "catalogue/accountwindowfactory.h"
#include "catalogue/sportlayouts.h"
#include "core/orvid.h"
#include "core/orvlog.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpmulticasturls.h"
#include "orvplayersettingswidget.h"
#include "orvsubtitleswidget.h"
#include "orvteletextwidget.h"
#include "orvzuplayerfacade.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpprofilesource.h"
#include "platform/client/orvsdpuserprofile.h"
#include "player/orvplayer.h"
#include "player/orvtrackinfo.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/orvlistview.h"
#include "toolkit/orvrectdecorator.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/renders.h"
#include "widgets/orvzuiconhint.h"
#include "widgets/orvzustandardbuttons.h"
#include "zutvqualitycontroller.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>

#include <cstdlib>

namespace {
const int widgetControllerBackKey = 0x0101000C;
const int widgetControllerHintHideDelay = 2000;
const int widgetControllerFrameWidth = 3;
const int widgetControllerApplyOutput = 0;
const char widgetControllerTeletextField[] = "teletextPage";

OrvDataStorageItem widgetControllerCategory(const char *name, int id)
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("playerSettings_name", QString::fromLatin1(name));
    item.insert("playerSettings_id", id);
    return item;
}
} // namespace

class OrvPlayerWidgetControllerPrivate
{
public:
    OrvPlayerWidgetController *q = nullptr;
    // The bundle's hint pictures unless the style names others.
    QString imagePrefix = QStringLiteral(":/style/pix/player/");
    QPointer<OrvZuIconHint> hint;
    bool hintEnabled = false;
    QPointer<OrvPlayerSettingsWidget> settings;
    std::unique_ptr<OrvPlayerSettingsModel> categoryModel;
    std::unique_ptr<OrvPlayerSettingsModel> itemModel;
    OrvListView *categoryView = nullptr;
    OrvListView *itemView = nullptr;
    OrvRectDecorator selectionFrame;
    OrvMealyMachine machine;
    QPointer<OrvTeletextWidget> teletext;
    Zu::ApplicationContext *context = nullptr;
    QPointer<OrvPlayerManager> manager;
    OrvPlayerSettingsModel::Sources sources;
    OrvSdpProfileSource *profileSource = nullptr;
    bool profileChanged = false;
    QString lastHintImage;

    OrvListView *makeView(OrvPlayerSettingsModel *model, OrvItemRender::InitFunction init)
    {
        auto *view = new OrvListView(settings);
        view->setObjectName(QStringLiteral("OrvPlayerSettingsWidget_OrvListView"));
        view->setItemRender(Renders::createRender(view, init, QStringLiteral("PlayerSettingsRender")));
        view->setViewMode(OrvListView::ListMode);
        view->setSelectionFrame(&selectionFrame);
        view->installEventFilter(q);
        view->setModel(model);
        return view;
    }

    OrvSdpProfileSource *profiles() const
    {
        if (profileSource)
            return profileSource;
        if (sources.profiles)
            return sources.profiles;
        OrvSDP *sdp = context ? context->sdp() : OrvSDP::instance();
        return sdp ? sdp->profiles() : nullptr;
    }

    bool hasChannelQualities() const
    {
        if (!manager || manager->currentMediaType() != OrvPlayerManager::TvLive || !sources.tvModule)
            return false;
        const OrvSdpMulticastUrls *urls = sources.tvModule->multicastUrls();
        return urls && urls->availableQualities(OrvId(manager->lastChannelId())).size() >= 2;
    }
};

OrvPlayerWidgetController::OrvPlayerWidgetController(QWidget *widget) : OrvPlayerWidgetController(widget, Sources())
{ }

OrvPlayerWidgetController::OrvPlayerWidgetController(QWidget *widget, const Sources &sources)
    : OrvWidgetController(widget)
    , d(new OrvPlayerWidgetControllerPrivate)
{
    d->q = this;
    d->context = sources.context ? sources.context : appContext();
    d->manager = sources.manager ? sources.manager : OrvPlayerManager::instance();
    d->sources = sources.settings;
    d->profileSource = sources.profiles;
    if (d->context) {
        if (!d->sources.tvModule)
            d->sources.tvModule = d->context->tvModule();
        if (!d->sources.playerFacade)
            d->sources.playerFacade = d->context->playerFacade();
        if (!d->sources.settingsFacade)
            d->sources.settingsFacade = d->context->settingsFacade();
        if (!d->sources.quality)
            d->sources.quality = d->context->tvQualityController();
        if (!d->sources.profiles && d->context->sdp())
            d->sources.profiles = qobject_cast<OrvUserProfileEngine *>(d->context->sdp()->profiles());
    }
    if (!d->sources.playerManager)
        d->sources.playerManager = d->manager;

    // The central hint.
    d->hint = createIconHint(widget, Qt::AlignCenter);
    d->hint->setRepeat(false);
    d->hint->setShouldBeShownWhenWindowActivated(false);
    d->hint->setObjectName(QStringLiteral("PlayerCentralHint"));
    d->hint->setHideDelay(widgetControllerHintHideDelay);
    d->hint->setEnabledEffect(false);
    setEnabledHint(false);
    setView(d->hint, QStringLiteral("hint"));

    // The settings panel over the whole program window.
    QWidget *window = d->context ? d->context->appWindow() : nullptr;
    d->settings = new OrvPlayerSettingsWidget(window ? window : widget->window());
    connect(d->settings, &OrvPlayerSettingsWidget::buttonPressed, this, &OrvPlayerWidgetController::onButtonPressed);
    connect(d->settings, &OrvPlayerSettingsWidget::playerSettingsLanguageChanged, this, &OrvPlayerWidgetController::reload);
    d->selectionFrame.setFillingRole(QPalette::Highlight);
    // Visible before a style sets the width.
    d->selectionFrame.setOutlineRole(QPalette::Highlight);
    d->selectionFrame.setOutlineWidth(widgetControllerFrameWidth);
    d->categoryModel = std::make_unique<OrvPlayerSettingsModel>(d->sources);
    d->itemModel = std::make_unique<OrvPlayerSettingsModel>(d->sources);
    d->itemModel->setMode(OrvPlayerSettingsModel::SubMenuMode);
    d->categoryView = d->makeView(d->categoryModel.get(), initPlayerSettingsCategoryRender);
    d->itemView = d->makeView(d->itemModel.get(), initPlayerSettingsSubMenuRender);
    d->settings->addView(0, d->categoryView);
    d->settings->addView(1, d->itemView);
    d->settings->hide();
    setView(d->settings, QStringLiteral("settings"));

    // The panel's keys.
    d->machine.addTransition(CategoriesShown, Qt::Key_Right, ItemsShown, OrvMealyMachine::NoOutput);
    d->machine.addTransition(CategoriesShown, Qt::Key_Return, ItemsShown, OrvMealyMachine::NoOutput);
    d->machine.addTransition(CategoriesShown, Qt::Key_Home, Closed, OrvMealyMachine::NoOutput);
    d->machine.addTransition(CategoriesShown, widgetControllerBackKey, Closed, OrvMealyMachine::NoOutput);
    d->machine.addTransitionToPreviousState(ItemsShown, Qt::Key_Left, OrvMealyMachine::NoOutput);
    d->machine.addTransitionToPreviousState(ItemsShown, Qt::Key_Home, OrvMealyMachine::NoOutput);
    d->machine.addTransitionToPreviousState(ItemsShown, widgetControllerBackKey, OrvMealyMachine::NoOutput);
    d->machine.addTransition(ItemsShown, Qt::Key_Return, ItemsShown, widgetControllerApplyOutput);

    if (d->manager) {
        connect(d->manager, &OrvPlayerManager::stepRewindStarted, this, &OrvPlayerWidgetController::onSetPositionRewindStarted);
        connect(d->manager, &OrvPlayerManager::stepRewindFinished, this, &OrvPlayerWidgetController::onSetPositionRewindFinished);
        connect(d->manager, &OrvPlayerManager::stoppedBecauseOfError, this, &OrvPlayerWidgetController::reload);
        connect(d->manager, &OrvPlayerManager::firstPlayingReceived, this, &OrvPlayerWidgetController::reload);
    }
    connect(d->itemModel.get(), &OrvPlayerSettingsModel::itemActivated, this, &OrvPlayerWidgetController::onItemActivated);
    connect(&d->machine, &OrvMealyMachine::stateEntered, this, &OrvPlayerWidgetController::onControllerStateChanged);
    connect(&d->machine, &OrvMealyMachine::output, this, &OrvPlayerWidgetController::onControllerOutput);
}

OrvPlayerWidgetController::~OrvPlayerWidgetController()
{
    // The panel lives under the program window: it goes with its screen.
    delete d->settings.data();
}

QSize OrvPlayerWidgetController::hintSize() const
{
    const QWidget *hint = view(QStringLiteral("hint"));
    return hint ? hint->size() : QSize();
}

void OrvPlayerWidgetController::setHintSize(const QSize &size)
{
    if (QWidget *hint = view(QStringLiteral("hint")))
        hint->resize(size);
}

QString OrvPlayerWidgetController::imagePrefix() const
{
    return d->imagePrefix;
}

void OrvPlayerWidgetController::setImagePrefix(const QString &prefix)
{
    d->imagePrefix = prefix;
}

int OrvPlayerWidgetController::selectionFrameWidth() const
{
    return d->selectionFrame.outlineWidth();
}

void OrvPlayerWidgetController::setSelectionFrameWidth(int width)
{
    d->selectionFrame.setOutlineWidth(width);
}

int OrvPlayerWidgetController::hideDelay() const
{
    return d->hint ? d->hint->hideDelay() : 0;
}

void OrvPlayerWidgetController::setHideDelay(int msecs)
{
    if (d->hint)
        d->hint->setHideDelay(msecs);
}

bool OrvPlayerWidgetController::isEnabledHint() const
{
    return d->hintEnabled;
}

void OrvPlayerWidgetController::setEnabledHint(bool enabled)
{
    d->hintEnabled = enabled;
    if (d->hint)
        d->hint->setHintEnabled(enabled);
}

bool OrvPlayerWidgetController::isSettingsShowing() const
{
    return d->settings && d->settings->isVisible();
}

void OrvPlayerWidgetController::closeSettingsIfOpened()
{
    d->machine.setCurrentState(Closed);
}

void OrvPlayerWidgetController::setSubtitlesWidget(OrvSubtitlesWidget *widget)
{
    m_subtitlesWidget = widget;
}

void OrvPlayerWidgetController::setTeletextWidget(OrvTeletextWidget *widget)
{
    d->teletext = widget;
}

OrvPlayerSettingsWidget *OrvPlayerWidgetController::settingsWidget() const
{
    return d->settings;
}

OrvListView *OrvPlayerWidgetController::categoryView() const
{
    return d->categoryView;
}

OrvListView *OrvPlayerWidgetController::itemView() const
{
    return d->itemView;
}

OrvPlayerSettingsModel *OrvPlayerWidgetController::categoryModel() const
{
    return d->categoryModel.get();
}

OrvPlayerSettingsModel *OrvPlayerWidgetController::itemModel() const
{
    return d->itemModel.get();
}

OrvZuIconHint *OrvPlayerWidgetController::hint() const
{
    return d->hint;
}

QString OrvPlayerWidgetController::lastHintImage() const
{
    return d->lastHintImage;
}

int OrvPlayerWidgetController::panelState() const
{
    return d->machine.currentState();
}

QString OrvPlayerWidgetController::hintImageName(int state, int speed)
{
    const int s = std::abs(speed);
    const int value = s >= 2 && s <= 8 ? 8 : s >= 9 && s <= 16 ? 16 : s >= 17 && s <= 32 ? 32 : -1;
    switch (state) {
    case OrvPlayerManager::Playing: return QStringLiteral("player_play.png");
    case OrvPlayerManager::Paused: return QStringLiteral("player_paused.png");
    case OrvPlayerManager::RewindingBackward: return QStringLiteral("player_rewind_left_%1.png").arg(value);
    case OrvPlayerManager::RewindingForward: return QStringLiteral("player_rewind_right_%1.png").arg(value);
    case OrvPlayerManager::Stopped: return QStringLiteral("player_stop.png");
    default: return QString();
    }
}

void OrvPlayerWidgetController::onPlayerStateChanged(int state)
{
    OrvPlayer *player = OrvPlayer::player();
    if (m_subtitlesWidget) {
        if (state == OrvPlayerManager::Playing || state == OrvPlayerManager::Paused) {
            OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << "state playing - reset subtitles";
            bool ok = false;
            const OrvSubtitlesTrackInfo track = player ? player->currentSubtitlesTrack(&ok) : OrvSubtitlesTrackInfo();
            m_subtitlesWidget->setVisible(player && track.pid != -1);
        } else {
            m_subtitlesWidget->hide();
        }
    }
    showIconForName(hintImageName(state, player ? player->speed() : 0));
}

void OrvPlayerWidgetController::showSettings()
{
    // Entering the category list shows it; when the machine is there
    // already (the panel was hidden directly), show it again.
    if (d->machine.currentState() == CategoriesShown)
        onControllerStateChanged(CategoriesShown);
    else
        d->machine.setCurrentState(CategoriesShown);
    if (d->settings)
        d->settings->raise();
    notifySubwindowOrderChanged();
}

void OrvPlayerWidgetController::hideSettings()
{
    if (d->settings)
        d->settings->hide();
    if (d->profileChanged) {
        if (OrvSdpProfileSource *profiles = d->profiles()) {
            if (OrvSdpUserProfile *profile = profiles->currentProfile())
                profile->flush();
        }
        d->profileChanged = false;
    }
    notifySubwindowOrderChanged();
}

void OrvPlayerWidgetController::onControllerStateChanged(int state)
{
    d->categoryView->hide();
    d->itemView->hide();
    switch (state) {
    case CategoriesShown:
        d->settings->setText(QString());
        d->settings->setCurrentViewIndex(0);
        break;
    case ItemsShown: {
        const QModelIndex index = d->categoryView->currentIndex();
        if (index.isValid()) {
            d->settings->setText(index.data(Qt::DisplayRole).toString());
            d->itemModel->setCategory(index.data(Qt::UserRole).toInt());
        }
        if (d->itemModel->rowCount() == 0) {
            d->machine.setCurrentState(CategoriesShown);
            return;
        }
        d->settings->setCurrentViewIndex(1);
        break;
    }
    case Closed: hideSettings(); break;
    default: break;
    }
}

void OrvPlayerWidgetController::onControllerOutput(int output)
{
    if (output != widgetControllerApplyOutput || d->settings->currentView() != d->itemView)
        return;
    d->itemModel->setData(d->itemView->currentIndex(), true, Qt::EditRole);
}

void OrvPlayerWidgetController::onButtonPressed(int id)
{
    if (id == OrvZuStandardButtons::CLOSE)
        closeSettingsIfOpened();
}

void OrvPlayerWidgetController::onItemActivated(const OrvDataStorageItem &item)
{
    d->profileChanged = true;
    if (d->itemModel->currentCategory() != OrvPlayerSettingsModel::SubtitlesCategory || !d->teletext)
        return;
    const QString page = item.valueAsString(widgetControllerTeletextField);
    d->teletext->setTeletextPage(page);
    if (d->sources.playerFacade)
        d->sources.playerFacade->saveTeletextPageForCurrentChannel(page);
}

void OrvPlayerWidgetController::onSetPositionRewindStarted(OrvPlayerManager::Direction direction)
{
    if (d->hint)
        d->hint->setAutoHideEnabled(false);
    QString name;
    if (direction == OrvPlayerManager::Forward)
        name = QStringLiteral("player_rewind_right.png");
    else if (direction == OrvPlayerManager::Backward)
        name = QStringLiteral("player_rewind_left.png");
    showIconForName(name);
}

void OrvPlayerWidgetController::onSetPositionRewindFinished()
{
    if (!d->hint)
        return;
    d->hint->stopShow();
    d->hint->setAutoHideEnabled(true);
}

void OrvPlayerWidgetController::reload()
{
    // A choice restarts playback, which reloads the lists: the cursor stays
    // on the rows it was on.
    const int categoryRow = d->categoryView->currentIndex().row();
    const int itemRow = d->itemView->currentIndex().row();
    d->itemModel->collectPlayerSettings();
    QList<OrvDataStorageItem> categories;
    if (d->itemModel->hasSoundtracks())
        categories << widgetControllerCategory("SOUNDTRACKS", OrvPlayerSettingsModel::SoundTracksCategory);
    if (d->itemModel->hasSubtitles())
        categories << widgetControllerCategory("SUBTITLES", OrvPlayerSettingsModel::SubtitlesCategory);
    if (d->hasChannelQualities())
        categories << widgetControllerCategory("CHANNEL_QUALITY", OrvPlayerSettingsModel::ChannelQualityCategory);
    if (d->itemModel->hasStereoModes())
        categories << widgetControllerCategory("STEREO_MODES", OrvPlayerSettingsModel::StereoModesCategory);
    d->categoryModel->setFixedItemsAndReset(categories);
    d->itemModel->setFixedItemsAndReset(categories);
    for (const auto &[view, row] : {std::pair(d->categoryView, categoryRow), std::pair(d->itemView, itemRow)}) {
        if (row >= 0 && row < view->model()->rowCount())
            view->setCurrentIndex(view->model()->index(row, 0));
    }
    Q_EMIT settingsAvailable(!categories.isEmpty());
    if (m_subtitlesWidget)
        m_subtitlesWidget->resetSubtitles();
    if (d->teletext) {
        d->teletext->setTeletextPage(d->itemModel->savedTeletextPageForCurrentChannel());
        d->itemModel->updateCurrentTeletextIfNeed();
    }
}

bool OrvPlayerWidgetController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == d->categoryView || watched == d->itemView))
        return d->machine.processKey(static_cast<QKeyEvent *>(event)->key());
    return OrvWidgetController::eventFilter(watched, event);
}

void OrvPlayerWidgetController::showIconForName(const QString &name)
{
    if (!d->hintEnabled || name.isEmpty() || !d->hint)
        return;
    d->lastHintImage = name;
    d->hint->setPixmap(QPixmap(d->imagePrefix + name));
    // A hint without repeat disables itself when it hides.
    d->hint->setHintEnabled(true);
    d->hint->raise();
    d->hint->startShow();
}

#include "moc_orvplayerwidgetcontroller.cpp"
