#include "tvscreens/orvzufavouritemodule.h"

#include "tvscreens/cardinstructions_p.h"
#include "tvscreens/favouritenotices.h"

#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/purchasedcontentaccess.h"
#include "app/core/vodcatalogaccess.h"
#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/moviecardfactory.h"
#include "catalogue/views/orvmessagewidgetcontroller.h"
#include "catalogue/views/orvquestionarywidgetcontroller.h"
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
#include "models/zuchannellistmodel.h"
#include "models/zuprogramlistmodel.h"
#include "platform/client/orvvodlink.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "tvscreens/widgets/orvzuepgdetailswindow.h"
#include "tvscreens/widgets/orvzuugcdetailswindow.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/composites/orvzumoviedetailswindow.h"
#include "widgets/orvzucontentframe.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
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
    InputStart = 125,
    InputOpenList = 126,
    InputOpenDetails = 127,
    InputPlayChannel = 128,
    InputEscape = 129,
    InputQuestionaryClosed = 130,
    InputQuestionaryDone = 131,
    InputModelReset = 132,
    InputFrameEmpty = 133,
    InputPurchasedCategoryChanged = 134,
    InputMovieGone = 135,
    // No transition.
    InputNone = -1
};

enum FavouriteOutput { OutputSelectCategory = 0, OutputPlayChannel = 1, OutputExit = 2, OutputNone = -1 };

struct FavouriteTransition
{
    int from;
    int input;
    int to;
    int output;
};

const FavouriteTransition FavouriteTransitions[] = {
    {FavouriteClosed, InputStart, FavouriteCategories, OutputNone},
    {FavouriteCategories, InputOpenList, FavouriteList, OutputSelectCategory},
    {FavouriteCategories, InputEscape, FavouriteClosed, OutputExit},
    {FavouriteList, Qt::Key_Left, FavouriteCategories, OutputNone},
    {FavouriteList, InputEscape, FavouriteCategories, OutputNone},
    {FavouriteList, InputOpenDetails, FavouriteDetails, OutputNone},
    {FavouriteList, InputFrameEmpty, FavouriteCategories, OutputNone},
    {FavouriteList, InputPlayChannel, FavouriteList, OutputPlayChannel},
    {FavouriteDetails, InputQuestionaryDone, FavouriteCategories, OutputNone},
    {FavouriteDetails, InputQuestionaryClosed, FavouriteList, OutputNone},
    {FavouriteDetails, InputEscape, FavouriteList, OutputNone},
    {FavouriteDetails, InputModelReset, FavouriteList, OutputNone},
    {FavouriteDetails, InputFrameEmpty, FavouriteCategories, OutputNone},
    {FavouriteDetails, InputPurchasedCategoryChanged, FavouriteCategories, OutputNone},
    {FavouriteDetails, InputMovieGone, FavouriteList, OutputNone},
};

// Window states.
enum { WindowCategories = 0, WindowContent = 1, WindowDetails = 2 };

// Content frames by number.
enum FavouriteFrame {
    FramePurchased = 0,
    FrameWatchQueue = 1,
    FrameChannels = 2,
    FramePrograms = 3,
    FrameReminders = 4,
    FrameRecords = 5,
    FrameUgc = 6,
    FrameMessages = 7,
    FrameQuestionary = 8,
    FrameMovies = 11,
    FrameManual = 12,
    FrameNotifications = 13,
    // An empty frame for categories without content (bills, unknown ids).
    FrameNone = 14,
    NoFrame = -1
};

using Category = Zu::FavouriteCategoryModel;

// The fixed categories: their frame and the text of their empty list.
struct FavouriteCategoryRow
{
    int id;
    int frame;
    const char *emptyText;
};

const FavouriteCategoryRow FavouriteCategories[] = {
    {Category::FavouriteChannels, FrameChannels, "INFOTEXT_NO_FAVOURITE_CHANNELS"},
    {Category::FavouritePrograms, FramePrograms, "INFOTEXT_NO_FAVOURITE_PROGRAMS"},
    {Category::ProgramReminders, FrameReminders, "INFOTEXT_NO_PROGRAM_REMINDERS"},
    {Category::Records, FrameRecords, "INFOTEXT_NO_RECORDING_PROGRAMS"},
    {Category::Notifications, FrameNotifications, "INFOTEXT_NO_NOTIFICATIONS"},
    {Category::Messages, FrameMessages, "INFOTEXT_NO_MESSAGES"},
    {Category::Questionary, FrameQuestionary, "INFOTEXT_NO_QUESTIONARIES"},
    {Category::Ugc, FrameUgc, "INFOTEXT_NO_UGC_MOVIES"},
    {Category::Manual, FrameManual, "INFOTEXT_NO_MANUAL"},
    {Category::Bills, NoFrame, "INFOTEXT_BILLS"},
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
    {"showMessages", Category::Messages, 32},
    {"showQuestionary", Category::Questionary, 32},
    {"showRecord", Category::Records, 32},
    {"showWatchList", -3, -1},
    {"showNotification", Category::Notifications, 33},
};

