#include "platformdoubles.h"
#include "servicedoubles.h"

#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdpservice.h"

#include <QTest>

namespace {
const int Day = 86400;

// A service record with the fields of a row ("key=value;..."); an empty
// value leaves the field out.
OrvDataStorageItem serviceRecord(const QString &fields)
{
    OrvDataStorageItem item;
    item.insert("id", 5);
    for (const QString &field : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = field.section(QLatin1Char('='), 0, 0);
        const QString value = field.section(QLatin1Char('='), 1);
        item.insert(key.toLatin1().constData(), value);
    }
    return item;
}
} // namespace

class tst_SdpService : public QObject
{
    Q_OBJECT

    TestSubsystemFactory m_factory;

private Q_SLOTS:
    void initTestCase()
    {
        OrvSdpSubsystemFactory::setInstance(&m_factory);
        QVERIFY(OrvSDP::instance());
        QVERIFY(m_factory.services);
    }

    void durationByPriceList_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("duration");
        QTest::newRow("empty record: a month") << "" << 0 << 30 * Day;
        QTest::newRow("forever wins over its duration")
            << "type=VODABONEMENT;plType=forever;duration=604800" << 4 << int(Orv::SdpService::DurationForever);
        QTest::newRow("daily package") << "type=CHANNELPACKAGE;plType=daily" << 3 << Day;
        QTest::newRow("daily package ignores duration") << "type=CHANNELPACKAGE;plType=daily;duration=604800" << 3 << Day;
        QTest::newRow("daily subscription without duration") << "type=KARAOKEABONEMENT;plType=daily" << 3 << Day;
        QTest::newRow("subscription of a week") << "type=VODABONEMENT;plType=subscribe;duration=604800" << 2 << 7 * Day;
        QTest::newRow("pay-per-view subscription")
            << "type=PPVCHANPACKFIXPRICEFORSUBSC;plType=purchase;duration=3600" << 1 << 3600;
        QTest::newRow("subscription, unreadable duration") << "type=VODABONEMENT;duration=x" << 0 << 0;
        QTest::newRow("package keeps a month") << "type=CHANNELPACKAGE;plType=subscribe;duration=604800" << 2 << 30 * Day;
        QTest::newRow("kind in other case unknown") << "type=VODABONEMENT;plType=Forever" << 0 << 30 * Day;
    }
    void durationByPriceList()
    {
        QFETCH(QString, fields);
        QFETCH(int, kind);
        QFETCH(int, duration);
        const Orv::SdpService service(fields.isEmpty() ? OrvDataStorageItem() : serviceRecord(fields));
        QCOMPARE(int(service.priceListType()), kind);
        QCOMPARE(service.duration(), duration);
    }

    void priceComesFromTheController()
    {
        m_factory.services->prices.insert(OrvId(5), 19900);
        const Orv::SdpService priced(serviceRecord("price=100"));
        QCOMPARE(priced.price(), 19900);
        QCOMPARE(priced.originalPrice(), 100);
        m_factory.services->prices.clear();
        QCOMPARE(priced.price(), -1);
        QCOMPARE(Orv::SdpService().price(), -1);
    }
};

QTEST_GUILESS_MAIN(tst_SdpService)
#include "tst_sdpservice.moc"
