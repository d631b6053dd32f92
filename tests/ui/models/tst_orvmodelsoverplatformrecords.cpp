// The list models over whatever the platform readers make of odd answers:
// the fuzz corpora of the readers and a table of bad fields. Every model
// must keep a sound structure and answer every role without crashing.
#include "models/messagelistmodel.h"
#include "models/orvchannellistmodel.h"
#include "models/orvcitylistmodel.h"
#include "models/orvcurrencylistmodel.h"
#include "models/orvmessagelistmodel.h"
#include "models/orvprogramlistmodel.h"
#include "models/orvservicelistmodel.h"
#include "models/orvugclistmodel.h"
#include "models/orvuserprofilemodel.h"
#include "models/orvvodlistmodel.h"
#include "models/orvwifilistmodel.h"

#include "account/orvuserprofileengine.h"
#include "core/orvtime.h"
#include "infrastructure/loaders/orvpugixmldatastoragereader.h"
#include "infrastructure/storage/orvdatastorage.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/orvsdpcitydictionary.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "platform/typed/orvsdpmessagesmodule.h"

#include "btvsourcedouble.h"
#include "platformdoubles.h"
#include "sdpclientconnection.h"
#include "sdpsimulator.h"
#include "servicedoubles.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"
#include "ugcsourcedouble.h"
#include "vodsourcedouble.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

namespace {

// The corpora of the readers that turn platform answers into records.
QStringList corpusFiles()
{
    QStringList files;
    for (const char *target : {"sdpreader", "livetv_guide", "livetv_channels", "xmlmapping", "profile_fields"}) {
        const QDir dir(QStringLiteral(ORV_FUZZ_DIR "/%1/corpus").arg(QLatin1String(target)));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records the platform reader makes of an answer, as the modules read
// them: rows of the answer and of the guide's and lists' own roots.
QList<OrvDataStorageItem> readRecords(const QByteArray &bytes)
{
    QList<OrvDataStorageItem> records;
    for (const QString &root : {QString(), QStringLiteral("epg"), QStringLiteral("list")}) {
        OrvDataStorage storage;
        OrvPugiXmlDataStorageReader reader;
        reader.setStorage(&storage);
        reader.setEnableAttributes(true);
        if (!root.isEmpty())
            reader.setRootElement(root);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.read(&buffer, false, false);
        records += storage.selectData();
    }
    return records;
}

OrvDataStorageItem record(std::initializer_list<std::pair<const char *, QVariant>> fields)
{
    OrvDataStorageItem item;
    for (const auto &field : fields)
        item.insert(field.first, field.second);
    return item;
}

// Fields every model reads, each in a form the platform may send: missing,
// empty, zero, past every range, not a number, a rate with a comma, a
// link that is no address.
QList<OrvDataStorageItem> badRecords()
{
    return {
        record({{"id", 1}}),
        record({{"id", QString()}, {"name", QString()}, {"sdate", QString()}, {"quota", QString()}, {"ssid", QString()}}),
        record({{"id", 3},
                {"c_id", 1},
                {"bcid", 3},
                {"name", "zero start"},
                {"sdate", 0},
                {"fdate", 0},
                {"quota", "99999999999999999999999"},
                {"course", "1,5"},
                {"diff", "-0,25"},
                {"type", "CHANNELPACKAGE"},
                {"linkedDescriminator", "GOTO"},
                {"linkUrl", "a b%zz"},
                {"ssid", "net"},
                {"signalLevel", 100000},
                {"status", 99}}),
        record({{"id", 4},
                {"c_id", 1},
                {"bcid", 4},
                {"name", "last second"},
                {"sdate", 4294967295u},
                {"fdate", 4294967295u},
                {"quota", Q_INT64_C(9223372036854775807)},
                {"course", "x"},
                {"type", "ZUUGCQUOTA"},
                {"linkedDescriminator", "VideoMovie"},
                {"linkedId", "not a number"},
                {"ssid", "net"},
                {"signalLevel", -5},
                {"status", -1}}),
        record({{"id", -1},
                {"c_id", "x"},
                {"sdate", "-5"},
                {"fdate", "soon"},
                {"quota", -1},
                {"sDate", "x"},
                {"num", "x"},
                {"bcname", QString(5000, QLatin1Char('w'))}}),
    };
}

// Every row, every role a view or screen of these models reads.
void readEveryRole(const QAbstractItemModel &model)
{
    QList<int> roles;
    for (int role = 0; role <= 130; ++role)
        roles << role;
    roles << 590 << 597;
    for (int role = 10000; role <= 10017; ++role)
        roles << role;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        QVERIFY(index.isValid());
        QCOMPARE(model.rowCount(index), 0);
        for (int role : std::as_const(roles))
            (void)model.data(index, role);
    }
    QVERIFY(!model.data(model.index(model.rowCount(), 0), 0).isValid());
}

TestSubsystemFactory *programFactory()
{
    static TestSubsystemFactory factory;
    return &factory;
}

// The table of bad fields must reach the model as rows.
void expectRows(const QAbstractItemModel &model)
{
    if (QByteArray(QTest::currentDataTag()).endsWith("bad fields"))
        QVERIFY(model.rowCount() > 0);
}

} // namespace

class tst_OrvModelsOverPlatformRecords : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> rig;

private Q_SLOTS:
    void initTestCase()
    {
        // The program's client: the message models ask it for service kinds.
        OrvSdpSubsystemFactory::setInstance(programFactory());
        QVERIFY(OrvSDP::instance());
        programFactory()->services->serviceTypes.insert(QStringLiteral("CHANNELPACKAGE"));
        QVERIFY(!corpusFiles().isEmpty());
    }
    void init() { orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(1700000000)); }
    void cleanup()
    {
        rig.reset();
        orv_setTestDateTime(QDateTime());
    }

    void modelsOverRecords_data();
    void modelsOverRecords();
    void modelsOverAnswers_data();
    void modelsOverAnswers();
    void profilesOverAnswers_data();
    void profilesOverAnswers();
};