// The purchased categories' frames: -1 bought, -2 rented, -6 adult, -3 the
// watch queue, others (pre-orders, serials, subscriptions) the movie list.
int purchasedFrame(int id)
{
    switch (id) {
    case -1:
    case -2:
    case -6: return FramePurchased;
    case -3: return FrameWatchQueue;
    default: return FrameMovies;
    }
}

// Programme list filters and sections.
const int FavouriteChannelsMode = 1;
const int FavouriteProgramsFilter = 2;
const int RecordsFilter = 3;
const int RemindersFilter = 7;
const int RecordsSectionRole = 46;

const int ChannelIdRole = 10005;
const int UploadIdRole = 1;
const int VodLinkRole = 590;
// The upload state in which viewing would exceed the quota.
const int UploadOverQuotaState = 3;

// Standard buttons this screen acts on.
const int ButtonQuestionaryClose = 83;
const int ButtonQuestionaryOk = 84;
const int ButtonQuestionaryFinish = 89;
const int ButtonViewNow = 20;
const int ButtonCancel = 51;
const int ButtonUgcErase = 78;
const int ButtonUgcReupload = 79;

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
    void updateModuleAndWindowToCategory(int id);
    void updateEmptyText();
    bool loadCurrentForm();
    void setupDetails();
    void feed(int input) { q->processControllerKey(input); }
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
    OrvUGCListModel uploads;

    QPointer<OrvMessageWidgetController> messageController;
    QPointer<OrvQuestionaryWidgetController> questionaryController;
    OrvZuManualFrameController manualController;
    OrvZuMovieActionController movieActions;
    QPointer<OrvZuProgramActionController> programActions;

    Zu::FavouriteNotices notices;
    QPointer<QObject> keyWatch;
};

int OrvZuFavouriteModulePrivate::frameOf(int id) const
{
    for (const FavouriteCategoryRow &row : FavouriteCategories) {
        if (row.id == id)
            return row.frame;
    }
    return isPurchased(id) ? purchasedFrame(id) : NoFrame;
}

bool OrvZuFavouriteModulePrivate::isPurchased(int id) const
{
    if (!purchased || id < -8)
        return false;
    for (const Zu::PurchasedContentAccess::Category &category : purchased->categories()) {
        if (category.id == id)
            return true;
    }
    return false;
}

