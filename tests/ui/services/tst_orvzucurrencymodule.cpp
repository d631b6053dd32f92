// The exchange rates screen offscreen with keys through the window system;
// currencies and rates come from the platform's currency module on the
// simulator.

#include "services/orvzucurrencymodule.h"

#include "servicesrig.h"
#include "windowkeys.h"

#include "core/orvkeycodes.h"
#include "infrastructure/helpers/orvmealymachine.h"
#include "models/orvcurrencylistmodel.h"
#include "platform/typed/orvsdpcurrencymodule.h"
#include "sdpsimulator.h"
#include "sdptypedroutes.h"
#include "typedplatformfixture.h"
#include "widgets/windows/orvzucategorizedcontentwindow.h"
#include "widgets/windows/orvzucategorypanel.h"
#include "widgets/windows/orvzuheaderwidget.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

const int Back = Orv::Key_Back;

// Dollar (two rates) and euro (one) have rates, the pound none.
struct CurrencyRig
{
    TypedPlatformFixture platform{[] {
        TypedPlatformFixture::Options options;
        options.routes = false;
        options.defaultTransport = true;
        options.san = QString();
        return options;
    }()};
    std::unique_ptr<OrvSDPCurrencyModule> currencies;
    ServicesHost host;
    std::unique_ptr<OrvZuCurrencyModule> module;

    void answer(const QString &service, const QList<SdpTypedRoutes::Row> &rows)
    {
        platform.sim.setAnswer(service, SdpSimulator::rowsAnswer(SdpTypedRoutes::rows(rows)));
    }

    // Loads the data first unless told not to; false when the window never
    // became active.
    bool start(bool loaded = true)
    {
        answer(QStringLiteral("CurrencyDictionary/list"),
               {{{"CurrencyDictionary_currencyCode", "USD"}, {"CurrencyDictionary_ID", "1"},
                 {"CurrencyDictionary_sortOrder", "10"}, {"CurrencyDictionary_name", "Доллар США"}},
                {{"CurrencyDictionary_currencyCode", "EUR"}, {"CurrencyDictionary_ID", "2"},
                 {"CurrencyDictionary_sortOrder", "20"}, {"CurrencyDictionary_name", "Евро"}},
                {{"CurrencyDictionary_currencyCode", "GBP"}, {"CurrencyDictionary_ID", "3"},
                 {"CurrencyDictionary_sortOrder", "30"}, {"CurrencyDictionary_name", "Фунт стерлингов"}}});
        answer(QStringLiteral("ExchangeRate/get_rates"), {{{"currency_id", "1"}, {"date", "100"}, {"course", "90.1"}, {"diff", "0"}},
                                                         {{"currency_id", "1"}, {"date", "200"}, {"course", "91.5"}, {"diff", "1.4"}},
                                                         {{"currency_id", "2"}, {"date", "200"}, {"course", "99"}, {"diff", "-0.5"}}});
        currencies.reset(new OrvSDPCurrencyModule(platform.client.get()));
        currencies->setEnabled(true);
        if (loaded)
            currencies->load();
        module.reset(new OrvZuCurrencyModule);
        return host.open(module.get());
    }

    // The window goes before the models it shows.
    ~CurrencyRig()
    {
        if (module)
            delete module->view();
    }

    OrvZuCategorizedContentWindow *window() const { return module->window(); }
    int state() const { return module->controller()->currentState(); }
};

} // namespace

class tst_OrvZuCurrencyModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("windowState");
        QTest::addColumn<int>("exits");
        QTest::newRow("opened: the currencies") << QList<int>{} << 0 << 0 << 0;
        QTest::newRow("Right: the rates") << QList<int>{Qt::Key_Right} << 1 << 1 << 0;
        QTest::newRow("Left on the rates") << QList<int>{Qt::Key_Right, Qt::Key_Left} << 0 << 0 << 0;
        QTest::newRow("Back on the rates") << QList<int>{Qt::Key_Right, Back} << 0 << 0 << 0;
        QTest::newRow("Home on the rates") << QList<int>{Qt::Key_Right, Qt::Key_Home} << 0 << 0 << 0;
        QTest::newRow("Back on the currencies leaves") << QList<int>{Back} << 2 << 0 << 1;
        QTest::newRow("Home on the currencies leaves") << QList<int>{Qt::Key_Home} << 2 << 0 << 1;
    }

    void keys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        QFETCH(int, windowState);
        QFETCH(int, exits);
        CurrencyRig rig;
        QVERIFY(rig.start());
        QSignalSpy exited(rig.module.get(), &OrvApplicationModule::exit);
        for (int key : keys)
            WindowKeys::press(&rig.host, key);
        QCOMPARE(rig.state(), state);
        QCOMPARE(rig.window()->state(), windowState);
        QCOMPARE(rig.window()->activeViewIndex(), 0);
        QCOMPARE(rig.window()->categoryPanel()->headerWidget()->headerText(), QStringLiteral("Currency"));
        QCOMPARE(rig.window()->categoryPanel()->headerWidget()->subHeaderText(), QStringLiteral("CURRENCIES"));
        // The currencies count nothing: no badge's room is kept from their names.
        QVERIFY(!rig.window()->categoryPanel()->isCounterEnabled());
        QCOMPARE(ServicesHost::hintTexts(rig.module->tooltip()), QStringList{"TOOLTIP_BACK"});
        QCOMPARE(exited.count(), exits);
    }

    // The first currency's rates on opening; another currency switches them,
    // the same one again reloads nothing.
    void switching()
    {
        CurrencyRig rig;
        QVERIFY(rig.start());
        QCOMPARE(rig.module->currencyModel()->rowCount(), 2);
        QCOMPARE(rig.module->rateModel()->currencyCategory(), QStringLiteral("1"));
        QCOMPARE(rig.module->rateModel()->rowCount(), 2);
        QCOMPARE(rig.module->rateModel()->index(0, 0).data(1).toString(),
                 QStringLiteral(":/style/pix/currency/rate_of_exchange_up.png"));

        QSignalSpy reset(rig.module->rateModel(), &QAbstractItemModel::modelReset);
        rig.module->switchToCurrency(rig.module->currencyModel()->index(0, 0));
        QCOMPARE(reset.count(), 0);
        WindowKeys::press(&rig.host, Qt::Key_Down);
        WindowKeys::press(&rig.host, Qt::Key_Right);
        QCOMPARE(rig.module->rateModel()->currencyCategory(), QStringLiteral("2"));
        QCOMPARE(rig.module->rateModel()->rowCount(), 1);
        QCOMPARE(reset.count(), 1);
    }

    // Data that arrive while the screen is open show the first currency's rates.
    void ratesArriveLater()
    {
        CurrencyRig rig;
        QVERIFY(rig.start(false));
        QCOMPARE(rig.module->currencyModel()->rowCount(), 0);
        QCOMPARE(rig.module->rateModel()->rowCount(), 0);
        rig.currencies->load();
        QCOMPARE(rig.module->currencyModel()->rowCount(), 2);
        QCOMPARE(rig.window()->currentCategoryIndex().row(), 0);
        QCOMPARE(rig.module->rateModel()->rowCount(), 2);
    }
};

QTEST_MAIN(tst_OrvZuCurrencyModule)
#include "tst_orvzucurrencymodule.moc"
