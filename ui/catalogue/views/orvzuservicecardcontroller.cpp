#include "catalogue/views/orvzuservicecardcontroller.h"

#include "account/sdpservicesubscriptionoptionsfinder.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/cardpaymentaccess.h"
#include "app/core/orvapplicationmodule.h"
#include "app/core/tvqualityaccess.h"
#include "catalogue/channellayouts.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvkeycodes.h"
#include "core/orvlogmessage.h"
#include "infrastructure/helpers/orvnotification.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/loaders/orvcallback.h"
#include "models/orvchannellistmodel.h"
#include "models/servicesubscriptionoptionsmodel.h"
#include "operations/autopaymentactivation.h"
#include "operations/autopaymentsoffer.h"
#include "operations/bonusservicesubscription.h"
#include "operations/cardoperationsfactory.h"
#include "operations/servicesubscription.h"
#include "operations/serviceunsubscription.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpservicecontrol.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpservice.h"
#include "platform/typed/sdpservicesubscriptionoption.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvsubwindowmanager.h"
#include "toolkit/orvuihelpers.h"
#include "toolkit/orvitemrender.h"
#include "toolkit/renders.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/orvzuuidialogs.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>

#include <utility>

namespace {

// Roles of the service list the card reads.
enum ServiceCardRole {
    ServiceIdRole = 32,
    QualityTestRole = 46,
    HasActionsRole = 51,
    PromoteBonusesRole = 52,
    ServiceRecordRole = 53
};
const int ChannelIdRole = 10005;
// The channel list mode of the channels a package offers for the test.
const int ChannelsForTestMode = 2;

// "SUBSCRIBE", then the option's price and duration in parentheses when it
// has any.
// Every value percent-encoded once, so "&", "=", "#" or "%" in a name never
// changes the items; the module reads them back with QUrlQuery, fully
// decoded.
QString serviceCardInstructions(const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    return QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
}

} // namespace

class OrvZuServiceCardControllerPrivate
{
public:
    OrvZuServiceCardControllerPrivate(OrvZuServiceCardController *owner, OrvTextBrowserWindow *cardWindow)
        : controller(owner), window(cardWindow), channelModel(new OrvChannelListModel(owner))
    {
        channelModel->setChannelListMode(ChannelsForTestMode);
    }

    Zu::ApplicationControllerInterface *appController() const
    {
        Zu::ApplicationContext *context = appContext();
        return context ? context->appController() : nullptr;
    }
    OrvSdpServiceControl *serviceControl() const
    {
        Zu::ApplicationContext *context = appContext();
        OrvSDP *sdp = context && context->sdp() ? context->sdp() : OrvSDP::instance();
        return sdp ? sdp->serviceController() : nullptr;
    }
    Zu::CardPayments::OperationsFactory *cardOperations() const
    {
        Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
        return services ? services->cardOperationsFactory() : nullptr;
    }
    QModelIndex shownIndex() const { return window ? window->contentIndex() : QModelIndex(); }
    Orv::SdpService currentService() const;

    void createChannelSelector();
    void retranslateSelector();
    void showChannelSelector();
    void hideChannelSelector();

    void setupActionButtons(const QModelIndex &index);
    void setupServiceButtons(OrvButtonBox *box, const QModelIndex &index) const;

    void runOperation(Zu::OperationBase *operation);
    void runServiceOperation(Zu::ServiceOperationBase *operation);
    void releaseOperation(Zu::OperationBase *operation);

    void subscribeServiceByMoney();
    void subscribeServiceByBonuses(int bonusOptionId);
    void unsubscribeService();
    void offerSubscribeForMoney();
    void showSubscriptionOptions();
    void enableAutoPayment();
    void startAutoPaymentsOfferIfNeeded();
    void showChannelGrid();
    void testChannelQuality();
    void startChannelTest(const QModelIndex &channel);

    OrvZuServiceCardController *controller;
    QPointer<OrvTextBrowserWindow> window;
    OrvChannelListModel *channelModel;
    QPointer<ZuSelectorWidget> channelSelector;
    QString cardModule;
    QPointer<Zu::OperationBase> operation;
    // Replaced service operations whose answer is still to come.
    QList<QPointer<Zu::OperationBase>> finishing;
    QPointer<Orv::SdpBonuses> bonuses;
};

Orv::SdpService OrvZuServiceCardControllerPrivate::currentService() const
{
    OrvSdpServiceControl *services = serviceControl();
    const QModelIndex index = shownIndex();
    if (!services || !index.isValid())
        return Orv::SdpService();
    return Orv::SdpService(services->service(index.data(ServiceIdRole).toInt()));
}

