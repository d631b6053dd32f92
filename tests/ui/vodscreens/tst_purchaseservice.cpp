// The VOD purchase service over the simulator's catalogue: which operation
// an option starts, the offer of a movie's options around its asset load,
// the subscription that includes a movie, preorders and their cancellation,
// and that nothing replaces a purchase whose request waits.

#include "account/orvprofileerrornotifier.h"
#include "account/orvuserprofile.h"
#include "app/core/applicationcontext.h"
#include "app/core/applicationcontrollerinterface.h"
#include "app/core/applicationservices.h"
#include "app/core/notificationscollectionaccess.h"
#include "app/core/vodplaybackaccess.h"
#include "core/orvconfig.h"
#include "infrastructure/helpers/orvnotificationengine.h"
#include "infrastructure/loaders/orvcallback.h"
#include "infrastructure/loaders/veskdomaineventbus.h"
#include "operations/notificationscollection.h"
#include "operations/serviceoperationbase.h"
#include "platform/client/orvsdpaccount.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdppurchaserecords.h"
#include "platform/typed/sdpseason.h"
#include "platform/typed/sdpvodasset.h"
#include "recordinguishell.h"
#include "vod/orvpurchaseoption.h"
#include "vod/orvsdpmoviehelper.h"
#include "vod/sdpvodassets.h"
#include "vodmodulerig.h"
#include "vodscreens/abonementsubscriptionformovie.h"
#include "vodscreens/contentaccesschecker.h"
#include "vodscreens/contentaccessdenied.h"
#include "vodscreens/playbackservice.h"
#include "vodscreens/preordercancelation.h"
#include "vodscreens/purchaseoptionsoffering.h"
#include "vodscreens/purchaseservice.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Zu::Vod::Presentation::PlaybackService;
using Zu::Vod::Presentation::PurchaseOptionsOffering;
using Zu::Vod::Presentation::PurchaseService;

namespace {

// The shell the operations see: what it was asked to open, show and play.
class ShellDouble : public QObject, public Zu::ApplicationControllerInterface
{
public:
    QStringList calls;
    OrvCallback optionsCallback;
    OrvCallback moduleCallback;
    PlaybackService *playback = nullptr;

    QWidget *view() const override { return nullptr; }
    Zu::DataModules *dataModules() override { return nullptr; }
    bool activateModuleForResult(const QString &name, const OrvCallback &callback, const QString &instructions) override
    {
        calls << QStringLiteral("open %1 %2").arg(name, instructions);
        moduleCallback = callback;
        return true;
    }
    void showPurchaseOptions(const QList<Orv::PurchaseOption> &options, const OrvCallback &callback) override
    {
        calls << QStringLiteral("options %1").arg(options.size());
        optionsCallback = callback;
    }
    bool playMovie(const OrvDataStorageItem &movie, const Sdp::Vod::Asset &, float position) override
    {
        calls << QStringLiteral("play %1 at %2").arg(OrvSdpMovieHelper::id(movie)).arg(double(position));
        return true;
    }
    void showBusyIndicator(int) override { }
    void hideBusyIndicator(int) override { }
    PlaybackService *vodPlaybackService() const override { return playback; }
};

// The program's services the operations reach through the context.
class VodServices : public Zu::ApplicationServices
{
public:
    OrvSDPVodModule *module = nullptr;
    Zu::NotificationsCollection *notices = nullptr;
    OrvSDPVodModule *vodModule() const override { return module; }
    Zu::NotificationsCollection *notificationsCollection() const override { return notices; }
};

// What the purchase operations hand to playback once they bought.
class PlayedAfterPurchase : public Zu::VodPlaybackAccess
{
public:
    QStringList calls;
    void play(const OrvDataStorageItem &movie, const Orv::PurchaseOption &option) override
    {
        calls << QStringLiteral("play %1 %2").arg(OrvSdpMovieHelper::id(movie)).arg(option.id());
    }
    void startPreview(const OrvDataStorageItem &, const Orv::PurchaseOption &, const OrvCallback &) override { }
};

class ErrorNoticeLog : public OrvProfileErrorNotifier
{
public:
    QList<int> contexts;
    void addSdpErrorNotification(int context, const OrvSdpAnswer &) override { contexts << context; }
};

class RefusalLog : public vesk::IDomainEventSubscriber
{
public:
    QList<int> reasons;
    RefusalLog() { vesk::DomainEventBus::instance()->subscribe(Zu::Vod::Domain::ContentAccessDenied::ClassId, this); }
    ~RefusalLog() override { vesk::DomainEventBus::instance()->unsubscribe(this); }
    void handleDomainEvent(vesk::DomainEvent *event) override
    {
        reasons << int(static_cast<Zu::Vod::Domain::ContentAccessDenied *>(event)->reason());
    }
};

QByteArray rule(int id, int usageRuleId, int price)
{
    return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(usageRuleId)
           + "</cur_id><cur_price>" + QByteArray::number(price)
           + "</cur_price><cur_assetTypeExt>1</cur_assetTypeExt><cur_duration>172800</cur_duration></row>";
}

const int kAbonementId = 900;
const int kFranchiseId = 70;
const char kMoviePurchaseService[] = "VideoMovie/purchase_no_content";
const char kPreorderService[] = "Content/preorder";

} // namespace

