#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvmydevicesgroup.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpassetquality.h"
#include "platform/typed/sdpbackendgateway.h"
#include "platform/typed/sdpcontrolmessage.h"
#include "platform/client/sdpdeltaupdateinfo.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpgeoplace.h"
#include "platform/typed/sdplocations.h"
#include "platform/typed/sdpplimcode.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "platform/typed/sdpvodmood.h"
#include "platform/typed/sdpmoviefolder.h"
#include "platform/typed/sdpmoviegroup.h"
#include "platform/typed/sdppurchaseperiod.h"
#include "platform/typed/veskpodsbyvalueadapter.h"
#include "infrastructure/loaders/vesksdpdataloadingtask.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"
#include "infrastructure/loaders/veskabstractdataparser.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchaserecord.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "platform/typed/sdpxmlmappings.h"
#include "typedresultspy.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"
#include "infrastructure/loaders/veskdataloader.h"

#include <QTest>
#include <QtCore/QBuffer>
#include <QSignalSpy>

namespace {
// Reads a rows answer with the named mapping into the adapter's list.
bool readWith(const QString &mapping, vesk::AbstractCreator *adapter, const QByteArray &rows)
{
    vesk::SdpXmlReader reader(g_xmlMappings.mapping(mapping));
    reader.setItemCreator(adapter);
    QByteArray answer = SdpSimulator::rowsAnswer(rows);
    QBuffer buffer(&answer);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(&buffer); // the reader owns the adapter
}

// A reader of another subsystem: keeps the answer, or refuses it.
class RawReader : public vesk::AbstractDataParser
{
public:
    RawReader(QByteArray *target, bool accept) : m_target(target), m_accept(accept) { }
    bool read(QIODevice *device) override
    {
        *m_target = device->readAll();
        return m_accept;
    }

private:
    QByteArray *m_target;
    bool m_accept;
};
} // namespace

