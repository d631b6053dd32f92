#include "catalogue/views/barkerpanelcontroller.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/barkerpanelhost.h"
#include "app/core/datamodules.h"
#include "app/core/linkbuilder.h"
#include "commerce/analyticslogger.h"
#include "core/orvid.h"
#include "core/orvlogmessage.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/veskdataloader.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "livetv/orvbarkerepg.h"
#include "livetv/orvbarkerepgcontainer.h"
#include "livetv/orvbarkerepgwatcher.h"
#include "livetv/orvsdpbtvmodule.h"
#include "livetv/orvsdpchannel.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemmodel.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvrenderbuttonwidget.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvsdpvodmodule.h"

#include <QtCore/QPointer>

namespace {

// The link source of content opened from the barker panel.
const int BarkerLinkSource = 7;

// Roles of the content row, as the barker panel layout reads them.
const int BarkerChannelNumberRole = 0;
const int BarkerChannelLogoRole = 1;
const int BarkerChannelNameRole = 32;

// The analytics event of each button; none for the episode buttons.
Zu::Analytics::BarkerEvent barkerEventForButton(int id)
{
    switch (id) {
    case BarkerPanelController::WatchMovieButton: return Zu::Analytics::MovieButtonClick;
    case BarkerPanelController::SimilarMoviesButton: return Zu::Analytics::MoreMovieButtonClick;
    case BarkerPanelController::SwitchToChannelButton: return Zu::Analytics::ChannelButtonClick;
    default: return Zu::Analytics::NoBarkerEvent;
    }
}

} // namespace

class BarkerPanelControllerPrivate
{
public:
    BarkerPanelControllerPrivate(BarkerPanelController *q, OrvRenderButtonWidget *panel, Zu::BarkerPanelHost *host,
                                 Zu::ApplicationContext *context)
        : q(q)
        , panel(panel)
        , host(host)
        , context(context)
        , watcher(new Orv::BarkerEpgWatcher(q))
    {
        for (int id = BarkerPanelController::WatchMovieButton; id <= BarkerPanelController::SwitchToChannelButton; ++id)
            buttons.append(new OrvButton(id, QString()));
    }
    ~BarkerPanelControllerPrivate() { qDeleteAll(buttons); }

    OrvZuPlayerFacade *facade() const { return context ? context->playerFacade() : nullptr; }
    Orv::BarkerEpgContainer *guides() const
    {
        Zu::DataModules *modules = context ? context->dataModules() : nullptr;
        return modules ? modules->barkerEpg() : nullptr;
    }
    OrvSDP *client() const { return context ? context->sdp() : nullptr; }
    // The playing channel when it is a barker channel; invalid otherwise.
    OrvSdpChannel playingBarkerChannel() const;
    Orv::BarkerEpg *guideFor(const OrvSdpChannel &channel) const;
    void queueEpgLoaded();
    const Orv::BarkerProgramPOD *activeBarkerProgram() const;
    bool fillPanel();
    bool showLinkedChannel(int id);
    bool showLinkedMovie(int id);
    void setItemToPanel(const OrvStandardItem &item);
    void addButton(int id, const QString &action) { panel->addButton(buttons.at(id), action); }

    BarkerPanelController *q;
    QPointer<OrvRenderButtonWidget> panel;
    Zu::BarkerPanelHost *host;
    Zu::ApplicationContext *context;
    Orv::BarkerEpgWatcher *watcher;
    OrvStandardItemModel content;
    QList<OrvButton *> buttons;
    QMetaObject::Connection channelSwitches;
    QMetaObject::Connection dailyLoads;
};

OrvSdpChannel BarkerPanelControllerPrivate::playingBarkerChannel() const
{
    OrvZuPlayerFacade *player = facade();
    const OrvSdpChannel channel(player ? player->playingChannel() : OrvDataStorageItem());
    return channel.isValid() && channel.isBarker() ? channel : OrvSdpChannel();
}

Orv::BarkerEpg *BarkerPanelControllerPrivate::guideFor(const OrvSdpChannel &channel) const
{
    Orv::BarkerEpgContainer *container = guides();
    if (!container || !channel.isValid())
        return nullptr;
    Orv::BarkerEpg *guide = container->epgForChannel(channel.id());
    guide->setChannelId(channel.id());
    return guide;
}

