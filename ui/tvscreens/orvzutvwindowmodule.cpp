#include "tvscreens/orvzutvwindowmodule.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/datamodules.h"
#include "app/core/notificationaccess.h"
#include "catalogue/views/barkerpanelcontroller.h"
#include "catalogue/views/orvzunextprogramwatcher.h"
#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "commerce/orvsdpservicecontroller.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "livetv/orvsdpbtvmodule.h"
#include "models/orvchannelmodel.h"
#include "models/promobandmodel.h"
#include "models/zuprogramlistmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "playback/orvplayermanager.h"
#include "playback/zutvqualitycontroller.h"
#include "player/orvplayer.h"
#include "services/tvcommerce/gstvrecords.h"
#include "toolkit/orvuihelpers.h"
#include "app/core/linktoaction.h"
#include "tvscreens/orvzutvwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace {

const int kTvModuleBusyIndicator = 1;
const int kTvModuleIdleMsecs = 5000;
const int kTvModuleProgressMsecs = 2500;
const int kTvModuleContentInterfaceId = 2;

// Remote keys as the window system delivers them.
const int kTvKeyOk = 0x01000004;
const int kTvKeyHome = 0x01000010;
const int kTvKeyLeft = 0x01000012;
const int kTvKeyUp = 0x01000013;
const int kTvKeyRight = 0x01000014;
const int kTvKeyDown = 0x01000015;
const int kTvKeyPause = 0x01000008;
const int kTvKeyRewind = 0x01000061;
const int kTvKeyFastForward = 0x01000062;
const int kTvKeyPlay = 0x01000080;
const int kTvKeyStop = 0x01000081;
const int kTvKeyPlayPause = 0x01010000;
const int kTvKeyBack = 0x0101000C;

// Model roles read here.
const int kTvRoleProgramId = 32;
const int kTvRoleProgramStart = 33;
const int kTvRoleProgramEnd = 35;
const int kTvRolePauseLiveSupported = 51;
const int kTvRolePauseLiveOffered = 52;
const int kTvRoleContentAction = 590;
const int kTvRoleChannelId = 10005;

const char kTvProgramListObjectName[] = "ListInfoWidget_ListView";

// The key controller: (from, input) -> (to, output). -2 is the state the
// machine came from, -1 no output.
struct TvTransition
{
    int from;
    int input;
    int to;
    int output;
};

const TvTransition kTvTransitions[] = {
    {0, kTvKeyRight, 2, -1}, {0, kTvKeyLeft, 1, -1},  {0, kTvKeyUp, 3, -1}, {0, 4, 8, -1},          {0, 0, 4, -1},
    {0, kTvKeyOk, 6, -1},    {9, 2, 0, -1},           {9, 7, 0, -1},        {9, 6, 10, -1},         {8, 5, 0, -1},
    {8, kTvKeyUp, 0, -1},    {6, kTvKeyOk, 0, 0},     {6, 2, -2, -1},       {2, kTvKeyLeft, 0, -1}, {2, kTvKeyOk, 0, 1},
    {2, 2, -2, -1},          {1, kTvKeyRight, 0, -1}, {1, kTvKeyOk, 0, 2},  {1, 2, -2, -1},         {3, kTvKeyDown, 0, -1},
    {3, 42, 0, -1},          {3, 43, 0, -1},          {3, 1, 0, 3},         {3, 3, 0, -1},          {3, 2, -2, -1},
    {4, kTvKeyUp, 0, -1},    {4, 3, 0, -1},           {4, 2, -2, -1},       {5, 3, 0, -1},          {5, kTvKeyUp, 0, -1},
    {5, kTvKeyDown, 4, -1},  {5, 2, -2, -1},
};

// The window mode each controller state shows; -1 leaves the mode alone.
const int kTvStateModes[] = {0, 4, 3, 1, 5, 6, 2, -1, 7, 8, -1};

// Player panel buttons as media keys; 0 for buttons without one.
const int kTvPlayerButtonKeys[] = {kTvKeyPlay, kTvKeyStop, kTvKeyPause, 0, 0, 0, 0, kTvKeyFastForward, kTvKeyRewind};
const int kTvPlayerSettingsButton = 4;
const int kTvProgramSettingsAction = 4;

QString tvModuleTr(const char *text)
{
    return QCoreApplication::translate("OrvZuTvWindowModule", text);
}

