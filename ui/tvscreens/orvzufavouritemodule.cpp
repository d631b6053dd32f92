#include "tvscreens/orvzufavouritemodule.h"

#include "tvscreens/cardinstructions_p.h"
#include "tvscreens/favouritenotices.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/purchasedcontentaccess.h"
#include "app/core/vodcatalogaccess.h"
#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/moviegroupframecontroller.h"
#include "catalogue/views/moviecardfactory.h"
#include "catalogue/views/orvmessagewidgetcontroller.h"
#include "catalogue/views/orvquestionarywidgetcontroller.h"
#include "catalogue/views/orvserialframecontroller.h"
#include "catalogue/views/orvzumanualframecontroller.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "catalogue/views/orvzuprogramactioncontroller.h"
#include "catalogue/views/tvviewfactory.h"
#include "catalogue/views/vodviewfactory.h"
#include "core/orvconfig.h"
#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "models/favouritecategorymodel.h"
#include "models/messagelistmodel.h"
#include "models/notificationfeedmodel.h"
#include "models/orvquestionarylistmodel.h"
#include "models/orvugclistmodel.h"
#include "models/orvugcmodelsource.h"
#include "models/orvvodlistmodel.h"
#include "models/orvzufilequotamodel.h"
#include "models/zuchannellistmodel.h"
#include "models/zuprogramlistmodel.h"
#include "playback/orvplayermanager.h"
#include "platform/client/orvvodlink.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "tvscreens/widgets/orvzuugcdetailswindow.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "toolkit/orvrenderwidget.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/orvzucontentinfoframe.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzumanualframe.h"
#include "widgets/windows/orvzumessagedetailswindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

namespace {

// Controller states.
enum FavouriteState { FavouriteClosed = 0, FavouriteCategories = 1, FavouriteList = 2, FavouriteDetails = 3 };

// Controller inputs besides keys.
enum FavouriteInput {
    FavInputStart = 125,
    FavInputOpenList = 126,
    FavInputOpenDetails = 127,
    FavInputPlayChannel = 128,
    FavInputEscape = 129,
    FavInputQuestionaryClosed = 130,
    FavInputQuestionaryDone = 131,
    FavInputModelReset = 132,
    FavInputFrameEmpty = 133,
    FavInputPurchasedCategoryChanged = 134,
    FavInputMovieGone = 135,
    // No transition.
    FavInputNone = -1
};

enum FavouriteOutput { FavOutputSelectCategory = 0, FavOutputPlayChannel = 1, FavOutputExit = 2, FavOutputNone = -1 };

struct FavouriteTransition
{
    int from;
    int input;
    int to;
    int output;
};

const FavouriteTransition FavouriteTransitions[] = {
    {FavouriteClosed, FavInputStart, FavouriteCategories, FavOutputNone},
    {FavouriteCategories, FavInputOpenList, FavouriteList, FavOutputSelectCategory},
    {FavouriteCategories, FavInputEscape, FavouriteClosed, FavOutputExit},
    {FavouriteList, Qt::Key_Left, FavouriteCategories, FavOutputNone},
    {FavouriteList, FavInputEscape, FavouriteCategories, FavOutputNone},
    {FavouriteList, FavInputOpenDetails, FavouriteDetails, FavOutputNone},
    {FavouriteList, FavInputFrameEmpty, FavouriteCategories, FavOutputNone},
    {FavouriteList, FavInputPlayChannel, FavouriteList, FavOutputPlayChannel},
    {FavouriteDetails, FavInputQuestionaryDone, FavouriteCategories, FavOutputNone},
    {FavouriteDetails, FavInputQuestionaryClosed, FavouriteList, FavOutputNone},
    {FavouriteDetails, FavInputEscape, FavouriteList, FavOutputNone},
    {FavouriteDetails, FavInputModelReset, FavouriteList, FavOutputNone},
    {FavouriteDetails, FavInputFrameEmpty, FavouriteCategories, FavOutputNone},
    {FavouriteDetails, FavInputPurchasedCategoryChanged, FavouriteCategories, FavOutputNone},
    {FavouriteDetails, FavInputMovieGone, FavouriteList, FavOutputNone},
};

// Window states.
enum { FavWindowCategories = 0, FavWindowContent = 1, FavWindowDetails = 2 };

// Content frames by number.
enum FavouriteFrame {
    FavFramePurchased = 0,
    FavFrameWatchQueue = 1,
    FavFrameChannels = 2,
    FavFramePrograms = 3,
    FavFrameReminders = 4,
    FavFrameRecords = 5,
    FavFrameUgc = 6,
    FavFrameMessages = 7,
    FavFrameQuestionary = 8,
    FavFrameSerials = 9,
    FavFrameEpisodes = 10,
    FavFrameMovies = 11,
    FavFrameManual = 12,
    FavFrameNotifications = 13,
    // An empty frame for categories without content (bills, unknown ids).
    FavFrameNone = 14,
    FavNoFrame = -1
};

using FavCategory = Zu::FavouriteCategoryModel;

// The fixed categories: their frame and the text of their empty list.
struct FavouriteCategoryRow
{
    int id;
    int frame;
    const char *emptyText;
};

const FavouriteCategoryRow FavouriteCategoryFrames[] = {
    {FavCategory::FavouriteChannels, FavFrameChannels, "INFOTEXT_NO_FAVOURITE_CHANNELS"},
    {FavCategory::FavouritePrograms, FavFramePrograms, "INFOTEXT_NO_FAVOURITE_PROGRAMS"},
    {FavCategory::ProgramReminders, FavFrameReminders, "INFOTEXT_NO_PROGRAM_REMINDERS"},
    {FavCategory::Records, FavFrameRecords, "INFOTEXT_NO_RECORDING_PROGRAMS"},
    {FavCategory::Notifications, FavFrameNotifications, "INFOTEXT_NO_NOTIFICATIONS"},
    {FavCategory::Messages, FavFrameMessages, "INFOTEXT_NO_MESSAGES"},
    {FavCategory::Questionary, FavFrameQuestionary, "INFOTEXT_NO_QUESTIONARIES"},
    {FavCategory::Ugc, FavFrameUgc, "INFOTEXT_NO_UGC_MOVIES"},
    {FavCategory::Manual, FavFrameManual, "INFOTEXT_NO_MANUAL"},
    {FavCategory::Bills, FavNoFrame, "INFOTEXT_BILLS"},
};

// The instructions: the category each opens and the role its "id" is
// looked up on (-1: "id" is not used).
struct FavouriteInstruction
{
    const char *path;
    int category;
    int idRole;
};

const FavouriteInstruction FavouriteInstructions[] = {
    {"showMessages", FavCategory::Messages, 32},
    {"showQuestionary", FavCategory::Questionary, 32},
    {"showRecord", FavCategory::Records, 32},
    {"showWatchList", -3, -1},
    {"showNotification", FavCategory::Notifications, 33},
};

// The purchased categories' frames: -1 bought, -2 rented, -6 adult, -3 the
// watch queue, -4 serials, -5 subscriptions and -8 pre-ordered seasons the
// serial frames, -7 pre-orders the movie list; a subscription's
// subcategory the serial frames when it holds serials, else the movie list.
int favouritePurchasedFrame(const Zu::PurchasedContentAccess::Category &category)
{
    switch (category.id) {
    case -1:
    case -2:
    case -6: return FavFramePurchased;
    case -3: return FavFrameWatchQueue;
    case -4:
    case -5:
    case -8: return FavFrameSerials;
    case -7: return FavFrameMovies;
    default: return category.serials ? FavFrameSerials : FavFrameMovies;
    }
}

bool favouriteIsSerialFrame(int frame)
{
    return frame == FavFrameSerials || frame == FavFrameEpisodes;
}

// Programme list filters and sections.
const int FavouriteChannelsMode = 1;
const int FavouriteProgramsFilter = 2;
const int FavouriteRecordsFilter = 3;
const int FavouriteRemindersFilter = 7;
const int FavouriteRecordsSectionRole = 46;

const int FavouriteChannelIdRole = 10005;
const int FavouriteUploadIdRole = 1;
const int FavouriteVodLinkRole = 590;
// The upload state in which viewing would exceed the quota.
const int FavouriteUploadOverQuotaState = 3;

// Standard buttons this screen acts on.
const int FavouriteButtonQuestionaryClose = 83;
const int FavouriteButtonQuestionaryOk = 84;
const int FavouriteButtonQuestionaryFinish = 89;
const int FavouriteButtonViewNow = 20;
const int FavouriteButtonCancel = 51;
const int FavouriteButtonUgcErase = 78;
const int FavouriteButtonUgcReupload = 79;

QString favouriteTr(const char *text)
{
    return QCoreApplication::translate("OrvZuFavouriteModule", text);
}

} // namespace

