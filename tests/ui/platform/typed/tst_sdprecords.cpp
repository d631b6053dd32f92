#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvbarkerprogram.h"
#include "platform/typed/orvgroupdevice.h"
#include "platform/typed/orvkaraokerecords.h"
#include "platform/client/orvsdpapi.h"
#include "core/orvtime.h"
#include "platform/typed/orvvideoserver.h"
#include "platform/client/sdpdeltaupdateinfo.h"
#include "platform/typed/sdpfranchise.h"
#include "platform/typed/sdpmappedvalue.h"
#include "platform/typed/sdpplimcode.h"
#include "platform/typed/sdppreauthorizationconfig.h"
#include "platform/typed/sdppricelist.h"
#include "platform/typed/sdppromocodeinfo.h"
#include "platform/typed/sdppurchaserecord.h"
#include "platform/typed/sdpxmlmappings.h"
#include "platform/typed/veskobjlistadapter.h"
#include "platform/typed/veskownervector.h"
#include "platform/typed/veskpodlistadapter.h"
#include "platform/typed/veskpodsbyvalueadapter.h"
#include "infrastructure/loaders/vesksdpxmlreader.h"
#include "platform/typed/vesksinglepodadapter.h"
#include "infrastructure/loaders/veskxmlmappingfactory.h"

#include <QtCore/QBuffer>
#include <QtCore/QUrl>
#include <QTest>

namespace {

// Reads one answer through a named mapping into the creator's target.
bool readAnswer(const char *mapping, const QByteArray &body, vesk::AbstractCreator *creator)
{
    vesk::SdpXmlReader reader(g_xmlMappings.mapping(QString::fromLatin1(mapping)));
    reader.setItemCreator(creator);
    QByteArray xml = "<?xml version=\"1.0\"?><response code=\"0\">" + body + "</response>";
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return reader.read(&buffer);
}

int s_destroyed = 0;
struct Counted
{
    int value = 0;
    ~Counted() { ++s_destroyed; }
};

} // namespace