void OrvZuServiceCardControllerPrivate::createChannelSelector()
{
    channelSelector = new ZuSelectorWidget(window, Qt::WindowFlags());
    channelSelector->setItemRender(
        Renders::createRender(channelSelector, initChannelSelectorRender, QStringLiteral("ChannelSelectorRender")));
    channelSelector->setObjectName(QStringLiteral("OrvZuServiceCardController_ChannelSelector"));
    retranslateSelector();
    channelSelector->setModel(channelModel);
    // The list holds the focus, so its keys are watched as well.
    channelSelector->installEventFilter(controller);
    channelSelector->listView()->installEventFilter(controller);
    channelSelector->hide();
}

void OrvZuServiceCardControllerPrivate::retranslateSelector()
{
    if (channelSelector)
        channelSelector->setHeaderText(OrvZuServiceCardController::tr("CHANNEL_SELECTOR_HEADER").toUpper());
}

void OrvZuServiceCardControllerPrivate::showChannelSelector()
{
    if (!channelSelector)
        return;
    channelSelector->adjustSize();
    alignWidget(channelSelector, Qt::AlignCenter);
    setFocusInSubWindow(channelSelector);
    channelSelector->show();
}

void OrvZuServiceCardControllerPrivate::hideChannelSelector()
{
    if (channelSelector)
        channelSelector->hide();
    if (window)
        setFocusInSubWindow(window);
}

void OrvZuServiceCardControllerPrivate::setupActionButtons(const QModelIndex &index)
{
    if (!window)
        return;
    OrvButtonBox *box = window->buttonBox(0);
    box->clearButtons();
    setupServiceButtons(box, index);
    window->updateButtonBox(0);
}

void OrvZuServiceCardControllerPrivate::setupServiceButtons(OrvButtonBox *box, const QModelIndex &index) const
{
    using Buttons = OrvZuStandardButtons;
    const Orv::SdpService service = index.data(ServiceRecordRole).value<Orv::SdpService>();
    if (index.data(HasActionsRole).toBool()) {
        if (service.isActive()) {
            if (!service.isOneTime())
                addStandardButton(box, Buttons::UNSUBSCRIBE);
            const Zu::CardPaymentAccess *cards = Zu::CardPaymentAccess::instance();
            if (cards && cards->hasRegisteredCard() && service.isAutoPaymentsAvailable() && !service.isAutoPaymentsEnabled())
                addStandardButton(box, Buttons::ENABLE_AUTO_PAYMENT);
        } else {
            Sdp::ServiceSubscriptionOptionsFinder finder(serviceControl(), bonuses.data());
            finder.setService(service);
            const QList<Sdp::ServiceSubscriptionOption> options = finder.options();
            if (options.size() > 1) {
                addStandardButton(box, Buttons::SELECT_PURCHASE_METHOD);
            } else if (options.size() == 1) {
                // The button is shared by every box: its caption is this
                // service's until someone sets it again.
                if (OrvButton *subscribe = Buttons::instance()->button(Buttons::SUBSCRIBE))
                    subscribe->setText(Zu::ServiceSubscriptionOptionsModel::purchaseByMoneyText(options.first()));
                addStandardButton(box, Buttons::SUBSCRIBE);
            }
            if (index.data(PromoteBonusesRole).toBool())
                addStandardButton(box, Buttons::ABOUT_BONUS_PROGRAM);
        }
    }
    if (service.typeCode() == Orv::TvChannelServiceType)
        addStandardButton(box, Buttons::CHANNEL_LIST);
    if (index.data(QualityTestRole).toBool())
        addStandardButton(box, Buttons::TEST_CHANNEL_QUALITY);
}

void OrvZuServiceCardControllerPrivate::releaseOperation(Zu::OperationBase *previous)
{
    if (!previous)
        return;
    auto *service = qobject_cast<Zu::ServiceOperationBase *>(previous);
    if (service && service->result() == Zu::ServiceOperationBase::NotFinished) {
        // Its answer may still come: it goes once it has finished.
        QObject::connect(service, &Zu::ServiceOperationBase::finished, service, &QObject::deleteLater);
        finishing << QPointer<Zu::OperationBase>(service);
        return;
    }
    // May be the sender of the signal being handled: deleted later.
    previous->dispose();
}

void OrvZuServiceCardControllerPrivate::runOperation(Zu::OperationBase *next)
{
    finishing.removeAll(QPointer<Zu::OperationBase>());
    Zu::OperationBase *previous = operation.data();
    operation = next;
    releaseOperation(previous);
    if (next)
        next->run();
}

void OrvZuServiceCardControllerPrivate::runServiceOperation(Zu::ServiceOperationBase *next)
{
    QObject::connect(next, &Zu::ServiceOperationBase::finished, controller, &OrvZuServiceCardController::finished);
    runOperation(next);
}