class OrvZuFavouriteModulePrivate : public Zu::FavouriteNotices::Source
{
public:
    explicit OrvZuFavouriteModulePrivate(OrvZuFavouriteModule *module) : q(module), notices(this, module) { }

    Zu::ApplicationControllerInterface *appController() const
    {
        if (controller)
            return controller;
        Zu::ApplicationContext *context = appContext();
        return context ? context->appController() : nullptr;
    }
    static Zu::ApplicationServices *services() { return Zu::ApplicationServices::instance(); }

    // FavouriteNotices::Source
    bool hasUnreadMessages() const override { return messageController && messageController->hasUnreadMessages(); }
    QList<OrvDataStorageItem> bookmarkedMovies() const override
    {
        Zu::VodCatalogAccess *catalog = services() ? services()->vodCatalog() : nullptr;
        return catalog ? catalog->bookmarkedMovies() : QList<OrvDataStorageItem>();
    }
    QList<OrvDataStorageItem> moviesToBeDeleted() const override
    {
        return purchased ? purchased->moviesToBeDeleted() : QList<OrvDataStorageItem>();
    }
    QDate deletionDate(const OrvDataStorageItem &movie) const override
    {
        return purchased ? purchased->deletionDate(movie) : QDate();
    }

    int frameOf(int id) const;
    QString emptyTextOf(int id) const;
    bool isPurchased(int id) const;
    const Zu::PurchasedContentAccess::Category *purchasedCategory(int id) const;
    void updateModuleAndWindowToCategory(int id);
    void updateEmptyText();
    bool loadCurrentForm();
    void setupDetails();
    void feed(int input)
    {
        if (q->controller())
            q->processControllerKey(input);
    }
    // The window moves its focus itself; the wish is kept for the moment it
    // shows (it may still be hidden while activated).
    void setWindowState(int state)
    {
        window->setState(state);
        if (QWidget *focus = window->focusWidget())
            setFocusInSubWindow(focus);
    }

