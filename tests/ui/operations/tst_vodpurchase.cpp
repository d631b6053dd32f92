// Buying a movie, a season or a franchise on the real platform client over
// the simulator: the usage-rule and bonus checks, the confirmation or its
// absence by the profile's permission, the card path, and franchises.

#include "account/orvuserprofile.h"
#include "account/orvuserprofileengine.h"
#include "app/core/datamodules.h"
#include "app/core/notificationscollectionaccess.h"
#include "cardpurchaserig.h"
#include "operations/cardoperationsfactory.h"
#include "operations/cardregistration.h"
#include "operations/franchisepurchase.h"
#include "operations/moviepurchase.h"
#include "operations/seasonpurchase.h"
#include "platform/client/orvauthorizationdata.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpfranchisemodule.h"
#include "platform/typed/sdpplatformclient.h"
#include "platform/typed/sdppriceliststorage.h"
#include "platform/typed/sdppurchaserecords.h"
#include "recordinguishell.h"

#include <QtCore/QPointer>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const char kVodPurchaseCardOfferId[] = "OfferPurchaseVodNotificationId";
const char kVodPurchaseServersService[] = "ResourceFunctional/getVsByPckgForAllProtocols";
const char kVodPurchaseFranchiseService[] = "Franchise/purchase_no_content";

} // namespace

class TestVodPurchase : public QObject
{
    Q_OBJECT

    std::unique_ptr<SdpTestCa> m_ca;
    std::unique_ptr<CardPurchaseRig> m_rig;
    std::unique_ptr<Zu::DataModules> m_modules;
    std::unique_ptr<Zu::CardPayments::OperationsFactory> m_cardOperations;
    std::unique_ptr<RecordingUiShell> m_shell;

    // The first movie the module holds (or the one after skip others),
    // under a name with a placeholder.
    OrvDataStorageItem movie(int skip = 0) const
    {
        for (auto it = m_rig->vod.routes.movies.cbegin(); it != m_rig->vod.routes.movies.cend(); ++it) {
            const OrvDataStorageItem held = m_rig->vod.module->movie(OrvId(it.key()));
            if (held.isEmpty() || skip-- > 0)
                continue;
            OrvDataStorageItem record;
            record.insert("id", it.key());
            record.insert("name", QStringLiteral("Big %2 Fish"));
            record.insertNoSqueeze("packages", held.valueAsIntVector("packages"));
            return record;
        }
        return OrvDataStorageItem();
    }
    int movieId() const { return movie().valueAsInt("id", -1); }
    int purchaseRequests() const
    {
        int n = 0;
        for (const SdpSimulator::Request &request : m_rig->vod.sim.requests())
            n += request.service.contains(QLatin1String("purchase"), Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }
    OrvNotificationPtr findByText(const QString &part) const
    {
        for (const OrvNotificationPtr &n : m_rig->ops->engine.notifications()) {
            if (n->header().contains(part) || n->text().contains(part))
                return n;
        }
        return OrvNotificationPtr();
    }
    int noticesWithText(const QString &text) const
    {
        int n = 0;
        for (const OrvNotificationPtr &notice : m_rig->ops->engine.notifications())
            n += notice->text() == text ? 1 : 0;
        return n;
    }
    // The movie under packages whose video servers are not loaded yet.
    OrvDataStorageItem movieWithoutServers(int package) const
    {
        OrvDataStorageItem record = movie();
        record.insertNoSqueeze("packages", QVector<int>{package});
        return record;
    }
    void setPermission(OrvUserProfile::PurchaseAllow allow)
    {
        m_rig->vod.factory.engine->currentProfile()->setPurchaseVodAllow(allow);
    }
    static Orv::PurchaseOption bonusOption(int price)
    {
        return Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByBonus).id(41).price(price).build();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ca = std::make_unique<SdpTestCa>();
        QVERIFY2(m_ca->generate(), qPrintable(m_ca->errorString()));
    }

    void init()
    {
        m_rig = std::make_unique<CardPurchaseRig>();
        QString why;
        QVERIFY2(m_rig->start(m_ca.get(), &why), qPrintable(why));
        m_shell = std::make_unique<RecordingUiShell>();
        m_modules = std::make_unique<Zu::DataModules>();
        m_modules->create(m_rig->vod.client.get(), &m_rig->ops->context);
        m_rig->ops->controller.modules = m_modules.get();
        m_cardOperations = std::make_unique<Zu::CardPayments::OperationsFactory>(m_rig->vod.client.get(), &m_rig->keeper);
        m_rig->services.cardOperations = m_cardOperations.get();
        Zu::NotificationsCollectionAccess::setInstance(m_rig->collection.get());
        m_rig->vod.client->account().isOss = true;
        setPermission(OrvUserProfile::PurchaseAllowed);
        QVERIFY(!movie().valueAsIntVector("packages").isEmpty());
        m_rig->vod.sim.clearRequests();
    }

