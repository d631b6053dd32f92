#include "servicematrixplatform.h"

#include "account/orvsdpservicepromotioncontroller.h"
#include "commerce/orvservicefilter.h"
#include "commerce/sdpservicestateinaccountstorage.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/typed/sdpproductofferservice.h"
#include "platform/typed/sdpservicestateinaccount.h"

#include <QtCore/QRandomGenerator>

namespace {
using Map = QMap<QString, QString>;

QList<int> ids(const QList<OrvDataStorageItem> &records)
{
    QList<int> result;
    for (const OrvDataStorageItem &record : records)
        result << record.valueAsInt("id", 0);
    return result;
}

QList<int> ids(const QList<Orv::SdpService> &services)
{
    QList<int> result;
    for (const Orv::SdpService &service : services)
        result << service.id();
    return result;
}

// What a list says of each record: id, package, order and price.
QStringList signature(const QList<OrvDataStorageItem> &records)
{
    QStringList result;
    for (const OrvDataStorageItem &record : records)
        result << QStringLiteral("%1/%2/%3/%4")
                      .arg(record.valueAsInt("id", 0))
                      .arg(record.valueAsInt("packageId", 0))
                      .arg(record.valueAsInt("sortOrder", 0))
                      .arg(record.valueAsInt("price", -1));
    return result;
}
} // namespace

// The read side and the prices over the generated matrix on the simulator.
class tst_OrvSDPServiceControllerQueries : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServiceMatrixPlatform> p;

    OrvSDPServiceController *services() const { return p->services(); }
    unsigned now() const { return p->routes.now; }
    bool start() { return p->connect() && p->load(); }
    bool reload()
    {
        QSignalSpy changed(services(), &OrvSdpServiceControl::servicesChanged);
        services()->reloadServiceStates();
        return changed.wait(10000) || changed.size() == 1;
    }

