#include "livetv/orvradiomodule.h"
#include "core/orvconfig.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdpservicecontrollerevent.h"
#include "livetvplatform.h"
#include "servicedoubles.h"

#include <QtCore/QBuffer>
#include <QTest>

namespace {

QByteArray stations(int count)
{
    QByteArray rows;
    for (int i = count; i >= 1; --i) {
        const QByteArray n = QByteArray::number(i);
        rows += "<item><rpid>" + n + "</rpid><rpname>Radio " + QByteArray(1, char('A' + i % 26)) + n + "</rpname><logo>"
                + (i == 1 ? QByteArray() : "logo" + n + ".png") + "</logo><rpdesc>About " + n + "</rpdesc><url>http://radio/" + n
                + "</url><num>" + n + "</num><extra>dropped</extra></item>";
    }
    return rows;
}

OrvDataStorageItem stationWithLogo(OrvDataStorage *storage, const QString &logo)
{
    OrvDataStorageItem item(storage);
    item.insert("logo", logo);
    return item;
}

} // namespace

class tst_OrvRadioModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<LiveTvPlatform> platform;

    int radioRequests() const { return platform->sim.requestsFor(QStringLiteral("RadioPoint/list_radio_points")).size(); }

private Q_SLOTS:
    void initTestCase()
    {
        if (!OrvConfig::instance()) {
            QByteArray empty;
            QBuffer buffer(&empty);
            OrvConfig::init(&buffer);
        }
        platform = std::make_unique<LiveTvPlatform>();
        QVERIFY(platform->start());
        platform->routes.radioPoints.insert(QStringLiteral("77"), stations(12));
    }
    void init() { platform->sim.clearRequests(); }
    void cleanupTestCase() { platform.reset(); }

    void disabledModuleRequestsNothing()
    {
        OrvRadioModule module(platform->client.get());
        QSignalSpy loaded(&module, &OrvRadioModule::initialLoadFinished);
        module.load();
        QVERIFY(!module.isEnabled());
        QTest::qWait(0);
        QCOMPARE(radioRequests(), 0);
        QVERIFY(loaded.isEmpty());
        QVERIFY(module.channels().isEmpty());
    }

    void loadKeepsTheStationFieldsAndSignals()
    {
        OrvRadioModule module(platform->client.get());
        QSignalSpy loaded(&module, &OrvRadioModule::initialLoadFinished);
        QSignalSpy changes(&module, &OrvRadioModule::changeEvent);
        module.setEnabled(true);
        module.load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(changes.size(), 1);
        const OrvRadioModuleEvent event = changes.first().first().value<OrvRadioModuleEvent>();
        QCOMPARE(event.classId(), 1);
        QCOMPARE(event.type(), 0);
        QCOMPARE(module.channels().size(), 12);
        const auto requests = platform->sim.requestsFor(QStringLiteral("RadioPoint/list_radio_points"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().item(QStringLiteral("locationId")), QStringLiteral("77"));
        const OrvDataStorageItem station = module.channels().first();
        QVERIFY(!OrvRadioModule::channelId(station).toString().isEmpty());
        QVERIFY(OrvRadioModule::channelUrl(station).toString().startsWith(QStringLiteral("http://radio/")));
        QVERIFY(OrvRadioModule::channelDescription(station).toString().startsWith(QStringLiteral("About ")));
        QVERIFY(!station.value("extra").isValid());
        QVERIFY(module.storage()->index("rpid"));
    }

    void logoIsPrefixed_data()
    {
        QTest::addColumn<QVariant>("prefix");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("prefix") << QVariant(QStringLiteral("/img/radio/")) << "a.png"
                                << QVariant(QStringLiteral("/img/radio/a.png"));
        QTest::newRow("no prefix") << QVariant() << "a.png" << QVariant(QStringLiteral("a.png"));
        QTest::newRow("empty logo") << QVariant(QStringLiteral("/img/radio/")) << "" << QVariant();
    }
    void logoIsPrefixed()
    {
        QFETCH(QVariant, prefix);
        QFETCH(QString, logo);
        QFETCH(QVariant, expected);
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("radioImagePrefix"), prefix);
        OrvDataStorage storage;
        QCOMPARE(OrvRadioModule::channelLogo(stationWithLogo(&storage, logo)), expected);
        OrvConfig::instance()->insert(QStringLiteral("Server"), QStringLiteral("radioImagePrefix"), QVariant());
    }

    void subscriptionChangesReload_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("requests");
        QTest::newRow("subscribed") << 6 << 1;
        QTest::newRow("unsubscribed") << 8 << 1;
        QTest::newRow("other") << 7 << 0;
    }
    void subscriptionChangesReload()
    {
        QFETCH(int, type);
        QFETCH(int, requests);
        OrvRadioModule module(platform->client.get());
        module.setEnabled(true);
        QSignalSpy loaded(&module, &OrvRadioModule::initialLoadFinished);
        Q_EMIT platform->factory.services->changeEvent(OrvSDPServiceControllerEvent(type));
        if (requests)
            QVERIFY(loaded.wait(10000));
        else
            QTest::qWait(0);
        QCOMPARE(radioRequests(), requests);
    }

    void periodicReloadEmptiesAtOnce()
    {
        OrvRadioModule module(platform->client.get());
        module.setEnabled(true);
        QSignalSpy loaded(&module, &OrvRadioModule::initialLoadFinished);
        Q_EMIT platform->factory.services->servicesChanged();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(module.channels().size(), 12);
        QObject *privatePart = module.findChild<QObject *>();
        QVERIFY(privatePart);
        QVERIFY(QMetaObject::invokeMethod(privatePart, "reloadChannels"));
        QVERIFY(module.channels().isEmpty());
        QVERIFY(loaded.wait(10000));
        QCOMPARE(module.channels().size(), 12);
    }
};

QTEST_GUILESS_MAIN(tst_OrvRadioModule)
#include "tst_orvradiomodule.moc"