void BarkerPanelControllerPrivate::queueEpgLoaded()
{
    OrvSDP *sdp = client();
    if (!sdp || !sdp->loader())
        return;
    // Runs once the guide request and the loads queued before it are done.
    sdp->loader()->addToQueue(OrvCallback(q, "onEpgLoaded"));
    sdp->loader()->start();
}

const Orv::BarkerProgramPOD *BarkerPanelControllerPrivate::activeBarkerProgram() const
{
    Orv::BarkerEpg *guide = guideFor(playingBarkerChannel());
    return guide && guide->isValid() ? guide->activeProgram() : nullptr;
}

void BarkerPanelControllerPrivate::setItemToPanel(const OrvStandardItem &item)
{
    content.setItems({item});
    panel->setContentIndex(content.index(0, 0));
}

bool BarkerPanelControllerPrivate::showLinkedChannel(int id)
{
    OrvSDPBTVModule *tv = context ? context->tvModule() : nullptr;
    const OrvSdpChannel channel(tv ? tv->channelForId(OrvId(qint64(id))) : OrvDataStorageItem());
    if (!channel.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "BARKER_PANEL:"
                                                    << "Channel with ID =" << id << "not found.";
        return false;
    }
    OrvStandardItem item;
    item.insert(BarkerChannelNumberRole, channel.numberText());
    item.insert(BarkerChannelLogoRole, channel.logoPath());
    item.insert(BarkerChannelNameRole, channel.name());
    setItemToPanel(item);
    addButton(BarkerPanelController::SwitchToChannelButton, QStringLiteral("playChannel?id=%1").arg(channel.id()));
    return true;
}

bool BarkerPanelControllerPrivate::showLinkedMovie(int id)
{
    OrvSDPVodModule *vod = context ? context->vodModule() : nullptr;
    const OrvDataStorageItem movie = vod ? vod->movie(OrvId(qint64(id))) : OrvDataStorageItem();
    if (movie.isEmpty()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << "BARKER_PANEL:"
                                                    << "Movie with ID =" << id << "not found.";
        return false;
    }
    setItemToPanel(OrvStandardItem(OrvSdpMovieHelper::name(movie)));
    const Zu::LinkBuilder *links = context->linkBuilder();
    const QString watch = OrvSdpMovieHelper::link(movie, BarkerLinkSource);
    if (movie.contains("bundles")) {
        addButton(BarkerPanelController::WatchEpisodeButton, watch);
        const QString similar = links ? links->similarSerialsForEpisode(movie) : QString();
        if (!similar.isEmpty())
            addButton(BarkerPanelController::SimilarSerialsButton, similar);
    } else {
        addButton(BarkerPanelController::WatchMovieButton, watch);
        const QString similar = links ? links->similarMovies(movie) : QString();
        if (!similar.isEmpty())
            addButton(BarkerPanelController::SimilarMoviesButton, similar);
    }
    return true;
}

bool BarkerPanelControllerPrivate::fillPanel()
{
    const Orv::BarkerProgramPOD *program = activeBarkerProgram();
    if (!program || !panel)
        return false;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "BARKER_PANEL:"
                                             << "Current barker content DISCR ="
                                             << QStringLiteral("\"%1\"").arg(QString::fromLatin1(program->linkedDiscr))
                                             << "ID =" << program->linkedId;
    panel->clearButtons();
    bool linked = false;
    if (program->linkedDiscr == OrvSdpServiceControl::TvChannelDiscriminator)
        linked = showLinkedChannel(program->linkedId);
    else if (program->linkedDiscr == OrvSdpServiceControl::MovieDiscriminator)
        linked = showLinkedMovie(program->linkedId);
    if (linked)
        return true;
    if (program->name.isEmpty())
        return false;
    setItemToPanel(OrvStandardItem(program->name));
    return true;
}

BarkerPanelController::BarkerPanelController(OrvRenderButtonWidget *panel, Zu::BarkerPanelHost *host,
                                             Zu::ApplicationContext *context)
    : QObject(nullptr)
    , d(new BarkerPanelControllerPrivate(this, panel, host, context))
{
    connect(d->watcher, &Orv::BarkerEpgWatcher::activeProgramChanged, this,
            &BarkerPanelController::updatePanelContentAndVisibility);
    if (panel)
        connect(panel, &OrvRenderButtonWidget::buttonPressed, this, &BarkerPanelController::onButtonPressed);
}

