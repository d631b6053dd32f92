// The "PurchaseOptions" screen as the shell opens it for a result, over a
// simulator movie's options from the finder: Down, Down and OK hand the
// highlighted option to the opener after the screen has asked to close;
// Back, or the close button of a screen without options, hands nothing.

#include "app/applicationcontroller.h"
#include "app/applicationcontroller_p.h"
#include "app/core/applicationcontext.h"
#include "app/core/orvapplicationmodulecontroller.h"
#include "app/orvzuuibase.h"
#include "infrastructure/loaders/orvcallback.h"
#include "platform/typed/sdppurchasemodule.h"
#include "vod/sdpvodassets.h"
#include "vodmodulerig.h"
#include "vodscreens/purchaseoptionsmodule.h"
#include "vodscreens/purchaseoptionswindow.h"
#include "vodscreens/purchaseoptionswindowmodel.h"
#include "widgets/radiobuttonbox.h"

#include <QtTest/QTest>

#include <memory>

using Zu::Vod::Presentation::PurchaseOptionsModule;

namespace {
const int kBackKey = 0x0101000C;

QByteArray usageRule(int id, int assetType, int price, int duration)
{
    return "<row><id>" + QByteArray::number(id) + "</id><cur_id>" + QByteArray::number(id + 1000) + "</cur_id><cur_price>"
           + QByteArray::number(price) + "</cur_price><cur_assetTypeExt>" + QByteArray::number(assetType)
           + "</cur_assetTypeExt><cur_duration>" + QByteArray::number(duration) + "</cur_duration></row>";
}
} // namespace

// The opener: records the option and what happened before it came.
class Opener : public QObject
{
    Q_OBJECT
public:
    QStringList journal;
    QList<Orv::PurchaseOption> chosen;
    Zu::ApplicationController *controller = nullptr;

public Q_SLOTS:
    void onOption(const Orv::PurchaseOption &option)
    {
        journal << QStringLiteral("option, active ") + controller->moduleController()->activeModuleName();
        chosen << option;
    }
};

class tst_PurchaseOptionsModule : public QObject
{
    Q_OBJECT

    std::unique_ptr<VodModuleRig> rig;
    Zu::ApplicationContext *context = nullptr;
    std::unique_ptr<OrvZuUIBase> window;
    PurchaseOptionsModule *module = nullptr;
    QList<Orv::PurchaseOption> movieOptions;

    Zu::ApplicationController *controller() { return window->controller(); }

    void press(int key)
    {
        QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(window->windowHandle(), false, key, Qt::NoModifier, QString(), false);
    }

private Q_SLOTS:
    // Movie 1001 rents in SD for 48 hours and 30 days and in HD, and sells in SD.
    void initTestCase()
    {
        rig.reset(new VodModuleRig);
        QVERIFY(rig->start());
        rig->routes.movies[1001].vectors["packages"] = {1, 31};
        OrvDataStorageItem est;
        est.insert("id", 31);
        est.insert("type", QStringLiteral("ESTVODPACKAGE"));
        rig->factory.services->all[QStringLiteral("ESTVODPACKAGE")] << est;
        rig->routes.usageRules[1] = usageRule(7101, 2, 19900, 172800) + usageRule(7102, 1, 9900, 172800);
        rig->routes.usageRules[31] = usageRule(7131, 1, 29900, 0);
        QVERIFY(rig->load());
        QVERIFY(rig->module->assetCache()->load(1001));
        QTRY_VERIFY_WITH_TIMEOUT(rig->module->assetCache()->hasAssets(1001), 10000);
        movieOptions = rig->module->purchaseOptions(rig->module->movie(OrvId(1001)));
        QCOMPARE(movieOptions.size(), 3);
        context = new Zu::ApplicationContext(this);
        setGlobalApplicationContext(context);
    }

    void cleanupTestCase()
    {
        setGlobalApplicationContext(nullptr);
        rig.reset();
    }

    void init()
    {
        window.reset(new OrvZuUIBase);
        window->resize(1280, 720);
        window->show();
        window->setFocus();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        module = new PurchaseOptionsModule(nullptr, controller());
        module->initView(window.get());
        controller()->moduleController()->addModule(module, QStringLiteral("PurchaseOptions"));
        // The shell's keys act once it runs.
        Zu::ApplicationControllerPrivate::get(controller())->appState = Zu::ApplicationController::Running;
    }

    void cleanup() { window.reset(); }

    void downDownOkHandsTheHighlightedOption()
    {
        Opener opener;
        opener.controller = controller();
        connect(module, &OrvApplicationModule::exit, &opener, [&opener] { opener.journal << QStringLiteral("exit"); });
        controller()->showPurchaseOptions(movieOptions, OrvCallback(&opener, "onOption"));
        QCOMPARE(controller()->moduleController()->activeModuleName(), QStringLiteral("PurchaseOptions"));
        Zu::RadioButtonBox *box = module->window()->buttonBox();
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->buttonCount(), 3);
        // Rents first, SD before HD, then the sale.
        const QList<Orv::PurchaseOption> shown = module->windowModel()->sortedOptions();
        QCOMPARE((QList<int>{shown.at(0).id(), shown.at(1).id(), shown.at(2).id()}), (QList<int>{7102, 7101, 7131}));
        // Centred in the screen.
        QCOMPARE(module->window()->geometry().center().x(), window->rect().center().x());

        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QVERIFY(opener.chosen.isEmpty());
        press(Qt::Key_Return);
        QCOMPARE(opener.chosen.size(), 1);
        QCOMPARE(opener.chosen.first().id(), 7131);
        QCOMPARE(opener.chosen.first().purchaseLevel(), Sdp::ForeverLevel);
        QCOMPARE(opener.journal.first(), QStringLiteral("exit"));
        QVERIFY(!opener.journal.last().endsWith(QLatin1String("PurchaseOptions")));
    }

    void backHandsNothing()
    {
        Opener opener;
        opener.controller = controller();
        controller()->showPurchaseOptions(movieOptions, OrvCallback(&opener, "onOption"));
        QTRY_VERIFY(module->window()->buttonBox()->hasFocus());
        press(Qt::Key_Down);
        press(kBackKey);
        QVERIFY(controller()->moduleController()->activeModuleName() != QLatin1String("PurchaseOptions"));
        QVERIFY(opener.chosen.isEmpty());
    }

    // Nothing to buy: the focus is on the close button, and OK closes the
    // screen as Back does, handing the opener nothing.
    void noOptionsCloseByOk()
    {
        Opener opener;
        opener.controller = controller();
        controller()->showPurchaseOptions({}, OrvCallback(&opener, "onOption"));
        Zu::RadioButtonBox *box = module->window()->buttonBox();
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->buttonCount(), 1);
        QCOMPARE(box->currentIndex(), 0);
        press(Qt::Key_Return);
        QVERIFY(controller()->moduleController()->activeModuleName() != QLatin1String("PurchaseOptions"));
        QVERIFY(opener.chosen.isEmpty());
    }
};

QTEST_MAIN(tst_PurchaseOptionsModule)
#include "tst_purchaseoptionsmodule.moc"
