#include "infrastructure/storage/orvdatastorageitem.h"
#include "platform/client/orvsdpapi.h"
#include "platform/typed/orvsdpmessagesmodule.h"
#include "infrastructure/loaders/orvsdptransport.h"
#include "core/orvtime.h"
#include "platform/typed/sdpmessagefilter.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"
#include "typedtestclient.h"

#include <QTest>
#include <QSignalSpy>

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

class RejectLinked : public Sdp::Messages::IMessageFilter
{
public:
    bool accepts(const OrvDataStorageItem &message) const override { return message.valueAsInt("linkedId", 0) != 99; }
};

QList<int> ids(const QList<OrvDataStorageItem> &records)
{
    QList<int> list;
    for (const OrvDataStorageItem &record : records)
        list << record.valueAsInt("id");
    return list;
}

} // namespace

class tst_SdpMessages : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TypedPlatformFixture> rig;
    SdpSimulator *sim = nullptr;
    TypedTestClient *client = nullptr;
    QList<SdpTypedRoutes::Row> list;
    QHash<QString, SdpTypedRoutes::Row> single;
    int statusCode = 0;

private Q_SLOTS:
    void init()
    {
        orv_setTestDateTime(QDateTime::fromSecsSinceEpoch(1700000000));
        OrvSDPAPI::setMyDeviceUID(QStringLiteral("00:1a"));
        OrvSDPAPI::setSan(QStringLiteral("100200300"));
        TypedPlatformFixture::Options options;
        options.routes = false;
        options.defaultTransport = true;
        options.san = QStringLiteral("100200300");
        rig.reset(new TypedPlatformFixture(options));
        QVERIFY(rig->listening());
        sim = &rig->sim;
        client = rig->client.get();
        statusCode = 0;
        list = {message(1, 0, 10),
                message(2, 3, 30),
                message(3, 1, 20, QStringLiteral("emergency=1;accessLevel_ID=9")),
                message(4, 2, 40, QStringLiteral("accessLevel_ID=7")),
                message(5, 0, 50, QStringLiteral("endDate=1600000000")),
                message(6, 1, 60, QStringLiteral("isHidden=1")),
                message(7, 5, 70),
                message(8, 0, 80, QStringLiteral("linkedId=99")),
                message(9, 0, 5, QStringLiteral("fwUpdateVersion=2.1"))};
        single.clear();
        sim->setHandler(QStringLiteral("Message/list_by_mac"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(list));
            return response;
        });
        sim->setAnswer(QStringLiteral("ServiceAccount/get_message_const_values"),
                       SdpSimulator::rowsAnswer("<row><phone>8-800</phone><site>example.test</site></row>"));
        sim->setHandler(QStringLiteral("Message/get"), [this](const SdpSimulator::Request &r) {
            SdpSimulator::Response response;
            const QString id = r.item(QStringLiteral("id"));
            response.body = SdpSimulator::rowsAnswer(SdpTypedRoutes::rows({single.value(id, message(id.toInt(), 0, 90))}));
            return response;
        });
        sim->setHandler(QStringLiteral("Message/set_status"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body =
                statusCode ? SdpSimulator::errorAnswer(statusCode, QStringLiteral("no")) : SdpSimulator::rowsAnswer(QByteArray());
            return response;
        });
    }

    void cleanup()
    {
        orv_setTestDateTime(QDateTime());
        rig.reset();
    }

    void listingAndVisibility()
    {
        OrvSDPMessagesModule module(client);
        module.setFilter(new RejectLinked);
        QSignalSpy updated(&module, &OrvSDPMessagesModule::dataUpdated);
        QSignalSpy firmware(&module, &OrvSDPMessagesModule::firmwareMessagesLoaded);
        QVERIFY(!module.isReady());
        module.load();
        QVERIFY(module.isReady());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(firmware.count(), 1);
        QCOMPARE(QString::fromUtf8(sim->requestsFor(QStringLiteral("Message/list_by_mac")).last().rawQuery),
                 QStringLiteral("mac-address=00%3A1a&extendedFilter=77,12,all"));
        // Status 0 newest first, then 1, 2, 3; status 5 never; hidden,
        // expired, filtered and out-of-level ones left out. "emergency" comes
        // from the load, not from the answer, so message 3 is an ordinary one
        // of an unavailable level.
        QCOMPARE(ids(module.messages()), QList<int>({1, 9, 2}));
        QCOMPARE(ids(module.firmwareMessages()), QList<int>({9}));
        QVERIFY(!module.isEmergencyMessage(QStringLiteral("3")));
        QVERIFY(!module.isEmergencyMessage(QStringLiteral("1")));
        QVERIFY(module.isAccesslLevelAvailable(QStringLiteral("1")));
        QVERIFY(!module.isAccesslLevelAvailable(QStringLiteral("4")));
        QCOMPARE(module.messageAccessLevelId(QStringLiteral("4")).toInt(), 7);
        QVERIFY(module.messageById(QStringLiteral("42")).isEmpty());

        client->messagesBanned = true;
        QCOMPARE(ids(module.messages()), QList<int>());
        list[0].insert(QStringLiteral("ignoreMessageBan"), QStringLiteral("1"));
        module.load();
        QCOMPARE(ids(module.messages()), QList<int>({1}));
    }

    void aliases()
    {
        OrvSDPMessagesModule module(client);
        module.load();
        QCOMPARE(module.updateTextWithAliases(QStringLiteral("Call {!phone!} or {!site!}, not {!fax!}. {!phone!}")),
                 QStringLiteral("Call 8-800 or example.test, not {!fax!}. 8-800"));
        sim->setAnswer(QStringLiteral("ServiceAccount/get_message_const_values"), SdpSimulator::rowsAnswer(QByteArray()));
        module.loadAliases();
        QCOMPARE(module.updateTextWithAliases(QStringLiteral("{!site!}")), QStringLiteral("example.test"));
    }

    void pushedMessages()
    {
        OrvSDPMessagesModule module(client);
        module.load();
        QSignalSpy updated(&module, &OrvSDPMessagesModule::dataUpdated);
        QSignalSpy fresh(&module, &OrvSDPMessagesModule::newMessagesAvaliabe);
        QSignalSpy emergency(&module, &OrvSDPMessagesModule::emergencyMessagesAvaliable);

        single.insert(QStringLiteral("20"), message(20, 0, 100, QStringLiteral("accessLevel_ID=7")));
        client->push(QStringLiteral("command?commandType=Control&message=20"));
        QTRY_COMPARE_WITH_TIMEOUT(fresh.count(), 1, 10000);
        QCOMPARE(sim->requestsFor(QStringLiteral("Message/set_status")).last().item(QStringLiteral("status")),
                 QStringLiteral("2"));
        // Access levels are not applied to the new-message check.
        QCOMPARE(ids(fresh.first().first().value<QList<OrvDataStorageItem>>()), QList<int>({20, 8, 7, 4, 3, 1, 9}));
        QCOMPARE(module.messageStatus(module.messageById(QStringLiteral("20"))), 2);
        QVERIFY(!module.isEmergencyMessage(QStringLiteral("20")));

        client->push(QStringLiteral("command?commandType=EmergencyMessage"));
        QTRY_COMPARE_WITH_TIMEOUT(emergency.count(), 1, 10000);
        const int gets = sim->requestsFor(QStringLiteral("Message/get")).size();

        const int statuses = sim->requestsFor(QStringLiteral("Message/set_status")).size();
        client->push(QStringLiteral("command?commandType=EmergencyMessage&message=abc"));
        QTRY_COMPARE_WITH_TIMEOUT(sim->requestsFor(QStringLiteral("Message/get")).size(), gets + 1, 10000);
        QCOMPARE(sim->requestsFor(QStringLiteral("Message/get")).last().item(QStringLiteral("id")), QStringLiteral("0"));
        QTRY_COMPARE_WITH_TIMEOUT(fresh.count(), 2, 10000);
        QCOMPARE(sim->requestsFor(QStringLiteral("Message/set_status")).size(), statuses);
        QVERIFY(module.isEmergencyMessage(QStringLiteral("0")));
    }

    void statusReports()
    {
        OrvSDPMessagesModule module(client);
        module.load();
        QSignalSpy updated(&module, &OrvSDPMessagesModule::dataUpdated);
        statusCode = 7;
        QVERIFY(!module.setStatus(OrvId(1), 3));
        QCOMPARE(module.messageStatus(module.messageById(QStringLiteral("1"))), 0);
        statusCode = 0;
        QVERIFY(module.setStatus(OrvId(1), 3));
        QCOMPARE(module.messageStatus(module.messageById(QStringLiteral("1"))), 3);
        QCOMPARE(updated.count(), 0);
        QVERIFY(module.setStatus(OrvId(1), 4));
        QVERIFY(module.messageById(QStringLiteral("1")).isEmpty());
        QCOMPARE(updated.count(), 1);

        module.setMessageHidden(OrvId(2), false);
        QCOMPARE(updated.count(), 1);
        module.setMessageHidden(OrvId(2), true);
        QCOMPARE(updated.count(), 2);
    }

    void textReloadKeepsLocalState()
    {
        OrvSDPMessagesModule module(client);
        module.load();
        module.setMessageHidden(OrvId(2), true);
        single.insert(QStringLiteral("2"), message(2, 0, 30, QStringLiteral("text=Full text")));
        QSignalSpy textLoaded(&module, &OrvSDPMessagesModule::messageTextLoaded);
        module.loadMessageText(module.messageById(QStringLiteral("2")));
        QTRY_COMPARE_WITH_TIMEOUT(textLoaded.count(), 1, 10000);
        QCOMPARE(module.textMessage(QStringLiteral("2")), QStringLiteral("Full text"));
        const OrvDataStorageItem reloaded = module.messageById(QStringLiteral("2"));
        QCOMPARE(module.messageStatus(reloaded), 3);
        QVERIFY(reloaded.valueAsBool("isHidden"));
    }
};

QTEST_GUILESS_MAIN(tst_SdpMessages)
#include "tst_sdpmessages.moc"
