// A movie bought from the catalogue end to end: the real platform client on
// the simulator with the catalogue's purchase handlers, the real VOD
// module, purchase and playback services and purchase operation, the real
// player facade over the in-memory SDK, the real movie card controller
// with its card model, and a shell that shows the options to the test and
// plays movies through the facade as the program's controller does. The
// user's choice and confirmation take the roads the options screen and the
// notification presenter take; the card's buttons are pressed as the card
// window hands them to its controller.

#include "vodplaybackrig.h"

#include "account/orvuserprofile.h"
#include "app/core/applicationservices.h"
#include "app/core/vodplaybackaccess.h"
#include "catalogue/views/orvzumovieactioncontroller.h"
#include "core/orvconfig.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/client/orvsdpaccount.h"
#include "toolkit/orvbutton.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpmoviehelper.h"
#include "vodscreens/contentaccesschecker.h"
#include "vodscreens/moviecardmodelmaker.h"
#include "widgets/moviecardmodelaccess.h"
#include "widgets/orvzustandardbuttons.h"

#include <QtCore/QBuffer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <memory>

using namespace PlaybackTestRig;
using Zu::Vod::Presentation::MovieCardModelMaker;
using Zu::Vod::Presentation::PlaybackService;
using Zu::Vod::Presentation::PurchaseService;

namespace {

constexpr int kWaitMs = 10000;
const char kPurchaseService[] = "VideoMovie/purchase_no_content";
const char kPurchasedListService[] = "ServiceAccount/list_purchased";
// The card's record and id roles.
const int kRecordRole = 81;
const int kIdRole = 32;

// The program's services the operations reach through the context.
class VodServices : public Zu::ApplicationServices
{
public:
    OrvSDPVodModule *module = nullptr;
    Zu::NotificationsCollection *notices = nullptr;
    PurchaseService *purchases = nullptr;
    PlaybackService *playback = nullptr;
    OrvSDPVodModule *vodModule() const override { return module; }
    Zu::NotificationsCollection *notificationsCollection() const override { return notices; }
    PurchaseService *vodPurchaseService() const override { return purchases; }
    PlaybackService *vodPlaybackService() const override { return playback; }
};

// Shows the options to the test and plays movies through the facade.
class FlowShell : public QObject, public Zu::ApplicationControllerInterface
{
public:
    QStringList journal;
    QList<Orv::PurchaseOption> options;
    OrvCallback choice;
    OrvZuPlayerFacade *facade = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &, const OrvCallback &, const QString &) override { return false; }
    void showPurchaseOptions(const QList<Orv::PurchaseOption> &shown, const OrvCallback &callback) override
    {
        journal << QStringLiteral("options");
        options = shown;
        choice = callback;
    }
    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &asset, float) override
    {
        journal << QStringLiteral("play %1").arg(OrvSdpMovieHelper::id(movie));
        return facade && facade->playMovie(movie, asset, 0);
    }
    void showBusyIndicator(int) override { }
    void hideBusyIndicator(int) override { }
};

} // namespace

class tst_VodPurchaseFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void offeredChosenConfirmedBoughtAndPlayed_data();
    void offeredChosenConfirmedBoughtAndPlayed();

private:
    OrvDataStorageItem movie(int index) const
    {
        return m_rig->module->movie(OrvId(m_rig->routes.packageMovies.value(1).value(index)));
    }
    int purchaseRequests() const { return int(m_rig->sim.requestsFor(QLatin1String(kPurchaseService)).size()); }
    // The user picks the rental on the options screen.
    bool chooseRental();
    // The user takes the confirmation's default action.
    bool confirm();
    // Requests of the SDK to play the movie's files.
    static int sdkPlaysOf(int movieId);
    bool playerPlays(int movieId);

    std::unique_ptr<VodModuleRig> m_rig;
    FlowShell m_shell;
    VodPlaybackRig m_play;
    VodServices m_services;
    std::unique_ptr<MovieCardModelMaker> m_cards;
    // The card window: the card's texts are measured in its font.
    QWidget m_cardWindow;
};

