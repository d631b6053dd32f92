#include "services/zukaraokemodule.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/servicefacade.h"
#include "app/core/subscriptionoperationfactory.h"
#include "catalogue/messagelayouts.h"
#include "commerce/orvsdpservicecontroller.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/orvmodelrowscounter.h"
#include "models/orvstandarditem.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/typed/orvsdpkaraokemodule.h"
#include "platform/typed/sdpservice.h"
#include "playback/orvzuplayerfacade.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/renders.h"
#include "vod/orvkaraokegenresmodel.h"
#include "vod/orvkaraokeplaylistmodel.h"
#include "vod/orvkaraokesongsmodel.h"
#include "vod/orvsdpkaraokegenres.h"
#include "vod/orvsdpkaraokesongs.h"
#include "widgets/composites/zukaraokeframe.h"
#include "widgets/composites/zukaraokesearchframe.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char s_karaokeTag[] = "KARAOKE_MODULE";
const char s_context[] = "ZuKaraokeModule";

// Controller inputs fed by the module itself.
const int s_enterContentInput = 0;
const int s_toCategoriesInput = 1;
const int s_activateInput = 2;
const int s_leaveInput = 3;
// Controller outputs.
const int s_playOutput = 0;
const int s_exitOutput = 1;

// Song models' roles.
const int s_categoryIdRole = 32;
const int s_inPlaylistRole = 33;
const int s_storageRowRole = 35;
const int s_songIdRole = 37;

const int s_resultMode = 0;
const int s_infoMode = 1;

QString karaokeText(const char *id)
{
    return QCoreApplication::translate(s_context, id);
}

} // namespace