class tst_PurchaseService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void optionsIncludeTheFranchise();
    void startByOption_data();
    void startByOption();
    void offerWaitsForTheAssets();
    void offerReplacedWhileLoadingShowsNothing();
    void offerAnswers_data();
    void offerAnswers();
    void choiceStartsThePurchase_data();
    void choiceStartsThePurchase();
    void abonementSubscribed_data();
    void abonementSubscribed();
    void preorders_data();
    void preorders();
    void cancellation_data();
    void cancellation();
    void nothingReplacesAWaitingPurchase();

private:
    // Movies 1 to 4 and 7 to 9 of the first package are neither expired,
    // coming nor erotic.
    OrvDataStorageItem movie(int index) const
    {
        return m_rig->module->movie(OrvId(m_rig->routes.packageMovies.value(1).value(index)));
    }
    OrvDataStorageItem episode() const
    {
        const int id = m_rig->routes.seasons.value(m_seasonId).vectors.value("movies").value(0);
        return m_rig->module->movie(OrvId(id));
    }
    Sdp::Season season() const { return m_rig->module->seasonForMovie(episode()); }
    bool cacheAssets(int movieId)
    {
        m_rig->module->assetCache()->load(movieId);
        return QTest::qWaitFor([&] { return m_rig->module->assetCache()->hasAssets(movieId); }, 10000);
    }
    QStringList noticeTexts() const
    {
        QStringList texts;
        for (const OrvNotificationPtr &n : m_engine->notifications())
            texts << n->header() + QLatin1Char('|') + n->text();
        return texts;
    }
    void setAbonementActive(bool active)
    {
        TestServiceControl *services = m_rig->factory.services;
        services->active[QStringLiteral("VODABONEMENT")] = active ? services->all.value(QStringLiteral("VODABONEMENT"))
                                                                  : QList<OrvDataStorageItem>();
        if (active)
            services->activeIds.insert(OrvId(kAbonementId));
        else
            services->activeIds.remove(OrvId(kAbonementId));
    }
    void purchaseAllowed(OrvUserProfile::PurchaseAllow allow)
    {
        m_rig->factory.engine->currentProfile()->setPurchaseVodAllow(allow);
    }

    std::unique_ptr<VodModuleRig> m_rig;
    std::unique_ptr<Sdp::FranchiseModule> m_franchises;
    int m_seasonId = -1;

    // Made anew for every test function.
    std::unique_ptr<ShellDouble> m_shell;
    std::unique_ptr<Zu::ApplicationContext> m_context;
    std::unique_ptr<OrvNotificationEngine> m_engine;
    std::unique_ptr<RecordingUiShell> m_uiShell;
    std::unique_ptr<Zu::NotificationsCollection> m_notices;
    std::unique_ptr<PurchaseService> m_service;
    PlayedAfterPurchase m_played;
    ErrorNoticeLog m_errors;
    VodServices m_services;
};

