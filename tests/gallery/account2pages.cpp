// Pages of the account screens, in the "account2" group, drawn from the
// screens' own modules: the card entry of a payment and of a card
// collection, the channel packages and recommended services pickers, the
// older video account's login and menu, the town and the region choice.
// The program's Russian translation supplies the texts; the lists hold
// realistic names, long and short, Cyrillic and Latin, and an empty one.

#include "gallery.h"

#include "app/core/applicationcontext.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "infrastructure/storage/orvwhitelistdataschema.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/sdplocations.h"
#include "platform/typed/sdpservice.h"
#include "settings/account/arbitrarycardpaymentmodule.h"
#include "settings/account/arbitrarycardpaymentwindow.h"
#include "settings/account/cardpaymentmodule.h"
#include "settings/account/channelpackagesmodule.h"
#include "settings/account/locationmodule.h"
#include "settings/account/murlalogoutmodule.h"
#include "settings/account/murlamodule.h"
#include "settings/account/recommendedservicesmodule.h"
#include "settings/account/townselectmodule.h"
#include "servicedoubles.h"
#include "toolkit/orvbuttonbox.h"
#include "toolkit/orvlineedit.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/backbankcardwidget.h"
#include "widgets/windows/cardpaymentwindow.h"
#include "widgets/windows/frontbankcardwidget.h"
#include "widgets/windows/zuselectorwidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace {

using Gallery::Screen;

// The module's view as the shell shows it: built on the page, given its
// instruction, sized by its hint and centred once the styles are in.
template<typename Module>
QWidget *account2ModuleView(QWidget *page, Module *module, const QString &instructions)
{
    module->setParent(page);
    module->initView(page);
    if (!instructions.isEmpty())
        module->passInstructions(instructions);
    QWidget *view = module->view();
    view->setAutoFillBackground(true);
    view->show();
    Gallery::afterStyles([view] {
        // Styled while hidden: the layouts learn their parts' new sizes here.
        const QList<QLayout *> layouts = view->findChildren<QLayout *>();
        for (QLayout *layout : layouts)
            layout->invalidate();
        view->adjustSize();
        alignWidget(view, Qt::AlignCenter);
    });
    return view;
}

void account2CardFormPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *module = new Zu::ArbitraryCardPaymentModule(nullptr, nullptr);
    account2ModuleView(page, module, QStringLiteral("?cmd=DoPayment&amount=150000&orderId=1"));
    Zu::ArbitraryCardPaymentWindow *window = module->window();
    // A sample number, not a card.
    window->frontCardWidget()->cardNumberLineEdit()->setText(QStringLiteral("2200 0000 0000 0000"));
    window->frontCardWidget()->expirationMonthLineEdit()->setText(QStringLiteral("08"));
    window->frontCardWidget()->expirationYearLineEdit()->setText(QStringLiteral("29"));
    Gallery::afterStyles([window] { window->backCardWidget()->cvcLineEdit()->setFocus(); });
}

void account2CardCollectPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *module = new Zu::ArbitraryCardPaymentModule(nullptr, nullptr);
    // With the button the card registration names, as it opens the screen.
    const QString button = QCoreApplication::translate("Zu::CardPayments::CardRegistration", "REGISTER");
    account2ModuleView(page, module,
                       OrvSDPAPI::fillRequest(QStringLiteral("?cmd=CollectBankInfo&confirmButtonText=%1"), {button}));
    Zu::ArbitraryCardPaymentWindow *window = module->window();
    Gallery::afterStyles([window] { window->frontCardWidget()->cardNumberLineEdit()->setFocus(); });
}

// The program's context for as long as the owner lives: the screens reach
// the program's client through it. The one before comes back after.
class Account2Context : public QObject
{
public:
    explicit Account2Context(QObject *owner) : QObject(owner), previous(appContext())
    {
        setGlobalApplicationContext(&context);
    }
    ~Account2Context() override { setGlobalApplicationContext(previous); }

    Zu::ApplicationContext context;
    Zu::ApplicationContext *previous;
};