QString tvGeneralTr(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

bool tvIsMediaKey(int key)
{
    return key == kTvKeyRewind || key == kTvKeyFastForward || key == kTvKeyPause || key == kTvKeyPlay || key == kTvKeyPlayPause
           || key == kTvKeyStop;
}

bool tvIsArrowKey(int key)
{
    return key == kTvKeyLeft || key == kTvKeyUp || key == kTvKeyRight || key == kTvKeyDown;
}

bool tvIndexValid(const QModelIndex &index)
{
    return index.row() >= 0 && index.column() >= 0 && index.model();
}

// The first row of the channel tree whose channel id reads as the text.
QModelIndex tvFindChannel(const QAbstractItemModel *model, const QString &channelId, const QModelIndex &parent = {})
{
    if (!model || channelId.isEmpty())
        return QModelIndex();
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(kTvRoleChannelId).toString() == channelId)
            return index;
        if (model->hasChildren(index)) {
            const QModelIndex found = tvFindChannel(model, channelId, index);
            if (found.isValid())
                return found;
        }
    }
    return QModelIndex();
}

// The rows of the channel tree by channel id, walked as tvFindChannel walks
// (the first row of an id kept). A zap asks for one channel among hundreds;
// the walk is made again only after the tree changed.
class TvChannelRows
{
public:
    void watch(QAbstractItemModel *model)
    {
        m_model = model;
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_context, [this] { m_rows.clear(); });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &m_context, [this] { m_rows.clear(); });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context, [this] { m_rows.clear(); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_context, [this] { m_rows.clear(); });
        QObject::connect(model, &QAbstractItemModel::rowsMoved, &m_context, [this] { m_rows.clear(); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &m_context, [this] { m_rows.clear(); });
    }

    QModelIndex find(const QString &channelId)
    {
        if (!m_model || channelId.isEmpty())
            return QModelIndex();
        if (m_rows.isEmpty())
            walk(QModelIndex());
        // Every change of the tree empties the table, so a row found here
        // still holds its channel; an id the walk did not see is in no row.
        const auto found = m_rows.constFind(channelId);
        if (found == m_rows.cend())
            return QModelIndex();
        if (found->isValid())
            return *found;
        return tvFindChannel(m_model, channelId);
    }

private:
    void walk(const QModelIndex &parent)
    {
        const int rows = m_model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            const QString id = index.data(kTvRoleChannelId).toString();
            if (!m_rows.contains(id))
                m_rows.insert(id, QPersistentModelIndex(index));
            if (m_model->hasChildren(index))
                walk(index);
        }
    }

    QAbstractItemModel *m_model = nullptr;
    QHash<QString, QPersistentModelIndex> m_rows;
    QObject m_context;
};

} // namespace

class OrvZuTvWindowModulePrivate
{
public:
    explicit OrvZuTvWindowModulePrivate(OrvZuTvWindowModule *module, Zu::ApplicationContext *context)
        : q(module)
        , context(context)
    { }

    OrvSDPBTVModule *tv() const { return context ? context->tvModule() : OrvSDPBTVModule::instance(); }
    Orv::MyDevicesGroup *devices() const
    {
        Zu::DataModules *modules = context ? context->dataModules() : nullptr;
        return modules ? modules->myDevicesGroup() : nullptr;
    }
    ZuTvQualityController *quality() const { return context ? context->tvQualityController() : nullptr; }
    Zu::ApplicationControllerInterface *shell() const { return context ? context->appController() : nullptr; }
    OrvNotificationEngine *notifications() const
    {
        OrvNotificationEngine *engine = context ? context->notificationEngine() : nullptr;
        return engine ? engine : OrvNotificationEngine::instance();
    }
    int state() const
    {
        OrvMealyMachine *machine = q->controller();
        return machine ? machine->currentState() : OrvMealyMachine::NoState;
    }
    void feed(int input)
    {
        if (OrvMealyMachine *machine = q->controller())
            machine->processKey(input);
    }
    // The channel of the player's current item: a channel record's "bcid",
    // or the channel a programme record belongs to.
    QString currentChannelId() const
    {
        if (!manager)
            return QString();
        const OrvDataStorageItem &item = manager->currentItem();
        const QString bcid = item.valueAsString("bcid");
        return bcid.isEmpty() ? item.valueAsString("c_id") : bcid;
    }
    int mediaType() const { return manager ? manager->currentMediaType() : OrvPlayerManager::NoMedia; }
    QString lastChannel() const { return manager ? manager->lastChannelId() : QString(); }
    bool channelSubscribed() const
    {
        OrvSDPBTVModule *module = tv();
        const QString channel = lastChannel();
        return module && !channel.isEmpty() && module->isChannelSubscribed(OrvId(qint64(channel.toLongLong())));
    }

    bool isPauseLiveEnabled() const;
    bool isTvInteractiveEnabled() const;
    QModelIndex currentProgramIndex() const;
    void setupProgramModel(int type, const QString &channelId);
    void selectChannel(const QString &channelId);
    void switchToProgram(const QModelIndex &index);
    void pauseOrRewind(int key);
    void handleMediaKey(int key);
    void switchChannel(const QModelIndex &index);
    void openProgramLink(const QModelIndex &index);
    void showPauseLiveDialog();
    void connectWhileActive();
    void disconnectWhileActive();