void tst_PurchaseService::initTestCase()
{
    if (!OrvConfig::instance()) {
        QByteArray empty;
        QBuffer buffer(&empty);
        OrvConfig::init(&buffer);
    }
    m_rig = std::make_unique<VodModuleRig>();
    QVERIFY(m_rig->start());
    m_rig->routes.usageRules[1] = rule(7001, 8001, 29900);
    m_seasonId = m_rig->routes.packageSeasons.value(1).value(0);
    OrvDataStorageItem abonement;
    abonement.insert("id", kAbonementId);
    abonement.insert("type", QStringLiteral("VODABONEMENT"));
    abonement.insert("packageId", 1);
    abonement.insert("unlimited", true);
    m_rig->factory.services->all[QStringLiteral("VODABONEMENT")] = {abonement};
    QVERIFY(m_rig->load());
    // Preorders and their cancellation are taken.
    m_rig->sim.setAnswer(QLatin1String(kPreorderService), SdpSimulator::okAnswer({}));
    QVERIFY(!movie(1).isEmpty());
    QVERIFY(!episode().isEmpty());
    QCOMPARE(season().id(), m_seasonId);
    m_franchises = std::make_unique<Sdp::FranchiseModule>(m_rig->client->gateway(), Sdp::PurchaseModule::instance());
    auto *franchise = new Sdp::Franchise;
    franchise->id = kFranchiseId;
    franchise->name = QStringLiteral("Saga");
    franchise->movies = {OrvSdpMovieHelper::id(movie(8))};
    m_franchises->addFranchise(franchise);
    Zu::Vod::Domain::setConfirmCurrentProfilePin([](const QString &) { return true; });
    OrvProfileErrorNotifier::setInstance(&m_errors);
    Zu::VodPlaybackAccess::setInstance(&m_played);
}

void tst_PurchaseService::cleanupTestCase()
{
    Zu::VodPlaybackAccess::setInstance(nullptr);
    OrvProfileErrorNotifier::setInstance(nullptr);
    Zu::Vod::Domain::setConfirmCurrentProfilePin({});
    m_franchises.reset();
    m_rig.reset();
}

void tst_PurchaseService::init()
{
    m_shell = std::make_unique<ShellDouble>();
    m_context = std::make_unique<Zu::ApplicationContext>();
    m_context->setAppController(m_shell.get());
    setGlobalApplicationContext(m_context.get());
    m_engine = std::make_unique<OrvNotificationEngine>();
    OrvNotificationEngine::setInstance(m_engine.get());
    m_uiShell = std::make_unique<RecordingUiShell>();
    m_notices = std::make_unique<Zu::NotificationsCollection>(m_rig->client.get());
    Zu::NotificationsCollectionAccess::setInstance(m_notices.get());
    m_services.module = m_rig->module.get();
    m_services.notices = m_notices.get();
    Zu::ApplicationServices::setInstance(&m_services);
    m_service = std::make_unique<PurchaseService>(m_rig->client.get(), m_rig->module.get(), Sdp::PurchaseModule::instance(),
                                                  m_franchises.get(), m_rig->factory.services, m_notices.get());
    m_rig->client->account().state = OrvSDPAccount::Active;
    m_rig->client->account().isOss = true;
    purchaseAllowed(OrvUserProfile::PurchaseAllowed);
    m_played.calls.clear();
    m_errors.contexts.clear();
    m_rig->sim.clearRequests();
}

void tst_PurchaseService::cleanup()
{
    m_service.reset();
    // The disposed operations go before the context they hold.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Zu::ApplicationServices::setInstance(nullptr);
    Zu::NotificationsCollectionAccess::setInstance(nullptr);
    m_notices.reset();
    m_uiShell.reset();
    OrvNotificationEngine::setInstance(nullptr);
    m_engine.reset();
    setGlobalApplicationContext(nullptr);
    m_context.reset();
    m_shell.reset();
}