// The top-up through the payment system, on its amount page, then moved on
// by the controller inputs its payment would give: the SMS page, or the
// result of a create request the platform refused.
Zu::CardPaymentWindow *account2TopUpWindow(QWidget *page, const QList<int> &inputs, const QString &typed)
{
    Gallery::inRussian(page);
    // The amount page names the account the program's client signed in
    // with, whichever page came before.
    if (!Gallery::authorizedProgramClient())
        qWarning("account2-topup: the platform client did not authorize");
    new Account2Context(page);
    auto *module = new Zu::CardPaymentModule(nullptr, nullptr);
    QWidget *view = account2ModuleView(page, module, QString());
    module->activate();
    for (int input : inputs)
        module->controller()->processKey(input);
    auto *window = qobject_cast<Zu::CardPaymentWindow *>(view);
    // As typed: the module checks an edited text and enables its button.
    window->lineEdit()->setText(typed);
    if (!typed.isEmpty())
        Q_EMIT window->lineEdit()->textEdited(typed);
    Gallery::afterStyles([window] { window->setFocus(); });
    return window;
}

void account2TopUpAmountPage(QWidget *page, const Screen &)
{
    account2TopUpWindow(page, {}, QStringLiteral("1500"));
}

void account2TopUpSmsPage(QWidget *page, const Screen &)
{
    account2TopUpWindow(page, {Zu::CardPaymentModule::SmsCodeAskedInput}, QStringLiteral("4821"));
}

void account2TopUpResultPage(QWidget *page, const Screen &)
{
    account2TopUpWindow(page, {Zu::CardPaymentModule::CreateFailedInput}, QString());
}

// Packages for any channel: the page has no broadcast-TV module.
class Account2PackageServices : public TestServiceControl
{
public:
    QList<OrvDataStorageItem> selectServicesOrParentsAvailForSubscription(const QVector<int> &) const override
    {
        return rows;
    }
    QList<OrvDataStorageItem> rows;
};

OrvDataStorageItem account2Service(int id, const QString &name, int price)
{
    OrvDataStorageItem item;
    item.insert("id", id);
    item.insert("name", name);
    item.insert("type", QStringLiteral("CHANNELPACKAGE"));
    item.insert("price", price);
    return item;
}

void account2ChannelPackagesPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *services = new Account2PackageServices;
    services->setParent(page);
    services->rows = {account2Service(101, QStringLiteral("Базовый"), 19900),
                      account2Service(102, QStringLiteral("Кино и сериалы: премьеры каждую неделю в отличном качестве"), 29900),
                      account2Service(103, QStringLiteral("Sport HD"), 34900)};
    for (const OrvDataStorageItem &row : std::as_const(services->rows))
        services->prices.insert(OrvId(row.valueAsInt("id")), row.valueAsInt("price"));
    auto *module = new Zu::ChannelPackagesModule(nullptr, services, nullptr);
    QWidget *view = account2ModuleView(
        page, module,
        QStringLiteral("?channelId=12&text=%D0%9A%D0%B0%D0%BD%D0%B0%D0%BB%20%C2%AB%D0%9F%D1%8F%D1%82%D0%BD%D0%B8%D1%86%D0%B0"
                       "%C2%BB%20%D0%B2%D1%85%D0%BE%D0%B4%D0%B8%D1%82%20%D0%B2%20%D1%8D%D1%82%D0%B8%20%D0%BF%D0%B0%D0%BA"
                       "%D0%B5%D1%82%D1%8B"));
    Gallery::afterStyles([view] { view->setFocus(); });
}

void account2RecommendedPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    // Reference counted by the records made with it.
    auto *schema = new OrvWhiteListDataSchema({QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("type"),
                                                QStringLiteral("recommendOn/id : intvector")});
    auto *services = new TestServiceControl;
    services->setParent(page);
    auto make = [schema](int id, const QString &name, const QList<int> &on) {
        OrvDataStorageItem record(schema);
        record.insert("id", id);
        record.insert("name", name);
        record.insert("type", QStringLiteral("CHANNELPACKAGE"));
        if (!on.isEmpty())
            record.insertNoSqueeze("recommendOn", on);
        return record;
    };
    services->all.insert(QStringLiteral("CHANNELPACKAGE"),
                         {make(5, QStringLiteral("Кино"), {7, 8}), make(7, QStringLiteral("Amediateka Premium HD"), {}),
                          make(8, QStringLiteral("Детский: мультфильмы, сказки и познавательные программы"), {})});
    services->prices.insert(OrvId(7), 29900);
    services->prices.insert(OrvId(8), 9900);
    Orv::SdpService::setController(services);
    QObject::connect(services, &QObject::destroyed, [] { Orv::SdpService::setController(nullptr); });
    auto *module = new Zu::RecommendedServicesModule(services, nullptr);
    QWidget *view = account2ModuleView(
        page, module,
        QStringLiteral("?serviceId=5&mode=subscription&text=%D0%92%D0%BC%D0%B5%D1%81%D1%82%D0%B5%20%D0%B2%D1%8B%D0%B3%D0%BE"
                       "%D0%B4%D0%BD%D0%B5%D0%B5&servicePriceDurationText=199%20%D1%80%D1%83%D0%B1."));
    Gallery::afterStyles([view] { view->setFocus(); });
}