BarkerPanelController::~BarkerPanelController()
{
    // The panel must not keep pointers to the buttons that go now.
    if (d->panel)
        d->panel->clearButtons();
}

void BarkerPanelController::activate()
{
    trackBarkerEpgForPlayingChannel();
    OrvZuPlayerFacade *facade = d->facade();
    // Queued: the manager announces the switch before it takes the new
    // media type, so a switch from anything but live TV would still read
    // as no channel playing and the panel would never show.
    if (facade && facade->player() && !d->channelSwitches)
        d->channelSwitches = connect(facade->player(), &OrvPlayerManager::currentChannelSwitched, this,
                                     &BarkerPanelController::trackBarkerEpgForPlayingChannel, Qt::QueuedConnection);
    OrvSDPBTVModule *tv = d->context ? d->context->tvModule() : nullptr;
    if (tv && !d->dailyLoads)
        d->dailyLoads = connect(tv, &OrvSDPBTVModule::dailyEpgLoaded, this,
                                &BarkerPanelController::loadEpgForTomorrowIfPlayingBarkerChannel);
}

void BarkerPanelController::deactivate()
{
    d->watcher->stop();
    disconnect(d->channelSwitches);
    disconnect(d->dailyLoads);
    d->channelSwitches = QMetaObject::Connection();
    d->dailyLoads = QMetaObject::Connection();
}

void BarkerPanelController::retranslate()
{
    d->buttons.at(WatchMovieButton)->setText(tr("WATCH"));
    d->buttons.at(SimilarMoviesButton)->setText(tr("SIMILAR_MOVIES"));
    d->buttons.at(WatchEpisodeButton)->setText(tr("WATCH"));
    d->buttons.at(SimilarSerialsButton)->setText(tr("SIMILAR_SERIALS"));
    d->buttons.at(SwitchToChannelButton)->setText(tr("SWITCH_TO_CHANNEL"));
}

QAbstractItemModel *BarkerPanelController::contentModel() const
{
    return &d->content;
}

void BarkerPanelController::trackBarkerEpgForPlayingChannel()
{
    const OrvSdpChannel channel = d->playingBarkerChannel();
    if (Orv::BarkerEpg *guide = d->guideFor(channel)) {
        OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "BARKER_PANEL:"
                                                 << "Switched to barker channel" << channel.name();
        d->watcher->setEpg(guide);
        if (guide->isValid()) {
            d->watcher->start();
        } else if (guide->reloadForToday(d->client())) {
            d->queueEpgLoaded();
        }
    }
    updatePanelContentAndVisibility();
}

void BarkerPanelController::loadEpgForTomorrowIfPlayingBarkerChannel()
{
    const OrvSdpChannel channel = d->playingBarkerChannel();
    Orv::BarkerEpg *guide = d->guideFor(channel);
    if (!guide)
        return;
    OrvLogMessage(OrvLog::Info, OrvLog::Gui) << "BARKER_PANEL:"
                                             << "Loading EPG for tomorrow for barker channel" << channel.name();
    d->watcher->setEpg(guide);
    if (guide->removeBeforeTodayAndLoadForTomorrow(d->client()))
        d->queueEpgLoaded();
}

void BarkerPanelController::onEpgLoaded()
{
    d->watcher->start();
    updatePanelContentAndVisibility();
}

void BarkerPanelController::updatePanelContentAndVisibility()
{
    const bool hasContent = d->fillPanel();
    if (d->host)
        d->host->setBarkerPanelVisible(hasContent);
}

void BarkerPanelController::onButtonPressed(int id)
{
    if (!d->panel)
        return;
    const QString action = d->panel->userDataForButton(id).toString();
    const Orv::BarkerProgramPOD *program = d->activeBarkerProgram();
    const int programId = program ? program->id : -1;
    Zu::ApplicationControllerInterface *controller = d->context ? d->context->appController() : nullptr;
    const bool handled = controller && controller->requestAction(action);
    if (handled && programId != -1)
        Zu::Analytics::Logger::logBarkerEvent(programId, barkerEventForButton(id));
}

#include "moc_barkerpanelcontroller.cpp"