// The franchise the account rents is an option of its movies until the
// movie was taken through it; other movies do not offer it.
void tst_PurchaseService::optionsIncludeTheFranchise()
{
    auto franchiseOptions = [](const QList<Orv::PurchaseOption> &options) {
        int n = 0;
        for (const Orv::PurchaseOption &option : options)
            n += option.type() == Orv::PurchaseOption::ByFranchise && option.franchiseId() == kFranchiseId;
        return n;
    };
    Sdp::PurchaseRecords *records = m_rig->module->purchaseRecords();
    records->addRecord(Sdp::PurchaseRecord::Builder()
                           .contentId(kFranchiseId)
                           .contentType(Sdp::ContentFranchise)
                           .packageId(60)
                           .startTime(VodModuleRig::nowSeconds() - 60)
                           .duration(86400)
                           .build());
    const OrvDataStorageItem inFranchise = movie(8);
    QVERIFY(franchiseOptions(m_service->purchaseOptionsFor(inFranchise)) > 0);
    QCOMPARE(franchiseOptions(m_service->purchaseOptionsFor(movie(4))), 0);
    records->addRecord(Sdp::PurchaseRecord::Builder()
                           .contentId(OrvSdpMovieHelper::id(inFranchise))
                           .contentType(Sdp::ContentMovie)
                           .franchiseId(kFranchiseId)
                           .packageId(60)
                           .startTime(VodModuleRig::nowSeconds() - 60)
                           .duration(86400)
                           .build());
    QCOMPARE(franchiseOptions(m_service->purchaseOptionsFor(inFranchise)), 0);
}

void tst_PurchaseService::startByOption_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<int>("optionId");
    QTest::addColumn<int>("permission");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("notice");
    const int allowed = OrvUserProfile::PurchaseAllowed;
    const int price = Orv::PurchaseOption::ByPriceList;
    QTest::newRow("price list") << "movie" << price << 1 << 7001 << allowed << "Zu::MoviePurchase" << "" << "";
    QTest::newRow("movie by subscription") << "movie" << int(Orv::PurchaseOption::MovieBySubscription) << 1 << kAbonementId
                                           << allowed << "Zu::MoviePurchase" << "" << "";
    QTest::newRow("franchise, whatever the movie") << "movie" << int(Orv::PurchaseOption::ByFranchise) << 3 << kFranchiseId
                                                   << allowed << "Zu::FranchisePurchase" << "" << "";
    // The season of the episode, named in the confirmation.
    QTest::newRow("season") << "episode" << price << 2 << 7001 << allowed << "Zu::SeasonPurchase" << "" << "season";
    // A movie without "bundles" names season -1, which is no season.
    QTest::newRow("season, no bundles") << "movie" << price << 2 << 7001 << allowed << "Zu::SeasonPurchase" << "" << "no season";
    QTest::newRow("subscription") << "movie" << int(Orv::PurchaseOption::SubscribeToService) << 1 << kAbonementId << allowed
                                  << "Zu::Vod::AbonementSubscriptionForMovie"
                                  << QStringLiteral("open ServiceCard linkTo?serviceId=%1").arg(kAbonementId) << "";
    QTest::newRow("subscription, unknown service") << "movie" << int(Orv::PurchaseOption::SubscribeToService) << 1 << 4242
                                                   << allowed << "" << "" << "VOD_PURCHASE_CAPTION|NO_ABONEMENT_MESSAGE";
    // The subscription is no purchase: the profile's refusal does not stop it.
    QTest::newRow("subscription, purchases forbidden") << "movie" << int(Orv::PurchaseOption::SubscribeToService) << 1
                                                       << kAbonementId << int(OrvUserProfile::PurchaseDenied)
                                                       << "Zu::Vod::AbonementSubscriptionForMovie"
                                                       << QStringLiteral("open ServiceCard linkTo?serviceId=%1").arg(kAbonementId)
                                                       << "";
    QTest::newRow("purchases forbidden") << "movie" << price << 1 << 7001 << int(OrvUserProfile::PurchaseDenied) << ""
                                         << "" << "";
}