class ZuKaraokeModulePrivate
{
public:
    ZuKaraokeModulePrivate(ZuKaraokeModule *module, Orv::SdpKaraokeModule *karaoke) : q(module), karaoke(karaoke)
    {
        songs = karaoke ? dynamic_cast<Orv::SdpKaraokeSongs *>(karaoke->songs()) : nullptr;
        genres = karaoke ? dynamic_cast<Orv::SdpKaraokeGenres *>(karaoke->genres()) : nullptr;
        if (!songs || !genres) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_karaokeTag << "no karaoke data: the screen stays empty";
            return;
        }
        genresModel = new Orv::KaraokeGenresModel(genres, q);
        songsModel = new Orv::KaraokeSongsModel(songs, q);
        playlistModel = new Orv::KaraokePlaylistModel(songs, q);
        songsModel->setPlaylist(playlistModel);
        playlistModel->activate();
    }

    static Zu::ApplicationContext *context() { return appContext(); }

    static OrvSdpServiceControl *serviceControl()
    {
        Zu::ApplicationContext *c = context();
        OrvSDP *sdp = c ? c->sdp() : nullptr;
        return sdp ? sdp->serviceController() : nullptr;
    }

    QAbstractItemModel *modelForCategory(int id) const
    {
        if (id == ZuKaraokeModule::PlaylistCategory)
            return playlistModel;
        return songsModel;
    }

    ZuKaraokeFrame *activeFrame() const
    {
        if (!window)
            return nullptr;
        return qobject_cast<ZuKaraokeFrame *>(window->view(window->activeViewIndex()));
    }

    bool activeViewEmpty() const
    {
        QAbstractItemModel *model = window ? window->modelOfActiveView() : nullptr;
        return !model || model->rowCount() == 0;
    }

    QModelIndex currentContentIndex() const
    {
        ZuKaraokeFrame *frame = activeFrame();
        return frame ? frame->currentIndex() : QModelIndex();
    }

    // The song of a content row, through its storage row.
    Orv::KaraokeSong *songForIndex(const QModelIndex &index) const
    {
        if (!songs || !index.isValid())
            return nullptr;
        bool ok = false;
        const int row = index.data(s_storageRowRole).toInt(&ok);
        return ok ? songs->songAt(row) : nullptr;
    }

    QVector<OrvModelData *> fixedItems() const
    {
        QVector<OrvModelData *> items;
        items << new OrvStandardItem(karaokeText("ALL_SORTED_BY_PERFORMER"), int(ZuKaraokeModule::AllByPerformerCategory));
        items << new OrvStandardItem(karaokeText("ALL_SORTED_BY_NAME"), int(ZuKaraokeModule::AllByNameCategory));
        items << new Orv::ModelRowsCounter(karaokeText("PLAYLIST"), int(ZuKaraokeModule::PlaylistCategory), playlistModel);
        items << new OrvStandardItem(karaokeText("SEARCH"), int(ZuKaraokeModule::SearchCategory));
        return items;
    }

    void setupFrame(ZuKaraokeFrame *frame)
    {
        frame->setItemRender(Renders::createRender(frame, initKaraokeRender, QStringLiteral("KaraokeRender")));
        frame->setEditorItemRender(Renders::createRender(frame, initKaraokeRender, QStringLiteral("KaraokeRender")));
        QObject::connect(frame, &ZuKaraokeFrame::buttonPressed, q, &ZuKaraokeModule::onButtonPressed);
        QObject::connect(frame, &OrvZuContentFrame::currentChanged, q, &ZuKaraokeModule::onCurrentChanged);
    }

    void updateModuleAndWindowToCategory(int id)
    {
        OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << s_karaokeTag << "selected category" << id;
        categoryId = id;
        if (!window || !songsModel)
            return;
        const bool isSearch = id == ZuKaraokeModule::SearchCategory;
        window->setActiveViewIndex(isSearch ? 1 : 0);
        window->setContentModel(0, modelForCategory(id));
        if (id != ZuKaraokeModule::PlaylistCategory)
            songsModel->setCategoryId(id);
        if (isSearch)
            searchFrame->clearText();
    }

    bool openCategory(int id)
    {
        q->controller()->setCurrentState(ZuKaraokeModule::CategoryState);
        QAbstractItemModel *categories = window ? window->categoryModel() : nullptr;
        QModelIndex found;
        for (int row = 0; categories && row < categories->rowCount(); ++row) {
            const QModelIndex index = categories->index(row, 0);
            bool ok = false;
            if (index.data(s_categoryIdRole).toInt(&ok) == id && ok) {
                found = index;
                break;
            }
        }
        if (!found.isValid()) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Gui) << s_karaokeTag << "Couldn't find category with id" << id;
            return false;
        }
        window->setCurrentCategoryIndex(found);
        updateModuleAndWindowToCategory(id);
        if (activeViewEmpty()) {
            q->controller()->processKey(s_toCategoriesInput);
            return false;
        }
        q->controller()->processKey(s_enterContentInput);
        return true;
    }

    void setupButtons()
    {
        ZuKaraokeFrame *frame = activeFrame();
        if (!frame)
            return;
        QList<OrvZuStandardButtons::StandardButton> buttons;
        const QModelIndex index = frame->currentIndex();
        if (index.isValid() && index.data(s_inPlaylistRole).toBool()) {
            buttons << OrvZuStandardButtons::REMOVE_FROM_PLAYLIST;
            if (categoryId == ZuKaraokeModule::PlaylistCategory)
                buttons << OrvZuStandardButtons::MOVE << OrvZuStandardButtons::REMOVE_ALL_FROM_PLAYLIST;
        } else {
            buttons << OrvZuStandardButtons::ADD_TO_PLAYLIST;
        }
        frame->setButtons(buttons);
    }

    void playAndAddToPlaylist()
    {
        const QModelIndex index = currentContentIndex();
        Orv::KaraokeSong *song = songForIndex(index);
        OrvSdpServiceControl *services = serviceControl();
        if (!song || !services)
            return;
        const QList<OrvDataStorageItem> abonements = OrvSdpServiceControl::servicesOfPackages(
            services->services(QLatin1String(OrvSdpServiceControl::KaraokeAbonementType)), song->packageIds);
        if (abonements.isEmpty()) {
            // Nothing could be bought for it: the viewer is told, as for a
            // subscription without a price, rather than left with a dead key.
            OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_karaokeTag << "no karaoke subscription holds song" << song->id;
            notifySubscriptionNotAvailable();
            return;
        }
        const bool inPlaylist = index.data(s_inPlaylistRole).toBool();
        const int storageRow = index.data(s_storageRowRole).toInt();
        const Orv::KaraokeSong copy = *song;
        const int verdict = q->playSong(copy, abonements);
        if (verdict == Zu::KaraokeModuleAccess::Played) {
            if (!inPlaylist && playlistModel->addSong(storageRow))
                setupButtons();
        } else if (verdict == Zu::KaraokeModuleAccess::SubscriptionNeeded) {
            showSubscriptionAbonementNotification(abonements.first());
        }
    }

    static void notifySubscriptionNotAvailable()
    {
        if (Zu::NotificationsCollectionAccess *notices = Zu::NotificationsCollectionAccess::instance())
            notices->notifyCurrentSubscriptionNotAvailable();
        else
            OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << s_karaokeTag << "no notices: subscription not available unsaid";
    }

    void showSubscriptionAbonementNotification(const OrvDataStorageItem &abonement)
    {
        OrvSdpServiceControl *services = serviceControl();
        const int serviceId = abonement.valueAsInt("id", 0);
        const int price = services ? services->priceForService(OrvId(qint64(serviceId))) : -1;
        if (price == -1) {
            OrvLogMessage(OrvLog::Info, OrvLog::Gui) << s_karaokeTag << "karaoke subscription" << serviceId << "has no price";
            notifySubscriptionNotAvailable();
            return;
        }
        auto *notice =
            new OrvNotification(karaokeText("BUY_ABONEMENT_HEADER"),
                                karaokeText("BUY_ABONEMENT_TEXT_%1").arg(priceToText(price, QLocale::ShortFormat, Nominative)),
                                OrvNotification::Highest);
        auto *concrete = qobject_cast<OrvSDPServiceController *>(services);
        Zu::ApplicationContext *c = context();
        auto *controller = c ? dynamic_cast<QObject *>(c->appController()) : nullptr;
        if (concrete && controller && concrete->hasRequiredServices(Orv::SdpService(abonement)))
            notice->addActionWithData(QCoreApplication::translate("QObject", "GOTO"), controller, "openService",
                                      QVariant(serviceId), true);
        else
            notice->addActionWithData(QCoreApplication::translate("QObject", "SUBSCRIBE"), q, "subscribeAbonement",
                                      QVariant(serviceId), true);
        notice->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
        OrvNotificationEngine *engine = OrvNotificationEngine::instance();
        if (!engine) {
            delete notice;
            OrvLogMessage(OrvLog::Debug, OrvLog::Gui)
                << s_karaokeTag << "no notification queue: karaoke subscription offer dropped";
        } else if (!engine->addNotification(notice)) {
            OrvLogMessage(OrvLog::Debug, OrvLog::Gui) << s_karaokeTag << "karaoke subscription offer not queued";
        }
    }

    ZuKaraokeModule *q;
    Orv::SdpKaraokeModule *karaoke;
    Orv::SdpKaraokeSongs *songs = nullptr;
    Orv::SdpKaraokeGenres *genres = nullptr;
    Orv::KaraokeGenresModel *genresModel = nullptr;
    Orv::KaraokeSongsModel *songsModel = nullptr;
    Orv::KaraokePlaylistModel *playlistModel = nullptr;
    OrvZuCategorizedContentWindow *window = nullptr;
    ZuKaraokeFrame *karaokeFrame = nullptr;
    ZuKaraokeSearchFrame *searchFrame = nullptr;
    int categoryId = 0;
};