    OrvZuFavouriteModule *q;
    Zu::ApplicationControllerInterface *controller = nullptr;
    QPointer<Zu::PurchasedContentAccess> purchased;
    QPointer<Zu::NotificationFeedSource> feedSource;

    QPointer<OrvZuCategorizedContentWindow> window;
    QPointer<OrvZuMessageDetailsWindow> messageDetails;
    QPointer<OrvZuEPGDetailsWindow> epgDetails;
    QPointer<OrvZuMovieDetailsWindow> movieDetails;
    QPointer<OrvZuUGCDetailswindow> ugcDetails;
    QPointer<OrvTextBrowserWindow> notificationDetails;
    int currentCategory = 0;

    Zu::FavouriteCategoryModel categories;
    QPointer<Zu::ChannelListModel> favouriteChannels;
    Zu::ProgramListModel favouritePrograms;
    QPointer<Zu::ProgramListModel> reminders;
    QPointer<Zu::ProgramListModel> records;
    Zu::Messages::MessageListModel messages;
    OrvQuestionaryListModel questionaries;
    std::unique_ptr<Zu::NotificationFeedModel> notificationFeed;
    OrvZuFileQuotaModel quota;
    OrvUGCListModel uploads;

    QPointer<OrvMessageWidgetController> messageController;
    QPointer<OrvQuestionaryWidgetController> questionaryController;
    OrvZuManualFrameController manualController;
    OrvZuMovieActionController movieActions;
    QPointer<OrvZuProgramActionController> programActions;
    QPointer<OrvSerialFrameController> serials;
    Zu::MovieGroupFrameController movieGroups;
    // The categories as last read from the purchased content.
    mutable QList<Zu::PurchasedContentAccess::Category> purchasedCategories;

    Zu::FavouriteNotices notices;
    QPointer<QObject> keyWatch;
    // The key being delivered: compared only, never read.
    const QKeyEvent *lastKey = nullptr;
    quint64 lastKeyTime = 0;
    QPointer<QWidget> lastKeyTarget;
};

int OrvZuFavouriteModulePrivate::frameOf(int id) const
{
    for (const FavouriteCategoryRow &row : FavouriteCategoryFrames) {
        if (row.id == id)
            return row.frame;
    }
    const Zu::PurchasedContentAccess::Category *category = purchasedCategory(id);
    if (!category)
        return FavNoFrame;
    const int frame = favouritePurchasedFrame(*category);
    // The serial frames: the episodes when the user was last there.
    if (frame == FavFrameSerials && serials && window && serials->lastActiveFrame()
        && serials->lastActiveFrame() == window->view(FavFrameEpisodes))
        return FavFrameEpisodes;
    return frame;
}

const Zu::PurchasedContentAccess::Category *OrvZuFavouriteModulePrivate::purchasedCategory(int id) const
{
    if (!purchased || id < -8)
        return nullptr;
    purchasedCategories = purchased->categories();
    for (const Zu::PurchasedContentAccess::Category &category : std::as_const(purchasedCategories)) {
        if (category.id == id)
            return &category;
    }
    return nullptr;
}

bool OrvZuFavouriteModulePrivate::isPurchased(int id) const
{
    return purchasedCategory(id) != nullptr;
}

QString OrvZuFavouriteModulePrivate::emptyTextOf(int id) const
{
    for (const FavouriteCategoryRow &row : FavouriteCategoryFrames) {
        if (row.id == id)
            return favouriteTr(row.emptyText);
    }
    if (purchased) {
        for (const Zu::PurchasedContentAccess::Category &category : purchased->categories()) {
            if (category.id == id)
                return category.emptyText;
        }
    }
    return QString();
}

void OrvZuFavouriteModulePrivate::updateEmptyText()
{
    if (!window)
        return;
    const bool empty = window->isActiveViewEmpty() || window->activeViewIndex() < 0;
    window->setInfoText(empty ? emptyTextOf(currentCategory) : QString());
    window->setInfoTextVisible(empty);
    // An empty list leaves its details panel nothing to show: the empty
    // text stands alone. A panel with its own data (the recordings'
    // quotas) stays while it has some; the list takes its room otherwise.
    if (auto *frame = qobject_cast<OrvZuContentInfoFrame *>(window->view(window->activeViewIndex()))) {
        if (OrvRenderWidget *panel = frame->infoRenderWidget()) {
            const bool ownData = panel->contentIndex().model() == &quota;
            frame->setInfoWidgetHidden(ownData ? quota.isEmpty() : empty && !panel->contentIndex().isValid());
        }
    }
}