void tst_OrvModelsOverPlatformRecords::modelsOverRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<OrvDataStorageItem>>("records");
    QList<QPair<QString, QList<OrvDataStorageItem>>> sources{{QStringLiteral("bad fields"), badRecords()}};
    for (const QString &file : corpusFiles())
        sources.append({QFileInfo(file).dir().dirName() == QLatin1String("corpus")
                            ? QFileInfo(QFileInfo(file).path()).dir().dirName() + QLatin1Char('/') + QFileInfo(file).fileName()
                            : file,
                        readRecords(readAll(file))});
    for (const char *kind : {"programmes", "channels", "vod", "uploads", "wifi", "services"}) {
        for (const auto &source : std::as_const(sources))
            QTest::addRow("%s %s", kind, qPrintable(source.first)) << QString::fromLatin1(kind) << source.second;
    }
}

void tst_OrvModelsOverPlatformRecords::modelsOverRecords()
{
    QFETCH(QString, kind);
    QFETCH(QList<OrvDataStorageItem>, records);

    PlatformTestStb stb;
    BtvSourceDouble btv;
    VodSourceDouble vod;
    UgcSourceDouble ugc;

    if (kind == QLatin1String("programmes")) {
        btv.guides.insert(QStringLiteral("1"), records);
        OrvProgramListModel model;
        QAbstractItemModelTester tester(&model);
        model.setSectionRole(34);
        model.setChannelId(QStringLiteral("1"));
        expectRows(model);
        readEveryRole(model);
        (void)model.findCurrentProgram();
        (void)model.nextProgram(0);
        model.setNameSubstring(QStringLiteral("(["));
        readEveryRole(model);
    } else if (kind == QLatin1String("channels")) {
        btv.channelList = records;
        OrvChannelListModel model;
        QAbstractItemModelTester tester(&model);
        // The genre starts as the whole list: leave it and come back to load.
        model.setSubject(QStringLiteral("none"));
        model.setCurrentProgramGenre(QStringLiteral("ALL_CATEGORY"));
        expectRows(model);
        readEveryRole(model);
    } else if (kind == QLatin1String("vod")) {
        vod.byCategory.insert(QStringLiteral("cat"), records);
        OrvVodListModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategory(QStringLiteral("cat"));
        expectRows(model);
        readEveryRole(model);
        model.setNameSubstring(QStringLiteral("(["));
        readEveryRole(model);
    } else if (kind == QLatin1String("uploads")) {
        ugc.files = records;
        OrvUGCListModel model;
        StructureView view(&model);
        QAbstractItemModelTester tester(&view);
        Q_EMIT ugc.dataUpdated();
        QCOMPARE(model.rowCount(), records.size());
        expectRows(model);
        readEveryRole(model);
    } else if (kind == QLatin1String("wifi")) {
        OrvWifiListModel model;
        QAbstractItemModelTester tester(&model);
        model.setItems(records);
        expectRows(model);
        readEveryRole(model);
        model.setItems(records.mid(0, 1));
        model.setItems(records);
        readEveryRole(model);
    } else {
        TestServiceControl *services = programFactory()->services;
        services->displayable.insert(QStringLiteral("CHANNELPACKAGE"), records);
        const auto restore = qScopeGuard([services] { services->displayable.remove(QStringLiteral("CHANNELPACKAGE")); });
        OrvServiceListModel model;
        QAbstractItemModelTester tester(&model);
        model.setCategoryId(2);
        expectRows(model);
        readEveryRole(model);
    }
}

