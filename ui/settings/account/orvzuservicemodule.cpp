#include "settings/account/orvzuservicemodule.h"

#include "settings/account/accountinstructions_p.h"
#include "settings/account/cardpaymentservice.h"

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/orvzuappconfig.h"
#include "app/core/paymentsystemaccess.h"
#include "catalogue/servicelayouts.h"
#include "catalogue/views/accountviewfactory.h"
#include "catalogue/views/orvzuservicecardcontroller.h"
#include "catalogue/views/orvzuservicelistmodel.h"
#include "catalogue/widgetfactory.h"
#include "commerce/promotionusagetracker.h"
#include "commerce/sberbankbankcardinfo.h"
#include "commerce/ulpacardpaymentgateway.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "core/orvtime.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvobjecttreehelpers.h"
#include "models/orvpurchasehistorymodel.h"
#include "models/orvstandarditem.h"
#include "models/orvstandarditemhelpers.h"
#include "models/orvstandarditemmodel.h"
#include "operations/autopaymentsoffer.h"
#include "operations/carddeletion.h"
#include "operations/cardoperationsfactory.h"
#include "operations/operationbase.h"
#include "operations/orverrornotificationengine.h"
#include "operations/serviceoperationbase.h"
#include "operations/stbdeactivation.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpaccountwatcher.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdppurchasehistory.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdpservice.h"
#include "toolkit/orvuihelpers.h"
#include "vod/orvsdpvodmodule.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

namespace {

const char Context[] = "OrvZuServiceModule";
const char IconFolder[] = ":/style/pix/services/";

// Category ids, shared with the service list model.
enum Category {
    Karaoke = 4,
    Quota = 5,
    Additional = 6,
    BonusProgram = 11,
    SpecialOffers = 14,
    ActivePackages = 15,
    ActiveBasic = 16,
    ActiveSecondary = 17,
    ActiveAdditional = 18,
    TvPackages = 19,
    Basic = 20,
    Secondary = 21,
    Subscriptions = 22,
    Other = 24,
    Balance = 25,
    PurchaseHistory = 26,
    Replenishment = 27,
    BankCards = 28
};

// Controller states, inputs and outputs.
enum State {
    CategoryState = 0,
    ContentState = 1,
    DetailsState = 2,
    NotEnteredState = 3
};
enum Input {
    OpenContentInput = 0,
    BackInput = 1,
    ActivationInput = 2,
    OpenDetailsInput = 3,
    CardFinishedInput = 4,
    ModelResetInput = 5,
    ViewEmptyInput = 6
};
enum Output {
    LeaveOutput = 0,
    ContentActionOutput = 1,
    CardCancelledOutput = 2
};

enum Action {
    PasswordRecovery = 0,
    Blocking = 1,
    DeactivateStb = 2,
    PromoCodes = 3
};

QString serviceText(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

} // namespace

const char OrvZuServiceModule::AccountReplenishmentDiscriminator[] = "ACCOUNT_REPLENISHMENT_DISCRIMINATOR";

class OrvZuServiceModulePrivate
{
public:
    explicit OrvZuServiceModulePrivate(Orv::SdpBonuses *bonuses);

    void init(OrvZuServiceModule *q, OrvSDP *client);
    void initPurchaseHistoryModel();
    void initModelServiceIcon();
    void createServiceControlWindow(QWidget *parent);
    OrvZuContentFrame *createSubscribedServiceFrame() const;
    void createServiceCardController();
    void setupController();
    void initControllerTransitions();
    void setupModels();
    void fillCategoryModel();
    void addCategory(QList<OrvStandardItem> *rows, const QString &text, int id) const;
    void addCategoryIfNotEmpty(QList<OrvStandardItem> *rows, const QString &text, int id) const;
    void addSubCategory(QList<OrvStandardItem> *rows, const QString &text, int id) const;
    void addSubCategoryIfNotEmpty(QList<OrvStandardItem> *rows, const QString &text, int id) const;
    void showCategory(int id);
    // Says so over an empty purchase history.
    void updateEmptyText();
    bool switchToCategory(int id);
    bool openCategory(int id);
    bool openService(const QString &serviceId, QString discriminator, bool openCard);
    int categoryIdFromDiscriminator(const Orv::SdpService &service, const QString &discriminator) const;
    int viewForCategory(int id) const;
    bool contentDetailsAvailable() const;
    QString balanceText() const;
    QString bonusBalanceText() const;
    QString balanceInfoHeader() const;
    void updateBalanceInfo();
    void updateBalanceList();

    // Account actions, bank card and top-up ways.
    void activateContent(int categoryId);
    void requestCurrentAction();
    bool isActionAvaliable() const;
    void recoverPassword() const;
    void switchBlocking() const;
    QString blockingActionText() const;
    void setAccountStateAndShowNotification(OrvSDPAccount::State state, const QString &text);
    void registerOrRemoveBankCard();
    void replenishAccount();
    void updateAccountReplenishmentModel();
    void runOperation(Zu::OperationBase *operation);
    void updateActionList();
    void updateBankCardModel();

    int currentContentId() const;
    OrvSDPAccount *account() const { return sdp ? &sdp->account() : nullptr; }
    OrvSdpServiceControl *services() const { return sdp ? sdp->serviceController() : nullptr; }
    Zu::ApplicationControllerInterface *applicationController() const;
    Zu::CardPaymentService *cardPaymentService() const;
    Ulpa::CardPaymentGateway *paymentGateway() const;
    Zu::CardPayments::OperationsFactory *operationsFactory() const;
    Zu::Analytics::PromotionUsageTracker *promotionTracker() const;
    bool featureEnabled(const QString &name) const;
    int state() const;
    void feed(int input);