void tst_PurchaseService::startByOption()
{
    QFETCH(QString, item);
    QFETCH(int, type);
    QFETCH(int, contentType);
    QFETCH(int, optionId);
    QFETCH(int, permission);
    QFETCH(QString, started);
    QFETCH(QString, shell);
    QFETCH(QString, notice);
    purchaseAllowed(OrvUserProfile::PurchaseAllow(permission));
    RefusalLog refusals;
    const OrvDataStorageItem content = item == QLatin1String("episode") ? episode() : movie(1);
    const Orv::PurchaseOption option = Orv::PurchaseOption::Builder()
                                           .type(Orv::PurchaseOption::Type(type))
                                           .contentType(Sdp::ContentType(contentType))
                                           .id(optionId)
                                           .price(29900)
                                           .purchaseLevel(Sdp::RentLevel)
                                           .build();
    // Whatever was current goes once something else starts.
    QVERIFY(cacheAssets(OrvSdpMovieHelper::id(movie(2))));
    m_service->offerPurchaseOptions(movie(2));
    QPointer<QObject> before(m_shell->optionsCallback.receiver());

    QPointer<QObject> operation(m_service->startPurchaseOrAbonementSubscriptionFor(content, option));
    QCOMPARE(operation ? QString::fromLatin1(operation->metaObject()->className()) : QString(), started);
    QCOMPARE(m_shell->calls.contains(shell), !shell.isEmpty());
    QCOMPARE(refusals.reasons, permission == OrvUserProfile::PurchaseDenied && started.isEmpty() ? QList<int>{1} : QList<int>());
    if (notice.startsWith(QLatin1String("VOD_"))) {
        QCOMPARE(m_uiShell->notifications.size(), 1);
        QCOMPARE(m_uiShell->notifications.first().header + QLatin1Char('|') + m_uiShell->notifications.first().text,
                 notice);
    }
    if (notice == QLatin1String("season") || notice == QLatin1String("no season")) {
        const QString name = notice == QLatin1String("season") ? season().record().valueAsString("name") : QString();
        QVERIFY(!name.isEmpty() || notice == QLatin1String("no season"));
        const QString marker = QStringLiteral("SEASONNAME%1DURATION").arg(name);
        QVERIFY2(noticeTexts().join(QLatin1Char('\n')).contains(marker), qPrintable(noticeTexts().join(QLatin1Char('\n'))));
    }
    QVERIFY(before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(before.isNull(), !started.isEmpty());
    // Nothing was bought on the way.
    QVERIFY(m_rig->sim.requestsFor(QLatin1String(kMoviePurchaseService)).isEmpty());
}

void tst_PurchaseService::offerWaitsForTheAssets()
{
    const OrvDataStorageItem chosen = movie(3);
    QVERIFY(!m_rig->module->assetCache()->hasAssets(OrvSdpMovieHelper::id(chosen)));
    m_service->offerPurchaseOptions(chosen);
    QCOMPARE(m_shell->calls, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(m_shell->calls.size(), 1, 10000);
    QCOMPARE(m_shell->calls.first(), QStringLiteral("options %1").arg(m_service->purchaseOptionsFor(chosen).size()));
    QVERIFY(m_service->purchaseOptionsFor(chosen).size() > 0);
}

// A second offering started while the first waits for its movie's assets
// replaces it: only the second shows its options.
void tst_PurchaseService::offerReplacedWhileLoadingShowsNothing()
{
    const int first = OrvSdpMovieHelper::id(movie(4));
    QVERIFY(!m_rig->module->assetCache()->hasAssets(first));
    m_service->offerPurchaseOptions(movie(4));
    m_service->offerPurchaseOptions(movie(7));
    QTRY_COMPARE_WITH_TIMEOUT(m_shell->calls.size(), 1, 10000);
    // The first movie's answer came too, and showed nothing.
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->assetCache()->hasAssets(first), 10000);
    QCoreApplication::processEvents();
    QCOMPARE(m_shell->calls.size(), 1);
    QCOMPARE(m_shell->calls.first(), QStringLiteral("options %1").arg(m_service->purchaseOptionsFor(movie(7)).size()));
}

void tst_PurchaseService::offerAnswers_data()
{
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("disposed");
    QTest::addColumn<bool>("shown");
    QTest::newRow("assets came") << true << int(Orv::AsyncTaskResult::NoError) << false << true;
    QTest::newRow("network error") << true << int(Orv::AsyncTaskResult::NetworkError) << false << false;
    QTest::newRow("malformed answer") << true << int(Orv::AsyncTaskResult::ParsingError) << false << false;
    QTest::newRow("after disposal") << true << int(Orv::AsyncTaskResult::NoError) << true << false;
    // A ready list is shown without any load.
    QTest::newRow("list given") << false << 0 << false << true;
}

void tst_PurchaseService::offerAnswers()
{
    QFETCH(bool, ready);
    QFETCH(int, error);
    QFETCH(bool, disposed);
    QFETCH(bool, shown);
    auto *offering = new PurchaseOptionsOffering(movie(8), m_rig->module->assetCache(), m_service.get());
    if (ready) {
        Orv::AsyncTaskResult result;
        result.setErrorType(Orv::AsyncTaskResult::ErrorType(error));
        if (disposed)
            offering->dispose();
        offering->onReady(&result);
    } else {
        offering->setOptions({Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByPriceList).id(1).build()});
        offering->run();
    }
    QCOMPARE(m_shell->calls, shown ? QStringList{ready ? QStringLiteral("options %1").arg(m_service->purchaseOptionsFor(movie(8)).size())
                                                       : QStringLiteral("options 1")}
                                   : QStringList());
    QVERIFY(m_rig->sim.requests().isEmpty() || ready);
    if (!disposed)
        delete offering;
}

