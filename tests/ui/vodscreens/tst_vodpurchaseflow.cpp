// A movie bought from the catalogue end to end: the real platform client on
// the simulator with the catalogue's purchase handlers, the real VOD
// module, purchase and playback services and purchase operation, the real
// player facade over the in-memory SDK, and a shell that shows the options
// to the test and plays movies through the facade as the program's
// controller does. The user's choice and confirmation take the roads the
// options screen and the notification presenter take.

#include "playbacktestrig.h"
#include "vodmodulerig.h"

#include "account/orvuserprofile.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "core/orvconfig.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/notificationscollection.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdppurchasemodule.h"
#include "platform/typed/sdppurchaserecords.h"
#include "playback/orvplayermanager.h"
#include "playback/orvzuplayerfacade.h"
#include "playback/vodpreviewcontroller.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/orvvodmodelsourceadapter.h"
#include "vodscreens/contentaccesschecker.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/purchaseservice.h"

#include <dralosdk/testcontrol.h>

#include <QtCore/QBuffer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace PlaybackTestRig;
using Zu::Vod::Presentation::PlaybackService;
using Zu::Vod::Presentation::PurchaseService;

namespace {

constexpr int kWaitMs = 10000;
const char kPurchaseService[] = "VideoMovie/purchase_no_content";
const char kPurchasedListService[] = "ServiceAccount/list_purchased";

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
    std::unique_ptr<OrvNotificationEngine> m_engine;
    std::unique_ptr<Zu::NotificationsCollection> m_notices;
    std::unique_ptr<OrvVodModelSourceAdapter> m_vodSource;
    std::unique_ptr<RecordingPlaybackTimerSource> m_timers;
    std::unique_ptr<OrvPlayerManager> m_manager;
    std::unique_ptr<FlowShell> m_shell;
    std::unique_ptr<Zu::ApplicationContext> m_context;
    std::unique_ptr<OrvZuPlayerFacade> m_facade;
    std::unique_ptr<Zu::VodPreviewController> m_preview;
    std::unique_ptr<PurchaseService> m_purchases;
    std::unique_ptr<PlaybackService> m_playback;
    VodServices m_services;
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
    for (int index : {3, 9}) {
        SdpVodRoutes::Row &row = m_rig->routes.movies[m_rig->routes.packageMovies.value(1).value(index)];
        row.fields.remove("skoro");
        row.fields.remove("eDate");
        row.fields.remove("isErotic");
        row.fields["al"] = "0";
        row.fields["sDate"] = QByteArray::number(VodModuleRig::nowSeconds() - 86400);
    }
    QVERIFY(m_rig->load());
    m_rig->factory.engine->currentProfile()->setPurchaseVodAllow(OrvUserProfile::PurchaseAllowed);
    Zu::Vod::Domain::setConfirmCurrentProfilePin([] { return false; });

    m_engine = std::make_unique<OrvNotificationEngine>();
    OrvNotificationEngine::setInstance(m_engine.get());
    m_notices = std::make_unique<Zu::NotificationsCollection>(m_rig->client.get());
    Zu::NotificationsCollectionAccess::setInstance(m_notices.get());
    m_vodSource = std::make_unique<OrvVodModelSourceAdapter>(m_rig->module.get());
    OrvVodModelSource::setInstance(m_vodSource.get());
    m_timers = std::make_unique<RecordingPlaybackTimerSource>();
    m_manager = std::make_unique<OrvPlayerManager>(m_timers.get());
    m_shell = std::make_unique<FlowShell>();
    m_context = std::make_unique<Zu::ApplicationContext>();
    setGlobalApplicationContext(m_context.get());
    m_context->setAppController(m_shell.get());
    m_facade = std::make_unique<OrvZuPlayerFacade>(m_manager.get(), m_context.get(), nullptr, m_timers.get());
    m_preview = std::make_unique<Zu::VodPreviewController>(m_context.get(), m_manager.get());
    m_facade->setVodPreviewController(m_preview.get());
    m_shell->facade = m_facade.get();

    m_purchases = std::make_unique<PurchaseService>(m_rig->client.get(), m_rig->module.get(), Sdp::PurchaseModule::instance(),
                                                    nullptr, m_rig->factory.services, m_notices.get());
    m_playback = std::make_unique<PlaybackService>(m_facade.get(), m_rig->module.get(), m_rig->factory.engine, nullptr,
                                                   nullptr, m_purchases.get(), m_rig->module->purchaseRecords());
    m_purchases->setPlaybackService(m_playback.get());
    m_services.module = m_rig->module.get();
    m_services.notices = m_notices.get();
    m_services.purchases = m_purchases.get();
    m_services.playback = m_playback.get();
    Zu::ApplicationServices::setInstance(&m_services);
    Zu::VodPlaybackAccess::setInstance(m_playback.get());
    Zu::VodPurchaseAccess::setInstance(m_purchases.get());
}