ZuKaraokeModule::ZuKaraokeModule(Orv::SdpKaraokeModule *karaoke, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new ZuKaraokeModulePrivate(this, karaoke))
{
    setLogTag(s_karaokeTag);
    setAppearanceAnimationEnabled(true);
    Zu::KaraokeModuleAccess::setInstance(this);
}

ZuKaraokeModule::~ZuKaraokeModule()
{
    if (Zu::KaraokeModuleAccess::instance() == this)
        Zu::KaraokeModuleAccess::setInstance(nullptr);
}

QString ZuKaraokeModule::playbackInstruction(const Orv::KaraokeSong &song)
{
    // Encoded, so a "&" or "=" in a title stays in its value; the playback
    // screen decodes it once.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"),
                       QString::fromLatin1(QUrl::toPercentEncoding(song.performer + QLatin1String(" - ") + song.name)));
    return QStringLiteral("karaoke?") + query.query(QUrl::FullyEncoded);
}

bool ZuKaraokeModule::nextSongFromPlaylist(int songId, Orv::KaraokeSong *next) const
{
    const Orv::KaraokeSong *song = d->playlistModel ? d->playlistModel->nextSong(songId) : nullptr;
    if (!song)
        return false;
    if (next)
        *next = *song;
    return true;
}

bool ZuKaraokeModule::songForId(int songId, Orv::KaraokeSong *song) const
{
    for (int row = 0; d->songs && row < d->songs->songsCount(); ++row) {
        const Orv::KaraokeSong *candidate = d->songs->songAt(row);
        if (candidate && candidate->id == songId) {
            if (song)
                *song = *candidate;
            return true;
        }
    }
    return false;
}

int ZuKaraokeModule::playSong(const Orv::KaraokeSong &song, const QList<OrvDataStorageItem> &abonements)
{
    OrvSdpServiceControl *services = ZuKaraokeModulePrivate::serviceControl();
    OrvDataStorageItem active;
    for (const OrvDataStorageItem &abonement : abonements) {
        if (services && services->isActive(abonement)) {
            active = abonement;
            break;
        }
    }
    if (active.isEmpty())
        return SubscriptionNeeded;
    Zu::ApplicationContext *context = ZuKaraokeModulePrivate::context();
    OrvZuPlayerFacade *facade = context ? context->playerFacade() : nullptr;
    if (!facade)
        return NotPlayed;
    Orv::KaraokeSong playing = song;
    const int verdict = facade->playKaraoke(&playing, active);
    if (verdict == Played) {
        if (Zu::ApplicationControllerInterface *controller = context->appController())
            controller->switchToModule(QStringLiteral("VideoPlayback"), playbackInstruction(song));
    }
    return verdict;
}

