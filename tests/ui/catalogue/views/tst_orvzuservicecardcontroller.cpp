// The service card's controller on the real service controller and
// operations: the buttons it shows for a service's state, what each button
// and each key of the channel selector leads to, the bonus and auto-payment
// paths, and the operations it keeps while they run.

#include "app/core/applicationservices.h"
#include "app/core/tvqualityaccess.h"
#include "catalogue/views/orvzuservicecardcontroller.h"
#include "commerce/promotionusagetracker.h"
#include "core/orvkeycodes.h"
#include "operations/autopaymentactivation.h"
#include "operations/cardoperationsfactory.h"
#include "operations/serviceoperationbase.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpservicesubscriptionoption.h"
#include "toolkit/orvbutton.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"
#include "widgets/windows/zuselectorwidget.h"

#include "btvsourcedouble.h"
#include "orvlogcapture.h"
#include "subscriptionrig.h"
#include "windowkeys.h"

#include <QtCore/QPointer>
#include <QtCore/QUrlQuery>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <memory>

namespace {

const int ActiveId = 1;    // a periodic package on the account, auto-payment available
const int OneTimeId = 2;   // a one-time package on the account
const int PricedId = 100;  // a package not on the account
const int FreeId = 101;    // not on the account, without a price
const int BonusId = 102;   // not on the account, with a bonus price
const int VodId = 103;     // a VOD subscription not on the account
const int OtherId = 104;   // a second periodic package on the account, auto-payment available
const QString CardConfirmId = QStringLiteral("ServiceOperationBase_ConfirmNotificationId");
const QString CardAutoPaymentId = QStringLiteral("OfferEnableAutoPaymentNotificationId");
const QString CardAutoPaymentsId = QStringLiteral("OfferEnableAutoPaymentsNotificationId");
const char CardAutoPaymentsRoute[] = "ServiceAccount/set_autopayments_enabled";

// The shell's module activations, as "activate <name> <instructions>".
class CardShellDouble : public OperationsControllerDouble
{
public:
    void activateModule(const QString &name, const QString &text) override
    {
        calls << QStringLiteral("activate ") + name + QLatin1Char(' ') + text;
    }
};

class CardServicesDouble : public Zu::ApplicationServices
{
public:
    Zu::CardPayments::OperationsFactory *factory = nullptr;
    Zu::Analytics::PromotionUsageTracker tracker;

    CardServicesDouble() { setInstance(this); }
    ~CardServicesDouble() override { setInstance(nullptr); }
    Zu::CardPayments::OperationsFactory *cardOperationsFactory() const override { return factory; }
    Zu::Analytics::PromotionUsageTracker *promotionTracker() const override
    {
        return const_cast<Zu::Analytics::PromotionUsageTracker *>(&tracker);
    }
};

class CardQualityDouble : public Zu::TvQualityAccess
{
public:
    QList<int> tested;

    CardQualityDouble() { setInstance(this); }
    ~CardQualityDouble() override { setInstance(nullptr); }
    void updateState() override { }
    void setTestingDuration(int) override { }
    void configureMonitor(int, int, int, int) override { }
    void startTesting(int channelId) override { tested << channelId; }
};

Orv::BonusOption cardBonusOption(int id, int price)
{
    Orv::BonusOption::Builder builder;
    builder.id(id).price(price).priceGroup("gold");
    return builder.build();
}

} // namespace