    OrvZuTvWindowModule *q;
    Zu::ApplicationContext *context;
    OrvPlayerManager *manager = nullptr;
    OrvZuTvWindow *window = nullptr;
    Zu::ProgramListModel *programs = nullptr;
    Zu::PromoBandModel *content = nullptr;
    OrvProgramListModel *recommendedPrograms = nullptr;
    QString recommendedChannel;
    OrvChannelModel *channels = nullptr;
    TvChannelRows channelRows;
    OrvZuProgramActionController actionController;
    std::unique_ptr<BarkerPanelController> barker;
    OrvZuNextProgramWatcher watcher;
    QTimer idleTimer;
    bool pendingPrompt = false;
    bool suppressOnce = false;
    std::unique_ptr<Zu::TvCommerceSchedule> commerce;
    QList<QMetaObject::Connection> activeConnections;
};

bool OrvZuTvWindowModulePrivate::isPauseLiveEnabled() const
{
    if (manager && manager->localPLEnabled())
        return true;
    return programs->currentProgram().data(kTvRolePauseLiveSupported).toBool();
}

bool OrvZuTvWindowModulePrivate::isTvInteractiveEnabled() const
{
    const int type = mediaType();
    if (type == OrvPlayerManager::TvLive)
        return isPauseLiveEnabled();
    return type >= OrvPlayerManager::TvProgram && type <= OrvPlayerManager::PauseLive;
}

