#include "account/sdptextevents.h"
#include "core/orvtime.h"
#include "platform/client/orvsdp.h"
#include "platform/client/orvsdpsubsystemfactory.h"
#include "platform/typed/sdptextevent.h"
#include "platform/typed/sdpxmlmappings.h"

#include "platformdoubles.h"
#include "servicedoubles.h"
#include "typedplatformfixture.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
const qint64 Now = 1700000000;

QByteArray eventRow(int id, qint64 date, const QByteArray &type = "PROMOCODEEVENT", const QByteArray &discr = "VideoMovie")
{
    return "<row><id>" + QByteArray::number(id) + "</id><eventTextId>" + QByteArray::number(id * 10)
           + "</eventTextId><objectId>7</objectId><messageDate>" + QByteArray::number(date) + "</messageDate><notifType>" + type
           + "</notifType><objectDiscr>" + discr + "</objectDiscr></row>";
}

QList<int> ids(const QVector<Sdp::TextEvent *> &events)
{
    QList<int> out;
    for (const Sdp::TextEvent *event : events)
        out << event->id;
    return out;
}
} // namespace

class tst_SdpTextEvents : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> rig;

    void answer(const QByteArray &rows) { rig->sim.setAnswer("ServiceAccount/list_text_events", SdpSimulator::rowsAnswer(rows)); }

private Q_SLOTS:
    void initTestCase()
    {
        // The program's client: its service controller names the service kinds.
        static TestSubsystemFactory factory;
        OrvSdpSubsystemFactory::setInstance(&factory);
        QVERIFY(OrvSDP::instance());
        factory.services->serviceTypes = {"VODABONEMENT"};
        Orv::registerSdpXmlMappings();
    }

    void init()
    {
        orv_freezeTime(QDateTime::fromSecsSinceEpoch(Now, Qt::UTC));
        rig.reset(new TypedPlatformFixture);
        QVERIFY(rig->listening());
    }

    void cleanup()
    {
        rig.reset();
        orv_unfreezeTime();
    }

    void loadReloadAndMarkRead()
    {
        answer(eventRow(1, Now) + eventRow(2, Now + 60) + eventRow(2, Now + 120) + eventRow(3, Now - 1));
        Sdp::TextEvents events(rig->gateway.get());
        QSignalSpy reloaded(&events, &Sdp::TextEvents::reloaded);
        events.load();
        // The current second still counts; one second older does not.
        QTRY_COMPARE_WITH_TIMEOUT(ids(events.unexpiredEvents()), (QList<int>{1, 2, 2}), 10000);
        QCOMPARE(events.unexpiredEvents().at(1)->messageDate, uint(Now + 60));
        QCOMPARE(events.unexpiredEvents().first()->eventTextId, 10);
        QCOMPARE(reloaded.size(), 0);
        events.load();
        QTRY_COMPARE_WITH_TIMEOUT(events.unexpiredEvents().size(), 6, 10000);
        events.reload();
        QVERIFY(events.unexpiredEvents().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(reloaded.size(), 1, 10000);
        QCOMPARE(ids(events.unexpiredEvents()), (QList<int>{1, 2, 2}));

        // Two events with one id: only the first goes.
        rig->sim.setAnswer("ServiceAccount/read_text_event", SdpSimulator::okAnswer({}));
        events.markEventAsRead(2);
        QTRY_COMPARE_WITH_TIMEOUT(ids(events.unexpiredEvents()), (QList<int>{1, 2}), 10000);
        QCOMPARE(events.unexpiredEvents().last()->messageDate, uint(Now + 120));
        QCOMPARE(rig->sim.requestsFor("ServiceAccount/read_text_event").last().item("id"), QStringLiteral("2"));

        // Refused, or unknown: nothing leaves the list.
        rig->sim.setHandler("ServiceAccount/read_text_event", [](const SdpSimulator::Request &r) {
            SdpSimulator::Response response;
            response.body = r.item("id") == QLatin1String("1") ? SdpSimulator::errorAnswer(5, "no") : SdpSimulator::okAnswer({});
            return response;
        });
        events.markEventAsRead(1);
        events.markEventAsRead(99);
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor("ServiceAccount/read_text_event").size(), 3, 10000);
        QVERIFY(rig->settle());
        QCOMPARE(ids(events.unexpiredEvents()), (QList<int>{1, 2}));

        // A failed reload leaves the list empty and says nothing.
        rig->sim.setAnswer("ServiceAccount/list_text_events", SdpSimulator::errorAnswer(500, "down"));
        events.reload();
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor("ServiceAccount/list_text_events").size(), 4, 10000);
        QVERIFY(rig->settle());
        QCOMPARE(reloaded.size(), 1);
        QVERIFY(events.unexpiredEvents().isEmpty());
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("notifType");
        QTest::addColumn<QByteArray>("discr");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("objectType");
        QTest::newRow("promo code, movie") << QByteArray("PROMOCODEEVENT") << QByteArray("VideoMovie") << 1 << 1;
        QTest::newRow("small letters") << QByteArray("promocodeevent") << QByteArray("VIDEOMOVIE") << 0 << 1;
        QTest::newRow("bundle") << QByteArray("OTHER") << QByteArray("contentbundle") << 0 << 2;
        QTest::newRow("service") << QByteArray() << QByteArray("VodAbonement") << 0 << 3;
        QTest::newRow("unknown") << QByteArray() << QByteArray("Banner") << 0 << 0;
        QTest::newRow("ends at zero") << QByteArray() << QByteArray("VideoMovie\0tail", 15) << 0 << 1;
    }

    void kinds()
    {
        QFETCH(QByteArray, notifType);
        QFETCH(QByteArray, discr);
        QFETCH(int, type);
        QFETCH(int, objectType);
        Sdp::TextEvent event;
        event.notifType = notifType;
        event.objectDiscr = discr;
        QCOMPARE(event.type(), type);
        QCOMPARE(event.objectType(), objectType);
    }
};

QTEST_GUILESS_MAIN(tst_SdpTextEvents)
#include "tst_sdptextevents.moc"