class tst_OrvZuServiceCardController : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;
    std::unique_ptr<CardServicesDouble> services;
    std::unique_ptr<Zu::CardPayments::OperationsFactory> factory;
    std::unique_ptr<CardQualityDouble> quality;
    std::unique_ptr<BtvSourceDouble> channels;
    std::unique_ptr<Orv::SdpBonuses> bonuses;
    std::unique_ptr<QStandardItemModel> model;
    // The main window and the card, a sub-window of it as the modules make it.
    std::unique_ptr<QWidget> root;
    QPointer<OrvTextBrowserWindow> window;
    QPointer<OrvZuServiceCardController> card;
    CardShellDouble shell;

    SdpServiceRoutes &routes() { return rig->platform.routes; }
    void addService(int id, const QString &type, const QMap<QString, QString> &extra = {})
    {
        QMap<QString, QString> fields{{QStringLiteral("price"), QStringLiteral("10000")},
                                      {QStringLiteral("subscribeMode"), QStringLiteral("1")},
                                      {QStringLiteral("sortOrder"), QString::number(id)}};
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            fields.insert(it.key(), it.value());
        routes().add(id, type, fields);
    }
    Orv::SdpService service(int id) const { return Orv::SdpService(rig->platform.services()->service(id)); }

    // The model row of the service, with the flags the list model gives.
    QModelIndex addRow(int id, bool actions = true, bool promote = false, bool qualityTest = false)
    {
        auto *item = new QStandardItem(service(id).name());
        item->setData(id, 32);
        item->setData(qualityTest, 46);
        item->setData(actions, 51);
        item->setData(promote, 52);
        item->setData(QVariant::fromValue(service(id)), 53);
        model->appendRow(item);
        return item->index();
    }
    // The card shows the row, as the card module does.
    void show(const QModelIndex &index)
    {
        window->setContentIndex(index);
        card->setServiceIndex(index);
    }
    OrvButtonBox *box() const { return window->buttonBox(0); }
    QList<int> buttonIds() const
    {
        QList<QPair<int, int>> placed;
        for (int id = 0; id < OrvZuStandardButtons::ButtonCount; ++id) {
            if (box()->indexOfButton(id) >= 0)
                placed << qMakePair(box()->indexOfButton(id), id);
        }
        std::sort(placed.begin(), placed.end());
        QList<int> ids;
        for (const auto &entry : placed)
            ids << entry.second;
        return ids;
    }
    // The button chosen and OK pressed, as the remote does it.
    void press(int id)
    {
        box()->setCurrentButton(id);
        QVERIFY2(box()->currentButton() == id, qPrintable(QStringLiteral("no button %1").arg(id)));
        box()->setFocus();
        WindowKeys::press(window, Qt::Key_Return);
    }
    ZuSelectorWidget *selector() const
    {
        return window->findChild<ZuSelectorWidget *>(QStringLiteral("OrvZuServiceCardController_ChannelSelector"));
    }
    void setTestChannels(int packageId, int count)
    {
        QList<OrvDataStorageItem> list;
        for (int i = 0; i < count; ++i)
            list << BtvSourceDouble::channel(500 + i, QStringLiteral("Канал %1").arg(i), i + 1);
        channels->channelsByGenre.insert(QStringLiteral("test:") + QString::number(packageId), list);
    }
    QStringList queuedIds() const { return rig->operations->ids(); }