int ZuKaraokeModule::currentCategoryId() const
{
    return d->categoryId;
}

OrvZuCategorizedContentWindow *ZuKaraokeModule::window() const
{
    return d->window;
}

ZuKaraokeFrame *ZuKaraokeModule::karaokeFrame() const
{
    return d->karaokeFrame;
}

ZuKaraokeSearchFrame *ZuKaraokeModule::searchFrame() const
{
    return d->searchFrame;
}

Orv::KaraokeGenresModel *ZuKaraokeModule::genresModel() const
{
    return d->genresModel;
}

Orv::KaraokeSongsModel *ZuKaraokeModule::songsModel() const
{
    return d->songsModel;
}

Orv::KaraokePlaylistModel *ZuKaraokeModule::playlistModel() const
{
    return d->playlistModel;
}

void ZuKaraokeModule::search(const QString &text)
{
    if (!d->songsModel || !d->searchFrame)
        return;
    d->songsModel->setSearchText(text);
    const bool found = !text.isEmpty() && d->songsModel->rowCount() > 0;
    d->searchFrame->setInfoText(karaokeText(text.isEmpty() ? "HOW_TO_USE_A_SEARCH" : "NO_FOUND"));
    d->searchFrame->setMode(found ? s_resultMode : s_infoMode);
    if (!found)
        d->window->setContentSubHeader(QString());
}

void ZuKaraokeModule::subscribeAbonement(const QVariant &serviceId)
{
    Zu::ApplicationContext *context = ZuKaraokeModulePrivate::context();
    Zu::ServiceFacade *facade = context ? context->serviceFacade() : nullptr;
    Zu::SubscriptionOperationFactory *operations = Zu::SubscriptionOperationFactory::instance();
    QObject *operation = facade && operations ? facade->recreateServiceSubscription(serviceId.toInt(), 1) : nullptr;
    if (!operation) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << s_karaokeTag << "no subscription operation for karaoke subscription" << serviceId.toInt();
        return;
    }
    operations->run(operation);
}

void ZuKaraokeModule::onButtonPressed(int id)
{
    if (!d->playlistModel)
        return;
    const QModelIndex index = d->currentContentIndex();
    switch (id) {
    case OrvZuStandardButtons::ADD_TO_PLAYLIST:
        if (index.isValid())
            d->playlistModel->addSong(index.data(s_storageRowRole).toInt());
        d->setupButtons();
        break;
    case OrvZuStandardButtons::MOVE:
        if (d->karaokeFrame)
            d->karaokeFrame->switchEditorToMovingState();
        break;
    case OrvZuStandardButtons::REMOVE_FROM_PLAYLIST: {
        if (!index.isValid() || (index.model() != d->playlistModel && index.model() != d->songsModel))
            break;
        d->playlistModel->removeSong(index.data(s_storageRowRole).toInt());
        if (ZuKaraokeFrame *frame = d->activeFrame())
            frame->updateEditorGeometry();
        d->setupButtons();
        if (d->categoryId == PlaylistCategory && d->activeViewEmpty())
            controller()->processKey(s_toCategoriesInput);
        break;
    }
    case OrvZuStandardButtons::REMOVE_ALL_FROM_PLAYLIST:
        d->playlistModel->removeAllSongs();
        controller()->processKey(s_toCategoriesInput);
        break;
    default: break;
    }
}

void ZuKaraokeModule::onCurrentChanged(const QModelIndex &)
{
    d->setupButtons();
}

void ZuKaraokeModule::switchToCategorySelectedInWindow()
{
    if (!d->window)
        return;
    bool ok = false;
    const int id = d->window->currentCategoryId().toInt(&ok);
    if (ok && id != d->categoryId)
        d->updateModuleAndWindowToCategory(id);
}

void ZuKaraokeModule::processControllerState(int state)
{
    if (d->window && (state == CategoryState || state == ContentState))
        d->window->setState(state);
}

void ZuKaraokeModule::processControllerOutput(int output)
{
    if (output == s_playOutput)
        d->playAndAddToPlaylist();
    else if (output == s_exitOutput)
        emitExit();
}

