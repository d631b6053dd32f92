// Movies and seasons paid by card: the order at the platform, the charge at
// the bank, the registration under the order id, and every way this chain
// can end, with the busy state counted.

#include "cardpurchaserig.h"
#include "core/orvapplication.h"
#include "operations/bankstatusguard.h"
#include "operations/delayedvodpurchasebycard.h"
#include "operations/vodpurchasebycard.h"
#include "platform/typed/sdppurchasemodule.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const char kCardOrderService[] = "PaymentSystem/createContentPayment";
const char kCardMovieRegistration[] = "VideoMovie/purchase_no_content";
const char kCardOfferId[] = "OfferPurchaseVodNotificationId";

// Busy-state changes as (entered, left).
struct BusyCount
{
    explicit BusyCount(OrvApplication *app) : spy(app, &OrvApplication::hourGlassedStateChanged) { }
    int entered() const { return count(true); }
    int left() const { return count(false); }
    int count(bool flag) const
    {
        int n = 0;
        for (const QList<QVariant> &args : spy)
            n += args.first().toBool() == flag ? 1 : 0;
        return n;
    }
    QSignalSpy spy;
};

} // namespace

class TestVodPurchaseByCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<SdpTestCa> m_ca;
    std::unique_ptr<CardPurchaseRig> m_rig;
    QString m_orderId;
    int m_registrationFailures = 0;
    int m_registrationCode = 500;

    template<class Operation>
    Operation *makePurchase(QObject *parent, int contentType = 1)
    {
        auto *purchase = new Operation(appContext(), parent);
        purchase->setPurchaseOption(m_rig->option());
        purchase->setContentType(Sdp::ContentType(contentType));
        purchase->setContentId(m_rig->vod.routes.movies.firstKey());
        purchase->setContentName(QStringLiteral("Big Fish"));
        OrvDataStorageItem movie;
        movie.insert("id", m_rig->vod.routes.movies.firstKey());
        purchase->setMovieToPlay(movie);
        return purchase;
    }

    QList<SdpSimulator::Request> registrations() const
    {
        return m_rig->vod.sim.requestsFor(QString::fromLatin1(kCardMovieRegistration));
    }

    QStringList headers() const
    {
        QStringList list;
        for (const OrvNotificationPtr &n : m_rig->ops->engine.notifications())
            list << n->header();
        return list;
    }

    QString lastText() const
    {
        const QList<OrvNotificationPtr> all = m_rig->ops->engine.notifications();
        return all.isEmpty() ? QString() : all.last()->text();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_ca = std::make_unique<SdpTestCa>();
        if (!m_ca->generate())
            QSKIP(qPrintable(m_ca->errorString()));
    }

    void init()
    {
        m_rig = std::make_unique<CardPurchaseRig>();
        QString why;
        QVERIFY2(m_rig->start(m_ca.get(), &why), qPrintable(why));
        m_orderId = QStringLiteral("a&b #1");
        m_registrationFailures = 0;
        m_registrationCode = 500;
        m_rig->vod.sim.setHandler(QString::fromLatin1(kCardOrderService), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer("<row><orderId>" + m_orderId.toHtmlEscaped().toUtf8() + "</orderId></row>");
            return response;
        });
        m_rig->vod.sim.setHandler(QString::fromLatin1(kCardMovieRegistration), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            if (m_registrationFailures > 0) {
                --m_registrationFailures;
                response.body = SdpSimulator::errorAnswer(m_registrationCode, QStringLiteral("not now"));
            } else {
                response.body = SdpSimulator::okAnswer({});
            }
            return response;
        });
        Zu::VodPurchaseByCardBase::setRegistrationRetryInterval(10);
        Zu::BankStatusGuard::setDefaultTimeout(Zu::BankStatusGuard::DefaultTimeoutMsecs);
    }

    void cleanup()
    {
        m_rig.reset();
        Zu::VodPurchaseByCardBase::setRegistrationRetryInterval(Zu::VodPurchaseByCardBase::DefaultRegistrationRetryIntervalMsecs);
        Zu::BankStatusGuard::setDefaultTimeout(Zu::BankStatusGuard::DefaultTimeoutMsecs);
    }

    void offerMasksTheCard()
    {
        QObject owner;
        auto *purchase = makePurchase<Zu::VodPurchaseByCard>(&owner);
        purchase->run();
        const OrvNotificationPtr offer = m_rig->ops->find(QString::fromLatin1(kCardOfferId));
        QVERIFY(offer);
        QCOMPARE(offer->priority(), OrvNotification::Highest);
        QVERIFY2(offer->text().contains(QStringLiteral("4276 **** **** 1234")), qPrintable(offer->text()));
        QVERIFY(!offer->text().contains(QStringLiteral("12345678")));
        QVERIFY(offer->text().contains(QStringLiteral("Big Fish")));
        QCOMPARE(m_rig->ops->actionTexts(QString::fromLatin1(kCardOfferId)), QStringList({"OK*", "CANCEL"}));
        QCOMPARE(Zu::VodPurchaseByCard::maskedCardNumber(QStringLiteral("4276123456781234")).size(), 19);
        // Refusing orders nothing.
        QSignalSpy finished(purchase, &Zu::VodPurchaseByCardBase::finished);
        QVERIFY(m_rig->ops->choose(QString::fromLatin1(kCardOfferId), QStringLiteral("CANCEL")));
        QCOMPARE(finished.count(), 1);
        QVERIFY(m_rig->vod.sim.requestsFor(QString::fromLatin1(kCardOrderService)).isEmpty());
        // The card went with the cancelled purchase.
        QVERIFY(!m_rig->keeper.hasRegisteredCard());
    }

    // A purchase deleted before its order takes its card along.
    void deletedPurchaseLeavesNoCard()
    {
        QObject owner;
        auto *purchase = makePurchase<Zu::VodPurchaseByCard>(&owner);
        purchase->run();
        QVERIFY(!m_rig->keeper.hasRegisteredCard());
        delete purchase;
        QVERIFY(!m_rig->keeper.hasRegisteredCard());
        QVERIFY(m_rig->vod.sim.requestsFor(QString::fromLatin1(kCardOrderService)).isEmpty());
        QCOMPARE(m_rig->processor.requestCount(), 0);
    }

    void chainEnds_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("payStatus");
        QTest::addColumn<int>("registrationFailures");
        QTest::addColumn<int>("registrationCode");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QString>("header");
        QTest::newRow("confirmed") << int(FakeCardProcessor::PayStatus) << 1 << 0 << 0 << 1 << "OPERATION_SUCCEFULL";
        QTest::newRow("confirmed later") << int(FakeCardProcessor::PayStatus) << 3 << 0 << 0 << 1 << "OPERATION_SUCCEFULL";
        QTest::newRow("bought already (12)") << int(FakeCardProcessor::PayStatus) << 1 << 1 << 12 << 1 << "OPERATION_SUCCEFULL";
        QTest::newRow("registered on the second try") << int(FakeCardProcessor::PayStatus) << 1 << 1 << 500 << 2
                                                      << "OPERATION_SUCCEFULL";
        QTest::newRow("never registered") << int(FakeCardProcessor::PayStatus) << 1 << 9 << 500 << 4 << "SDP_ERROR";
        QTest::newRow("declined") << int(FakeCardProcessor::PayStatus) << 7 << 0 << 0 << 0 << "PAYMENT_FAILED_HEADER";
        QTest::newRow("bank refused") << int(FakeCardProcessor::RequestRefused) << 0 << 0 << 0 << 0 << "PAYMENT_FAILED_HEADER";
    }
    void chainEnds()
    {
        QFETCH(int, script);
        QFETCH(int, payStatus);
        QFETCH(int, registrationFailures);
        QFETCH(int, registrationCode);
        QFETCH(int, attempts);
        QFETCH(QString, header);
        m_rig->processor.setScript(FakeCardProcessor::Script(script), payStatus);
        m_registrationFailures = registrationFailures;
        m_registrationCode = registrationCode;
        BusyCount busy(orvApp);
        QObject owner;
        auto *purchase = makePurchase<Zu::VodPurchaseByCard>(&owner);
        QSignalSpy finished(purchase, &Zu::VodPurchaseByCardBase::finished);
        purchase->run();
        QVERIFY(m_rig->ops->choose(QString::fromLatin1(kCardOfferId), QStringLiteral("OK")));
        QCOMPARE(busy.entered(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(headers().contains(header), 20000);
        // Once for the order and the charge, once more while retrying.
        QCOMPARE(busy.entered(), attempts > 1 ? 2 : 1);
        QCOMPARE(busy.left(), busy.entered());
        QVERIFY(!orvApp->isRCUSuspended());

        QCOMPARE(m_rig->vod.sim.requestsFor(QString::fromLatin1(kCardOrderService)).size(), 1);
        QCOMPARE(m_rig->processor.requestCount(), 1);
        QVERIFY2(m_rig->processor.bodyFaults().isEmpty(), qPrintable(m_rig->processor.bodyFaults().join(';')));
        QCOMPARE(registrations().size(), attempts);
        for (const SdpSimulator::Request &request : registrations()) {
            QCOMPARE(request.item(QStringLiteral("orderId")), m_orderId);
            QVERIFY(request.rawQuery.contains("orderId=a%26b%20%231&"));
            QVERIFY(request.rawQuery.contains("assetName=Big%20Fish&"));
        }
        // The card left with the request; nothing of it stays in the payment.
        QCOMPARE(m_rig->keeper.payments.size(), 1);
        QVERIFY(m_rig->keeper.payments.first());
        QVERIFY(!m_rig->keeper.payments.first()->card().isValid());
        QCOMPARE(m_rig->keeper.amount, 100);
        QVERIFY(!m_rig->keeper.hasRegisteredCard());

        if (header == QLatin1String("OPERATION_SUCCEFULL")) {
            QCOMPARE(finished.count(), 0);
            QVERIFY(lastText().contains(QStringLiteral("Big Fish")));
            const OrvNotificationPtr done = m_rig->ops->engine.notifications().last();
            QCOMPARE(done->defaultAction().text, QStringLiteral("PLAY"));
            m_rig->ops->engine.submit(done, done->defaultAction());
            QCOMPARE(m_rig->playback.calls,
                     QStringList{QStringLiteral("play %1 7001").arg(m_rig->vod.routes.movies.firstKey())});
            OrvDataStorageItem bought;
            bought.insert("id", m_rig->vod.routes.movies.firstKey());
            QVERIFY(m_rig->vod.module->isMoviePurchased(bought));
        } else if (header == QLatin1String("SDP_ERROR")) {
            // The charge is not lost: the user gets the order id.
            QVERIFY2(lastText().contains(m_orderId), qPrintable(lastText()));
            QCOMPARE(m_rig->ops->engine.notifications().last()->priority(), OrvNotification::Highest);
            QCOMPARE(finished.count(), 1);
        } else {
            QCOMPARE(finished.count(), 1);
            QVERIFY(m_rig->playback.calls.isEmpty());
        }
        QCOMPARE(finished.count(), 1);
    }

    void orderRefusedChargesNothing()
    {
        m_rig->vod.sim.setHandler(QString::fromLatin1(kCardOrderService), [](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::errorAnswer(77, QStringLiteral("no orders %1 %2 today"));
            return response;
        });
        BusyCount busy(orvApp);
        QObject owner;
        auto *purchase = makePurchase<Zu::DelayedVodPurchaseByCard>(&owner);
        QSignalSpy finished(purchase, &Zu::VodPurchaseByCardBase::finished);
        purchase->onPreviewFinished(true, m_rig->vod.routes.movies.firstKey());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(headers(), QStringList{QStringLiteral("SDP_ERROR")});
        QCOMPARE(lastText(), QStringLiteral("no orders %1 %2 today"));
        QCOMPARE(busy.entered(), 1);
        QCOMPARE(busy.left(), 1);
        QCOMPARE(m_rig->processor.requestCount(), 0);
        QVERIFY(!m_rig->keeper.hasRegisteredCard());
        QCOMPARE(m_rig->ops->controller.calls, QStringList{QStringLiteral("stopVideoPlayback")});
    }

    void silentBankEndsByTheGuard()
    {
        Zu::BankStatusGuard::setDefaultTimeout(50);
        m_rig->processor.setScript(FakeCardProcessor::Stall);
        BusyCount busy(orvApp);
        QObject owner;
        auto *purchase = makePurchase<Zu::VodPurchaseByCard>(&owner);
        QSignalSpy finished(purchase, &Zu::VodPurchaseByCardBase::finished);
        purchase->run();
        QVERIFY(m_rig->ops->choose(QString::fromLatin1(kCardOfferId), QStringLiteral("OK")));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QVERIFY(purchase->bankStatusGuard()->hasExpired());
        QCOMPARE(headers(), QStringList{QStringLiteral("PAYMENT_FAILED_HEADER")});
        QCOMPARE(busy.left(), 1);
        QVERIFY(registrations().isEmpty());
    }

    // The purchase gate is held from the order to the registration: while
    // another purchase waits nothing is ordered or charged.
    void orderPassesThePurchaseGate()
    {
        Sdp::PurchaseModule *gate = Sdp::PurchaseModule::instance();
        const int movieId = m_rig->vod.routes.movies.firstKey();
        const quint64 other = gate->holdGate(1, Sdp::ContentSeason);
        QVERIFY(other != 0);
        QObject owner;
        auto *refused = makePurchase<Zu::DelayedVodPurchaseByCard>(&owner);
        QSignalSpy refusedEnd(refused, &Zu::VodPurchaseByCardBase::finished);
        refused->onPreviewFinished(true, movieId);
        QCOMPARE(refusedEnd.count(), 1);
        QVERIFY(m_rig->vod.sim.requestsFor(QString::fromLatin1(kCardOrderService)).isEmpty());
        QCOMPARE(m_rig->processor.requestCount(), 0);
        // The refused purchase took its card along: nothing is left for the next.
        QVERIFY(!m_rig->keeper.hasRegisteredCard());
        gate->releaseGate(other);

        // The user enters the card again for the next purchase.
        m_rig->keeper.card = CardPurchaseRig::testCard();
        auto *purchase = makePurchase<Zu::DelayedVodPurchaseByCard>(&owner);
        QSignalSpy finished(purchase, &Zu::VodPurchaseByCardBase::finished);
        purchase->onPreviewFinished(true, movieId);
        QVERIFY(gate->isPurchaseWaiting());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QVERIFY(!gate->isPurchaseWaiting());
        QCOMPARE(registrations().size(), 1);
        QCOMPARE(m_rig->processor.requestCount(), 1);
    }

    void delayedPurchase_data()
    {
        QTest::addColumn<bool>("previewBought");
        QTest::addColumn<bool>("otherMovie");
        QTest::addColumn<int>("payStatus");
        QTest::addColumn<int>("registrationFailures");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("charges");
        QTest::newRow("bought") << true << false << 1 << 0 << "MOVIE_SUCCESSFULLY_PURCHASED" << false << 1;
        QTest::newRow("cancelled preview") << false << false << 1 << 0 << "" << false << 0;
        QTest::newRow("another movie") << true << true << 1 << 0 << "" << false << 0;
        QTest::newRow("declined") << true << false << 2 << 0 << "PAYMENT_FAILED_HEADER" << true << 1;
        QTest::newRow("never registered") << true << false << 1 << 9 << "SDP_ERROR" << true << 1;
    }
    void delayedPurchase()
    {
        QFETCH(bool, previewBought);
        QFETCH(bool, otherMovie);
        QFETCH(int, payStatus);
        QFETCH(int, registrationFailures);
        QFETCH(QString, header);
        QFETCH(bool, stopped);
        QFETCH(int, charges);
        m_rig->processor.setScript(FakeCardProcessor::PayStatus, payStatus);
        m_registrationFailures = registrationFailures;
        QObject owner;
        auto *purchase = makePurchase<Zu::DelayedVodPurchaseByCard>(&owner);
        QSignalSpy finished(purchase, &Zu::VodPurchaseByCardBase::finished);
        purchase->run();
        const int movieId = m_rig->vod.routes.movies.firstKey();
        QCOMPARE(m_rig->playback.calls, QStringList{QStringLiteral("preview %1").arg(movieId)});
        const int reported = otherMovie ? movieId + 1 : movieId;
        QVERIFY(m_rig->playback.previewCallback.invoke(Q_ARG(bool, previewBought), Q_ARG(int, reported)));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(m_rig->processor.requestCount(), charges);
        QCOMPARE(headers(), header.isEmpty() ? QStringList() : QStringList{header});
        QCOMPARE(m_rig->ops->controller.calls.contains(QStringLiteral("stopVideoPlayback")), stopped);
        if (header == QLatin1String("MOVIE_SUCCESSFULLY_PURCHASED"))
            QCOMPARE(m_rig->ops->engine.notifications().last()->priority(), OrvNotification::Lowest);
    }

    void ownerGoneDuringRegistration()
    {
        // The owner goes while the registration request waits for its answer.
        m_rig->processor.setScript(FakeCardProcessor::PayStatus, 1);
        BusyCount busy(orvApp);
        auto *owner = new QObject;
        auto *purchase = makePurchase<Zu::VodPurchaseByCard>(owner);
        QPointer<Zu::VodPurchaseByCard> watched(purchase);
        m_rig->vod.sim.setHandler(QString::fromLatin1(kCardMovieRegistration), [owner](const SdpSimulator::Request &) {
            delete owner;
            SdpSimulator::Response response;
            response.body = SdpSimulator::errorAnswer(500, QStringLiteral("late"));
            return response;
        });
        purchase->run();
        QVERIFY(m_rig->ops->choose(QString::fromLatin1(kCardOfferId), QStringLiteral("OK")));
        QTRY_VERIFY_WITH_TIMEOUT(!watched, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(busy.left(), 1, 5000);
        QCOMPARE(busy.entered(), 1);
        QCOMPARE(registrations().size(), 1);
        QVERIFY(headers().isEmpty());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    TestVodPurchaseByCard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vodpurchasebycard.moc"
