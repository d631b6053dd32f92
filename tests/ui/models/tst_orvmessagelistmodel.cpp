#include "models/orvmessagelistmodel.h"
#include "platform/typed/sdpmessage.h"

#include "btvsourcedouble.h"
#include "core/orvtime.h"
#include "infrastructure/storage/orvdatastorageitem.h"
#include "infrastructure/storage/orvmutabledataschema.h"
#include "orvlogcapture.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpapi.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platformdoubles.h"
#include "servicedoubles.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

SdpTypedRoutes::Row message(int id, int status, int created, const QString &extra = QString())
{
    SdpTypedRoutes::Row row{{"id", QString::number(id)},
                            {"status", QString::number(status)},
                            {"creationDate", QString::number(created)},
                            {"accessLevel_ID", "1"},
                            {"name", QStringLiteral("Message %1").arg(id)}};
    for (const QString &pair : extra.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        row.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return row;
}

OrvDataStorageItem linked(const QString &discriminator, int id, const QString &goTo = QString())
{
    OrvDataStorageItem item(new OrvMutableDataSchema);
    item.insert("id", 1);
    if (!discriminator.isEmpty())
        item.insert("linkedDescriminator", discriminator);
    if (id != -1)
        item.insert("linkedId", id);
    if (!goTo.isNull())
        item.insert("linkUrl", goTo);
    return item;
}

QList<int> ids(const QAbstractItemModel &model)
{
    QList<int> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out.append(model.index(row, 0).data(32).toInt());
    return out;
}

} // namespace

class tst_OrvMessageListModel : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    TypedTestClient *client = nullptr;
    QList<SdpTypedRoutes::Row> list;
    QHash<QString, SdpTypedRoutes::Row> single;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void rowsAndRoles();
    void linkCommand_data();
    void linkCommand();
    void markAsRead();
    void textOnDemand();
};

void tst_OrvMessageListModel::initTestCase()
{
    // The program's client: its service controller names the service kinds.
    static TestSubsystemFactory factory;
    OrvSdpSubsystemFactory::setInstance(&factory);
    QVERIFY(OrvSDP::instance());
    factory.services->serviceTypes.insert(QStringLiteral("BUNDLEPACKAGE"));
}

void tst_OrvMessageListModel::init()
{
    orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(1700000000));
    OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
    TypedPlatformFixture::Options options;
    options.routes = false;
    options.defaultTransport = true;
    options.san = QStringLiteral("100200300");
    rig.reset(new TypedPlatformFixture(options));
    QVERIFY(rig->listening());
    sim = &rig->sim;
    client = rig->client.get();
    list = {message(1, 0, 10, QStringLiteral("startDate=0;logo=a.png;mediaUrl=http://m/1")),
            message(2, 3, 30, QStringLiteral("text=Call {!phone!}")), message(3, 1, 20),
            message(9, 0, 5, QStringLiteral("fwUpdateVersion=2.1"))};
    single.clear();
    sim->setHandler(QStringLiteral("Message/list_by_mac"), [this](const SdpSimulator::Request &) {
        SdpSimulator::Response response;
        response.body = SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(list));
        return response;
    });
    sim->setAnswer(QStringLiteral("ServiceAccount/get_message_const_values"),
                   SdpSimulator::rowsAnswer("<row><phone>8-800</phone></row>"));
    sim->setHandler(QStringLiteral("Message/get"), [this](const SdpSimulator::Request &r) {
        SdpSimulator::Response response;
        const QString id = r.item(QStringLiteral("id"));
        response.body = SdpSimulator::rowsAnswer(SdpTypedRoutes::rows({single.value(id, message(id.toInt(), 0, 90))}));
        return response;
    });
    sim->setHandler(QStringLiteral("Message/set_status"), [](const SdpSimulator::Request &) {
        SdpSimulator::Response response;
        response.body = SdpSimulator::rowsAnswer(QByteArray());
        return response;
    });
}

void tst_OrvMessageListModel::cleanup()
{
    orv_setTestDateTime(QDateTime());
    rig.reset();
}