void OrvZuFavouriteModulePrivate::updateModuleAndWindowToCategory(int id)
{
    if (!window)
        return;
    const bool categoryChanged = id != currentCategory;
    currentCategory = id;
    // The purchased content lists the selected category's movies.
    const bool purchasedChanged = isPurchased(id) && purchased && purchased->selectedCategory() != id;
    if (purchasedChanged)
        purchased->setSelectedCategory(id);
    if (categoryChanged)
        movieGroups.reset();
    int frame = frameOf(id);
    const bool serialFrame = favouriteIsSerialFrame(frame);
    if (serialFrame) {
        // The serials of the category, or nothing: an empty list would
        // make the serials model list every serial.
        const QList<int> ids = purchased ? purchased->serialIds() : QList<int>();
        if (ids.isEmpty()) {
            frame = FavNoFrame;
        } else {
            if (categoryChanged && serials)
                serials->setActive(false);
            if (serials)
                serials->setSerialIds(ids);
            frame = frameOf(id);
        }
    } else if (frame != FavNoFrame && isPurchased(id) && purchased && purchased->contentModel()) {
        window->setContentModel(frame, purchased->contentModel());
    }
    window->setActiveViewIndex(frame != FavNoFrame ? frame : int(FavFrameNone));
    // Active exactly while a serial frame is: activating starts at the
    // serials.
    if (serials)
        serials->setActive(frame != FavNoFrame && serialFrame);
    q->updateWindowHeader();
    window->setShowCounterInSubHeader(id != FavCategory::Manual);
    updateEmptyText();
    // Details open on the old category close back to the categories.
    if (purchasedChanged)
        feed(FavInputPurchasedCategoryChanged);
    if (id == FavCategory::Questionary) {
        questionaries.updateData(true);
    } else if (id == FavCategory::Manual) {
        manualController.update();
        window->setContentSubHeader(manualController.currentSectionName());
    } else if (id == FavCategory::Messages && messageController) {
        messageController->updateModel();
    }
}

bool OrvZuFavouriteModulePrivate::loadCurrentForm()
{
    if (questionaryController && window && questionaryController->setFormIndex(window->currentContentIndex()))
        return true;
    q->warn() << "questionnaire form could not be opened";
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(QString(), favouriteTr("ERROR_OF_OPENING_QUESTION_FORM"), favouriteTr("OK"));
    return false;
}

void OrvZuFavouriteModulePrivate::setupDetails()
{
    if (!window)
        return;
    const QModelIndex current = window->currentContentIndex();
    if (currentCategory == FavCategory::Messages && messageController) {
        messageController->setMessageIndex(current);
        messageController->orvShow();
    } else {
        QAbstractItemModel *model = window->modelOfActiveView();
        movieActions.setModel(model);
        movieActions.setCurrentIndex(current);
        if (programActions) {
            programActions->setModel(model);
            programActions->setCurrentIndex(current);
        }
        // The programme card shows the chosen programme, recording or
        // reminder; the movie card the chosen film, its name, poster and
        // details.
        if (epgDetails && window->detailWidgetOfActiveView() == epgDetails)
            epgDetails->setContentIndex(current);
        if (movieDetails && window->detailWidgetOfActiveView() == movieDetails)
            movieDetails->setContentIndex(current);
    }
    setWindowState(FavWindowDetails);
    OrvSDPVodModule *vod = services() ? services()->vodModule() : nullptr;
    const QString link = current.data(FavouriteVodLinkRole).toString();
    if (vod && !link.isEmpty())
        vod->setLinkForNextPurchase(Orv::VodLink::fromUrl(link));
}

// The module

OrvZuFavouriteModule::OrvZuFavouriteModule(QObject *parent) : OrvZuFavouriteModule(nullptr, nullptr, nullptr, parent) { }

OrvZuFavouriteModule::OrvZuFavouriteModule(Zu::ApplicationControllerInterface *controller,
                                           Zu::PurchasedContentAccess *purchased, Zu::NotificationFeedSource *feed,
                                           QObject *parent)
    : OrvApplicationModule(parent)
    , d(new OrvZuFavouriteModulePrivate(this))
{
    setLogTag("FAVOURITE");
    setAppearanceAnimationEnabled(true);
    d->controller = controller;
    d->purchased = purchased ? purchased : (d->services() ? d->services()->purchasedContent() : nullptr);
    d->feedSource = feed;
    d->notificationFeed.reset(new Zu::NotificationFeedModel(feed));
    d->favouriteChannels = new Zu::ChannelListModel(this);
    // The list marks the channel that plays.
    if (OrvPlayerManager *manager = d->services() ? d->services()->playerManager() : nullptr)
        connect(manager, &OrvPlayerManager::currentChannelSwitched, d->favouriteChannels.data(),
                &Zu::ChannelListModel::refreshNowPlaying);
    d->reminders = new Zu::ProgramListModel(this);
    d->records = new Zu::ProgramListModel(this);
    d->categories.setPurchasedSource(d->purchased);
}

OrvZuFavouriteModule::~OrvZuFavouriteModule()
{
    if (d->keyWatch)
        qApp->removeEventFilter(this);
    // The frames outlive the models held here only while the window lives.
    if (d->window)
        delete d->window.data();
}

int OrvZuFavouriteModule::currentCategoryId() const
{
    return d->currentCategory;
}

void OrvZuFavouriteModule::setNotificationEngine(OrvNotificationEngine *engine)
{
    d->notices.setEngine(engine);
}