private Q_SLOTS:
    void init()
    {
        p.reset(new ServiceMatrixPlatform);
        p->routes.generate();
    }
    void cleanup() { p.reset(); }

    void requiredServices_data()
    {
        QTest::addColumn<QList<int>>("activeRequired");
        QTest::addColumn<QList<int>>("missing");
        QTest::newRow("one of them active") << QList<int>{6} << QList<int>();
        QTest::newRow("none active") << QList<int>() << QList<int>{5, 6};
    }
    void requiredServices()
    {
        QFETCH(QList<int>, activeRequired);
        QFETCH(QList<int>, missing);
        p->routes.services[3].idLists.insert(QStringLiteral("required"), {5, 99, 6});
        for (int id : activeRequired)
            p->routes.setState(id, 1, now(), now() + 86400);
        QVERIFY(start());
        const Orv::SdpService service(services()->service(3));
        QCOMPARE(ids(services()->requiredServicesFor(service)), missing);
        QCOMPARE(services()->hasRequiredServices(service), !missing.isEmpty());
        QCOMPARE(ids(services()->servicesByRequiredId(OrvId(6))), (QList<int>{3}));
    }

    void hiddenVodPackages_data()
    {
        QTest::addColumn<bool>("anotherShows");
        QTest::addColumn<QList<int>>("hidden");
        QTest::newRow("hidden by one") << false << QList<int>{70};
        QTest::newRow("shown by another") << true << QList<int>();
    }
    void hiddenVodPackages()
    {
        QFETCH(bool, anotherShows);
        QFETCH(QList<int>, hidden);
        p->routes.services.remove(12);
        p->routes.states.remove(12);
        p->routes.add(60, QStringLiteral("VODABONEMENT"),
                      {{QStringLiteral("isInvisible"), QStringLiteral("true")}, {QStringLiteral("packageId"), QStringLiteral("70")}});
        p->routes.add(61, QStringLiteral("VODABONEMENT"), {{QStringLiteral("packageId"), QStringLiteral("71")}});
        if (anotherShows)
            p->routes.add(62, QStringLiteral("VODABONEMENT"), {{QStringLiteral("packageId"), QStringLiteral("70")}});
        QVERIFY(start());
        const QSet<int> got = services()->hiddenVodPackageIds();
        QCOMPARE(QSet<int>(hidden.cbegin(), hidden.cend()), got);
    }

    // The package index against the plain scans of the interface over a
    // generated offer, after every kind of change of services, states,
    // validity and clock.
    void packageIndexAnswersAsTheScans()
    {
        QRandomGenerator random(29);
        const QStringList types{QStringLiteral("VODABONEMENT"), QStringLiteral("CHANNELPACKAGE")};
        const auto randomFields = [&random]() {
            QMap<QString, QString> fields{{QStringLiteral("packageId"), QString::number(random.bounded(12))},
                                          {QStringLiteral("sortOrder"), QString::number(random.bounded(4))},
                                          {QStringLiteral("price"), QString::number(random.bounded(1000))}};
            if (random.bounded(4) == 0)
                fields.insert(QStringLiteral("isInvisible"), QStringLiteral("true"));
            if (random.bounded(6) == 0)
                fields.insert(QStringLiteral("mandatory"), QStringLiteral("true"));
            return fields;
        };
        const auto randomState = [this, &random](int id) {
            const unsigned end = random.bounded(3) == 0 ? now() - 60 : now() + 600 + random.bounded(7200);
            p->routes.setState(id, int(random.bounded(3)), now() - 3600, end);
        };
        for (int id = 500; id < 620; ++id) {
            p->routes.add(id, types.at(id % 2), randomFields());
            if (random.bounded(3) != 0)
                randomState(id);
        }
        QVERIFY(start());

        int checks = 0;
        // The first difference as "step: type, package ids"; empty when none.
        const auto compare = [&](const char *step) {
            for (int round = 0; round < 12; ++round) {
                QVector<int> packages;
                const int count = int(random.bounded(4));
                for (int i = 0; i < count; ++i)
                    packages << int(random.bounded(14)); // 12 and 13 have no service
                for (const QString &type : types + QStringList{QString()}) {
                    const QStringList displayable = signature(services()->displayableServicesForPackages(type, packages));
                    const QStringList active = signature(services()->activeServicesForPackages(type, packages));
                    if (displayable != signature(services()->OrvSdpServiceControl::displayableServicesForPackages(type, packages))
                        || active != signature(services()->OrvSdpServiceControl::activeServicesForPackages(type, packages))) {
                        QStringList text;
                        for (int package : std::as_const(packages))
                            text << QString::number(package);
                        return QStringLiteral("%1: %2 %3").arg(QLatin1String(step), type, text.join(QLatin1Char(',')));
                    }
                    checks += int(displayable.size() + active.size());
                }
            }
            return QString();
        };
        QCOMPARE(compare("loaded"), QString());
        for (int step = 0; step < 40; ++step) {
            const int id = 500 + int(random.bounded(130));
            switch (step % 8) {
            case 0: {
                OrvDataStorageItem record(services()->serviceStorage());
                record.insert("id", 700 + step);
                record.insert("type", types.at(step % 2));
                record.insert("packageId", int(random.bounded(12)));
                record.insert("sortOrder", int(random.bounded(4)));
                QCOMPARE(compare("before added"), QString());
                services()->addProductOfferService(Sdp::ProductOfferService(record));
                QCOMPARE(compare("added"), QString());
                break;
            }
            case 1:
                services()->serviceStorage()->remove(QStringLiteral("id == %1"), QVariant(id));
                QCOMPARE(compare("removed"), QString());
                break;
            case 2:
                services()->updateServicePrice(500 + step, 5000 + step);
                QCOMPARE(compare("price"), QString());
                break;
            case 3: {
                OrvDataStorageItem state(services()->serviceStateStorage()->storage());
                state.insert("id", id);
                state.insert("serviceState", int(random.bounded(3)));
                state.insert("endDate", now() + 3600);
                services()->addServiceState(Sdp::ServiceStateInAccount(state));
                QCOMPARE(compare("state"), QString());
                break;
            }
            case 4:
                services()->setValid(false);
                QCOMPARE(compare("invalid"), QString());
                services()->setValid(true);
                QCOMPARE(compare("valid again"), QString());
                break;
            case 5:
                for (int i = 0; i < 10; ++i)
                    randomState(500 + int(random.bounded(120)));
                QVERIFY(reload());
                QCOMPARE(compare("states reloaded"), QString());
                break;
            case 6:
                orv_freezeTime(QDateTime::fromSecsSinceEpoch(qint64(now()) + 900 * (step + 1), Qt::UTC));
                QCOMPARE(compare("clock"), QString());
                break;
            default: {
                // The platform's offer changes: a service moves to another
                // package, one leaves, one comes.
                p->routes.services[500 + step].fields.insert(QStringLiteral("packageId"), QString::number(random.bounded(12)));
                p->routes.services.remove(501 + step);
                p->routes.add(800 + step, types.at(step % 2), randomFields());
                QVERIFY(p->load());
                QCOMPARE(compare("offer reloaded"), QString());
                break;
            }
            }
        }
        QVERIFY(checks > 1000);
    }

    void lockAccessFollowsTheStates()
    {
        p->routes.services[15].fields.insert(QStringLiteral("isAccessByLock"), QStringLiteral("true"));
        p->routes.services[31].fields.insert(QStringLiteral("mandatory"), QStringLiteral("false"));
        p->routes.setState(30, 1, now() - 300, now() + 86400);
        p->routes.setState(31, 1, now() - 200, now() + 86400);
        p->routes.setState(32, 1, now() - 100, now() + 86400);
        QVERIFY(start());
        QCOMPARE(services()->accessableByLockServices(), (QSet<OrvId>{OrvId(15), OrvId(30), OrvId(31)}));
        // The first package leaves the account: the next in line takes its
        // place and it is no longer usable while locked.
        QVERIFY(services()->unSubscribe(OrvId(30), nullptr));
        QVERIFY(reload());
        QCOMPARE(services()->accessableByLockServices(), (QSet<OrvId>{OrvId(15), OrvId(31), OrvId(32)}));
    }

    void playbackManagementService_data()
    {
        QTest::addColumn<bool>("visible24");
        QTest::addColumn<int>("expected");
        QTest::newRow("skips the set-aside one") << true << 81;
        QTest::newRow("falls back to the default kind") << false << 82;
    }
    void playbackManagementService()
    {
        QFETCH(bool, visible24);
        QFETCH(int, expected);
        p->routes.add(80, QStringLiteral("PAUSELIFECHANNELPACKAGE"), {{QStringLiteral("ssType"), QStringLiteral("TV_CONTROL_24")}});
        p->routes.add(81, QStringLiteral("PAUSELIFECHANNELPACKAGE"),
                      {{QStringLiteral("ssType"), QStringLiteral("TV_CONTROL_24")},
                       {QStringLiteral("isInvisible"), visible24 ? QStringLiteral("false") : QStringLiteral("true")}});
        p->routes.add(82, QStringLiteral("PAUSELIFECHANNELPACKAGE"), {{QStringLiteral("ssType"), QStringLiteral("TV_CONTROL")}});
        p->routes.setState(80, 2);
        QVERIFY(start());
        QCOMPARE(services()->playbackManagementService(OrvSDPServiceController::Time24Hours).id(), expected);
        QVERIFY(!services()->checkPlaybackManagementService(OrvSDPServiceController::Time48Hours).isValid());
    }

    void listsByStateAndFilter()
    {
        p->routes.services[2].fields.insert(QStringLiteral("isInvisible"), QStringLiteral("true"));
        p->routes.services[4].fields.insert(QStringLiteral("isInvisible"), QStringLiteral("true"));
        p->routes.setState(4, 0);
        p->routes.services[31].idLists.insert(QStringLiteral("parent"), {16});
        p->routes.services[31].fields.insert(QStringLiteral("subscribeMode"), QStringLiteral("0"));
        p->routes.services[32].idLists.insert(QStringLiteral("parent"), {16});
        p->routes.services[32].fields.insert(QStringLiteral("subscribeMode"), QStringLiteral("0"));
        QVERIFY(start());
        // Invisible and not in the account: loadable only when listed.
        QVERIFY(services()->loadableServices(QStringLiteral("PAUSELIFECHANNELPACKAGE")).isEmpty());
        QCOMPARE(ids(services()->loadableServices(QStringLiteral("NPVRCHANNELPACKAGE"))), (QList<int>{4}));
        QCOMPARE(ids(services()->displayableServices(QStringLiteral("NPVRCHANNELPACKAGE"))), (QList<int>{4}));
        Orv::ServiceFilter basicPackages;
        basicPackages.types = {QStringLiteral("CHANNELPACKAGE")};
        basicPackages.basic = Orv::ServiceFilter::MustBeTrue;
        QCOMPARE(ids(services()->displayableServices(basicPackages)), (QList<int>{1}));
        QCOMPARE(ids(services()->childrenForService(16)), (QList<int>{31, 32}));
        // Two unavailable children of one available parent list it twice.
        QCOMPARE(ids(services()->selectServicesOrParentsAvailForSubscription(QVector<int>{31, 32, 3, 999})),
                 (QList<int>{16, 16, 3}));
        QVERIFY(services()->activeExclusiveServices(31).isEmpty());
        QCOMPARE(ids(services()->activeServices(QStringLiteral("CHANNELPACKAGE"), true)), (QList<int>{1}));
        QCOMPARE(services()->activeEndTime(OrvId(1)).toSecsSinceEpoch(), qint64(now()) + 30 * 86400);
        QVERIFY(!services()->activeEndTime(OrvId(2)).isValid());
    }

    void bundlePositionPrices()
    {
        p->routes.setState(30, 1, now() - 100, now() + 86400);
        QVERIFY(start());
        QCOMPARE(services()->priceForService(OrvId(31)), 20000);
        QCOMPARE(services()->priceForService(services()->service(30), true), 30000);
        QCOMPARE(Orv::SdpService(services()->service(32)).price(), 20000);
        // A position the list does not price.
        p->routes.setState(31, 1, now() - 50, now() + 86400);
        p->routes.setState(32, 1, now() - 10, now() + 86400);
        QVERIFY(reload());
        OrvLogCapture log(OrvLog::Warning);
        OrvDataStorageItem fourth = services()->service(32);
        QCOMPARE(services()->bundlePriceForService(fourth, 4), -1);
        QCOMPARE(log.count("Configuration error of bundle prices"), 1);
    }

    void discountsAndPromotions_data()
    {
        QTest::addColumn<bool>("discountActive");
        QTest::addColumn<bool>("promoted");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("name");
        QTest::newRow("list price") << false << false << 2000 << "Service 2";
        QTest::newRow("discounted") << true << false << 500 << "Service 2";
        QTest::newRow("promoted beats the discount") << true << true << 0 << "Promo name";
    }
    void discountsAndPromotions()
    {
        QFETCH(bool, discountActive);
        QFETCH(bool, promoted);
        QFETCH(int, price);
        QFETCH(QString, name);
        if (discountActive)
            p->routes.setState(40, 1, now() - 10, now() + 86400);
        if (promoted)
            p->routes.setState(2, 0, 0, now() + 86400,
                               {{QStringLiteral("isPromoService"), QStringLiteral("true")}, {QStringLiteral("name"), QStringLiteral("Promo name")}});
        QVERIFY(start());
        const OrvDataStorageItem record = services()->service(2);
        QCOMPARE(services()->priceForService(record), price);
        QCOMPARE(services()->displayableName(record), name);
        QCOMPARE(services()->hasAvailableDiscount(OrvId(2)), true);
        QCOMPARE(services()->availableDiscountIdForService(OrvId(2)), QStringLiteral("40"));
        QCOMPARE(services()->hasActiveDiscount(OrvId(2)), discountActive);
        QCOMPARE(services()->activeDiscountForService(2).valueAsInt("id", 0), discountActive ? 40 : 0);
        QCOMPARE(Orv::SdpService(record).isSpecialOffer(), discountActive || promoted);
        QCOMPARE(ids(services()->specialOffers(false)), discountActive || promoted ? QList<int>{2} : QList<int>());
    }

    void cheapestService()
    {
        OrvDataStorage storage;
        QList<OrvDataStorageItem> list;
        for (int price : {-1, 500, 300, 300}) {
            OrvDataStorageItem record(&storage);
            record.insert("id", 900 + list.size());
            if (price >= 0)
                record.insert("price", price);
            list << record;
        }
        QVERIFY(start());
        QCOMPARE(services()->minPriceService(list).valueAsInt("id", 0), 902);
        QVERIFY(services()->minPriceService(list.mid(0, 1)).isEmpty());
    }

    void payPerView()
    {
        p->routes.setState(5, 1, now() - 10, now() + 86400);
        p->routes.setState(50, 1, now() - 10, now() + 86400);
        QVERIFY(start());
        QCOMPARE(services()->priceForPpvProgram(QStringLiteral("ppv-a")), 15000);
        QCOMPARE(services()->priceForPpvProgram(QStringLiteral("ppv-b")), 5000);
        QCOMPARE(services()->priceForPpvProgram(QStringLiteral("none")), -1);
        QCOMPARE(services()->ppvPackageIdForPrice(QStringLiteral("ppv-a")), 5);
        QVERIFY(!services()->isProgramAvailableInPpvAbonement(QStringLiteral("ppv-a")));
        QVERIFY(!services()->isProgramAvailableInPpvAbonement(QString()));
        p->routes.setState(51, 1, now() - 10, now() + 86400);
        QVERIFY(reload());
        QVERIFY(services()->isProgramAvailableInPpvAbonement(QStringLiteral("ppv-b")));
    }

    void totalFeeIsCachedUntilASubscription()
    {
        p->routes.states[1].insert(QStringLiteral("price"), QStringLiteral("1000"));
        p->routes.states[12].insert(QStringLiteral("price"), QStringLiteral("700"));
        QVERIFY(start());
        QCOMPARE(services()->totalSubscriptionFeeForActiveServices(), 1700);
        OrvDataStorageItem state = services()->serviceStateItem(1);
        state.insert("price", 2000);
        QCOMPARE(services()->totalSubscriptionFeeForActiveServices(), 1700);
        QVERIFY(services()->subscribe(OrvId(2), nullptr));
        QCOMPARE(services()->totalSubscriptionFeeForActiveServices(), 2700);
    }
};

QTEST_GUILESS_MAIN(tst_OrvSDPServiceControllerQueries)
#include "tst_orvsdpservicecontrollerqueries.moc"