void tst_OrvMessageListModel::rowsAndRoles()
{
    OrvSDPMessagesModule module(client);
    OrvMessageListModel model;
    QCOMPARE(model.dataSource(), &module);
    QVERIFY(model.isConnectedToDataSource());
    QAbstractItemModelTester tester(&model);
    QVERIFY(!model.hasUnreadMessages());
    QCOMPARE(model.unreadMessagesCount(), 0);

    model.setIconPrefix(QStringLiteral("i/"));
    model.setIconFilename(OrvMessageListModel::ReadIcon, QStringLiteral("read.png"));
    model.setIconFilename(OrvMessageListModel::UnreadIcon, QStringLiteral("new.png"));
    model.setImagePrefix(QStringLiteral("s/"));
    model.setImageLargePrefix(QStringLiteral("l/"));
    module.load();
    QCOMPARE(ids(model), (QList<int>{1, 9, 3, 2}));
    QCOMPARE(model.unreadMessagesCount(), 3);

    const QModelIndex first = model.index(0, 0);
    QCOMPARE(first.data().toString(), QStringLiteral("Message 1"));
    QCOMPARE(first.data(1).toString(), QStringLiteral("i/new.png"));
    QCOMPARE(first.data(34).toDateTime(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    QCOMPARE(first.data(37).toBool(), true);
    QCOMPARE(first.data(39).toString(), QStringLiteral("s/a.png"));
    QCOMPARE(first.data(40).toString(), QStringLiteral("l/a.png"));
    QCOMPARE(first.data(42).toBool(), true);
    QCOMPARE(first.data(44).toBool(), false);
    QVERIFY(!first.data(35).isValid());
    QCOMPARE(model.index(1, 0).data(44).toBool(), true);
    QCOMPARE(model.index(3, 0).data(1).toString(), QStringLiteral("i/read.png"));
    QCOMPARE(model.index(3, 0).data(33).toString(), QStringLiteral("Call 8-800"));
    QCOMPARE(model.index(3, 0).data(43).toDateTime().toSecsSinceEpoch(), qint64(30));
}

void tst_OrvMessageListModel::linkCommand_data()
{
    QTest::addColumn<OrvDataStorageItem>("item");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("hasLink");

    QTest::newRow("movie") << linked("VideoMovie", 123) << "/linkTo?movieId=123&linkSource=5" << true;
    QTest::newRow("channel") << linked("BROADCASTCHANNEL", 4) << "/linkTo?programId=77" << true;
    QTest::newRow("service type") << linked("bundlePackage", 8) << "/linkTo?serviceId=8" << true;
    QTest::newRow("form") << linked("Form", 3) << "/linkTo?formId=3" << true;
    QTest::newRow("vod genre") << linked("GenreDictionary", 5) << "/linkTo?vodGenreId=5" << true;
    QTest::newRow("serial") << linked("Series", 6) << "/linkTo?serialId=6" << true;
    QTest::newRow("karaoke") << linked("KaraokeGenreDictionary", 7) << "/linkTo?karaokeGenreId=7" << true;
    QTest::newRow("menu") << linked("GOTO", -1, "SETTINGS?x=1") << "/linkTo?x=1&menuId=SETTINGS" << true;
    QTest::newRow("menu value with delimiters")
        << linked("GOTO", -1, "SEARCH?q=a%26b%3Dc") << "/linkTo?q=a%26b%3Dc&menuId=SEARCH" << true;
    QTest::newRow("menu without link") << linked("GOTO", -1, "") << "/linkTo" << false;
    QTest::newRow("menu that is no url") << linked("GOTO", -1, "a b%zz") << "/linkTo" << true;
    QTest::newRow("no link") << linked(QString(), -1) << "/linkTo" << false;
    QTest::newRow("unknown type") << linked("Banner", 9) << "/linkTo" << false;
    QTest::newRow("movie without id") << linked("VideoMovie", -1) << "/linkTo?movieId=-1&linkSource=5" << false;
}

void tst_OrvMessageListModel::linkCommand()
{
    QFETCH(OrvDataStorageItem, item);
    QFETCH(QString, command);
    QFETCH(bool, hasLink);

    BtvSourceDouble btv;
    OrvDataStorageItem program(new OrvMutableDataSchema);
    program.insert("id", 77);
    btv.currentPrograms.insert(OrvId(4), program);
    OrvMessageListModel model;
    QCOMPARE(model.linkCommand(item), command);
    QCOMPARE(Orv::SDPMessage(item).hasLinkedObject(), hasLink);
}

void tst_OrvMessageListModel::markAsRead()
{
    OrvSDPMessagesModule module(client);
    OrvMessageListModel model;
    module.load();
    QAbstractItemModelTester tester(&model);
    QSignalSpy field(&model, &OrvMessageListModel::dataFieldChanged);

    const QModelIndex unread = model.index(2, 0);
    QCOMPARE(unread.data(32).toInt(), 3);
    QVERIFY(!model.setData(unread, false, 35));
    QVERIFY(!model.setData(unread, true, 34));
    QVERIFY(model.setData(unread, true, 35));
    QCOMPARE(field.count(), 1);
    QCOMPARE(field.at(0).at(1).toInt(), 35);
    QVERIFY(model.messageIsRead(model.itemFromIndex(unread)));
    QCOMPARE(sim->requestsFor(QStringLiteral("Message/set_status")).size(), 1);

    OrvLogCapture log(OrvLog::Debug);
    QVERIFY(!model.setData(model.index(3, 0), true, 35));
    QVERIFY(log.lines().join('\n').contains(QLatin1String("message already had this status")));
    // A firmware notice is never marked read.
    QVERIFY(!model.setData(model.index(1, 0), true, 35));
    QVERIFY(!model.markAsReaded(OrvId(42)));
    QCOMPARE(sim->requestsFor(QStringLiteral("Message/set_status")).size(), 1);
    QCOMPARE(field.count(), 1);
}

void tst_OrvMessageListModel::textOnDemand()
{
    OrvSDPMessagesModule module(client);
    OrvMessageListModel model;
    module.load();
    QAbstractItemModelTester tester(&model);
    QSignalSpy field(&model, &OrvMessageListModel::dataFieldChanged);
    QSignalSpy loaded(&module, &OrvSDPMessagesModule::messageTextLoaded);
    single.insert(QStringLiteral("3"), message(3, 1, 20, QStringLiteral("text=Hello {!phone!}")));

    // A text already present is not asked for.
    model.loadMessageText(model.index(3, 0));
    QVERIFY(sim->requestsFor(QStringLiteral("Message/get")).isEmpty());

    const QModelIndex third = model.index(2, 0);
    model.loadMessageText(third);
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 10000);
    QCOMPARE(field.count(), 1);
    QCOMPARE(field.at(0).at(0).toModelIndex(), third);
    QCOMPARE(field.at(0).at(1).toInt(), 33);
    QCOMPARE(third.data(33).toString(), QStringLiteral("Hello 8-800"));

    // A text for another message than the one asked for changes nothing.
    Q_EMIT module.messageTextLoaded(OrvId(1));
    QCOMPARE(field.count(), 1);
}

QTEST_GUILESS_MAIN(tst_OrvMessageListModel)
#include "tst_orvmessagelistmodel.moc"
