// Subscribing for bonus points on the real service controller: the
// confirmation on screen while its text loads from the platform, the
// placeholders of that text, and the request.

#include "operations/bonusservicesubscription.h"

#include "subscriptionrig.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const int BonusServiceId = 100;
const QString BonusNoticeId = QStringLiteral("BonusSubscriptionNotificationId");
const QString WaitingText = QStringLiteral("BONUS_SUBSCRIPTION. INFO_LOADING...");

Orv::BonusOption bonusOption(int price, int eventId)
{
    Orv::BonusOption::Builder builder;
    builder.id(3).price(price);
    if (eventId > 0)
        builder.daysAfterOn(eventId, 0);
    return builder.build();
}

} // namespace

class tst_BonusServiceSubscription : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;
    QStringList eventTexts;
    int eventCode = 0;

    Orv::SdpService bonusService() const { return Orv::SdpService(rig->platform.services()->service(BonusServiceId)); }
    QString shownText() const
    {
        const OrvNotificationPtr shown = rig->operations->find(BonusNoticeId);
        return shown ? shown->text() : QString();
    }

private Q_SLOTS:
    void init()
    {
        rig.reset(new SubscriptionRig);
        rig->platform.routes.services.clear();
        rig->platform.routes.states.clear();
        rig->platform.routes.add(BonusServiceId, QStringLiteral("CHANNELPACKAGE"),
                                 {{QStringLiteral("price"), QStringLiteral("10000")},
                                  {QStringLiteral("subscribeMode"), QStringLiteral("1")},
                                  {QStringLiteral("name"), QStringLiteral("Kino :SERVICE_BONUS_PRICE: & %2")}});
        QVERIFY(rig->start());
        eventCode = 0;
        eventTexts = QStringList{QStringLiteral(":SERVICE_NAME: for :SERVICE_BONUS_PRICE: points, :SERVICE_NAME: again; "
                                                ":service_name: stays")};
        rig->platform.sim.setHandler(QStringLiteral("EventText/get"), [this](const SdpSimulator::Request &) {
            SdpSimulator::Response response;
            response.body = eventCode ? SdpSimulator::errorAnswer(eventCode, QStringLiteral("no text"))
                                      : SdpSimulator::rowsAnswer("<row><text>" + eventTexts.first().toHtmlEscaped().toUtf8()
                                                                 + "</text></row>");
            return response;
        });
    }
    void cleanup() { rig.reset(); }

    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filled");
        QTest::newRow("twice and once") << ":SERVICE_NAME: / :SERVICE_NAME: / :SERVICE_BONUS_PRICE:" << "Kino"
                                        << "Kino / Kino / 300";
        QTest::newRow("lower case stays") << ":service_name: :Service_Bonus_Price:" << "Kino"
                                          << ":service_name: :Service_Bonus_Price:";
        QTest::newRow("a name holding a marker is not filled again")
            << ":SERVICE_NAME: :SERVICE_BONUS_PRICE:" << "A :SERVICE_BONUS_PRICE: %1" << "A :SERVICE_BONUS_PRICE: %1 300";
        QTest::newRow("none") << "plain %1 text" << "Kino" << "plain %1 text";
    }
    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(QString, filled);
        QCOMPARE(Zu::BonusServiceSubscription::fillPlaceholders(text, name, 300), filled);
    }

    // The confirmation shows the waiting text, then the loaded one; agreeing
    // sends one bonus subscription inside the busy state.
    void loadedTextThenSubscription()
    {
        Zu::BonusServiceSubscription operation(bonusService(), bonusOption(300, 41), QStringLiteral("ServiceCard"));
        QSignalSpy finished(&operation, &Zu::ServiceOperationBase::finished);
        QSignalSpy busy(OrvApplication::instance(), &OrvApplication::hourGlassedStateChanged);
        operation.run();
        QCOMPARE(shownText(), WaitingText);
        QCOMPARE(rig->operations->actionTexts(BonusNoticeId), (QStringList{"AGREE*", "DISAGREE"}));
        QTRY_COMPARE(shownText(), QStringLiteral("Kino :SERVICE_BONUS_PRICE: & %2 for 300 points, "
                                                 "Kino :SERVICE_BONUS_PRICE: & %2 again; :service_name: stays"));
        const QList<SdpSimulator::Request> asked = rig->platform.sim.requestsFor(QStringLiteral("EventText/get"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().item(QStringLiteral("id")), QStringLiteral("41"));
        QVERIFY(rig->operations->choose(BonusNoticeId, QStringLiteral("AGREE")));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(operation.result(), int(Zu::ServiceOperationBase::Done));
        QCOMPARE(rig->requests("ServiceAccount/bonus_subscribe_on"), 1);
        QCOMPARE(busy.size(), 2);
        QVERIFY(rig->platform.services()->isActive(OrvId(BonusServiceId)));
    }

    void textLoadFailsOrIsMissing()
    {
        eventCode = 5;
        Zu::BonusServiceSubscription failing(bonusService(), bonusOption(300, 41), QStringLiteral("ServiceCard"));
        failing.run();
        QTRY_VERIFY(shownText().startsWith(QStringLiteral("Text loading error: ")));
        failing.cancel();
        Zu::BonusServiceSubscription missing(bonusService(), bonusOption(300, 0), QStringLiteral("ServiceCard"));
        missing.run();
        QCOMPARE(shownText(), WaitingText);
        QCOMPARE(rig->platform.sim.requestsFor(QStringLiteral("EventText/get")).size(), 1);
    }

    // Price -1 (and one too many points is the card's business): the
    // not-available notice and no confirmation.
    void noPrice()
    {
        Zu::BonusServiceSubscription operation(bonusService(), bonusOption(-1, 41), QStringLiteral("ServiceCard"));
        QVERIFY(operation.priceDurationText().isEmpty());
        operation.run();
        QCOMPARE(rig->queued(), QStringList{"|ATTENTION|NOT_AVAILABLE_SUBSCRIPTION_TEXT"});
    }

    // Replaced while its text loads: the late text changes nothing.
    void disposedWhileTheTextLoads()
    {
        QPointer<Zu::BonusServiceSubscription> operation =
            new Zu::BonusServiceSubscription(bonusService(), bonusOption(300, 41), QStringLiteral("ServiceCard"));
        operation->run();
        operation->dispose();
        QVERIFY(!rig->operations->find(BonusNoticeId));
        QTRY_VERIFY(!operation);
        QTRY_COMPARE(rig->platform.sim.requestsFor(QStringLiteral("EventText/get")).size(), 1);
        QTest::qWait(50);
        QVERIFY(rig->queued().isEmpty());
    }
};

int main(int argc, char **argv)
{
    OrvApplication app(argc, argv, nullptr, false, true, nullptr);
    tst_BonusServiceSubscription test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bonusservicesubscription.moc"