    OrvZuServiceModule *module = nullptr;
    QPointer<OrvSDP> sdp;
    QPointer<Orv::SdpBonuses> bonuses;
    QPointer<Sdp::PurchaseHistory> purchaseHistory;
    QPointer<OrvZuCategorizedContentWindow> window;
    QPointer<OrvTextBrowserWindow> detailsWidget;
    OrvStandardItemModel categoryModel;
    OrvStandardItemModel actionModel;
    OrvStandardItemModel balanceModel;
    OrvZuServiceListModel serviceModel;
    OrvPurchaseHistoryModel purchaseHistoryModel;
    QPointer<OrvZuServiceCardController> cardController;
    OrvStandardItemModel replenishmentModel;
    OrvStandardItemModel bankCardModel;
    QPointer<Zu::OperationBase> currentOperation;
};

namespace {
Sdp::PurchaseHistory *contextPurchaseHistory()
{
    Zu::ApplicationContext *context = appContext();
    Sdp::PurchaseModule *purchases = context ? context->purchaseModule() : nullptr;
    return purchases ? purchases->history() : nullptr;
}
} // namespace

OrvZuServiceModulePrivate::OrvZuServiceModulePrivate(Orv::SdpBonuses *bonuses)
    : bonuses(bonuses)
    , purchaseHistory(contextPurchaseHistory())
    , purchaseHistoryModel(contextPurchaseHistory())
{ }

Zu::ApplicationControllerInterface *OrvZuServiceModulePrivate::applicationController() const
{
    Zu::ApplicationContext *context = appContext();
    return context ? context->appController() : nullptr;
}

Zu::CardPaymentService *OrvZuServiceModulePrivate::cardPaymentService() const
{
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    return services ? services->cardPaymentService() : nullptr;
}

Ulpa::CardPaymentGateway *OrvZuServiceModulePrivate::paymentGateway() const
{
    Zu::PaymentSystemAccess *access = Zu::PaymentSystemAccess::instance();
    return access ? access->cardPaymentGateway() : nullptr;
}

Zu::CardPayments::OperationsFactory *OrvZuServiceModulePrivate::operationsFactory() const
{
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    return services ? services->cardOperationsFactory() : nullptr;
}

Zu::Analytics::PromotionUsageTracker *OrvZuServiceModulePrivate::promotionTracker() const
{
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    return services ? services->promotionTracker() : nullptr;
}

bool OrvZuServiceModulePrivate::featureEnabled(const QString &name) const
{
    Zu::ApplicationContext *context = appContext();
    OrvZuAppConfig *config = context ? context->config() : nullptr;
    return config ? config->featureEnabled(name) : isFeatureEnabled(name);
}

int OrvZuServiceModulePrivate::state() const
{
    OrvMealyMachine *machine = module->controller();
    return machine ? machine->currentState() : NotEnteredState;
}

void OrvZuServiceModulePrivate::feed(int input)
{
    if (module->controller())
        module->processControllerKey(input);
}

void OrvZuServiceModulePrivate::init(OrvZuServiceModule *q, OrvSDP *client)
{
    module = q;
    Zu::ApplicationContext *context = appContext();
    sdp = client ? client : context && context->sdp() ? context->sdp() : OrvSDP::instance();
    serviceModel.setDataSource(services());
    serviceModel.setBonuses(bonuses);
    if (OrvSDPVodModule *vod = context ? context->vodModule() : nullptr)
        serviceModel.setAbonementSelector(vod->abonementSelector());

    if (sdp)
        QObject::connect(sdp, &OrvSDP::accountBillingInfoUpdated, q, &OrvZuServiceModule::updateBalanceInfo);
    if (bonuses) {
        QObject::connect(bonuses, &Orv::SdpBonuses::balanceUpdated, q, &OrvZuServiceModule::updateBalanceInfo);
        QObject::connect(bonuses, &Orv::SdpBonuses::bonusTypeChanged, q, &OrvZuServiceModule::updateBalanceInfo);
        QObject::connect(bonuses, &Orv::SdpBonuses::bonusTypeChanged, q, &OrvZuServiceModule::fillCategoryModel);
    }
    if (Ulpa::CardPaymentGateway *gateway = paymentGateway())
        QObject::connect(gateway, &Ulpa::CardPaymentGateway::availabilityChecked, q,
                         &OrvZuServiceModule::updateAccountReplenishmentVisibility);
    if (OrvSdpServiceControl *control = services()) {
        QObject::connect(control, &OrvSdpServiceControl::servicesLoaded, q, &OrvZuServiceModule::fillCategoryModel);
        QObject::connect(control, &OrvSdpServiceControl::servicesChanged, q, &OrvZuServiceModule::fillCategoryModel);
        QObject::connect(control, &OrvSdpServiceControl::changeEvent, q, &OrvZuServiceModule::onServiceChangeEvent);
    }
    initPurchaseHistoryModel();
    q->setAppearanceAnimationEnabled(true);
}

void OrvZuServiceModulePrivate::initPurchaseHistoryModel()
{
    purchaseHistoryModel.setIconPath(QString::fromLatin1(IconFolder));
    purchaseHistoryModel.setPurchaseImage(QStringLiteral("purchase.png"));
    purchaseHistoryModel.setGiftImage(QStringLiteral("gift.png"));
    purchaseHistoryModel.setProfiles(OrvUserProfileEngine::instance());
    purchaseHistoryModel.setIdRole(33);
    purchaseHistoryModel.setSeparatorRole(37);
    purchaseHistoryModel.update();
}

void OrvZuServiceModulePrivate::initModelServiceIcon()
{
    serviceModel.setIconPath(QString::fromLatin1(IconFolder));
    serviceModel.setServiceIcon(0, QStringLiteral("package_tv.png"));
    serviceModel.setServiceIcon(1, QStringLiteral("package_vod.png"));
    serviceModel.setServiceIcon(2, QStringLiteral("package_radio.png"));
    serviceModel.setServiceIcon(3, QStringLiteral("package_interactive_tv.png"));
    serviceModel.setServiceIcon(5, QStringLiteral("package_quota.png"));
    serviceModel.setServiceIcon(6, QStringLiteral("package_karaoke.png"));
    serviceModel.setServiceLogoPrefix(serviceLogoPrefix());
}

OrvZuContentFrame *OrvZuServiceModulePrivate::createSubscribedServiceFrame() const
{
    // The account's number stands with its balance above the list.
    OrvZuContentFrame *frame = createContentListFrame(window, initServiceRender, QStringLiteral("ServiceRender"));
    frame->setObjectName(QStringLiteral("SubscribedServicesFrame"));
    return frame;
}

void OrvZuServiceModulePrivate::createServiceControlWindow(QWidget *parent)
{
    auto *view = new OrvZuCategorizedContentWindow(parent);
    window = view;
    view->setObjectName(QStringLiteral("ServicesWindow"));
    view->setObjectNameToCategoryPanel(QStringLiteral("Services_CategoryPanel"));
    view->setRightKeyAvailable(false);
    view->setView(0, createContentListFrame(view, initServiceRender, QStringLiteral("ServiceRender")));
    view->setView(1, createContentInfoFrame(view, initServiceRender, QStringLiteral("ServiceRender"), initFileQuotaInfoRender,
                                            QStringLiteral("FileQuotaInfoRender")));
    view->setView(7, createContentListFrame(view, initAccountBalanceListRender, QStringLiteral("AccountBalanceListRender")));
    view->setView(2, createContentListFrame(view, initServiceActionRender, QStringLiteral("ServiceActionRender")));
    view->setView(4, createPurchaseHistoryView(view));
    view->setView(3, createSubscribedServiceFrame());
    view->setView(5, createContentListFrame(view, initPaymentCardRender, QStringLiteral("PaymentCardRender")));
    // The bank card is the list's one row: its own layout gives it the room.
    view->setView(6, createContentListFrame(view, initServiceRender, QStringLiteral("BankCardServiceRender")));
    detailsWidget = createServiceDetailWidget(view);
    // The card belongs to every view of services; the window gives a
    // details widget to the active view. Their lists are styled apart: a
    // service's rows stand clear of the next one's.
    // Each row is as high as its lines: a package without a description
    // leaves no gap under its price.
    for (int serviceView : {0, 1, 3}) {
        view->setActiveViewIndex(serviceView);
        view->setDetailWidget(detailsWidget);
        view->view(serviceView)->listView()->setObjectName(QStringLiteral("Services_ListView"));
        view->view(serviceView)->setUniformItemSizes(false);
    }
    view->setActiveViewIndex(0);
    createServiceCardController();
    view->enableInfoHeader();
    setPropertyByObjectName(view, "CategoryRender", "no-counter", true);
    QObject::connect(view, &OrvZuCategorizedContentWindow::categorySelected, module,
                     qOverload<const QModelIndex &>(&OrvZuServiceModule::switchToCategory));
    QObject::connect(view, &OrvZuCategorizedContentWindow::activeModelReset, module, &OrvZuServiceModule::onCurrentModelReset);
}

void OrvZuServiceModulePrivate::createServiceCardController()
{
    cardController = new OrvZuServiceCardController(detailsWidget, &serviceModel);
    cardController->setCardModule(QStringLiteral("Service"));
    cardController->setBonuses(bonuses);
    QObject::connect(cardController, &OrvZuServiceCardController::finished, module, &OrvZuServiceModule::onServiceCardFinished);
}

void OrvZuServiceModulePrivate::setupController()
{
    module->enableController();
    module->controller()->setCurrentState(NotEnteredState);
}

void OrvZuServiceModulePrivate::initControllerTransitions()
{
    OrvMealyMachine *machine = module->controller();
    const int none = OrvMealyMachine::NoOutput;
    machine->addTransition(NotEnteredState, ActivationInput, CategoryState, none);
    machine->addTransition(CategoryState, OpenContentInput, ContentState, none);
    machine->addTransition(CategoryState, BackInput, NotEnteredState, LeaveOutput);
    machine->addTransition(ContentState, Qt::Key_Left, CategoryState, none);
    machine->addTransition(ContentState, OpenDetailsInput, DetailsState, none);
    machine->addTransition(ContentState, Qt::Key_Return, ContentState, ContentActionOutput);
    machine->addTransition(ContentState, BackInput, CategoryState, none);
    machine->addTransition(ContentState, ViewEmptyInput, CategoryState, none);
    machine->addTransitionToPreviousState(DetailsState, Qt::Key_Return, none);
    machine->addTransitionToPreviousState(DetailsState, BackInput, CardCancelledOutput);
    machine->addTransitionToPreviousState(DetailsState, CardFinishedInput, none);
}

void OrvZuServiceModulePrivate::setupModels()
{
    updateAccountReplenishmentModel();
    fillCategoryModel();
    initModelServiceIcon();
    window->setCategoryModel(&categoryModel);
    for (int view : {0, 1, 3})
        window->setContentModel(view, &serviceModel);
    window->setContentModel(2, &actionModel);
    window->setContentModel(4, &purchaseHistoryModel);
    window->setContentModel(5, &replenishmentModel);
    window->setContentModel(6, &bankCardModel);
    window->setContentModel(7, &balanceModel);
}

void OrvZuServiceModulePrivate::addCategory(QList<OrvStandardItem> *rows, const QString &text, int id) const
{
    rows->append(OrvStandardItem(text, id));
}

void OrvZuServiceModulePrivate::addCategoryIfNotEmpty(QList<OrvStandardItem> *rows, const QString &text, int id) const
{
    int category = id;
    if (!serviceModel.categoryIsEmpty(category))
        addCategory(rows, text, id);
}

void OrvZuServiceModulePrivate::addSubCategory(QList<OrvStandardItem> *rows, const QString &text, int id) const
{
    OrvStandardItem row(text, id);
    row.insert(36, true);
    rows->append(row);
}

void OrvZuServiceModulePrivate::addSubCategoryIfNotEmpty(QList<OrvStandardItem> *rows, const QString &text, int id) const
{
    int category = id;
    if (!serviceModel.categoryIsEmpty(category))
        addSubCategory(rows, text, id);
}

void OrvZuServiceModulePrivate::fillCategoryModel()
{
    const OrvSDPAccount *owner = account();
    const bool financial = owner && owner->hasFinancialAccount();
    QList<OrvStandardItem> rows;
    if (sdp && sdp->isOtt() && !financial)
        addCategory(&rows, QStringLiteral("BANK_CARDS"), BankCards);
    if (replenishmentModel.rowCount() > 0)
        addCategory(&rows, QStringLiteral("ACCOUNT_REPLENISHMENT"), Replenishment);
    addCategoryIfNotEmpty(&rows, QStringLiteral("SPECIAL_OFFERS"), SpecialOffers);
    addCategoryIfNotEmpty(&rows, QStringLiteral("ACTIVE_PACKAGES"), ActivePackages);
    addSubCategoryIfNotEmpty(&rows, QStringLiteral("BASIC_TV_PACKAGES"), ActiveBasic);
    addSubCategoryIfNotEmpty(&rows, QStringLiteral("SECONDARY_TV_PACKAGES"), ActiveSecondary);
    addSubCategoryIfNotEmpty(&rows, QStringLiteral("ACTIVE_ADDITIONAL_PACKAGES"), ActiveAdditional);
    addCategoryIfNotEmpty(&rows, QStringLiteral("TV_PACKAGES"), TvPackages);
    addSubCategoryIfNotEmpty(&rows, QStringLiteral("BASIC_TV_PACKAGES"), Basic);
    addSubCategoryIfNotEmpty(&rows, QStringLiteral("SECONDARY_TV_PACKAGES"), Secondary);
    addCategory(&rows, QStringLiteral("PURCHASE_HISTORY"), PurchaseHistory);
    addCategoryIfNotEmpty(&rows, QStringLiteral("ADDITIONAL_SERVICES"), Additional);
    addCategoryIfNotEmpty(&rows, QStringLiteral("SUBSCRIPTION_SERVICES"), Subscriptions);
    addCategoryIfNotEmpty(&rows, QStringLiteral("KARAOKE"), Karaoke);
    addCategoryIfNotEmpty(&rows, QStringLiteral("QUOTA_SERVICES"), Quota);
    if (financial)
        addCategory(&rows, QStringLiteral("BALANCE_INFO"), Balance);
    if (!isFeatureEnabled(QStringLiteral("noOtherServiceActions")))
        addCategory(&rows, QStringLiteral("OTHER"), Other);
    if (bonuses && bonuses->isVisible())
        addCategory(&rows, QStringLiteral("BONUS_PROGRAM_NAME"), BonusProgram);
    if (categoryModel.rowCount() > 0)
        categoryModel.setItemsAndCorrectPersistentIndexes(rows, OrvStandardItem::IdRole);
    else
        categoryModel.setItems(rows);
}

void OrvZuServiceModulePrivate::showCategory(int id)
{
    switch (id) {
    case PurchaseHistory:
        if (purchaseHistory)
            purchaseHistory->reloadIfDirty();
        break;
    case BankCards: updateBankCardModel(); break;
    case Balance: updateBalanceList(); break;
    default: serviceModel.setCategoryId(id); break;
    }
    if (window) {
        // The balance list names the balance and bonuses itself.
        window->setInfoHeaderVisible(id != Balance);
        window->setActiveViewIndex(viewForCategory(id));
    }
    updateEmptyText();
}

void OrvZuServiceModulePrivate::updateEmptyText()
{
    if (!window)
        return;
    const bool empty = window->currentCategoryId().toInt() == PurchaseHistory && window->isActiveViewEmpty();
    window->setInfoText(empty ? serviceText("NO_PURCHASES") : QString());
    window->setInfoTextVisible(empty);
}

bool OrvZuServiceModulePrivate::switchToCategory(int id)
{
    const QModelIndex index = findFirstIndex(&categoryModel, OrvStandardItem::IdRole, id);
    if (!index.isValid() || !window)
        return false;
    window->setCurrentCategoryIndex(index);
    showCategory(id);
    return true;
}

bool OrvZuServiceModulePrivate::openCategory(int id)
{
    if (module->controller())
        module->controller()->setCurrentState(CategoryState);
    if (window)
        window->setState(CategoryState);
    return switchToCategory(id);
}

int OrvZuServiceModulePrivate::categoryIdFromDiscriminator(const Orv::SdpService &service, const QString &discriminator) const
{
    // A link without a kind names the service's own type instead.
    if (discriminator == QLatin1String(OrvSdpServiceControl::ChannelPackageDiscriminator)
        || discriminator == QLatin1String(OrvSdpServiceControl::TvChannelServiceType)) {
        const OrvSdpServiceControl *control = services();
        return control && control->isActive(service.item()) ? ActivePackages : TvPackages;
    }
    if (discriminator == QLatin1String(OrvSdpServiceControl::UGCQuotaDiscriminator)
        || discriminator == QLatin1String(OrvSdpServiceControl::QuotaServiceType))
        return Quota;
    if (discriminator == QLatin1String(OrvSdpServiceControl::PauseLiveServiceType)
        || discriminator == QLatin1String(OrvSdpServiceControl::BundleServiceType))
        return Additional;
    if (discriminator == QLatin1String(OrvSdpServiceControl::VodAbonementServiceType))
        return Subscriptions;
    if (discriminator == QLatin1String(OrvSdpServiceControl::KaraokeAbonementType))
        return Karaoke;
    if (discriminator == QLatin1String(OrvZuServiceModule::AccountReplenishmentDiscriminator))
        return Replenishment;
    return -1;
}

bool OrvZuServiceModulePrivate::openService(const QString &serviceId, QString discriminator, bool openCard)
{
    if (module->controller())
        module->controller()->setCurrentState(CategoryState);
    if (window)
        window->setState(CategoryState);
    int category = BonusProgram;
    if (serviceId != QLatin1String(OrvZuServiceListModel::BonusProgramId)) {
        const OrvSdpServiceControl *control = services();
        const Orv::SdpService service(control ? control->service(Zu::AccountInstructions::decimal(serviceId)) : OrvDataStorageItem());
        if (discriminator.isEmpty())
            discriminator = service.type();
        category = categoryIdFromDiscriminator(service, discriminator);
        if (category == -1) {
            OrvLogMessage(OrvLog::Warning, OrvLog::Common)
                << "No service category for ID" << serviceId << "and discriminator" << discriminator;
            return false;
        }
    }
    if (!switchToCategory(category))
        return false;
    QAbstractItemModel *content = window->view(viewForCategory(category)) ? &serviceModel : nullptr;
    const QModelIndex row = content ? findFirstIndex(content, OrvStandardItem::IdRole, serviceId) : QModelIndex();
    if (!row.isValid()) {
        OrvLogMessage(OrvLog::Warning, OrvLog::Common) << "No service with ID" << serviceId;
        return false;
    }
    window->setCurrentContentIndex(row);
    module->controller()->setCurrentState(ContentState);
    module->processControllerState(ContentState);
    if (openCard) {
        module->controller()->setCurrentState(DetailsState);
        module->processControllerState(DetailsState);
    }
    return true;
}

int OrvZuServiceModulePrivate::viewForCategory(int id) const
{
    switch (id) {
    case Quota: return 1;
    case Other: return 2;
    case ActivePackages:
    case ActiveBasic:
    case ActiveSecondary:
    case ActiveAdditional: return 3;
    case PurchaseHistory: return 4;
    case Replenishment: return 5;
    case BankCards: return 6;
    case Balance: return 7;
    default: return 0;
    }
}

bool OrvZuServiceModulePrivate::contentDetailsAvailable() const
{
    const int id = window ? window->currentCategoryId().toInt() : -1;
    return id != Other && id != Balance && id != PurchaseHistory && id != Replenishment && id != BankCards;
}

QString OrvZuServiceModulePrivate::balanceText() const
{
    const OrvSDPAccount *owner = account();
    const QString balance = owner && owner->billingInfoValid ? priceToTextWithPenny(owner->balance) : QStringLiteral("-/-");
    return serviceText("YOUR_BALANCE: ") + balance;
}

QString OrvZuServiceModulePrivate::bonusBalanceText() const
{
    if (bonuses && bonuses->isBonusProgramActive())
        return serviceText("YOUR_BONUSES: %1").arg(bonuses->balance());
    return serviceText("NO");
}

QString OrvZuServiceModulePrivate::balanceInfoHeader() const
{
    const OrvSDPAccount *owner = account();
    QStringList lines;
    if (owner && owner->hasFinancialAccount()) {
        lines << balanceText();
        if (bonuses && bonuses->isVisible())
            lines << bonusBalanceText();
    }
    // A hotel's room shows no account of its own.
    if (owner && !owner->isHotel())
        lines << OrvZuServiceListModel::accountNumberText();
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

void OrvZuServiceModulePrivate::updateBalanceInfo()
{
    if (window)
        window->setInfoHeader(balanceInfoHeader());
}

void OrvZuServiceModulePrivate::updateBalanceList()
{
    const OrvSDPAccount *owner = account();
    QList<OrvStandardItem> rows;
    rows << OrvStandardItem(balanceText());
    if (bonuses && bonuses->isVisible())
        rows << OrvStandardItem(bonusBalanceText() + serviceText("BONUSES"));
    if (owner && !owner->ossAccount.isEmpty())
        rows << OrvStandardItem(serviceText("OSS_ACCOUNT_NUMBER_TEXT_%1").arg(QString::fromUtf8(owner->ossAccount)));
    const bool active = owner && owner->isActive();
    rows << OrvStandardItem(serviceText("ACCOUNT_STATE_TEXT_%1").arg(active ? serviceText("ACTIVE") : serviceText("BLOCKED")));
    balanceModel.setItems(rows);
}

// Account actions, bank card and top-up ways.

int OrvZuServiceModulePrivate::currentContentId() const
{
    const QModelIndex index = window ? window->currentContentIndex() : QModelIndex();
    return index.isValid() ? index.data(OrvStandardItem::IdRole).toInt() : -1;
}

void OrvZuServiceModulePrivate::activateContent(int categoryId)
{
    switch (categoryId) {
    case Other: requestCurrentAction(); break;
    case Replenishment: replenishAccount(); break;
    case BankCards: registerOrRemoveBankCard(); break;
    default: break;
    }
}

void OrvZuServiceModulePrivate::updateActionList()
{
    actionModel.clear();
    const bool ott = sdp && sdp->isOtt();
    if (!ott && featureEnabled(QStringLiteral("accountBlockingEnabled")))
        addStandardItem(&actionModel, blockingActionText(), Blocking);
    addStandardItem(&actionModel, serviceText("PASSWORD_RECOVERY"), PasswordRecovery);
    if (ott && featureEnabled(QStringLiteral("deviceGroupVisible")))
        addStandardItem(&actionModel, serviceText("DEACTIVATE_STB"), DeactivateStb);
    addStandardItem(&actionModel, serviceText("PROMO_CODES"), PromoCodes);
}

QString OrvZuServiceModulePrivate::blockingActionText() const
{
    const OrvSDPAccount *owner = account();
    QString word = serviceText("BLOCKING_INACTIVE");
    if (owner && owner->isBlocked())
        word = serviceText("BLOCKING_UNAVAILABLE");
    else if (owner && owner->isSelfBlocked())
        word = serviceText("BLOCKING_ACTIVE");
    return serviceText("ACCOUNT_BLOCKING (%1)").arg(word);
}

void OrvZuServiceModulePrivate::requestCurrentAction()
{
    switch (currentContentId()) {
    case PasswordRecovery: recoverPassword(); break;
    case Blocking: switchBlocking(); break;
    case DeactivateStb: runOperation(new Zu::StbDeactivation(module)); break;
    case PromoCodes:
        if (Zu::ApplicationControllerInterface *controller = applicationController())
            controller->activateModule(QStringLiteral("PromoCode"), QString());
        break;
    default: break;
    }
}

bool OrvZuServiceModulePrivate::isActionAvaliable() const
{
    OrvUserProfileEngine *profiles = OrvUserProfileEngine::instance();
    OrvUserProfile *profile = profiles ? profiles->currentProfile() : nullptr;
    if (!profile || profile->isMaster())
        return true;
    if (OrvNotificationEngine *engine = OrvNotificationEngine::instance())
        engine->addNotification(serviceText("ACTION_IS_NOT_AVAILABLE"), serviceText("ACTION_CAN_BE_ONLY_PROCCESSED_BY_MASTER_PROFILE"));
    return false;
}

void OrvZuServiceModulePrivate::recoverPassword() const
{
    if (!isActionAvaliable() || !sdp)
        return;
    QVariant code;
    if (sdp->restoreActivationData(&code)) {
        // The code appears in the notice only, never in the log.
        addNotification(serviceText("PASSWORD_RECOVERY"), serviceText("NEW_LOGIN %1 NEW_PASSWORD %2").arg(sdp->account().activationNumber, code.toString()));
        return;
    }
    if (OrvErrorNotificationEngine *errors = OrvErrorNotificationEngine::instance())
        errors->addSdpErrorNotification();
}

void OrvZuServiceModulePrivate::switchBlocking() const
{
    const OrvSDPAccount *owner = account();
    if (!isActionAvaliable() || !owner || owner->isBlocked())
        return;
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    if (owner->isActive()) {
        engine->addConfirmNotification(serviceText("SELF_BLOCKED_HEADER"), serviceText("SELF_BLOCKED_ACTIVATE_TEXT"), QString(), module,
                                       "activateSelfBlocking", false);
        return;
    }
    auto *notice = new OrvNotification(serviceText("SELF_BLOCKED_HEADER"), serviceText("SELF_BLOCKED_DEACTIVATE_TEXT"), OrvNotification::Highest);
    notice->addAction(serviceText("UNLOCK"), module, "deactivateSelfBlocking", true);
    notice->addAction(QCoreApplication::translate("QObject", "CANCEL"), QString(), false);
    engine->addNotification(notice);
}

void OrvZuServiceModulePrivate::setAccountStateAndShowNotification(OrvSDPAccount::State state, const QString &text)
{
    if (sdp && sdp->updateAccountState(int(state), orv_currentDate())) {
        addNotification(serviceText("ACCOUNT_BLOCK_HEADER"), text);
        return;
    }
    if (OrvErrorNotificationEngine *errors = OrvErrorNotificationEngine::instance())
        errors->addSdpErrorNotification();
}

void OrvZuServiceModulePrivate::runOperation(Zu::OperationBase *operation)
{
    // The previous one may be inside its own signal: it goes once the
    // event loop is back.
    if (currentOperation)
        currentOperation->dispose();
    currentOperation = operation;
    if (operation)
        operation->run();
}

void OrvZuServiceModulePrivate::updateBankCardModel()
{
    // A card is held only while a payment is made with it.
    const Zu::CardPaymentAccess *cards = Zu::CardPaymentAccess::instance();
    const bool registered = cards && cards->hasRegisteredCard();
    const Sberbank::BankCardInfo card = registered ? cards->loadCardInfo() : Sberbank::BankCardInfo();
    const QString icon = QString::fromLatin1(IconFolder) + QStringLiteral("card_bank.png");
    OrvStandardItem row;
    row.insert(1, icon);
    if (registered && card.isValid()) {
        row.insert(OrvStandardItem::IdRole, 1);
        row.insert(0, QStringLiteral("REGISTERED_BANK_CARD"));
        row.insert(33, card.number.left(4) + QStringLiteral(" **** **** ") + card.number.right(4));
    } else {
        row.insert(OrvStandardItem::IdRole, 0);
        row.insert(0, QStringLiteral("BANK_CARD_REGISTRATION_TEXT"));
        row.insert(33, serviceText("BANK_CARD_REGISTRATION_DESCRIPTION"));
    }
    bankCardModel.setItems({row});
}

void OrvZuServiceModulePrivate::registerOrRemoveBankCard()
{
    if (currentContentId() == 1) {
        Zu::CardPayments::OperationsFactory *factory = operationsFactory();
        Zu::CardPayments::CardDeletion *deletion = factory ? factory->createCardDeletion() : nullptr;
        if (!deletion)
            return;
        // The card goes at the confirmation, whatever the platform answers.
        QObject::connect(deletion, &Zu::CardPayments::CardDeletion::cardForgotten, module,
                         &OrvZuServiceModule::updateBankCardModel);
        runOperation(deletion);
        return;
    }
    // No card is kept on the box: one is entered for each payment, so there
    // is nothing to register here.
    addNotification(serviceText("BANK_CARDS_HEADER"), serviceText("BANK_CARD_ENTERED_FOR_EACH_PAYMENT"));
}

void OrvZuServiceModulePrivate::replenishAccount()
{
    Zu::ApplicationControllerInterface *controller = applicationController();
    if (!controller)
        return;
    switch (currentContentId()) {
    case 0: controller->activateModule(QStringLiteral("CardPayment"), QString()); break;
    case 1: controller->activateModule(QStringLiteral("ReplenishAccountByArbCard"), QString()); break;
    default: break;
    }
}

void OrvZuServiceModulePrivate::updateAccountReplenishmentModel()
{
    const OrvSDPAccount *owner = account();
    if (owner && owner->isHotel())
        return;
    QList<OrvStandardItem> rows;
    const Ulpa::CardPaymentGateway *gateway = paymentGateway();
    if (gateway && gateway->paymentsAvailable()) {
        OrvStandardItem row(QStringLiteral("ELK_PAYMENT_CARD"), 0);
        row.insert(1, QString::fromLatin1(IconFolder) + QStringLiteral("card_zu.png"));
        rows << row;
    }
    const Zu::CardPaymentService *cards = cardPaymentService();
    if (cards && cards->replenishAccountByArbCardAvailable()) {
        OrvStandardItem row(QStringLiteral("ARBITRARY_PAYMENT_CARD"), 1);
        row.insert(1, QString::fromLatin1(IconFolder) + QStringLiteral("card_bank.png"));
        rows << row;
    }
    replenishmentModel.setItemsAndCorrectPersistentIndexes(rows, OrvStandardItem::IdRole);
}

// The module.

OrvZuServiceModule::OrvZuServiceModule(QObject *parent) : OrvZuServiceModule(nullptr, parent) { }

OrvZuServiceModule::OrvZuServiceModule(Orv::SdpBonuses *bonuses, QObject *parent)
    : OrvZuServiceModule(nullptr, bonuses, parent)
{ }

OrvZuServiceModule::OrvZuServiceModule(OrvSDP *client, Orv::SdpBonuses *bonuses, QObject *parent)
    : OrvApplicationModule(parent)
    , d(new OrvZuServiceModulePrivate(bonuses))
{
    setLogTag("SERVICE_MODULE");
    d->init(this, client);
}

OrvZuServiceModule::~OrvZuServiceModule()
{
    // The views must not outlive the models held here.
    if (d->window) {
        d->window->setCategoryModel(nullptr);
        for (int view = 0; view < 8; ++view)
            d->window->setContentModel(view, nullptr);
    }
    delete d->cardController.data();
    if (d->currentOperation)
        d->currentOperation->dispose();
}

void OrvZuServiceModule::onInitView(QWidget *parent)
{
    d->createServiceControlWindow(parent);
    setView(d->window);
    d->setupController();
    d->setupModels();
    updateTranslatedText();
}

void OrvZuServiceModule::initControllerTransitions()
{
    d->initControllerTransitions();
}

int OrvZuServiceModule::inputForController(int state, int key)
{
    if (!d->window)
        return key;
    if (state == CategoryState && (key == Qt::Key_Return || key == Qt::Key_Right)) {
        d->window->selectCurrentCategory();
        if (!d->window->isActiveViewEmpty())
            return OpenContentInput;
    } else if (state == ContentState && key == Qt::Key_Return) {
        return d->contentDetailsAvailable() ? OpenDetailsInput : key;
    } else if (state != CategoryState && key == ModelResetInput) {
        if (d->window->isActiveViewEmpty())
            return ViewEmptyInput;
    }
    if (key == Orv::Key_Back || key == Qt::Key_Home)
        return BackInput;
    return key;
}

void OrvZuServiceModule::processControllerState(int state)
{
    if (!d->window)
        return;
    // A package's card takes the category column's room while it is open,
    // so that the list beside it keeps readable names and prices on a
    // small screen too.
    d->window->categoryPanel()->setVisible(state != DetailsState);
    // The screen keeps its title meanwhile, over the list.
    d->window->setContentHeader(state == DetailsState ? d->window->categoryPanel()->headerWidget()->headerText() : QString());
    switch (state) {
    case CategoryState:
    case ContentState: d->window->setState(state); break;
    case DetailsState: {
        const QModelIndex index = d->window->currentContentIndex();
        if (d->detailsWidget)
            d->detailsWidget->setContentIndex(index);
        if (d->cardController)
            d->cardController->setServiceIndex(index);
        d->window->setState(DetailsState);
        break;
    }
    default: break;
    }
}

void OrvZuServiceModule::processControllerOutput(int output)
{
    switch (output) {
    case LeaveOutput: emitExit(); break;
    case ContentActionOutput:
        if (d->window)
            d->activateContent(d->window->currentCategoryId().toInt());
        break;
    case CardCancelledOutput:
        if (Zu::Analytics::PromotionUsageTracker *tracker = d->promotionTracker())
            tracker->onServiceCardCanceled();
        break;
    default: break;
    }
}

void OrvZuServiceModule::onActivate()
{
    d->updateActionList();
    if (OrvSdpAccountWatcher *monitor = d->sdp ? d->sdp->accountMonitor() : nullptr)
        connect(monitor, qOverload<int, int>(&OrvSdpAccountWatcher::stateChanged), this, &OrvZuServiceModule::updateActionList,
                Qt::UniqueConnection);
    const OrvSDPAccount *owner = d->account();
    if (owner && owner->hasFinancialAccount())
        QTimer::singleShot(1000, this, &OrvZuServiceModule::reloadBalance);
    if (d->state() == NotEnteredState)
        d->feed(ActivationInput);
    if (d->window) {
        d->window->enableArrowHints();
        switchToCategory(d->window->currentCategoryIndex());
    }
    d->updateBalanceInfo();
}

void OrvZuServiceModule::onDeactivate()
{
    if (d->window)
        d->window->disableArrowHints();
    if (OrvSdpAccountWatcher *monitor = d->sdp ? d->sdp->accountMonitor() : nullptr)
        disconnect(monitor, qOverload<int, int>(&OrvSdpAccountWatcher::stateChanged), this,
                   &OrvZuServiceModule::updateActionList);
}

bool OrvZuServiceModule::onInstructionReceived(const QString &instructions)
{
    const QUrl url(instructions, QUrl::TolerantMode);
    if (pathWithoutSlash(url) != QLatin1String("linkTo"))
        return false;
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("serviceId"))) {
        const QString id = Zu::AccountInstructions::item(query, "serviceId");
        const QString discriminator = Zu::AccountInstructions::item(query, "discr");
        bool openCard = true;
        if (query.hasQueryItem(QStringLiteral("details"))) {
            bool ok = false;
            const int details = Zu::AccountInstructions::item(query, "details").toInt(&ok);
            openCard = !ok || details == 1;
        }
        return d->openService(id, discriminator, openCard);
    }
    if (query.hasQueryItem(QStringLiteral("categoryId"))) {
        const int category = Zu::AccountInstructions::decimal(Zu::AccountInstructions::item(query, "categoryId"), -1);
        return d->openCategory(category);
    }
    return false;
}