void OrvZuFavouriteModule::onInitView(QWidget *parent)
{
    auto *window = new OrvZuCategorizedContentWindow(parent);
    d->window = window;
    window->setObjectName(QStringLiteral("FavouriteModule_Window"));
    window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
    if (parent)
        window->setGeometry(parent->rect());
    window->setShowCategoryInHeader(false);
    // The style gives the sections' long names their room.
    window->setObjectNameToCategoryPanel(QStringLiteral("Favourites_CategoryPanel"));
    window->setRightKeyAvailable(false);
    window->setSkipCategorySeparators(true);

    d->messageDetails = createMessageDetailsWindow(window);
    d->messageDetails->hide();
    d->messageController = new OrvMessageWidgetController(d->messageDetails, &d->messages);
    d->messageDetails->installEventFilter(d->messageController);
    connect(d->messageController, &OrvMessageWidgetController::onActivated, this, &OrvZuFavouriteModule::onMessageActivated);
    connect(d->messageController, &OrvMessageWidgetController::exited, this, &OrvZuFavouriteModule::onMessageExited);
    connect(d->messageController, &OrvMessageWidgetController::requestAction, this, &OrvApplicationModule::requestAction);

    d->questionaryController = new OrvQuestionaryWidgetController(window);
    connect(d->questionaryController, &OrvQuestionaryWidgetController::buttonClicked, this, &OrvZuFavouriteModule::processButton);

    d->manualController.initView(window);

    d->epgDetails = createEpgDetailsWindow(window);
    d->movieDetails = createMovieDetailsWindow(window);
    d->ugcDetails = createUGCDetailsWindow(window);
    QWidget *question = d->questionaryController->view(QStringLiteral("question"));
    d->notificationDetails = createNotificationDetailsWindow(window);
    d->notificationDetails->hide();

    const auto addFrame = [window](int number, OrvZuContentFrame *frame, QWidget *detail) {
        window->setView(number, frame);
        if (detail)
            window->setDetailWidget(detail);
    };
    addFrame(FavFramePurchased, createPurchasedView(window, d->movieDetails), d->movieDetails);
    addFrame(FavFrameWatchQueue, createWatchQueueView(window, d->movieDetails), d->movieDetails);
    addFrame(FavFrameChannels, createChannelView(window), nullptr);
    addFrame(FavFramePrograms, createFavouriteProgramView(window, d->epgDetails), d->epgDetails);
    addFrame(FavFrameReminders, createRemindersView(window, d->epgDetails), d->epgDetails);
    addFrame(FavFrameRecords, createRecordsView(window, d->epgDetails), d->epgDetails);
    addFrame(FavFrameUgc, createUgcView(window, d->ugcDetails), d->ugcDetails);
    addFrame(FavFrameMessages, createMessageView(window, d->messageDetails), d->messageDetails);
    addFrame(FavFrameQuestionary, createQuestionaryView(window, question), question);
    addFrame(FavFrameSerials, createSerialOrPurchasedSeasonView(window), nullptr);
    addFrame(FavFrameEpisodes, createPurchaseEpisodeView(window, d->movieDetails), d->movieDetails);
    addFrame(FavFrameMovies, createMovieView(window, d->movieDetails), d->movieDetails);
    addFrame(FavFrameManual, d->manualController.view(), nullptr);
    addFrame(FavFrameNotifications, createNotificationView(window, d->notificationDetails), d->notificationDetails);
    addFrame(FavFrameNone, new OrvZuContentFrame(window), nullptr);

    // The recordings' panel shows the quotas, not the selected recording.
    if (auto *records = qobject_cast<OrvZuContentInfoFrame *>(window->view(FavFrameRecords))) {
        if (OrvRenderWidget *panel = records->infoRenderWidget()) {
            // Every way the frame feeds its panel: the selected and the current row.
            disconnect(records, nullptr, panel, nullptr);
            panel->connectToModel(&d->quota);
            panel->setContentIndex(d->quota.index(0));
            connect(&d->quota, &QAbstractItemModel::dataChanged, this, [this] { d->updateEmptyText(); });
        }
    }
    // Serials, their seasons (frame 9) and a season's episodes (frame 10).
    d->serials = new OrvSerialFrameController(this);
    d->serials->setHeaderWidget(window->headerWidget());
    d->serials->setSerialSeasonFrame(window->view(FavFrameSerials));
    d->serials->setEpisodeFrame(window->view(FavFrameEpisodes));
    connect(d->serials, &OrvSerialFrameController::levelChanged, this, &OrvZuFavouriteModule::updateWindowHeader);
    connect(d->serials, &OrvSerialFrameController::activateFrame, window,
            qOverload<OrvZuContentFrame *>(&OrvZuCategorizedContentWindow::setActiveView));
    connect(d->serials->episodeModel(), &OrvDataItemListModel::dataFieldChanged, d->movieDetails.data(),
            &OrvZuMovieDetailsWindow::setMovieFieldData);
    d->movieActions.setView(d->movieDetails);
    d->programActions = createProgramActionController(d->epgDetails, this, nullptr);

    for (Zu::ProgramListModel *programs : {d->reminders.data(), &d->favouritePrograms, d->records.data()})
        connect(programs, &OrvProgramListModel::dataFieldChanged, d->epgDetails.data(), &OrvZuEPGDetailsWindow::setProgramFieldData);
    connect(&d->manualController, &OrvZuManualFrameController::currentSectionChanged, window,
            &OrvZuCategorizedContentWindow::setSubHeaderText);
    connect(&d->manualController, &OrvZuManualFrameController::requestAction, this, &OrvApplicationModule::requestAction);
    connect(&d->manualController, &OrvZuManualFrameController::manualChanged, this,
            [this] { d->categories.setManualAvailable(!d->manualController.manualIsEmpty()); });
    if (OrvZuContentFrame *messagesFrame = window->view(FavFrameMessages))
        connect(messagesFrame, &OrvZuContentFrame::currentChanged, d->messageController.data(),
                &OrvMessageWidgetController::updateMessageText);
    connect(d->movieDetails, qOverload<int, const QVariant &>(&OrvZuDetailsWindow::buttonPressed), &d->movieActions,
            &OrvZuMovieActionController::processAction);
    connect(d->ugcDetails, qOverload<int>(&OrvZuDetailsWindow::buttonPressed), this, &OrvZuFavouriteModule::onUGCMovieAction);
    connect(window, &OrvZuCategorizedContentWindow::activeModelReset, this, &OrvZuFavouriteModule::onCurrentModelReset);
    connect(window, &OrvZuCategorizedContentWindow::activeModelLayoutChanged, this,
            &OrvZuFavouriteModule::onCurrentModelLayoutChanged);
    connect(window, &OrvZuCategorizedContentWindow::categorySelected, this,
            &OrvZuFavouriteModule::switchToCategorySelectedInWindow);
    // The pane beside the sections shows the one under the focus.
    connect(window->categoryPanel(), &OrvZuCategoryPanel::currentChanged, this, [this] {
        if (controller() && controller()->currentState() == FavouriteCategories)
            switchToCategorySelectedInWindow();
    });

    setView(window);
    enableController();
    // Keys go to the focused child; the module reads them on their way
    // there while active (see eventFilter), not on the window alone.
    window->removeEventFilter(this);

    d->records->setSectionRole(FavouriteRecordsSectionRole);
    d->categories.setCategoryModel(FavCategory::FavouritePrograms, &d->favouritePrograms);
    d->categories.setCategoryModel(FavCategory::FavouriteChannels, d->favouriteChannels);
    d->categories.setCategoryModel(FavCategory::ProgramReminders, d->reminders);
    d->categories.setCategoryModel(FavCategory::Records, d->records);
    d->categories.setCategoryModel(FavCategory::Notifications, d->notificationFeed.get());
    d->categories.setCategoryModel(FavCategory::Messages, &d->messages);
    d->categories.setCategoryModel(FavCategory::Questionary, &d->questionaries);
    d->categories.setCategoryModel(FavCategory::Ugc, &d->uploads);
    d->categories.setManualAvailable(!d->manualController.manualIsEmpty());
    d->messages.setIconPrefix(QStringLiteral(":/style/pix/") + QStringLiteral("message/"));
    d->messages.setImagePrefix(messageImagePrefix());
    d->messages.setImageLargePrefix(messageLargeImagePrefix());
    d->messages.setIconFilename(OrvMessageListModel::ReadIcon, QStringLiteral("message_checked.png"));
    d->messages.setIconFilename(OrvMessageListModel::UnreadIcon, QStringLiteral("message_new.png"));
    window->setCategoryModel(&d->categories);
    // A rebuilt list keeps the category the user is in.
    connect(&d->categories, &QAbstractItemModel::modelReset, this, [this] {
        const int row = d->categories.rowOfId(d->currentCategory);
        if (d->window && row >= 0)
            d->window->setCurrentCategoryIndex(d->categories.index(row));
    });
    QAbstractItemModel *purchasedContent = d->purchased ? d->purchased->contentModel() : nullptr;
    for (int frame : {int(FavFramePurchased), int(FavFrameWatchQueue), int(FavFrameMovies)})
        window->setContentModel(frame, purchasedContent);
    window->setContentModel(FavFrameChannels, d->favouriteChannels);
    window->setContentModel(FavFramePrograms, &d->favouritePrograms);
    window->setContentModel(FavFrameReminders, d->reminders);
    window->setContentModel(FavFrameRecords, d->records);
    window->setContentModel(FavFrameUgc, &d->uploads);
    window->setContentModel(FavFrameMessages, &d->messages);
    window->setContentModel(FavFrameQuestionary, &d->questionaries);
    window->setContentModel(FavFrameNotifications, d->notificationFeed.get());
    window->setContentModel(FavFrameSerials, d->serials->serialModel());
    window->setContentModel(FavFrameEpisodes, d->serials->episodeModel());
    // Groups of movies open in place in the movie list.
    d->movieGroups.setFrame(window->view(FavFrameMovies));
    d->movieGroups.setHeaderWidget(window->headerWidget());
    d->movieGroups.setVodCatalog(d->services() ? d->services()->vodCatalog() : nullptr);
    updateTranslatedText();
}