private Q_SLOTS:
    void init()
    {
        rig = std::make_unique<SubscriptionRig>();
        routes().services.clear();
        routes().states.clear();
        const unsigned now = routes().now;
        const QMap<QString, QString> periodic{{QStringLiteral("duration"), QString::number(30 * 86400)},
                                              {QStringLiteral("plType"), QStringLiteral("subscribe")}};
        addService(ActiveId, QStringLiteral("CHANNELPACKAGE"), periodic);
        routes().setState(ActiveId, 1, now - 86400, now + 30 * 86400, {{QStringLiteral("autopaymentsAvail"), QStringLiteral("true")}});
        addService(OneTimeId, QStringLiteral("CHANNELPACKAGE"), {{QStringLiteral("oneTime"), QStringLiteral("true")}});
        routes().setState(OneTimeId, 1, now - 86400, now + 30 * 86400);
        addService(PricedId, QStringLiteral("CHANNELPACKAGE"), {{QStringLiteral("name"), QStringLiteral("News & Sport %1 #1")}});
        addService(FreeId, QStringLiteral("CHANNELPACKAGE"));
        routes().services[FreeId].fields.remove(QStringLiteral("price"));
        addService(BonusId, QStringLiteral("CHANNELPACKAGE"),
                   {{QStringLiteral("bpriceGroup"), QStringLiteral("gold")}, {QStringLiteral("name"), QStringLiteral("Кино %1 & %2")}});
        addService(VodId, QStringLiteral("VODABONEMENT"));
        QMap<QString, QString> other = periodic;
        other.insert(QStringLiteral("name"), QStringLiteral("Second"));
        addService(OtherId, QStringLiteral("CHANNELPACKAGE"), other);
        QVERIFY(rig->start());
        rig->platform.sim.setHandler(QString::fromLatin1(CardAutoPaymentsRoute), [](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::okAnswer({});
            return response;
        });
        rig->operations->context.setAppController(&shell);
        shell.calls.clear();
        shell.opened.clear();
        shell.instructions.clear();
        services = std::make_unique<CardServicesDouble>();
        factory = std::make_unique<Zu::CardPayments::OperationsFactory>(rig->client(), &rig->cards);
        services->factory = factory.get();
        quality = std::make_unique<CardQualityDouble>();
        channels = std::make_unique<BtvSourceDouble>();
        bonuses = std::make_unique<Orv::SdpBonuses>(nullptr);
        model = std::make_unique<QStandardItemModel>();
        root = std::make_unique<QWidget>();
        root->resize(1280, 720);
        window = new OrvTextBrowserWindow(root.get());
        window->setWindowFlags(window->windowFlags() | Qt::SubWindow);
        window->setGeometry(140, 60, 1000, 600);
        card = new OrvZuServiceCardController(window, model.get());
        card->setCardModule(QStringLiteral("ServiceCard"));
        card->setBonuses(bonuses.get());
        root->show();
        window->show();
        root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
    }
    void cleanup()
    {
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        model.reset();
        bonuses.reset();
        channels.reset();
        quality.reset();
        services.reset();
        factory.reset();
        rig->operations->context.setAppController(&rig->operations->controller);
        rig.reset();
    }

    // The card's buttons for the state of the service on the account.
    void buttons_data()
    {
        QTest::addColumn<int>("serviceId");
        QTest::addColumn<bool>("actions");
        QTest::addColumn<bool>("promote");
        QTest::addColumn<bool>("qualityTest");
        QTest::addColumn<bool>("cardHeld");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("subscribeCaption");

        QTest::newRow("active, card held, auto-payment available")
            << ActiveId << true << false << false << true << QList<int>{56, 115, 114} << QString();
        QTest::newRow("active, no card") << ActiveId << true << false << false << false << QList<int>{56, 114} << QString();
        QTest::newRow("active one-time") << OneTimeId << true << false << false << true << QList<int>{114} << QString();
        QTest::newRow("not on the account, priced")
            << PricedId << true << false << false << false << QList<int>{54, 114} << QStringLiteral("SUBSCRIBE (100_RUBLE(S) PERIODICALLY_1_MONTH(S))");
        QTest::newRow("not on the account, no price")
            << FreeId << true << false << false << false << QList<int>{54, 114} << QStringLiteral("SUBSCRIBE");
        QTest::newRow("bonus option") << BonusId << true << false << false << false << QList<int>{101, 114} << QString();
        QTest::newRow("bonus programme promoted")
            << PricedId << true << true << false << false << QList<int>{54, 26, 114} << QStringLiteral("SUBSCRIBE (100_RUBLE(S) PERIODICALLY_1_MONTH(S))");
        QTest::newRow("no actions, testable package") << PricedId << false << true << true << true << QList<int>{114, 97} << QString();
        QTest::newRow("no actions, VOD subscription") << VodId << false << false << false << false << QList<int>{} << QString();
        QTest::newRow("VOD subscription, testable") << VodId << true << false << true << false << QList<int>{54, 97} << QString();
    }
    void buttons()
    {
        QFETCH(int, serviceId);
        QFETCH(bool, actions);
        QFETCH(bool, promote);
        QFETCH(bool, qualityTest);
        QFETCH(bool, cardHeld);
        QFETCH(QList<int>, ids);
        QFETCH(QString, subscribeCaption);
        if (cardHeld)
            rig->cards.holdCard();
        bonuses->setBonusType(QStringLiteral("points"));
        bonuses->addBonusOption(new Orv::BonusOption(cardBonusOption(7, 300)));
        show(addRow(serviceId, actions, promote, qualityTest));
        QCOMPARE(buttonIds(), ids);
        if (!subscribeCaption.isEmpty())
            QVERIFY2(box()->buttonCaptions().contains(subscribeCaption), qPrintable(box()->buttonCaptions().join(QLatin1Char('|'))));
    }

    // One shared "SUBSCRIBE" button: each card that shows it captions it
    // again, and a model change of the shown row rebuilds it.
    void subscribeCaptionIsSetAtEachUse()
    {
        const QModelIndex priced = addRow(PricedId);
        const QModelIndex free = addRow(FreeId);
        OrvButton *subscribe = OrvZuStandardButtons::instance()->button(OrvZuStandardButtons::SUBSCRIBE);
        show(priced);
        QCOMPARE(subscribe->text(), QStringLiteral("SUBSCRIBE (100_RUBLE(S) PERIODICALLY_1_MONTH(S))"));
        OrvTextBrowserWindow other;
        auto *otherCard = new OrvZuServiceCardController(&other, model.get());
        other.setContentIndex(free);
        otherCard->setServiceIndex(free);
        QCOMPARE(subscribe->text(), QStringLiteral("SUBSCRIBE"));
        // Another row changes: this card stays as it is.
        model->setData(free, false, 51);
        QCOMPARE(subscribe->text(), QStringLiteral("SUBSCRIBE"));
        QVERIFY(!buttonIds().isEmpty());
        // Its own row changes: built again, with its own caption.
        model->setData(priced, true, 52);
        QCOMPARE(buttonIds(), (QList<int>{54, 26, 114}));
        QCOMPARE(subscribe->text(), QStringLiteral("SUBSCRIBE (100_RUBLE(S) PERIODICALLY_1_MONTH(S))"));
    }

    // Each button, pressed on the remote, to what it asks of the shell, the
    // notices it queues and the channels it tests.
    void actions_data()
    {
        QTest::addColumn<int>("serviceId");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QList<int>>("tested");

        QTest::newRow("26 bonus programme") << PricedId << 26 << QStringList{} << QStringList{"OfferBonusProgram"} << QList<int>{};
        QTest::newRow("54 subscribe") << PricedId << 54 << QStringList{} << QStringList{CardConfirmId} << QList<int>{};
        QTest::newRow("56 unsubscribe") << ActiveId << 56 << QStringList{} << QStringList{CardConfirmId} << QList<int>{};
        QTest::newRow("97 one channel to test") << PricedId << 97 << QStringList{} << QStringList{} << QList<int>{500};
        QTest::newRow("101 purchase method")
            << BonusId << 101 << QStringList{"open SubscriptionOptionsSelector ?serviceId=102 subscribeService"} << QStringList{}
            << QList<int>{};
        QTest::newRow("114 channel grid")
            << PricedId << 114
            << QStringList{"activate ChannelGrid ?header=News%20%26%20Sport%20%251%20%231&packageId=100"} << QStringList{}
            << QList<int>{};
        QTest::newRow("115 auto-payment") << ActiveId << 115 << QStringList{} << QStringList{CardAutoPaymentId} << QList<int>{};
    }
    void actions()
    {
        QFETCH(int, serviceId);
        QFETCH(int, button);
        QFETCH(QStringList, calls);
        QFETCH(QStringList, queued);
        QFETCH(QList<int>, tested);
        rig->cards.holdCard();
        bonuses->setBonusType(QStringLiteral("points"));
        bonuses->addBonusOption(new Orv::BonusOption(cardBonusOption(7, 300)));
        setTestChannels(serviceId, 1);
        show(addRow(serviceId, true, true, true));
        press(button);
        QStringList recorded = shell.calls;
        for (int i = 0; i < shell.opened.size(); ++i)
            recorded << QStringLiteral("open %1 %2 %3")
                            .arg(shell.opened.at(i), shell.instructions.at(i), QString::fromLatin1(shell.lastCallback.slotName()));
        QCOMPARE(recorded, calls);
        QCOMPARE(queuedIds(), queued);
        QCOMPARE(quality->tested, tested);
        QVERIFY(!selector()->isVisible());
    }

    void unknownButtonDoesNothing()
    {
        show(addRow(PricedId));
        card->processButton(999, QVariant());
        card->processButton(OrvZuStandardButtons::PLAY, QVariant());
        QVERIFY(shell.calls.isEmpty());
        QVERIFY(shell.opened.isEmpty());
        QVERIFY(queuedIds().isEmpty());
    }

    // The grid module reads the name and the package back as they are,
    // whatever the name holds.
    void channelGridInstructions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ampersand") << "News & Sport";
        QTest::newRow("packageId inside") << "A&packageId=7";
        QTest::newRow("markers") << "100%1 = %2 #top";
        QTest::newRow("encoded-looking") << "Спорт+Кино %41%26";
    }
    void channelGridInstructions()
    {
        QFETCH(QString, name);
        routes().services[PricedId].fields.insert(QStringLiteral("name"), name);
        QVERIFY(rig->platform.load());
        show(addRow(PricedId));
        press(OrvZuStandardButtons::CHANNEL_LIST);
        QCOMPARE(shell.calls.size(), 1);
        const QString prefix = QStringLiteral("activate ChannelGrid ?");
        QVERIFY(shell.calls.first().startsWith(prefix));
        const QUrlQuery query(shell.calls.first().mid(prefix.size()));
        QCOMPARE(query.queryItems().size(), 2);
        QCOMPARE(query.queryItemValue(QStringLiteral("header"), QUrl::FullyDecoded), name);
        QCOMPARE(query.queryItemValue(QStringLiteral("packageId"), QUrl::FullyDecoded), QString::number(PricedId));
    }

    // None, one or several channels of the package to test.
    void qualityTest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("tested");
        QTest::addColumn<bool>("selectorShown");
        QTest::newRow("none") << 0 << QList<int>{} << false;
        QTest::newRow("one") << 1 << QList<int>{500} << false;
        QTest::newRow("three") << 3 << QList<int>{} << true;
    }
    void qualityTest()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, tested);
        QFETCH(bool, selectorShown);
        setTestChannels(PricedId, count);
        show(addRow(PricedId, false, false, true));
        press(OrvZuStandardButtons::TEST_CHANNEL_QUALITY);
        QCOMPARE(quality->tested, tested);
        QCOMPARE(selector()->isVisible(), selectorShown);
        if (selectorShown) {
            QCOMPARE(selector()->model()->rowCount(), count);
            QCOMPARE(selector()->headerText(), QStringLiteral("CHANNEL_SELECTOR_HEADER"));
            // Centred over the card.
            QVERIFY(qAbs(selector()->geometry().center().x() - window->rect().center().x()) <= 1);
            QVERIFY(selector()->isAncestorOf(QApplication::focusWidget()) || selector()->hasFocus());
        }
    }

    // The selector's keys: OK tests the chosen channel, Back and Home only
    // close it, anything else stays with the list.
    void selectorKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("tested");
        QTest::addColumn<bool>("shown");
        QTest::newRow("OK") << int(Qt::Key_Return) << QList<int>{501} << false;
        QTest::newRow("Back") << int(Orv::Key_Back) << QList<int>{} << false;
        QTest::newRow("Home") << int(Qt::Key_Home) << QList<int>{} << false;
        QTest::newRow("Up") << int(Qt::Key_Up) << QList<int>{} << true;
    }
    void selectorKeys()
    {
        QFETCH(int, key);
        QFETCH(QList<int>, tested);
        QFETCH(bool, shown);
        setTestChannels(PricedId, 3);
        show(addRow(PricedId, false, false, true));
        press(OrvZuStandardButtons::TEST_CHANNEL_QUALITY);
        QVERIFY(selector()->isVisible());
        selector()->setCurrentIndex(selector()->model()->index(1, 0));
        WindowKeys::press(window, key);
        QCOMPARE(quality->tested, tested);
        QCOMPARE(selector()->isVisible(), shown);
        if (!shown)
            QVERIFY(!selector()->isAncestorOf(QApplication::focusWidget()));
    }

    // The option chosen on the options screen comes back through the
    // callback: money, bonus points within the balance, beyond it, or an
    // option the bonus data does not know.
    void subscriptionOptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("optionId");
        QTest::addColumn<int>("price");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<bool>("logged");
        QTest::newRow("money") << 1 << -1 << 0 << QStringList{CardConfirmId} << false;
        QTest::newRow("bonus within the balance")
            << 2 << 7 << 0 << QStringList{QStringLiteral("BonusSubscriptionNotificationId")} << false;
        QTest::newRow("bonus beyond the balance") << 2 << 7 << 300 << QStringList{QString()} << false;
        QTest::newRow("unknown bonus option") << 2 << 77 << 0 << QStringList{} << true;
        QTest::newRow("no kind") << 0 << -1 << 0 << QStringList{} << false;
    }
    void subscriptionOptions()
    {
        QFETCH(int, kind);
        QFETCH(int, optionId);
        QFETCH(int, price);
        QFETCH(QStringList, queued);
        QFETCH(bool, logged);
        bonuses->setBonusType(QStringLiteral("points"));
        bonuses->addBonusOption(new Orv::BonusOption(cardBonusOption(7, price)));
        show(addRow(BonusId));
        press(OrvZuStandardButtons::SELECT_PURCHASE_METHOD);
        QCOMPARE(shell.opened, QStringList{QStringLiteral("SubscriptionOptionsSelector")});
        Sdp::ServiceSubscriptionOption option;
        if (kind == 1)
            option = Sdp::ServiceSubscriptionOption(service(BonusId));
        else if (kind == 2)
            option = Sdp::ServiceSubscriptionOption(cardBonusOption(optionId, price), 86400);
        OrvLogCapture log;
        QVERIFY(shell.lastCallback.invoke(Q_ARG(Sdp::ServiceSubscriptionOption, option)));
        QCOMPARE(queuedIds(), queued);
        QCOMPARE(log.contains(QStringLiteral("Could't find bonus option for id: 77")), logged);
    }

    // Too few points: the offer to pay with money, whose first action
    // subscribes for money; the name is put in as it is.
    void notEnoughBonusesOffersMoney()
    {
        bonuses->setBonusType(QStringLiteral("points"));
        bonuses->addBonusOption(new Orv::BonusOption(cardBonusOption(7, 300)));
        show(addRow(BonusId));
        card->subscribeService(Sdp::ServiceSubscriptionOption(cardBonusOption(7, 300), 86400));
        const QList<OrvNotificationPtr> queued = rig->engine().notifications();
        QCOMPARE(queued.size(), 1);
        QCOMPARE(queued.first()->priority(), OrvNotification::Highest);
        QCOMPARE(queued.first()->header(), QStringLiteral("SUBSCRIPTION"));
        QCOMPARE(queued.first()->text(), QStringLiteral("NOT_ENOUGH_BONUSES_TO_SUBSCRIBE_Кино %1 & %2"));
        QStringList actions;
        for (const OrvNotification::Action &action : queued.first()->actions())
            actions << action.text + (action.isDefault ? QStringLiteral("*") : QString());
        QCOMPARE(actions, (QStringList{"SUBSCRIBE_FOR_MONEY*", "TRY_LATER"}));
        rig->engine().submit(queued.first(), queued.first()->actions().first());
        QCOMPARE(queuedIds(), QStringList{CardConfirmId});
    }

    // Switched on: the buttons are built again (no "ENABLE_AUTO_PAYMENT"
    // now) and the offer for the other services follows when there are any;
    // the activation is not deleted inside its own signal.
    void autoPaymentEnabled_data()
    {
        QTest::addColumn<bool>("otherService");
        QTest::newRow("another service to offer") << true;
        QTest::newRow("nothing more to offer") << false;
    }
    void autoPaymentEnabled()
    {
        QFETCH(bool, otherService);
        if (otherService) {
            const unsigned now = routes().now;
            routes().setState(OtherId, 1, now - 86400, now + 30 * 86400,
                              {{QStringLiteral("autopaymentsAvail"), QStringLiteral("true")}});
            QVERIFY(rig->platform.load());
        }
        rig->cards.holdCard();
        show(addRow(ActiveId));
        QCOMPARE(buttonIds(), (QList<int>{56, 115, 114}));
        press(OrvZuStandardButtons::ENABLE_AUTO_PAYMENT);
        const OrvNotificationPtr offer = rig->operations->find(CardAutoPaymentId);
        QVERIFY(offer);
        const QPointer<QObject> activation = offer->actions().first().receiver.data();
        QVERIFY(qobject_cast<Zu::CardPayments::AutoPaymentActivation *>(activation));
        QSignalSpy finished(card.data(), &OrvZuServiceCardController::finished);
        QVERIFY(rig->operations->choose(CardAutoPaymentId, QStringLiteral("ENABLE_AUTO_PAYMENT")));
        QVERIFY(activation);
        QCOMPARE(buttonIds(), (QList<int>{56, 114}));
        QCOMPARE(queuedIds(), otherService ? QStringList{CardAutoPaymentsId} : QStringList{});
        QCOMPARE(finished.size(), 0);
        // Replaced by the offer it goes once the event loop is back; without
        // an offer it stays the card's operation.
        if (otherService)
            QTRY_VERIFY(activation.isNull());
        else
            QVERIFY(activation);
    }

    // A subscription still waiting for its answer is kept when another
    // operation starts: it finishes, is passed on, and goes afterwards.
    void runningOperationIsKept()
    {
        rig->cards.holdCard();
        const QModelIndex priced = addRow(PricedId);
        show(priced);
        QSignalSpy finished(card.data(), &OrvZuServiceCardController::finished);
        press(OrvZuStandardButtons::SUBSCRIBE);
        const OrvNotificationPtr confirm = rig->operations->find(CardConfirmId);
        QVERIFY(confirm);
        const QPointer<QObject> subscription = confirm->actions().first().receiver.data();
        QVERIFY(qobject_cast<Zu::ServiceOperationBase *>(subscription));
        // Another operation starts while the subscription waits.
        card->processButton(OrvZuStandardButtons::ENABLE_AUTO_PAYMENT, QVariant());
        QVERIFY(rig->operations->find(CardAutoPaymentId));
        QVERIFY(subscription);
        QVERIFY(rig->operations->choose(CardConfirmId, QStringLiteral("AGREE")));
        QCOMPARE(finished.size(), 1);
        auto *done = finished.first().first().value<Zu::ServiceOperationBase *>();
        QCOMPARE(static_cast<QObject *>(done), subscription.data());
        QCOMPARE(done->result(), int(Zu::ServiceOperationBase::Done));
        QCOMPARE(rig->requests("ServiceAccount/subscribe_on"), 1);
        QTRY_VERIFY(subscription.isNull());
        // The activation, the current operation, stays until the card goes.
        const QPointer<QObject> activation = rig->operations->find(CardAutoPaymentId)->actions().first().receiver.data();
        QVERIFY(activation);
        delete window.data();
        QVERIFY(!rig->operations->find(CardAutoPaymentId));
        QTRY_VERIFY(activation.isNull());
    }

    // A finished operation is simply replaced.
    void finishedOperationIsReplaced()
    {
        show(addRow(PricedId));
        press(OrvZuStandardButtons::SUBSCRIBE);
        const QPointer<QObject> first = rig->operations->find(CardConfirmId)->actions().first().receiver.data();
        QVERIFY(rig->operations->choose(CardConfirmId, QStringLiteral("AGREE")));
        QVERIFY(first);
        press(OrvZuStandardButtons::SUBSCRIBE);
        QTRY_VERIFY(first.isNull());
    }

    // The card reports its opening to the promotion tracker: a link to
    // another service ends the chain, one to this service keeps it.
    void openingIsReported()
    {
        using Sdp::Analytics::PromotionLink;
        const QModelIndex priced = addRow(PricedId);
        services->tracker.onPromotionLinkOpened(PromotionLink(PromotionLink::MessageSource, 12, Sdp::LinkedService, PricedId));
        show(priced);
        QCOMPARE(services->tracker.stateMachine()->currentState(), 2);
        services->tracker.onPromotionLinkOpened(PromotionLink(PromotionLink::MessageSource, 12, Sdp::LinkedService, OtherId));
        show(priced);
        QCOMPARE(services->tracker.stateMachine()->currentState(), 0);
    }

    // The interface-language event sets the selector header again.
    void retranslation()
    {
        show(addRow(PricedId));
        selector()->setHeaderText(QString());
        QEvent retranslate{QEvent::Type(1000)};
        QCoreApplication::sendEvent(card.data(), &retranslate);
        QCOMPARE(selector()->headerText(), QStringLiteral("CHANNEL_SELECTOR_HEADER"));
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_OrvZuServiceCardController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orvzuservicecardcontroller.moc"