void account2MurlaLoginPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    QWidget *view = account2ModuleView(page, new Zu::MurlaModule(nullptr, nullptr), QString());
    Gallery::afterStyles([view] { view->setFocus(); });
}

void account2MurlaLogoutPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    QWidget *view = account2ModuleView(page, new Zu::MurlaLogoutModule, QString());
    Gallery::afterStyles([view] { view->setFocus(); });
}

QStandardItemModel *account2Rows(QObject *parent, const QStringList &names)
{
    auto *model = new QStandardItemModel(parent);
    for (const QString &name : names)
        model->appendRow(new QStandardItem(name));
    return model;
}

// The town list holds the platform's cities; the page has none, so sample
// rows stand in for them. Without towns the module's own empty list shows.
void account2TownPage(QWidget *page, const Screen &, const QStringList &towns)
{
    Gallery::inRussian(page);
    auto *module = new Zu::TownSelectModule;
    auto *selector = qobject_cast<ZuSelectorWidget *>(account2ModuleView(page, module, QString()));
    if (!towns.isEmpty()) {
        selector->setModel(account2Rows(selector, towns));
        selector->setInfoText(QString());
    }
    Gallery::afterStyles([selector] { selector->setFocus(); });
}

void account2TownsPage(QWidget *page, const Screen &screen)
{
    account2TownPage(page, screen,
                     {QStringLiteral("Москва"), QStringLiteral("Санкт-Петербург"), QStringLiteral("Новосибирск"),
                      QStringLiteral("Петропавловск-Камчатский и Елизовский муниципальный район"),
                      QStringLiteral("Kaliningrad"), QStringLiteral("Ростов-на-Дону"), QStringLiteral("Владивосток")});
}

void account2NoTownsPage(QWidget *page, const Screen &screen)
{
    account2TownPage(page, screen, {});
}

void account2RegionPage(QWidget *page, const Screen &)
{
    Gallery::inRussian(page);
    auto *locations = new Sdp::Locations(nullptr, page);
    auto *module = new Zu::LocationModule(locations, nullptr);
    auto *selector = qobject_cast<ZuSelectorWidget *>(account2ModuleView(page, module, QString()));
    // The location list of the current branch, as the platform sends it.
    selector->setModel(account2Rows(selector, {QStringLiteral("Новосибирск"), QStringLiteral("Бердск"),
                                               QStringLiteral("Академгородок (Советский район)"), QStringLiteral("Искитим"),
                                               QStringLiteral("Кольцово")}));
    selector->setInfoText(QCoreApplication::translate("Zu::LocationModule", "LOCATION_INFO_TEXT_%1")
                              .arg(QStringLiteral("Сибирь")));
    Gallery::afterStyles([selector] { selector->setFocus(); });
}

Gallery::GroupPages account2Pages()
{
    return {
        {QStringLiteral("account2-topup-amount"), account2TopUpAmountPage},
        {QStringLiteral("account2-topup-sms"), account2TopUpSmsPage},
        {QStringLiteral("account2-topup-result"), account2TopUpResultPage},
        {QStringLiteral("account2-card-form"), account2CardFormPage},
        {QStringLiteral("account2-card-collect"), account2CardCollectPage},
        {QStringLiteral("account2-channel-packages"), account2ChannelPackagesPage},
        {QStringLiteral("account2-recommended-services"), account2RecommendedPage},
        {QStringLiteral("account2-murla-login"), account2MurlaLoginPage},
        {QStringLiteral("account2-murla-logout"), account2MurlaLogoutPage},
        {QStringLiteral("account2-town"), account2TownsPage},
        {QStringLiteral("account2-town-empty"), account2NoTownsPage},
        {QStringLiteral("account2-region"), account2RegionPage},
    };
}

const bool account2PagesRegistered = Gallery::registerPageGroup("account2", account2Pages);

} // namespace