void OrvZuFavouriteModule::initControllerTransitions()
{
    OrvMealyMachine *machine = controller();
    machine->setCurrentState(FavouriteClosed);
    for (const FavouriteTransition &row : FavouriteTransitions)
        machine->addTransition(row.from, row.input, row.to, row.output);
}

void OrvZuFavouriteModule::updateTranslatedText()
{
    if (d->window)
        d->window->setCategoryHeader(favouriteTr("Favorite"), favouriteTr("CATEGORIES"));
    if (d->purchased)
        d->purchased->updateTranslatedText();
    d->categories.retranslate();
    updateWindowHeader();
}

void OrvZuFavouriteModule::onReadConfig(OrvConfig *config)
{
    const bool disabled =
        config && config->value(QStringLiteral("Server"), QStringLiteral("disableMenuItem") + QStringLiteral("BILLS"), false).toBool();
    d->categories.setBillsEnabled(!disabled);
}

void OrvZuFavouriteModule::onActivate()
{
    if (!d->window)
        return;
    d->window->enableArrowHints();
    d->favouriteChannels->setChannelListMode(FavouriteChannelsMode);
    d->favouritePrograms.setFilterType(FavouriteProgramsFilter);
    d->reminders->setFilterType(FavouriteRemindersFilter);
    d->records->setFilterType(FavouriteRecordsFilter);
    d->categories.rebuildIfNeeded();
    d->quota.refresh();
    if (d->purchased)
        d->purchased->setActive(true);
    if (!d->window->currentCategoryIndex().isValid() && d->categories.rowCount() > 0)
        d->window->setCurrentCategoryIndex(d->categories.index(0));
    d->updateModuleAndWindowToCategory(d->window->currentCategoryId().toInt());
    if (!d->keyWatch) {
        d->keyWatch = qApp;
        qApp->installEventFilter(this);
    }
    if (controller()->currentState() == FavouriteClosed)
        d->feed(FavInputStart);
    else
        processControllerState(controller()->currentState());
}