void OrvZuServiceModule::updateTranslatedText()
{
    if (d->window)
        d->window->setCategoryHeader(tr("SERVICES"), QString());
    d->updateActionList();
}

void OrvZuServiceModule::switchToCategory(const QModelIndex &index)
{
    if (index.isValid())
        d->showCategory(index.data(OrvStandardItem::IdRole).toInt());
}

void OrvZuServiceModule::reloadBalance()
{
    if (d->sdp)
        d->sdp->refreshBillingInfo();
    if (d->bonuses)
        d->bonuses->reloadBalance();
}

void OrvZuServiceModule::updateBalanceInfo()
{
    d->updateBalanceInfo();
}

void OrvZuServiceModule::updateActionList()
{
    d->updateActionList();
}

void OrvZuServiceModule::fillCategoryModel()
{
    d->fillCategoryModel();
}

void OrvZuServiceModule::onServiceCardFinished(Zu::ServiceOperationBase *operation)
{
    const int result = operation ? operation->result() : Zu::ServiceOperationBase::Failed;
    if (result == Zu::ServiceOperationBase::Done || result == Zu::ServiceOperationBase::DelayedRequestPending)
        d->feed(CardFinishedInput);
}

void OrvZuServiceModule::updateAccountReplenishmentVisibility()
{
    d->updateAccountReplenishmentModel();
    d->fillCategoryModel();
}