void OrvZuServiceCardControllerPrivate::subscribeServiceByMoney()
{
    const Orv::SdpService service = currentService();
    if (!service.isValid()) {
        OrvLogMessage(OrvLog::Warning) << "service card: no service to subscribe";
        return;
    }
    runServiceOperation(new Zu::ServiceSubscription(service, cardModule));
}

void OrvZuServiceCardControllerPrivate::subscribeServiceByBonuses(int bonusOptionId)
{
    const Orv::BonusOption *option = bonuses ? bonuses->bonusOptionById(bonusOptionId) : nullptr;
    if (!option) {
        OrvLogMessage(OrvLog::Debug) << "void OrvZuServiceCardControllerPrivate::subscribeServiceByBonuses(int)"
                                     << "Could't find bonus option for id:" << bonusOptionId;
        return;
    }
    if (bonuses->balance() < option->price) {
        offerSubscribeForMoney();
        return;
    }
    const Orv::SdpService service = currentService();
    if (!service.isValid()) {
        OrvLogMessage(OrvLog::Warning) << "service card: no service to subscribe for bonus points";
        return;
    }
    // The option is the bonus data's until its next reload: copied.
    runServiceOperation(new Zu::BonusServiceSubscription(service, Orv::BonusOption(*option), cardModule));
}

void OrvZuServiceCardControllerPrivate::unsubscribeService()
{
    const Orv::SdpService service = currentService();
    if (!service.isValid()) {
        OrvLogMessage(OrvLog::Warning) << "service card: no service to unsubscribe";
        return;
    }
    runServiceOperation(new Zu::ServiceUnsubscription(service, cardModule));
}

void OrvZuServiceCardControllerPrivate::offerSubscribeForMoney()
{
    OrvNotificationEngine *engine = OrvNotificationEngine::instance();
    if (!engine)
        return;
    auto *notice = new OrvNotification(OrvZuServiceCardController::tr("SUBSCRIPTION"),
                                       OrvZuServiceCardController::tr("NOT_ENOUGH_BONUSES_TO_SUBSCRIBE_%1")
                                           .arg(currentService().name()),
                                       OrvNotification::Highest);
    notice->addAction(OrvZuServiceCardController::tr("SUBSCRIBE_FOR_MONEY"), controller, "onSubscribeButton", true);
    notice->addAction(OrvZuServiceCardController::tr("TRY_LATER"), QString());
    engine->addNotification(notice);
}

void OrvZuServiceCardControllerPrivate::showSubscriptionOptions()
{
    Zu::ApplicationControllerInterface *shell = appController();
    if (!shell)
        return;
    shell->activateModuleForResult(QStringLiteral("SubscriptionOptionsSelector"), OrvCallback(controller, "subscribeService"),
                                   QStringLiteral("?serviceId=") + QString::number(shownIndex().data(ServiceIdRole).toInt()));
}

void OrvZuServiceCardControllerPrivate::enableAutoPayment()
{
    Zu::CardPayments::OperationsFactory *factory = cardOperations();
    const Orv::SdpService service = currentService();
    if (!factory || !service.isValid()) {
        OrvLogMessage(OrvLog::Warning) << "service card: auto-payment cannot be switched on"
                                       << (factory ? "without a service" : "without card operations");
        return;
    }
    Zu::CardPayments::AutoPaymentActivation *activation = factory->createAutoPaymentActivation(service);
    QObject::connect(activation, &Zu::OperationBase::success, controller, &OrvZuServiceCardController::onAutoPaymentEnabled);
    runOperation(activation);
}

void OrvZuServiceCardControllerPrivate::startAutoPaymentsOfferIfNeeded()
{
    Zu::CardPayments::OperationsFactory *factory = cardOperations();
    Zu::CardPayments::AutoPaymentsOffer *offer = factory ? factory->createAutoPaymentsOfferIfNeeded() : nullptr;
    if (!offer)
        return;
    offer->setContext(Zu::CardPayments::AutoPaymentsOffer::AfterSubscriptionContext);
    runOperation(offer);
}

void OrvZuServiceCardControllerPrivate::showChannelGrid()
{
    Zu::ApplicationControllerInterface *shell = appController();
    if (!shell)
        return;
    const Orv::SdpService service = currentService();
    shell->activateModule(QStringLiteral("ChannelGrid"),
                          serviceCardInstructions({{QStringLiteral("header"), service.name()},
                                                   {QStringLiteral("packageId"), QString::number(service.id())}}));
}

void OrvZuServiceCardControllerPrivate::testChannelQuality()
{
    channelModel->filterByPackage(shownIndex().data(ServiceIdRole).toString());
    const int channels = channelModel->rowCount();
    if (channels == 1)
        startChannelTest(channelModel->index(0, 0));
    else if (channels > 1)
        showChannelSelector();
}