QModelIndex OrvZuTvWindowModulePrivate::currentProgramIndex() const
{
    const int type = mediaType();
    if (type == OrvPlayerManager::TvLive || type == OrvPlayerManager::TvFileLoop)
        return programs->currentProgram();
    if (type >= OrvPlayerManager::TvProgram && type <= OrvPlayerManager::PauseLive) {
        const QModelIndexList found =
            programs->match(programs->index(0, 0), kTvRoleProgramId, manager->currentItem().value("id"), 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.first();
    }
    return QModelIndex();
}

void OrvZuTvWindowModulePrivate::setupProgramModel(int type, const QString &channelId)
{
    if (type == OrvPlayerManager::NetworkRecording || type == OrvPlayerManager::LocalRecording) {
        programs->setFilterType(OrvProgramListModel::RecordedPrograms);
        programs->setFilter(QStringList{manager->currentItem().valueAsString("id")});
        programs->setFilterEnabled(true);
    } else {
        programs->setFilterType(OrvProgramListModel::AllPrograms);
        programs->setFilterEnabled(false);
        programs->setChannelId(channelId);
    }
}

void OrvZuTvWindowModulePrivate::selectChannel(const QString &channelId)
{
    const QModelIndex index = channelRows.find(channelId);
    if (index.isValid())
        window->setSelectedChannelIndex(index);
}

void OrvZuTvWindowModulePrivate::switchToProgram(const QModelIndex &index)
{
    const QDateTime begin = index.data(kTvRoleProgramStart).toDateTime();
    const QDateTime end = index.data(kTvRoleProgramEnd).toDateTime();
    q->info() << "switchToProgram" << begin << end;
    if (manager)
        manager->setCurrentProgramTime(begin, end);
    const QVariant id = index.data(kTvRoleProgramId);
    OrvSDPBTVModule *module = tv();
    const OrvDataStorageItem programme = module ? module->programForId(OrvId(qint64(id.toLongLong()))) : OrvDataStorageItem();
    if (manager && !programme.isEmpty())
        manager->setCurrentItem(programme);
    if (OrvPlayer *player = OrvPlayer::player())
        player->updateProgramme(id.toInt());
    if (window && window->isVisible())
        window->showChannelPopup(index);
}

void OrvZuTvWindowModulePrivate::pauseOrRewind(int key)
{
    if (!manager || !channelSubscribed())
        return;
    if (!isTvInteractiveEnabled()) {
        if (key != kTvKeyPlay)
            q->showNoPauseLiveMessage();
        return;
    }
    if (state() == OrvZuTvWindowModule::State_FullScreen)
        q->controller()->setCurrentState(OrvZuTvWindowModule::State_PlayerFull);
    switch (key) {
    case kTvKeyRewind: manager->backward(OrvPlayerManager::SpeedRewind); break;
    case kTvKeyFastForward: manager->forward(OrvPlayerManager::SpeedRewind); break;
    case kTvKeyLeft: manager->backward(OrvPlayerManager::StepRewind); break;
    case kTvKeyRight: manager->forward(OrvPlayerManager::StepRewind); break;
    case kTvKeyPause: manager->pause(); break;
    case kTvKeyPlay: manager->resume(); break;
    case kTvKeyPlayPause: manager->resumeOrPause(); break;
    default: break;
    }
}

void OrvZuTvWindowModulePrivate::handleMediaKey(int key)
{
    if (key != kTvKeyStop) {
        pauseOrRewind(key);
        return;
    }
    const int type = mediaType();
    if (manager && type != OrvPlayerManager::TvLive && type != OrvPlayerManager::TvFileLoop)
        manager->stop();
}

void OrvZuTvWindowModulePrivate::switchChannel(const QModelIndex &index)
{
    const QString channelId = index.data(kTvRoleChannelId).toString();
    q->info() << "switchChannel"
              << "item selected: " << index.row() << "url: " << channelId;
    Q_EMIT q->requestAction(QStringLiteral("playChannel?id=%1").arg(channelId));
}

void OrvZuTvWindowModulePrivate::openProgramLink(const QModelIndex &index)
{
    Q_EMIT q->requestAction(QStringLiteral("linkTo?programId=") + index.data(kTvRoleProgramId).toString());
}

void OrvZuTvWindowModulePrivate::showPauseLiveDialog()
{
    pendingPrompt = false;
    const QString channelId = lastChannel();
    OrvSDPBTVModule *module = tv();
    const OrvMediaActionObject position = module ? module->positionForPL(channelId) : OrvMediaActionObject();
    QString text;
    if (position.action != Orv::Pause || position.value == 0) {
        text = tvModuleTr("START_PL_ON_PLAY");
    } else {
        const QDateTime paused = QDateTime::fromSecsSinceEpoch(qint64(position.value));
        QString when = QLocale().toString(paused, tvGeneralTr("d MMMM 'at' hh:mm"));
        OrvUserProfileEngine *engine = OrvUserProfileEngine::instance();
        const QString source = engine ? engine->mediaPosition(channelId, position.type, Orv::Pause, false).sourceUid : QString();
        if (!source.isEmpty() && source != OrvSDPAPI::myDeviceUID()) {
            Orv::MyDevicesGroup *group = devices();
            if (Orv::GroupDevice *device = group ? group->deviceByUId(source) : nullptr)
                when += tvModuleTr("_ON_%1").arg(device->terminalName);
        }
        text = tvModuleTr("START_PL_ON_PAUSE_%1").arg(when);
    }
    OrvNotificationEngine *engine = notifications();
    if (!engine) {
        q->warn() << "no notification engine: the pause-live prompt is not shown";
        return;
    }
    // The engine takes the record.
    auto *notice = new OrvNotification(tvModuleTr("START_PL_HEADER"), text, OrvNotification::Highest);
    notice->setId(QString::fromLatin1(Zu::NotificationId_LiveOrPLDialog));
    notice->addAction(tvGeneralTr("CONTINUE"), q, "continuePausedChannel");
    notice->addAction(tvModuleTr("LIVE"), q, "onAcceptPlayChannel", true);
    engine->addNotification(notice);
}

void OrvZuTvWindowModulePrivate::connectWhileActive()
{
    disconnectWhileActive();
    if (!manager)
        return;
    // A zap keeps the media type: the window follows the new channel once
    // the player manager has taken it as its current item.
    activeConnections << QObject::connect(manager, &OrvPlayerManager::currentChannelSwitched, q,
                                          &OrvZuTvWindowModule::onMediaSourceChanged, Qt::QueuedConnection);
    activeConnections << QObject::connect(manager, &OrvPlayerManager::currentChannelSwitched, q,
                                          &OrvZuTvWindowModule::processChannelSwitch);
    activeConnections << QObject::connect(manager, &OrvPlayerManager::needSubscribePauseLive, q,
                                          &OrvZuTvWindowModule::showNoPauseLiveMessage);
}

void OrvZuTvWindowModulePrivate::disconnectWhileActive()
{
    for (const QMetaObject::Connection &connection : std::as_const(activeConnections))
        QObject::disconnect(connection);
    activeConnections.clear();
}

OrvZuTvWindowModule::OrvZuTvWindowModule(Zu::ApplicationContext *context, QObject *parent)
    : Zu::BasePlaybackModule(Zu::BasePlaybackModule::partsFromContext(context, nullptr), parent)
    , d(std::make_unique<OrvZuTvWindowModulePrivate>(this, context))
{
    d->manager = context ? context->playerManager() : nullptr;
    d->idleTimer.setSingleShot(true);
    d->idleTimer.setInterval(kTvModuleIdleMsecs);
    d->programs = new Zu::ProgramListModel(this);
    d->programs->setProgressReportInterval(kTvModuleProgressMsecs);
    if (Zu::ApplicationServices *services = Zu::ApplicationServices::instance())
        d->content = services->createPromoBandModel(this);
    if (d->content)
        d->content->setInterfaceId(kTvModuleContentInterfaceId);
    d->recommendedPrograms = new OrvProgramListModel(this);
    d->channels = new OrvChannelModel(this);
    d->channelRows.watch(d->channels);

    if (d->manager) {
        connect(d->manager, &OrvPlayerManager::switchToPreviousProgram, this, &OrvZuTvWindowModule::onSwitchToPreviousProgram);
        connect(d->manager, &OrvPlayerManager::switchToNextProgram, this, &OrvZuTvWindowModule::onSwitchToNextProgram);
        connect(d->manager, &OrvPlayerManager::startedPausePlaying, this, &OrvZuTvWindowModule::onStartedPausePlaying);
    }
    connect(&d->watcher, &OrvZuNextProgramWatcher::nextProgramOccurred, this, &OrvZuTvWindowModule::switchToCurrentProgram);
    connect(&d->idleTimer, &QTimer::timeout, this, &OrvZuTvWindowModule::onPlayerIdleTimeout);

    setBusyIndicatorId(kTvModuleBusyIndicator);
    setLogTag("FULL_SCREEN_TV");
}

OrvZuTvWindowModule::~OrvZuTvWindowModule()
{
    // The schedule and the barker controller reach the window and the
    // module: they go first.
    d->commerce.reset();
    d->barker.reset();
}

void OrvZuTvWindowModule::setTvCommerceSchedule(std::unique_ptr<Zu::TvCommerceSchedule> schedule)
{
    d->commerce = std::move(schedule);
}

Zu::TvCommerceSchedule *OrvZuTvWindowModule::tvCommerceSchedule() const
{
    return d->commerce.get();
}

int OrvZuTvWindowModule::channelIdByNumber(int number) const
{
    return d->channels->channelIdByNumber(number);
}

OrvZuTvWindow *OrvZuTvWindowModule::window() const
{
    return d->window;
}

Zu::ProgramListModel *OrvZuTvWindowModule::programListModel() const
{
    return d->programs;
}

QTimer *OrvZuTvWindowModule::idleTimer() const
{
    return &d->idleTimer;
}

bool OrvZuTvWindowModule::pausePromptPending() const
{
    return d->pendingPrompt;
}

bool OrvZuTvWindowModule::isPlayerEnabled() const
{
    if (!d->channelSubscribed())
        return false;
    if (d->isTvInteractiveEnabled())
        return true;
    return d->programs->currentProgram().data(kTvRolePauseLiveOffered).toBool();
}

void OrvZuTvWindowModule::onInitView(QWidget *parent)
{
    d->window = new OrvZuTvWindow(parent, d->manager);
    d->window->installEventFilter(this);

    if (d->content)
        d->content->setMovieImagePrefix(moviePromoImagePrefix());
    d->recommendedPrograms->setFilterType(OrvProgramListModel::RecommendedPrograms);
    d->window->setRecommendedChannelsModel(d->recommendedPrograms);
    d->window->setRecommendedContentModel(d->content);
    d->window->setProgramListModel(d->programs);
    d->window->setChannelListModel(d->channels);

    setView(d->window);
    enableController();

    d->actionController.setModel(d->programs);
    connect(&d->actionController, &OrvZuProgramActionController::requestAction, this, &OrvApplicationModule::requestAction);
    connect(d->window, &OrvZuTvWindow::programActionTriggered, &d->actionController,
            &OrvZuProgramActionController::processAction);
    connect(d->window, &OrvZuTvWindow::selectedProgramChanged, &d->actionController,
            &OrvZuProgramActionController::setCurrentIndex);
    connect(d->window, &OrvZuTvWindow::programActionTriggered, this, &OrvZuTvWindowModule::onProgramActionTriggered);
    connect(d->window, &OrvZuTvWindow::requestAction, this, &OrvApplicationModule::requestAction);

    d->barker = std::make_unique<BarkerPanelController>(d->window->barkerPanel(), this, d->context);

    connect(d->window, &OrvZuTvWindow::playerButtonPressed, this, &OrvZuTvWindowModule::onPlayerButtonPressed);
    if (d->content)
        connect(d->window, &OrvZuTvWindow::recommendedMovieCurrentIndexChanged, d->content,
                &Zu::PromoBandModel::skipRotationOnShowAndRestartPeriodic);
    connect(d->channels, &QAbstractItemModel::modelReset, this, &OrvZuTvWindowModule::setSelectedChannel);
}

void OrvZuTvWindowModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    for (const TvTransition &row : kTvTransitions) {
        if (row.to == OrvMealyMachine::PreviousState)
            machine->addTransitionToPreviousState(row.from, row.input, row.output);
        else
            machine->addTransition(row.from, row.input, row.to, row.output);
    }
}