void OrvZuServiceModule::onCurrentModelReset()
{
    d->updateEmptyText();
    d->feed(ModelResetInput);
}

void OrvZuServiceModule::activateSelfBlocking()
{
    // Self-blocked, not blocked: an account the operator blocked cannot be
    // unblocked from here.
    d->setAccountStateAndShowNotification(OrvSDPAccount::SelfBlocked, tr("ACCOUNT_STATE_SELFBLOCKED"));
}

void OrvZuServiceModule::deactivateSelfBlocking()
{
    d->setAccountStateAndShowNotification(OrvSDPAccount::Active, tr("ACCOUNT_STATE_ACTIVATED"));
}

void OrvZuServiceModule::onServiceChangeEvent(OrvSDPServiceControllerEvent event)
{
    if (event.type() != 6 && event.type() != 8)
        return;
    d->fillCategoryModel();
    if (d->window)
        switchToCategory(d->window->currentCategoryIndex());
}

void OrvZuServiceModule::updateBankCardModel()
{
    d->updateBankCardModel();
}

void OrvZuServiceModule::onBankCardRegistered()
{
    d->updateBankCardModel();
    Zu::CardPayments::OperationsFactory *factory = d->operationsFactory();
    if (Zu::OperationBase *offer = factory ? factory->createAutoPaymentsOfferIfNeeded() : nullptr)
        d->runOperation(offer);
}

#include "moc_orvzuservicemodule.cpp"
