// Pages of the services and account screen, the purchase-way selector and
// the bills screen, in the "account" group, drawn from their modules over a
// platform client of a simulator with the service matrix and bill files.

#include "gallery.h"

#include "account/orvuserprofileengine.h"
#include "app/core/applicationcontext.h"
#include "models/servicesubscriptionoptionsmodel.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/client/orvsdptypedlayer.h"
#include "platform/typed/sdppurchasehistory.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdpclienttypedlayer.h"
#include "settings/account/billsmodule.h"
#include "settings/account/orvzuservicemodule.h"
#include "settings/account/servicesubscriptionoptionsmodule.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/helpers/orvwidgethelpers.h"
#include "core/orvkeycodes.h"
#include "toolkit/orvuihelpers.h"
#include "widgets/keyhinttooltip.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzuheaderwidget.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/zuselectorwidget.h"

#include "servicematrixplatform.h"
#include "sdptypedroutes.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

using Gallery::Screen;

QByteArray accountServicesFixture(const char *name)
{
    QFile file(QStringLiteral(ORV_GALLERY_FIXTURES "/bills/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A package's logo, served as the platform serves them, named as the
// services' logo prefix expects.
QString accountServicesLogo()
{
    QImage logo(QSize(192, 108), QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#7e2553")));
    painter.drawRoundedRect(QRectF(4, 4, 184, 100), 14, 14);
    QFont font = painter.font();
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 236, 39));
    painter.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("КС"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    const QString path = Gallery::servedFile(QStringLiteral("/services/logos/2.png"), bytes);
    if (path.isEmpty())
        return QString();
    const QString url = QStringLiteral("file://") + path;
    const QString prefix = serviceLogoPrefix();
    return url.startsWith(prefix) ? url.mid(prefix.size()) : QString();
}

// The account's platform for one page: packages of every kind, some on the
// account, long and short names, a bonus price, and the bill files.
class AccountServicesRig : public QObject
{
public:
    AccountServicesRig(QWidget *page, const Screen &screen, bool ott, bool financial) : QObject(page)
    {
        Gallery::inRussian(this);
        // The box's own resolution, which screens ask for their sizes.
        platform.stb.resolution = screen.hd ? OrvStb::HD720 : OrvStb::SD576;
        notices = new OrvNotificationEngine(this);
        OrvNotificationEngine::setInstance(notices);
        platform.factory.typedLayer = &Sdp::ClientTypedLayer::create;
        SdpServiceRoutes &routes = platform.routes;
        const auto add = [&routes](int id, const char *type, const QString &name, int price, bool basic,
                                   const QString &description = QString()) {
            QMap<QString, QString> fields{{QStringLiteral("name"), name},
                                          {QStringLiteral("price"), QString::number(price)},
                                          {QStringLiteral("subscribeMode"), QStringLiteral("1")},
                                          {QStringLiteral("sortOrder"), QString::number(id)},
                                          {QStringLiteral("duration"), QString::number(30 * 86400)},
                                          {QStringLiteral("plType"), QStringLiteral("subscribe")},
                                          {QStringLiteral("isBasic"), basic ? QStringLiteral("true") : QStringLiteral("false")}};
            if (!description.isEmpty())
                fields.insert(QStringLiteral("description"), description);
            routes.add(id, QLatin1String(type), fields);
        };
        add(1, "CHANNELPACKAGE", QStringLiteral("Базовый"), 29900, true,
            QStringLiteral("Более 150 каналов: федеральные, познавательные, детские и музыкальные."));
        add(2, "CHANNELPACKAGE", QStringLiteral("Кино и сериалы: премьеры каждую неделю в отличном качестве"), 19900, false,
            QStringLiteral("Фильмы и сериалы без рекламы, премьеры каждую неделю."));
        add(3, "CHANNELPACKAGE", QStringLiteral("Sport HD"), 34900, false);
        add(4, "CHANNELPACKAGE", QStringLiteral("Детский"), 9900, true);
        add(5, "BUNDLEPACKAGE", QStringLiteral("Управление просмотром"), 5000, false);
        add(6, "KARAOKEABONEMENT", QStringLiteral("Караоке"), 15000, false);
        routes.services[2].fields.insert(QStringLiteral("bpriceGroup"), QStringLiteral("gold"));
        const QString logo = accountServicesLogo();
        if (!logo.isEmpty())
            routes.services[2].fields.insert(QStringLiteral("logo"), logo);
        const unsigned now = routes.now;
        routes.setState(1, 1, now - 86400, now + 30 * 86400);
        routes.setState(5, 1, now - 86400, now + 30 * 86400);
        if (!platform.connect() || !platform.load())
            return;
        // The program's client, whose account the lists name.
        Gallery::programClient(this, platform.client.get());
        // The bills name the account these pages sign in with.
        platform.sim.setStaticFile(platform.sim.address().path() + QStringLiteral("bill/bills_info"),
                                   accountServicesFixture("bills_info.xml")
                                       .replace("<unls>7701-0043</unls>",
                                                "<unls>" + platform.client->account().serviceAccountNumber.toUtf8() + "</unls>"));
        platform.sim.setStaticFile(platform.sim.address().path() + QStringLiteral("bill/bill_details"),
                                   accountServicesFixture("bill_details.xml"));
        OrvSDP *client = platform.client.get();
        installHistory(client);
        // The box type is the process's: the pages after this one keep theirs.
        previousType = client->deviceType();
        client->setDeviceType(ott ? 2 : 0);
        OrvSDPAccount &account = client->account();
        account.isOss = financial;
        account.balance = 123450;
        account.billingInfoValid = true;
        // Billing names the account the box signed in with.
        account.ossAccount = account.serviceAccountNumber.toUtf8();
        account.state = OrvSDPAccount::Active;
        bonuses = std::make_unique<Orv::SdpBonuses>(nullptr);
        bonuses->setBonusType(QStringLiteral("points"));
        Orv::BonusOption::Builder builder;
        builder.id(7).price(300).priceGroup("gold");
        bonuses->addBonusOption(new Orv::BonusOption(builder.build()));
    }
    ~AccountServicesRig() override
    {
        // The view, a child of the page, goes with the page afterwards.
        module.reset();
        setGlobalApplicationContext(nullptr);
        purchases.reset();
        profiles.reset();
        OrvNotificationEngine::setInstance(nullptr);
        if (previousType >= 0)
            OrvSDPAPI::setDeviceType(previousType);
    }

    // The account's purchases, one a gift to a profile of the account,
    // and its profiles, whose names the gift line shows.
    void installHistory(OrvSDP *client)
    {
        const auto day = [this](int daysAgo) { return QString::number(platform.routes.now - unsigned(daysAgo) * 86400); };
        history.history = {
            {{"su_id", "13"}, {"dsc", QStringLiteral("Кино и сериалы")}, {"unixDate", day(2)}, {"price", "19900"}},
            {{"su_id", "12"}, {"dsc", QStringLiteral("Мультфильм «Пингвины»")}, {"unixDate", day(5)}, {"price", "9900"},
             {"doneeProfile", "9"}},
            {{"su_id", "11"}, {"dsc", QStringLiteral("Sport HD")}, {"unixDate", day(40)}, {"price", "34900"},
             {"paymentId", "p-11"}},
        };
        history.install(&platform.sim);
        platform.sim.loadSampleProfiles();
        profiles = std::make_unique<OrvUserProfileEngine>(client);
        profiles->load();
        if (OrvSdpTypedLayer *typed = client->typedLayer())
            purchases = std::make_unique<Sdp::PurchaseModule>(typed->gateway());
        setGlobalApplicationContext(&context);
    }

    OrvSDP *client() const { return platform.client.get(); }
    // Built on the page, shown and entered, as the shell does it.
    template<typename Module> Module *show(Module *built, QWidget *page)
    {
        module.reset(built);
        built->initView(page);
        // The shell gives a screen the whole window.
        built->view()->setGeometry(page->rect());
        built->view()->show();
        built->activate();
        return built;
    }

    ServiceMatrixPlatform platform;
    SdpTypedRoutes history;
    Zu::ApplicationContext context;
    std::unique_ptr<OrvUserProfileEngine> profiles;
    std::unique_ptr<Sdp::PurchaseModule> purchases;
    OrvNotificationEngine *notices = nullptr;
    std::unique_ptr<Orv::SdpBonuses> bonuses;
    std::unique_ptr<OrvApplicationModule> module;
    int previousType = -1;
};

AccountServicesRig *accountServicesPage(QWidget *page, const Screen &screen, const QString &instruction,
                                        bool ott = false, bool financial = true)
{
    auto *rig = new AccountServicesRig(page, screen, ott, financial);
    auto *module = rig->show(new OrvZuServiceModule(rig->client(), rig->bonuses.get(), nullptr), page);
    if (!instruction.isEmpty())
        module->passInstructions(instruction);
    QWidget *view = module->view();
    // The focus where the screen's state put it: the column, the list or the card.
    Gallery::afterStyles([view] {
        if (QWidget *focus = view->focusWidget())
            focus->setFocus();
        else
            view->setFocus();
    });
    return rig;
}

void accountServicesPackagesPage(QWidget *page, const Screen &screen)
{
    accountServicesPage(page, screen, QStringLiteral("linkTo?serviceId=2&details=0"));
}

void accountServicesCardPage(QWidget *page, const Screen &screen)
{
    accountServicesPage(page, screen, QStringLiteral("linkTo?serviceId=2"));
}

void accountServicesBalancePage(QWidget *page, const Screen &screen)
{
    accountServicesPage(page, screen, QStringLiteral("linkTo?categoryId=25"));
}

void accountServicesHistoryPage(QWidget *page, const Screen &screen)
{
    AccountServicesRig *rig = accountServicesPage(page, screen, QStringLiteral("linkTo?categoryId=26"));
    // Until the purchases are in, as they are by the time a viewer opens the list.
    Sdp::PurchaseHistory *history = rig && rig->purchases ? rig->purchases->history() : nullptr;
    const QDeadlineTimer deadline(10000);
    while (history && history->all().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void accountServicesActionsPage(QWidget *page, const Screen &screen)
{
    accountServicesPage(page, screen, QStringLiteral("linkTo?categoryId=24"));
}

void accountServicesBankCardPage(QWidget *page, const Screen &screen)
{
    accountServicesPage(page, screen, QStringLiteral("linkTo?categoryId=28"), true, false);
}

void accountOptionsSelectorPage(QWidget *page, const Screen &screen)
{
    auto *rig = new AccountServicesRig(page, screen, false, true);
    auto *module = rig->show(new Zu::ServiceSubscriptionOptionsModule(rig->bonuses.get(), nullptr), page);
    if (auto *model = module->findChild<Zu::ServiceSubscriptionOptionsModel *>())
        model->setServiceController(rig->client()->serviceController());
    module->passInstructions(QStringLiteral("?serviceId=2"));
    QWidget *view = module->view();
    view->setAutoFillBackground(true);
    Gallery::afterStyles([view] {
        view->adjustSize();
        alignWidget(view, Qt::AlignCenter);
        view->setFocus();
    });
}

// The periods and bills as the platform gave them; with details, the first
// bill open beside the list; with the FAQ, its page over the screen as the
// column's button opens it.
void accountBillsPage(QWidget *page, const Screen &screen, int steps)
{
    auto *rig = new AccountServicesRig(page, screen, false, true);
    // Step 3: an account without bills.
    if (steps == 3)
        rig->platform.sim.setStaticFile(rig->platform.sim.address().path() + QStringLiteral("bill/bills_info"),
                                        "<root><unls>" + rig->client()->account().serviceAccountNumber.toUtf8()
                                            + "</unls></root>");
    auto *module = rig->show(new Zu::BillsModule(rig->client(), nullptr), page);
    OrvZuCategorizedContentWindow *window = module->window();
    const QDeadlineTimer deadline(10000);
    // Until the answer is in: its periods, or (without bills) its account number.
    const OrvZuHeaderWidget *header = window->categoryPanel()->headerWidget();
    while (window->categoryModel()->rowCount() == 0 && header->subHeaderText().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (steps == 1) {
        module->processControllerKey(Qt::Key_Return);
        module->processControllerKey(Qt::Key_Return);
        const QDeadlineTimer details(10000);
        while (module->controller()->currentState() == 2 && !details.hasExpired()
               && window->findChildren<QWidget *>(QStringLiteral("BillDetailsWindow_ScrollArea")).isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (steps == 2)
        module->showFaq();
    Gallery::afterStyles([page, window] {
        // The page's focus: the help page shown over the window takes it.
        if (QWidget *focus = page->focusWidget())
            focus->setFocus();
        else
            window->setFocus();
    });
}

// The key hints, as an unused key shows them, while the help button at the
// screen's foot has the focus.
class KeyHintsOnPage : public QObject
{
public:
    explicit KeyHintsOnPage(QWidget *page) : QObject(page), hints(page, nullptr) { }
    Zu::KeyHintToolTip hints;
};

void accountBillsKeyHintsPage(QWidget *page, const Screen &screen)
{
    accountBillsPage(page, screen, 0);
    auto *keyHints = new KeyHintsOnPage(page);
    Gallery::afterStyles([page, keyHints] {
        if (auto *help = page->findChild<QWidget *>(QStringLiteral("BillsFaqButtonBox")))
            help->setFocus();
        keyHints->hints.show({{Orv::Key_Back, QCoreApplication::translate("QObject", "TOOLTIP_BACK")},
                              {Qt::Key_Return, QCoreApplication::translate("QObject", "TOOLTIP_OK")}},
                             false);
    });
}

Gallery::GroupPages accountServicesPages()
{
    return {
        {QStringLiteral("account-services-packages"), accountServicesPackagesPage},
        {QStringLiteral("account-services-card"), accountServicesCardPage},
        {QStringLiteral("account-services-balance"), accountServicesBalancePage},
        {QStringLiteral("account-services-history"), accountServicesHistoryPage},
        {QStringLiteral("account-services-actions"), accountServicesActionsPage},
        {QStringLiteral("account-services-bank-card"), accountServicesBankCardPage},
        {QStringLiteral("account-options-selector"), accountOptionsSelectorPage},
        {QStringLiteral("account-bills"), [](QWidget *page, const Screen &screen) { accountBillsPage(page, screen, 0); }},
        {QStringLiteral("account-bills-details"), [](QWidget *page, const Screen &screen) { accountBillsPage(page, screen, 1); }},
        {QStringLiteral("account-bills-faq"), [](QWidget *page, const Screen &screen) { accountBillsPage(page, screen, 2); }},
        {QStringLiteral("account-bills-empty"), [](QWidget *page, const Screen &screen) { accountBillsPage(page, screen, 3); }},
        {QStringLiteral("account-bills-key-hints"), accountBillsKeyHintsPage},
    };
}

const bool accountServicesPagesRegistered = Gallery::registerPageGroup("account", accountServicesPages);

} // namespace