void tst_PurchaseService::choiceStartsThePurchase_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::newRow("current offering") << false;
    // The options screen of an offering replaced meanwhile answers.
    QTest::newRow("replaced offering") << true;
}

void tst_PurchaseService::choiceStartsThePurchase()
{
    QFETCH(bool, replaced);
    QVERIFY(cacheAssets(OrvSdpMovieHelper::id(movie(9))));
    m_service->offerPurchaseOptions(movie(9));
    QCOMPARE(m_shell->calls.size(), 1);
    const OrvCallback choice = m_shell->optionsCallback;
    QPointer<QObject> offering(choice.receiver());
    QVERIFY(offering);
    if (replaced) {
        m_service->offerPurchaseOptions(movie(9));
        QTRY_VERIFY(!offering);
        QCOMPARE(m_shell->calls.size(), 2);
    }
    const Orv::PurchaseOption option(m_rig->module->priceListById(7001));
    QVERIFY(option.isValid());
    QCOMPARE(choice.invoke(Q_ARG(Orv::PurchaseOption, option)), !replaced);
    if (replaced) {
        QVERIFY(m_engine->notifications().isEmpty());
        QVERIFY(m_shell->optionsCallback.receiver());
        return;
    }
    // The movie purchase asks for confirmation and the offering is gone.
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->notifications().size(), 1, 10000);
    QVERIFY(m_engine->notifications().first()->text().contains(OrvSdpMovieHelper::name(movie(9))));
    QTRY_VERIFY(!offering);
    QVERIFY(m_rig->sim.requestsFor(QLatin1String(kMoviePurchaseService)).isEmpty());
}

void tst_PurchaseService::abonementSubscribed_data()
{
    QTest::addColumn<bool>("done");
    QTest::addColumn<int>("serviceId");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("played");
    QTest::newRow("subscribed") << true << kAbonementId << false << true;
    QTest::newRow("failed") << false << kAbonementId << false << false;
    QTest::newRow("another service") << true << 901 << false << false;
    QTest::newRow("replaced meanwhile") << true << kAbonementId << true << false;
}

void tst_PurchaseService::abonementSubscribed()
{
    QFETCH(bool, done);
    QFETCH(int, serviceId);
    QFETCH(bool, replaced);
    QFETCH(bool, played);
    PlaybackService playback(nullptr, m_rig->module.get(), nullptr, nullptr, m_shell.get(), m_service.get(),
                             m_rig->module->purchaseRecords());
    m_service->setPlaybackService(&playback);
    m_shell->playback = &playback;
    const OrvDataStorageItem content = movie(2);
    QVERIFY(cacheAssets(OrvSdpMovieHelper::id(content)));
    // With its servers known the movie starts at once.
    if (!m_rig->module->hasVideoServersForMovie(content))
        m_rig->module->loadVideoServersForMovie(content);
    QTRY_VERIFY_WITH_TIMEOUT(m_rig->module->hasVideoServersForMovie(content), 10000);
    QVERIFY(m_service->subscribeAbonementForMovie(kAbonementId, content));
    QCOMPARE(m_shell->calls, QStringList{QStringLiteral("open ServiceCard linkTo?serviceId=%1").arg(kAbonementId)});
    const OrvCallback callback = m_shell->moduleCallback;
    if (replaced)
        m_service->offerPurchaseOptions(content);
    m_shell->calls.clear();

    // The service card's finished subscription.
    OrvDataStorageItem item;
    item.insert("id", serviceId);
    class Finished : public Zu::ServiceOperationBase
    {
    public:
        using ServiceOperationBase::ServiceOperationBase;
        void run() override { }
    } subscription{Orv::SdpService(item), QStringLiteral("ServiceCard")};
    subscription.onOperationFinished(done);
    // The service card subscribed: the movie is watchable.
    if (played)
        setAbonementActive(true);
    callback.invoke(Q_ARG(Zu::ServiceOperationBase *, &subscription));
    if (played)
        setAbonementActive(false);
    QCOMPARE(m_shell->calls, played ? QStringList{QStringLiteral("play %1 at 0").arg(OrvSdpMovieHelper::id(content))}
                                    : QStringList());
    QCOMPARE(noticeTexts(), QStringList());
    m_shell->playback = nullptr;
    m_service->setPlaybackService(nullptr);
}