class tst_SdpRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Orv::registerSdpXmlMappings();
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a:2b:3c:4d:5e"));
    }

    void adaptersAppendAfterExistingRows()
    {
        vesk::OwnerVector<Sdp::PurchaseRecord *> records;
        records.append(new Sdp::PurchaseRecord);
        QVERIFY(readAnswer("purchaseRecord", "<row><id>1</id></row><x/><row><id>2</id></row><row><id>3</id></row>",
                           new vesk::ObjListAdapter<vesk::OwnerVector<Sdp::PurchaseRecord *>, Sdp::PurchaseRecord>(&records)));
        QCOMPARE(records.size(), 4);
        QCOMPARE(records.at(0)->id, -1);
        QCOMPARE(records.at(1)->id, 1);
        QCOMPARE(records.at(3)->id, 3);
    }

    void prototypeSeedsEveryRow()
    {
        vesk::OwnerVector<Sdp::PurchaseRecord *> records;
        auto *adapter = new vesk::ObjListAdapter<vesk::OwnerVector<Sdp::PurchaseRecord *>, Sdp::PurchaseRecord>(&records);
        adapter->setPrototype(Sdp::PurchaseRecord::Builder().contentType(Sdp::ContentSeason).build());
        QVERIFY(readAnswer("purchaseRecord", "<row><id>1</id></row><row><id>2</id><ss_discr>ESTVODPACKAGE</ss_discr></row>",
                           adapter));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0)->ss_discr, QByteArray("CONTENTBUNDLEPACKAGE"));
        QCOMPARE(records.at(1)->ss_discr, QByteArray("ESTVODPACKAGE"));
    }

    void ownerVectorDeletesItsRecordsNotTheAdapter()
    {
        s_destroyed = 0;
        {
            vesk::OwnerVector<Counted *> list;
            {
                vesk::ObjListAdapter<vesk::OwnerVector<Counted *>, Counted> adapter(&list);
                adapter.create();
                adapter.create();
            }
            QCOMPARE(s_destroyed, 0);
            list.clear();
            QCOMPARE(s_destroyed, 2);
            QVERIFY(list.isEmpty());
            list.append(new Counted);
        }
        QCOMPARE(s_destroyed, 3);
    }

    void singleTargetKeepsLastRowValues()
    {
        Sdp::PromoCodeInfo info;
        QVERIFY(readAnswer("promoCodeInfo",
                           "<row><objectId>4</objectId><objectName>First</objectName></row>"
                           "<row><objectId>9</objectId><promoPeriodDay>30</promoPeriodDay></row>",
                           new vesk::SinglePodAdapter(static_cast<Sdp::PromoCodeInfoPOD *>(&info))));
        QCOMPARE(info.objectId, 9);
        QCOMPARE(info.objectName, QStringLiteral("First"));
        QCOMPARE(info.promoPeriodDay, 30);
    }

    void franchiseLists()
    {
        vesk::OwnerVector<Sdp::Franchise *> list;
        QVERIFY(readAnswer("franchise",
                           "<franchise><id>1</id><movies><id>5</id><id>7</id></movies></franchise>"
                           "<franchise><id>2</id><movies/></franchise>"
                           "<franchise><id>3</id><movies><id/></movies></franchise>",
                           new vesk::ObjListAdapter<vesk::OwnerVector<Sdp::Franchise *>, Sdp::Franchise>(&list)));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)->movies, QVector<int>({5, 7}));
        QVERIFY(list.at(0)->containsMovie(7));
        QVERIFY(list.at(1)->movies.isEmpty());
        QCOMPARE(list.at(2)->movies, QVector<int>({0}));
    }

    void foreverFlag_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<bool>("forever");
        QTest::newRow("true") << QByteArray("<forever>true</forever>") << true;
        QTest::newRow("1") << QByteArray("<forever>1</forever>") << true;
        QTest::newRow("yes") << QByteArray("<forever>yes</forever>") << true;
        QTest::newRow("false") << QByteArray("<forever>false</forever>") << false;
        QTest::newRow("0") << QByteArray("<forever>0</forever>") << false;
        QTest::newRow("no") << QByteArray("<forever>no</forever>") << false;
        QTest::newRow("empty") << QByteArray("<forever/>") << false;
    }

    void foreverFlag()
    {
        QFETCH(QByteArray, element);
        QFETCH(bool, forever);
        vesk::OwnerVector<Sdp::PurchaseRecord *> records;
        QVERIFY(readAnswer("purchaseRecord", "<row>" + element + "</row>",
                           new vesk::ObjListAdapter<vesk::OwnerVector<Sdp::PurchaseRecord *>, Sdp::PurchaseRecord>(&records)));
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first()->forever, forever);
    }

    void deltaInfoReadsAttributesOnly()
    {
        vesk::OwnerVector<Sdp::DeltaUpdateInfo *> infos;
        QVERIFY(readAnswer("deltaUpdateInfo",
                           "<row packageId=\"4\" version=\"17\"><packageId>9</packageId><type>full</type>"
                           "<add>1,2</add></row><row><version>3</version></row>",
                           new vesk::PodListAdapter<vesk::OwnerVector<Sdp::DeltaUpdateInfo *>, Sdp::DeltaUpdateInfo>(&infos)));
        QCOMPARE(infos.size(), 2);
        QCOMPARE(infos.at(0)->packageId, 4);
        QCOMPARE(infos.at(0)->version, 17);
        QCOMPARE(infos.at(0)->type, QByteArray("full"));
        QCOMPARE(infos.at(0)->add, QByteArray("1,2"));
        QCOMPARE(infos.at(1)->version, -1);
    }

    void preauthorizationConfigPathsAndHeaders()
    {
        Sdp::PreauthorizationConfig config;
        QVERIFY(readAnswer("preauthorizationConfig",
                           "<network><url>http://wrong</url><proxy><url>http://proxy</url></proxy>"
                           "<frontend><url>http://front</url></frontend><curMrf>m1</curMrf><homeMrf>m1</homeMrf>"
                           "<curLocation>77</curLocation><deviceType>STB</deviceType><time_zone>UTC</time_zone>"
                           "<http-headers><header><name>X-A</name><value>1</value></header>"
                           "<header><name>X-B</name><value>2</value></header></http-headers>"
                           "<http-headers><header><name>X-C</name><value>3</value></header></http-headers>"
                           "</network>",
                           new vesk::SinglePodAdapter(config.pdata())));
        QCOMPARE(config.proxyUrl(), QStringLiteral("http://proxy"));
        QCOMPARE(config.frontendUrl(), QStringLiteral("http://front"));
        QCOMPARE(config.currentLocation(), 77);
        QCOMPARE(config.currentSubLocation(), -1);
        QCOMPARE(config.httpHeaders().size(), 3);
        QCOMPARE(config.httpHeaders().at(1).name, QByteArray("X-B"));
        QCOMPARE(config.httpHeaders().at(2).value, QByteArray("3"));
        QVERIFY(!config.isStbInRoaming());
        QVERIFY(config.stbFuncAndNetworkTypeFilterIsRequired());
    }

    void preauthorizationConfigRules()
    {
        Sdp::PreauthorizationConfig config;
        QCOMPARE(config.deviceType(), Sdp::SetTopBox);
        QVERIFY(!config.isStbInRoaming());
        const Sdp::PreauthorizationConfig ott = config.withDeviceType("OTTSTB");
        QCOMPARE(ott.deviceType(), Sdp::OttSetTopBox);
        QVERIFY(ott.useOttServers());
        QVERIFY(!ott.stbFuncAndNetworkTypeFilterIsRequired());
        QCOMPARE(config.withDeviceType("ottstb").deviceType(), Sdp::SetTopBox);
        QVERIFY(config.toString().endsWith(QStringLiteral("  httpHeaders: \n")));
        QVERIFY(config.toString().startsWith(QStringLiteral("Preauth config:\n  deviceType = \n")));
        QCOMPARE(config.withFrontendUrl(QStringLiteral("x")).frontendUrl(), QStringLiteral("x"));
    }

    void bonusOptionsWithEvents()
    {
        vesk::OwnerVector<Orv::BonusOption *> options;
        QVERIFY(readAnswer("bonusOption",
                           "<row><bonusId>3</bonusId><bpriceGroup>G</bpriceGroup><forever>1</forever>"
                           "<events><text><id>1</id><daysAfterOn>0</daysAfterOn></text>"
                           "<text><id>2</id><daysBeforeOff>5</daysBeforeOff></text></events></row>",
                           new vesk::ObjListAdapter<vesk::OwnerVector<Orv::BonusOption *>, Orv::BonusOption>(&options)));
        QCOMPARE(options.size(), 1);
        QCOMPARE(options.first()->priceGroup, QByteArray("G"));
        QVERIFY(options.first()->forever);
        QCOMPARE(options.first()->events.size(), 2);
        QCOMPARE(options.first()->events.at(0).daysAfterOn, 0);
        QCOMPARE(options.first()->events.at(1).daysBeforeOff, 5);
    }

    void textAndIntegerHolders()
    {
        Sdp::MappedText text;
        QVERIFY(readAnswer("orderId", "<row><orderId>ord-1</orderId></row>", new vesk::SinglePodAdapter(&text)));
        QCOMPARE(text.text, QStringLiteral("ord-1"));
        QVector<Sdp::MappedInt> groups;
        QVERIFY(readAnswer("accountGroup", "<row><groupId>4</groupId></row><row><groupId>x</groupId></row>",
                           new vesk::PodsByValueAdapter<QVector<Sdp::MappedInt>>(&groups)));
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).value, 4);
        QCOMPARE(groups.at(1).value, 0);
    }

    void priceListRules_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("vtlForever");
        QTest::addColumn<bool>("forever");
        QTest::addColumn<int>("purchaseType");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("contentType");
        QTest::newRow("est ignores vtl") << "ESTVODPACKAGE" << false << true << 3 << "E" << 1;
        QTest::newRow("rent") << "VODPACKAGE" << true << false << 2 << "R" << 1;
        QTest::newRow("bundle") << "CONTENTBUNDLEPACKAGE" << false << false << 1 << "RS" << 2;
        QTest::newRow("bundle est") << "ESTCONTENTBUNDLEPACKAGE" << false << true << 4 << "ES" << 2;
        QTest::newRow("abonement") << "VODABONEMENT" << false << false << 5 << "A" << 1;
        QTest::newRow("franchise rent") << "FRANCHISEPACKAGE" << false << false << 6 << "RF" << 3;
        QTest::newRow("franchise forever") << "FRANCHISEPACKAGE" << true << true << 7 << "" << 3;
        QTest::newRow("other") << "TVPACKAGE" << false << false << 0 << "" << 1;
    }

    void priceListRules()
    {
        QFETCH(QString, type);
        QFETCH(bool, vtlForever);
        QFETCH(bool, forever);
        QFETCH(int, purchaseType);
        QFETCH(QString, code);
        QFETCH(int, contentType);
        OrvDataStorageItem item;
        item.insert("usage_rule_type", type);
        item.insert("cur_vtl_forever", vtlForever);
        const Sdp::PriceList priceList(item);
        QCOMPARE(priceList.isForever(), forever);
        QCOMPARE(int(priceList.purchaseType()), purchaseType);
        QCOMPARE(Sdp::PriceList::purchaseTypeCode(priceList.purchaseType()), code);
        QCOMPARE(int(priceList.contentType()), contentType);
    }

    void priceListBuilderAndInvalid()
    {
        const Sdp::PriceList abonement = Sdp::PriceList::Builder().id(4).purchaseType(Sdp::VodAbonement).build();
        QCOMPARE(abonement.id(), 4);
        QCOMPARE(int(abonement.purchaseType()), 0);
        QCOMPARE(int(Sdp::PriceList::Builder().purchaseType(Sdp::FranchiseRent).build().purchaseType()), 6);
        const Sdp::PriceList invalid;
        QVERIFY(!invalid.isValid());
        QCOMPARE(invalid.price(), 0);
        QVERIFY(!invalid.hasAssetType());
        QVERIFY(
            Sdp::PriceList::priceLess(Sdp::PriceList::Builder().price(1).build(), Sdp::PriceList::Builder().price(2).build()));
        QCOMPARE(Sdp::purchaseTypeForPackageType(QStringLiteral("FRANCHISEPACKAGE")), 0);
    }

    void purchaseRecordExpiry()
    {
        const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
        orv_freezeTime(now);
        Sdp::PurchaseRecord movie;
        movie.ss_discr = "VODPACKAGE";
        movie.stop_date = 1700000001;
        QVERIFY(!movie.isExpired());
        movie.stop_date = 1700000000;
        QVERIFY(movie.isExpired());
        Sdp::PurchaseRecord season;
        season.ss_discr = "CONTENTBUNDLEPACKAGE";
        season.stop_date = 1600000000;
        season.isProlongation = true;
        QVERIFY(!season.isExpired());
        movie.isProlongation = true;
        QVERIFY(movie.isExpired());
        orv_unfreezeTime();
    }

    void purchaseRecordBuilder()
    {
        std::unique_ptr<Sdp::PurchaseRecord> franchiseMovie(
            Sdp::PurchaseRecord::Builder().contentType(Sdp::ContentMovie).franchiseId(3).isForever(true).build());
        QCOMPARE(franchiseMovie->ss_discr, QByteArray("FRANCHISEPACKAGE"));
        QCOMPARE(franchiseMovie->contentType(), Sdp::ContentMovie);
        QVERIFY(franchiseMovie->isPurchasedByFranchise());

        Sdp::PurchaseRecord::Builder builder;
        std::unique_ptr<Sdp::PurchaseRecord> bonus(builder.contentType(Sdp::ContentSeason)
                                                       .purchaseType(Sdp::PurchasePreorder)
                                                       .paidByBonuses(true)
                                                       .startTime(100)
                                                       .duration(50)
                                                       .build());
        QCOMPARE(bonus->su_discr, QByteArray("BONUSSERVICEUSAGE"));
        QCOMPARE(bonus->purchaseType(), Sdp::PurchaseRegular);
        QVERIFY(bonus->isPaidByBonuses());
        QCOMPARE(bonus->stop_date, 150u);
        QCOMPARE(bonus->ss_discr, QByteArray("CONTENTBUNDLEPACKAGE"));
        QVERIFY(!builder.build());

        std::unique_ptr<Sdp::PurchaseRecord> franchise(Sdp::PurchaseRecord::Builder().contentType(Sdp::ContentFranchise).build());
        QCOMPARE(franchise->contentType(), Sdp::ContentFranchise);
        QVERIFY(franchise->isRented());
    }

    void groupDevicePredicates_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("mine");
        QTest::addColumn<int>("actions");
        QTest::newRow("my ott box, other case") << "00:1A:2B:3C:4D:5E"
                                                << "OTTSTB" << true << 0;
        QTest::newRow("other ott box") << "aa:bb"
                                       << "OTTSTB" << false << 1;
        QTest::newRow("iptv box") << "aa:bb"
                                  << "STB" << false << 0;
        QTest::newRow("lower-case type is no iptv box") << "aa:bb"
                                                        << "stb" << false << 1;
        QTest::newRow("phone") << "cc"
                               << "PHONE" << false << 1;
    }

    void groupDevicePredicates()
    {
        QFETCH(QString, uid);
        QFETCH(QString, type);
        QFETCH(bool, mine);
        QFETCH(int, actions);
        Orv::GroupDevice device;
        device.UID = uid;
        device.deviceType = type;
        QCOMPARE(device.isMyStb(), mine);
        QCOMPARE(device.availableActions().size(), actions);
        if (actions)
            QCOMPARE(device.availableActions().first(), Orv::GroupDevice::RemoveDevice);
    }

    void promoCodeFromCommand()
    {
        const Sdp::PromoCodeInfo none = Sdp::parsePromoCodeFromCommand(QUrl(QStringLiteral("command?objectName=A")));
        QCOMPARE(none.objectId, 0);
        QCOMPARE(none.objectName, QStringLiteral("A"));
        const Sdp::PromoCodeInfo info =
            Sdp::parsePromoCodeFromCommand(QUrl(QStringLiteral("command?objectId=42&objectName=Film%20X&discr=VideoMovie")));
        QCOMPARE(info.objectId, 42);
        QCOMPARE(info.objectName, QStringLiteral("Film X"));
        QCOMPARE(info.discriminator, QByteArray("VideoMovie"));
        QCOMPARE(info.promoPeriodDay, 0);

        Sdp::setObjectTypeFromDiscriminatorFunction(
            [](const QString &text) { return text.compare(QLatin1String("videomovie"), Qt::CaseInsensitive) == 0 ? 1 : 9; });
        const Sdp::PromoCodeInfo zero =
            Sdp::PromoCodeInfo::Builder().objectDiscriminator(QByteArray("VideoMovie\0tail", 15)).build();
        QCOMPARE(zero.objectType(), 1);
        Sdp::setObjectTypeFromDiscriminatorFunction(nullptr);
        // Without one the platform's own mapping types the object.
        QCOMPARE(zero.objectType(), 1);
        QCOMPARE(Sdp::PromoCodeInfo::Builder().objectDiscriminator("ContentBundle").build().objectType(), 2);
        QCOMPARE(Sdp::PromoCodeInfo::Builder().objectDiscriminator("karaokeabonement").build().objectType(), 3);
        QCOMPARE(Sdp::PromoCodeInfo::Builder().objectDiscriminator("Form").build().objectType(), 0);
    }

    void karaokeSongVariants_data()
    {
        QTest::addColumn<QString>("mapping");
        QTest::addColumn<QString>("file");
        QTest::newRow("iptv") << "karaokeSong"
                              << "iptv.ts";
        QTest::newRow("ott") << "ottKaraokeSong"
                             << "ott.m3u8";
    }

    void karaokeSongVariants()
    {
        QFETCH(QString, mapping);
        QFETCH(QString, file);
        vesk::OwnerVector<Orv::KaraokeSongPOD *> songs;
        QVERIFY(readAnswer(mapping.toLatin1().constData(),
                           "<k><id>3</id><name>Song</name><performer>Band</performer>"
                           "<packages><id>1</id><id>2</id></packages><genres><id>9</id></genres>"
                           "<assets><content_asset><ifn>iptv.ts</ifn></content_asset>"
                           "<ott_content_asset><ifn>ott.m3u8</ifn></ott_content_asset></assets></k>",
                           new vesk::ObjListAdapter<vesk::OwnerVector<Orv::KaraokeSongPOD *>, Orv::KaraokeSongPOD>(&songs)));
        QCOMPARE(songs.size(), 1);
        QCOMPARE(songs.first()->fileName, file);
        QCOMPARE(songs.first()->packageIds, QVector<int>({1, 2}));
        QCOMPARE(songs.first()->genreIds, QVector<int>({9}));
        QCOMPARE(songs.first()->performer, QStringLiteral("Band"));
    }

    void karaokeGenresAndCounters()
    {
        vesk::OwnerVector<Orv::KaraokeGenreCounterPOD *> counters;
        QVERIFY(readAnswer(
            "karaokeGenreCounters", "<g><id>-1</id><cnt>40</cnt></g><g><id>4</id><cnt>7</cnt></g>",
            new vesk::ObjListAdapter<vesk::OwnerVector<Orv::KaraokeGenreCounterPOD *>, Orv::KaraokeGenreCounterPOD>(&counters)));
        QCOMPARE(counters.size(), 2);
        QCOMPARE(counters.at(0)->count, 40);
        QCOMPARE(counters.at(1)->genreId, 4);
        vesk::OwnerVector<Orv::KaraokeGenrePOD *> genres;
        QVERIFY(readAnswer("karaokeGenre",
                           "<row><KaraokeGenreDictionary_ID>4</KaraokeGenreDictionary_ID>"
                           "<KaraokeGenreDictionary_name>Rock</KaraokeGenreDictionary_name></row>",
                           new vesk::ObjListAdapter<vesk::OwnerVector<Orv::KaraokeGenrePOD *>, Orv::KaraokeGenrePOD>(&genres)));
        QCOMPARE(genres.first()->name, QStringLiteral("Rock"));
        QCOMPARE(genres.first()->sortOrder, 0);
    }

    void migrationDevicesAndBarker()
    {
        Sdp::PlimPossibility possibility;
        QVERIFY(readAnswer("migrationPossibility",
                           "<row><is_newui_migration_possible>Y</is_newui_migration_possible>"
                           "<devices><device><mac-address>m1</mac-address><pin>1</pin></device>"
                           "<device><mac-address>m2</mac-address><account>a2</account></device></devices></row>",
                           new vesk::SinglePodAdapter(&possibility)));
        QCOMPARE(possibility.is_newui_migration_possible, QStringLiteral("Y"));
        QCOMPARE(possibility.devices.size(), 2);
        QCOMPARE(possibility.devices.at(1).account, QStringLiteral("a2"));
        QCOMPARE(possibility.devices.at(0).pin, QStringLiteral("1"));

        vesk::OwnerVector<Orv::BarkerProgramPOD *> programmes;
        QVERIFY(
            readAnswer("barkerEpg", "<p><id>1</id><sdate>100</sdate><fdate>200</fdate><linkedDiscr>VM</linkedDiscr></p>",
                       new vesk::ObjListAdapter<vesk::OwnerVector<Orv::BarkerProgramPOD *>, Orv::BarkerProgramPOD>(&programmes)));
        QCOMPARE(programmes.first()->fdate, 200u);
        QCOMPARE(programmes.first()->linkedId, -1);
    }

    void videoServerUrl()
    {
        Orv::VideoServer server;
        server.schema = QStringLiteral("rtsp");
        server.ip = QStringLiteral("10.0.0.1");
        server.port = 554;
        QCOMPARE(server.url(QStringLiteral("movie.ts")), QStringLiteral("rtsp://10.0.0.1:554/movie.ts"));
        server.port = -1;
        server.prefix = QStringLiteral("%2");
        QCOMPARE(server.url(QStringLiteral("a")), QStringLiteral("rtsp://10.0.0.1:-1/%2a"));
    }
};

QTEST_GUILESS_MAIN(tst_SdpRecords)
#include "tst_sdprecords.moc"