void tst_OrvModelsOverPlatformRecords::modelsOverAnswers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("answer");
    const QByteArray bad = SdpSimulator::rowsAnswer(
        "<row><id>3</id><status>x</status><creationDate>99999999999999</creationDate><linkedDescriminator>GOTO</"
        "linkedDescriminator>"
        "<linkUrl>a b%zz</linkUrl><currency_id>1</currency_id><date>0</date><course>1,5</course><diff>0,1</diff>"
        "<CurrencyDictionary_ID>1</CurrencyDictionary_ID><City_ID>x</City_ID></row><row><id></id></row>"
        "<row><id>5</id><status>0</status><accessLevel_ID>1</accessLevel_ID><creationDate>4294967295</creationDate>"
        "<startDate>0</startDate><linkedDescriminator>GOTO</linkedDescriminator><linkUrl>a b%zz</linkUrl></row>"
        "<row><id>6</id><status>1</status><accessLevel_ID>1</accessLevel_ID></row>");
    QList<QPair<QString, QByteArray>> answers{{QStringLiteral("bad fields"), bad}};
    for (const QString &file : corpusFiles()) {
        if (file.endsWith(QLatin1String(".xml")))
            answers.append({QFileInfo(QFileInfo(file).path()).dir().dirName() + QLatin1Char('/') + QFileInfo(file).fileName(),
                            readAll(file)});
    }
    for (const char *kind : {"messages", "operator messages", "currency", "cities"}) {
        for (const auto &answer : std::as_const(answers))
            QTest::addRow("%s %s", kind, qPrintable(answer.first)) << QString::fromLatin1(kind) << answer.second;
    }
}

void tst_OrvModelsOverPlatformRecords::modelsOverAnswers()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, answer);

    OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
    TypedPlatformFixture::Options options;
    options.routes = false;
    options.defaultTransport = true;
    rig.reset(new TypedPlatformFixture(options));
    QVERIFY(rig->listening());
    SdpSimulator &sim = rig->sim;
    TypedTestClient *client = rig->client.get();
    for (const char *service : {"Message/list_by_mac", "Message/get", "ServiceAccount/get_message_const_values",
                                "CurrencyDictionary/list", "ExchangeRate/get_rates", "City/list_stb"})
        sim.setAnswer(QString::fromLatin1(service), answer);

    if (kind == QLatin1String("messages") || kind == QLatin1String("operator messages")) {
        OrvSDPMessagesModule module(client);
        std::unique_ptr<OrvMessageListModel> model(kind == QLatin1String("messages") ? new OrvMessageListModel
                                                                                     : new Zu::Messages::MessageListModel);
        QAbstractItemModelTester tester(model.get());
        module.load();
        expectRows(*model);
        readEveryRole(*model);
        for (int row = 0; row < model->rowCount(); ++row) {
            (void)model->linkCommand(model->itemFromIndex(model->index(row, 0)));
            model->loadMessageText(model->index(row, 0));
        }
        QVERIFY(rig->settle());
        readEveryRole(*model);
    } else if (kind == QLatin1String("currency")) {
        OrvSDPCurrencyModule module(client);
        module.setEnabled(true);
        OrvCurrencyListModel model;
        QAbstractItemModelTester tester(&model);
        (void)module.load();
        readEveryRole(model);
        model.setCurrencyListType(OrvCurrencyListModel::Currencies);
        model.setCurrencyCategory(QStringLiteral("1"));
        readEveryRole(model);
    } else {
        OrvSDPCityDictionary cities(client);
        OrvCityListModel model;
        model.setDataSource(&cities);
        QAbstractItemModelTester tester(&model);
        cities.load();
        expectRows(model);
        readEveryRole(model);
    }
}

void tst_OrvModelsOverPlatformRecords::profilesOverAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("bad fields") << SdpSimulator::rowsAnswer(
        "<row><id>x</id><name></name><pin>1234</pin><isMaster>maybe</isMaster><accessLevel_ID>99999999999</accessLevel_ID></row>"
        "<row></row>");
    for (const QString &file : corpusFiles()) {
        if (file.endsWith(QLatin1String(".xml")))
            QTest::addRow("%s/%s", qPrintable(QFileInfo(QFileInfo(file).path()).dir().dirName()),
                          qPrintable(QFileInfo(file).fileName()))
                << readAll(file);
    }
}

void tst_OrvModelsOverPlatformRecords::profilesOverAnswers()
{
    QFETCH(QByteArray, answer);
    PlatformTestStb stb;
    TestSubsystemFactory factory;
    SdpSimulator sim;
    QVERIFY(sim.listen());
    sim.loadSampleData();
    sim.loadSampleProfiles();
    sim.setAnswer(QStringLiteral("ServiceAccount/list_profiles"), answer);
    OrvSDP client(&factory);
    connectToSimulator(&client, sim);
    client.setSyncRequestTimeout(10000);
    OrvUserProfileEngine engine(&client);
    engine.load();
    OrvUserProfileModel model(&engine);
    QAbstractItemModelTester tester(&model);
    readEveryRole(model);
    expectRows(model);
    // No view is handed a PIN, whatever the answer held.
    for (int row = 0; row < model.rowCount(); ++row) {
        QVERIFY(!model.index(row, 0).data(OrvUserProfileModel::PinRole).isValid());
        (void)model.isPinCorrect(model.index(row, 0), QString());
    }
}

QTEST_MAIN(tst_OrvModelsOverPlatformRecords)
#include "tst_orvmodelsoverplatformrecords.moc"