bool OrvZuTvWindowModule::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !controller())
        return Zu::BasePlaybackModule::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const int current = d->state();
    if ((key == kTvKeyLeft || key == kTvKeyRight) && d->manager && !d->manager->isTvLive() && !d->manager->isTvFileLoop()
        && (current == State_FullScreen || current == State_PlayerSmall)) {
        if (current == State_FullScreen)
            controller()->setCurrentState(State_PlayerSmall);
        d->pauseOrRewind(key);
        return true;
    }
    if (tvIsMediaKey(key)) {
        d->handleMediaKey(key);
        return true;
    }
    return Zu::BasePlaybackModule::eventFilter(watched, event);
}

int OrvZuTvWindowModule::inputForController(int state, int key)
{
    if (key == kTvKeyBack || key == kTvKeyHome)
        return Input_Back;
    switch (state) {
    case State_FullScreen:
        if (key == kTvKeyDown) {
            if (isPlayerEnabled())
                return Input_OpenPlayer;
            if (d->window && d->window->barkerPanelVisible())
                return Input_OpenBarkerPanel;
        }
        break;
    case State_ProgramInfo:
        if (key == kTvKeyOk) {
            QWidget *focus = QApplication::focusWidget();
            if (focus && focus->objectName() == QLatin1String(kTvProgramListObjectName))
                return Input_ProgramListOk;
        }
        break;
    case State_TvCommerceBanner:
        if (key == kTvKeyOk) {
            if (d->commerce)
                d->commerce->bannerActivated();
            return Input_BannerActivated;
        }
        if (tvIsArrowKey(key)) {
            if (d->commerce)
                d->commerce->bannerDismissed();
            return Input_BannerClosed;
        }
        break;
    default: break;
    }
    return key;
}