    void cleanup()
    {
        Zu::NotificationsCollectionAccess::setInstance(nullptr);
        m_rig->services.cardOperations = nullptr;
        m_rig->ops->controller.modules = nullptr;
        m_cardOperations.reset();
        m_modules.reset();
        m_shell.reset();
        m_rig.reset();
    }

    // A price of -1 means no usage rules: a notice, and nothing is sent.
    void noUsageRulesSendsNothing()
    {
        const Orv::PurchaseOption option = Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByPriceList).id(7001).price(-1).build();
        Zu::MoviePurchase purchase(movie(), option);
        purchase.run();
        QCOMPARE(m_shell->notifications.size(), 1);
        QCOMPARE(m_shell->notifications.first().text, QStringLiteral("PURCHASE_UNAVAILIBLE_NO_USAGE_RULES"));
        QCOMPARE(purchaseRequests(), 0);
        QVERIFY(m_rig->ops->engine.notifications().isEmpty());
    }

    void bonusBalance_data()
    {
        QTest::addColumn<int>("priceAboveBalance");
        QTest::addColumn<bool>("enough");
        QTest::newRow("equal") << 0 << true;
        QTest::newRow("one above") << 1 << false;
    }

    // A balance equal to the price is enough; one point more is not.
    void bonusBalance()
    {
        QFETCH(int, priceAboveBalance);
        QFETCH(bool, enough);
        m_rig->vod.sim.setAnswer(QStringLiteral("ServiceAccount/get_bonus_info"),
                                 SdpSimulator::rowsAnswer("<row><balance>150</balance><bonusType>GOLD</bonusType></row>"));
        Orv::SdpBonuses *bonuses = m_modules->bonuses();
        QSignalSpy balance(bonuses, &Orv::SdpBonuses::balanceUpdated);
        bonuses->onAuthorizationDataLoaded(Orv::AuthorizationData{QStringLiteral("GOLD")});
        bonuses->reloadBalance();
        QVERIFY(balance.wait(10000) || !balance.isEmpty());
        QCOMPARE(bonuses->balance(), 150);

        Zu::MoviePurchase purchase(movie(), bonusOption(bonuses->balance() + priceAboveBalance));
        purchase.run();
        if (enough) {
            QTRY_VERIFY_WITH_TIMEOUT(findByText(QStringLiteral("MOVIE_PURCHASE_HEADER")), 10000);
            QVERIFY(!m_rig->ops->find(QStringLiteral("InsufficientBonuses")));
        } else {
            QVERIFY(m_rig->ops->find(QStringLiteral("InsufficientBonuses")));
            QVERIFY(!findByText(QStringLiteral("MOVIE_PURCHASE_HEADER")));
        }
        QCOMPARE(purchaseRequests(), 0);
    }

    // Permission 1 was answered with the PIN before: the purchase goes out
    // at once. Permission 2 asks first; "RENT" then buys and plays.
    void permissionDecidesConfirmation_data()
    {
        QTest::addColumn<int>("permission");
        QTest::newRow("with PIN") << int(OrvUserProfile::PurchaseWithPin);
        QTest::newRow("allowed") << int(OrvUserProfile::PurchaseAllowed);
    }

    void permissionDecidesConfirmation()
    {
        QFETCH(int, permission);
        setPermission(OrvUserProfile::PurchaseAllow(permission));
        Zu::MoviePurchase purchase(movie(), m_rig->option());
        purchase.run();
        const QString played = QStringLiteral("play %1 7001").arg(movieId());
        if (permission == OrvUserProfile::PurchaseAllowed) {
            QTRY_VERIFY_WITH_TIMEOUT(findByText(QStringLiteral("MOVIE_PURCHASE_HEADER")), 10000);
            QCOMPARE(purchaseRequests(), 0);
            const OrvNotificationPtr confirmation = findByText(QStringLiteral("MOVIE_PURCHASE_HEADER"));
            QCOMPARE(confirmation->priority(), OrvNotification::Highest);
            QCOMPARE(confirmation->actions().size(), 2);
            QCOMPARE(confirmation->actions().at(0).text, QStringLiteral("RENT"));
            m_rig->ops->engine.submit(confirmation, confirmation->actions().at(0));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->playback.calls, QStringList{played}, 10000);
        QCOMPARE(purchaseRequests(), 1);
    }

    // Without a financial account the card pays: an "isErotic" movie gets
    // the card offer, any other the preview first.
    void cardPathByErotic_data()
    {
        QTest::addColumn<bool>("erotic");
        QTest::newRow("erotic") << true;
        QTest::newRow("other") << false;
    }

    void cardPathByErotic()
    {
        QFETCH(bool, erotic);
        m_rig->vod.client->account().isOss = false;
        OrvDataStorageItem copy = movie();
        if (erotic)
            copy.insert("isErotic", true);
        Zu::MoviePurchase purchase(copy, m_rig->option());
        purchase.run();
        if (erotic) {
            QTRY_VERIFY_WITH_TIMEOUT(m_rig->ops->find(QLatin1String(kVodPurchaseCardOfferId)), 10000);
            QVERIFY(m_rig->playback.calls.isEmpty());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(m_rig->playback.calls,
                                      QStringList{QStringLiteral("preview %1").arg(copy.valueAsInt("id", -1))}, 10000);
            QVERIFY(!m_rig->ops->find(QLatin1String(kVodPurchaseCardOfferId)));
        }
        QCOMPARE(purchaseRequests(), 0);
    }

    // The starter lets the purchase go while the movie's video servers
    // load: the answer that comes later reaches nobody, and no notice or
    // purchase follows. A second purchase, queued behind it, shows the
    // notice the first would have shown.
    void disposedWhileServersLoad()
    {
        const QString notAvailable = QStringLiteral("NO MOVIE AVAILABLE. TRY AGAIN LATER");
        const OrvDataStorageItem first = movieWithoutServers(99);
        QVERIFY(!m_rig->vod.module->hasVideoServersForMovie(first));
        m_rig->vod.sim.setAnswerDelay(200);
        QPointer<Zu::MoviePurchase> purchase = new Zu::MoviePurchase(first, m_rig->option());
        int serverRequests = 0;
        const QMetaObject::Connection held =
            connect(&m_rig->vod.sim, &SdpSimulator::requestReceived, this, [&](const SdpSimulator::Request &request) {
                if (request.service != QLatin1String(kVodPurchaseServersService))
                    return;
                // The answer is held back by the delay: the purchase goes first.
                if (++serverRequests == 1 && purchase)
                    purchase->dispose();
            });
        purchase->run();
        QTRY_VERIFY_WITH_TIMEOUT(!purchase, 10000);
        QCOMPARE(serverRequests, 1);

        Zu::MoviePurchase probe(movieWithoutServers(98), m_rig->option());
        probe.run();
        QTRY_COMPARE_WITH_TIMEOUT(noticesWithText(notAvailable), 1, 10000);
        disconnect(held);
        m_rig->vod.sim.setAnswerDelay(0);
        QCOMPARE(serverRequests, 2);
        QVERIFY(m_rig->playback.calls.isEmpty());
        QCOMPARE(purchaseRequests(), 0);
    }

    // A free option plays a preview; only the preview of this movie that
    // ended well registers the option with the platform.
    void freePreviewThenRegistration_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("idOffset");
        QTest::addColumn<int>("registrations");
        QTest::newRow("preview ended well") << true << 0 << 1;
        QTest::newRow("preview failed") << false << 0 << 0;
        QTest::newRow("another movie's preview") << true << 1 << 0;
    }

    void freePreviewThenRegistration()
    {
        QFETCH(bool, success);
        QFETCH(int, idOffset);
        QFETCH(int, registrations);
        const Orv::PurchaseOption free =
            Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByPriceList).id(7001).price(0).build();
        Zu::MoviePurchase purchase(movie(), free);
        purchase.run();
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->playback.calls, QStringList{QStringLiteral("preview %1").arg(movieId())}, 10000);
        QVERIFY(m_rig->ops->engine.notifications().isEmpty());
        QCOMPARE(purchaseRequests(), 0);
        QVERIFY(m_rig->playback.previewCallback.isValid());
        QVERIFY(m_rig->playback.previewCallback.invoke(Q_ARG(bool, success), Q_ARG(int, movieId() + idOffset)));
        QCOMPARE(purchaseRequests(), registrations);
        for (const SdpSimulator::Request &request : m_rig->vod.sim.requests()) {
            if (!request.service.contains(QLatin1String("purchase"), Qt::CaseInsensitive))
                continue;
            // The price list's usage rule (8001 for the list 7001).
            QCOMPARE(request.item(QStringLiteral("contentId")), QString::number(movieId()));
            QCOMPARE(request.item(QStringLiteral("contentUsageRuleId")), QStringLiteral("8001"));
        }
        // The movie plays on whatever the answer: nothing else is started.
        QCOMPARE(m_rig->playback.calls.size(), 1);
    }

    // No card held: the registration collects one for this payment first.
    void cardRegistrationFirst()
    {
        m_rig->vod.client->account().isOss = false;
        m_rig->keeper.card.wipe();
        auto *purchase = new Zu::MoviePurchase(movie(), m_rig->option());
        purchase->run();
        QTRY_VERIFY_WITH_TIMEOUT(purchase->findChild<Zu::CardPayments::CardRegistration *>(), 10000);
        QVERIFY(purchase->findChild<Zu::CardPayments::CardRegistration *>()->paymentAtHand());
        QVERIFY(m_rig->playback.calls.isEmpty());
        delete purchase;
    }

    void unknownFranchiseDoesNothing()
    {
        Zu::FranchisePurchase purchase(Orv::PurchaseOption::Builder().type(Orv::PurchaseOption::ByFranchise).id(2001).price(500).franchiseId(4242).build());
        QSignalSpy success(&purchase, &Zu::OperationBase::success);
        purchase.run();
        QVERIFY(m_rig->ops->engine.notifications().isEmpty());
        QVERIFY(m_shell->notifications.isEmpty());
        QCOMPARE(purchaseRequests(), 0);
        QCOMPARE(success.count(), 0);
    }

    // With a financial account: a cancellable confirmation; a refusal shows
    // no success. Without one (and no earlier-account offer): the
    // not-available notice.
    void franchise()
    {
        auto *known = new Sdp::Franchise;
        known->id = 77;
        known->name = QStringLiteral("Saga");
        known->dsc = QStringLiteral("All %1 parts & more");
        m_modules->franchiseModule()->addFranchise(known);
        const Orv::PurchaseOption option = Orv::PurchaseOption::Builder()
                                               .type(Orv::PurchaseOption::ByFranchise)
                                               .id(4243)
                                               .price(500)
                                               .purchaseLevel(Sdp::ForeverLevel)
                                               .franchiseId(77)
                                               .build();
        {
            Zu::FranchisePurchase purchase(option);
            QSignalSpy success(&purchase, &Zu::OperationBase::success);
            purchase.run();
            const QString id = QLatin1String(Zu::FranchisePurchase::AskConfirmationNotificationId);
            QVERIFY(m_rig->ops->find(id));
            QCOMPARE(m_rig->ops->find(id)->text(), known->dsc);
            QCOMPARE(m_rig->ops->actionTexts(id), (QStringList{QStringLiteral("PURCHASE*"), QStringLiteral("CANCEL")}));
            QVERIFY(m_rig->ops->choose(id, QStringLiteral("PURCHASE")));
            QCOMPARE(success.count(), 0);
        }
        QVERIFY(!m_rig->ops->find(QLatin1String(Zu::FranchisePurchase::AskConfirmationNotificationId)));

        m_rig->vod.client->account().isOss = false;
        Zu::FranchisePurchase purchase(option);
        purchase.run();
        QVERIFY(findByText(QStringLiteral("NOT_AVAILABLE_SUBSCRIPTION_TEXT")));
        QCOMPARE(purchaseRequests(), 0);
    }

    // An accepted franchise purchase: one encoded request with the price
    // list's rule and package and the profile, the purchased line, success.
    void franchiseAccepted()
    {
        m_modules->franchiseModule()->priceLists()->reload({Sdp::ServiceInfo{1, QStringLiteral("VODPACKAGE")}});
        QTRY_VERIFY_WITH_TIMEOUT(m_modules->franchiseModule()->priceLists()->priceList(7001).isValid(), 10000);
        auto *known = new Sdp::Franchise;
        known->id = 78;
        known->name = QStringLiteral("Saga & %1 Co");
        known->dsc = QStringLiteral("All parts");
        m_modules->franchiseModule()->addFranchise(known);
        const Orv::PurchaseOption option = Orv::PurchaseOption::Builder()
                                               .type(Orv::PurchaseOption::ByFranchise)
                                               .id(7001)
                                               .price(100)
                                               .purchaseLevel(Sdp::ForeverLevel)
                                               .franchiseId(78)
                                               .build();
        m_rig->vod.sim.setAnswer(QLatin1String(kVodPurchaseFranchiseService), SdpSimulator::okAnswer({}));
        m_rig->vod.sim.clearRequests();
        Zu::FranchisePurchase purchase(option);
        QSignalSpy success(&purchase, &Zu::OperationBase::success);
        purchase.run();
        QVERIFY(m_rig->ops->choose(QLatin1String(Zu::FranchisePurchase::AskConfirmationNotificationId),
                                   QStringLiteral("PURCHASE")));
        QCOMPARE(success.count(), 1);
        QCOMPARE(m_shell->notifications.size(), 1);
        QCOMPARE(m_shell->notifications.first().header, QStringLiteral("FRANCHISE_PURCHASED"));
        const QList<SdpSimulator::Request> sent = m_rig->vod.sim.requestsFor(QLatin1String(kVodPurchaseFranchiseService));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("contentId")), QStringLiteral("78"));
        QCOMPARE(sent.first().item(QStringLiteral("dsc")), known->name);
        QCOMPARE(sent.first().item(QStringLiteral("contentPackageId")), QStringLiteral("1"));
        QVERIFY(!sent.first().item(QStringLiteral("profileId")).isEmpty());
        QVERIFY(!m_rig->ops->find(QLatin1String(Zu::FranchisePurchase::AskConfirmationNotificationId)));
    }

    // The platform took a purchase whose answer was lost, and the records
    // cannot tell yet: no refusal and no play, the checking notice; the
    // movie asked for again sends nothing and says the same.
    void unansweredPurchaseIsBeingChecked()
    {
        setPermission(OrvUserProfile::PurchaseWithPin);
        m_rig->vod.sim.setFault(QStringLiteral("VideoMovie/purchase_no_content"), SdpSimulator::HandledThenReset);
        m_rig->vod.sim.setFault(QStringLiteral("ServiceAccount/list_purchased"), SdpSimulator::HttpError);
        const QString checking = QStringLiteral("PURCHASE_IS_BEING_CHECKED");
        for (int attempt = 1; attempt <= 2; ++attempt) {
            Zu::MoviePurchase purchase(movie(), m_rig->option());
            purchase.run();
            QTRY_COMPARE_WITH_TIMEOUT(m_shell->notifications.size(), attempt, 10000);
            QCOMPARE(m_shell->notifications.last().header, checking);
            QCOMPARE(m_rig->vod.sim.requestsFor(QStringLiteral("VideoMovie/purchase_no_content")).size(), 1);
        }
        QVERIFY(m_rig->playback.calls.isEmpty());
    }

    // A movie bought before stays bought and playable when the purchase
    // gate's check of a lost answer cannot reload the records.
    void boughtMovieSurvivesAFailedReload()
    {
        setPermission(OrvUserProfile::PurchaseWithPin);
        const OrvDataStorageItem bought = movie();
        Zu::MoviePurchase first(bought, m_rig->option());
        first.run();
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->playback.calls.size(), 1, 10000);
        QVERIFY(m_rig->vod.module->isMoviePurchased(bought));

        const OrvDataStorageItem other = movie(1);
        QVERIFY(!other.isEmpty());
        QVERIFY(!m_rig->vod.module->isMoviePurchased(other));
        m_rig->vod.sim.setFault(QStringLiteral("VideoMovie/purchase_no_content"), SdpSimulator::HandledThenReset);
        m_rig->vod.sim.setFault(QStringLiteral("ServiceAccount/list_purchased"), SdpSimulator::ConnectionReset);
        QSignalSpy reloaded(m_rig->vod.module->purchaseRecords(), &Sdp::PurchaseRecords::reloaded);
        Zu::MoviePurchase second(other, m_rig->option());
        second.run();
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.count(), 1, 10000);
        QVERIFY(m_rig->vod.module->purchaseRecords()->lastLoadFailed());
        QVERIFY(m_rig->vod.module->isMoviePurchased(bought));
        QVERIFY(m_rig->vod.module->isMovieAvailableForView(bought));
    }

    // The season always asks; a refused purchase plays nothing.
    void seasonAsksAndReportsRefusal()
    {
        OrvDataStorageItem record;
        record.insert("id", 424242);
        record.insert("name", QStringLiteral("Season %2"));
        Zu::SeasonPurchase purchase(Sdp::Season(record), m_rig->option(), m_rig->vod.module.get(), nullptr);
        setPermission(OrvUserProfile::PurchaseWithPin);
        purchase.run();
        const OrvNotificationPtr confirmation = findByText(QStringLiteral("SEASON_PURCHASE_HEADER"));
        QVERIFY(confirmation);
        // Filled in one pass: the name's own "%2" stays.
        QVERIFY(confirmation->text().contains(QLatin1String("Season %2")));
        m_rig->ops->engine.submit(confirmation, confirmation->actions().at(0));
        QVERIFY(m_rig->playback.calls.isEmpty());
    }
};

QTEST_MAIN(TestVodPurchase)
#include "tst_vodpurchase.moc"