class tst_SdpGateway : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    SdpTypedRoutes *routes = nullptr;
    TypedTestClient *client = nullptr;
    Sdp::BackendGateway *gateway = nullptr;

    QString lastQuery(const QString &service) const
    {
        const QList<SdpSimulator::Request> requests = sim->requestsFor(service);
        return requests.isEmpty() ? QString() : QString::fromUtf8(requests.last().rawQuery);
    }

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a:2b:3c:4d:5e"));
        rig.reset(new TypedPlatformFixture);
        QVERIFY(rig->listening());
        sim = &rig->sim;
        routes = rig->routes.get();
        client = rig->client.get();
        gateway = rig->gateway.get();
    }

    void cleanup()
    {
        // Let queued tasks end before their targets go.
        QVERIFY(rig->settle());
        rig.reset();
    }

    void deviceGroupAndSan()
    {
        vesk::OwnerVector<Orv::GroupDevice *> devices;
        TypedResultSpy spy;
        spy.watch(gateway->loadDeviceGroup(&devices));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, 0);
        QCOMPARE(devices.size(), 3);
        QCOMPARE(devices.at(2)->terminalName, QStringLiteral("Bedroom"));
        QCOMPARE(lastQuery(QStringLiteral("ott/list_group_devices")), QStringLiteral("serviceAccountNumber=100200300"));

        OrvSDPAPI::setSan(QString());
        TypedResultSpy empty;
        empty.watch(gateway->loadDeviceGroup(&devices));
        QTRY_VERIFY_WITH_TIMEOUT(empty.ready(), 10000);
        QCOMPARE(lastQuery(QStringLiteral("ott/list_group_devices")), QStringLiteral("serviceAccountNumber="));
        QCOMPARE(devices.size(), 6);
    }

    void errorKinds_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("errorType");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("platform error") << int(SdpSimulator::NoFault)
                                        << SdpSimulator::errorAnswer(7, QStringLiteral("No such account")) << 3 << 7;
        QTest::newRow("missing code") << int(SdpSimulator::MissingCode) << QByteArray() << 2 << -1;
        QTest::newRow("malformed") << int(SdpSimulator::MalformedXml) << QByteArray() << 2 << -1;
        QTest::newRow("connection reset") << int(SdpSimulator::ConnectionReset) << QByteArray() << 1 << -2;
    }

    void errorKinds()
    {
        QFETCH(int, fault);
        QFETCH(QByteArray, answer);
        QFETCH(int, errorType);
        QFETCH(int, errorCode);
        const QString service = QStringLiteral("MRF/list_stb");
        if (!answer.isEmpty())
            sim->setHandler(service, [answer](const SdpSimulator::Request &) {
                SdpSimulator::Response response;
                response.body = answer;
                return response;
            });
        sim->setFault(service, SdpSimulator::Fault(fault));
        Sdp::GeoPlaces places;
        places.append(Sdp::GeoPlace{"kept", QStringLiteral("Kept")});
        TypedResultSpy spy;
        spy.watch(gateway->loadMrfs(&places));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, errorType);
        if (errorCode != -2)
            QCOMPARE(spy.errorCode, errorCode);
        else
            QVERIFY(spy.errorCode > 0);
        if (errorType == 3)
            QCOMPARE(spy.errorString, QStringLiteral("No such account"));
        QCOMPARE(places.size(), 1);
        QCOMPARE(spy.readyCount, 1);
    }

    void paymentsCarryReceiptOnlyWhenSet()
    {
        sim->setAnswer(QStringLiteral("PaymentSystem/createContentPayment"),
                       SdpSimulator::rowsAnswer("<row><orderId>ord-7</orderId></row>"));
        QString orderId;
        TypedResultSpy spy;
        spy.watch(gateway->createContentPayment(1, 2, 3, QStringLiteral("Big & bold"), &orderId));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(orderId, QStringLiteral("ord-7"));
        const QString query = lastQuery(QStringLiteral("PaymentSystem/createContentPayment"));
        QCOMPARE(query, QStringLiteral("contentId=1&contentPackageId=2&contentUsageRuleId=3&assetName=Big%20%26%20bold"
                                       "&serviceAccountNumber=100200300"));

        client->email = QStringLiteral("a@b.c");
        sim->setAnswer(QStringLiteral("PaymentSystem/createSubscribePayment"), SdpSimulator::rowsAnswer(QByteArray()));
        QString untouched = QStringLiteral("before");
        TypedResultSpy second;
        second.watch(gateway->createSubscribePayment(QStringLiteral("55"), &untouched));
        QTRY_VERIFY_WITH_TIMEOUT(second.ready(), 10000);
        QCOMPARE(second.errorType, 0);
        QCOMPARE(untouched, QStringLiteral("before"));
        QCOMPARE(lastQuery(QStringLiteral("PaymentSystem/createSubscribePayment")),
                 QStringLiteral("serviceAccountNumber=100200300&serviceSpecId=55&clientEmail=a%40b.c"));
    }

    void bonusPurchasesAskForTheirKind_data()
    {
        QTest::addColumn<int>("contentType");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("discr");
        QTest::newRow("movie") << 1 << "VIDEOMOVIE" << QByteArray("VODPACKAGE");
        QTest::newRow("season") << 2 << "SERIES" << QByteArray("CONTENTBUNDLEPACKAGE");
        QTest::newRow("franchise") << 3 << "SERIES" << QByteArray("FRANCHISEPACKAGE");
    }

    void bonusPurchasesAskForTheirKind()
    {
        QFETCH(int, contentType);
        QFETCH(QString, kind);
        QFETCH(QByteArray, discr);
        vesk::OwnerVector<Sdp::PurchaseRecord *> records;
        TypedResultSpy spy;
        spy.watch(gateway->loadPurchaseRecordsByBonus(Sdp::ContentType(contentType), &records));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(lastQuery(QStringLiteral("Content/list_bonus_purchased_by_acc")),
                 QStringLiteral("contentType=%1&serviceAccountNumber=100200300").arg(kind));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first()->ss_discr, discr);
        QVERIFY(records.first()->isPaidByBonuses());
    }

    void severalUrlsInOneTask()
    {
        vesk::OwnerVector<Sdp::Franchise *> franchises;
        TypedResultSpy spy;
        spy.watch(gateway->loadFranchises({21, 20, 99}, &franchises));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.readyCount, 1);
        QCOMPARE(franchises.size(), 2);
        QCOMPARE(franchises.at(0)->id, 2);
        QCOMPARE(franchises.at(1)->id, 1);
        QCOMPARE(sim->requestsFor(QStringLiteral("FranchisePackage/list_franchise")).size(), 3);

        sim->setAnswer(QStringLiteral("EPG/get_delta"),
                       SdpSimulator::rowsAnswer("<row packageId=\"3\" version=\"9\"><type>x</type></row>"));
        vesk::OwnerVector<Sdp::DeltaUpdateInfo *> infos;
        TypedResultSpy delta;
        delta.watch(gateway->getDeltaInfo(
            {QStringLiteral("cache:EPG/get_delta?poId=1"), QStringLiteral("cache:EPG/get_delta?poId=2")}, &infos));
        QTRY_VERIFY_WITH_TIMEOUT(delta.ready(), 10000);
        QCOMPARE(infos.size(), 2);
        QCOMPARE(infos.at(1)->version, 9);
    }

    void laterFailureInOneTaskWins()
    {
        sim->setFault(QStringLiteral("FranchisePackage/list_franchise"), SdpSimulator::NoFault);
        sim->setHandler(QStringLiteral("FranchisePackage/list_franchise"), [](const SdpSimulator::Request &r) {
            SdpSimulator::Response response;
            response.body = r.item(QStringLiteral("franchisePackageId")) == QLatin1String("20")
                                ? SdpSimulator::rowsAnswer("<franchise><id>1</id></franchise>")
                                : SdpSimulator::errorAnswer(3, QStringLiteral("gone"));
            return response;
        });
        vesk::OwnerVector<Sdp::Franchise *> franchises;
        TypedResultSpy spy;
        spy.watch(gateway->loadFranchises({20, 21}, &franchises));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, 3);
        QCOMPARE(franchises.size(), 1);
    }

    void requestsCompleteInQueueOrder()
    {
        QStringList order;
        QObject::connect(sim, &SdpSimulator::requestReceived, sim,
                         [&order](const SdpSimulator::Request &r) { order << r.service; });
        Sdp::GeoPlaces places;
        TypedResultSpy first;
        TypedResultSpy second;
        first.watch(gateway->loadMrfs(&places));
        second.watch(gateway->setCurrentLocation("north", "n 1&x"));
        QTRY_VERIFY_WITH_TIMEOUT(second.ready(), 10000);
        QVERIFY(first.ready());
        QCOMPARE(order, QStringList({QStringLiteral("MRF/list_stb"), QStringLiteral("ott/set_custom_geolocation")}));
        QCOMPARE(second.errorType, 0);
        QCOMPARE(lastQuery(QStringLiteral("ott/set_custom_geolocation")),
                 QStringLiteral("uid=00%3A1a%3A2b%3A3c%3A4d%3A5e&mrf=north&locationId=n%201%26x"));
    }

    void commandsJudgeTheCode()
    {
        routes->commandCodes.insert(QStringLiteral("PromoCodeGroup/useCode"), 18);
        TypedResultSpy spy;
        spy.watch(gateway->activatePromoCode(QStringLiteral("AB&C"), 5));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, 3);
        QCOMPARE(spy.errorCode, 18);
        QCOMPARE(sim->requestsFor(QStringLiteral("PromoCodeGroup/useCode")).last().item(QStringLiteral("promocode")),
                 QStringLiteral("AB&C"));
    }

    void bindTravelsAsPost()
    {
        TypedResultSpy spy;
        spy.watch(gateway->bindMurla(QStringLiteral("user@x"), QStringLiteral("p&ss word")));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, 0);
        const SdpSimulator::Request request = sim->requestsFor(QStringLiteral("ott/link_to_group_by_email")).last();
        QCOMPARE(request.method, QByteArray("POST"));
        QVERIFY(request.rawQuery.isEmpty());
        QCOMPARE(request.item(QStringLiteral("password")), QStringLiteral("p&ss word"));
    }

    void preauthorizationConfigFromFullUrl()
    {
        sim->setStaticFile(QStringLiteral("/preauth/config.xml"),
                           SdpSimulator::rowsAnswer("<network><deviceType>OTTSTB</deviceType><curMrf>a</curMrf>"
                                                    "<homeMrf>b</homeMrf></network>"));
        Sdp::PreauthorizationConfig config;
        TypedResultSpy spy;
        spy.watch(
            gateway->loadPreauthorizationConfig(sim->rootUrl().resolved(QUrl(QStringLiteral("preauth/config.xml"))), &config));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, 0);
        QCOMPARE(config.deviceType(), Sdp::OttSetTopBox);
        QVERIFY(config.isStbInRoaming());
    }

    void smallerMappedLoads()
    {
        sim->setAnswer(QStringLiteral("VodMoods/list_stb"),
                       SdpSimulator::rowsAnswer("<mood><id>2</id><genres><id>5</id><id>6</id></genres></mood>"));
        sim->setAnswer(QStringLiteral("Message/control_list_by_mac"),
                       SdpSimulator::rowsAnswer("<row><id>8</id><param_string>reboot</param_string></row><row/>"));
        sim->setAnswer(QStringLiteral("PlimPromoCodeGroup/get_code"),
                       SdpSimulator::rowsAnswer("<row><promocode>P-1</promocode><is_activated>true</is_activated></row>"));
        vesk::OwnerVector<Sdp::Vod::Mood *> moods;
        QVector<Sdp::Messages::ControlMessage> messages;
        Sdp::PlimCode code;
        TypedResultSpy spy;
        gateway->loadVodMoods(&moods);
        gateway->loadControlMessages(&messages);
        spy.watch(gateway->getPlimCode(&code));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(moods.first()->genres, QVector<int>({5, 6}));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.first().param_string, QStringLiteral("reboot"));
        QCOMPARE(messages.last().id, -1);
        QCOMPARE(code.promocode, QStringLiteral("P-1"));
        QVERIFY(code.is_activated);
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("PlimPromoCodeGroup/get_code")).last().rawQuery),
                 QStringLiteral("serviceAccountNumber=100200300&mac-address=00%3A1a%3A2b%3A3c%3A4d%3A5e"));
    }

    // The VOD records read by the three mappings registered for them.
    void vodMappings()
    {
        sim->setAnswer(QStringLiteral("MovieFolder/list_movie_folders"),
                       SdpSimulator::rowsAnswer("<folder><id>3</id><name>Saga</name><logo>f.png</logo><year>2001</year>"
                                                "<rating>7.5</rating><genres><id>1</id></genres>"
                                                "<childMovies><id>10</id><id>11</id></childMovies></folder>"));
        vesk::OwnerVector<Sdp::MovieFolder *> folders;
        TypedResultSpy spy;
        spy.watch(gateway->loadMovieFolders(&folders));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(spy.errorType, 0);
        QCOMPARE(folders.size(), 1);
        QCOMPARE(folders.first()->id, 3);
        QCOMPARE(folders.first()->name, QStringLiteral("Saga"));
        QCOMPARE(folders.first()->logo, QByteArray("f.png"));
        QCOMPARE(folders.first()->rating, 7.5f);
        QCOMPARE(folders.first()->ageLevel, -1);
        QCOMPARE(folders.first()->childIds, QVector<int>({10, 11}));
        QCOMPARE(sim->requestsFor(QStringLiteral("MovieFolder/list_movie_folders")).last().path,
                 QStringLiteral("/cache/simple/ncdxml/MovieFolder/list_movie_folders"));

        QVector<Orv::SdpMovieGroup> groups;
        QVERIFY(readWith(QStringLiteral("movieGroup"), new vesk::PodsByValueAdapter<QVector<Orv::SdpMovieGroup>>(&groups),
                         "<row><Showcase_ID>4</Showcase_ID><Showcase_name>Top</Showcase_name>"
                         "<Showcase_isExclusive>1</Showcase_isExclusive></row>"));
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().id, 4);
        QCOMPARE(groups.first().name, QStringLiteral("Top"));
        QVERIFY(groups.first().isExclusive);

        QVector<Orv::PurchasePeriodPOD> periods;
        QVERIFY(readWith(QStringLiteral("moviePurchasePeriod"),
                         new vesk::PodsByValueAdapter<QVector<Orv::PurchasePeriodPOD>>(&periods),
                         "<content><id>9</id><periods><row><sDate>100</sDate><eDate>200</eDate></row>"
                         "<row><sDate>300</sDate><eDate>400</eDate></row></periods></content>"));
        QCOMPARE(periods.size(), 1);
        QCOMPARE(periods.first().contentId, 9);
        QCOMPARE(periods.first().timeRanges.size(), 2);
        QCOMPARE(periods.first().timeRanges.last().startTime, 300u);
        QCOMPARE(periods.first().timeRanges.last().endTime, 400u);
    }

    // An unknown mapping name fails the request that needs it; the program
    // goes on.
    void unknownMappingFailsTheRequest()
    {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("No mapping with name.*noSuchMapping")));
        QVERIFY(!g_xmlMappings.mapping(QStringLiteral("noSuchMapping")));
        sim->setAnswer(QStringLiteral("Any/list"), SdpSimulator::rowsAnswer("<row><id>1</id></row>"));
        QVector<Orv::SdpMovieGroup> groups;
        auto *task = new vesk::SdpDataLoadingTask(nullptr);
        task->setDataAdaptor(new vesk::PodsByValueAdapter<QVector<Orv::SdpMovieGroup>>(&groups));
        task->addUrl(QUrl(client->getUrl(QStringLiteral("Any/list"))));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("No mapping to read the items with")));
        TypedResultSpy spy;
        spy.watch(gateway->addTask(task));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QVERIFY(spy.errorType != 0);
        QVERIFY(groups.isEmpty());
    }

    void readersOfOtherSubsystems()
    {
        OrvSDPAPI::setDeviceType(Sdp::OttSetTopBox);
        sim->setAnswer(QStringLiteral("VideoMovie/list_assets"), SdpSimulator::errorAnswer(3, QStringLiteral("x")));
        QByteArray assets;
        TypedResultSpy spy;
        spy.watch(gateway->loadMovieAssets(42, new RawReader(&assets, true)));
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        // Platform codes are the reader's business.
        QCOMPARE(spy.errorType, 0);
        QVERIFY(assets.contains("code=\"3\""));
        const QString query = QString::fromUtf8(sim->requestsFor(QStringLiteral("VideoMovie/list_assets")).last().rawQuery);
        QVERIFY2(query.startsWith(QStringLiteral("ID=42&locationId=77&deviceType=")), qPrintable(query));

        sim->setStaticFile(QStringLiteral("/sdp/bill/bills_info"), QByteArray("<bills/>"));
        QByteArray bills;
        TypedResultSpy refused;
        refused.watch(gateway->billsInfo(new RawReader(&bills, false)));
        QTRY_VERIFY_WITH_TIMEOUT(refused.ready(), 10000);
        QCOMPARE(refused.errorType, 2);
        OrvSDPAPI::setDeviceType(Sdp::NoDeviceType);
    }

    void locationsLoadAndFail()
    {
        Sdp::Locations locations(gateway);
        QSignalSpy changed(&locations, &Sdp::Locations::changed);
        QCOMPARE(locations.currentMrf().id, QByteArray());
        locations.setCurrentMrfId("north");
        locations.setCurrentLocationId("n2");
        locations.reloadMrfs();
        locations.reloadLocationsForCurrentMrf();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 4, 10000);
        QCOMPARE(locations.currentMrf().name, QStringLiteral("North"));
        QCOMPARE(locations.currentLocationName(), QStringLiteral("City N2"));
        QCOMPARE(lastQuery(QStringLiteral("Location/list_stb_mrf")), QStringLiteral("mrf=north"));

        locations.setCurrentMrfId(QByteArray());
        sim->setFault(QStringLiteral("Location/list_stb_mrf"), SdpSimulator::HttpError);
        changed.clear();
        TypedResultSpy spy;
        locations.reloadLocationsForCurrentMrf()->then()->afterHandlingResult()->setListener(&spy);
        QTRY_VERIFY_WITH_TIMEOUT(spy.ready(), 10000);
        QCOMPARE(changed.count(), 1);
        QVERIFY(locations.locationList()->isEmpty());
        QCOMPARE(lastQuery(QStringLiteral("Location/list_stb_mrf")), QStringLiteral("mrf="));
        QCOMPARE(locations.currentLocationName(), QString());
    }

    void deviceGroupOperations()
    {
        Orv::MyDevicesGroup group(gateway);
        QSignalSpy listChanged(&group, &Orv::MyDevicesGroup::deviceListChanged);
        QSignalSpy groupChanged(&group, &Orv::MyDevicesGroup::groupOfMyStbChanged);
        QSignalSpy failed(&group, &Orv::MyDevicesGroup::operationFailed);
        group.load();
        QTRY_COMPARE_WITH_TIMEOUT(listChanged.count(), 1, 10000);
        QCOMPARE(group.devicesCount(), 3);
        QCOMPARE(group.myStbName(), QStringLiteral("Hall"));
        QCOMPARE(group.indexByUID(QStringLiteral("CC:DD")), 2);
        QVERIFY(group.deviceByUId(QStringLiteral("AA:BB")));
        QVERIFY(!group.deviceAt(3));

        const int unlinks = sim->requestsFor(QStringLiteral("ott/unlink_from_group")).size();
        QVERIFY(!group.removeDevice(QStringLiteral("ee:ff")));
        QVERIFY(group.removeDevice(QStringLiteral("CC:DD")));
        QTRY_COMPARE_WITH_TIMEOUT(listChanged.count(), 2, 10000);
        QCOMPARE(group.devicesCount(), 2);
        QCOMPARE(sim->requestsFor(QStringLiteral("ott/unlink_from_group")).size(), unlinks + 1);
        QCOMPARE(lastQuery(QStringLiteral("ott/unlink_from_group")), QStringLiteral("ID=3&serviceAccountNumber=100200300"));

        // Its own entry, named in another letter case: the request goes out
        // and the answer leaves the list to the platform's command.
        QVERIFY(group.quitMyStbFromCurrentGroup(QStringLiteral("00:1A:2B:3C:4D:5E")));
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("ott/unlink_from_group")).size(), unlinks + 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!gateway->loader()->isLoading(), 10000);
        QCOMPARE(group.devicesCount(), 2);
        QCOMPARE(listChanged.count(), 2);

        routes->commandCodes.insert(QStringLiteral("ott/link_to_group"), 10012);
        group.switchToAccount(QStringLiteral("123"), QStringLiteral("0000"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 10000);
        QCOMPARE(failed.first().at(0).toInt(), 10012);
        routes->commandCodes.remove(QStringLiteral("ott/link_to_group"));
        group.switchToAccount(QStringLiteral("123"), QStringLiteral("0000"));
        QTRY_COMPARE_WITH_TIMEOUT(groupChanged.count(), 1, 10000);
        QCOMPARE(groupChanged.first().at(0).toInt(), 0);

        const int loads = sim->requestsFor(QStringLiteral("ott/list_group_devices")).size();
        client->push(QStringLiteral("command?commandType=Control&commandName=deletedFromGroup"));
        QCOMPARE(groupChanged.count(), 2);
        QCOMPARE(groupChanged.last().at(0).toInt(), 1);
        client->push(QStringLiteral("command?commandType=Other&commandName=reloadDeviceList"));
        client->push(QStringLiteral(" command?commandType=Control&commandName=reloadDeviceList "));
        QTRY_COMPARE_WITH_TIMEOUT(listChanged.count(), 3, 10000);
        QCOMPARE(sim->requestsFor(QStringLiteral("ott/list_group_devices")).size(), loads + 1);
        QCOMPARE(group.devicesCount(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_SdpGateway)
#include "tst_sdpgateway.moc"
