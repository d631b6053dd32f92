#include "operations/controlmessageactions.h"
#include "operations/controlmessagehandler.h"

#include "platform/typed/sdpxmlmappings.h"

#include "typedplatformfixture.h"

#include <QtTest/QTest>

namespace {

QString joinedIds(const QVector<int> &ids)
{
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

class RecordingControlMessageActions : public Zu::ControlMessageActions
{
public:
    void notifyPreorderPurchased(const QVector<int> &movieIds, const QVector<int> &seasonIds) override
    {
        calls << QStringLiteral("purchased %1 | %2").arg(joinedIds(movieIds), joinedIds(seasonIds));
    }
    void notifyPreorderPurchaseFailed(int code, int contentId, Sdp::ContentType contentType) override
    {
        calls << QStringLiteral("failed %1 %2 %3").arg(code).arg(contentId).arg(int(contentType));
    }
    void notifyPromoCodeDeactivated(const Sdp::PromoCodeInfo &promoCode) override
    {
        calls << QStringLiteral("promo %1 %2 %3")
                     .arg(promoCode.objectId)
                     .arg(promoCode.objectName, QString::fromUtf8(promoCode.discriminator));
    }
    QStringList calls;
};

QByteArray controlRow(int id, const QString &param)
{
    return "<row><id>" + QByteArray::number(id) + "</id><param_string>" + param.toHtmlEscaped().toUtf8()
           + "</param_string></row>";
}

} // namespace

// The handler at the platform simulator: the load, the commands carried
// out, and one status report per message in the request log.
class tst_ControlMessageHandler : public QObject
{
    Q_OBJECT

    std::unique_ptr<TypedPlatformFixture> rig;
    RecordingControlMessageActions actions;

    QStringList statusReports() const
    {
        QStringList reports;
        for (const SdpSimulator::Request &request : rig->sim.requestsFor(QStringLiteral("Message/control_set_status")))
            reports << request.item(QStringLiteral("id")) + QLatin1Char(':') + request.item(QStringLiteral("status"));
        return reports;
    }
    void answer(const QByteArray &rows)
    {
        rig->sim.setAnswer(QStringLiteral("Message/control_list_by_mac"), SdpSimulator::rowsAnswer(rows));
    }

private Q_SLOTS:
    void initTestCase() { Orv::registerSdpXmlMappings(); }

    void init()
    {
        rig.reset(new TypedPlatformFixture);
        QVERIFY(rig->listening());
        rig->sim.setAnswer(QStringLiteral("Message/control_set_status"), SdpSimulator::okAnswer({}));
        actions.calls.clear();
    }

    void cleanup() { rig.reset(); }

    void commands_data()
    {
        QTest::addColumn<QString>("param");
        QTest::addColumn<QStringList>("calls");
        const QString control = QStringLiteral("?commandType=Control&commandName=");
        QTest::newRow("purchased") << control + "preorderedContentPurchased&movieIds=5,6&seasonIds="
                                   << QStringList{QStringLiteral("purchased 5,6 | ")};
        QTest::newRow("purchased, odd ids") << control + "preorderedContentPurchased&movieIds=a,,7,99999999999&seasonIds=3"
                                            << QStringList{QStringLiteral("purchased 0,7 | 3")};
        QTest::newRow("error, season") << control + "preorderedError&id=9&code=11&type=CONTENTBUNDLE"
                                       << QStringList{QStringLiteral("failed 11 9 2")};
        QTest::newRow("error, movie") << control + "preorderedError&id=9&code=11&type=contentbundle"
                                      << QStringList{QStringLiteral("failed 11 9 1")};
        QTest::newRow("error, bad ids") << control + "preorderedError&id=x&code=" << QStringList{QStringLiteral("failed 0 0 1")};
        QTest::newRow("promo code")
            << control + "promocodeDeactivated&objectId=4&objectName=%D0%A4%D0%B8%D0%BB%D1%8C%D0%BC&discr=VideoMovie"
            << QStringList{QStringLiteral("promo 4 Фильм VideoMovie")};
        QTest::newRow("full address") << "control://stb/cmd?commandType=Control&commandName=preorderedError&id=1&code=2"
                                      << QStringList{QStringLiteral("failed 2 1 1")};
        QTest::newRow("lower-case control") << "?commandType=control&commandName=preorderedError&id=9" << QStringList();
        QTest::newRow("no query") << "commandType=Control&commandName=preorderedError" << QStringList();
        QTest::newRow("unknown command") << control + "reboot" << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }

    // Every message is reported with status 3, whatever it said.
    void commands()
    {
        QFETCH(QString, param);
        QFETCH(QStringList, calls);
        answer(controlRow(41, param));
        Zu::ControlMessageHandler handler(rig->gateway.get(), &actions);
        handler.loadMessages();
        QTRY_COMPARE_WITH_TIMEOUT(handler.pendingCount(), 1, 10000);
        handler.handleMessages();
        QCOMPARE(actions.calls, calls);
        QCOMPARE(handler.pendingCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(statusReports(), QStringList{QStringLiteral("41:3")}, 10000);
        QCOMPARE(rig->sim.requestsFor(QStringLiteral("Message/control_list_by_mac")).size(), 1);
    }

    // In the platform's order, each with its own report; a second run has
    // nothing left to do.
    void twoMessagesInOrder()
    {
        answer(controlRow(2, QStringLiteral("?commandType=Control&commandName=preorderedError&id=5&code=1"))
               + controlRow(1, QStringLiteral("?commandType=Control&commandName=preorderedContentPurchased&movieIds=8")));
        Zu::ControlMessageHandler handler(rig->gateway.get(), &actions);
        handler.loadMessages();
        QTRY_COMPARE_WITH_TIMEOUT(handler.pendingCount(), 2, 10000);
        handler.handleMessages();
        handler.handleMessages();
        QCOMPARE(actions.calls, (QStringList{QStringLiteral("failed 1 5 1"), QStringLiteral("purchased 8 | ")}));
        QTRY_COMPARE_WITH_TIMEOUT(statusReports().size(), 2, 10000);
        QCOMPARE(rig->sim.requestsFor(QStringLiteral("Message/control_set_status")).first().item(QStringLiteral("id")),
                 QStringLiteral("2"));
    }

    // Handling before the answer finds nothing; what comes later waits for
    // the next start. A handler deleted while its load waits is not called.
    void beforeTheAnswer()
    {
        SdpSimulator::PathReply slow;
        slow.body = SdpSimulator::rowsAnswer(
            controlRow(3, QStringLiteral("?commandType=Control&commandName=preorderedError&id=5&code=1")));
        slow.delayMs = 200;
        rig->sim.setPathReply(QStringLiteral("/sdp/ncdxml/Message/control_list_by_mac"), slow);
        auto handler = std::make_unique<Zu::ControlMessageHandler>(rig->gateway.get(), &actions);
        handler->loadMessages();
        handler->handleMessages();
        QTRY_COMPARE_WITH_TIMEOUT(handler->pendingCount(), 1, 10000);
        QVERIFY(actions.calls.isEmpty());
        QVERIFY(statusReports().isEmpty());

        handler->loadMessages();
        QTRY_COMPARE_WITH_TIMEOUT(rig->sim.requestsFor(QStringLiteral("Message/control_list_by_mac")).size(), 2, 10000);
        handler.reset();
        QVERIFY(rig->settle());
        QVERIFY(actions.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ControlMessageHandler)
#include "tst_controlmessagehandler.moc"
