#include "operations/texteventnotificationtask.h"
#include "operations/texteventsnotificationcontroller.h"

#include "account/sdptextevents.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdpxmlmappings.h"

#include "operationsdoubles.h"
#include "platformdoubles.h"
#include "servicedoubles.h"
#include "testnotificationengine.h"
#include "typedplatformfixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const qint64 TextEventsNow = 1700000000;

QByteArray textEventRow(int id, qint64 date, const QByteArray &discr, int objectId)
{
    return "<row><id>" + QByteArray::number(id) + "</id><eventTextId>" + QByteArray::number(id * 10) + "</eventTextId><objectId>"
           + QByteArray::number(objectId) + "</objectId><messageDate>" + QByteArray::number(date)
           + "</messageDate><notifType>INFO</notifType><objectDiscr>" + discr + "</objectDiscr></row>";
}

QByteArray eventTextAnswer(const QString &text)
{
    return SdpSimulator::rowsAnswer("<row><text>" + text.toHtmlEscaped().toUtf8() + "</text></row>");
}

QStringList requestedIds(const SdpSimulator &sim, const QString &service)
{
    QStringList ids;
    for (const SdpSimulator::Request &request : sim.requestsFor(service))
        ids << request.item(QStringLiteral("id"));
    return ids;
}

} // namespace

