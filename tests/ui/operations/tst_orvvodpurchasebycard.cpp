// Registering content paid by card at the platform: the request as sent to
// a real client on the simulator, and what the VOD module records.

#include "operations/orvvodpurchasebycard.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpuserprofile.h"
#include "vod/orvpurchaseoption.h"
#include "vodmodulerig.h"

#include <QtCore/QUrlQuery>
#include <QtTest/QTest>

namespace {

const char kVodPurchaseMovieService[] = "VideoMovie/purchase_no_content";
const char kVodPurchaseSeasonService[] = "ContentBundle/purchase_no_content";

Sdp::PriceList cardPriceList()
{
    OrvDataStorageItem item;
    item.insert("id", 77);
    item.insert("cur_id", 55);
    item.insert("srcPackageId", 44);
    item.insert("cur_price", 19900);
    item.insert("cur_duration", 172800);
    item.insert("usage_rule_type", QStringLiteral("VODPACKAGE"));
    return Sdp::PriceList(item);
}

OrvDataStorageItem movieWithId(int id)
{
    OrvDataStorageItem movie;
    movie.insert("id", id);
    return movie;
}

} // namespace

class TestOrvVodPurchaseByCard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_rig.reset(new VodModuleRig);
        QVERIFY(m_rig->start());
        OrvSDPAPI::setSerialNumber(QStringLiteral("SN 01"));
        for (const char *service : {kVodPurchaseMovieService, kVodPurchaseSeasonService})
            answerWith(QString::fromLatin1(service), SdpSimulator::okAnswer({}));
    }
    void cleanup() { m_rig.reset(); }

    void requestKeepsKeysAndEncodesEachValueOnce_data()
    {
        QTest::addColumn<int>("contentType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("orderId");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("expected");
        const QString san = SdpSimulator::sampleAccountRow().value(QStringLiteral("serviceAccountNumber"));
        QTest::newRow("season with a blank")
            << 2 << QStringLiteral("Big Fish") << QStringLiteral("C-1") << QString::fromLatin1(kVodPurchaseSeasonService)
            << QStringLiteral("contentId=901&contentPackageId=44&contentUsageRuleId=55&serviceAccountNumber=%1"
                              "&profileId=PROFILE&assetName=Big%20Fish&orderId=C-1&notifyOss=0&serialNumber=SN%2001")
                   .arg(san);
        QTest::newRow("movie, order id a&b #1")
            << 1 << QStringLiteral("Big Fish") << QStringLiteral("a&b #1") << QString::fromLatin1(kVodPurchaseMovieService)
            << QStringLiteral("assetName=Big%20Fish&dsc=Big%20Fish&contentId=901&contentPackageId=44&contentUsageRuleId=55"
                              "&serviceAccountNumber=%1&profileId=PROFILE&isRecomended=0&orderId=a%26b%20%231&notifyOSS=0"
                              "&serialNumber=SN%2001")
                   .arg(san);
        QTest::newRow("placeholders in the name, empty order id")
            << 1 << QStringLiteral("%1 & %2%1") << QString() << QString::fromLatin1(kVodPurchaseMovieService)
            << QStringLiteral("assetName=%251%20%26%20%252%251&dsc=%251%20%26%20%252%251&contentId=901"
                              "&contentPackageId=44&contentUsageRuleId=55&serviceAccountNumber=%1&profileId=PROFILE"
                              "&isRecomended=0&orderId=&notifyOSS=0&serialNumber=SN%2001")
                   .arg(san);
        QTest::newRow("franchise takes the movie request")
            << 3 << QStringLiteral("Saga") << QStringLiteral("F-9") << QString::fromLatin1(kVodPurchaseMovieService)
            << QStringLiteral("assetName=Saga&dsc=Saga&contentId=901&contentPackageId=44&contentUsageRuleId=55"
                              "&serviceAccountNumber=%1&profileId=PROFILE&isRecomended=0&orderId=F-9&notifyOSS=0"
                              "&serialNumber=SN%2001")
                   .arg(san);
    }
    void requestKeepsKeysAndEncodesEachValueOnce()
    {
        QFETCH(int, contentType);
        QFETCH(QString, name);
        QFETCH(QString, orderId);
        QFETCH(QString, service);
        QFETCH(QString, expected);
        OrvSdpUserProfile *profile = m_rig->factory.engine->currentProfile();
        QVERIFY(profile);
        expected.replace(QStringLiteral("PROFILE"), profile->id().toString());

        Orv::VodPurchaseByCard purchase(m_rig->client.get(), m_rig->module.get());
        purchase.setContentId(901);
        purchase.setContentName(name);
        purchase.setContentType(Sdp::ContentType(contentType));
        purchase.setPriceList(cardPriceList());
        purchase.setOrderId(orderId);
        QVERIFY(purchase.perform());

        const QList<SdpSimulator::Request> sent = m_rig->sim.requestsFor(service);
        QCOMPARE(sent.size(), 1);
        QString query = QString::fromLatin1(sent.first().rawQuery);
        // The client adds its own items after the request's.
        const int serial = query.indexOf(QStringLiteral("&serialNumber=SN%2001"));
        QVERIFY2(serial > 0, qPrintable(query));
        query.truncate(serial + int(qstrlen("&serialNumber=SN%2001")));
        QCOMPARE(query, expected);
        // Read back decoded, each value is what was set.
        QCOMPARE(sent.first().item(QStringLiteral("orderId")), orderId);
        QCOMPARE(sent.first().item(QStringLiteral("assetName")), name);

        // Movies and seasons are recorded (under the content id); a franchise is not.
        QCOMPARE(m_rig->module->isMoviePurchased(movieWithId(901)), contentType != 3);
        QCOMPARE(m_rig->module->isSeasonPurchased(901), contentType != 3);
    }

    void alreadyBoughtCountsAsDone_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("done");
        QTest::newRow("12 bought already") << 12 << true;
        QTest::newRow("11 balance") << 11 << false;
        QTest::newRow("500") << 500 << false;
    }
    void alreadyBoughtCountsAsDone()
    {
        QFETCH(int, code);
        QFETCH(bool, done);
        answerWith(QString::fromLatin1(kVodPurchaseMovieService), SdpSimulator::errorAnswer(code, QStringLiteral("refused")));
        Orv::VodPurchaseByCard purchase(m_rig->client.get(), m_rig->module.get());
        purchase.setContentId(902);
        purchase.setContentName(QStringLiteral("Film"));
        purchase.setPriceList(cardPriceList());
        purchase.setOrderId(QStringLiteral("C-2"));
        QCOMPARE(purchase.perform(), done);
        QCOMPARE(m_rig->module->isMoviePurchased(movieWithId(902)), done);
        QCOMPARE(m_rig->client->lastErrorCode(), code);
        QCOMPARE(m_rig->sim.requestsFor(QString::fromLatin1(kVodPurchaseMovieService)).size(), 1);
    }

    void optionIsThePriceListsOne()
    {
        Orv::VodPurchaseByCard purchase(m_rig->client.get(), m_rig->module.get());
        purchase.setPriceList(cardPriceList());
        const Orv::PurchaseOption option = purchase.purchaseOption();
        QCOMPARE(option.type(), Orv::PurchaseOption::ByPriceList);
        QCOMPARE(option.id(), 77);
        QCOMPARE(option.price(), 19900);
    }

private:
    // Replaces the catalogue's own purchase handler.
    void answerWith(const QString &service, const QByteArray &body)
    {
        m_rig->sim.setHandler(service, [body](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = body;
            return response;
        });
    }

    std::unique_ptr<VodModuleRig> m_rig;
};

QTEST_GUILESS_MAIN(TestOrvVodPurchaseByCard)
#include "tst_orvvodpurchasebycard.moc"