void OrvZuTvWindowModule::processControllerState(int state)
{
    if (d->content) {
        if (state == State_RecommendedContent)
            d->content->activate();
        else
            d->content->deactivate();
    }
    if (!d->window)
        return;
    if (state == State_RecommendedChannels) {
        if (d->recommendedPrograms->channelId() != d->recommendedChannel)
            d->recommendedPrograms->setChannelId(d->recommendedChannel);
        else
            d->recommendedPrograms->refresh();
    } else if (state == State_ProgramInfo)
        d->window->setSelectedProgramIndex(d->currentProgramIndex());
    else if (state == State_TvCommerceMicrosite && d->commerce)
        d->commerce->micrositeEntered();
    const int count = int(sizeof(kTvStateModes) / sizeof(kTvStateModes[0]));
    if (state >= 0 && state < count && kTvStateModes[state] >= 0)
        d->window->setMode(OrvZuTvWindow::Mode(kTvStateModes[state]));
}

void OrvZuTvWindowModule::processControllerOutput(int output)
{
    if (!d->window)
        return;
    switch (output) {
    case 0: d->switchChannel(d->window->currentChannelIndex()); break;
    case 1: d->openProgramLink(d->window->currentRecommendedProgramIndex()); break;
    case 2: {
        const QString action = d->window->currentRecommendedContentIndex().data(kTvRoleContentAction).toString();
        if (Zu::isLinkToAction(action))
            Q_EMIT requestAction(action);
        else if (!action.isEmpty())
            warn() << "dropped a recommended item's action that is not a content link";
        break;
    }
    case 3: d->openProgramLink(d->window->selectedProgramIndex()); break;
    default: break;
    }
}

void OrvZuTvWindowModule::setBarkerPanelVisible(bool visible)
{
    if (!visible)
        d->feed(Input_BarkerPanelHidden);
    if (d->window)
        d->window->setBarkerPanelVisible(visible);
}

void OrvZuTvWindowModule::onMediaSourceChanged()
{
    if (!d->manager || !d->window)
        return;
    const int type = d->mediaType();
    if (type != OrvPlayerManager::TvLive && type != OrvPlayerManager::PauseLive)
        d->window->hideTeletextSubtitles();
    if (!d->manager->isBTV())
        return;
    if (type != OrvPlayerManager::PauseLive)
        d->pendingPrompt = false;
    // The programme list and the channel list follow the same channel.
    const QString channelId = d->currentChannelId();
    info() << "TV window on channel" << channelId;
    d->setupProgramModel(type, channelId);
    d->selectChannel(channelId);
    switchToCurrentProgram();
    if (d->state() == State_ProgramInfo)
        d->window->setSelectedProgramIndex(d->currentProgramIndex());
    if (!isPlayerEnabled())
        hidePlayerWidget();
}

void OrvZuTvWindowModule::hidePlayerWidget()
{
    const int current = d->state();
    if ((current == State_PlayerFull || current == State_PlayerSmall) && !(d->manager && d->manager->inRewind()))
        d->feed(Input_Back);
}