QString OrvZuFavouriteModulePrivate::emptyTextOf(int id) const
{
    for (const FavouriteCategoryRow &row : FavouriteCategories) {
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
}

void OrvZuFavouriteModulePrivate::updateModuleAndWindowToCategory(int id)
{
    if (!window)
        return;
    currentCategory = id;
    const int frame = frameOf(id);
    if (frame != NoFrame && isPurchased(id) && purchased && purchased->contentModel())
        window->setContentModel(frame, purchased->contentModel());
    window->setActiveViewIndex(frame != NoFrame ? frame : int(FrameNone));
    q->updateWindowHeader();
    window->setShowCounterInSubHeader(id != Category::Manual);
    updateEmptyText();
    if (isPurchased(id) && purchased && purchased->selectedCategory() != id) {
        purchased->setSelectedCategory(id);
        feed(InputPurchasedCategoryChanged);
    }
    if (id == Category::Questionary) {
        questionaries.updateData(true);
    } else if (id == Category::Manual) {
        manualController.update();
        window->setContentSubHeader(manualController.currentSectionName());
    } else if (id == Category::Messages && messageController) {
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
    if (currentCategory == Category::Messages && messageController) {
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
    }
    setWindowState(WindowDetails);
    if (currentCategory == Category::Ugc && ugcDetails) {
        const QModelIndex index = current;
        ugcDetails->setContentIndex(index);
    }
    OrvSDPVodModule *vod = services() ? services()->vodModule() : nullptr;
    const QString link = current.data(VodLinkRole).toString();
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
    addFrame(FramePurchased, createPurchasedView(window, d->movieDetails), d->movieDetails);
    addFrame(FrameWatchQueue, createWatchQueueView(window, d->movieDetails), d->movieDetails);
    addFrame(FrameChannels, createChannelView(window), nullptr);
    addFrame(FramePrograms, createFavouriteProgramView(window, d->epgDetails), d->epgDetails);
    addFrame(FrameReminders, createRemindersView(window, d->epgDetails), d->epgDetails);
    addFrame(FrameRecords, createRecordsView(window, d->epgDetails), d->epgDetails);
    addFrame(FrameUgc, createUgcView(window, d->ugcDetails), d->ugcDetails);
    addFrame(FrameMessages, createMessageView(window, d->messageDetails), d->messageDetails);
    addFrame(FrameQuestionary, createQuestionaryView(window, question), question);
    addFrame(FrameMovies, createMovieView(window, d->movieDetails), d->movieDetails);
    addFrame(FrameManual, d->manualController.view(), nullptr);
    addFrame(FrameNotifications, createNotificationView(window, d->notificationDetails), d->notificationDetails);
    addFrame(FrameNone, new OrvZuContentFrame(window), nullptr);

    d->movieActions.setView(d->movieDetails);
    d->programActions = createProgramActionController(d->epgDetails, this, nullptr);

    for (Zu::ProgramListModel *programs : {d->reminders.data(), &d->favouritePrograms, d->records.data()})
        connect(programs, &OrvProgramListModel::dataFieldChanged, d->epgDetails.data(), &OrvZuEPGDetailsWindow::setProgramFieldData);
    connect(&d->manualController, &OrvZuManualFrameController::currentSectionChanged, window,
            &OrvZuCategorizedContentWindow::setSubHeaderText);
    connect(&d->manualController, &OrvZuManualFrameController::requestAction, this, &OrvApplicationModule::requestAction);
    connect(&d->manualController, &OrvZuManualFrameController::manualChanged, this,
            [this] { d->categories.setManualAvailable(!d->manualController.manualIsEmpty()); });
    if (OrvZuContentFrame *messagesFrame = window->view(FrameMessages))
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

    setView(window);
    enableController();
    // Keys go to the focused child; the module reads them on their way
    // there while active (see eventFilter), not on the window alone.
    window->removeEventFilter(this);

    d->records->setSectionRole(RecordsSectionRole);
    d->categories.setCategoryModel(Category::FavouritePrograms, &d->favouritePrograms);
    d->categories.setCategoryModel(Category::FavouriteChannels, d->favouriteChannels);
    d->categories.setCategoryModel(Category::ProgramReminders, d->reminders);
    d->categories.setCategoryModel(Category::Records, d->records);
    d->categories.setCategoryModel(Category::Notifications, d->notificationFeed.get());
    d->categories.setCategoryModel(Category::Messages, &d->messages);
    d->categories.setCategoryModel(Category::Questionary, &d->questionaries);
    d->categories.setCategoryModel(Category::Ugc, &d->uploads);
    d->categories.setManualAvailable(!d->manualController.manualIsEmpty());
    d->messages.setIconPrefix(QStringLiteral(":/style/pix/") + QStringLiteral("message/"));
    d->messages.setImagePrefix(messageImagePrefix());
    d->messages.setImageLargePrefix(messageLargeImagePrefix());
    d->messages.setIconFilename(OrvMessageListModel::ReadIcon, QStringLiteral("message_checked.png"));
    d->messages.setIconFilename(OrvMessageListModel::UnreadIcon, QStringLiteral("message_new.png"));
    window->setCategoryModel(&d->categories);
    QAbstractItemModel *purchasedContent = d->purchased ? d->purchased->contentModel() : nullptr;
    for (int frame : {int(FramePurchased), int(FrameWatchQueue), int(FrameMovies)})
        window->setContentModel(frame, purchasedContent);
    window->setContentModel(FrameChannels, d->favouriteChannels);
    window->setContentModel(FramePrograms, &d->favouritePrograms);
    window->setContentModel(FrameReminders, d->reminders);
    window->setContentModel(FrameRecords, d->records);
    window->setContentModel(FrameUgc, &d->uploads);
    window->setContentModel(FrameMessages, &d->messages);
    window->setContentModel(FrameQuestionary, &d->questionaries);
    window->setContentModel(FrameNotifications, d->notificationFeed.get());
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
    d->categories.retranslate();
    if (d->purchased)
        d->purchased->updateTranslatedText();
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
    d->reminders->setFilterType(RemindersFilter);
    d->records->setFilterType(RecordsFilter);
    d->categories.rebuildIfNeeded();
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
        d->feed(InputStart);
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
    return processControllerKey(static_cast<QKeyEvent *>(event)->key());
}

int OrvZuFavouriteModule::inputForController(int state, int key)
{
    if (key == Orv::Key_Back || key == Qt::Key_Home)
        return InputEscape;
    if (!d->window)
        return key;
    const bool empty = d->window->isActiveViewEmpty();
    if (key == InputModelReset && empty)
        return InputFrameEmpty;
    if (key == InputOpenDetails && d->currentCategory == Category::Questionary)
        return d->loadCurrentForm() ? InputOpenDetails : InputNone;
    if (state == FavouriteList && key == Qt::Key_Return) {
        if (d->currentCategory == Category::FavouriteChannels)
            return InputPlayChannel;
        if (d->window->detailWidgetAvailableForActiveView() && !empty) {
            if (d->currentCategory == Category::Questionary)
                return d->loadCurrentForm() ? InputOpenDetails : InputNone;
            return InputOpenDetails;
        }
        return key;
    }
    if (state == FavouriteCategories && (key == Qt::Key_Return || key == Qt::Key_Right)) {
        d->window->selectCurrentCategory();
        if (d->frameOf(d->currentCategory) != NoFrame && !d->window->isActiveViewEmpty())
            return InputOpenList;
        if (d->currentCategory == Category::Bills) {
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
    case FavouriteCategories: d->setWindowState(WindowCategories); break;
    case FavouriteList: d->setWindowState(WindowContent); break;
    case FavouriteDetails: d->setupDetails(); break;
    default: break;
    }
}

void OrvZuFavouriteModule::processControllerOutput(int output)
{
    switch (output) {
    case OutputSelectCategory:
        if (d->window)
            d->window->selectCurrentCategory();
        break;
    case OutputPlayChannel: {
        const QModelIndex current = d->window ? d->window->currentContentIndex() : QModelIndex();
        Q_EMIT requestAction(QStringLiteral("playChannel?id=") + current.data(ChannelIdRole).toString());
        break;
    }
    case OutputExit: emitExit(); break;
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
    if (d->window)
        d->window->setContentHeader(d->window->currentCategoryName());
}

void OrvZuFavouriteModule::onCurrentModelReset()
{
    d->updateEmptyText();
    if (controller())
        d->feed(InputModelReset);
}

void OrvZuFavouriteModule::onCurrentModelLayoutChanged()
{
    if (!d->window || d->window->detailWidgetOfActiveView() != d->movieDetails.data() || !d->movieDetails)
        return;
    if (!d->movieActions.currentIndex().isValid())
        d->feed(InputMovieGone);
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
    case ButtonQuestionaryOk:
    case ButtonQuestionaryFinish: d->feed(InputQuestionaryDone); break;
    case ButtonQuestionaryClose: d->feed(InputQuestionaryClosed); break;
    default: d->feed(id); break;
    }
}

void OrvZuFavouriteModule::onUGCMovieAction(int id)
{
    const QModelIndex current = d->window ? d->window->currentContentIndex() : QModelIndex();
    const qint64 uploadId = current.data(UploadIdRole).toLongLong();
    OrvUgcModelSource *uploads = OrvUgcModelSource::instance();
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    switch (id) {
    case ButtonViewNow: {
        if (uploads && uploads->stateForId(OrvId(uploadId)) == UploadOverQuotaState) {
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
    case ButtonCancel:
        if (uploads)
            uploads->terminateUpload(OrvId(uploadId));
        return;
    case ButtonUgcErase:
        if (engine)
            engine->addConfirmNotification(favouriteTr("UGC_REMOVE_CAPTION"), favouriteTr("ARE_YOU_REALY_WANT_TO_REMOVE?"),
                                           QString::number(uploadId), this, QByteArrayLiteral("deleteUgcMovie"), false);
        return;
    case ButtonUgcReupload:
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
        d->feed(InputEscape);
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
    d->feed(InputOpenList);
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
            d->feed(InputOpenDetails);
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