void tst_PurchaseService::preorders_data()
{
    QTest::addColumn<bool>("seasonPreorder");
    QTest::addColumn<bool>("refusedByPlatform");
    QTest::addColumn<int>("permission");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("notice");
    const int allowed = OrvUserProfile::PurchaseAllowed;
    const int denied = OrvUserProfile::PurchaseDenied;
    for (bool seasonPreorder : {false, true}) {
        const char *kind = seasonPreorder ? "season" : "movie";
        QTest::addRow("%s", kind) << seasonPreorder << false << allowed << true << 1 << "INFORMATION|PREORDER_SUCCEEDED_";
        QTest::addRow("%s, refused by the platform", kind) << seasonPreorder << true << allowed << false << 1
                                                           << "SDP_ERROR|PREORDER_FAILED_";
        // The checker's refusal is told by its notifier, not here.
        QTest::addRow("%s, purchases forbidden", kind) << seasonPreorder << false << denied << false << 0 << "";
    }
}

void tst_PurchaseService::preorders()
{
    QFETCH(bool, seasonPreorder);
    QFETCH(bool, refusedByPlatform);
    QFETCH(int, permission);
    QFETCH(bool, result);
    QFETCH(int, sent);
    QFETCH(QString, notice);
    purchaseAllowed(OrvUserProfile::PurchaseAllow(permission));
    if (refusedByPlatform)
        m_rig->sim.setAnswer(QLatin1String(kPreorderService), SdpSimulator::errorAnswer(5, QStringLiteral("no")));
    const Sdp::PriceList priceList = m_rig->module->priceListById(7001);
    const bool answer = seasonPreorder ? m_service->preorder(season(), priceList) : m_service->preorder(movie(7), priceList);
    if (refusedByPlatform)
        m_rig->sim.setAnswer(QLatin1String(kPreorderService), SdpSimulator::okAnswer({}));
    QCOMPARE(answer, result);
    QCOMPARE(m_rig->sim.requestsFor(QLatin1String(kPreorderService)).size(), sent);
    const QStringList texts = noticeTexts();
    if (notice.isEmpty()) {
        QCOMPARE(texts, QStringList());
    } else {
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith(notice), qPrintable(texts.first()));
    }
}

void tst_PurchaseService::cancellation_data()
{
    QTest::addColumn<int>("permission");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("refusedByPlatform");
    QTest::addColumn<int>("sent");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QList<int>>("errors");
    const int allowed = OrvUserProfile::PurchaseAllowed;
    QTest::newRow("continue") << allowed << "CONTINUE" << false << 1 << true << QList<int>();
    QTest::newRow("cancel") << allowed << "CANCEL" << false << 0 << false << QList<int>();
    // A refused cancellation shows the platform's purchase error.
    QTest::newRow("continue, refused") << allowed << "CONTINUE" << true << 1 << false << QList<int>{1};
    QTest::newRow("purchases forbidden") << int(OrvUserProfile::PurchaseDenied) << "" << false << 0 << false << QList<int>();
}