void OrvZuTvWindowModule::processChannelSwitch()
{
    // The recommended channels are read again whenever their overlay opens:
    // while it is closed a zap only notes the channel.
    d->recommendedChannel = d->lastChannel();
    if (d->state() == State_RecommendedChannels)
        d->recommendedPrograms->setChannelId(d->recommendedChannel);
    if (d->commerce)
        d->commerce->processChannelSwitch();
}

void OrvZuTvWindowModule::onSwitchToPreviousProgram(const QDateTime &programEndTime)
{
    const QModelIndex index = d->programs->getProgramBeforeAndFetchIfNeed(programEndTime);
    if (tvIndexValid(index))
        d->switchToProgram(index);
}

void OrvZuTvWindowModule::onSwitchToNextProgram(const QDateTime &programBeginTime)
{
    // Without a next programme there is nothing to switch to: an invalid
    // index would make an empty record current.
    const QModelIndex index = d->programs->programAfterTime(programBeginTime);
    if (tvIndexValid(index))
        d->switchToProgram(index);
}

void OrvZuTvWindowModule::onPlayerButtonPressed(int id)
{
    if (id == kTvPlayerSettingsButton) {
        if (d->window)
            d->window->showPlayerSettings();
        return;
    }
    const int count = int(sizeof(kTvPlayerButtonKeys) / sizeof(kTvPlayerButtonKeys[0]));
    if (id < 0 || id >= count || kTvPlayerButtonKeys[id] == 0)
        return;
    d->handleMediaKey(kTvPlayerButtonKeys[id]);
}

void OrvZuTvWindowModule::onProgramActionTriggered(int id)
{
    if (id == kTvProgramSettingsAction) {
        if (d->window)
            d->window->showPlayerSettings();
    } else if (id == Input_PlayTimeShifted || id == Input_PlayPauseLive) {
        d->feed(id);
    }
}

void OrvZuTvWindowModule::switchToCurrentProgram()
{
    const QModelIndex index = d->currentProgramIndex();
    const int type = d->mediaType();
    // Live, the index is the list's current programme, whose end the list
    // already has.
    if (type == OrvPlayerManager::TvLive && d->manager)
        d->manager->setCurrentProgramTime(index.data(kTvRoleProgramStart).toDateTime(), d->programs->currentProgramEnd());
    // The watcher follows the channel that plays.
    d->watcher.start(d->lastChannel());
    const QVariant id = index.data(kTvRoleProgramId);
    OrvSDPBTVModule *module = d->tv();
    if (module && d->manager && id.isValid()) {
        const OrvId programId(qint64(id.toLongLong()));
        const OrvDataStorageItem programme =
            type == OrvPlayerManager::NetworkRecording ? module->recordProgramForId(programId) : module->programForId(programId);
        if (!programme.isEmpty())
            d->manager->setCurrentItem(programme);
    }
    if (OrvPlayer *player = OrvPlayer::player())
        player->updateProgramme(id.toInt());
    if (d->window)
        d->window->showChannelPopup(index);
}

void OrvZuTvWindowModule::setSelectedChannel()
{
    if (!d->window || !d->manager)
        return;
    d->selectChannel(d->currentChannelId());
}

void OrvZuTvWindowModule::onStartedPausePlaying()
{
    if (d->suppressOnce) {
        d->suppressOnce = false;
        return;
    }
    if (state() != Active) {
        d->pendingPrompt = true;
        return;
    }
    d->showPauseLiveDialog();
}

void OrvZuTvWindowModule::onAcceptPlayChannel()
{
    Q_EMIT requestAction(QStringLiteral("onAcceptPlayChannel"));
}

void OrvZuTvWindowModule::continuePausedChannel()
{
    if (d->manager)
        d->manager->resume();
}

void OrvZuTvWindowModule::onPlayerIdleTimeout()
{
    Zu::ApplicationControllerInterface *shell = d->shell();
    if (shell && shell->userInIdle())
        onUserActivityIdle();
}

void OrvZuTvWindowModule::onPlayerStateChanged(int state)
{
    Zu::BasePlaybackModule::onPlayerStateChanged(state);
    if (state == OrvPlayerManager::Playing)
        d->idleTimer.start();
    if (d->commerce)
        d->commerce->onPlayerStateChanged(state, d->manager && d->manager->isTvLive());
}

void OrvZuTvWindowModule::showNoPauseLiveMessage()
{
    OrvSDP *sdp = d->context ? d->context->sdp() : nullptr;
    auto *services = sdp ? qobject_cast<OrvSDPServiceController *>(sdp->serviceController()) : nullptr;
    if (!services || !services->playbackManagementService(OrvSDPServiceController::TimeDefault).isValid())
        return;
    if (d->currentProgramIndex().data(kTvRolePauseLiveOffered).toBool()) {
        if (Zu::ApplicationControllerInterface *shell = d->shell())
            shell->offerToSubscribePlaybackManagement(d->lastChannel(), OrvSDPServiceController::TimeDefault);
        return;
    }
    ::addNotification(tvModuleTr("NO_PAUSELIVE_AVALIABLE_CAPTION"), tvModuleTr("NO_PAUSELIVE_AVALIABLE_MESSAGE"));
}