void OrvZuFavouriteModule::onDeactivate()
{
    if (d->keyWatch) {
        qApp->removeEventFilter(this);
        d->keyWatch = nullptr;
    }
    if (d->window)
        d->window->disableArrowHints();
    if (d->messageController)
        d->messageController->deactivate();
    if (d->purchased)
        d->purchased->setActive(false);
}

void OrvZuFavouriteModule::onSuspend()
{
    if (d->window)
        d->window->hide();
}

void OrvZuFavouriteModule::onResume()
{
    if (d->window)
        d->window->show();
}

bool OrvZuFavouriteModule::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on the application while active: each key is seen once, at
    // the widget it goes to.
    if (event->type() != QEvent::KeyPress || !d->window || !controller())
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    if (!target || (target != d->window && !d->window->isAncestorOf(target)))
        return false;
    // A key no widget takes travels up to the parents, and application
    // filters see it at each: it counts once, at the first.
    auto *key = static_cast<QKeyEvent *>(event);
    if (key == d->lastKey && key->timestamp() == d->lastKeyTime && d->lastKeyTarget && target != d->lastKeyTarget
        && target->isAncestorOf(d->lastKeyTarget))
        return false;
    d->lastKey = key;
    d->lastKeyTime = key->timestamp();
    d->lastKeyTarget = target;
    return processControllerKey(key->key());
}

int OrvZuFavouriteModule::inputForController(int state, int key)
{
    if (key == Orv::Key_Back || key == Qt::Key_Home)
        return FavInputEscape;
    if (!d->window)
        return key;
    const bool empty = d->window->isActiveViewEmpty();
    if (key == FavInputModelReset && empty)
        return FavInputFrameEmpty;
    if (key == FavInputOpenDetails && d->currentCategory == FavCategory::Questionary)
        return d->loadCurrentForm() ? FavInputOpenDetails : FavInputNone;
    if (state == FavouriteList && key == Qt::Key_Return) {
        if (d->currentCategory == FavCategory::FavouriteChannels)
            return FavInputPlayChannel;
        // Serials and seasons open in their frame (the serial controller).
        if (d->window->activeViewIndex() == FavFrameSerials)
            return key;
        if (d->window->detailWidgetAvailableForActiveView() && !empty) {
            if (d->currentCategory == FavCategory::Questionary)
                return d->loadCurrentForm() ? FavInputOpenDetails : FavInputNone;
            return FavInputOpenDetails;
        }
        return key;
    }
    if (state == FavouriteCategories && (key == Qt::Key_Return || key == Qt::Key_Right)) {
        d->window->selectCurrentCategory();
        if (d->frameOf(d->currentCategory) != FavNoFrame && !d->window->isActiveViewEmpty())
            return FavInputOpenList;
        if (d->currentCategory == FavCategory::Bills) {
            if (Zu::ApplicationControllerInterface *shell = d->appController())
                shell->activateModule(QStringLiteral("Bills"), QString());
            else
                warn() << "no application controller: no bills";
        }
        return key;
    }
    return key;
}

void OrvZuFavouriteModule::processControllerState(int state)
{
    if (!d->window)
        return;
    switch (state) {
    case FavouriteCategories: d->setWindowState(FavWindowCategories); break;
    case FavouriteList: d->setWindowState(FavWindowContent); break;
    case FavouriteDetails: d->setupDetails(); break;
    default: break;
    }
}

void OrvZuFavouriteModule::processControllerOutput(int output)
{
    switch (output) {
    case FavOutputSelectCategory:
        if (d->window)
            d->window->selectCurrentCategory();
        break;
    case FavOutputPlayChannel: {
        const QModelIndex current = d->window ? d->window->currentContentIndex() : QModelIndex();
        Q_EMIT requestAction(QStringLiteral("playChannel?id=") + current.data(FavouriteChannelIdRole).toString());
        break;
    }
    case FavOutputExit: emitExit(); break;
    default: break;
    }
}

void OrvZuFavouriteModule::switchToCategorySelectedInWindow()
{
    if (!d->window)
        return;
    const int id = d->window->currentCategoryId().toInt();
    if (id != d->currentCategory)
        d->updateModuleAndWindowToCategory(id);
}

void OrvZuFavouriteModule::updateWindowHeader()
{
    if (!d->window)
        return;
    const QString serialHeader =
        d->serials && favouriteIsSerialFrame(d->window->activeViewIndex()) ? d->serials->header() : QString();
    d->window->setContentHeader(serialHeader.isEmpty() ? d->window->currentCategoryName() : serialHeader);
}

void OrvZuFavouriteModule::onCurrentModelReset()
{
    d->updateEmptyText();
    if (controller())
        d->feed(FavInputModelReset);
}

void OrvZuFavouriteModule::onCurrentModelLayoutChanged()
{
    if (!d->window || d->window->detailWidgetOfActiveView() != d->movieDetails.data() || !d->movieDetails)
        return;
    if (!d->movieActions.currentIndex().isValid())
        d->feed(FavInputMovieGone);
}