// The controller over the account's real text events and the platform
// simulator; application time is frozen and stepped to each moment.
class tst_TextEventsNotificationController : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> rig;
    std::unique_ptr<TestNotificationEngine> engine;
    std::unique_ptr<TestVodLookup> vod;
    TestServiceControl services;

    void answerEvents(const QByteArray &rows)
    {
        rig->sim.setAnswer(QStringLiteral("ServiceAccount/list_text_events"), SdpSimulator::rowsAnswer(rows));
    }
    // Loads the events and waits for them.
    void loadEvents(Sdp::TextEvents *events, int count)
    {
        events->load();
        QTRY_COMPARE_WITH_TIMEOUT(events->unexpiredEvents().size(), count, 10000);
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const OrvNotification *n : engine->queue)
            texts << n->text();
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        static TestSubsystemFactory factory;
        OrvSdpSubsystemFactory::setInstance(&factory);
        QVERIFY(OrvSDP::instance());
        Orv::registerSdpXmlMappings();
        OrvDataStorageItem service;
        service.insert("id", 30);
        service.insert("name", QStringLiteral("Кино и сериалы"));
        services.all[QStringLiteral("BUNDLEPACKAGE")] << service;
    }

    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(TextEventsNow, Qt::UTC));
        rig.reset(new TypedPlatformFixture);
        QVERIFY(rig->listening());
        rig->sim.setAnswer(QStringLiteral("ServiceAccount/read_text_event"), SdpSimulator::okAnswer({}));
        engine.reset(new TestNotificationEngine);
        vod.reset(new TestVodLookup);
        vod->movies.insert(7, QStringLiteral("Long Movie Title: Part II"));
        vod->seasons.insert(8, QStringLiteral("S"));
    }

    void cleanup()
    {
        rig.reset();
        vod.reset();
        engine.reset();
        orv_unfreezeTime();
    }

    void placeholders_data()
    {
        QTest::addColumn<QByteArray>("discr");
        QTest::addColumn<int>("objectId");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("movie") << QByteArray("VideoMovie") << 7 << "Watch :CONTENT_NAME: today"
                               << "Watch Long Movie Title: Part II today";
        QTest::newRow("season, twice") << QByteArray("contentbundle") << 8 << ":CONTENT_NAME: and :CONTENT_NAME:"
                                       << "S and S";
        QTest::newRow("service") << QByteArray("BundlePackage") << 30 << "«:CONTENT_NAME:»"
                                 << "«Кино и сериалы»";
        QTest::newRow("kind 0") << QByteArray("Questionnaire") << 7 << "[:CONTENT_NAME:]"
                                << "[]";
        QTest::newRow("unknown movie") << QByteArray("VideoMovie") << 99 << "[:CONTENT_NAME:]"
                                       << "[]";
        QTest::newRow("no placeholder") << QByteArray("VideoMovie") << 7 << "Plain :content_name: text"
                                        << "Plain :content_name: text";
    }

    // At the moment of the event: its text with the object's name, once,
    // as a priority-4 notice, and the event marked read.
    void placeholders()
    {
        QFETCH(QByteArray, discr);
        QFETCH(int, objectId);
        QFETCH(QString, text);
        QFETCH(QString, shown);

        answerEvents(textEventRow(1, TextEventsNow + 60, discr, objectId));
        rig->sim.setAnswer(QStringLiteral("EventText/get"), eventTextAnswer(text));
        Sdp::TextEvents events(rig->gateway.get());
        loadEvents(&events, 1);
        Zu::TextEventsNotificationController controller(&events, rig->gateway.get(), &services);
        controller.rescheduleEvents();
        QCOMPARE(controller.tasks().size(), 1);
        QVERIFY(fireScheduler(controller.scheduler())); // not due yet: nothing asked
        QVERIFY(rig->settle());
        QVERIFY(rig->sim.requestsFor(QStringLiteral("EventText/get")).isEmpty());

        orv_stepFrozenTime(60 * 1000);
        QVERIFY(fireScheduler(controller.scheduler()));
        QTRY_COMPARE_WITH_TIMEOUT(engine->queue.size(), 1, 10000);
        QCOMPARE(engine->queue.first()->text(), shown);
        QCOMPARE(engine->queue.first()->header(), QStringLiteral("INFORMATION"));
        QCOMPARE(engine->queue.first()->priority(), OrvNotification::Highest);
        QCOMPARE(requestedIds(rig->sim, QStringLiteral("EventText/get")), QStringList{QStringLiteral("10")});
        QTRY_COMPARE_WITH_TIMEOUT(requestedIds(rig->sim, QStringLiteral("ServiceAccount/read_text_event")),
                                  QStringList{QStringLiteral("1")}, 10000);
        QVERIFY(rig->settle()); // the events must outlive their requests
    }

    // Two events of one moment each ask for their own text; a failed
    // request shows nothing and leaves its event unread; a past event is
    // not planned.
    void failedTextRequest()
    {
        answerEvents(textEventRow(1, TextEventsNow + 5, "VideoMovie", 7) + textEventRow(2, TextEventsNow + 5, "VideoMovie", 7)
                     + textEventRow(3, TextEventsNow - 5, "VideoMovie", 7));
        rig->sim.setHandler(QStringLiteral("EventText/get"), [](const SdpSimulator::Request &request) {
            SdpSimulator::Response response;
            response.body = request.item(QStringLiteral("id")) == QLatin1String("10") ? SdpSimulator::errorAnswer(500, "no text")
                                                                                      : eventTextAnswer(QStringLiteral("Second"));
            return response;
        });
        Sdp::TextEvents events(rig->gateway.get());
        events.load();
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("ServiceAccount/list_text_events")).size(), 1, 10000);
        QVERIFY(rig->settle());
        QCOMPARE(events.unexpiredEvents().size(), 2);
        Zu::TextEventsNotificationController controller(&events, rig->gateway.get(), &services);
        controller.rescheduleEvents();
        orv_stepFrozenTime(5 * 1000);
        QVERIFY(fireScheduler(controller.scheduler()));
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("EventText/get")).size(), 2, 10000);
        QVERIFY(rig->settle());
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Second")});
        QTRY_COMPARE_WITH_TIMEOUT(requestedIds(rig->sim, QStringLiteral("ServiceAccount/read_text_event")),
                                  QStringList{QStringLiteral("2")}, 10000);
        QVERIFY(rig->settle());
    }

    // Replanning while a text request waits deletes the waiting task: its
    // late answer reaches nobody, and the replanned task shows the event once.
    void replanMidRequest()
    {
        answerEvents(textEventRow(1, TextEventsNow + 5, "VideoMovie", 7));
        rig->sim.setAnswer(QStringLiteral("EventText/get"), eventTextAnswer(QStringLiteral("Once")));
        rig->sim.setTrickle(20, 10);
        rig->sim.setFault(QStringLiteral("EventText/get"), SdpSimulator::Trickle);
        Sdp::TextEvents events(rig->gateway.get());
        loadEvents(&events, 1);
        auto controller = std::make_unique<Zu::TextEventsNotificationController>(&events, rig->gateway.get(), &services);
        controller->rescheduleEvents();
        orv_stepFrozenTime(5 * 1000);
        QVERIFY(fireScheduler(controller->scheduler()));
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("EventText/get")).size(), 1, 10000);
        rig->sim.clearFault(QStringLiteral("EventText/get"));
        controller->rescheduleEvents(); // the first screen replans
        QCOMPARE(controller->tasks().size(), 1);
        QVERIFY(fireScheduler(controller->scheduler()));
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("EventText/get")).size(), 2, 10000);
        QVERIFY(rig->settle());
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("Once")});

        // Deleting the controller while a request waits is as safe.
        answerEvents(textEventRow(2, TextEventsNow + 5, "VideoMovie", 7));
        rig->sim.setFault(QStringLiteral("EventText/get"), SdpSimulator::Trickle);
        events.reload(); // replans; the new task is due at once
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("EventText/get")).size(), 3, 10000);
        controller.reset();
        QVERIFY(rig->settle());
        QCOMPARE(engine->queue.size(), 1);
    }

    // A reload of the events replans from scratch.
    void reloadReplans()
    {
        answerEvents(textEventRow(1, TextEventsNow + 60, "VideoMovie", 7) + textEventRow(2, TextEventsNow + 90, "VideoMovie", 7));
        Sdp::TextEvents events(rig->gateway.get());
        loadEvents(&events, 2);
        Zu::TextEventsNotificationController controller(&events, rig->gateway.get(), &services);
        controller.rescheduleEvents();
        QCOMPARE(controller.tasks().size(), 2);
        answerEvents(textEventRow(3, TextEventsNow + 30, "VideoMovie", 7));
        QSignalSpy reloaded(&events, &Sdp::TextEvents::reloaded);
        events.reload();
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.size(), 1, 10000);
        QCOMPARE(controller.tasks().size(), 1);
        QCOMPARE(controller.tasks().first()->event().id, 3);
        QVERIFY(rig->settle());
    }
};

QTEST_GUILESS_MAIN(tst_TextEventsNotificationController)
#include "tst_texteventsnotificationcontroller.moc"