void tst_VodPurchaseFlow::initTestCase()
{
    if (!OrvConfig::instance()) {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }
    resetSdkPlayer();
    m_rig = std::make_unique<VodModuleRig>();
    QVERIFY(m_rig->start());
    // A lost answer is known lost at once; nothing waits on this limit.
    m_rig->client->setSyncRequestTimeout(3000);
    m_rig->client->account().state = OrvSDPAccount::Active;
    m_rig->client->account().isOss = true;
    m_rig->routes.usageRules.insert(1, "<row><id>7001</id><cur_id>8001</cur_id><cur_price>100</cur_price>"
                                       "<cur_assetTypeExt>1</cur_assetTypeExt><cur_duration>172800</cur_duration></row>");
    for (int index : {3, 4, 9, 10}) {
        SdpVodRoutes::Row &row = m_rig->routes.movies[m_rig->routes.packageMovies.value(1).value(index)];
        row.fields.remove("skoro");
        row.fields.remove("eDate");
        row.fields.remove("isErotic");
        row.fields["al"] = "0";
        row.fields["sDate"] = QByteArray::number(VodModuleRig::nowSeconds() - 86400);
    }
    QVERIFY(m_rig->load());
    m_rig->factory.engine->currentProfile()->setPurchaseVodAllow(OrvUserProfile::PurchaseAllowed);
    Zu::Vod::Domain::setConfirmCurrentProfilePin([](const QString &) { return false; });

    m_play.start(*m_rig, &m_shell);
    m_shell.facade = m_play.facade.get();
    m_services.module = m_rig->module.get();
    m_services.notices = m_play.notices.get();
    m_services.purchases = m_play.purchases.get();
    m_services.playback = m_play.playback.get();
    Zu::ApplicationServices::setInstance(&m_services);
    Zu::VodPlaybackAccess::setInstance(m_play.playback.get());
    Zu::VodPurchaseAccess::setInstance(m_play.purchases.get());
    // The program's card maker over the same parts.
    m_cards = std::make_unique<MovieCardModelMaker>([this] {
        MovieCardModelMaker::Parts parts;
        parts.vodModule = m_rig->module.get();
        parts.purchaseRecords = m_rig->module->purchaseRecords();
        parts.purchaseService = m_play.purchases.get();
        parts.playbackService = m_play.playback.get();
        return parts;
    });
    Zu::MovieCardModelFactory::setInstance(m_cards.get());
}

void tst_VodPurchaseFlow::cleanupTestCase()
{
    Zu::MovieCardModelFactory::setInstance(nullptr);
    m_cards.reset();
    Zu::VodPurchaseAccess::setInstance(nullptr);
    Zu::VodPlaybackAccess::setInstance(nullptr);
    Zu::ApplicationServices::setInstance(nullptr);
    m_play.stop();
    Zu::Vod::Domain::setConfirmCurrentProfilePin({});
    m_rig.reset();
}

bool tst_VodPurchaseFlow::chooseRental()
{
    for (const Orv::PurchaseOption &option : std::as_const(m_shell.options)) {
        if (option.type() == Orv::PurchaseOption::ByPriceList && option.id() == 7001)
            return m_shell.choice.invoke(Q_ARG(Orv::PurchaseOption, option));
    }
    return false;
}

bool tst_VodPurchaseFlow::confirm()
{
    OrvNotificationEngine *engine = m_play.engine.get();
    if (!QTest::qWaitFor([engine] { return !engine->notifications().isEmpty(); }, kWaitMs))
        return false;
    const OrvNotificationPtr confirmation = engine->notifications().last();
    for (const OrvNotification::Action &action : confirmation->actions()) {
        if (action.isDefault) {
            engine->submit(confirmation, action);
            return true;
        }
    }
    return false;
}

int tst_VodPurchaseFlow::sdkPlaysOf(int movieId)
{
    int n = 0;
    const QString file = QStringLiteral("/m%1_").arg(movieId);
    for (const DraloSdk::Player::PlayArgs &play : DraloSdk::TestControl::plays())
        n += play.url.toString().contains(file);
    return n;
}

bool tst_VodPurchaseFlow::playerPlays(int movieId)
{
    if (!QTest::qWaitFor([movieId] { return sdkPlaysOf(movieId) > 0; }, kWaitMs))
        return false;
    sdkStarted();
    return QTest::qWaitFor([this] { return m_play.manager->state() == OrvPlayerManager::Playing; }, kWaitMs);
}

void tst_VodPurchaseFlow::offeredChosenConfirmedBoughtAndPlayed_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("answerLost");
    QTest::addColumn<bool>("cardBuyButton");
    QTest::newRow("view button, answered") << 3 << false << false;
    // The platform takes the purchase, its answer never arrives.
    QTest::newRow("view button, answer lost") << 9 << true << false;
    QTest::newRow("buy button, answered") << 4 << false << true;
    QTest::newRow("buy button, answer lost") << 10 << true << true;
}