void OrvZuFavouriteModule::onMessageActivated(const QModelIndex &index)
{
    if (d->window)
        d->window->setCurrentContentIndex(index);
}

void OrvZuFavouriteModule::onMessageExited()
{
    controller()->setCurrentState(FavouriteList);
}

void OrvZuFavouriteModule::processButton(int id)
{
    info() << "questionnaire button" << id;
    switch (id) {
    case FavouriteButtonQuestionaryOk:
    case FavouriteButtonQuestionaryFinish: d->feed(FavInputQuestionaryDone); break;
    case FavouriteButtonQuestionaryClose: d->feed(FavInputQuestionaryClosed); break;
    default: d->feed(id); break;
    }
}

void OrvZuFavouriteModule::onUGCMovieAction(int id)
{
    const QModelIndex current = d->window ? d->window->currentContentIndex() : QModelIndex();
    const qint64 uploadId = current.data(FavouriteUploadIdRole).toLongLong();
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    switch (id) {
    case FavouriteButtonViewNow: {
        if (uploads && uploads->stateForId(OrvId(uploadId)) == FavouriteUploadOverQuotaState) {
            if (engine)
                engine->addNotification(favouriteTr("QUOTA_ERROR_CAPTION"), favouriteTr("HAVE_NOT_ENOUGH_QUOTA"),
                                        favouriteTr("OK"));
            return;
        }
        // The access URL carries the access tokens: only the id is logged.
        info() << "UGC movie:" << uploadId;
        QUrlQuery query;
        Zu::CardInstructions::addItem(&query, "url", current.data(7).toString());
        Zu::CardInstructions::addItem(&query, "id", QString::number(uploadId));
        Q_EMIT requestAction(Zu::CardInstructions::build(QStringLiteral("playUgc"), query));
        return;
    }
    case FavouriteButtonCancel:
        if (uploads)
            uploads->terminateUpload(OrvId(uploadId));
        return;
    case FavouriteButtonUgcErase:
        if (engine)
            engine->addConfirmNotification(favouriteTr("UGC_REMOVE_CAPTION"), favouriteTr("ARE_YOU_REALY_WANT_TO_REMOVE?"),
                                           QString::number(uploadId), this, QByteArrayLiteral("deleteUgcMovie"), false);
        return;
    case FavouriteButtonUgcReupload:
        if (uploads)
            uploads->resumeUpload(OrvId(uploadId));
        return;
    default: return;
    }
}

void OrvZuFavouriteModule::deleteUgcMovie(const QString &uploadId)
{
    bool ok = false;
    const qint64 id = uploadId.toLongLong(&ok);
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    if (!ok || !uploads) {
        warn() << "upload not deleted:" << (ok ? "no upload module" : "not an upload id");
        return;
    }
    uploads->terminateUpload(OrvId(id));
    if (uploads->deleteFile(OrvId(id))) {
        info() << "upload deleted:" << id;
        d->feed(FavInputEscape);
        return;
    }
    warn() << "upload not deleted:" << id << uploads->lastError();
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(favouriteTr("Ugc Delete Error"), uploads->lastErrorString(), favouriteTr("OK"));
}

bool OrvZuFavouriteModule::onInstructionReceived(const QString &instructions)
{
    const QString path = Zu::CardInstructions::path(instructions);
    const FavouriteInstruction *found = nullptr;
    for (const FavouriteInstruction &row : FavouriteInstructions) {
        if (path == QLatin1String(row.path))
            found = &row;
    }
    if (!found || !d->window) {
        info() << "instruction ignored:" << path;
        return true;
    }
    const int row = d->categories.rowOfId(found->category);
    if (row < 0) {
        info() << "no category for" << path;
        return true;
    }
    controller()->setCurrentState(FavouriteCategories);
    d->window->setCurrentCategoryIndex(d->categories.index(row));
    d->updateModuleAndWindowToCategory(found->category);
    if (d->window->isActiveViewEmpty())
        return true;
    d->feed(FavInputOpenList);
    const QUrlQuery query = Zu::CardInstructions::query(instructions);
    if (found->idRole < 0 || !query.hasQueryItem(QStringLiteral("id")))
        return true;
    const QString id = Zu::CardInstructions::item(query, "id");
    QAbstractItemModel *model = d->window->modelOfActiveView();
    const int rows = model ? model->rowCount() : 0;
    for (int i = 0; i < rows; ++i) {
        const QModelIndex index = model->index(i, 0);
        if (index.data(found->idRole).toString() == id) {
            d->window->setCurrentContentIndex(index);
            d->window->selectCurrentContentIndex();
            d->feed(FavInputOpenDetails);
            return true;
        }
    }
    info() << "instruction id not listed:" << id;
    return true;
}

void OrvZuFavouriteModule::showNotificationIfUnreadMessages()
{
    d->notices.showNotificationIfUnreadMessages();
}

void OrvZuFavouriteModule::showNotificationIfExpiringMoviesInWatchQueue()
{
    d->notices.showNotificationIfExpiringMoviesInWatchQueue();
}

void OrvZuFavouriteModule::showNotificationIfEstMoviesWillBeDeleted()
{
    d->notices.showNotificationIfEstMoviesWillBeDeleted();
}

void OrvZuFavouriteModule::saveDisplayedEstMovies()
{
    d->notices.saveDisplayedEstMovies();
}

#include "moc_orvzufavouritemodule.cpp"
