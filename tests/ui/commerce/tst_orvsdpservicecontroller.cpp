#include "servicematrixplatform.h"

#include "commerce/orvservicefilter.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/sdpobjecttype.h"

#include <QtCore/QUrlQuery>

namespace {
using Events = QList<QPair<int, int>>;
using E = OrvSDPServiceControllerEvent;

const char ReloadLine[] = "command?commandType=Control&commandName=reloadServices";

QList<int> ids(const QList<OrvDataStorageItem> &records)
{
    QList<int> result;
    for (const OrvDataStorageItem &record : records)
        result << record.valueAsInt("id", 0);
    return result;
}

// The decoded value of a query item of a request string.
QString item(const QString &request, const QString &name)
{
    return QUrlQuery(request.section(QLatin1Char('?'), 1)).queryItemValue(name, QUrl::FullyDecoded);
}
} // namespace

class tst_OrvSDPServiceController : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceMatrixPlatform> p;

    OrvSDPServiceController *services() const { return p->services(); }
    bool start()
    {
        return p->connect() && p->load();
    }

private Q_SLOTS:
    void init()
    {
        p.reset(new ServiceMatrixPlatform);
        p->routes.generate();
    }
    void cleanup() { p.reset(); }

    void loadsTheOfferTheStatesAndTheRelations()
    {
        QVERIFY(p->connect());
        QSignalSpy failed(services(), &OrvSdpServiceControl::servicesFailed);
        QSignalSpy changed(services(), &OrvSdpServiceControl::servicesChanged);
        QVERIFY(!services()->isReady());
        QVERIFY(services()->services(QStringLiteral("CHANNELPACKAGE")).isEmpty());
        QVERIFY(p->load());
        QVERIFY(services()->isReady());
        QCOMPARE(failed.size(), 0);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(p->requests("ChannelPackage/list_incompatible_packages"), 1);
        QCOMPARE(p->requests("ChannelPackage/list_exclusive_packages"), 1);
        const auto offer = p->sim.requestsFor(QStringLiteral("ProductOffer/list_services_terminal"));
        QCOMPARE(offer.size(), 1);
        QCOMPARE(offer.first().item(QStringLiteral("productOfferId")), QStringLiteral("12"));
        QCOMPARE(offer.first().item(QStringLiteral("terminalType")), QStringLiteral("1"));
        // Every one of the 21 kinds arrives under its own type.
        for (int type = 1; type <= 21; ++type) {
            const QList<Orv::SdpService> list = services()->services(Orv::SdpServiceType(type));
            QVERIFY2(!list.isEmpty(), qPrintable(QString::number(type)));
            for (const Orv::SdpService &service : list)
                QCOMPARE(int(service.typeCode()), type);
        }
        // Sorted by "sortOrder": the group (30..32) before package 1 (100).
        QCOMPARE(ids(services()->services(QStringLiteral("CHANNELPACKAGE"))), (QList<int>{30, 31, 32, 1}));
        QCOMPARE(ids(services()->activeServices(QString(), false)), (QList<int>{12, 1}));
        QVERIFY(services()->isActive(OrvId(12)));
        QCOMPARE(services()->serviceState(OrvId(12)).activeEndTime_t(), p->routes.now + 6 * 86400);
        QCOMPARE(ids(services()->abonementsDenyingReplay()), (QList<int>{12}));
        QCOMPARE(ids(services()->vodAbonementsByLabel(QStringLiteral("cinema"))), (QList<int>{12}));
        QCOMPARE(Orv::SdpService::controller(), static_cast<OrvSdpServiceControl *>(services()));
    }

    void failuresAreReportedOnce_data()
    {
        QTest::addColumn<int>("offerCode");
        QTest::addColumn<int>("statesCode");
        QTest::addColumn<int>("relationRequests");
        QTest::newRow("offer refused") << 3 << 0 << 0;
        QTest::newRow("first states refused") << 0 << 7 << 0;
    }
    void failuresAreReportedOnce()
    {
        QFETCH(int, offerCode);
        QFETCH(int, statesCode);
        QFETCH(int, relationRequests);
        p->routes.offerCode = offerCode;
        p->routes.statesCode = statesCode;
        QVERIFY(p->connect());
        QSignalSpy failed(services(), &OrvSdpServiceControl::servicesFailed);
        QSignalSpy loaded(services(), &OrvSdpServiceControl::servicesLoaded);
        QSignalSpy clientFailed(p->client.get(), &OrvSDP::servicesLoadingFailed);
        p->client->loadServices();
        QVERIFY(failed.wait(10000) || failed.size() == 1);
        QCOMPARE(clientFailed.size(), 1);
        // Nothing more follows: a later turn of the loop adds nothing.
        QTRY_COMPARE(p->requests("ServiceAccount/list_services"), offerCode ? 0 : 1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(loaded.size(), 0);
        QVERIFY(!services()->isReady());
        QCOMPARE(p->requests("ChannelPackage/list_exclusive_packages"), relationRequests);
        QVERIFY(services()->activeServices(QString(), false).isEmpty());
    }

    void reloadPushEndsWithServicesChanged()
    {
        QVERIFY(start());
        QSignalSpy loaded(services(), &OrvSdpServiceControl::servicesLoaded);
        QSignalSpy changed(services(), &OrvSdpServiceControl::servicesChanged);
        p->routes.setState(2, 1, p->routes.now, p->routes.now + 3600);
        p->client->onNotification(QLatin1String(ReloadLine));
        QVERIFY(changed.wait(10000) || changed.size() == 1);
        QCOMPARE(loaded.size(), 0);
        QVERIFY(services()->isActive(OrvId(2)));
        // A later failed load still ends as a change, with the states kept.
        p->routes.statesCode = 9;
        services()->reloadServiceStates();
        QTRY_COMPARE(changed.size(), 2);
        QVERIFY(services()->isReady());
    }

    void pushDuringASubscriptionReloadsOnceAfterIt()
    {
        QVERIFY(start());
        bool pushed = false;
        OrvSDP *client = p->client.get();
        SdpServiceRoutes *routes = &p->routes;
        p->sim.setHandler(QStringLiteral("ServiceAccount/subscribe_on"), [&pushed, client, routes](const SdpSimulator::Request &request) {
            if (!pushed) {
                pushed = true;
                // Arrives while the client waits for this answer.
                QMetaObject::invokeMethod(client, "onNotification", Qt::QueuedConnection, Q_ARG(QString, QLatin1String(ReloadLine)));
            }
            routes->setState(request.item(QStringLiteral("serviceSpecId")).toInt(), 1, routes->now, 0);
            SdpSimulator::Response response;
            response.body = SdpSimulator::okAnswer({});
            return response;
        });
        QSignalSpy changed(services(), &OrvSdpServiceControl::servicesChanged);
        const int loads = p->requests("ServiceAccount/list_services");
        QVERIFY(services()->subscribe(OrvId(2), nullptr));
        QVERIFY(pushed);
        QCOMPARE(p->requests("ServiceAccount/list_services"), loads);
        QVERIFY(changed.wait(10000) || changed.size() == 1);
        QCOMPARE(p->requests("ServiceAccount/list_services"), loads + 1);
        QSignalSpy events(services(), &OrvSdpServiceControl::changeEvent);
        QVERIFY(services()->subscribe(OrvId(4), nullptr));
        QTRY_VERIFY(caughtEvents(events).contains(qMakePair(int(E::SubscriptionSucceeded), 4)));
        QCOMPARE(p->requests("ServiceAccount/list_services"), loads + 1);
        QCOMPARE(changed.size(), 1);
    }

    void priceUpdates_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("price");
        QTest::addColumn<int>("warnings");
        QTest::newRow("applied") << "command?commandType=Control&commandName=updateServicePrice&serviceId=15&price=9900" << 9900 << 0;
        QTest::newRow("white space around")
            << "  command?commandType=Control&commandName=updateServicePrice&serviceId=15&price=9900 \n" << 9900 << 0;
        QTest::newRow("unknown service") << "command?commandType=Control&commandName=updateServicePrice&serviceId=99&price=1" << 15000
                                         << 1;
        QTest::newRow("price not a number")
            << "command?commandType=Control&commandName=updateServicePrice&serviceId=15&price=free" << 15000 << 1;
        QTest::newRow("negative price") << "command?commandType=Control&commandName=updateServicePrice&serviceId=15&price=-5"
                                        << 15000 << 1;
        QTest::newRow("other command type") << "command?commandType=Info&commandName=updateServicePrice&serviceId=15&price=1"
                                            << 15000 << 0;
    }
    void priceUpdates()
    {
        QFETCH(QString, line);
        QFETCH(int, price);
        QFETCH(int, warnings);
        QVERIFY(start());
        QSignalSpy events(services(), &OrvSdpServiceControl::changeEvent);
        OrvLogCapture log(OrvLog::Warning);
        p->client->onNotification(line);
        QCOMPARE(services()->service(15).valueAsInt("price", -1), price);
        QCOMPARE(log.count("SERVICE_CONTROLLER:"), warnings);
        QCoreApplication::processEvents();
        QCOMPARE(events.size(), 0);
    }

    void eventsComeInOrderOnePerTurn()
    {
        QVERIFY(start());
        QSignalSpy events(services(), &OrvSdpServiceControl::changeEvent);
        services()->sendEvent(E(E::Quota, 7));
        services()->sendEvent(E(E::Other, 8));
        QCOMPARE(events.size(), 0);
        QTRY_COMPARE(events.size(), 2);
        QCOMPARE(caughtEvents(events), (Events{{E::Quota, 7}, {E::Other, 8}}));
        services()->sendEvent(E(E::Abonement, 9));
        services()->sendEvent(E(E::ServicesExpired, 10));
        services()->executePostedEvents();
        QCOMPARE(events.size(), 4);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(caughtEvents(events).mid(2), (Events{{E::Abonement, 9}, {E::ServicesExpired, 10}}));
    }

    void serviceTypesAndDiscriminators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("serviceType");
        QTest::addColumn<int>("objectType");
        QTest::newRow("package") << "CHANNELPACKAGE" << true << 3;
        QTest::newRow("package, lower case") << "channelpackage" << true << 3;
        QTest::newRow("series package") << "SeriesPackage" << true << 3;
        QTest::newRow("karaoke package is no such type") << "KARAOKEPACKAGE" << false << 0;
        QTest::newRow("bundle, lower case") << "bundlepackage" << true << 3;
        QTest::newRow("quota discriminator") << "ZuUGCQuota" << true << 3;
        QTest::newRow("activation service") << "ACTIVATIONSERVICE" << true << 0;
        QTest::newRow("movie, lower case") << "videomovie" << false << 1;
        QTest::newRow("content bundle") << "ContentBundle" << false << 2;
        QTest::newRow("series") << "Series" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
    }
    void serviceTypesAndDiscriminators()
    {
        QFETCH(QString, text);
        QFETCH(bool, serviceType);
        QFETCH(int, objectType);
        QCOMPARE(OrvSDPServiceController::isServiceTypeName(text), serviceType);
        QCOMPARE(Sdp::objectTypeFromDiscriminator(text), objectType);
    }

    void typedEventOfAStateChange_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("event");
        QTest::newRow("package") << "CHANNELPACKAGE" << int(E::ChannelPackageSubscriptionChanged);
        QTest::newRow("package, lower case") << "channelpackage" << int(E::Other);
        QTest::newRow("bundle") << "BUNDLEPACKAGE" << int(E::BundlePackageSubscriptionChanged);
        QTest::newRow("quota") << "ZUUGCQUOTA" << int(E::Quota);
        QTest::newRow("activation") << "ACTIVATIONSERVICE" << int(E::ActivationPackage);
        QTest::newRow("external VOD") << "EXTERNALVODSERVICE" << int(E::ExternalVod);
        QTest::newRow("karaoke subscription") << "KARAOKEABONEMENT" << int(E::Abonement);
        QTest::newRow("VOD package") << "VODPACKAGE" << int(E::Other);
    }
    void typedEventOfAStateChange()
    {
        QFETCH(QString, type);
        QFETCH(int, event);
        OrvDataStorageItem record;
        record.insert("id", 3);
        record.insert("type", type);
        const E result = OrvSDPServiceController::generateTypedSubscriptionEvent(Orv::SdpService(record), true);
        QCOMPARE(result.type(), event);
        QCOMPARE(result.serviceId(), 3);
    }

    void subscriptionAnswers_data()
    {
        QTest::addColumn<bool>("subscribing");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("result");
        QTest::addColumn<Events>("events");
        QTest::addColumn<bool>("activeAfter");
        QTest::addColumn<bool>("delayed");
        // Service 16 is an inactive bundle, 12 an active VOD subscription.
        QTest::newRow("subscribe, 0") << true << 0 << true << Events{{E::BundlePackageSubscriptionChanged, 16}, {E::SubscriptionSucceeded, 16}}
                                      << true << false;
        QTest::newRow("subscribe, 15") << true << 15 << false
                                       << Events{{E::BundlePackageSubscriptionChanged, 16}, {E::SubscriptionSucceeded, 16}} << true
                                       << false;
        QTest::newRow("subscribe, 16") << true << 16 << false
                                       << Events{{E::BundlePackageSubscriptionChanged, 16}, {E::SubscriptionSucceeded, 16}} << true
                                       << false;
        QTest::newRow("subscribe, 2") << true << 2 << false << Events{{E::SubscriptionRequestAccepted, 16}} << false << true;
        QTest::newRow("subscribe, 11") << true << 11 << false << Events{{E::SubscriptionFailed, 16}} << false << false;
        QTest::newRow("unsubscribe, 0") << false << 0 << true << Events{{E::Abonement, 12}, {E::UnsubscriptionSucceeded, 12}} << false
                                        << false;
        QTest::newRow("unsubscribe, 15") << false << 15 << false << Events{{E::Abonement, 12}, {E::UnsubscriptionSucceeded, 12}}
                                         << false << false;
        QTest::newRow("unsubscribe, 16") << false << 16 << false << Events{{E::Abonement, 12}, {E::UnsubscriptionSucceeded, 12}}
                                         << false << false;
        QTest::newRow("unsubscribe, 2") << false << 2 << false << Events{{E::SubscriptionRequestAccepted, 12}} << true << true;
        QTest::newRow("unsubscribe, 11") << false << 11 << false << Events{{E::UnsubscriptionFailed, 12}} << true << false;
    }
    void subscriptionAnswers()
    {
        QFETCH(bool, subscribing);
        QFETCH(int, code);
        QFETCH(bool, result);
        QFETCH(Events, events);
        QFETCH(bool, activeAfter);
        QFETCH(bool, delayed);
        const int id = subscribing ? 16 : 12;
        (subscribing ? p->routes.subscribeCodes : p->routes.unsubscribeCodes).insert(id, code);
        QVERIFY(start());
        QSignalSpy spy(services(), &OrvSdpServiceControl::changeEvent);
        const int feeBefore = services()->totalSubscriptionFeeForActiveServices();
        QString error = QStringLiteral("untouched");
        const bool answer = subscribing ? services()->subscribe(OrvId(id), &error) : services()->unSubscribe(OrvId(id), &error);
        QCOMPARE(answer, result);
        QCOMPARE(error, code == 0 ? QString() : QStringLiteral("refused with %1").arg(code));
        QCOMPARE(services()->lastErrorCode(), code);
        const auto sent = p->sim.requestsFor(subscribing ? QStringLiteral("ServiceAccount/subscribe_on")
                                                         : QStringLiteral("ServiceAccount/subscribe_off"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("serviceAccountNumber")), QStringLiteral("100200300"));
        QCOMPARE(services()->isActive(OrvId(id)), activeAfter);
        QCOMPARE(services()->hasDelayedRequestForId(OrvId(id)), delayed);
        QCOMPARE(spy.size(), 0);
        services()->executePostedEvents();
        QCOMPARE(caughtEvents(spy), events);
        Q_UNUSED(feeBefore);
        // The next state load forgets delayed requests.
        QSignalSpy changed(services(), &OrvSdpServiceControl::servicesChanged);
        services()->reloadServiceStates();
        QVERIFY(changed.wait(10000) || changed.size() == 1);
        QVERIFY(!services()->hasDelayedRequestForId(OrvId(id)));
    }

    void subscribingToAnExclusivePackageEndsTheOther()
    {
        p->routes.exclusive = {{30, {1}}};
        QVERIFY(start());
        QCOMPARE(ids(services()->activeExclusiveServices(30)), (QList<int>{1}));
        QVERIFY(services()->activeExclusiveServices(31).isEmpty());
        QSignalSpy spy(services(), &OrvSdpServiceControl::changeEvent);
        QVERIFY(services()->subscribe(OrvId(30), nullptr));
        QVERIFY(!services()->isActive(OrvId(1)));
        QVERIFY(services()->isActive(OrvId(30)));
        QTRY_COMPARE(spy.size(), 3);
        QCOMPARE(caughtEvents(spy), (Events{{E::ChannelPackageSubscriptionChanged, 1},
                                            {E::ChannelPackageSubscriptionChanged, 30},
                                            {E::SubscriptionSucceeded, 30}}));
    }

    void subscribingAnActiveServiceSendsOnlyTheResult()
    {
        QVERIFY(start());
        QSignalSpy spy(services(), &OrvSdpServiceControl::changeEvent);
        QVERIFY(services()->subscribe(OrvId(12), nullptr));
        services()->executePostedEvents();
        QCOMPARE(caughtEvents(spy), (Events{{E::SubscriptionSucceeded, 12}}));
    }

    void requestValuesAreEncoded_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("ampersand") << "a&serviceSpecId=1";
        QTest::newRow("plus") << "1+2";
        QTest::newRow("percent") << "50%25";
        QTest::newRow("hash") << "x#y";
    }
    void requestValuesAreEncoded()
    {
        QFETCH(QString, value);
        OrvSDPAPI::setSan(value);
        const QString card = OrvSDPAPI::ServicesAccount::subscribeByCard(7, value, true);
        QCOMPARE(item(card, QStringLiteral("orderId")), value);
        QCOMPARE(item(card, QStringLiteral("serviceAccountNumber")), value);
        QCOMPARE(item(card, QStringLiteral("serviceSpecId")), QStringLiteral("7"));
        QCOMPARE(item(card, QStringLiteral("notifyOSS")), QStringLiteral("0"));
        const QString uniteller = OrvSDPAPI::ServicesAccount::subscribeByUniteller(value, value, value);
        for (const char *name : {"serviceSpecId", "serviceAccountNumber", "unitellerOrderId"})
            QCOMPARE(item(uniteller, QLatin1String(name)), value);
        const Orv::BonusOption option = Orv::BonusOption::Builder().id(4).price(250).priceGroup(value.toUtf8()).build();
        const QString bonus = OrvSDPAPI::ServicesAccount::subscribeByBonus(QStringLiteral("9"), value, option);
        QCOMPARE(item(bonus, QStringLiteral("bpriceGroup")), value);
        QCOMPARE(item(bonus, QStringLiteral("serviceAccountNumber")), value);
        QCOMPARE(item(bonus, QStringLiteral("bonusId")), QStringLiteral("4"));
        QCOMPARE(item(bonus, QStringLiteral("bprice")), QStringLiteral("250"));
        const QString autoPayments = OrvSDPAPI::ServicesAccount::setAutoPaymentEnabled(7, false);
        QCOMPARE(item(autoPayments, QStringLiteral("enabled")), QStringLiteral("0"));
        QCOMPARE(item(autoPayments, QStringLiteral("serviceAccountNumber")), value);
        const QString offer = OrvSDPAPI::ProductOffer::listTerminalServices(value, value, 2);
        QVERIFY(offer.startsWith(QLatin1String("simplecache:ProductOffer/list_services_terminal?")));
        QCOMPARE(item(offer, QStringLiteral("productOfferId")), value);
        QCOMPARE(item(offer, QStringLiteral("locationId")), value);
        QCOMPARE(item(offer, QStringLiteral("terminalType")), QStringLiteral("2"));
        OrvSDPAPI::setSan(QString());
    }

    void cardRequestEndsWithTheStoredNumberOnlyWhenThereIsOne()
    {
        OrvSDPAPI::setSan(QString());
        QVERIFY(OrvSDPAPI::ServicesAccount::subscribeByCard(7, QStringLiteral("o"), false).endsWith(QLatin1String("&notifyOSS=0")));
        OrvSDPAPI::setSan(QStringLiteral("555"));
        QVERIFY(OrvSDPAPI::ServicesAccount::subscribeByCard(7, QStringLiteral("o"), false)
                    .endsWith(QLatin1String("&serviceAccountNumber=555")));
        OrvSDPAPI::setSan(QString());
        // The bonus group is text up to its first zero byte.
        const Orv::BonusOption option = Orv::BonusOption::Builder().priceGroup(QByteArray("gold\0junk", 9)).build();
        QCOMPARE(item(OrvSDPAPI::ServicesAccount::subscribeByBonus(QStringLiteral("1"), QStringLiteral("2"), option),
                      QStringLiteral("bpriceGroup")),
                 QStringLiteral("gold"));
    }

    void cardSubscriptionSwitchesAutoPaymentsForPeriodicServices_data()
    {
        QTest::addColumn<QString>("priceList");
        QTest::addColumn<QString>("sentFlag");
        QTest::addColumn<bool>("autoPayments");
        QTest::newRow("monthly") << "subscribe" << "1" << true;
        QTest::newRow("forever") << "forever" << "0" << false;
    }
    void cardSubscriptionSwitchesAutoPaymentsForPeriodicServices()
    {
        QFETCH(QString, priceList);
        QFETCH(QString, sentFlag);
        QFETCH(bool, autoPayments);
        p->routes.services[16].fields.insert(QStringLiteral("plType"), priceList);
        QVERIFY(start());
        QVERIFY(services()->subscribeByCard(Orv::SdpService(services()->service(16)), QStringLiteral("ord-1")));
        const auto sent = p->sim.requestsFor(QStringLiteral("ServiceAccount/subscribe_on"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().item(QStringLiteral("orderId")), QStringLiteral("ord-1"));
        QCOMPARE(sent.first().item(QStringLiteral("autopaymentsEnabled")), sentFlag);
        QCOMPARE(services()->serviceState(OrvId(16)).isAutoPaymentsEnabled(), autoPayments);
        QCOMPARE(services()->serviceState(OrvId(16)).isAutoPaymentsAvailable(), autoPayments);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSDPServiceController)
#include "tst_orvsdpservicecontroller.moc"