void ZuKaraokeModule::onInitView(QWidget *parent)
{
    d->window = new OrvZuCategorizedContentWindow(parent);
    d->window->setObjectName(QStringLiteral("KaraokeWindow"));
    d->window->setObjectNameToCategoryPanel(QStringLiteral("Karaoke_CategoryPanel"));
    d->window->setRightKeyAvailable(false);
    d->karaokeFrame = new ZuKaraokeFrame(d->window);
    d->karaokeFrame->setEditableModel(d->playlistModel);
    d->setupFrame(d->karaokeFrame);
    d->searchFrame = new ZuKaraokeSearchFrame(d->window);
    d->setupFrame(d->searchFrame);
    d->window->setView(0, d->karaokeFrame);
    d->window->setView(1, d->searchFrame);
    d->window->setActiveViewIndex(0);
    connect(d->window, &OrvZuCategorizedContentWindow::categorySelected, this,
            &ZuKaraokeModule::switchToCategorySelectedInWindow);
    connect(d->searchFrame, &ZuKaraokeSearchFrame::textChanged, this, &ZuKaraokeModule::search);
    setView(d->window);
    enableController();
    if (d->genresModel) {
        d->window->setCategoryModel(d->genresModel);
        d->window->setContentModel(0, d->songsModel);
        d->window->setContentModel(1, d->songsModel);
    }
}

void ZuKaraokeModule::updateTranslatedText()
{
    if (d->genresModel)
        d->genresModel->setFixedItems(d->fixedItems());
    if (!d->window)
        return;
    d->window->setCategoryHeader(karaokeText("KARAOKE"), karaokeText("CATEGORIES"));
    d->searchFrame->setInfoText(karaokeText("HOW_TO_USE_A_SEARCH"));
}

void ZuKaraokeModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->setCurrentState(InactiveState);
    machine->addTransition(InactiveState, s_activateInput, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(CategoryState, s_enterContentInput, ContentState, OrvMealyMachine::NoOutput);
    machine->addTransition(CategoryState, s_leaveInput, InactiveState, s_exitOutput);
    machine->addTransition(ContentState, s_toCategoriesInput, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(ContentState, Qt::Key_Left, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(ContentState, s_leaveInput, CategoryState, OrvMealyMachine::NoOutput);
    machine->addTransition(ContentState, Qt::Key_Return, ContentState, s_playOutput);
}

int ZuKaraokeModule::inputForController(int state, int key)
{
    if (state == CategoryState && (key == Qt::Key_Return || key == Qt::Key_Right) && d->window) {
        d->window->selectCurrentCategory();
        if (d->categoryId == SearchCategory || !d->activeViewEmpty())
            return s_enterContentInput;
    }
    if (key == Qt::Key_Home || key == Orv::Key_Back)
        return s_leaveInput;
    return key;
}

void ZuKaraokeModule::onActivate()
{
    if (d->genresModel) {
        d->genresModel->activate();
        d->songsModel->activate();
    }
    d->window->enableArrowHints();
    controller()->setCurrentState(InactiveState);
    controller()->processKey(s_activateInput);
    switchToCategorySelectedInWindow();
}

void ZuKaraokeModule::onDeactivate()
{
    if (d->genresModel) {
        d->genresModel->deactivate();
        d->songsModel->deactivate();
    }
    if (d->window)
        d->window->disableArrowHints();
}

bool ZuKaraokeModule::onInstructionReceived(const QString &instructions)
{
    if (!d->window)
        return false;
    if (instructions == QLatin1String("openPlaylist")) {
        if (!d->openCategory(PlaylistCategory))
            return true;
        Zu::ApplicationContext *context = ZuKaraokeModulePrivate::context();
        OrvZuPlayerFacade *facade = context ? context->playerFacade() : nullptr;
        const int playing = facade ? facade->playingId() : -1;
        for (int row = 0; playing != -1 && row < d->playlistModel->rowCount(); ++row) {
            const QModelIndex index = d->playlistModel->index(row, 0);
            if (index.data(s_songIdRole).toInt() == playing) {
                d->window->setCurrentContentIndex(index);
                break;
            }
        }
        return true;
    }
    const QUrl url(instructions);
    if (url.path() != QLatin1String("openGenre"))
        return false;
    bool ok = false;
    const int id = QUrlQuery(url).queryItemValue(QStringLiteral("id")).toInt(&ok);
    if (!ok) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Gui)
            << s_karaokeTag << "Couldn't find category with id" << QUrlQuery(url).queryItemValue(QStringLiteral("id"));
        return true;
    }
    d->openCategory(id);
    return true;
}

#include "moc_zukaraokemodule.cpp"
