// The service card over other screens, on the real service controller and
// operations: the opener's result for each end of a subscription, the card
// closing or staying, and what an instruction with an unknown service does.

#include "settings/account/orvzuservicecardmodule.h"

#include "app/core/orvapplicationmodulecontroller.h"
#include "infrastructure/loaders/orvcallback.h"
#include "operations/serviceoperationbase.h"
#include "toolkit/orvbuttonbox.h"
#include "widgets/orvzustandardbuttons.h"
#include "widgets/windows/orvtextbrowserwindow.h"

#include "orvlogcapture.h"
#include "subscriptionrig.h"
#include "windowkeys.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {
const int PricedId = 100;
const int OtherId = 101;
const QString ConfirmId = QStringLiteral("ServiceOperationBase_ConfirmNotificationId");
} // namespace

// The opener's side: every operation handed back, with its result then.
class CardOpener : public QObject
{
    Q_OBJECT
public:
    QList<int> results;
    QList<QPointer<Zu::ServiceOperationBase>> operations;

public Q_SLOTS:
    void onFinished(Zu::ServiceOperationBase *operation)
    {
        operations << operation;
        results << (operation ? operation->result() : -1);
    }
};

class tst_OrvZuServiceCardModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<OrvApplicationModuleController> modules;
    QPointer<OrvZuServiceCardModule> module;
    CardOpener opener;

    OrvTextBrowserWindow *window() const { return qobject_cast<OrvTextBrowserWindow *>(module->view()); }
    bool open(int serviceId)
    {
        module->setCallbackForResult(OrvCallback(&opener, "onFinished"));
        return modules->activateModule(QStringLiteral("ServiceCard"),
                                       QStringLiteral("linkTo?serviceId=") + QString::number(serviceId), nullptr);
    }
    void press(int button)
    {
        OrvButtonBox *box = window()->buttonBox(0);
        box->setCurrentButton(button);
        QVERIFY2(box->currentButton() == button, "no such button on the card");
        box->setFocus();
        WindowKeys::press(window(), Qt::Key_Return);
    }

private Q_SLOTS:
    void init()
    {
        rig = std::make_unique<SubscriptionRig>();
        SdpServiceRoutes &routes = rig->platform.routes;
        routes.services.clear();
        routes.states.clear();
        routes.add(PricedId, QStringLiteral("CHANNELPACKAGE"),
                   {{QStringLiteral("name"), QStringLiteral("Кино & Sport")}, {QStringLiteral("price"), QStringLiteral("19900")},
                    {QStringLiteral("subscribeMode"), QStringLiteral("1")}});
        routes.add(OtherId, QStringLiteral("CHANNELPACKAGE"),
                   {{QStringLiteral("name"), QStringLiteral("Second")}, {QStringLiteral("price"), QStringLiteral("100")},
                    {QStringLiteral("subscribeMode"), QStringLiteral("1")}});
        QVERIFY(rig->start());
        root = std::make_unique<QWidget>();
        root->resize(1280, 720);
        modules = std::make_unique<OrvApplicationModuleController>(nullptr);
        module = new OrvZuServiceCardModule(nullptr, nullptr);
        module->initView(root.get());
        modules->addModule(module, QStringLiteral("ServiceCard"));
        root->show();
        QApplication::setActiveWindow(root.get());
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
        opener.results.clear();
        opener.operations.clear();
    }
    void cleanup()
    {
        modules->exitAllActive();
        modules->takeModule(QStringLiteral("ServiceCard"));
        delete module.data();
        modules.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rig.reset();
    }

    // Each end of a subscription reaches the opener first; done and
    // deferred close the card, a failure keeps it for another try.
    void subscriptionEnds_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("closes");
        QTest::newRow("done") << 0 << int(Zu::ServiceOperationBase::Done) << true;
        QTest::newRow("deferred by the platform") << 2 << int(Zu::ServiceOperationBase::DelayedRequestPending) << true;
        QTest::newRow("failed") << 99 << int(Zu::ServiceOperationBase::Failed) << false;
    }
    void subscriptionEnds()
    {
        QFETCH(int, code);
        QFETCH(int, result);
        QFETCH(bool, closes);
        rig->platform.routes.subscribeCodes.insert(PricedId, code);
        QVERIFY(open(PricedId));
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->contentIndex().data(32).toInt(), PricedId);
        QSignalSpy exits(module.data(), &OrvApplicationModule::exit);
        press(OrvZuStandardButtons::SUBSCRIBE);
        QVERIFY(rig->operations->choose(ConfirmId, QStringLiteral("AGREE")));
        QTRY_COMPARE(opener.results, QList<int>{result});
        QCOMPARE(rig->requests("ServiceAccount/subscribe_on"), 1);
        QCOMPARE(exits.size(), closes ? 1 : 0);
    }

    // Each opening replaces the service: the card's list holds one row.
    void secondOpeningShowsOnlyTheLast()
    {
        QVERIFY(open(PricedId));
        QVERIFY(open(OtherId));
        const QModelIndex shown = window()->contentIndex();
        QCOMPARE(shown.model()->rowCount(), 1);
        QCOMPARE(shown.data(32).toInt(), OtherId);
        QCOMPARE(shown.data(0).toString(), QStringLiteral("Second"));
    }

    // An unknown service leaves the card as it was, with a warning; an
    // instruction of another kind is accepted and ignored.
    void unknownServiceKeepsTheCard_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<bool>("warns");
        QTest::newRow("unknown id") << "linkTo?serviceId=999" << true;
        QTest::newRow("not a number") << "linkTo?serviceId=12x" << true;
        QTest::newRow("no id") << "linkTo" << true;
        QTest::newRow("other path") << "open?serviceId=101" << false;
    }
    void unknownServiceKeepsTheCard()
    {
        QFETCH(QString, instruction);
        QFETCH(bool, warns);
        QVERIFY(open(PricedId));
        OrvLogCapture log;
        QVERIFY(module->passInstructions(instruction));
        QCOMPARE(window()->contentIndex().data(32).toInt(), PricedId);
        QCOMPARE(log.contains(QStringLiteral("No service with id =")), warns);
    }
};

QTEST_MAIN(tst_OrvZuServiceCardModule)
#include "tst_orvzuservicecardmodule.moc"