void OrvZuServiceCardControllerPrivate::startChannelTest(const QModelIndex &channel)
{
    Zu::TvQualityAccess *quality = Zu::TvQualityAccess::instance();
    if (!quality || !channel.isValid()) {
        OrvLogMessage(OrvLog::Warning) << "service card: no channel quality test" << (quality ? "without a channel" : "");
        return;
    }
    quality->startTesting(channel.data(ChannelIdRole).toInt());
}

OrvZuServiceCardController::OrvZuServiceCardController(OrvTextBrowserWindow *window, QAbstractItemModel *model)
    : QObject(window), d(new OrvZuServiceCardControllerPrivate(this, window))
{
    d->createChannelSelector();
    if (window)
        connect(window, qOverload<int, const QVariant &>(&OrvTextBrowserWindow::buttonClicked), this,
                &OrvZuServiceCardController::processButton);
    if (model)
        connect(model, &QAbstractItemModel::dataChanged, this, &OrvZuServiceCardController::onServiceModelChanged);
}

OrvZuServiceCardController::~OrvZuServiceCardController()
{
    // Cancelled now, deleted once the event loop is back: the card may close
    // from inside an operation's own signal.
    for (const QPointer<Zu::OperationBase> &finishing : std::as_const(d->finishing)) {
        if (finishing)
            finishing->dispose();
    }
    if (d->operation)
        d->operation->dispose();
}

void OrvZuServiceCardController::setCardModule(const QString &module)
{
    d->cardModule = module;
}

void OrvZuServiceCardController::setBonuses(Orv::SdpBonuses *bonuses)
{
    d->bonuses = bonuses;
}

void OrvZuServiceCardController::setServiceIndex(const QModelIndex &index)
{
    d->setupActionButtons(index);
    Zu::ApplicationServices *services = Zu::ApplicationServices::instance();
    if (Zu::Analytics::PromotionUsageTracker *tracker = services ? services->promotionTracker() : nullptr)
        tracker->onServiceCardOpened(index.data(ServiceIdRole).toInt());
}

void OrvZuServiceCardController::processButton(int id, const QVariant &userData)
{
    Q_UNUSED(userData)
    OrvLogMessage(OrvLog::Debug) << "void OrvZuServiceCardController::processButton(int, const QVariant&)" << id;
    switch (id) {
    case OrvZuStandardButtons::ABOUT_BONUS_PROGRAM: OrvZuUIDialogs::offerBonusProgram(); break;
    case OrvZuStandardButtons::SUBSCRIBE: d->subscribeServiceByMoney(); break;
    case OrvZuStandardButtons::UNSUBSCRIBE: d->unsubscribeService(); break;
    case OrvZuStandardButtons::TEST_CHANNEL_QUALITY: d->testChannelQuality(); break;
    case OrvZuStandardButtons::SELECT_PURCHASE_METHOD: d->showSubscriptionOptions(); break;
    case OrvZuStandardButtons::CHANNEL_LIST: d->showChannelGrid(); break;
    case OrvZuStandardButtons::ENABLE_AUTO_PAYMENT: d->enableAutoPayment(); break;
    default: break;
    }
}

void OrvZuServiceCardController::subscribeService(const Sdp::ServiceSubscriptionOption &option)
{
    if (option.kind() == Sdp::ServiceSubscriptionOption::Money)
        d->subscribeServiceByMoney();
    else if (option.kind() == Sdp::ServiceSubscriptionOption::Bonus)
        d->subscribeServiceByBonuses(option.bonusOptionId());
}

void OrvZuServiceCardController::onSubscribeButton()
{
    d->subscribeServiceByMoney();
}

void OrvZuServiceCardController::onAutoPaymentEnabled()
{
    d->setupActionButtons(d->shownIndex());
    d->startAutoPaymentsOfferIfNeeded();
}

void OrvZuServiceCardController::onServiceModelChanged(const QModelIndex &first, const QModelIndex &last)
{
    const QModelIndex shown = d->shownIndex();
    if (!shown.isValid() || shown.model() != first.model())
        return;
    if (shown < first || last < shown)
        return;
    d->setupActionButtons(shown);
}

void OrvZuServiceCardController::customEvent(QEvent *event)
{
    if (int(event->type()) == OrvApplicationModule::RetranslateEvent)
        d->retranslateSelector();
    QObject::customEvent(event);
}

bool OrvZuServiceCardController::eventFilter(QObject *watched, QEvent *event)
{
    ZuSelectorWidget *selector = d->channelSelector.data();
    const bool fromSelector = selector && (watched == selector || watched == selector->listView());
    if (!fromSelector || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return) {
        const QModelIndex channel = selector->currentIndex();
        d->hideChannelSelector();
        d->startChannelTest(channel);
        return true;
    }
    if (key == Orv::Key_Back || key == Qt::Key_Home) {
        d->hideChannelSelector();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_orvzuservicecardcontroller.cpp"