void tst_VodPurchaseFlow::offeredChosenConfirmedBoughtAndPlayed()
{
    QFETCH(int, index);
    QFETCH(bool, answerLost);
    QFETCH(bool, cardBuyButton);
    const OrvDataStorageItem chosen = movie(index);
    const int chosenId = OrvSdpMovieHelper::id(chosen);
    QVERIFY(!chosen.isEmpty());
    QVERIFY(!m_rig->module->isMoviePurchased(chosen));
    m_play.reset();
    m_shell.journal.clear();
    m_rig->sim.clearRequests();
    Sdp::PurchaseRecords *records = m_rig->module->purchaseRecords();
    QSignalSpy reloaded(records, &Sdp::PurchaseRecords::reloaded);

    // The movie's card, as the catalogue opens it.
    QStandardItemModel list;
    auto *row = new QStandardItem(chosen.valueAsString("name"));
    row->setData(QString::number(chosenId), kIdRole);
    row->setData(QVariant::fromValue(chosen), kRecordRole);
    list.appendRow(row);
    OrvZuMovieActionController card;
    card.setModel(&list);
    Zu::MovieCardModelAccess *buttons = card.presentationModel();
    QVERIFY(buttons);
    buttons->setWidget(&m_cardWindow);
    card.setCurrentIndex(list.index(0, 0));

    if (answerLost)
        m_rig->sim.setFault(QLatin1String(kPurchaseService), SdpSimulator::HandledThenReset);
    if (cardBuyButton) {
        // The card offers the rental on its own button once the movie's
        // copies are known.
        QTRY_VERIFY_WITH_TIMEOUT(buttons->hasFirstPurchaseButton(), kWaitMs);
        const int buy = buttons->firstPurchaseButton()->id();
        QCOMPARE(buttons->purchaseOptionForButton(buy).id(), 7001);
        QVERIFY(buttons->purchaseOptionForButton(buy).price() > 0);
        card.processAction(buy);
        QVERIFY(m_shell.journal.isEmpty());
    } else {
        // The view button: not bought, so the options are offered.
        m_play.playback->playIfAvailableOrOfferToPurchase(chosen);
        QTRY_COMPARE_WITH_TIMEOUT(m_shell.journal, QStringList{QStringLiteral("options")}, kWaitMs);
        QVERIFY(chooseRental());
    }
    const QStringList offered = m_shell.journal;
    QVERIFY(confirm());
    // The presenter runs the chosen action from the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(purchaseRequests(), 1, kWaitMs);
    m_rig->sim.clearFault(QLatin1String(kPurchaseService));

    if (!answerLost) {
        QVERIFY(playerPlays(chosenId));
        QCOMPARE(m_shell.journal, offered + QStringList{QStringLiteral("play %1").arg(chosenId)});
        QVERIFY(m_rig->module->isMoviePurchased(chosen));
        QCOMPARE(purchaseRequests(), 1);
        // The card shows it bought: to be watched, no longer for sale.
        QTRY_VERIFY_WITH_TIMEOUT(buttons->hasViewButton(), kWaitMs);
        QVERIFY(!buttons->hasFirstPurchaseButton());
        return;
    }
    // Not shown as bought and nothing played until the records tell.
    QCOMPARE(sdkPlaysOf(chosenId), 0);
    QCOMPARE(m_shell.journal, offered);
    // The records list it: shown bought, and the view button no longer
    // offers it for sale.
    QVERIFY(reloaded.wait(kWaitMs) || !reloaded.isEmpty());
    QCOMPARE(m_rig->sim.requestsFor(QLatin1String(kPurchasedListService)).size(), 1);
    QVERIFY(m_rig->module->isMovieInPurchasedList(chosen));
    QVERIFY(m_rig->module->isMoviePurchased(chosen));
    // The simulator's list names no copy, so the card may still offer
    // one: it shows the movie to be watched.
    QTRY_VERIFY_WITH_TIMEOUT(buttons->hasViewButton(), kWaitMs);
    m_shell.journal.clear();
    if (cardBuyButton)
        card.processAction(OrvZuStandardButtons::VIEW);
    else
        m_play.playback->playIfAvailableOrOfferToPurchase(chosen);
    QVERIFY(!m_shell.journal.contains(QStringLiteral("options")));
    QCOMPARE(purchaseRequests(), 1);
}

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_VodPurchaseFlow>(argc, argv);
}

#include "tst_vodpurchaseflow.moc"