void tst_VodPurchaseFlow::cleanupTestCase()
{
    Zu::VodPurchaseAccess::setInstance(nullptr);
    Zu::VodPlaybackAccess::setInstance(nullptr);
    Zu::ApplicationServices::setInstance(nullptr);
    m_playback.reset();
    m_purchases.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_preview.reset();
    m_facade.reset();
    m_context->setAppController(nullptr);
    setGlobalApplicationContext(nullptr);
    m_context.reset();
    m_shell.reset();
    m_manager.reset();
    OrvVodModelSource::setInstance(nullptr);
    m_vodSource.reset();
    Zu::NotificationsCollectionAccess::setInstance(nullptr);
    m_notices.reset();
    OrvNotificationEngine::setInstance(nullptr);
    m_engine.reset();
    Zu::Vod::Domain::setConfirmCurrentProfilePin({});
    m_rig.reset();
}

bool tst_VodPurchaseFlow::chooseRental()
{
    for (const Orv::PurchaseOption &option : std::as_const(m_shell->options)) {
        if (option.type() == Orv::PurchaseOption::ByPriceList && option.id() == 7001)
            return m_shell->choice.invoke(Q_ARG(Orv::PurchaseOption, option));
    }
    return false;
}

bool tst_VodPurchaseFlow::confirm()
{
    if (!QTest::qWaitFor([this] { return !m_engine->notifications().isEmpty(); }, kWaitMs))
        return false;
    const OrvNotificationPtr confirmation = m_engine->notifications().last();
    for (const OrvNotification::Action &action : confirmation->actions()) {
        if (action.isDefault) {
            m_engine->submit(confirmation, action);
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
    return QTest::qWaitFor([this] { return m_manager->state() == OrvPlayerManager::Playing; }, kWaitMs);
}

void tst_VodPurchaseFlow::offeredChosenConfirmedBoughtAndPlayed_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("answerLost");
    QTest::newRow("answered") << 3 << false;
    // The platform takes the purchase, its answer never arrives.
    QTest::newRow("answer lost") << 9 << true;
}

void tst_VodPurchaseFlow::offeredChosenConfirmedBoughtAndPlayed()
{
    QFETCH(int, index);
    QFETCH(bool, answerLost);
    const OrvDataStorageItem chosen = movie(index);
    const int chosenId = OrvSdpMovieHelper::id(chosen);
    QVERIFY(!chosen.isEmpty());
    QVERIFY(!m_rig->module->isMoviePurchased(chosen));
    m_manager->setEnabled(true, OrvPlayerManager::EnableResume);
    m_manager->stop();
    sdkStopped();
    DraloSdk::TestControl::clearJournal();
    for (const OrvNotificationPtr &notification : m_engine->notifications())
        m_engine->remove(notification);
    m_shell->journal.clear();
    m_rig->sim.clearRequests();
    if (answerLost)
        m_rig->sim.setFault(QLatin1String(kPurchaseService), SdpSimulator::HandledThenReset);
    Sdp::PurchaseRecords *records = m_rig->module->purchaseRecords();
    QSignalSpy reloaded(records, &Sdp::PurchaseRecords::reloaded);

    // The card's view button: not bought, so the options are offered.
    m_playback->playIfAvailableOrOfferToPurchase(chosen);
    QTRY_COMPARE_WITH_TIMEOUT(m_shell->journal, QStringList{QStringLiteral("options")}, kWaitMs);
    QVERIFY(chooseRental());
    QVERIFY(confirm());
    // The presenter runs the chosen action from the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(purchaseRequests(), 1, kWaitMs);
    m_rig->sim.clearFault(QLatin1String(kPurchaseService));

    if (!answerLost) {
        QVERIFY(playerPlays(chosenId));
        QCOMPARE(m_shell->journal.last(), QStringLiteral("play %1").arg(chosenId));
        QVERIFY(m_rig->module->isMoviePurchased(chosen));
        QCOMPARE(purchaseRequests(), 1);
        return;
    }
    // Not shown as bought and nothing played until the records tell.
    QCOMPARE(sdkPlaysOf(chosenId), 0);
    QCOMPARE(m_shell->journal, QStringList{QStringLiteral("options")});
    // The records list it: shown bought, and the view button no longer
    // offers it for sale.
    QVERIFY(reloaded.wait(kWaitMs) || !reloaded.isEmpty());
    QCOMPARE(m_rig->sim.requestsFor(QLatin1String(kPurchasedListService)).size(), 1);
    QVERIFY(m_rig->module->isMovieInPurchasedList(chosen));
    QVERIFY(m_rig->module->isMoviePurchased(chosen));
    m_shell->journal.clear();
    m_playback->playIfAvailableOrOfferToPurchase(chosen);
    QVERIFY(!m_shell->journal.contains(QStringLiteral("options")));
    QCOMPARE(purchaseRequests(), 1);
}

int main(int argc, char **argv)
{
    return runPlaybackTest<tst_VodPurchaseFlow>(argc, argv);
}

#include "tst_vodpurchaseflow.moc"