QList<QPair<int, QString>> OrvZuTvWindowModule::tooltip() const
{
    const int current = d->state();
    if (current == State_TvCommerceBanner || current == State_TvCommerceMicrosite)
        return {};
    if (current != State_FullScreen)
        return Zu::BasePlaybackModule::tooltip();
    QList<QPair<int, QString>> hints{
        {kTvKeyBack, tvGeneralTr("TOOLTIP_BACK")},
        {kTvKeyOk, tvModuleTr("TOOLTIP_CHANNEL_LIST")},
        {kTvKeyUp, tvModuleTr("TOOLTIP_INFO")},
        {kTvKeyLeft, tvModuleTr("TOOLTIP_CONTENT_RECOMMENDATION")},
        {kTvKeyRight, tvModuleTr("TOOLTIP_CHANNEL_RECOMMENDATION")},
    };
    if (isPlayerEnabled())
        hints.append({kTvKeyDown, tvModuleTr("TOOLTIP_PLAYER")});
    return hints;
}

void OrvZuTvWindowModule::onActivate()
{
    Zu::BasePlaybackModule::onActivate();
    if (d->window)
        d->window->setSubtitleProcessingEnabled(true);
    if (d->commerce)
        d->commerce->activate();
    if (controller())
        controller()->setCurrentState(State_FullScreen);
    onMediaSourceChanged();
    d->connectWhileActive();
    if (d->pendingPrompt)
        d->showPauseLiveDialog();
    if (ZuTvQualityController *quality = d->quality())
        quality->setNotificationEnabled(true);
    processChannelSwitch();
    if (d->barker)
        d->barker->activate();
}

void OrvZuTvWindowModule::onDeactivate()
{
    Zu::BasePlaybackModule::onDeactivate();
    if (ZuTvQualityController *quality = d->quality())
        quality->setNotificationEnabled(false);
    d->watcher.stop();
    if (controller())
        controller()->setCurrentState(State_Inactive);
    d->disconnectWhileActive();
    if (d->barker)
        d->barker->deactivate();
    if (d->commerce)
        d->commerce->deactivate();
    if (d->window)
        d->window->setSubtitleProcessingEnabled(false);
}

bool OrvZuTvWindowModule::onInstructionReceived(const QString &instructions)
{
    if (instructions == QLatin1String("oneTimePauseLiveDialogSuppress"))
        d->suppressOnce = true;
    return true;
}

void OrvZuTvWindowModule::onUserActivityIdle()
{
    const int current = d->state();
    const bool panelOpen = current == State_PlayerFull || current == State_PlayerSmall;
    const bool held = d->manager && (d->manager->isPaused() || d->manager->inRewind());
    if (panelOpen && held)
        return;
    if (d->window && d->window->isSettingsShowing())
        return;
    d->feed(Input_UserIdle);
}

void OrvZuTvWindowModule::updateTranslatedText()
{
    if (d->barker)
        d->barker->retranslate();
    if (d->window)
        d->window->retranslate();
}

int OrvZuTvWindowModule::tvCommerceState() const
{
    return d->state();
}

void OrvZuTvWindowModule::setTvCommerceState(int state)
{
    if (controller() && (state == State_FullScreen || state == State_TvCommerceBanner || state == State_TvCommerceMicrosite))
        controller()->setCurrentState(state);
}

void OrvZuTvWindowModule::setMicrositeBanner(const gstv::Banner &banner)
{
    if (d->window)
        d->window->setMicrositeBanner(banner);
}

gstv::Banner OrvZuTvWindowModule::micrositeBanner() const
{
    return d->window ? d->window->micrositeBanner() : gstv::Banner();
}

void OrvZuTvWindowModule::showMicrosite()
{
    if (d->window)
        d->window->setMode(OrvZuTvWindow::Mode_TvCommerceMicrosite);
}

MicrositeWidget *OrvZuTvWindowModule::micrositeWidget() const
{
    return d->window ? d->window->micrositeWidget() : nullptr;
}

MicrositeBannerWidget *OrvZuTvWindowModule::micrositeBannerWidget() const
{
    return d->window ? d->window->micrositeBannerWidget() : nullptr;
}

QString OrvZuTvWindowModule::lastPlayedChannelId() const
{
    return d->lastChannel();
}

qint64 OrvZuTvWindowModule::currentBcid() const
{
    return d->currentChannelId().toLongLong();
}

#include "moc_orvzutvwindowmodule.cpp"