void tst_PurchaseService::cancellation()
{
    QFETCH(int, permission);
    QFETCH(QString, action);
    QFETCH(bool, refusedByPlatform);
    QFETCH(int, sent);
    QFETCH(bool, succeeded);
    QFETCH(QList<int>, errors);
    purchaseAllowed(OrvUserProfile::PurchaseAllow(permission));
    const int contentId = OrvSdpMovieHelper::id(movie(7));
    if (refusedByPlatform)
        m_rig->sim.setAnswer(QLatin1String(kPreorderService), SdpSimulator::errorAnswer(7, QStringLiteral("no")));
    // Asked every time: a second request asks again.
    QObject *cancelation = nullptr;
    for (int i = 0; i < 2; ++i) {
        m_engine->remove(QLatin1String(Zu::Vod::Presentation::PreorderCancelation::NotificationId));
        cancelation = m_service->cancelPreorder(contentId, int(Sdp::ContentMovie));
        QCOMPARE(cancelation != nullptr, !action.isEmpty());
        const OrvNotificationPtr question =
            m_engine->notificationById(QLatin1String(Zu::Vod::Presentation::PreorderCancelation::NotificationId));
        QCOMPARE(bool(question), !action.isEmpty());
    }
    if (action.isEmpty()) {
        QVERIFY(m_rig->sim.requests().isEmpty() || m_rig->sim.requestsFor(QLatin1String(kPreorderService)).isEmpty());
        return;
    }
    const OrvNotificationPtr question =
        m_engine->notificationById(QLatin1String(Zu::Vod::Presentation::PreorderCancelation::NotificationId));
    QStringList actions;
    for (const OrvNotification::Action &a : question->actions())
        actions << a.text + (a.isDefault ? QStringLiteral("*") : QString());
    QCOMPARE(actions, (QStringList{QStringLiteral("CONTINUE"), QStringLiteral("CANCEL*")}));
    QSignalSpy success(cancelation, SIGNAL(success()));
    for (const OrvNotification::Action &a : question->actions()) {
        if (a.text == action)
            m_engine->submit(question, a);
    }
    if (refusedByPlatform)
        m_rig->sim.setAnswer(QLatin1String(kPreorderService), SdpSimulator::okAnswer({}));
    QCOMPARE(m_rig->sim.requestsFor(QLatin1String(kPreorderService)).size(), sent);
    QCOMPARE(success.size(), succeeded ? 1 : 0);
    QCOMPARE(m_errors.contexts, errors);
}

// While a purchase waits for its answer, a second start is refused: the
// waiting one is neither replaced nor sent twice, and plays when bought.
void tst_PurchaseService::nothingReplacesAWaitingPurchase()
{
    const OrvDataStorageItem content = movie(3);
    const Orv::PurchaseOption option(m_rig->module->priceListById(7001));
    QPointer<QObject> purchase(m_service->startPurchase(content, option));
    QVERIFY(purchase);
    QTRY_COMPARE_WITH_TIMEOUT(m_engine->notifications().size(), 1, 10000);
    const OrvNotificationPtr confirmation = m_engine->notifications().first();

    QList<bool> startedMeanwhile;
    QObject context;
    connect(&m_rig->sim, &SdpSimulator::requestReceived, &context, [&](const SdpSimulator::Request &request) {
        if (request.service != QLatin1String(kMoviePurchaseService) || !startedMeanwhile.isEmpty())
            return;
        startedMeanwhile << (m_service->startPurchase(content, option) != nullptr);
        startedMeanwhile << (m_service->cancelPreorder(1, 1) != nullptr);
        m_service->offerPurchaseOptions(content);
        startedMeanwhile << purchase.isNull();
    });
    for (const OrvNotification::Action &a : confirmation->actions()) {
        if (a.isDefault)
            m_engine->submit(confirmation, a);
    }
    // The presenter runs the chosen action from the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(m_played.calls.size(), 1, 10000);
    QCOMPARE(startedMeanwhile, (QList<bool>{false, false, false}));
    QCOMPARE(m_rig->sim.requestsFor(QLatin1String(kMoviePurchaseService)).size(), 1);
    QCOMPARE(m_played.calls, QStringList{QStringLiteral("play %1 7001").arg(OrvSdpMovieHelper::id(content))});
    QVERIFY(purchase);
    QVERIFY(!m_shell->calls.contains(QStringLiteral("options")));
}

QTEST_MAIN(tst_PurchaseService)
#include "tst_purchaseservice.moc"
