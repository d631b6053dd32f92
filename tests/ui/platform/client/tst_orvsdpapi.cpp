#include "infrastructure/storage/orvdatastorageitem.h"
#include "core/orvid.h"
#include "platform/client/orvsdpaccount.h"
#include "infrastructure/loaders/orvsdpanswer.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpconnectionsettings.h"
#include "platform/client/orvsdpmoduleevent.h"
#include "platform/client/orvsdppushcommand.h"
#include "platform/client/orvsdputils.h"
#include "platform/client/orvvodlink.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/client/sdpchannelsubject.h"
#include "platform/client/sdpdeltaupdateinfo.h"
#include "platform/client/sdpdevicesettingsinfo.h"
#include "platform/client/tvhelper.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include <functional>
#include <QtTest/QTest>

class tst_OrvSdpApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void percentEncoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("blank") << QStringLiteral("a b") << QStringLiteral("a%20b");
        QTest::newRow("unreserved") << QStringLiteral("Az09-._~") << QStringLiteral("Az09-._~");
        QTest::newRow("cyrillic") << QStringLiteral("\u0416") << QStringLiteral("%D0%96");
        QTest::newRow("reserved") << QStringLiteral("&=?+/#%") << QStringLiteral("%26%3D%3F%2B%2F%23%25");
    }
    void percentEncoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(OrvSDPAPI::toPercentEncoding(text), encoded);
    }

    // A value can never add or rewrite query items, nor fill a later
    // placeholder with its own "%2".
    void fillRequestIsOnePassAndEncoded()
    {
        const QString request = OrvSDPAPI::fillRequest(
            QStringLiteral("X?a=%1&b=%2&c=%10"), {QStringLiteral("1&pin=0"), QStringLiteral("%1"), QString(), QString(),
                                                  QString(), QString(), QString(), QString(), QString(), QStringLiteral("ten")});
        QCOMPARE(request, QStringLiteral("X?a=1%26pin%3D0&b=%251&c=ten"));
        QCOMPARE(OrvSDPAPI::fillRequest(QStringLiteral("a=%1&b=%2"), {QStringLiteral("x")}), QStringLiteral("a=x&b=%2"));
    }

    // The purchase builders: each item in order, as the platform decodes
    // it, whatever the values hold.
    void purchaseBuilders_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("items");
        OrvSDPAPI::setSan(QStringLiteral("SAN+1"));
        OrvSDPAPI::setSerialNumber(QStringLiteral("SN&1"));
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:11"));
        const QString name = QStringLiteral("Фильм & Co + 100%");
        const Orv::VodLink plain(42, -1);
        const Orv::VodLink full(42, 3, 7);
        const Orv::BonusOption option = Orv::BonusOption::Builder().id(76).price(500).priceGroup("g&1+%").build();
        QTest::newRow("movie") << OrvSDPAPI::VodPackage::purchase(name, name, "42", "1", "8001", "acc&1", "5", full)
                               << "VideoMovie/purchase_no_content"
                               << QStringList{"assetName=" + name, "dsc=" + name, "contentId=42", "contentPackageId=1",
                                              "contentUsageRuleId=8001", "serviceAccountNumber=acc&1", "profileId=5",
                                              "isRecomended=3", "interfaceId=7", "serialNumber=SN&1"};
        QTest::newRow("free episode") << OrvSDPAPI::VodPackage::purchaseFreeEpisode(name, "42", "1", "acc", "5", plain)
                                      << "VideoMovie/purchase_by_series"
                                      << QStringList{"assetName=" + name, "contentId=42", "contentPackageId=1",
                                                     "serviceAccountNumber=acc", "profileId=5", "isRecomended=0"};
        QTest::newRow("season") << OrvSDPAPI::VodPackage::purchaseSeason("100", "51", "9051", "acc", "5", name, plain)
                                << "ContentBundle/purchase_no_content"
                                << QStringList{"contentId=100", "contentPackageId=51", "contentUsageRuleId=9051",
                                               "serviceAccountNumber=acc", "profileId=5", "assetName=" + name, "isRecomended=0",
                                               "serialNumber=SN&1"};
        QTest::newRow("subscription") << OrvSDPAPI::VodPackage::purchaseByAbonement("900", "42", "1", name, "acc", 5, full)
                                      << "VideoMovie/purchase_by_abonement"
                                      << QStringList{"abonementId=900", "contentId=42", "contentPackageId=1", "dsc=" + name,
                                                     "serviceAccountNumber=acc", "profileId=5", "isRecomended=3", "interfaceId=7"};
        QTest::newRow("franchise") << OrvSDPAPI::VodPackage::purchaseByFranchise(42, 70, 60, 71, 86400, name, 5, plain)
                                   << "VideoMovie/purchase_by_franchise"
                                   << QStringList{"contentId=42", "franchiseId=70", "franchisePackageId=60", "usageRuleId=71",
                                                  "duration=86400", "dsc=" + name, "profileId=5", "isRecomended=0",
                                                  "serviceAccountNumber=SAN+1"};
        QTest::newRow("bonus") << OrvSDPAPI::VodPackage::purchaseByBonus("VIDEOMOVIE", 42, OrvId(5), option, name, "acc%", full)
                               << "VideoMovie/bonus_purchase"
                               << QStringList{"contentType=VIDEOMOVIE", "contentId=42", "profileId=5", "bpriceGroup=g&1+%",
                                              "duration=-1", "forever=0", "price=500", "suplId=", "dsc=" + name,
                                              "mac-address=00:11", "serviceAccountNumber=acc%", "isRecomended=3", "interfaceId=7"};
    }
    void purchaseBuilders()
    {
        QFETCH(QString, request);
        QFETCH(QString, path);
        QFETCH(QStringList, items);
        const int mark = request.indexOf(QLatin1Char('?'));
        QCOMPARE(request.left(mark), path);
        // Only unreserved characters and escapes: nothing for a proxy or
        // the platform to read twice.
        QVERIFY(!request.mid(mark + 1).contains(QLatin1Char('+')));
        QVERIFY(!request.mid(mark + 1).contains(QLatin1Char(' ')));
        QStringList decoded;
        for (const auto &item : QUrlQuery(request.mid(mark + 1)).queryItems(QUrl::FullyDecoded))
            decoded << item.first + QLatin1Char('=') + item.second;
        QCOMPARE(decoded, items);
    }

    void joinParamsAndAppenders()
    {
        QCOMPARE(OrvSDPAPI::joinParams({{QStringLiteral("a b"), QStringLiteral("c&d")}}), QStringLiteral("a%20b=c%26d"));
        QCOMPARE(OrvSDPAPI::joinParams({}), QString());
        OrvSDPAPI::setSubLocationId(0);
        OrvSDPAPI::setSan(QString());
        QString request = QStringLiteral("r?x=1");
        OrvSDPAPI::appendSubLocationId(request);
        OrvSDPAPI::appendSan(request);
        OrvSDPAPI::appendEmail(request, QString());
        QCOMPARE(request, QStringLiteral("r?x=1"));
        OrvSDPAPI::setSubLocationId(12);
        OrvSDPAPI::setSan(QStringLiteral("77"));
        OrvSDPAPI::appendSubLocationId(request);
        OrvSDPAPI::appendSan(request);
        OrvSDPAPI::appendVodLinkInterfaceId(request, -1);
        OrvSDPAPI::appendVodLinkInterfaceId(request, 3);
        QCOMPARE(request, QStringLiteral("r?x=1&subLocationId=12&serviceAccountNumber=77&interfaceId=3"));
    }

    // Whatever an appended value holds, it comes back as exactly one query
    // item with that value.
    void appendersEncodeValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("ampersand") << QStringLiteral("100&contentId=666");
        QTest::newRow("equals") << QStringLiteral("a=b");
        QTest::newRow("hash") << QStringLiteral("1#frag");
        QTest::newRow("percent") << QStringLiteral("50%25");
        QTest::newRow("plus") << QStringLiteral("+7 900");
        QTest::newRow("space") << QStringLiteral("two words");
        QTest::newRow("crlf") << QStringLiteral("a\r\nX-Injected: 1");
        QTest::newRow("non-ascii") << QStringLiteral("\u0416\u00e9@mail");
    }
    void appendersEncodeValues()
    {
        QFETCH(QString, value);
        struct Appender
        {
            const char *name;
            std::function<void(QString &)> append;
        };
        const QList<Appender> appenders = {
            {"serviceAccountNumber",
             [&](QString &r) {
                 OrvSDPAPI::setSan(value);
                 OrvSDPAPI::appendSan(r);
             }},
            {"serialNumber",
             [&](QString &r) {
                 OrvSDPAPI::setSerialNumber(value);
                 OrvSDPAPI::appendSerialNumber(r);
             }},
            {"clientEmail", [&](QString &r) { OrvSDPAPI::appendEmail(r, value); }},
            {"clientPhone", [&](QString &r) { OrvSDPAPI::appendPhone(r, value); }},
        };
        for (const Appender &appender : appenders) {
            QString request = QStringLiteral("Service/op?x=1");
            appender.append(request);
            const QUrl url(QStringLiteral("http://127.0.0.1/") + request, QUrl::StrictMode);
            QVERIFY2(url.isValid(), appender.name);
            QVERIFY2(!url.hasFragment(), appender.name);
            const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
            QCOMPARE(items.size(), 2);
            QCOMPARE(items.at(1).first, QLatin1String(appender.name));
            QCOMPARE(items.at(1).second, value);
        }
        OrvSDPAPI::setSan(QString());
        OrvSDPAPI::setSerialNumber(QString());
    }

    // The trace report: sixteen items in their order; every value, URLs with
    // their own query included, comes back whole.
    void terminalTraceItems()
    {
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("AA:BB:CC:00:11:22"));
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        const QUrl playlist(QStringLiteral("http://10.0.0.1/ch1.m3u8?token=a&b=c=d"));
        const QUrl child(QStringLiteral("http://10.0.0.1/ch1_720.m3u8?x=1+2"));
        const QUrl chunk(QStringLiteral("http://сервер.рф/chunk 5.ts"));
        const QString request = OrvSDPAPI::TerminalTrace::post(
            1700000000, QStringLiteral("model&x=1"), QStringLiteral("2.1.0"), QStringLiteral("77"), QStringLiteral("10.0.0.1"),
            playlist, QStringLiteral("10.0.0.2"), child, QStringLiteral("10.0.0.3"), chunk, 2999, 0, QUrl(),
            QStringLiteral("timeout #3 = 50%"));
        const QUrl url(request);
        QCOMPARE(url.path(), QStringLiteral("TerminalTrace/postData"));
        const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        const QList<QPair<QString, QString>> expected = {
            {QStringLiteral("timestamp"), QStringLiteral("1700000000")},
            {QStringLiteral("uid"), QStringLiteral("AA:BB:CC:00:11:22")},
            {QStringLiteral("serviceAccountNumber"), QStringLiteral("100200300")},
            {QStringLiteral("stbType"), QStringLiteral("model&x=1")},
            {QStringLiteral("appVersion"), QStringLiteral("2.1.0")},
            {QStringLiteral("locationId"), QStringLiteral("77")},
            {QStringLiteral("playlistIp"), QStringLiteral("10.0.0.1")},
            {QStringLiteral("playlistUrl"), QString::fromUtf8(playlist.toEncoded())},
            {QStringLiteral("childPlaylistIp"), QStringLiteral("10.0.0.2")},
            {QStringLiteral("childPlaylistUrl"), QString::fromUtf8(child.toEncoded())},
            {QStringLiteral("chunkIp"), QStringLiteral("10.0.0.3")},
            {QStringLiteral("chunkUrl"), QString::fromUtf8(chunk.toEncoded())},
            {QStringLiteral("chunkSpeed"), QStringLiteral("2999")},
            {QStringLiteral("errorTimestamp"), QStringLiteral("0")},
            {QStringLiteral("errorUrl"), QString()},
            {QStringLiteral("errorDescription"), QStringLiteral("timeout #3 = 50%")},
        };
        QCOMPARE(items, expected);
        QCOMPARE(QUrl(items.at(7).second), playlist);
        QVERIFY(!request.contains(QLatin1Char('+')));
        OrvSDPAPI::setSan(QString());
        OrvSDPAPI::setMyDeviceUID(QString());
    }

    void deviceTypeAndProof()
    {
        OrvSDPAPI::setDeviceType(2);
        QCOMPARE(OrvSDPAPI::deviceTypeText(), QStringLiteral("OTTSTB"));
        QCOMPARE(int(OrvSDPAPI::deviceType()), 2);
        OrvSDPAPI::setDeviceType(7);
        QCOMPARE(OrvSDPAPI::deviceTypeText(), QString());
        QCOMPARE(int(OrvSDPAPI::deviceType()), 0);
        OrvSDPAPI::setDeviceType(1);
        QCOMPARE(int(OrvSDPAPI::deviceType()), 1);
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("aa:bb"));
        OrvSDPAPI::computeProtectionHash("Secret12");
        // md5("Secret12" + "AA:BB")
        QCOMPARE(OrvSDPAPI::protectionHash(),
                 QString::fromLatin1(QCryptographicHash::hash("Secret12AA:BB", QCryptographicHash::Md5).toHex()));
        QCOMPARE(OrvSDPAPI::protectionHash().size(), 32);
    }

    void tvSources_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<int>("failBack");
        QTest::newRow("three") << QStringLiteral("dvbtChannelName+ottURL+fb_url") << QList<int>{1, 2} << 3;
        QTest::newRow("empty") << QString() << QList<int>{3} << 0;
        QTest::newRow("url fb ott") << QStringLiteral("url+fb_ottURL") << QList<int>{3} << 2;
        QTest::newRow("unknown") << QStringLiteral("tape") << QList<int>{0} << 0;
    }
    void tvSources()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, sources);
        QFETCH(int, failBack);
        QCOMPARE(TvHelper::parseSources(text), sources);
        QCOMPARE(TvHelper::parseFailBackSource(text), failBack);
    }

    void accountStatesAndFlags()
    {
        QCOMPARE(int(OrvSDPAccount::accountStateForExternalId(QStringLiteral("SELFBLOCKED"))), 3);
        QCOMPARE(int(OrvSDPAccount::accountStateForExternalId(QStringLiteral("active"))), 5);
        QCOMPARE(OrvSDPAccount::externalIdForAccountState(1), QString());
        QCOMPARE(OrvSDPAccount::externalIdForAccountState(4), QStringLiteral("CLOSED"));
        OrvSDPAccount account;
        QCOMPARE(int(account.state), 5);
        account.accountType = QStringLiteral("legal");
        QVERIFY(account.isLimited() && account.isB2B() && !account.isHotel());
        account.offerUnconfirmed = true;
        QVERIFY(!account.offerConfirmationRequired());
        account.offerId = QStringLiteral("o");
        QVERIFY(account.offerConfirmationRequired());
        QVERIFY(!account.inAccountGroup());
        QCOMPARE(account.accountGroupId(), -1);
    }

    void connectionSettingsPorts()
    {
        OrvSDPConnectionSettings settings;
        settings.setAddress(QUrl(QStringLiteral("https://sdp.example/api/")));
        QCOMPARE(settings.address.port(), 443);
        settings.setCacheAddress(QUrl(QStringLiteral("ftp://cache.example/")));
        QCOMPARE(settings.cacheAddress.port(), -1);
        settings.changeAddressBaseUrl(QUrl(QStringLiteral("http://other.example")));
        QCOMPARE(settings.address.toString(), QStringLiteral("http://other.example:80/api/"));
        QVERIFY(!settings.hasInternetProxy());
        settings.internetProxy = QUrl(QStringLiteral("http://proxy.example"));
        QCOMPARE(int(settings.httpInternetProxy().port()), 80);
    }

    void pushCommand()
    {
        const OrvSdpPushCommand command = OrvSdpPushCommand::parse(
            QStringLiteral("  command?commandType=Control&commandName=updateStatus&state=FOO%20BAR  \n"));
        QVERIFY(command.isControl());
        QCOMPARE(command.commandName(), QStringLiteral("updateStatus"));
        QCOMPARE(command.item(QStringLiteral("state")), QStringLiteral("FOO BAR"));
        unsigned seconds = 9;
        QVERIFY(!command.randomDelay(&seconds));
        QVERIFY(OrvSdpPushCommand::parse(QStringLiteral("c?randomDelay=x")).randomDelay(&seconds));
        QCOMPARE(seconds, 0u);
    }

    void utilsAndRecords()
    {
        QVERIFY(OrvSDPUtils::idListToQVariantList({}).isEmpty());
        QCOMPARE(OrvSDPUtils::idListToQVariantList({OrvId(QStringLiteral("4")), OrvId(QStringLiteral("17"))}),
                 (QList<QVariant>{QStringLiteral("4"), QStringLiteral("17")}));
        OrvDataStorageItem empty;
        QVERIFY(!isItemFlagUnsetOrTrue(empty, "tstvAllowed"));
        OrvDataStorageItem item;
        item.insert("name", QStringLiteral("x"));
        QVERIFY(isItemFlagUnsetOrTrue(item, "tstvAllowed"));
        item.insert("tstvAllowed", QStringLiteral("false"));
        QVERIFY(!isItemFlagUnsetOrTrue(item, "tstvAllowed"));
        item.insert("plAllowed", QStringLiteral("1"));
        QVERIFY(isItemFlagUnsetOrTrue(item, "plAllowed"));

        OrvDataStorageItem subject;
        subject.insert("ChannelSubject_ID", QStringLiteral("3"));
        QVERIFY(!Sdp::ChannelSubject(subject).isErotic());
        QCOMPARE(Sdp::ChannelSubject(subject).id(), 3);
        subject.insert("ChannelSubject_isErotic", QStringLiteral("2"));
        QVERIFY(Sdp::ChannelSubject(subject).isErotic());
        QVERIFY(!Sdp::ChannelSubject().isValid());
        QCOMPARE(Sdp::DeltaUpdateInfo().packageId, -1);
        QCOMPARE(Sdp::DeltaUpdateInfo().version, -1);
        QCOMPARE(Sdp::DeviceSettingsInfoPOD().channelPreviewDuration, -1);

        OrvSDPModuleEvent event(7);
        QCOMPARE(event.classId(), 1);
        QCOMPARE(event.type(), 7);
        QCOMPARE(OrvSDPModuleEvent().type(), -1);
        event.addData(QStringLiteral("id"), 3);
        event.addData(QStringLiteral("id"), 4);
        QCOMPARE(event.dataValue(QStringLiteral("id")).toInt(), 4);
        QVERIFY(!event.dataValue(QStringLiteral("none")).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_OrvSdpApi)
#include "tst_orvsdpapi.moc"
