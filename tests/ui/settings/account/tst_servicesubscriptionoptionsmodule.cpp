// The purchase-way selector on the real service controller: the rows a
// service gets, the option handed back after the selector closed, chosen by
// keys through the window system.

#include "settings/account/servicesubscriptionoptionsmodule.h"

#include "app/core/orvapplicationmodulecontroller.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/typed/orvbonusoption.h"
#include "platform/typed/orvsdpbonuses.h"
#include "platform/typed/sdpservicesubscriptionoption.h"
#include "toolkit/orvlistview.h"
#include "widgets/windows/zuselectorwidget.h"

#include "subscriptionrig.h"
#include "windowkeys.h"

#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>

namespace {
const int MoneyOnlyId = 100;
const int BonusId = 101;
} // namespace

class OptionReceiver : public QObject
{
    Q_OBJECT
public:
    QList<Sdp::ServiceSubscriptionOption> options;
    // Whether the selector had gone when the option came.
    QList<bool> closedFirst;
    QPointer<OrvApplicationModule> module;

public Q_SLOTS:
    void onOption(Sdp::ServiceSubscriptionOption option)
    {
        options << option;
        closedFirst << (module && module->state() != OrvApplicationModule::Active);
    }
};

class tst_ServiceSubscriptionOptionsModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SubscriptionRig> rig;
    std::unique_ptr<Orv::SdpBonuses> bonuses;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<OrvApplicationModuleController> modules;
    QPointer<Zu::ServiceSubscriptionOptionsModule> module;
    OptionReceiver receiver;

    ZuSelectorWidget *selector() const { return qobject_cast<ZuSelectorWidget *>(module->view()); }
    QAbstractItemModel *model() const { return selector()->findChild<OrvListView *>()->model(); }
    bool open(const QString &instruction)
    {
        module->setCallbackForResult(OrvCallback(&receiver, "onOption"));
        return modules->activateModule(QStringLiteral("SubscriptionOptionsSelector"), instruction, nullptr);
    }

private Q_SLOTS:
    void init()
    {
        rig = std::make_unique<SubscriptionRig>();
        SdpServiceRoutes &routes = rig->platform.routes;
        routes.services.clear();
        routes.states.clear();
        const QMap<QString, QString> fields{{QStringLiteral("price"), QStringLiteral("19900")},
                                            {QStringLiteral("duration"), QString::number(30 * 86400)},
                                            {QStringLiteral("subscribeMode"), QStringLiteral("1")}};
        routes.add(MoneyOnlyId, QStringLiteral("CHANNELPACKAGE"), fields);
        QMap<QString, QString> bonus = fields;
        bonus.insert(QStringLiteral("bpriceGroup"), QStringLiteral("gold"));
        routes.add(BonusId, QStringLiteral("CHANNELPACKAGE"), bonus);
        QVERIFY(rig->start());
        bonuses = std::make_unique<Orv::SdpBonuses>(nullptr);
        bonuses->setBonusType(QStringLiteral("points"));
        Orv::BonusOption::Builder builder;
        builder.id(7).price(300).priceGroup("gold");
        bonuses->addBonusOption(new Orv::BonusOption(builder.build()));
        root = std::make_unique<QWidget>();
        root->resize(1280, 720);
        modules = std::make_unique<OrvApplicationModuleController>(nullptr);
        module = new Zu::ServiceSubscriptionOptionsModule(bonuses.get(), nullptr);
        module->initView(root.get());
        modules->addModule(module, QStringLiteral("SubscriptionOptionsSelector"));
        receiver.module = module;
        receiver.options.clear();
        receiver.closedFirst.clear();
        root->show();
        QApplication::setActiveWindow(root.get());
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
    }
    void cleanup()
    {
        modules->exitAllActive();
        modules->takeModule(QStringLiteral("SubscriptionOptionsSelector"));
        delete module.data();
        modules.reset();
        root.reset();
        bonuses.reset();
        rig.reset();
    }

    // The rows of a service, and the option a row hands back once the
    // selector has closed.
    void chooseOption_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("bonusOptionId");
        QTest::addColumn<int>("price");
        QTest::newRow("money") << "?serviceId=101" << 2 << 0 << 1 << -1 << 19900;
        QTest::newRow("bonus points") << "?serviceId=101" << 2 << 1 << 2 << 7 << 300;
        QTest::newRow("money only") << "?serviceId=100" << 1 << 0 << 1 << -1 << 19900;
        QTest::newRow("path not read") << "linkTo?serviceId=101" << 2 << 1 << 2 << 7 << 300;
    }
    void chooseOption()
    {
        QFETCH(QString, instruction);
        QFETCH(int, rows);
        QFETCH(int, downs);
        QFETCH(int, kind);
        QFETCH(int, bonusOptionId);
        QFETCH(int, price);
        QVERIFY(open(instruction));
        QVERIFY(selector()->isVisible());
        QCOMPARE(model()->rowCount(), rows);
        for (int i = 0; i < downs; ++i)
            WindowKeys::press(selector(), Qt::Key_Down);
        WindowKeys::press(selector(), Qt::Key_Return);
        QCOMPARE(receiver.options.size(), 1);
        QCOMPARE(receiver.closedFirst, QList<bool>{true});
        QCOMPARE(receiver.options.first().kind(), kind);
        QCOMPARE(receiver.options.first().bonusOptionId(), bonusOptionId);
        QCOMPARE(receiver.options.first().price(), price);
    }

    // The selector grows to its longest option, within the screen: on a
    // wide screen every option is whole, on a narrow one it keeps inside.
    void selectorFitsItsOptions_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::newRow("wide screen") << 1280;
        QTest::newRow("narrow screen") << 640;
    }
    void selectorFitsItsOptions()
    {
        QFETCH(int, screenWidth);
        QFont large = root->font();
        large.setPixelSize(40);
        root->setFont(large);
        root->resize(screenWidth, 720);
        QVERIFY(open(QStringLiteral("?serviceId=101")));
        QCOMPARE(model()->rowCount(), 2);
        OrvListView *list = selector()->findChild<OrvListView *>();
        const QFontMetrics metrics(list->font());
        int widest = 0;
        for (int row = 0; row < 2; ++row)
            widest = qMax(widest, metrics.horizontalAdvance(model()->index(row, 0).data().toString()));
        QVERIFY2(widest > 600, "the options are wider than the usual selector");
        QVERIFY(selector()->geometry().left() >= 0);
        QVERIFY(selector()->geometry().right() < screenWidth);
        if (screenWidth < widest)
            return;
        for (int row = 0; row < 2; ++row)
            QVERIFY(list->visualRect(model()->index(row, 0)).width() >= widest);
    }

    // Without a service id (or with junk) the list is that of id 0: none.
    void noServiceGivesNoRows_data()
    {
        QTest::addColumn<QString>("instruction");
        QTest::newRow("no item") << "?";
        QTest::newRow("junk") << "?serviceId=%FF%00x";
        QTest::newRow("unknown id") << "?serviceId=4242";
    }
    void noServiceGivesNoRows()
    {
        QFETCH(QString, instruction);
        QVERIFY(open(instruction));
        QCOMPARE(model()->rowCount(), 0);
        WindowKeys::press(selector(), Qt::Key_Return);
        QVERIFY(receiver.options.isEmpty());
    }
};

QTEST_MAIN(tst_ServiceSubscriptionOptionsModule)
#include "tst_servicesubscriptionoptionsmodule.moc"
